#include "toolkit/timers.h"

#include <QTimer>
#include <algorithm>

namespace tk {

// ---- Timer ----

Timer::Timer(int intervalMs, bool enabled)
{
    if (intervalMs >= 0 && intervalMs <= kMaxInterval)
        interval_ = intervalMs;
    enabled_ = enabled;
    rearm();
}

Timer::~Timer()
{
    if (scheduler_)
        scheduler_->disarm(*this);
    if (destroyedFlag_)
        *destroyedFlag_ = true;
}

bool Timer::setInterval(qint64 ms)
{
    if (ms < 0 || ms > kMaxInterval)
        return false;
    interval_ = static_cast<int>(ms);
    if (enabled_)
        rearm();
    return true;
}

void Timer::setEnabled(bool e)
{
    if (e == enabled_)
        return;
    enabled_ = e;
    rearm();
}

std::optional<qint64> Timer::remainingMs() const
{
    if (!scheduler_)
        return std::nullopt;
    return scheduler_->msToNextTick(*this);
}

void Timer::resumeAfter(qint64 firstMs)
{
    enabled_ = true;
    rearm(static_cast<int>(std::clamp<qint64>(firstMs, 0, interval_)));
}

void Timer::rearm(std::optional<int> firstMs)
{
    if (scheduler_) {
        Scheduler *s = scheduler_;
        scheduler_ = nullptr;
        s->disarm(*this);
    }
    if (enabled_ && interval_ > 0) {
        scheduler_ = &scheduler();
        scheduler_->arm(*this, firstMs.value_or(interval_), interval_);
    }
}

void Timer::tick()
{
    if (inHandler_ || !enabled_ || interval_ <= 0 || !onTimer)
        return;
    // The handler may disable, re-arm or even destroy this timer, and may reassign onTimer;
    // run a copy and touch nothing of ours after it if we were destroyed.
    const std::function<void()> handler = onTimer;
    bool destroyed = false;
    destroyedFlag_ = &destroyed;
    inHandler_ = true;
    handler();
    if (destroyed)
        return;
    inHandler_ = false;
    destroyedFlag_ = nullptr;
}

// ---- Scheduler ----

Scheduler::~Scheduler()
{
    for (Timer *t : armed_)
        t->detachedFromScheduler();
}

void Scheduler::arm(Timer &t, int firstMs, int intervalMs)
{
    if (std::find(armed_.begin(), armed_.end(), &t) == armed_.end())
        armed_.push_back(&t);
    startTicks(t, firstMs, intervalMs);
}

void Scheduler::disarm(Timer &t)
{
    armed_.erase(std::remove(armed_.begin(), armed_.end(), &t), armed_.end());
    stopTicks(t);
}

// ---- RealScheduler ----

RealScheduler::RealScheduler()
{
    clock_.start();
}

RealScheduler::~RealScheduler()
{
    for (auto &[timer, qtimer] : timers_)
        delete qtimer;
}

qint64 RealScheduler::nowMs() const
{
    return clock_.elapsed();
}

// The later ticks take the Timer's own Interval, which is the interval given here.
void RealScheduler::startTicks(Timer &t, int firstMs, int)
{
    QTimer *&q = timers_[&t];
    if (!q) {
        q = new QTimer;
        q->setTimerType(Qt::PreciseTimer);
        Timer *target = &t;
        QTimer *source = q;
        QObject::connect(q, &QTimer::timeout, q, [target, source] {
            // After a shortened first period the ticks go on at the timer's own interval.
            if (source->interval() != target->interval())
                source->start(target->interval());
            deliver(*target);
        });
    }
    q->start(firstMs);
}

std::optional<qint64> RealScheduler::msToNextTick(const Timer &t) const
{
    const auto it = timers_.find(&t);
    if (it == timers_.end() || !it->second->isActive())
        return std::nullopt;
    return std::max(it->second->remainingTime(), 0);
}

void RealScheduler::stopTicks(Timer &t)
{
    auto it = timers_.find(&t);
    if (it == timers_.end())
        return;
    QTimer *q = it->second;
    timers_.erase(it);
    q->stop();
    // The Timer may be stopping from inside this QTimer's own timeout (a one-shot handler that
    // disables itself), so the QTimer must outlive the signal it is emitting.
    q->disconnect();
    q->deleteLater();
}

// ---- VirtualScheduler ----

VirtualScheduler::~VirtualScheduler() = default;

void VirtualScheduler::startTicks(Timer &t, int firstMs, int intervalMs)
{
    for (Entry &e : entries_) {
        if (e.timer == &t) {
            e = Entry{&t, now_ + firstMs, intervalMs, nextOrder_++};
            return;
        }
    }
    entries_.push_back(Entry{&t, now_ + firstMs, intervalMs, nextOrder_++});
}

std::optional<qint64> VirtualScheduler::msToNextTick(const Timer &t) const
{
    for (const Entry &e : entries_)
        if (e.timer == &t)
            return std::max<qint64>(e.due - now_, 0);
    return std::nullopt;
}

void VirtualScheduler::stopTicks(Timer &t)
{
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [&t](const Entry &e) { return e.timer == &t; }),
                   entries_.end());
}

