#include "media/mpvplayer.h"

#include "media/engines.h"
#include "media/mpvapi.h"

#include <QByteArray>
#include <QFileInfo>
#include <QImage>
#include <QMetaObject>
#include <QObject>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <clocale>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace media {

namespace {

using Clock = std::chrono::steady_clock;

constexpr quint64 kEofReached = 1;
constexpr quint64 kDuration = 2;
constexpr quint64 kPause = 3;
constexpr quint64 kAudioPts = 4;
constexpr quint64 kTimePos = 5;
// Command replies of seeks carry their serial above this.
constexpr quint64 kSeekReply = 1000;
// The longest a play waits for its seek to be done.
constexpr int kLongestHoldMs = 1000;

double seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

} // namespace

// What the GUI thread needs to know of one mpv event, copied off mpv's own structures.
struct MpvEvent {
    mpv_event_id id = MPV_EVENT_NONE;
    quint64 userdata = 0;
    int error = 0;
    int endReason = -1;
    bool hasValue = false;
    double number = 0;
    int flag = 0;
    quint64 restarts = 0; // PLAYBACK_RESTART: how many the handle has had
};

// One mpv handle. A thread of its own waits for mpv's events: the sound's time is kept here
// with the moment it was observed, everything else goes to the GUI thread in order.
//
// A handle asked for while the program holds its engines (engines.h) is made once libmpv has
// been opened; until then the commands, property changes and observations given to it are
// kept, and carried out in their order when it is made.
class MpvCore : public QObject {
public:
    using Options = std::vector<std::pair<const char *, QByteArray>>;

    struct Observation {
        double value = -1;
        Clock::time_point at;
        quint64 restarts = 0; // finished seeks before it
        bool moving = false;  // mpv was playing when it was made
    };

    static std::unique_ptr<MpvCore> create(const Options &options)
    {
        std::optional<const MpvApi *> api = mpvApiIfOpened();
        if (!api && enginesHeld() && mpvLibraryInstalled()) {
            std::unique_ptr<MpvCore> core(new MpvCore(options));
            core->waiting_ = true;
            whenMpvOpened(core.get(), [c = core.get()](const MpvApi *opened) {
                if (c->waiting_)
                    c->attachWaiting(opened);
            });
            return core;
        }
        std::unique_ptr<MpvCore> core(new MpvCore(options));
        if (!core->attach(api ? *api : mpvApi()))
            return nullptr;
        return core;
    }

    ~MpvCore() override
    {
        if (!h_)
            return;
        stopping_ = true;
        api_->wakeup(h_);
        events_.join();
        api_->terminate_destroy(h_);
    }

    // Null until the handle is made (and for good when it cannot be).
    const MpvApi *api() const { return api_; }
    mpv_handle *handle() const { return h_; }
    // Makes the handle now if it is still waiting for libmpv, waiting for the library.
    bool ensureHandle()
    {
        if (waiting_)
            attachWaiting(mpvApi());
        return h_ != nullptr;
    }

    void command(std::initializer_list<QByteArray> args, quint64 userdata = 0)
    {
        perform([args = std::vector<QByteArray>(args), userdata](const MpvApi *api, mpv_handle *h) {
            std::vector<const char *> argv;
            for (const QByteArray &a : args)
                argv.push_back(a.constData());
            argv.push_back(nullptr);
            api->command_async(h, userdata, argv.data());
        });
    }
    void setFlag(const char *name, bool on)
    {
        perform([name, on](const MpvApi *api, mpv_handle *h) {
            int v = on ? 1 : 0;
            api->set_property_async(h, 0, name, MPV_FORMAT_FLAG, &v);
        });
    }
    void setDouble(const char *name, double value)
    {
        perform([name, value](const MpvApi *api, mpv_handle *h) {
            double v = value;
            api->set_property_async(h, 0, name, MPV_FORMAT_DOUBLE, &v);
        });
    }
    void observe(quint64 id, const char *name, mpv_format format)
    {
        perform([id, name, format](const MpvApi *api, mpv_handle *h) { api->observe_property(h, id, name, format); });
    }

