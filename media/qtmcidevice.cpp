#include "media/qtmcidevice.h"

#include "media/videosurface.h"
#include "toolkit/container.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QAudioSink>
#include <QAudioSource>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QSet>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#include <algorithm>
#include <atomic>
#include <gst/gst.h>
#include <mutex>

namespace media {

MciDevice::~MciDevice() = default;

void openWaveRecorder(MciDevice &device, const QString &file)
{
    device.setNotify(false);
    device.setWait(true);
    device.setShareable(false);
    device.setDeviceType(QStringLiteral("WaveAudio"));
    device.command(QStringLiteral("close"));
    device.setFileName(file);
    device.command(QStringLiteral("open"));
}

// --- the recording's memory ---

void RecordingBuffer::start(QByteArray *content, qint64 capBytes, int frameBytes)
{
    content_ = content;
    frame_ = std::max(1, frameBytes);
    cap_ = std::max<qint64>(capBytes - capBytes % frame_, frame_);
    content_->clear();
    open(QIODevice::WriteOnly);
}

void RecordingBuffer::finish()
{
    close();
    if (!content_)
        return;
    content_->resize(content_->size() - content_->size() % frame_);
    cut(cap_);
    content_ = nullptr;
}

qint64 RecordingBuffer::heldBytes() const
{
    return content_ ? std::min<qint64>(content_->size(), cap_) : 0;
}

qint64 RecordingBuffer::writeData(const char *data, qint64 len)
{
    if (!content_)
        return -1;
    content_->append(data, len);
    if (content_->size() >= 2 * cap_)
        cut(cap_);
    return len;
}

void RecordingBuffer::cut(qint64 keep)
{
    qint64 drop = content_->size() - keep;
    drop -= drop % frame_;
    if (drop > 0)
        content_->remove(0, drop);
}

namespace {

constexpr int kStallCheckMs = 250;
constexpr int kStallMs = 1000;

std::atomic<int> stallRestartCount{0};

// A player's decoding threads that ran or waited for a processor this long within one check
// are at work: a tenth of the check. A stalled player's threads wait for each other, asleep.
constexpr qint64 kStarvedWorkNs = qint64(kStallCheckMs) * 1000000 / 10;

// The platform names each of its streaming threads after its element and pad ("queue0:src"),
// and the kernel keeps 15 characters of a thread's name: a long element's ("mpegaudioparse0",
// whose thread reads a file on to an accurate seek's target) loses the ':'. Those elements'
// names, so cut, are kept as the elements are made (a handful: a number past the cut is lost).
constexpr qsizetype kThreadNameLength = 15;
std::mutex cutNamesLock;
QSet<QByteArray> cutElementNames;

void noteElementName(GstElement *element)
{
    gchar *name = gst_object_get_name(GST_OBJECT(element));
    if (name && qstrlen(name) >= kThreadNameLength) {
        const std::lock_guard lock(cutNamesLock);
        cutElementNames.insert(QByteArray(name, kThreadNameLength));
    }
    g_free(name);
}

bool isStreamingThread(const QByteArray &name)
{
    if (name.contains(':'))
        return true;
    if (name.size() != kThreadNameLength)
        return false;
    const std::lock_guard lock(cutNamesLock);
    return cutElementNames.contains(name);
}

// The time the platform's streaming threads of this process have spent on a processor or
// waiting in a run queue, in ns, from the kernel's scheduler figures; -1 where the kernel gives
// none.
qint64 decodingThreadsWorkNs()
{
    const QDir tasks(QStringLiteral("/proc/self/task"));
    qint64 total = -1;
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(tid + QStringLiteral("/comm")));
        if (!comm.open(QIODevice::ReadOnly) || !isStreamingThread(comm.readAll().trimmed()))
            continue;
        QFile stat(tasks.filePath(tid + QStringLiteral("/schedstat")));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> fields = stat.readAll().split(' ');
        if (fields.size() < 2)
            continue;
        total = std::max<qint64>(total, 0) + fields[0].toLongLong() + fields[1].toLongLong();
    }
    return total;
}

