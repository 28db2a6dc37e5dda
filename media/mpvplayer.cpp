#include "media/mpvplayer.h"

#include <QByteArray>
#include <QFileInfo>
#include <QImage>
#include <QMetaObject>
#include <QObject>
#include <algorithm>
#include <atomic>
#include <clocale>
#include <cmath>
#include <functional>
#include <mpv/client.h>
#include <mpv/render.h>
#include <utility>
#include <vector>

namespace media {

// One mpv handle and the hand-over of its wake-ups to the GUI thread. A wake-up from mpv's
// threads posts at most one drain at a time; the drain reads every event waiting.
class MpvCore : public QObject {
public:
    using Options = std::vector<std::pair<const char *, QByteArray>>;

    static std::unique_ptr<MpvCore> create(const Options &options)
    {
        // libmpv refuses to start under any other numeric locale, and QApplication may have
        // set one from the environment.
        std::setlocale(LC_NUMERIC, "C");
        mpv_handle *h = mpv_create();
        if (!h)
            return nullptr;
        for (const auto &[name, value] : options)
            mpv_set_option_string(h, name, value.constData());
        if (mpv_initialize(h) < 0) {
            mpv_terminate_destroy(h);
            return nullptr;
        }
        std::unique_ptr<MpvCore> core(new MpvCore(h));
        mpv_set_wakeup_callback(h, &MpvCore::wakeup, core.get());
        return core;
    }

    ~MpvCore() override
    {
        // After this returns no wake-up is running or will run.
        mpv_set_wakeup_callback(h_, nullptr, nullptr);
        mpv_terminate_destroy(h_);
    }

    mpv_handle *handle() const { return h_; }

    // Posts fn to the GUI thread, dropped if this core is gone by then.
    void post(std::atomic<bool> &flag, std::function<void()> fn)
    {
        if (flag.exchange(true))
            return;
        QMetaObject::invokeMethod(this, [&flag, fn = std::move(fn)] { flag = false; fn(); },
                                  Qt::QueuedConnection);
    }

    void command(std::initializer_list<QByteArray> args)
    {
        std::vector<const char *> argv;
        for (const QByteArray &a : args)
            argv.push_back(a.constData());
        argv.push_back(nullptr);
        mpv_command(h_, argv.data());
    }
    void setString(const char *name, const QByteArray &value) { mpv_set_property_string(h_, name, value.constData()); }
    void setDouble(const char *name, double value) { mpv_set_property(h_, name, MPV_FORMAT_DOUBLE, &value); }
    bool getDouble(const char *name, double &value) const
    {
        return mpv_get_property(h_, name, MPV_FORMAT_DOUBLE, &value) >= 0;
    }

    std::function<void(mpv_event *)> onEvent;
    std::atomic<bool> renderPosted{false};

private:
    explicit MpvCore(mpv_handle *h) : h_(h) {}

    static void wakeup(void *ctx)
    {
        auto *self = static_cast<MpvCore *>(ctx);
        self->post(self->wakeupPosted_, [self] { self->drain(); });
    }

    void drain()
    {
        for (;;) {
            mpv_event *e = mpv_wait_event(h_, 0);
            if (!e || e->event_id == MPV_EVENT_NONE)
                return;
            if (onEvent)
                onEvent(e);
        }
    }