int VirtualScheduler::earliest() const
{
    int best = -1;
    for (int i = 0; i < static_cast<int>(entries_.size()); ++i) {
        const Entry &e = entries_[i];
        if (best < 0 || e.due < entries_[best].due
            || (e.due == entries_[best].due && e.order < entries_[best].order))
            best = i;
    }
    return best;
}

void VirtualScheduler::moveClockTo(qint64 t)
{
    now_ = t;
    // A listener may add or remove listeners; call those present when the clock moved.
    std::vector<int> ids;
    ids.reserve(listeners_.size());
    for (const auto &l : listeners_)
        ids.push_back(l.first);
    for (int id : ids) {
        auto it = std::find_if(listeners_.begin(), listeners_.end(),
                               [id](const auto &l) { return l.first == id; });
        if (it != listeners_.end()) {
            const AdvanceListener listener = it->second;
            listener(now_);
        }
    }
}

void VirtualScheduler::advance(qint64 ms)
{
    const qint64 target = now_ + std::max<qint64>(ms, 0);
    for (;;) {
        const int i = earliest();
        if (i < 0 || entries_[i].due > target)
            break;
        if (entries_[i].due > now_) {
            // Listeners run first and may change the timers: look again afterwards.
            moveClockTo(entries_[i].due);
            continue;
        }
        Entry &e = entries_[i];
        Timer *timer = e.timer;
        e.due += e.interval;
        deliver(*timer);
    }
    if (target > now_)
        moveClockTo(target);
}

bool VirtualScheduler::advanceUntil(const std::function<bool()> &done, qint64 limitMs)
{
    const qint64 limit = now_ + std::max<qint64>(limitMs, 0);
    for (;;) {
        if (done())
            return true;
        if (now_ >= limit)
            return false;
        const std::optional<qint64> next = nextTickMs();
        const qint64 step = next && *next <= limit ? *next - now_ : limit - now_;
        // A step of 0 fires the ticks still due at this instant (ties behind a running handler).
        advance(std::max<qint64>(step, 0));
    }
}

std::optional<qint64> VirtualScheduler::nextTickMs() const
{
    const int i = earliest();
    if (i < 0)
        return std::nullopt;
    return entries_[i].due;
}

int VirtualScheduler::addAdvanceListener(AdvanceListener listener)
{
    const int id = nextListenerId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void VirtualScheduler::removeAdvanceListener(int id)
{
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                    [id](const auto &l) { return l.first == id; }),
                     listeners_.end());
}

// ---- installation ----

namespace {
Scheduler *installedScheduler = nullptr;

Scheduler &realScheduler()
{
    // Deliberately never destroyed: timers of static or late-destroyed objects may still stop
    // themselves on it after main() returns.
    static RealScheduler *real = new RealScheduler;
    return *real;
}
} // namespace

Scheduler &scheduler()
{
    return installedScheduler ? *installedScheduler : realScheduler();
}

void setScheduler(Scheduler *s)
{
    installedScheduler = s;
}

} // namespace tk