// The platform player's sound output, as it comes, keeps a fifth of a second of sound at the
// sound server and lines every sample up with the pipeline's clock: after each play the first
// sample is heard only once that whole buffer and the pipeline's latency have passed (about
// 140 ms), and after a move it now and then drops a reading's samples as late, which plays the
// reading in silence. Written as soon as they are decoded, into a small buffer, the samples are
// heard a few milliseconds after the play; the buffer still covers the decoder's pauses on a
// busy machine (half of it gave dropouts there).
constexpr gint64 kSoundBufferUs = 40000;
constexpr gint64 kSoundPeriodUs = 5000;
// How far the player's figure can lead what is heard: the buffer, one piece of decoded sound
// (a WMA's is the longest) and the server's own latency; and how far it can lag behind it: the
// figure stands at the start of a piece while the piece is being heard.
constexpr qint64 kFigureLeadMs = 120;
constexpr qint64 kFigureLagMs = 50;
// Until the figure first moves after a play it is read this often, so the clock starts within
// this much of the first sample.
constexpr int kFirstSampleWatchMs = 2;

// The platform's player moves with a flushing seek and nothing more, which lets a parser land
// where it guesses: an MP3's guesses from the seek table in its first frame (a hundred points of
// the whole file, each rounded to 1/256 of its bytes) and lands up to several hundred
// milliseconds from the target, more in a longer file, while the time it gives the sound is the
// target's: every reading would be heard shifted by that much, cut at one end and run over at
// the other. Asked for an accurate seek, the parser reads on from the last place it knows
// exactly and the sound starts at the target (the first move deep into a long file waits for
// that reading: about 0.1 s for 40 minutes of sound).
GstPadProbeReturn seekAccurately(GstPad *, GstPadProbeInfo *info, gpointer)
{
    GstEvent *event = GST_PAD_PROBE_INFO_EVENT(info);
    if (!event || GST_EVENT_TYPE(event) != GST_EVENT_SEEK)
        return GST_PAD_PROBE_OK;
    gdouble rate = 1;
    GstFormat format = GST_FORMAT_UNDEFINED;
    GstSeekFlags flags = GST_SEEK_FLAG_NONE;
    GstSeekType startType = GST_SEEK_TYPE_NONE, stopType = GST_SEEK_TYPE_NONE;
    gint64 start = 0, stop = 0;
    gst_event_parse_seek(event, &rate, &format, &flags, &startType, &start, &stopType, &stop);
    // A rate change moves nothing, and a seek that asks for a key unit asks for its landing.
    constexpr int kept = GST_SEEK_FLAG_ACCURATE | GST_SEEK_FLAG_KEY_UNIT | GST_SEEK_FLAG_INSTANT_RATE_CHANGE;
    if (format != GST_FORMAT_TIME || (flags & kept))
        return GST_PAD_PROBE_OK;
    GstEvent *accurate = gst_event_new_seek(rate, format, GstSeekFlags(flags | GST_SEEK_FLAG_ACCURATE), startType,
                                            start, stopType, stop);
    // The same seek: the elements that get it from several outputs act on it once.
    gst_event_set_seqnum(accurate, gst_event_get_seqnum(event));
    gst_event_unref(event);
    GST_PAD_PROBE_INFO_DATA(info) = accurate;
    return GST_PAD_PROBE_OK;
}

gboolean elementAdded(GSignalInvocationHint *, guint count, const GValue *values, gpointer)
{
    if (count < 2)
        return TRUE;
    GObject *object =
        G_VALUE_HOLDS_OBJECT(&values[1]) ? static_cast<GObject *>(g_value_get_object(&values[1])) : nullptr;
    if (!object || !GST_IS_ELEMENT(object))
        return TRUE;
    GstElement *element = GST_ELEMENT(object);
    noteElementName(element);
    // A seek sent to a player goes to each of its outputs and from there up to the parser.
    if (GST_OBJECT_FLAG_IS_SET(element, GST_ELEMENT_FLAG_SINK)) {
        if (GstPad *pad = gst_element_get_static_pad(element, "sink")) {
            gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_EVENT_UPSTREAM, seekAccurately, nullptr, nullptr);
            gst_object_unref(pad);
        }
    }
    static const GType audioSink = g_type_from_name("GstAudioBaseSink");
    if (!audioSink || !g_type_is_a(G_OBJECT_TYPE(element), audioSink))
        return TRUE;
    g_object_set(element, "sync", FALSE, "buffer-time", kSoundBufferUs, "latency-time", kSoundPeriodUs, nullptr);
    return TRUE;
}

