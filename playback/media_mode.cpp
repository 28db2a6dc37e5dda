// Media mode: the lesson played continuously from sentence to sentence while the current
// sentence follows the position, the transport bar, the two subtitle strips and the word look-up
// from the English one. The play state is which of VideoReadCommand and VideoPauseCommand shows.
//
// Continuous play and the single-sentence poll are never started side by side from this panel:
// every way into continuous play switches ReadTimer off, and every step, replay and pause
// switches AllReadTimer off.
#include "mainwindow/form1.h"

#include "core/values.h"
#include "mainwindow/check_pictures.h"
#include "mainwindow/guarded.h"
#include "playback/player_rules.h"

#include <algorithm>

using mainwindow::guarded;

namespace {

// The height the transport bar and the markers keep at the panel's bottom.
constexpr double kBottomBand = 880;

double bottom(const tk::Control &c)
{
    return c.top() + c.height();
}

} // namespace

// ---- continuous play ---------------------------------------------------------------------------

void Form1::AllReadTimer_Timer()
{
    guarded([&] { VoiceGetPosition(); });
    // A recording that ends before the lesson's last sentence does counts as its end: the poll
    // never waits for a position that cannot come.
    bool atMediaEnd = VoicePosition - MediaStart > MediaLength;
    if (!atMediaEnd)
        guarded([&] { atMediaEnd = LessonSoundEnded(); });
    if (atMediaEnd) {
        AllReadTimer.setEnabled(false);
        guarded([&] { VoicePause(); });
        // The full text's reading has nothing left to go on with either.
        AllReadCommand.setCaption(QStringLiteral("全文朗读"));
        PauseReadCommand.setCaption(QStringLiteral("暂停朗读"));
        PauseReadCommand.setEnabled(false);
        PausedReading = PausedRead::Nothing;
        VideoReadCommand.setVisible(true);
        VideoPauseCommand.setVisible(false);
        for (int i = 1; i <= SenLine.ubound(); ++i)
            if (tk::Line *l = SenLine.at(i))
                l->setVisible(false);
    }
    // One sentence a tick: after a jump the display catches up sentence by sentence. An end time
    // that cannot be compared lets the next sentence come.
    const int n = SenCountLabel.caption().toInt();
    if (SenIndex < n && !(VoicePosition <= SenEnd)) {
        ++SenIndex;
        ShowSen();
        SetCurrentWord();
    }
    // Near the next end (of the sentence, or of the lesson) the poll looks every few
    // milliseconds, so the next sentence is shown a millisecond or two after it has begun rather
    // than up to a whole poll later.
    if (AllReadTimer.enabled()) {
        const double mediaEnd = MediaStart + MediaLength;
        const double next = SenIndex < n ? std::min(SenEnd, mediaEnd) : mediaEnd;
        AllReadTimer.setInterval(
            tk::PollIntervalBefore(PlayMsUntil(next), playback::kPositionPollMs, playback::kNearEndPollMs));
    }
}

// Played to the end (or to the end of the recording), play starts again at the first sentence;
// otherwise it resumes where the player stands, without a seek.
void Form1::VideoReadCommand_Click()
{
    VideoReadCommand.setVisible(false);
    VideoPauseCommand.setVisible(true);
    ReadTimer.setEnabled(false);
    bool playedOut = VoicePosition - MediaStart > MediaLength;
    if (!playedOut)
        guarded([&] { playedOut = LessonSoundEnded(); });
    if (playedOut) {
        SenIndex = 1;
        ShowSen();
        SetCurrentWord();
        VoiceSetPosition();
    }
    ShowSen();
    SetCurrentWord();
    VoicePlay();
    AllReadTimer.setEnabled(true);
}

void Form1::VideoPauseCommand_Click()
{
    VideoReadCommand.setVisible(true);
    VideoPauseCommand.setVisible(false);
    VoicePause();
    AllReadTimer.setEnabled(false);
}

// Once, whatever the read counts: media mode has no repeat, so the loop pauses at the end and
// shows the play button.
void Form1::VideoPlayCommand_Click()
{
    ReadTimer.setEnabled(false);
    AllReadTimer.setEnabled(false);
    SenPlayCommand_Click();
}

// ---- the subtitle strips -------------------------------------------------------------------------

void Form1::SetChineseSubtitleStrip()
{
    if (VideoChineseCheck == 0) {
        loadCheckPicture(Image13, CheckPicture::ChineseCheck, false);
        Picture3.setHeight(15);
    } else {
        loadCheckPicture(Image13, CheckPicture::ChineseCheck, true);
        Picture3.setHeight(bottom(VideoChineseLabel) + 90);
    }
}

// The strips end where the markers begin, so a strip that opens or closes moves the video area's
// bottom and never the markers; the backup engine's display stays centred in the video area. The
// subtitle words move with the strips, so a look-up pop-up on one of them closes.
void Form1::StackMediaPanel()
{
    WordPicture.setVisible(false);
    const double h = VideoModePicture.height();
    Picture2.setTop(h - kBottomBand - Picture2.height() - Picture3.height());
    Picture3.setTop(bottom(Picture2));
    const double video = h - kBottomBand - Picture2.height() - Picture8.top() - Picture3.height();
    Picture8.setHeight(video < 0 ? 0 : video);
    Picture9.setTop(static_cast<double>(tk::IntDiv(Picture8.height(), 2) - tk::IntDiv(Picture9.height(), 2) + 60));
    if (!Option3.value())
        VoiceForm.move(VoiceForm.Left, VoiceForm.Top, VoiceForm.Width, Picture8.height());
}

void Form1::Image12_Click()
{
    VideoEnglishCheck = VideoEnglishCheck == 1 ? 0 : 1;
    SetEnglishSubtitleStrip();
    StackMediaPanel();
}

void Form1::Image13_Click()
{
    VideoChineseCheck = VideoChineseCheck == 1 ? 0 : 1;
    SetChineseSubtitleStrip();
    StackMediaPanel();
}

// A word of the English subtitle is looked up and heard while the lesson plays on; a space or a
// punctuation mark does nothing.
void Form1::VideoWordLabel_Click(int Index)
{
    if (!TakeClickedWord(VideoWordLabel, Index))
        return;
    FindWord = SenWord;
    LookUpWord();
    ReadWord();
    WordPicture.setVisible(true);
}

// ---- what closes the look-up pop-up and the markers' tip -------------------------------------------

void Form1::Picture2_Click()
{
    WordPicture.setVisible(false);
}

void Form1::Picture3_Click()
{
    WordPicture.setVisible(false);
}

void Form1::VideoChineseLabel_Click()
{
    WordPicture.setVisible(false);
}

void Form1::VideoModePicture_Click()
{
    WordPicture.setVisible(false);
}

void Form1::Picture2_MouseMove(int, int, double, double)
{
    Picture5.setVisible(false);
}

void Form1::Picture3_MouseMove(int, int, double, double)
{
    Picture5.setVisible(false);
}

void Form1::VideoModePicture_MouseMove(int, int, double, double)
{
    Picture5.setVisible(false);
    if (Image10.visible())
        Image10.setVisible(false);
}
