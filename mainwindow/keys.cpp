// The keyboard map of the main window. With key preview on, the window sees every key before
// the control that has the focus and stops none but the sentence steps the lesson tree would
// also take: an input box still gets its Backspace, a list its PageUp. Most keys run the click of a button of the current mode's panel, so a key
// and its button do the same.
#include "mainwindow/form1.h"

#include "mainwindow/guarded.h"
#include "mainwindow/keys.h"
#include "playback/player_rules.h"
#include "toolkit/keys.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace {

// Keeps CtrlDown with the real state of the modifier: every mouse event over the window
// carries it, and the key-word marking clicks read the flag right after.
class CtrlModifierWatcher : public QObject {
public:
    CtrlModifierWatcher(Form1 &form, QWidget *window) : form_(form), window_(window) {}

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            if (o->isWidgetType() && static_cast<QWidget *>(o)->window() == window_)
                form_.CtrlDown = (static_cast<QMouseEvent *>(e)->modifiers() & Qt::ControlModifier) != 0;
            break;
        default:
            break;
        }
        return false;
    }

private:
    Form1 &form_;
    QWidget *window_;
};

// F11: normal and slow rate in turn, on both lesson players, with the four rate marks.
// Like the rate menus it leaves the reading loop running.
void toggleRate(Form1 &f)
{
    // Under the backup engine the default engine's players do not exist.
    if (f.Option3.value())
        return;
    const media::Player *main = f.mainPlayer();
    if (!main)
        return;
    f.ApplyPlayRate(main->rate() == playback::kSlowRate ? playback::kNormalRate : playback::kSlowRate);
}

} // namespace

void Form1::Form1_KeyDown(int &KeyCode, int Shift)
{
    namespace vk = tk::vk;
    // Any key tells whether Ctrl is held, so a Ctrl released in another window never stays
    // held here.
    CtrlDown = KeyCode == vk::Control || (Shift & tk::CtrlMask) != 0;
    const int key = KeyCode; // the key goes on unchanged whatever runs below
    // The cue keys show the fill-in word's meaning, phonetics or spelling; a lesson without key
    // words is not being filled in, and its screen stays as it is.
    const auto fillInCue = [this] {
        return ModeIndex == LearnMode::WordFillIn && LessonKeyWords.count() > 0 && LookUpFillInWord();
    };
    mainwindow::guarded([&] {
        switch (key) {
        case vk::Back:
            // The box's own visible setting, not whether its panel is on screen.
            if (Picture7.visible())
                CurrentWordWriteText.setText(QString());
            break;
        case vk::PageUp:
            if (ModeIndex == LearnMode::WordFillIn) {
                if (Command5.enabled())
                    Command5_Click();
            } else if (SenBackCommand.enabled()) {
                SenBackCommand_Click();
                if (ModeIndex == LearnMode::FreeSpelling)
                    WriteText.setText(QString());
                KeepSentenceInView();
            }
            break;
        case vk::PageDown:
            if (ModeIndex == LearnMode::WordFillIn) {
                if (Command1.enabled())
                    Command1_Click();
            } else if (SenNextCommand.enabled()) {
                SenNextCommand_Click();
                if (ModeIndex == LearnMode::FreeSpelling)
                    WriteText.setText(QString());
                KeepSentenceInView();
            }
            break;
        case vk::Home:
            // 首词 is disabled in a lesson without key words, and so is its key.
            if (ModeIndex == LearnMode::WordFillIn) {
                if (Command6.enabled())
                    Command6_Click();
            } else if (LessonLoaded) {
                SenBegainCommand_Click();
                KeepSentenceInView();
            }
            break;
        case vk::F1:
            if (fillInCue()) {
                CurrentWordTextLabel[1].setCaption(WordChineseTextLabel.caption());
                SetCue();
            }
            break;
        case vk::F1 + 1: // F2
            if (ModeIndex == LearnMode::WordFillIn && LookUpFillInWord())
                ReadWord();
            break;
        case vk::F1 + 2: // F3
            if (fillInCue()) {
                CurrentWordTextLabel[2].setCaption(WordPronTextLabel.caption());
                SetCue();
            }
            break;
        case vk::F1 + 3: // F4
            if (fillInCue())
                CurrentWordTextLabel[0].setCaption(WordEnglishTextLabel.caption());
            break;
        case vk::F1 + 4: // F5
            if (ModeIndex == LearnMode::DictationTest)
                Command2_Click();
            break;
        case vk::F1 + 5: // F6
            if (ModeIndex == LearnMode::DictationTest)
                Command3_Click();
            else if (fillInCue())
                CurrentWordTextLabel[0].setCaption(WordEnglishTextLabel.caption());
            break;
        case vk::F1 + 6: // F7
            if (!LessonLoaded)
                break;
            if (ModeIndex == LearnMode::WordFillIn)
                SenPlayCommand_Click();
            else
                SenPlaySound();
            break;
        case vk::F1 + 7: // F8
            if (ModeIndex == LearnMode::FreeSpelling)
                CueEnglishCommand_Click();
            break;
        case vk::F1 + 8: // F9
            if (ModeIndex == LearnMode::FreeSpelling)
                CueChineseCommand_Click();
            break;
        case vk::F1 + 9: // F10
            // Only while 填写 is enabled: a lesson without key words offers no answer to write.
            if (ModeIndex == LearnMode::WordFillIn && Command9.enabled())
                Command9_Click();
            break;
        case vk::F1 + 10: // F11
            toggleRate(*this);
            break;
        case vk::F12:
            if (ModeIndex == LearnMode::DictationTest)
                WriteRestCommand_Click();
            else if (ModeIndex == LearnMode::Recall)
                WordRestCommand_Click();
            break;
        default:
            break;
        }
    });
    // After a click on a lesson the tree has the focus, and would also act on the three step
    // keys: its highlight would wander off to other lessons and books that the keys do not open,
    // away from the lesson being stepped through. They stop here; every other key, the arrows
    // among them, still moves the tree's selection.
    if ((key == vk::PageUp || key == vk::PageDown || key == vk::Home) && TreeView1.hasFocus())
        KeyCode = 0;
}

void Form1::Form1_KeyUp(int &KeyCode, int Shift)
{
    // The release of Ctrl itself may still carry the modifier.
    CtrlDown = KeyCode != tk::vk::Control && (Shift & tk::CtrlMask) != 0;
}

void Form1::deactivated()
{
    // Keys released in another window never reach this one.
    CtrlDown = false;
    tk::Form::deactivated();
}

std::unique_ptr<QObject> mainwindow::watchCtrlModifier(Form1 &form)
{
    auto watcher = std::make_unique<CtrlModifierWatcher>(form, form.widget());
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(watcher.get());
    return watcher;
}