    // Pauses or plays. A play asked for before mpv has done the seek with serial afterSeek is
    // held: mpv stays paused, and this handle's event thread lets it play the moment the seek is
    // done. (Played at once, a video's sound was heard from up to tens of milliseconds before the
    // target on a busy machine: mpv starts its sound before the seek has settled where.)
    void setPaused(bool paused, quint64 afterSeek = 0)
    {
        if (!h_) {
            setFlag("pause", paused);
            return;
        }
        std::lock_guard lock(pauseLock_);
        const bool hold = !paused && afterSeek > seekDone_;
        heldFor_ = hold ? afterSeek : 0;
        sendPause(paused || hold);
    }
    // A play still held for that seek plays now (mpv gave no end to the seek).
    void releaseHeld(quint64 afterSeek)
    {
        std::lock_guard lock(pauseLock_);
        if (!h_ || heldFor_ != afterSeek || afterSeek == 0)
            return;
        heldFor_ = 0;
        sendPause(false);
    }

    Observation observation() const
    {
        std::lock_guard lock(positionLock_);
        return audio_.value >= 0 || time_.value < 0 ? audio_ : time_;
    }

    // Called on the GUI thread, in mpv's order.
    std::function<void(const MpvEvent &)> onEvent;
    // Called on the GUI thread when a handle that waited for libmpv has been made.
    std::function<void()> onHandle;

private:
    using Operation = std::function<void(const MpvApi *, mpv_handle *)>;

    explicit MpvCore(Options options) : options_(std::move(options)) {}

    void attachWaiting(const MpvApi *api)
    {
        waiting_ = false;
        if (attach(api) && onHandle)
            onHandle();
    }

    bool attach(const MpvApi *api)
    {
        std::vector<Operation> kept = std::move(kept_);
        kept_.clear();
        if (!api)
            return false;
        // libmpv refuses to start under any other numeric locale, and QApplication may have
        // set one from the environment.
        std::setlocale(LC_NUMERIC, "C");
        mpv_handle *h = api->create();
        if (!h)
            return false;
        for (const auto &[name, value] : options_)
            api->set_option_string(h, name, value.constData());
        if (api->initialize(h) < 0) {
            api->terminate_destroy(h);
            return false;
        }
        api_ = api;
        h_ = h;
        events_ = std::thread([this] { waitForEvents(); });
        for (const Operation &op : kept)
            op(api_, h_);
        return true;
    }

    // Carried out now, or kept until the handle that waits for libmpv is made.
    void perform(Operation op)
    {
        if (h_)
            op(api_, h_);
        else if (waiting_)
            kept_.push_back(std::move(op));
    }

    void waitForEvents()
    {
        quint64 restarts = 0;
        bool paused = true; // mpv's own flag, as told; it starts paused
        for (;;) {
            mpv_event *e = api_->wait_event(h_, -1);
            if (stopping_ || e->event_id == MPV_EVENT_SHUTDOWN)
                return;
            if (e->event_id == MPV_EVENT_NONE)
                continue;
            MpvEvent ev;
            ev.id = e->event_id;
            ev.userdata = e->reply_userdata;
            ev.error = e->error;
            if (e->event_id == MPV_EVENT_PLAYBACK_RESTART) {
                ev.restarts = ++restarts;
                seeksDone();
            } else if (e->event_id == MPV_EVENT_COMMAND_REPLY && e->reply_userdata > kSeekReply) {
                seekTaken(e->reply_userdata - kSeekReply, e->error < 0);
            } else if (e->event_id == MPV_EVENT_END_FILE) {
                ev.endReason = static_cast<mpv_event_end_file *>(e->data)->reason;
            } else if (e->event_id == MPV_EVENT_PROPERTY_CHANGE) {
                auto *p = static_cast<mpv_event_property *>(e->data);
                ev.hasValue = p->format != MPV_FORMAT_NONE;
                if (p->format == MPV_FORMAT_DOUBLE)
                    ev.number = *static_cast<double *>(p->data);
                else if (p->format == MPV_FORMAT_FLAG)
                    ev.flag = *static_cast<int *>(p->data);
                if (e->reply_userdata == kAudioPts || e->reply_userdata == kTimePos) {
                    // The value was taken when mpv's core ran, which on a busy machine is
                    // milliseconds before this thread got it: it is taken again, now.
                    // Whether there is a value at all stays as mpv told it: mpv tells the next
                    // change against what it told last.
                    const bool audio = e->reply_userdata == kAudioPts;
                    double value = ev.hasValue ? std::max(ev.number, 0.0) : -1.0;
                    Clock::time_point at = Clock::now();
                    if (ev.hasValue)
                        readNow(audio ? "audio-pts" : "time-pos", value, at);
                    std::lock_guard lock(positionLock_);
                    (audio ? audio_ : time_) = {value, at, restarts, !paused};
                    continue;
                }
                if (e->reply_userdata == kPause && ev.hasValue)
                    paused = ev.flag;
                // mpv stops where its core takes the pause, which on a busy machine is some
                // milliseconds after it was asked for, and it does not always tell that place
                // afterwards: it is read once mpv says it has paused. (Not at a play: the sound
                // starts moving a moment after mpv says it plays, and tells it then.)
                if (e->reply_userdata == kPause && ev.hasValue && ev.flag)
                    refreshPositions(restarts);
            }
            QMetaObject::invokeMethod(
                this, [this, ev] {
                    if (onEvent)
                        onEvent(ev);
                },
                Qt::QueuedConnection);
        }
    }

