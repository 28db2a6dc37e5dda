/*
 * Logs starts and stops by polling: look() writes an event when the playing flag differs from the
 * last look, so a change undone between two looks goes unseen.
 */
#include "tests/harness/play_trace.h"

namespace harness {

PlayTrace::PlayTrace(tk::VirtualScheduler &clock, Probe probe, qint64 stepMs)
    : clock_(clock), probe_(std::move(probe)), origin_(clock.nowMs()), stepMs_(stepMs)
{
    // Play already running is logged as a start @0, because playing_ begins false.
    look();
}

void PlayTrace::run(qint64 ms)
{
    // Moves in whole steps: run(25) with a 10 ms step advances 30 ms.
    for (qint64 done = 0; done < ms; done += stepMs_) {
        clock_.advance(stepMs_);
        look();
    }
}

void PlayTrace::look()
{
    const bool now = probe_.playing();
    if (now != playing_) {
        const qint64 at = clock_.nowMs() - origin_;
        const QString where = QString::number(probe_.seconds(), 'g', 6);
        events << (now ? QStringLiteral("play %1 from %2 @%3").arg(probe_.shown(), where).arg(at)
                       : QStringLiteral("stop at %1 @%2").arg(where).arg(at));
    }
    playing_ = now;
}

} // namespace harness