// Every element the platform's players make from now on, in this process, is made that way: Qt
// Multimedia builds them inside its own pipelines and offers no setting for them.
void tunePlatformPlayers()
{
    static std::once_flag once;
    std::call_once(once, [] {
        gst_init(nullptr, nullptr);
        const guint added = g_signal_lookup("element-added", GST_TYPE_BIN);
        if (added)
            g_signal_add_emission_hook(added, 0, elementAdded, nullptr, nullptr);
    });
}

} // namespace

QtMciDevice::QtMciDevice()
{
    stallTimer_.setInterval(kStallCheckMs);
    QObject::connect(&stallTimer_, &QTimer::timeout, this, [this] { watchForStall(); });
    firstSampleWatch_.setTimerType(Qt::PreciseTimer);
    firstSampleWatch_.setInterval(kFirstSampleWatchMs);
    QObject::connect(&firstSampleWatch_, &QTimer::timeout, this, [this] {
        position();
        if (heardMoving_ || mode_ != Mode::Playing)
            firstSampleWatch_.stop();
    });
}

QtMciDevice::~QtMciDevice()
{
    done = nullptr;
    stopWave();
    if (player_)
        player_->disconnect(this);
    if (videoSink_)
        videoSink_->disconnect(this);
    if (displayParent_)
        displayParent_->removeEventFilter(this);
    delete displayWidget_.data();
}

// --- the display window ---

tk::Container *QtMciDevice::displayWindow() const
{
    // A container that has gone away is no display any more.
    return displayParent_ ? display_ : nullptr;
}

FrameWidget *QtMciDevice::displayWidget() const
{
    return displayParent_ ? displayWidget_.data() : nullptr;
}

void QtMciDevice::setDisplayWindow(tk::Container *window)
{
    QWidget *parent = window ? window->containerWidget() : nullptr;
    if (displayParent_)
        displayParent_->removeEventFilter(this);
    display_ = window;
    displayParent_ = parent;
    if (!parent) {
        if (displayWidget_)
            displayWidget_->hide();
        return;
    }
    if (!displayWidget_) {
        displayWidget_ = new FrameWidget(parent);
        // A picture drawn into a window: the window keeps its own mouse.
        displayWidget_->setAttribute(Qt::WA_TransparentForMouseEvents);
    } else {
        displayWidget_->setParent(parent);
    }
    displayWidget_->setGeometry(parent->rect());
    displayWidget_->show();
    displayWidget_->raise();
    parent->installEventFilter(this);
}

bool QtMciDevice::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == displayParent_ && event->type() == QEvent::Resize && displayWidget_)
        displayWidget_->setGeometry(displayParent_->rect());
    return false;
}

void QtMciDevice::videoFrameChanged(const QVideoFrame &frame)
{
    if (FrameWidget *w = displayWidget(); w && frame.isValid())
        w->setFrame(frame.toImage());
}

// --- commands ---

void QtMciDevice::command(const QString &command)
{
    const QString c = command.trimmed().toLower();
    error_ = NoError;
    if (c == QLatin1String("open"))
        open();
    else if (c == QLatin1String("close"))
        close();
    else if (c == QLatin1String("play"))
        play();
    else if (c == QLatin1String("stop"))
        stop();
    else if (c == QLatin1String("seek"))
        seek();
    else if (c == QLatin1String("record"))
        record();
    else
        error_ = UnknownCommand;
}

void QtMciDevice::open()
{
    close();
    error_ = NoError;
    from_.reset();
    if (deviceType_.compare(QLatin1String("WaveAudio"), Qt::CaseInsensitive) == 0) {
        std::optional<WaveFile> w = readWaveFile(fileName_);
        if (!w) {
            error_ = CannotOpen;
            return;
        }
        content_ = std::move(*w);
        wave_ = true;
        waveStoppedAt_ = 0;
        mode_ = Mode::Stopped;
        return;
    }
    if (!QFileInfo(fileName_).isFile()) {
        error_ = CannotOpen;
        return;
    }
    createPlayer();
    loaded_ = false;
    seekable_ = false;
    atEnd_ = false;
    wantPlay_ = false;
    pendingSeek_.reset();
    seekTarget_.reset();
    stoppedAt_.reset();
    heardFrom_.reset();
    player_->setSource(QUrl::fromLocalFile(QFileInfo(fileName_).absoluteFilePath()));
    mode_ = Mode::Stopped;
}

