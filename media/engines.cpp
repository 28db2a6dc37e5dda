#include "media/engines.h"

#include "media/mpvapi.h"
#include "media/mpvplayer.h"
#include "media/qtmcidevice.h"

#include <QAudioDevice>
#include <QEvent>
#include <QImageReader>
#include <QMediaDevices>
#include <QTimer>
#include <QWidget>

namespace media {

namespace {

class SilentSoundPlayer : public SoundPlayer {
public:
    void play(const QString &) override {}
};

RealEngineFactory &realFactory()
{
    static RealEngineFactory f;
    return f;
}

EngineFactory *installed = nullptr;

bool held = false;

// Sees the window's first paint through; the release comes in the next turn of the event
// loop, once the frame has gone to the screen.
class FirstFrameWatch : public QObject {
public:
    explicit FirstFrameWatch(QWidget *window) : QObject(window)
    {
        window->installEventFilter(this);
        QTimer::singleShot(kLongestWaitMs, this, [this] { release(); });
    }

private:
    static constexpr int kLongestWaitMs = 3000;

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, this, [this] { release(); });
        return false;
    }

    void release()
    {
        releaseEngines();
        deleteLater();
    }
};

} // namespace

EngineFactory::~EngineFactory() = default;

std::unique_ptr<Player> RealEngineFactory::createPlayer()
{
    return MpvPlayer::create(options_.audioOutput);
}

std::unique_ptr<MciDevice> RealEngineFactory::createMciDevice()
{
    return std::make_unique<QtMciDevice>();
}

std::unique_ptr<SoundPlayer> RealEngineFactory::createSoundPlayer()
{
    if (std::unique_ptr<SoundPlayer> p = MpvSoundPlayer::create(options_.audioOutput))
        return p;
    return std::make_unique<SilentSoundPlayer>();
}

bool RealEngineFactory::audioInputAvailable() const
{
    return !QMediaDevices::defaultAudioInput().isNull();
}

void preloadEngines()
{
    // The system opens libraries one at a time: while libmpv's few hundred are being opened,
    // any other library waits. The picture formats the window loads on its way to the first
    // frame are opened first, so that only the players wait for libmpv.
    QImageReader::supportedImageFormats();
    preloadMpv();
}

void holdEngines()
{
    held = true;
}

void releaseEngines()
{
    if (!held)
        return;
    held = false;
    preloadEngines();
}

void releaseEnginesAfterFirstFrame(QWidget *window)
{
    if (held)
        new FirstFrameWatch(window);
}

bool enginesHeld()
{
    return held;
}

EngineFactory &engineFactory()
{
    return installed ? *installed : realFactory();
}

void setEngineFactory(EngineFactory *f)
{
    installed = f;
}

} // namespace media