    // The property read now on this thread, with the moment it was read; false when mpv has no
    // value for it.
    bool readNow(const char *name, double &value, Clock::time_point &at)
    {
        double v = -1;
        if (api_->get_property(h_, name, MPV_FORMAT_DOUBLE, &v) < 0)
            return false;
        value = std::max(v, 0.0);
        at = Clock::now();
        return true;
    }

    // The positions mpv has told a value of, read again now.
    void refreshPositions(quint64 restarts)
    {
        for (const bool audio : {true, false}) {
            {
                std::lock_guard lock(positionLock_);
                if ((audio ? audio_ : time_).value < 0)
                    continue;
            }
            double value = 0;
            Clock::time_point at;
            if (!readNow(audio ? "audio-pts" : "time-pos", value, at))
                continue;
            std::lock_guard lock(positionLock_);
            (audio ? audio_ : time_) = {value, at, restarts, false};
        }
    }

    // Called with pauseLock_ held, so that a held play and a pause asked for meanwhile reach mpv
    // in the order they were decided.
    void sendPause(bool paused)
    {
        int v = paused ? 1 : 0;
        api_->set_property_async(h_, 0, "pause", MPV_FORMAT_FLAG, &v);
    }

    // The seek with this serial has been taken by mpv (failed: it is as good as done).
    void seekTaken(quint64 serial, bool failed)
    {
        std::lock_guard lock(pauseLock_);
        seekTaken_ = serial;
        if (failed)
            finishSeek();
    }
    // mpv has done the seeks it took.
    void seeksDone()
    {
        std::lock_guard lock(pauseLock_);
        finishSeek();
    }
    void finishSeek()
    {
        seekDone_ = seekTaken_;
        if (heldFor_ != 0 && seekDone_ >= heldFor_) {
            heldFor_ = 0;
            sendPause(false);
        }
    }

    Options options_;
    const MpvApi *api_ = nullptr;
    mpv_handle *h_ = nullptr;
    bool waiting_ = false; // for libmpv
    std::vector<Operation> kept_;
    std::atomic<bool> stopping_{false};
    std::mutex pauseLock_;
    quint64 seekTaken_ = 0; // the last seek mpv has taken
    quint64 seekDone_ = 0;  // the last seek mpv has done
    quint64 heldFor_ = 0;   // a play waits for this seek
    mutable std::mutex positionLock_;
    Observation audio_; // the sound's own time
    Observation time_;  // mpv's playback time: the picture's for a video, used without sound
    std::thread events_;
};

// Renders the pictures on a thread of its own: mpv's update notice wakes it, it renders the
// newest picture at the surface's size without waiting for the picture's display time, and
// hands the image to the GUI thread.
class MpvRenderer {
public:
    using Deliver = std::function<void(QImage)>;

    MpvRenderer(const MpvApi *api, mpv_render_context *context, Deliver deliver)
        : api_(api), context_(context), deliver_(std::move(deliver)), thread_([this] { run(); })
    {
        api_->render_context_set_update_callback(
            context_,
            [](void *self) {
                auto *r = static_cast<MpvRenderer *>(self);
                std::lock_guard lock(r->lock_);
                r->update_ = true;
                r->wake_.notify_one();
            },
            this);
    }