void QtMciDevice::close()
{
    if (wave_) {
        stopWave();
        content_ = WaveFile{};
        wave_ = false;
    }
    if (player_) {
        player_->stop();
        player_->setSource(QUrl());
    }
    loaded_ = false;
    seekable_ = false;
    atEnd_ = false;
    wantPlay_ = false;
    pendingSeek_.reset();
    seekTarget_.reset();
    stoppedAt_.reset();
    heardFrom_.reset();
    stallTimer_.stop();
    firstSampleWatch_.stop();
    if (FrameWidget *w = displayWidget())
        w->clearFrame();
    mode_ = Mode::NotOpen;
}

void QtMciDevice::play()
{
    if (mode_ == Mode::NotOpen) {
        error_ = NotOpen;
        return;
    }
    const std::optional<qint64> from = std::exchange(from_, std::nullopt);
    if (wave_) {
        stopWave();
        const QAudioDevice out = QMediaDevices::defaultAudioOutput();
        if (out.isNull()) {
            error_ = NoDevice;
            return;
        }
        const QAudioFormat &f = content_.format;
        const qint64 start = std::clamp<qint64>(from.value_or(waveStoppedAt_), 0, length());
        qint64 offset = f.bytesForDuration(start * 1000);
        offset -= offset % std::max(1, f.bytesPerFrame());
        playBytes_ = content_.data.mid(offset);
        playStartMs_ = start;
        waveStoppedAt_ = start;
        if (playBytes_.isEmpty()) {
            raiseDoneLater();
            return;
        }
        playBuffer_.close();
        playBuffer_.setBuffer(&playBytes_);
        playBuffer_.open(QIODevice::ReadOnly);
        sink_ = std::make_unique<QAudioSink>(out, f);
        QObject::connect(sink_.get(), &QAudioSink::stateChanged, this, [this] { sinkStateChanged(); });
        sink_->start(&playBuffer_);
        if (sink_->error() != QAudio::NoError) {
            sink_.reset();
            error_ = NoDevice;
            return;
        }
        mode_ = Mode::Playing;
        return;
    }
    if (!from && atEnd_)
        return; // played to the end: a play without a start point has nothing left
    mode_ = Mode::Playing;
    stallPosition_ = -1;
    stallTimer_.start();
    if (!loaded_ || !seekable_) {
        if (from)
            seekPlayer(*from);
        startHeardClock();
        wantPlay_ = true;
        return;
    }
    // Playing first and then moving: the platform's player, moved while paused and then
    // played, goes silent or stands still after a few readings. (Played first, it sounds for a
    // moment where it stood, which after a reading is the silence past a sentence's end.)
    player_->play();
    if (from)
        seekPlayer(*from);
    startHeardClock();
}

void QtMciDevice::stop()
{
    if (mode_ == Mode::NotOpen) {
        error_ = NotOpen;
        return;
    }
    if (wave_) {
        stopWave();
        return;
    }
    wantPlay_ = false;
    stallTimer_.stop();
    firstSampleWatch_.stop();
    if (mode_ == Mode::Playing && player_) {
        if (!seekTarget_ && !atEnd_)
            stoppedAt_ = position();
        player_->pause();
    }
    mode_ = Mode::Stopped;
}

void QtMciDevice::seek()
{
    if (mode_ == Mode::NotOpen) {
        error_ = NotOpen;
        return;
    }
    if (wave_) {
        stopWave();
        waveStoppedAt_ = std::min(to_, length());
        return;
    }
    stop();
    seekPlayer(to_);
}

void QtMciDevice::record()
{
    if (mode_ == Mode::NotOpen) {
        error_ = NotOpen;
        return;
    }
    if (!wave_) {
        error_ = Unsupported;
        return;
    }
    stopWave();
    // The new recording replaces the content from the moment it is asked for, so a recording
    // that cannot start leaves nothing to hear.
    content_.data.clear();
    waveStoppedAt_ = 0;
    const QAudioDevice in = QMediaDevices::defaultAudioInput();
    if (in.isNull()) {
        error_ = NoDevice;
        return;
    }
    if (!in.isFormatSupported(content_.format))
        content_.format = in.preferredFormat();
    recordBuffer_.start(&content_.data, content_.format.bytesForDuration(kMaxRecordingMs * 1000),
                        content_.format.bytesPerFrame());
    source_ = std::make_unique<QAudioSource>(in, content_.format);
    source_->start(&recordBuffer_);
    if (source_->error() != QAudio::NoError) {
        source_.reset();
        recordBuffer_.finish();
        content_.data.clear();
        error_ = NoDevice;
        return;
    }
    mode_ = Mode::Recording;
}

