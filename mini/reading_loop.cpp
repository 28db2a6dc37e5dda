// The reading loop: a sentence is read by playing the recording from its start and pausing it
// at its end; after the pause it is read again until the read count is reached, then the bar
// moves to the next sentence, to the next lesson, and after the end lesson to the start
// lesson, without end. Timer1 watches the reading, Timer2 is the pause; the poll turns itself
// off before it starts the pause, and every reading turns the pause off, so the two never run
// side by side.
#include "mini/form1.h"

#include "core/mini_loop.h"
#include "core/mnset_record.h"
#include "core/values.h"
#include "mini/settings_window.h"

#include <algorithm>
#include <cmath>

namespace mini {

namespace {

constexpr int kPollMs = 30;
constexpr int kNearEndPollMs = 5;

} // namespace

void Form1::startReading()
{
    LoopHeld = false;
    Timer1.setInterval(kPollMs);
    Timer1.setEnabled(true);
    Timer2.setEnabled(false);
    VoiceSetPosition();
    VoicePlay();
}

// A reading started by hand counts towards the read count of the sentence shown.
void Form1::Command4_Click()
{
    if (tk::Val(Label4.caption()) < 1)
        return;
    startReading();
}

void Form1::ar6_click()
{
    Command4_Click();
}

void Form1::armEndPoll()
{
    // A poll every 30 ms alone would let up to 30 ms of the next sentence be heard. Near the end
    // the poll looks every few milliseconds, and at the end itself when that comes sooner: the
    // default engine's position moves in steps of tens of milliseconds between which it is
    // estimated from when the last step was seen, so it must be read often to stay true.
    const double rate = usesMediaPlayer() && !NormalPlay.checked() ? kSlowRate : kNormalRate;
    const double toEndMs = (SenEnd - VoicePosition) * (usesMediaPlayer() ? 1000.0 : 1.0) / rate;
    const int interval = tk::PollIntervalBefore(toEndMs, kPollMs, kNearEndPollMs);
    if (interval != Timer1.interval())
        Timer1.setInterval(interval);
}

void Form1::Timer1_Timer()
{
    VoiceGetPosition();
    // A recording that ends before the sentence does counts as having reached its end.
    if (VoicePosition < SenEnd && !VoiceEnded()) {
        armEndPoll();
        return;
    }
    Timer1.setEnabled(false);
    VoicePause();
    ++CurrentReadCount;
    Timer2.setEnabled(true);
    prepareLessonAfterPause();
    // The loop compare answers each standard reading with the learner's own; a recorder that
    // is recording is left to record.
    if (ModeIndex == 5 && loopComparing() && MMControl1->mode() != media::MciDevice::Mode::Recording) {
        MMControl1->setFrom(0);
        MMControl1->command(QStringLiteral("play"));
    }
}

void Form1::Timer2_Timer()
{
    Timer2.setEnabled(false);
    const int readCount = tk::CInt(tk::Val(Combo2.text()));
    const RepeatStep step = repeatStep(CurrentReadCount, readCount, Command1.enabled());
    if (step == RepeatStep::ReadAgain) {
        startReading();
        return;
    }
    // The full-text reading goes on down its page; the bar's own sentence stays.
    if (Command6.caption() == QStringLiteral(" 停止朗读(&S)")) {
        autoread();
        return;
    }
    if (step == RepeatStep::NextSentence) {
        Command1_Click();
        return;
    }
    const int next = lessonAfterThis();
    if (next < 0)
        return;
    List1.setListIndex(next);
    loadlesson();
}

void Form1::ar10_click()
{
    if (AR10.caption() == QStringLiteral("暂停")) {
        AR10.setCaption(QStringLiteral("继续"));
        Timer1.setEnabled(false);
        VoicePause();
        holdPause();
        return;
    }
    AR10.setCaption(QStringLiteral("暂停"));
    // The reading before a held pause has been counted already.
    if (resumeHeldPause())
        return;
    Timer1.setInterval(kPollMs);
    Timer1.setEnabled(true);
    Timer2.setEnabled(false);
    VoicePlay();
}

void Form1::holdPause()
{
    if (!Timer2.enabled())
        return;
    HeldPauseMs = Timer2.remainingMs().value_or(Timer2.interval());
    Timer2.setEnabled(false);
    LoopHeld = true;
}

bool Form1::resumeHeldPause()
{
    if (!LoopHeld)
        return false;
    LoopHeld = false;
    // A pause shortened meanwhile in the settings bounds what is left of it.
    Timer2.resumeAfter(HeldPauseMs);
    return true;
}

// Under the backup engine the two items only move their marks.
void Form1::setPlayRate(bool normal)
{
    NormalPlay.setChecked(normal);
    SlowPlay.setChecked(!normal);
    if (usesMediaPlayer())
        if (media::Player *p = mediaPlayer())
            p->setRate(normal ? kNormalRate : kSlowRate);
}

void Form1::NormalPlay_click()
{
    setPlayRate(true);
}

void Form1::SlowPlay_click()
{
    setPlayRate(false);
}

void Form1::takeReadCount(const QString &count)
{
    Combo2.setText(count);
    CurrentReadCount = 0;
    if (ModeIndex == 1)
        SenReadCount = tk::CInt(tk::Val(count));
    else if (ModeIndex == 2)
        AllReadCount = tk::CInt(tk::Val(count));
}

void Form1::takePause(const QString &pause)
{
    Combo3.setText(pause);
    if (ModeIndex == 1)
        SenReadGap = tk::CInt(tk::Val(pause));
    else if (ModeIndex == 2)
        AllReadGap = tk::CInt(tk::Val(pause));
    Timer2.setInterval(pauseInterval(Combo3.text()));
}

void Form1::setnum()
{
    if (form2)
        takeReadCount(form2->Combo3.text());
}

void Form1::settime()
{
    if (form2)
        takePause(form2->Combo4.text());
}

void Form1::Combo2_Click()
{
    takeReadCount(Combo2.text());
    if (ModeIndex == 1)
        Text2.setFocus();
    else
        Combo4.setFocus();
}

void Form1::Combo3_Click()
{
    takePause(Combo3.text());
    if (ModeIndex == 1)
        Text2.setFocus();
    else
        Combo4.setFocus();
}

} // namespace mini