    ~MpvRenderer()
    {
        api_->render_context_set_update_callback(context_, nullptr, nullptr);
        {
            std::lock_guard lock(lock_);
            stop_ = true;
            wake_.notify_one();
        }
        thread_.join();
        api_->render_context_free(context_);
    }

    // The surface's size in device pixels; the picture is drawn again at once.
    void setSize(QSize size)
    {
        std::lock_guard lock(lock_);
        size_ = size;
        resized_ = true;
        wake_.notify_one();
    }

private:
    void run()
    {
        std::unique_lock lock(lock_);
        for (;;) {
            wake_.wait(lock, [this] { return stop_ || update_ || resized_; });
            if (stop_)
                return;
            const bool resized = std::exchange(resized_, false);
            update_ = false;
            const QSize size = size_;
            lock.unlock();
            // A new size is drawn from the picture mpv holds, without waiting for the next one.
            const bool newFrame = (api_->render_context_update(context_) & MPV_RENDER_UPDATE_FRAME) != 0;
            if ((newFrame || resized) && !size.isEmpty())
                render(size);
            lock.lock();
        }
    }

    void render(QSize size)
    {
        QImage image(size, QImage::Format_RGBX8888);
        int dims[2] = {size.width(), size.height()};
        size_t stride = static_cast<size_t>(image.bytesPerLine());
        char format[] = "rgb0";
        int block = 0;
        mpv_render_param params[] = {
            {MPV_RENDER_PARAM_SW_SIZE, dims},
            {MPV_RENDER_PARAM_SW_FORMAT, format},
            {MPV_RENDER_PARAM_SW_STRIDE, &stride},
            {MPV_RENDER_PARAM_SW_POINTER, image.bits()},
            {MPV_RENDER_PARAM_BLOCK_FOR_TARGET_TIME, &block},
            {MPV_RENDER_PARAM_INVALID, nullptr},
        };
        if (api_->render_context_render(context_, params) >= 0)
            deliver_(std::move(image));
    }

    const MpvApi *api_;
    mpv_render_context *context_;
    Deliver deliver_;
    std::mutex lock_;
    std::condition_variable wake_;
    bool stop_ = false;
    bool update_ = false;
    bool resized_ = false;
    QSize size_;
    std::thread thread_;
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
        // After a seek in a video the sound starts without waiting for the first picture to be
        // drawn (it came 10 to 40 ms late on a repeat of a WMV sentence); the pictures keep to
        // the sound's clock, dropped by the file's frame rate.
        {"video-latency-hacks", "yes"},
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
    core_->observe(kEofReached, "eof-reached", MPV_FORMAT_FLAG);
    core_->observe(kDuration, "duration", MPV_FORMAT_DOUBLE);
    core_->observe(kPause, "pause", MPV_FORMAT_FLAG);
    core_->observe(kAudioPts, "audio-pts", MPV_FORMAT_DOUBLE);
    core_->observe(kTimePos, "time-pos", MPV_FORMAT_DOUBLE);
    core_->onEvent = [this](const MpvEvent &e) { handleEvent(e); };
    surface_.frameWidget().sizeChanged = [this](QSize size) {
        if (renderer_)
            renderer_->setSize(size);
    };
    if (!core_->handle()) {
        // Made later: a handle that then comes without its renderer plays without pictures.
        core_->onHandle = [this] { createRenderer(); };
        return true;
    }
    if (!createRenderer()) {
        core_.reset();
        return false;
    }
    return true;
}

bool MpvPlayer::createRenderer()
{
    const MpvApi *api = core_->api();
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_API_TYPE, const_cast<char *>(MPV_RENDER_API_TYPE_SW)},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    mpv_render_context *context = nullptr;
    if (api->render_context_create(&context, core_->handle(), params) < 0)
        return false;
    MpvCore *core = core_.get();
    renderer_ = std::make_unique<MpvRenderer>(api, context, [this, core](QImage image) {
        // Rendered on the renderer's thread; shown on the GUI thread, unless the file changed.
        const quint64 generation = pictureGeneration_;
        QMetaObject::invokeMethod(
            core, [this, image = std::move(image), generation]() mutable {
                if (generation != pictureGeneration_)
                    return;
                image.setDevicePixelRatio(surface_.frameWidget().devicePixelRatio());
                surface_.frameWidget().setFrame(image);
            },
            Qt::QueuedConnection);
    });
    renderer_->setSize(surface_.frameWidget().size() * surface_.frameWidget().devicePixelRatio());
    return true;
}