// --- positions ---

qint64 QtMciDevice::position() const
{
    if (mode_ == Mode::NotOpen)
        return 0;
    if (wave_) {
        if (mode_ == Mode::Recording)
            return content_.format.durationForBytes(recordBuffer_.heldBytes()) / 1000;
        if (mode_ == Mode::Playing && sink_)
            return std::min(playStartMs_ + sink_->processedUSecs() / 1000, length());
        return waveStoppedAt_;
    }
    if (atEnd_)
        return length();
    if (!player_)
        return seekTarget_.value_or(0);
    const qint64 p = std::max<qint64>(player_->position(), 0);
    if (seekTarget_) {
        // The target until the decoder has moved there: past it, by no more than the time since
        // the move (a play before the move still reads where the player stood).
        if (mode_ != Mode::Playing || !loaded_ || pendingSeek_ || p < *seekTarget_ ||
            p > *seekTarget_ + sinceSeek_.elapsed() + 100)
            return *seekTarget_;
        heardFrom_ = *seekTarget_;
        seekTarget_.reset();
    }
    if (mode_ != Mode::Playing)
        return stoppedAt_.value_or(p);
    return heardPosition(p);
}

void QtMciDevice::startHeardClock()
{
    // Resumed where it stopped, the sound held at the server goes on at once. Otherwise the
    // clock starts when the figure first leaves where the sound starts: the start point once the
    // player has moved there, or where it stands.
    heardMoving_ = !seekTarget_ && stoppedAt_;
    if (heardMoving_) {
        heardFrom_ = stoppedAt_;
        heardClock_.start();
    } else {
        heardFrom_ = seekTarget_ ? std::nullopt : std::optional<qint64>(std::max<qint64>(player_->position(), 0));
        firstSampleWatch_.start();
    }
    stoppedAt_.reset();
}

qint64 QtMciDevice::heardPosition(qint64 player) const
{
    if (!heardFrom_)
        return player;
    if (!heardMoving_) {
        if (player <= *heardFrom_)
            return player;
        heardMoving_ = true;
        heardClock_.start();
    }
    // Bounded by the figure, a player that stalls or drifts from the clock is never read far off.
    const qint64 heard = *heardFrom_ + heardClock_.elapsed();
    return std::clamp(heard, std::max<qint64>(player - kFigureLeadMs, *heardFrom_), player + kFigureLagMs);
}

qint64 QtMciDevice::length() const
{
    if (mode_ == Mode::NotOpen)
        return 0;
    if (wave_) {
        const qint64 bytes = mode_ == Mode::Recording ? recordBuffer_.heldBytes() : content_.data.size();
        return content_.format.durationForBytes(bytes) / 1000;
    }
    return player_ ? std::max<qint64>(player_->duration(), 0) : 0;
}

// --- file playback ---

void QtMciDevice::createPlayer()
{
    if (player_)
        return;
    tunePlatformPlayers();
    player_ = std::make_unique<QMediaPlayer>();
    audioOutput_ = std::make_unique<QAudioOutput>();
    videoSink_ = std::make_unique<QVideoSink>();
    player_->setAudioOutput(audioOutput_.get());
    player_->setVideoSink(videoSink_.get());
    QObject::connect(player_.get(), &QMediaPlayer::mediaStatusChanged, this, [this] { mediaStatusChanged(); });
    QObject::connect(player_.get(), &QMediaPlayer::seekableChanged, this, [this](bool on) {
        seekable_ = on;
        startWhenSeekable();
    });
    QObject::connect(videoSink_.get(), &QVideoSink::videoFrameChanged, this,
                     [this](const QVideoFrame &f) { videoFrameChanged(f); });
}

void QtMciDevice::seekPlayer(qint64 ms)
{
    atEnd_ = false;
    stoppedAt_.reset();
    heardFrom_.reset();
    if (loaded_ && player_->duration() > 0)
        ms = std::min(ms, player_->duration());
    seekTarget_ = ms;
    sinceSeek_.start();
    if (!loaded_ || !seekable_) {
        pendingSeek_ = ms;
        return;
    }
    player_->setPosition(ms);
}

