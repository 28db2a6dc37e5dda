// Timer controls and the one scheduler they all tick on.
//
// The programs are single-threaded: work that must happen later goes through timers on the GUI
// thread, and a tick can arrive between any two user actions and also while a message box or a
// pop-up menu is open. The programs run on RealScheduler (QTimer, whose ticks keep coming
// inside the nested event loops of QMessageBox::exec and QMenu::exec); tests install a
// VirtualScheduler, a clock in milliseconds that only moves when the test advances it and that
// the fake media engines read as their time base.
#pragma once

#include "core/timer_interval.h"

#include <QString>
#include <QtGlobal>

#include <QElapsedTimer>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class QTimer;

namespace tk {

class Scheduler;

// A Timer control: Interval in ms, Enabled, one Timer event.
//
// - It ticks every Interval ms while it is enabled and its Interval is above 0; Interval 0 means
//   off even while Enabled stays true.
// - Enabling a disabled timer starts a fresh period; enabling an enabled one changes nothing.
// - Setting Interval while enabled starts the period anew with the new length (also when the
//   value is the same). An Interval outside 0..kMaxInterval is refused and the old one kept,
//   which is how an edited settings file with a negative or huge interval ends up harmless.
// - A tick that arrives while this timer's own handler is still running (the handler opened a
//   message box, and the nested event loop keeps ticking) is dropped, so a handler is never
//   re-entered by its own timer. Other timers keep ticking.
class Timer {
public:
    static constexpr int kMaxInterval = kMaxTimerInterval;

    // The design values: every timer of the system is built with its design interval and, most
    // of them, disabled.
    explicit Timer(int intervalMs = 0, bool enabled = false);
    Timer(const Timer &) = delete;
    Timer &operator=(const Timer &) = delete;
    ~Timer();

    QString name() const { return name_; }
    void setName(const QString &n) { name_ = n; }

    int interval() const { return interval_; }
    bool setInterval(qint64 ms);

    bool enabled() const { return enabled_; }
    void setEnabled(bool e);

    // Whether ticks are coming: enabled, Interval above 0 and armed on a scheduler.
    bool isRunning() const { return scheduler_ != nullptr; }
    // The time left before the next tick while ticks are coming.
    std::optional<qint64> remainingMs() const;
    // Enables the timer (afresh, like a disabled one) with its first tick firstMs from now,
    // clamped to 0..Interval, and the later ones every Interval: a wait held part-way through
    // goes on for what was left of it.
    void resumeAfter(qint64 firstMs);
    // True while the Timer handler runs.
    bool isInHandler() const { return inHandler_; }

    // The Timer event. Handlers are plain procedures too: the system calls them directly, so
    // wiring is just `Timer3.onTimer = [this] { Timer3_Timer(); };`.
    std::function<void()> onTimer;

private:
    friend class Scheduler;
    void rearm(std::optional<int> firstMs = std::nullopt);
    void tick();
    void detachedFromScheduler() { scheduler_ = nullptr; }

    QString name_;
    int interval_ = 0;
    bool enabled_ = false;
    bool inHandler_ = false;
    bool *destroyedFlag_ = nullptr;
    Scheduler *scheduler_ = nullptr; // the scheduler this timer is armed on, if any
};

// The clock and tick source of every Timer. A Timer arms itself on the scheduler installed at
// the moment it starts and stays on it until it stops, so swapping schedulers never strands or
// duplicates a tick.
class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler &) = delete;
    Scheduler &operator=(const Scheduler &) = delete;
    virtual ~Scheduler();

    // Milliseconds on this scheduler's clock. Only differences mean anything.
    virtual qint64 nowMs() const = 0;

protected:
    // Start t's ticks afresh: the first comes firstMs from now, then one every intervalMs.
    virtual void startTicks(Timer &t, int firstMs, int intervalMs) = 0;
    virtual void stopTicks(Timer &t) = 0;
    virtual std::optional<qint64> msToNextTick(const Timer &t) const = 0;
    // Raise t's Timer event (for the implementations).
    static void deliver(Timer &t) { t.tick(); }

private:
    friend class Timer;
    void arm(Timer &t, int firstMs, int intervalMs);
    void disarm(Timer &t);
    std::vector<Timer *> armed_;
};

// The programs' scheduler: one QTimer (Qt::PreciseTimer) per armed Timer.
class RealScheduler : public Scheduler {
public:
    RealScheduler();
    ~RealScheduler() override;
    qint64 nowMs() const override;

protected:
    void startTicks(Timer &t, int firstMs, int intervalMs) override;
    void stopTicks(Timer &t) override;
    std::optional<qint64> msToNextTick(const Timer &t) const override;

private:
    QElapsedTimer clock_;
    std::map<Timer *, QTimer *, std::less<>> timers_;
};

// The tests' scheduler. Time stands still until advance(): then every tick that falls due up to
// the target fires in time order, ties in the order the timers were armed, with the clock set
// to the tick's time while its handler runs. Handlers may enable, disable and re-arm any timer,
// themselves included, and may advance the clock further (a scripted message box kept open for
// a while): the nested advance fires the ticks that fall due meanwhile, never re-entering the
// timer whose handler is running.
class VirtualScheduler : public Scheduler {
public:
    explicit VirtualScheduler(qint64 startMs = 0) : now_(startMs) {}
    ~VirtualScheduler() override;

    qint64 nowMs() const override { return now_; }

    // Moves the clock forward by ms (negative counts as 0), firing every tick due on the way.
    void advance(qint64 ms);
    // Advances tick by tick until done() holds (checked first, and after every tick) or limitMs
    // have passed; returns whether done() held.
    bool advanceUntil(const std::function<bool()> &done, qint64 limitMs);

    // The time of the next tick, if any timer is armed.
    std::optional<qint64> nextTickMs() const;
    int armedCount() const { return static_cast<int>(entries_.size()); }

    // Called with the new time whenever the clock moves forward, before the ticks due at that
    // time fire: the fake engines move their positions here.
    using AdvanceListener = std::function<void(qint64 nowMs)>;
    int addAdvanceListener(AdvanceListener listener);
    void removeAdvanceListener(int id);

protected:
    void startTicks(Timer &t, int firstMs, int intervalMs) override;
    void stopTicks(Timer &t) override;
    std::optional<qint64> msToNextTick(const Timer &t) const override;

private:
    struct Entry {
        Timer *timer;
        qint64 due;
        int interval;
        quint64 order; // arming order, breaks ties between ticks due at the same time
    };
    int earliest() const;
    void moveClockTo(qint64 t);

    qint64 now_;
    quint64 nextOrder_ = 0;
    std::vector<Entry> entries_;
    int nextListenerId_ = 1;
    std::vector<std::pair<int, AdvanceListener>> listeners_;
};

// The installed scheduler; the programs' RealScheduler until one is installed.
Scheduler &scheduler();
// Installs s (not owned; it must outlive its use), or the real scheduler again for nullptr.
void setScheduler(Scheduler *s);

} // namespace tk