MpvPlayer::~MpvPlayer()
{
    surface_.frameWidget().sizeChanged = nullptr;
    renderer_.reset();
    core_.reset();
}

void MpvPlayer::handleEvent(const MpvEvent &e)
{
    switch (e.id) {
    case MPV_EVENT_FILE_LOADED:
        loaded_ = true;
        if (seekPending_) {
            seekPending_ = false;
            sendSeek(target_);
        }
        applyPause();
        break;
    case MPV_EVENT_COMMAND_REPLY:
        if (e.userdata > kSeekReply)
            seekAccepted_ = e.userdata - kSeekReply;
        break;
    case MPV_EVENT_PLAYBACK_RESTART:
        // A restart after mpv has taken the last seek finishes it; observations older than this
        // restart are of the place before the seek.
        if (seekAccepted_ == seekSerial_) {
            restartSerial_ = seekSerial_;
            restartCount_ = e.restarts;
        }
        break;
    case MPV_EVENT_END_FILE:
        // A file replaced by the next one ends too; only a failure closes ours.
        if (e.endReason == MPV_END_FILE_REASON_ERROR) {
            loaded_ = false;
            ++pictureGeneration_;
            surface_.frameWidget().clearFrame();
        }
        break;
    case MPV_EVENT_PROPERTY_CHANGE:
        if (e.userdata == kDuration && e.hasValue) {
            duration_ = e.number;
        } else if (e.userdata == kPause || e.userdata == kEofReached) {
            (e.userdata == kPause ? enginePaused_ : engineAtEof_) = e.hasValue && e.flag;
            if (e.userdata == kPause && !enginePaused_)
                seenPlaying_ = true;
            checkEnd();
        }
        break;
    default:
        break;
    }
}

void MpvPlayer::checkEnd()
{
    // mpv's end-of-file flag also comes up early, while paused near the end with the rest of
    // the sound already decoded; the end is when mpv, seen playing since the last play, has
    // paused by itself at it.
    if (!playing_ || !loaded_ || !seenPlaying_)
        return;
    if (enginePaused_ && engineAtEof_) {
        lastRead_ = -1;
        playing_ = false;
        eof_ = true;
        overriding_ = false;
    }
}

void MpvPlayer::applyPause()
{
    // Until the file is loaded mpv stays paused, so that a seek asked for meanwhile is made
    // before the first sound; and a play waits for the last seek to be done.
    const bool paused = !(playing_ && loaded_);
    core_->setPaused(paused, seekSerial_);
    if (!paused) {
        // Should mpv never tell that the seek is done, the play is not held for good.
        MpvCore *core = core_.get();
        QTimer::singleShot(kLongestHoldMs, core, [core, serial = seekSerial_] { core->releaseHeld(serial); });
    }
}

void MpvPlayer::setUrl(const QString &path)
{
    url_ = path;
    loaded_ = false;
    eof_ = false;
    engineAtEof_ = false;
    duration_ = 0;
    overriding_ = false;
    seekPending_ = false;
    target_ = 0;
    lastRead_ = -1;
    playing_ = autoStart_;
    seenPlaying_ = false;
    ++pictureGeneration_;
    surface_.frameWidget().clearFrame();
    core_->setPaused(true);
    if (path.isEmpty())
        core_->command({"stop"});
    else
        core_->command({"loadfile", localPath(path), "replace"});
    playAskedAt_ = pauseAskedAt_ = Clock::now();
}

void MpvPlayer::play()
{
    if (url_.isEmpty())
        return;
    if (eof_ && loaded_)
        setCurrentPosition(0); // play after the end starts again from the beginning
    if (!playing_) {
        playAskedAt_ = Clock::now();
        seenPlaying_ = false;
    }
    playing_ = true;
    applyPause();
}