void QtMciDevice::startWhenSeekable()
{
    if (!loaded_ || !seekable_)
        return;
    if (pendingSeek_) {
        const qint64 p = std::min(*pendingSeek_, std::max<qint64>(player_->duration(), 0));
        pendingSeek_.reset();
        seekTarget_ = p;
        sinceSeek_.start();
        player_->setPosition(p);
    }
    if (wantPlay_) {
        wantPlay_ = false;
        player_->play();
    }
}

void QtMciDevice::watchForStall()
{
    if (mode_ != Mode::Playing || wave_ || !player_ || !loaded_ || wantPlay_) {
        stallPosition_ = -1;
        return;
    }
    const qint64 now = player_->position();
    if (now != stallPosition_) {
        stallPosition_ = now;
        stallClock_.start();
        stallWork_ = -1;
        return;
    }
    const qint64 work = decodingThreadsWorkNs();
    if (work >= 0 && stallWork_ >= 0 && work - stallWork_ >= kStarvedWorkNs)
        stallClock_.start();
    stallWork_ = work;
    if (stallClock_.elapsed() < kStallMs)
        return;
    restartFrom(now);
}

int QtMciDevice::stallRestarts()
{
    return stallRestartCount;
}

void QtMciDevice::restartFrom(qint64 ms)
{
    ++stallRestartCount;
    // The file again, from where it stood; the position reads that place meanwhile.
    const QUrl source = player_->source();
    stallPosition_ = -1;
    loaded_ = false;
    seekable_ = false;
    atEnd_ = false;
    pendingSeek_ = ms;
    seekTarget_ = ms;
    sinceSeek_.start();
    stoppedAt_.reset();
    startHeardClock();
    wantPlay_ = true;
    player_->stop();
    player_->setSource(QUrl());
    player_->setSource(source);
}

void QtMciDevice::mediaStatusChanged()
{
    switch (player_->mediaStatus()) {
    case QMediaPlayer::LoadedMedia:
        loaded_ = true;
        break;
    case QMediaPlayer::BufferedMedia:
        // The seekable flag of the file before may still stand while the new one loads: a
        // position set then is lost. Buffered, the player reports its own.
        loaded_ = true;
        if (player_->isSeekable())
            seekable_ = true;
        startWhenSeekable();
        break;
    case QMediaPlayer::EndOfMedia:
        if (mode_ == Mode::Playing) {
            atEnd_ = true;
            seekTarget_.reset();
            stallTimer_.stop();
            mode_ = Mode::Stopped;
            if (done)
                done();
        }
        break;
    case QMediaPlayer::InvalidMedia:
        // A file that played until now has lost its sound output (the sound server ended the
        // stream): a stall, and the player goes on from where it stood.
        if (loaded_ && mode_ == Mode::Playing) {
            restartFrom(std::max<qint64>(player_->position(), 0));
            break;
        }
        // Undecodable: the device stays open and silent.
        loaded_ = false;
        wantPlay_ = false;
        stallTimer_.stop();
        firstSampleWatch_.stop();
        break;
    default:
        break;
    }
}

// --- wave audio ---

void QtMciDevice::stopWave()
{
    if (source_) {
        source_->stop();
        source_.reset();
        recordBuffer_.finish();
        waveStoppedAt_ = length();
    }
    if (sink_) {
        waveStoppedAt_ = position();
        sink_->disconnect(this);
        sink_->stop();
        // This may run inside the sink's own signal.
        sink_.release()->deleteLater();
        playBuffer_.close();
    }
    if (wave_ && mode_ != Mode::NotOpen)
        mode_ = Mode::Stopped;
}

void QtMciDevice::sinkStateChanged()
{
    if (!sink_)
        return;
    // Idle: the buffer has run dry, the whole content has been heard.
    if (sink_->state() == QAudio::IdleState) {
        stopWave();
        waveStoppedAt_ = length();
        if (done)
            done();
    } else if (sink_->state() == QAudio::StoppedState && sink_->error() != QAudio::NoError) {
        stopWave();
    }
}

void QtMciDevice::raiseDoneLater()
{
    QTimer::singleShot(0, this, [this] {
        if (done)
            done();
    });
}

} // namespace media
