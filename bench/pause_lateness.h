// How late a reading loop pauses the player after a sentence's end, watched from outside: a
// timer far quicker than the loop's poll notes the end time when a reading starts (the poll
// turns on) and the position the poll read when it paused the player (the poll turns off).
#pragma once

#include "toolkit/timers.h"

#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace bench {

// Runs the event loop from start() on until `readings` readings have paused (or ten minutes
// have passed) and adds each one's lateness in ms to lateMs. end and position are read as the
// loop sets them.
inline void watchPauses(const tk::Timer &poll, const double &end, const double &position, int readings,
                        const std::function<void()> &start, std::vector<double> &lateMs)
{
    QEventLoop loop;
    QTimer watch;
    watch.setTimerType(Qt::PreciseTimer);
    bool reading = false;
    double endOfReading = 0;
    int paused = 0;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const bool now = poll.enabled();
        if (now && !reading)
            endOfReading = end;
        if (!now && reading) {
            lateMs.push_back((position - endOfReading) * 1000.0);
            if (++paused == readings)
                loop.quit();
        }
        reading = now;
    });
    watch.start(1);
    QTimer::singleShot(600000, &loop, &QEventLoop::quit);
    start();
    loop.exec();
}

// The median and the worst lateness, and the number of sentences, as the benchmark's counters.
inline void reportLateness(benchmark::State &state, std::vector<double> lateMs, int sentences)
{
    if (lateMs.empty())
        return;
    std::sort(lateMs.begin(), lateMs.end());
    state.counters["sentences"] = sentences;
    state.counters["median_ms"] = lateMs[lateMs.size() / 2];
    state.counters["worst_ms"] = lateMs.back();
}

} // namespace bench
