// The reading loop: a sentence is read by playing the recording from its start and pausing it
// once the position has passed its end. The loop is idle (no timer of its own on), reading
// (ReadTimer polling the end every 10 ms, and every millisecond or two near it) or waiting (one
// repeat timer on, the player paused at the end). The poll turns itself off before it arms a
// repeat timer, and every replay turns the repeat timers off right after arming the poll, so the
// two never run side by side.
#include "mainwindow/form1.h"

#include "core/values.h"
#include "mainwindow/guarded.h"
#include "playback/player_rules.h"

using mainwindow::guarded;

Form1::PlaybackWiring::PlaybackWiring(Form1 &f)
{
    const std::pair<tk::Timer *, void (Form1::*)()> timers[] = {
        {&f.Timer1, &Form1::Timer1_Timer}, {&f.ReadTimer, &Form1::ReadTimer_Timer},
        {&f.Timer3, &Form1::Timer3_Timer}, {&f.Timer4, &Form1::Timer4_Timer},
        {&f.Timer5, &Form1::Timer5_Timer}, {&f.Timer6, &Form1::Timer6_Timer},
        {&f.Timer7, &Form1::Timer7_Timer}, {&f.AllReadTimer, &Form1::AllReadTimer_Timer},
        {&f.Timer8, &Form1::Timer8_Timer},
    };
    const char *names[] = {"Timer1", "ReadTimer", "Timer3",       "Timer4", "Timer5",
                           "Timer6", "Timer7",    "AllReadTimer", "Timer8"};
    int i = 0;
    for (const auto &[timer, handler] : timers) {
        timer->setName(QString::fromLatin1(names[i++]));
        timer->onTimer = [&f, handler = handler] { (f.*handler)(); };
    }
}

void Form1::StartReading()
{
    VoiceSetPosition();
    VoicePlay();
    if (ReadTimer.interval() != playback::kPositionPollMs)
        ReadTimer.setInterval(playback::kPositionPollMs);
    ReadTimer.setEnabled(true);
}

// Entering a sentence reads it by the mode's rule. When nothing is started (fill-in, or a count
// of 0) a reading still running is left alone and its poll goes on against the new end time.
void Form1::SenPlaySound()
{
    CurrentReadCount = 0;
    const bool reads = (ModeIndex == LearnMode::SentenceStudy && SenReadCount > 0) ||
                       (ModeIndex == LearnMode::Recall && ClickReadCount > 0) ||
                       (ModeIndex == LearnMode::FreeSpelling && PenReadCount > 0) ||
                       (ModeIndex == LearnMode::DictationTest && WriteReadCount > 0) ||
                       (ModeIndex == LearnMode::FullText && AllReadCount > 0) || ModeIndex == LearnMode::Media ||
                       ModeIndex == LearnMode::ReadAfter || ModeIndex == LearnMode::Translation;
    // A sentence read on its own in media mode ends continuous play, as the panel's own steps
    // do: with both polls on, the one that looked first decided whether the lesson stopped
    // after this sentence or the next, and the sentence shown ran ahead of the one heard.
    if (ModeIndex == LearnMode::Media)
        AllReadTimer.setEnabled(false);
    if (reads)
        StartReading();
    CloseTimer();
}

// Read now, whatever the mode and its count; a wait for a repeat is cancelled, so the count of
// readings starts again with this one.
void Form1::SenPlayCommand_Click()
{
    CurrentReadCount = 0;
    StartReading();
    CloseTimer();
}

void Form1::CloseTimer()
{
    for (tk::Timer *t : {&Timer3, &Timer4, &Timer5, &Timer6, &Timer7})
        t->setEnabled(false);
}

void Form1::ReadTimer_Timer()
{
    guarded([&] { VoiceGetPosition(); });
    // Strictly past the end: a position equal to the end time is still inside the sentence.
    // An end time that cannot be compared ends the sentence at once, and so does a recording
    // that has run out before it: the poll never waits for a position that cannot come.
    if (VoicePosition <= SenEnd) {
        bool ended = false;
        guarded([&] { ended = LessonSoundEnded(); });
        if (!ended) {
            // A poll every 10 ms alone would pause up to 10 ms past the end, and the interval
            // before the next reading starts only then. Near the end the poll looks every few
            // milliseconds and just after the end itself, so the pause follows the end by a
            // millisecond or two; the default engine's position is estimated between its steps
            // and must be read often to stay true, so the poll does not sleep until the end.
            const int interval =
                tk::PollIntervalBefore(PlayMsUntil(SenEnd), playback::kPositionPollMs, playback::kNearEndPollMs);
            if (interval != ReadTimer.interval())
                ReadTimer.setInterval(interval);
            return;
        }
    }
    guarded([&] { VoicePause(); });
    guarded([&] {
        VideoReadCommand.setVisible(true);
        VideoPauseCommand.setVisible(false);
    });
    ReadTimer.setEnabled(false);
    ++CurrentReadCount;
    switch (ModeIndex) {
    case LearnMode::SentenceStudy:
        Timer3.setEnabled(true);
        break;
    case LearnMode::DictationTest:
        Timer4.setEnabled(true);
        break;
    case LearnMode::FullText:
        Timer5.setEnabled(true);
        break;
    case LearnMode::Recall:
        Timer6.setEnabled(true);
        break;
    case LearnMode::FreeSpelling:
        Timer7.setEnabled(true);
        break;
    default:
        // Translation, media, read-after and fill-in read a sentence once.
        break;
    }
}

void Form1::Timer3_Timer()
{
    Timer3.setEnabled(false);
    if (CurrentReadCount < SenReadCount) {
        StartReading();
        CloseTimer();
        return;
    }
    // Sentence study reads the lesson sentence by sentence; after the last one it starts again
    // at the first, without end.
    if (PlayMode == 1 && CurrentReadCount == SenReadCount) {
        if (SenIndex < tk::Val(SenCountLabel.caption()))
            SenNextCommand_Click();
        else
            SenBegainCommand_Click();
    }
}

// Dictation test, recall and free spelling repeat the sentence and then stay on it.
void Form1::Timer4_Timer()
{
    Timer4.setEnabled(false);
    if (CurrentReadCount < WriteReadCount) {
        StartReading();
        CloseTimer();
    }
}

void Form1::Timer6_Timer()
{
    Timer6.setEnabled(false);
    if (CurrentReadCount < ClickReadCount) {
        StartReading();
        CloseTimer();
    }
}

void Form1::Timer7_Timer()
{
    Timer7.setEnabled(false);
    if (CurrentReadCount < PenReadCount) {
        StartReading();
        CloseTimer();
    }
}
