// What the listener hears, watched on the virtual clock every 10 ms (or every stepMs, for a
// program whose poll looks more often): each start of play with the sentence shown and the
// position it starts from ("play 2 from 0.5 @30", 30 ms after the watch began) and each stop
// ("stop at 1.5 @1000").
#pragma once

#include "toolkit/timers.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace harness {

class PlayTrace {
public:
    struct Probe {
        std::function<bool()> playing;
        std::function<double()> seconds; // where the player stands
        std::function<QString()> shown;  // the sentence shown
    };
    PlayTrace(tk::VirtualScheduler &clock, Probe probe, qint64 stepMs = 10);

    // Runs the clock for ms, looking after every step.
    void run(qint64 ms);
    // Looks now, after the test itself did something.
    void look();

    QStringList events;

private:
    tk::VirtualScheduler &clock_;
    Probe probe_;
    qint64 origin_;
    qint64 stepMs_;
    bool playing_ = false;
};

} // namespace harness