    mpv_handle *h_;
    std::atomic<bool> wakeupPosted_{false};
};

namespace {

// What every handle of ours runs with: no configuration, scripts or key bindings of the
// machine's mpv, no terminal output, no remembered positions.
MpvCore::Options baseOptions(const QString &audioOutput)
{
    MpvCore::Options o = {
        {"config", "no"},          {"terminal", "no"},          {"msg-level", "all=no"},
        {"idle", "yes"},           {"load-scripts", "no"},      {"ytdl", "no"},
        {"osc", "no"},             {"osd-level", "0"},          {"input-default-bindings", "no"},
        {"input-vo-keyboard", "no"}, {"resume-playback", "no"}, {"save-position-on-quit", "no"},
        {"sub-auto", "no"},        {"hwdec", "no"},             {"volume-max", "100"},
        {"audio-fallback-to-null", "yes"},
        // mpv's built-in Lua scripts and profiles cost every handle CPU at start-up and do
        // nothing for a player without an on-screen display.
        {"load-stats-overlay", "no"}, {"load-osd-console", "no"}, {"load-auto-profiles", "no"},
    };
    // With no output named: the machine's sound servers, then ALSA, then none. mpv's own list
    // would also try SDL's output, and several players starting at once on a machine without a
    // sound device crash or hang inside SDL's set-up.
    o.emplace_back("ao", audioOutput.isEmpty() ? QByteArray("pipewire,pulse,alsa") : audioOutput.toUtf8());
    return o;
}

QByteArray number(double v)
{
    return QByteArray::number(v, 'f', 6);
}

// mpv takes anything with a scheme as a stream address; an absolute path never looks like one.
QByteArray localPath(const QString &path)
{
    return QFileInfo(path).absoluteFilePath().toUtf8();
}

constexpr quint64 kEofReached = 1;
constexpr quint64 kDuration = 2;
constexpr quint64 kPause = 3;

} // namespace

Player::~Player() = default;
SoundPlayer::~SoundPlayer() = default;

MpvPlayer::MpvPlayer() = default;

std::unique_ptr<MpvPlayer> MpvPlayer::create(const QString &audioOutput)
{
    std::unique_ptr<MpvPlayer> p(new MpvPlayer);
    if (!p->init(audioOutput))
        return nullptr;
    return p;
}

bool MpvPlayer::init(const QString &audioOutput)
{
    MpvCore::Options o = baseOptions(audioOutput);
    o.insert(o.end(), {
        {"vo", "libmpv"},
        // Seeks land on the exact time, not the key frame before it.
        {"hr-seek", "yes"},
        {"hr-seek-framedrop", "no"},
        // An MP3 frame needs the bit reservoir of the frames before it: decoding from a little
        // earlier than the target keeps the first sound after a seek whole, where starting at
        // the target itself gives tens of milliseconds of silence and a garbled ramp.
        {"hr-seek-demuxer-offset", "0.2"},
        // At the end the file stays open and paused on its last frame, as a player control does.
        {"keep-open", "yes"},
        // Nothing plays until the caller says so; the player decides when to let go.
        {"pause", "yes"},
        {"audio-pitch-correction", "yes"},
        // A sound file's cover picture is no video.
        {"audio-display", "no"},
    });
    core_ = MpvCore::create(o);
    if (!core_)
        return false;
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_API_TYPE, const_cast<char *>(MPV_RENDER_API_TYPE_SW)},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    if (mpv_render_context_create(&render_, core_->handle(), params) < 0) {
        render_ = nullptr;
        core_.reset();
        return false;
    }
    mpv_render_context_set_update_callback(
        render_,
        [](void *ctx) {
            auto *self = static_cast<MpvPlayer *>(ctx);
            self->core_->post(self->core_->renderPosted, [self] { self->renderFrame(false); });
        },
        this);
    mpv_observe_property(core_->handle(), kEofReached, "eof-reached", MPV_FORMAT_FLAG);
    mpv_observe_property(core_->handle(), kDuration, "duration", MPV_FORMAT_DOUBLE);
    mpv_observe_property(core_->handle(), kPause, "pause", MPV_FORMAT_FLAG);
    core_->onEvent = [this](mpv_event *e) { handleEvent(e); };
    surface_.frameWidget().sizeChanged = [this](QSize) { renderFrame(true); };
    return true;
}

MpvPlayer::~MpvPlayer()
{
    surface_.frameWidget().sizeChanged = nullptr;
    if (render_) {
        mpv_render_context_set_update_callback(render_, nullptr, nullptr);
        mpv_render_context_free(render_);
    }
    core_.reset();
}