void MpvPlayer::pause()
{
    if (playing_) {
        // The position stands where it was at this moment.
        if (!overriding_)
            lastRead_ = std::max(lastRead_, observedPosition());
        pauseAskedAt_ = Clock::now();
    }
    playing_ = false;
    applyPause();
}

void MpvPlayer::stop()
{
    pause();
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
    engineAtEof_ = false;
    core_->command({"seek", number(seconds), "absolute+exact"}, kSeekReply + seekSerial_);
}

void MpvPlayer::setCurrentPosition(double seconds)
{
    if (!std::isfinite(seconds) || seconds < 0)
        seconds = 0;
    if (loaded_ && duration_ > 0)
        seconds = std::min(seconds, duration_);
    target_ = seconds;
    overriding_ = true;
    lastRead_ = -1;
    if (url_.isEmpty())
        return;
    if (!loaded_) {
        seekPending_ = true;
        return;
    }
    sendSeek(seconds);
}

double MpvPlayer::observedPosition() const
{
    const MpvCore::Observation o = core_->observation();
    if (o.value < 0)
        return 0;
    if (eof_)
        return o.value;
    // Carried on by the clock only from an observation made while mpv played, since the play was
    // asked for, and never further than a few of mpv's updates (a player that stalls is not reported
    // as playing on) nor past the end of the file.
    constexpr double kLongestCarry = 0.15;
    double carry = 0;
    if (playing_ && o.moving && o.at >= playAskedAt_)
        carry = seconds(Clock::now() - o.at);
    else if (!playing_ && o.moving && o.at < pauseAskedAt_ && o.at >= playAskedAt_)
        carry = seconds(pauseAskedAt_ - o.at); // the play before the pause, carried to the pause
    const double p = o.value + std::min(carry, kLongestCarry) * rate_;
    return duration_ > 0 ? std::min(p, duration_) : p;
}

double MpvPlayer::currentPosition() const
{
    if (overriding_) {
        // Paused, loading, or the seek not yet done: mpv's own figure is not the truth yet.
        if (!playing_ || !loaded_ || restartSerial_ != seekSerial_ ||
            core_->observation().restarts < restartCount_)
            return target_;
        const double observed = observedPosition();
        // Once playing, mpv counts from slightly before the target (its audio buffer) and
        // passes it within a few tens of milliseconds; the end of the file, or a position that
        // never comes, also ends the rule.
        if (observed < target_ && !eof_ && seconds(Clock::now() - playAskedAt_) < 1.5)
            return target_;
        overriding_ = false;
        lastRead_ = std::max(observed, target_);
        return lastRead_;
    }
    if (!loaded_)
        return 0;
    const double observed = observedPosition();
    if (playing_ && !eof_) {
        // New observations may land a little behind what the clock carried to.
        lastRead_ = std::max(lastRead_, observed);
        return lastRead_;
    }
    // Paused: where the pause found it, until mpv tells where it has stopped.
    if (!playing_ && lastRead_ >= 0 && core_->observation().at < pauseAskedAt_)
        return lastRead_;
    return observed;
}

double MpvPlayer::enginePosition() const
{
    double v = -1;
    if (!core_->ensureHandle())
        return -1;
    const MpvApi *api = core_->api();
    if (api->get_property(core_->handle(), "audio-pts", MPV_FORMAT_DOUBLE, &v) >= 0 ||
        api->get_property(core_->handle(), "time-pos", MPV_FORMAT_DOUBLE, &v) >= 0)
        return v;
    return -1;
}

bool MpvPlayer::setEngineOption(const QString &name, const QString &value)
{
    if (!core_->ensureHandle())
        return false;
    return core_->api()->set_property_string(core_->handle(), name.toUtf8().constData(), value.toUtf8().constData()) >= 0;
}

void MpvPlayer::setRate(double rate)
{
    rate_ = rate == 0.5 ? 0.5 : 1.0;
    core_->setDouble("speed", rate_);
}

void MpvPlayer::setVolume(int volume)
{
    volume_ = std::clamp(volume, 0, 100);
    // The volume is the share of the recording's amplitude that is heard; mpv's own volume
    // scales the amplitude by its cube, so 50 given straight to it would play at -18 dB.
    core_->setDouble("volume", 100.0 * std::cbrt(volume_ / 100.0));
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
