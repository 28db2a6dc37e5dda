// The handlers that full-text reading and media mode bring: until then they are recorded and
// do nothing else.
#include "mainwindow/form1.h"

// Full-text reading's repeat timer, one-shot like the other repeat timers.
void Form1::Timer5_Timer()
{
    Timer5.setEnabled(false);
    StandInCalls << QStringLiteral("Timer5_Timer");
}

// Media mode's continuous-play poll. It ticks every 10 ms while on, so it is written down
// once per run of ticks.
void Form1::AllReadTimer_Timer()
{
    if (StandInCalls.isEmpty() || StandInCalls.last() != QStringLiteral("AllReadTimer_Timer"))
        StandInCalls << QStringLiteral("AllReadTimer_Timer");
}
