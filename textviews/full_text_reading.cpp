// Full-text reading: the whole lesson read sentence by sentence, each sentence the full text's
// read count of times with its interval before every repeat and before the next sentence, the
// page following the reading downwards. The caption of AllReadCommand is the reading flag.
// Timer5 also repeats a single sentence played in the full text outside a reading.
#include "mainwindow/form1.h"

#include "core/values.h"

namespace {

const QString kStartReading = QStringLiteral("全文朗读");
const QString kStopReading = QStringLiteral("停止朗读");
const QString kPauseReading = QStringLiteral("暂停朗读");
const QString kResumeReading = QStringLiteral("继续朗读");

} // namespace

void Form1::AllReadCommand_Click()
{
    if (AllReadCommand.caption() == kStartReading) {
        AllReadCommand.setCaption(kStopReading);
        PauseReadCommand.setCaption(kPauseReading);
        PauseReadCommand.setEnabled(true);
        SenIndex = 1;
        ShowSen();
        CurrentReadCount = 0;
        SetCurrentWord();
        StartReading();
        CloseTimer();
    } else {
        AllReadCommand.setCaption(kStartReading);
        PauseReadCommand.setCaption(kPauseReading);
        PauseReadCommand.setEnabled(false);
        // For good: no poll or wait under way may start sentence 1 again afterwards.
        ReadTimer.setEnabled(false);
        CloseTimer();
        VoicePause();
        SenIndex = 1;
        ShowSen();
        CurrentReadCount = 0;
        SetCurrentWord();
        for (int s = 1; s <= SenLine.ubound(); ++s)
            if (tk::Line *l = SenLine.at(s))
                l->setVisible(false);
    }
    PausedReading = PausedRead::Nothing;
    AllWordMainPicture.setTop(0);
    AllWordMoveImage.setTop(255);
    MainPicture.setTop(0);
    MoveImage.setTop(255);
    Combo2.setFocus();
}

void Form1::PauseReadCommand_Click()
{
    if (PauseReadCommand.caption() == kPauseReading) {
        // What was under way is resumed exactly: a reading, or the wait before the next one.
        PausedReading = ReadTimer.enabled() ? PausedRead::Reading
                        : Timer5.enabled()  ? PausedRead::Waiting
                                            : PausedRead::Nothing;
        PausedWaitLeftMs = Timer5.remainingMs().value_or(Timer5.interval());
        ReadTimer.setEnabled(false);
        Timer5.setEnabled(false);
        VoicePause();
        PauseReadCommand.setCaption(kResumeReading);
    } else {
        switch (PausedReading) {
        case PausedRead::Reading:
            VoicePlay();
            ReadTimer.setEnabled(true);
            break;
        case PausedRead::Waiting:
            // Only what was left of the interval: the wait before the pause counts.
            Timer5.resumeAfter(PausedWaitLeftMs);
            break;
        case PausedRead::Nothing:
            // A mode change stopped the reading's timers: the current sentence is read again
            // from its start, and its end is watched.
            StartReading();
            CloseTimer();
            break;
        }
        PausedReading = PausedRead::Nothing;
        PauseReadCommand.setCaption(kPauseReading);
    }
    Combo2.setFocus();
}

void Form1::Timer5_Timer()
{
    Timer5.setEnabled(false);
    const int n = SenCountLabel.caption().toInt();
    if (CurrentReadCount < AllReadCount) {
        // Once more from the sentence's start.
        ShowSen();
        SetCurrentWord();
        StartReading();
        CloseTimer();
    } else if (AllReadCommand.caption() == kStopReading && CurrentReadCount == AllReadCount && SenIndex < n) {
        // On to the next sentence; with a count of 0 the reading halts on it.
        ++SenIndex;
        ShowSen();
        CurrentReadCount = 0;
        SetCurrentWord();
        if (AllReadCount > 0) {
            StartReading();
            CloseTimer();
        }
        WordPicture.setVisible(false);
    }
    // The last sentence is still read its count of times after the captions have returned.
    if (SenIndex == n) {
        AllReadCommand.setCaption(kStartReading);
        PauseReadCommand.setEnabled(false);
    }
    FollowFullTextReading();
}

void Form1::FollowFullTextReading()
{
    // Once the label before the current sentence leaves the viewport at the bottom, the page
    // moves up by half the viewport, or to its end when less than that is left; never back.
    const tk::Label *before = AllWordTextLabel.at(SenLabelBase);
    if (!before)
        return;
    const double viewHeight = AllWordTextPicture.height();
    if (before->top() + AllWordMainPicture.top() + before->height() <= viewHeight)
        return;
    const double room = AllWordMainPicture.height() - viewHeight + AllWordMainPicture.top();
    const double half = static_cast<double>(tk::IntDiv(viewHeight, 2));
    if (room >= half)
        AllWordMainPicture.setTop(AllWordMainPicture.top() - half);
    else
        AllWordMainPicture.setTop(viewHeight - AllWordMainPicture.height());
    PlaceScrollThumb(allWordPage());
}
