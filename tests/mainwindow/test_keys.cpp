// The main window's key map: which key acts in which mode, the guards of the step keys, the
// rate toggle, the Ctrl flag, and keys that still reach the focused box.
#include "form1_fixture.h"

#include "core/lesson_format.h"
#include "toolkit/keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>

namespace {

using fixture::Form1Test;
namespace vk = tk::vk;

constexpr int F(int n)
{
    return vk::F1 + n - 1;
}

class KeysTest : public Form1Test {
protected:
    void press(Form1 &f, int code, int shift = 0)
    {
        int k = code;
        f.Form1_KeyDown(k, shift);
        EXPECT_EQ(k, code) << "the key goes on unchanged";
        f.Form1_KeyUp(k, shift);
    }
    // The sentence of the current lesson shown in a mode, with its fill-in word.
    void showIn(Form1 &f, int mode, int sen)
    {
        f.ModeIndex = mode;
        f.SenIndex = sen;
        f.ShowSen();
        f.SetCurrentWord();
    }
    media::FakeMciDevice &mci(Form1 &f) { return static_cast<media::FakeMciDevice &>(*f.MMControl2); }
    // Two key words in lesson 1: "are" in sentence 2 and "Fine" in sentence 3.
    void markKeyWords()
    {
        QString text = folder.readText(QStringLiteral("Book/新英语900句/1.dat"));
        for (const char *word : {"are$are$", "Fine$fine$"})
            text.replace(QString::fromLatin1(word), QString::fromLatin1(word) + lesson::kKeyWordMark);
        folder.writeGbk(QStringLiteral("Book/新英语900句/1.dat"), text);
    }
};

// The practice modes' actions by what they leave: a fill-in cue filled, the word sound on its
// way, the fill-in word written into its box, the hint level of a step or a reveal, the score
// an English hint costs, the Chinese line shown, the dictation box shown again by redo, the
// recall word covered again by reset. prime() readies what they change.
void prime(Form1 &f)
{
    for (int i : {0, 1, 2})
        f.CurrentWordTextLabel[i].setCaption(QStringLiteral("-"));
    f.CurrentWordWriteText.setText(QString());
    f.Timer1.setEnabled(false);
    f.WriteWordText.setVisible(false);
    f.SetRecallLook(1, false);
    f.WriteSenChineseLabel.setCaption(QStringLiteral("-"));
}

QStringList practiceActions(const Form1 &f)
{
    QStringList out;
    if (f.CurrentWordTextLabel[1].caption() != QStringLiteral("-"))
        out << QStringLiteral("meaning cue");
    if (f.CurrentWordTextLabel[2].caption() != QStringLiteral("-"))
        out << QStringLiteral("phonetics cue");
    if (f.CurrentWordTextLabel[0].caption() != QStringLiteral("-"))
        out << QStringLiteral("word cue");
    if (f.Timer1.enabled())
        out << QStringLiteral("word sound");
    if (!f.CurrentWordWriteText.text().isEmpty())
        out << QStringLiteral("Command9_Click");
    if (f.CueLevel == 1)
        out << QStringLiteral("Command2_Click");
    if (f.CueLevel == 6)
        out << QStringLiteral("Command3_Click");
    if (f.SenFractionLabel.caption() == QStringLiteral("90"))
        out << QStringLiteral("CueEnglishCommand_Click");
    if (f.WriteSenChineseLabel.caption() != QStringLiteral("-"))
        out << QStringLiteral("CueChineseCommand_Click");
    if (f.WriteWordText.visible())
        out << QStringLiteral("WriteRestCommand_Click");
    if (f.ClickWordLabel[1].foreColor() == f.ClickWordLabel[1].backColor())
        out << QStringLiteral("WordRestCommand_Click");
    return out;
}

TEST_F(KeysTest, EachFunctionKeyActsInItsModesAndNowhereElse)
{
    struct Act {
        int key;
        int mode;
        QStringList calls;
    };
    const Act acts[] = {
        {F(1), 9, {"LookUpWord", "meaning cue"}},    {F(2), 9, {"LookUpWord", "word sound"}},
        {F(3), 9, {"LookUpWord", "phonetics cue"}},  {F(4), 9, {"LookUpWord", "word cue"}},
        {F(5), 4, {"LookUpWord", "Command2_Click"}}, {F(6), 4, {"LookUpWord", "word sound", "Command3_Click"}},
        {F(6), 9, {"LookUpWord", "word cue"}},       {F(8), 7, {"CueEnglishCommand_Click"}},
        {F(9), 7, {"CueChineseCommand_Click"}},      {F(10), 9, {"Command9_Click"}},
        {F(12), 4, {"WriteRestCommand_Click"}},      {F(12), 8, {"WordRestCommand_Click"}},
    };
    markKeyWords();
    Form1 &f = start();
    for (int mode = 1; mode <= 9; ++mode) {
        for (int key : {F(1), F(2), F(3), F(4), F(5), F(6), F(8), F(9), F(10), F(12), vk::KeyA, vk::Return, vk::Up}) {
            SCOPED_TRACE(QStringLiteral("mode %1 key %2").arg(mode).arg(key).toStdString());
            showIn(f, mode, 2);
            QStringList expected;
            for (const Act &a : acts)
                if (a.key == key && a.mode == mode)
                    expected = a.calls;
            // A look-up always fills the pop-up's meaning line.
            f.WordChineseTextLabel.setCaption(QStringLiteral("-"));
            prime(f);
            press(f, key);
            QStringList calls = practiceActions(f);
            if (f.WordChineseTextLabel.caption() != QStringLiteral("-"))
                calls.prepend(QStringLiteral("LookUpWord"));
            EXPECT_EQ(calls, expected);
            EXPECT_EQ(f.SenIndex, 2);
        }
    }
}

TEST_F(KeysTest, FillInCuesComeFromAFreshLookUpOfTheWordAndNeedAWord)
{
    markKeyWords();
    Form1 &f = start();
    showIn(f, 9, 2);
    ASSERT_GE(f.CurrentWordNum, 1);
    const QString word = f.SenWordLabel[f.CurrentWordNum].caption().toLower();
    f.FindWord.clear();
    press(f, F(1));
    EXPECT_EQ(f.FindWord, word);
    EXPECT_EQ(f.CurrentWordTextLabel[1].caption(), QStringLiteral("<没找到!>"));
    press(f, F(4));
    EXPECT_EQ(f.CurrentWordTextLabel[0].caption(), word);
    f.Timer1.setEnabled(false);
    press(f, F(2));
    EXPECT_TRUE(f.Timer1.enabled()); // the word sound follows in 10 ms

    // No fill-in word in the sentence: the cue keys look nothing up.
    f.CurrentWordNum = 0;
    f.FindWord.clear();
    prime(f);
    for (int key : {F(1), F(2), F(3), F(4), F(6)})
        press(f, key);
    EXPECT_EQ(practiceActions(f), QStringList{});
    EXPECT_TRUE(f.FindWord.isEmpty());
}

TEST_F(KeysTest, StepKeysFollowTheirButtonsAndFreeSpellingClearsItsBox)
{
    markKeyWords();
    Form1 &f = start();
    for (int mode : {1, 2, 3, 4, 5, 6, 7, 8}) {
        SCOPED_TRACE(mode);
        showIn(f, mode, 2);
        f.WriteText.setText(QStringLiteral("typed"));
        press(f, vk::PageDown, tk::ShiftMask); // Shift is not read
        EXPECT_EQ(f.SenIndex, 3);
        EXPECT_EQ(f.WriteText.text().isEmpty(), mode == LearnMode::FreeSpelling);
        // At the last sentence the next button is disabled: nothing happens.
        f.WriteText.setText(QStringLiteral("typed"));
        press(f, vk::PageDown);
        EXPECT_EQ(f.SenIndex, 3);
        EXPECT_EQ(f.WriteText.text(), QStringLiteral("typed"));
        press(f, vk::PageUp);
        EXPECT_EQ(f.SenIndex, 2);
        press(f, vk::Home);
        EXPECT_EQ(f.SenIndex, 1);
        f.WriteText.setText(QStringLiteral("typed"));
        press(f, vk::PageUp);
        EXPECT_EQ(f.SenIndex, 1);
        EXPECT_EQ(f.WriteText.text(), QStringLiteral("typed"));
        // Home at sentence 1 runs the first step again.
        press(f, vk::Home);
        EXPECT_EQ(f.SenIndex, 1);
    }

    // Word fill-in steps key words, never sentences; each key acts only while its button is
    // enabled.
    showIn(f, 9, 2);
    ASSERT_EQ(f.CurrentWordNum, 3);
    f.Command1.setEnabled(false);
    press(f, vk::PageDown);
    EXPECT_EQ(f.SenIndex, 2);
    f.Command1.setEnabled(true);
    press(f, vk::PageDown);
    EXPECT_EQ(f.SenIndex, 3);
    EXPECT_EQ(f.CurrentWordNum, 1);
    // The last key word: 下一词 is disabled, PageDown never falls back to the next sentence.
    EXPECT_FALSE(f.Command1.enabled());
    press(f, vk::PageDown);
    EXPECT_EQ(f.SenIndex, 3);
    f.Command5.setEnabled(false);
    press(f, vk::PageUp);
    EXPECT_EQ(f.SenIndex, 3);
    f.Command5.setEnabled(true);
    press(f, vk::PageUp);
    EXPECT_EQ(f.SenIndex, 2);
    EXPECT_EQ(f.CurrentWordNum, 3);
    press(f, vk::PageDown);
    f.Command6.setEnabled(false);
    press(f, vk::Home);
    EXPECT_EQ(f.SenIndex, 3);
    f.Command6.setEnabled(true);
    press(f, vk::Home);
    EXPECT_EQ(f.SenIndex, 2);
    EXPECT_EQ(f.CurrentWordNum, 3);
    f.Command9.setEnabled(false);
    press(f, F(10));
    EXPECT_EQ(f.CurrentWordWriteText.text(), QString());
    f.Command9.setEnabled(true);
    press(f, F(10));
    EXPECT_EQ(f.CurrentWordWriteText.text(), QStringLiteral("are"));
}

// A lesson without key words is not filled in: its first word, its answer and its cues are not
// there to ask for, whatever blank the panel shows.
TEST_F(KeysTest, InALessonWithoutKeyWordsTheFillInKeysChangeNoPixel)
{
    Form1 &f = start();
    f.show();
    for (int sen : {1, 2, 3}) {
        SCOPED_TRACE(sen);
        showIn(f, LearnMode::WordFillIn, sen);
        f.TabImage_Click(LearnMode::WordFillIn);
        ASSERT_FALSE(f.Command6.enabled());
        ASSERT_FALSE(f.Command9.enabled());
        const QImage before = f.widget()->grab().toImage();
        for (int key : {vk::Home, F(10), F(1), F(3), F(4), F(6)}) {
            SCOPED_TRACE(key);
            press(f, key);
            EXPECT_EQ(f.widget()->grab().toImage(), before);
            EXPECT_EQ(f.SenIndex, sen);
            EXPECT_FALSE(f.Command9.enabled());
            EXPECT_TRUE(f.CurrentWordWriteText.text().isEmpty());
        }
    }
}

TEST_F(KeysTest, F7PlaysByTheModesRuleAndAlwaysInWordFillIn)
{
    Form1 &f = start();
    const struct { int mode; double count; bool plays; } cases[] = {
        {2, 0, false}, {2, 1, true}, {3, 0, true}, {5, 0, true}, {6, 0, true}, {9, 0, true}, {8, 0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        showIn(f, c.mode, 2);
        f.VoicePause();
        f.SenReadCount = c.count;
        f.ClickReadCount = c.count;
        press(f, F(7), tk::CtrlMask); // Ctrl+F7 acts as F7
        EXPECT_EQ(mci(f).mode() == media::MciDevice::Mode::Playing, c.plays);
    }
}

TEST_F(KeysTest, F11TogglesTheRateOfBothPlayersUnderTheDefaultEngineOnly)
{
    Form1 &f = start();
    ASSERT_TRUE(f.Option3.value());
    press(f, F(11));
    EXPECT_TRUE(f.Form2.NormalRate.checked());
    EXPECT_FALSE(f.Form2.SlowPlay.checked());

    f.LoadVideoForm();
    f.Option4.setValue(true);
    ASSERT_NE(f.mainPlayer(), nullptr);
    f.ReadTimer.setEnabled(true);
    for (double expected : {0.5, 1.0, 0.5}) {
        press(f, F(11));
        EXPECT_EQ(f.mainPlayer()->rate(), expected);
        EXPECT_EQ(f.smallVideoPlayer()->rate(), expected);
        const bool slow = expected == 0.5;
        EXPECT_EQ(f.Form2.SlowPlay.checked(), slow);
        EXPECT_EQ(f.Form2.SlowRate.checked(), slow);
        EXPECT_EQ(f.Form2.NormalPlay.checked(), !slow);
        EXPECT_EQ(f.Form2.NormalRate.checked(), !slow);
    }
    // The reading in progress goes on.
    EXPECT_TRUE(f.ReadTimer.enabled());
    // From any rate but exactly 0.5 the first press slows down.
    f.mainPlayer()->setRate(0.75);
    press(f, F(11));
    EXPECT_EQ(f.mainPlayer()->rate(), 0.5);
}

TEST_F(KeysTest, BackspaceEmptiesTheFillInBoxOnlyUnderTheSuccessBox)
{
    Form1 &f = start();
    for (int mode : {9, 2}) {
        showIn(f, mode, 2);
        f.CurrentWordWriteText.setText(QStringLiteral("how"));
        f.Picture7.setVisible(false);
        press(f, vk::Back);
        EXPECT_EQ(f.CurrentWordWriteText.text(), QStringLiteral("how"));
        // Its own setting counts, not whether the panel is on screen.
        f.Picture7.setVisible(true);
        press(f, vk::Back);
        EXPECT_EQ(f.CurrentWordWriteText.text(), QString());
    }
}

TEST_F(KeysTest, CtrlFollowsTheModifierOfKeysMouseAndActivation)
{
    Form1 &f = start();
    EXPECT_FALSE(f.CtrlDown);
    int ctrl = vk::Control, a = vk::KeyA;
    f.Form1_KeyDown(ctrl, tk::CtrlMask);
    EXPECT_TRUE(f.CtrlDown);
    // Auto-repeat keeps it; another key pressed and released while Ctrl is held keeps it too.
    f.Form1_KeyDown(ctrl, tk::CtrlMask);
    f.Form1_KeyDown(a, tk::CtrlMask);
    f.Form1_KeyUp(a, tk::CtrlMask);
    EXPECT_TRUE(f.CtrlDown);
    f.Form1_KeyUp(ctrl, tk::CtrlMask);
    EXPECT_FALSE(f.CtrlDown);
    // A key without the modifier clears it (Ctrl let go elsewhere).
    f.Form1_KeyDown(ctrl, tk::CtrlMask);
    f.Form1_KeyDown(a, 0);
    EXPECT_FALSE(f.CtrlDown);

    // The mouse over the window carries the modifier.
    f.show();
    QWidget *w = f.widget();
    auto mouse = [&](Qt::KeyboardModifiers mods) {
        QMouseEvent e(QEvent::MouseMove, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton, mods);
        QApplication::sendEvent(w, &e);
    };
    mouse(Qt::ControlModifier);
    EXPECT_TRUE(f.CtrlDown);
    mouse(Qt::NoModifier);
    EXPECT_FALSE(f.CtrlDown);

    // Leaving the window lets Ctrl go: its release may happen elsewhere.
    QApplication::setActiveWindow(f.widget());
    QApplication::processEvents();
    ASSERT_TRUE(f.widget()->isActiveWindow());
    f.Form1_KeyDown(ctrl, tk::CtrlMask);
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QApplication::processEvents();
    ASSERT_FALSE(f.widget()->isActiveWindow());
    EXPECT_FALSE(f.CtrlDown);
}

// Through the window, as the window system delivers keys: the window acts first, then the
// focused box gets the key as if nothing had happened.
TEST_F(KeysTest, TheFocusedBoxStillReceivesEveryKey)
{
    markKeyWords();
    Form1 &f = start();
    showIn(f, 9, 2);
    f.ApplyMode();
    f.show();
    f.widget()->activateWindow();
    f.CurrentWordWriteText.setVisible(true);
    ASSERT_TRUE(f.CurrentWordWriteText.setFocus());
    QApplication::processEvents();
    QWindow *win = f.widget()->windowHandle();
    ASSERT_NE(win, nullptr);
    auto type = [&](int key, const QString &text, Qt::KeyboardModifiers mods = {}) {
        QKeyEvent down(QEvent::KeyPress, key, mods, text);
        QCoreApplication::sendEvent(win, &down);
        QKeyEvent up(QEvent::KeyRelease, key, mods, text);
        QCoreApplication::sendEvent(win, &up);
    };
    type(Qt::Key_H, QStringLiteral("h"));
    type(Qt::Key_O, QStringLiteral("o"));
    EXPECT_EQ(f.CurrentWordWriteText.text(), QStringLiteral("ho"));
    // Backspace without the success box: only the box acts on it.
    type(Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(f.CurrentWordWriteText.text(), QStringLiteral("h"));
    // F10 writes the word in, and the box still hears the key (and does nothing with it).
    type(Qt::Key_F10, QString());
    EXPECT_EQ(f.CurrentWordWriteText.text(), f.CurrentWordSenLabel[f.CurrentWordNum].caption());
    EXPECT_TRUE(f.CurrentWordWriteText.hasFocus());
}

// The tree has the focus after a click on a lesson. The step keys step the sentence and leave
// the tree's highlight on the open lesson; the arrows still move it.
TEST_F(KeysTest, TheStepKeysDoNotMoveTheLessonTree)
{
    Form1 &f = start();
    f.show();
    f.widget()->activateWindow();
    ASSERT_TRUE(f.TreeView1.setSelectedItem(2));
    f.TreeView1_NodeClick(*f.TreeView1.nodes().item(2));
    ASSERT_TRUE(f.TreeView1.setFocus());
    QApplication::processEvents();
    ASSERT_TRUE(f.TreeView1.hasFocus());
    QWindow *win = f.widget()->windowHandle();
    ASSERT_NE(win, nullptr);
    auto type = [&](int key) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(win, &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
        QCoreApplication::sendEvent(win, &up);
    };
    const struct {
        int key;
        int sentence;
    } steps[] = {{Qt::Key_PageDown, 2}, {Qt::Key_PageDown, 3}, {Qt::Key_PageUp, 2}, {Qt::Key_Home, 1}};
    for (const auto &s : steps) {
        SCOPED_TRACE(s.key);
        type(s.key);
        EXPECT_EQ(f.SenIndex, s.sentence);
        ASSERT_NE(f.TreeView1.selectedItem(), nullptr);
        EXPECT_EQ(f.TreeView1.selectedItem()->index(), 2);
        EXPECT_EQ(f.LessonNodeIndex, 2);
    }
    type(Qt::Key_Down);
    ASSERT_NE(f.TreeView1.selectedItem(), nullptr);
    EXPECT_EQ(f.TreeView1.selectedItem()->index(), 3);
    EXPECT_EQ(f.SenIndex, 1);
}

} // namespace
