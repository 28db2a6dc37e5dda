/*
 * Positions here are worked out on demand: a fake keeps a position and the clock reading it
 * belongs to, and settle() brings the two up to now before a call reads or changes the playing
 * state. One timer, the multimedia device's, runs besides this, so that done can be raised without
 * anyone asking for the position. FakeEngines installs itself as the engine factory and hands out
 * the fakes; these enter themselves in its lists, write to its log and ask it for lengths and
 * missing files. A fake also works without a factory, with default lengths and its own call list.
 * Either side may be destroyed first, since each destructor undoes the link to the other.
 */
#include "media/fakes.h"

#include "toolkit/container.h"

#include <algorithm>
#include <cmath>

namespace media {

namespace {

qint64 now()
{
    return tk::scheduler().nowMs();
}

// Twelve significant digits hide binary rounding in the recorded calls: 0.1 + 0.2 is written as
// 0.3, and 1.5 stays 1.5.
QString number(double v)
{
    return QString::number(v, 'g', 12);
}

QString flag(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

// Keeps the order of the remaining items, which the lists of living fakes promise; an item not in
// the list changes nothing.
template <typename T>
void forget(std::vector<T *> &list, T *item)
{
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

} // namespace

// --- FakePlayer ---

FakePlayer::FakePlayer(FakeEngines *factory) : factory_(factory)
{
    if (factory_) {
        // The count only goes up, so a number is not given again after its player is destroyed.
        name = QStringLiteral("player%1").arg(++factory_->playerCount_);
        factory_->players_.push_back(this);
    } else {
        name = QStringLiteral("player");
    }
    baseMs_ = now();
}

FakePlayer::~FakePlayer()
{
    if (factory_)
        forget(factory_->players_, this);
}

// The setters call this before they clamp or reject a value, so the lists show what the caller
// asked for, not what was kept.
void FakePlayer::record(const QString &call)
{
    calls << call;
    if (factory_)
        factory_->log << name + QLatin1Char('.') + call;
}

// Const because the getters call it; the fields it moves are mutable. At rate 0.5, an anchor of 10
// s and 3000 ms on the clock give 10 + 3 * 0.5 = 11.5 s.
void FakePlayer::settle() const
{
    const qint64 t = now();
    if (playing_) {
        // Measured from where the play started, not from the last reading: a caller that
        // reads every 10 ms must see the same positions as one that reads once.
        base_ = std::min(length_, anchor_ + (t - anchorMs_) / 1000.0 * rate_);
        if (base_ >= length_) {
            playing_ = false; // the end of the file: it stays there, paused
            ended_ = true;
        }
    }
    // While paused the anchor follows the clock, so paused time is not counted when the play goes
    // on.
    if (!playing_)
        reanchor();
    baseMs_ = t;
}

// Needs base_ to be current: call settle() first or set base_ just before, or the time played
// since the old anchor is lost.
void FakePlayer::reanchor() const
{
    anchor_ = base_;
    anchorMs_ = now();
}

// Clears ended_ even when position is the end of the file, which is how play() tells a seek to the
// end from a play that got there.
void FakePlayer::rebase(double position)
{
    settle();
    ended_ = false;
    base_ = position;
    reanchor();
}

void FakePlayer::setUrl(const QString &path)
{
    record(QStringLiteral("setUrl(%1)").arg(path));
    url_ = path;
    missing_ = path.isEmpty() || (factory_ && factory_->isMissing(path));
    length_ = factory_ ? factory_->lengthFor(path, 600) : 600;
    // Comes before playing_ is set, because its settle() still sees the previous file's play and
    // may clear the flag.
    rebase(0);
    playing_ = autoStart_ && !missing_;
}

void FakePlayer::play()
{
    record(QStringLiteral("play()"));
    settle();
    if (missing_)
        return;
    // Play after a play that ran to the end starts again; a seek to the end is only a place.
    if (ended_)
        base_ = 0;
    ended_ = false;
    playing_ = true;
    reanchor();
}

void FakePlayer::pause()
{
    record(QStringLiteral("pause()"));
    settle();
    playing_ = false;
}

void FakePlayer::stop()
{
    record(QStringLiteral("stop()"));
    settle();
    playing_ = false;
    ended_ = false;
    base_ = 0;
}

bool FakePlayer::isPlaying() const
{
    settle();
    return playing_;
}

bool FakePlayer::atEnd() const
{
    settle();
    return ended_;
}

double FakePlayer::currentPosition() const
{
    settle();
    return base_;
}

void FakePlayer::setCurrentPosition(double seconds)
{
    record(QStringLiteral("setCurrentPosition(%1)").arg(number(seconds)));
    if (!std::isfinite(seconds) || seconds < 0)
        seconds = 0;
    // A missing file has no length to clamp to, so the target is read back as given.
    rebase(missing_ ? seconds : std::min(seconds, length_));
}

void FakePlayer::setRate(double rate)
{
    record(QStringLiteral("setRate(%1)").arg(number(rate)));
    // The time so far must be counted at the old rate before the new one is stored. After 10 s at
    // 1.0, a change to 0.5 leaves the position at 10 s; without the new anchor it would drop to 5
    // s.
    settle();
    reanchor();
    rate_ = rate == 0.5 ? 0.5 : 1.0;
}

void FakePlayer::setVolume(int volume)
{
    record(QStringLiteral("setVolume(%1)").arg(volume));
    volume_ = std::clamp(volume, 0, 100);
}

void FakePlayer::setAutoStart(bool on)
{
    record(QStringLiteral("setAutoStart(%1)").arg(flag(on)));
    // Read by setUrl() alone, so turning it on does not start a file already set.
    autoStart_ = on;
}

// Settles against the old length first, so a play that had already passed the old end counts as
// ended even if the file now grows. A length below the position pulls the position back to the new
// end.
void FakePlayer::setLength(double seconds)
{
    settle();
    length_ = std::max(0.0, seconds);
    base_ = std::min(base_, length_);
    reanchor();
}

void FakePlayer::setFileMissing(bool missing)
{
    settle();
    // Clearing the flag again does not resume a play it stopped; that takes another play().
    missing_ = missing;
    if (missing_)
        playing_ = false;
}

void FakePlayer::setPosition(double seconds)
{
    rebase(std::clamp(seconds, 0.0, length_));
}

// --- FakeMciDevice ---

FakeMciDevice::FakeMciDevice(FakeEngines *factory) : factory_(factory)
{
    if (factory_) {
        name = QStringLiteral("mci%1").arg(++factory_->deviceCount_);
        factory_->devices_.push_back(this);
    } else {
        name = QStringLiteral("mci");
    }
    doneTimer_.onTimer = [this] { doneTick(); };
    baseMs_ = now();
}

FakeMciDevice::~FakeMciDevice()
{
    done = nullptr;
    if (factory_)
        forget(factory_->devices_, this);
}

void FakeMciDevice::record(const QString &call)
{
    calls << call;
    if (factory_)
        factory_->log << name + QLatin1Char('.') + call;
}

bool FakeMciDevice::isWave() const
{
    return deviceType_.compare(QLatin1String("WaveAudio"), Qt::CaseInsensitive) == 0;
}

void FakeMciDevice::setNotify(bool on)
{
    record(QStringLiteral("Notify=") + flag(on));
    notify_ = on;
}
void FakeMciDevice::setWait(bool on)
{
    record(QStringLiteral("Wait=") + flag(on));
    wait_ = on;
}
void FakeMciDevice::setShareable(bool on)
{
    record(QStringLiteral("Shareable=") + flag(on));
    shareable_ = on;
}
void FakeMciDevice::setTimeFormat(int format)
{
    record(QStringLiteral("TimeFormat=%1").arg(format));
    timeFormat_ = format;
}
void FakeMciDevice::setDeviceType(const QString &type)
{
    record(QStringLiteral("DeviceType=") + type);
    deviceType_ = type;
}
void FakeMciDevice::setFileName(const QString &path)
{
    record(QStringLiteral("FileName=") + path);
    fileName_ = path;
}
void FakeMciDevice::setFrom(qint64 ms)
{
    record(QStringLiteral("From=%1").arg(ms));
    from_ = std::max<qint64>(ms, 0);
}
void FakeMciDevice::setTo(qint64 ms)
{
    record(QStringLiteral("To=%1").arg(ms));
    to_ = std::max<qint64>(ms, 0);
}
void FakeMciDevice::setDisplayWindow(tk::Container *window)
{
    record(QStringLiteral("DisplayWindow=") + (window ? window->name() : QString()));
    display_ = window;
}

// Adds the time since the last reading directly: whole milliseconds at a fixed speed gather no
// rounding error, so no anchor is needed. From 1000 of 1500 ms, 700 ms later gives 1500 and
// Stopped.
void FakeMciDevice::settle() const
{
    const qint64 t = now();
    if (mode_ == Mode::Playing) {
        base_ = std::min(length_, base_ + (t - baseMs_));
        if (base_ >= length_)
            mode_ = Mode::Stopped;
    } else if (mode_ == Mode::Recording) {
        // The oldest sound goes once the recording is longer than it may be.
        base_ = std::min(base_ + (t - baseMs_), kMaxRecordingMs);
    }
    baseMs_ = t;
}

qint64 FakeMciDevice::position() const
{
    settle();
    return mode_ == Mode::NotOpen ? 0 : base_;
}

qint64 FakeMciDevice::length() const
{
    settle();
    if (mode_ == Mode::NotOpen)
        return 0;
    // During a recording length_ is still 0; the content is as long as the position has come, and
    // the command that ends the recording stores it.
    return mode_ == Mode::Recording ? base_ : length_;
}

FakeMciDevice::Mode FakeMciDevice::mode() const
{
    settle();
    return mode_;
}

void FakeMciDevice::setLength(qint64 ms)
{
    settle();
    length_ = std::max<qint64>(ms, 0);
    base_ = std::min(base_, length_);
    // The end has moved, so the timer armed for the old end no longer fits.
    if (mode_ == Mode::Playing)
        armDone();
}

void FakeMciDevice::setPosition(qint64 ms)
{
    settle();
    base_ = std::clamp<qint64>(ms, 0, length_);
    if (mode_ == Mode::Playing)
        armDone();
}

// Expects a settled base_. A play that starts at the end still gets an interval of 1 ms.
void FakeMciDevice::armDone()
{
    // The remaining time, in pieces the timer can hold; doneTick re-arms until the end.
    const qint64 remaining = std::max<qint64>(1, length_ - base_);
    doneTimer_.setEnabled(false);
    doneTimer_.setInterval(std::min<qint64>(remaining, tk::Timer::kMaxInterval));
    doneTimer_.setEnabled(true);
}

void FakeMciDevice::doneTick()
{
    doneTimer_.setEnabled(false);
    const bool wasPlaying = mode_ == Mode::Playing;
    settle();
    // Still playing means the interval was only a piece of the remaining time, so the next piece
    // is armed.
    if (mode_ == Mode::Playing) {
        armDone();
        return;
    }
    // Comes last, with the timer already off, so a handler may issue another "play" and the timer
    // that arms stays on.
    if (wasPlaying && done)
        done();
}

void FakeMciDevice::command(const QString &command)
{
    record(QStringLiteral("Command=") + command);
    const QString c = command.trimmed().toLower();
    // Brings the position up to now under the old mode, before a branch changes the mode.
    settle();
    error_ = 0;
    if (c == QLatin1String("open")) {
        doneTimer_.setEnabled(false);
        from_.reset();
        const bool missing = fileMissing || fileName_.isEmpty() || (factory_ && factory_->isMissing(fileName_));
        if (missing) {
            mode_ = Mode::NotOpen;
            error_ = 275;
            return;
        }
        // The type is fixed here: a DeviceType set later waits for the next "open". With no length
        // set for its path, a wave file opens empty and any other file lasts 600 s.
        wave_ = isWave();
        const double seconds = factory_ ? factory_->lengthFor(fileName_, wave_ ? 0 : 600) : (wave_ ? 0 : 600);
        length_ = std::llround(seconds * 1000);
        base_ = 0;
        mode_ = Mode::Stopped;
    } else if (c == QLatin1String("close")) {
        doneTimer_.setEnabled(false);
        mode_ = Mode::NotOpen;
        base_ = 0;
        length_ = 0;
        wave_ = false;
    } else if (mode_ == Mode::NotOpen) {
        error_ = 263;
    } else if (c == QLatin1String("play")) {
        if (mode_ == Mode::Recording)
            length_ = base_;
        // Taking the value empties from_, so the next "play" goes on from where the device stands.
        // After a recording that is its end, unless From is set or a "seek" comes first.
        if (const std::optional<qint64> f = std::exchange(from_, std::nullopt))
            base_ = std::min(*f, length_);
        mode_ = Mode::Playing;
        armDone();
    } else if (c == QLatin1String("stop")) {
        doneTimer_.setEnabled(false);
        if (mode_ == Mode::Recording)
            length_ = base_;
        mode_ = Mode::Stopped;
    } else if (c == QLatin1String("seek")) {
        doneTimer_.setEnabled(false);
        if (mode_ == Mode::Recording)
            length_ = base_;
        mode_ = Mode::Stopped;
        // Unlike From, To is not used up: a second "seek" goes to the same place.
        base_ = std::min(to_, length_);
    } else if (c == QLatin1String("record")) {
        doneTimer_.setEnabled(false);
        if (!wave_) {
            error_ = 274;
            return;
        }
        base_ = 0;
        length_ = 0;
        mode_ = Mode::Stopped;
        if (noInputDevice || (factory_ && factory_->noInputDevice)) {
            error_ = 335;
            return;
        }
        mode_ = Mode::Recording;
    } else {
        error_ = 261;
    }
}

// --- FakeSoundPlayer ---

FakeSoundPlayer::FakeSoundPlayer(FakeEngines *factory) : factory_(factory)
{
    if (factory_) {
        name = QStringLiteral("sound%1").arg(++factory_->soundCount_);
        factory_->sounds_.push_back(this);
    } else {
        name = QStringLiteral("sound");
    }
}

FakeSoundPlayer::~FakeSoundPlayer()
{
    if (factory_)
        forget(factory_->sounds_, this);
}

void FakeSoundPlayer::play(const QString &path)
{
    played << path;
    if (factory_)
        factory_->log << name + QStringLiteral(".play(%1)").arg(path);
    // Asked before current_ and startMs_ are replaced. With the default 300 ms, a second sound at
    // 200 ms counts as a cut, one at 300 ms does not. A missing file also cuts off the sound
    // before it, but is never heard itself.
    if (!playing().isEmpty())
        ++cutOff;
    const bool missing = path.isEmpty() || (factory_ && factory_->isMissing(path));
    current_ = missing ? QString() : path;
    startMs_ = now();
    lengthMs_ = std::llround((factory_ ? factory_->lengthFor(path, 0.3) : 0.3) * 1000);
}

QString FakeSoundPlayer::playing() const
{
    return now() - startMs_ < lengthMs_ ? current_ : QString();
}

// --- FakeEngines ---

FakeEngines::FakeEngines() : previous_(&engineFactory())
{
    setEngineFactory(this);
}

FakeEngines::~FakeEngines()
{
    // Fakes still owned by a form live on with the lengths they already have; without the null
    // pointer their next call would write to a destroyed log.
    for (FakePlayer *p : players_)
        p->factory_ = nullptr;
    for (FakeMciDevice *d : devices_)
        d->factory_ = nullptr;
    for (FakeSoundPlayer *s : sounds_)
        s->factory_ = nullptr;
    setEngineFactory(previous_);
}

void FakeEngines::setMissing(const QString &path, bool missing)
{
    if (missing)
        missing_.insert(path);
    else
        missing_.remove(path);
}

std::unique_ptr<Player> FakeEngines::createPlayer()
{
    // Counted and logged before the check, so refused attempts show too; they use up no player
    // number, as that is taken in the constructor.
    ++playerAttempts;
    log << QStringLiteral("createPlayer()");
    if (!playerCreatable)
        return nullptr;
    return std::make_unique<FakePlayer>(this);
}

std::unique_ptr<MciDevice> FakeEngines::createMciDevice()
{
    return std::make_unique<FakeMciDevice>(this);
}

std::unique_ptr<SoundPlayer> FakeEngines::createSoundPlayer()
{
    return std::make_unique<FakeSoundPlayer>(this);
}

} // namespace media