void MpvPlayer::handleEvent(void *event)
{
    auto *e = static_cast<mpv_event *>(event);
    switch (e->event_id) {
    case MPV_EVENT_FILE_LOADED:
        loaded_ = true;
        core_->getDouble("duration", duration_);
        if (seekPending_) {
            seekPending_ = false;
            sendSeek(target_);
        }
        applyPause();
        break;
    case MPV_EVENT_PLAYBACK_RESTART:
        restartSerial_ = seekSerial_;
        break;
    case MPV_EVENT_END_FILE: {
        auto *end = static_cast<mpv_event_end_file *>(e->data);
        // A file replaced by the next one ends too; only a failure closes ours.
        if (end && end->reason == MPV_END_FILE_REASON_ERROR) {
            loaded_ = false;
            surface_.frameWidget().clearFrame();
        }
        break;
    }
    case MPV_EVENT_PROPERTY_CHANGE: {
        auto *p = static_cast<mpv_event_property *>(e->data);
        if (e->reply_userdata == kEofReached || e->reply_userdata == kPause)
            checkEnd();
        else if (e->reply_userdata == kDuration && p->format == MPV_FORMAT_DOUBLE)
            duration_ = *static_cast<double *>(p->data);
        break;
    }
    default:
        break;
    }
}

void MpvPlayer::checkEnd()
{
    // mpv's end-of-file flag also comes up early, while paused near the end with the rest of
    // the sound already decoded; the end is when mpv has paused by itself at it. The states are
    // read now, not from the event, which may be older than the last play or pause.
    if (!playing_ || !loaded_)
        return;
    int paused = 0;
    int eof = 0;
    mpv_get_property(core_->handle(), "pause", MPV_FORMAT_FLAG, &paused);
    mpv_get_property(core_->handle(), "eof-reached", MPV_FORMAT_FLAG, &eof);
    if (paused && eof) {
        playing_ = false;
        eof_ = true;
        overriding_ = false;
    }
}

void MpvPlayer::renderFrame(bool resized)
{
    if (!render_)
        return;
    // A new size is drawn from the frame mpv holds, without waiting for the next one.
    const bool newFrame = (mpv_render_context_update(render_) & MPV_RENDER_UPDATE_FRAME) != 0;
    if (!newFrame && !resized)
        return;
    FrameWidget &w = surface_.frameWidget();
    const QSize size = w.size() * w.devicePixelRatio();
    if (size.isEmpty())
        return;
    QImage image(size, QImage::Format_RGBX8888);
    int dims[2] = {size.width(), size.height()};
    size_t stride = static_cast<size_t>(image.bytesPerLine());
    char format[] = "rgb0";
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_SW_SIZE, dims},
        {MPV_RENDER_PARAM_SW_FORMAT, format},
        {MPV_RENDER_PARAM_SW_STRIDE, &stride},
        {MPV_RENDER_PARAM_SW_POINTER, image.bits()},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    if (mpv_render_context_render(render_, params) < 0)
        return;
    image.setDevicePixelRatio(w.devicePixelRatio());
    w.setFrame(image);
}

void MpvPlayer::applyPause()
{
    // Until the file is loaded mpv stays paused, so that a seek asked for meanwhile is made
    // before the first sound.
    core_->setString("pause", playing_ && loaded_ ? "no" : "yes");
}

void MpvPlayer::setUrl(const QString &path)
{
    url_ = path;
    loaded_ = false;
    eof_ = false;
    duration_ = 0;
    overriding_ = false;
    seekPending_ = false;
    target_ = 0;
    playing_ = autoStart_;
    surface_.frameWidget().clearFrame();
    core_->setString("pause", "yes");
    if (path.isEmpty())
        core_->command({"stop"});
    else
        core_->command({"loadfile", localPath(path), "replace"});
    if (playing_)
        sincePlay_.start();
}

void MpvPlayer::play()
{
    if (url_.isEmpty())
        return;
    if (eof_ && loaded_)
        setCurrentPosition(0); // play after the end starts again from the beginning
    playing_ = true;
    sincePlay_.start();
    applyPause();
}

void MpvPlayer::pause()
{
    playing_ = false;
    applyPause();
}

