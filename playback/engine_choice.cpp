// The engine choice: the default engine (its players live in the two player windows) or the
// backup engine (the multimedia device drawing into the main window), chosen on the engine panel
// and saved in Set.dat at once. The selected option button is the engine in use; each switch
// keeps it, VoiceEngine and the players in existence in agreement, and leaves the lesson's
// recording open in the new engine with sentence 1 current, its times in the new engine's unit.
#include "mainwindow/form1.h"

#include "core/paths.h"
#include "core/recording.h"
#include "core/richtext.h"
#include "core/web_address.h"
#include "mainwindow/guarded.h"
#include "toolkit/modal.h"
#include "toolkit/system.h"

#include <QUrl>

using mainwindow::guarded;

namespace {

// Where a learner reads how to mend the default engine, unless \SETTING\EngineHelp.dat names
// another https page.
const QString kEngineHelpPage = QStringLiteral("https://www.kolvane.org/help/engine.html");

QString engineHelpPage()
{
    tk::RichTextStore setting;
    const bool read = setting.loadFile(tk::appPath(QStringLiteral("\\SETTING\\EngineHelp.dat")));
    return lesson::HttpsAddressOr(read ? setting.text() : QString(), kEngineHelpPage);
}

// What a change of mode stops, before the engine changes under it: continuous play, the reading
// and its repeats. The player of the engine being left is paused by the caller.
void stopReading(Form1 &f)
{
    f.CurrentReadCount = 0;
    f.CloseTimer();
    f.VideoReadCommand.setVisible(true);
    f.VideoPauseCommand.setVisible(false);
    f.ReadTimer.setEnabled(false);
    f.AllReadTimer.setEnabled(false);
}

// Sentence 1 of the open recording in the engine now in use: shown with its times in the new
// unit and read by the mode's rule, and continuous play measured in that unit.
void startAtFirstSentence(Form1 &f)
{
    f.VoicePosition = 0;
    f.SenBegainCommand_Click();
    const lesson::MediaRange range = lesson::MediaRangeOf(
        f.LessonText, f.SenStart, f.Option3.value() ? lesson::EngineUnit::Milliseconds : lesson::EngineUnit::Seconds);
    f.MediaStart = range.MediaStart;
    f.MediaLength = range.MediaLength;
}

} // namespace

// The left release that selected 备用引擎, or found it selected. Another button selects
// nothing and switches nothing.
void Form1::Option3_MouseUp(int Button, int, double, double)
{
    if (Button != tk::LeftButton || !Option3.value())
        return;
    // The default players are stopped before the backup engine opens: the two never sound
    // together.
    stopReading(*this);
    for (media::Player *p : {mainPlayer(), smallVideoPlayer()})
        if (p)
            p->pause();
    VoiceEngine = QStringLiteral("1");
    PlaceLessonTree();
    VoiceSet();
    VoiceOpen();
    if (lesson::IsVideoBook(BookName)) {
        const bool media = ModeIndex == LearnMode::Media;
        Picture13.setVisible(!media);
        MMControl2->setDisplayWindow(media ? &Picture9 : &Picture12);
    }
    startAtFirstSentence(*this);
    UnloadPlayerWindows();
    Picture14.setVisible(false);
    SetModeFocus();
    SetDat();
    Form2.PlayRate.setVisible(false);
}

// The left release that selected 默认引擎, or found it selected. Creating the player windows is
// the test that the default engine works here; every step after it goes on when one fails.
void Form1::Option4_MouseUp(int Button, int, double, double)
{
    if (Button != tk::LeftButton || !Option4.value())
        return;
    guarded([&] { LoadVideoForm(); });
    const bool works = WmpEnable == 1 && VoiceForm.exists() && VideoForm.exists();
    if (works) {
        guarded([&] {
            stopReading(*this);
            MMControl2->command(QStringLiteral("stop"));
        });
        guarded([&] { VoiceEngine = QStringLiteral("2"); });
        guarded([&] { placePlayerWindows(); });
        guarded([&] { PlaceLessonTree(); });
        // By the rule of mode and book: the big player in media mode (for any book, so the
        // video area has its player and its clicks), the small video beside the tree elsewhere.
        guarded([&] { showPlayerWindowsByMode(); });
        guarded([&] { Picture13.setVisible(false); });
        guarded([&] { MMControl2->command(QStringLiteral("close")); });
        guarded([&] {
            VoiceSet();
            VoiceOpen();
        });
        guarded([&] { startAtFirstSentence(*this); });
        guarded([&] { Picture14.setVisible(false); });
    } else {
        // The backup engine stays in use, its recording, sentence and reading untouched, and the
        // panel stays open for another try. A player window made before the failure goes too.
        UnloadPlayerWindows();
        Option3.setValue(true);
        tk::MsgBox(QStringLiteral("您系统中的mpv播放库（libmpv）发音引擎出现问题，默认发音引擎无法使用，您可以在点击"
                                  "“确定”后查看修复方法，完成修复后再点击“默认引擎”选项。"),
                   tk::vbOKOnly | tk::vbInformation, QStringLiteral("提示"));
        tk::openUrl(QUrl(engineHelpPage()));
    }
    guarded([&] { SetModeFocus(); });
    guarded([&] { SetDat(); });
    if (works)
        Form2.PlayRate.setVisible(true);
}

// 选择发音引擎 of the full text's menu.
void Form1::SelectPlayer_Click()
{
    Picture14.setVisible(true);
    Picture14.zOrder(0);
}

// The link "语音选项" gives way under the press, like a button.
void Form1::EngineLinkLabel_MouseDown(int, int, double, double)
{
    EngineLinkLabel.move(EngineLinkLabel.left() + 15, EngineLinkLabel.top() + 15, EngineLinkLabel.width(),
                         EngineLinkLabel.height());
}

void Form1::EngineLinkLabel_MouseUp(int, int, double, double)
{
    EngineLinkLabel.move(EngineLinkLabel.left() - 15, EngineLinkLabel.top() - 15, EngineLinkLabel.width(),
                         EngineLinkLabel.height());
    // The big player is a window of its own: it would cover the panel.
    if (!Option3.value() && ModeIndex == LearnMode::Media)
        VoiceForm.hide();
    Picture14.setVisible(true);
    Picture14.zOrder(0);
}
