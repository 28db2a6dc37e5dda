// The reading loop: a sentence is read by playing the recording from its start and pausing it
// once the position has passed its end. The loop is idle (no timer of its own on), reading
// (ReadTimer polling the end every 10 ms) or waiting (one repeat timer on, the player paused at
// the end). The poll turns itself off before it arms a repeat timer, and every replay turns
// the repeat timers off right after arming the poll, so the two never run side by side.
#include "mainwindow/form1.h"

#include "core/values.h"

#include <exception>

namespace {

// The poll must survive a player that throws: a failing step is skipped, the next one runs.
template <class F>
void skipOnFailure(F &&step)
{
    try {
        step();
    } catch (const std::exception &) {
    }
}

} // namespace

Form1::PlaybackWiring::PlaybackWiring(Form1 &f)
{
    const std::pair<tk::Timer *, void (Form1::*)()> timers[] = {
        {&f.Timer1, &Form1::Timer1_Timer},   {&f.ReadTimer, &Form1::ReadTimer_Timer},
        {&f.Timer3, &Form1::Timer3_Timer},   {&f.Timer4, &Form1::Timer4_Timer},
        {&f.Timer5, &Form1::Timer5_Timer},   {&f.Timer6, &Form1::Timer6_Timer},
        {&f.Timer7, &Form1::Timer7_Timer},   {&f.AllReadTimer, &Form1::AllReadTimer_Timer},
    };
    const char *names[] = {"Timer1", "ReadTimer", "Timer3", "Timer4", "Timer5", "Timer6", "Timer7", "AllReadTimer"};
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
    ReadTimer.setEnabled(true);
}

// Entering a sentence reads it by the mode's rule. When nothing is started (fill-in, or a count
// of 0) a reading still running is left alone and its poll goes on against the new end time.
void Form1::SenPlaySound()
{
    CurrentReadCount = 0;
    const bool reads = (ModeIndex == 2 && SenReadCount > 0) || (ModeIndex == 8 && ClickReadCount > 0) ||
                       (ModeIndex == 7 && PenReadCount > 0) || (ModeIndex == 4 && WriteReadCount > 0) ||
                       (ModeIndex == 1 && AllReadCount > 0) || ModeIndex == 5 || ModeIndex == 6 ||
                       ModeIndex == 3;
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
    skipOnFailure([&] { VoiceGetPosition(); });
    // Strictly past the end: a position equal to the end time is still inside the sentence.
    // An end time that cannot be compared ends the sentence at once.
    if (VoicePosition <= SenEnd)
        return;
    skipOnFailure([&] { VoicePause(); });
    skipOnFailure([&] {
        VideoReadCommand.setVisible(true);
        VideoPauseCommand.setVisible(false);
    });
    ReadTimer.setEnabled(false);
    ++CurrentReadCount;
    switch (ModeIndex) {
    case 2:
        Timer3.setEnabled(true);
        break;
    case 4:
        Timer4.setEnabled(true);
        break;
    case 1:
        Timer5.setEnabled(true);
        break;
    case 8:
        Timer6.setEnabled(true);
        break;
    case 7:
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