void MpvPlayer::stop()
{
    playing_ = false;
    applyPause();
    if (!url_.isEmpty())
        setCurrentPosition(0);
}

bool MpvPlayer::isPlaying() const
{
    return playing_ && loaded_;
}

void MpvPlayer::sendSeek(double seconds)
{
    ++seekSerial_;
    eof_ = false;
    core_->command({"seek", number(seconds), "absolute+exact"});
}

void MpvPlayer::setCurrentPosition(double seconds)
{
    if (!std::isfinite(seconds) || seconds < 0)
        seconds = 0;
    if (loaded_ && duration_ > 0)
        seconds = std::min(seconds, duration_);
    target_ = seconds;
    overriding_ = true;
    if (url_.isEmpty())
        return;
    if (!loaded_) {
        seekPending_ = true;
        return;
    }
    sendSeek(seconds);
}

double MpvPlayer::enginePosition() const
{
    // The sound's own time, what is heard now: for a video mpv's playback time is that of the
    // picture shown, which runs in steps of a picture and off the sound by up to one.
    double v = -1;
    if (core_->getDouble("audio-pts", v) || core_->getDouble("time-pos", v))
        return v;
    return -1;
}

double MpvPlayer::currentPosition() const
{
    if (overriding_) {
        // Paused, loading, or the seek not yet done: mpv's own figure is not the truth yet.
        if (!playing_ || !loaded_ || restartSerial_ != seekSerial_)
            return target_;
        const double engine = enginePosition();
        // Once playing, mpv counts from slightly before the target (its audio buffer) and
        // passes it within a few tens of milliseconds; the end of the file, or a position that
        // never comes, also ends the rule.
        if (engine >= target_ || eof_ || sincePlay_.elapsed() > 1500) {
            overriding_ = false;
            return carried(std::max(engine, 0.0));
        }
        return target_;
    }
    if (!loaded_)
        return 0;
    return carried(std::max(enginePosition(), 0.0));
}

double MpvPlayer::carried(double engine) const
{
    // Never further than one block past mpv's own figure, so a player that stalls is not
    // reported as playing on; paused, or at the end, mpv's figure is the position.
    constexpr double kBlock = 0.05;
    if (!playing_ || eof_) {
        lastStep_ = -1;
        return engine;
    }
    if (engine != lastStep_) {
        lastStep_ = engine;
        sinceStep_.start();
        return engine;
    }
    return std::min(engine + sinceStep_.elapsed() / 1000.0 * rate_, engine + kBlock);
}

bool MpvPlayer::setEngineOption(const QString &name, const QString &value)
{
    return mpv_set_property_string(core_->handle(), name.toUtf8().constData(), value.toUtf8().constData()) >= 0;
}

void MpvPlayer::setRate(double rate)
{
    rate_ = rate == 0.5 ? 0.5 : 1.0;
    core_->setDouble("speed", rate_);
}

void MpvPlayer::setVolume(int volume)
{
    volume_ = std::clamp(volume, 0, 100);
    core_->setDouble("volume", volume_);
}

// The interface sounds: a handle without video that starts each file at once.
MpvSoundPlayer::MpvSoundPlayer() = default;
MpvSoundPlayer::~MpvSoundPlayer() = default;

std::unique_ptr<MpvSoundPlayer> MpvSoundPlayer::create(const QString &audioOutput)
{
    MpvCore::Options o = baseOptions(audioOutput);
    o.insert(o.end(), {{"vo", "null"}, {"vid", "no"}, {"audio-display", "no"}, {"keep-open", "no"}});
    std::unique_ptr<MpvCore> core = MpvCore::create(o);
    if (!core)
        return nullptr;
    std::unique_ptr<MpvSoundPlayer> p(new MpvSoundPlayer);
    p->core_ = std::move(core);
    p->core_->onEvent = [](mpv_event *) {};
    return p;
}

void MpvSoundPlayer::play(const QString &path)
{
    if (path.isEmpty())
        return;
    // Replacing the file cuts off the sound that is playing.
    core_->command({"loadfile", localPath(path), "replace"});
}

} // namespace media
