// The default engine and the interface sounds over libmpv.
//
// Nothing here waits for mpv on the GUI thread: commands and property changes are handed to mpv
// asynchronously, what mpv tells (a file loaded, a seek done, the end of the file, a property
// changed) is read on a thread of each handle's own and handed to the GUI thread, and the
// pictures are rendered on a thread of their own, from mpv's update notice, into an image that
// the video surface paints. The position is mpv's sound time as last observed, carried on by
// the clock while playing: reading it costs a lock and a subtraction.
#pragma once

#include "media/player.h"
#include "media/soundplayer.h"

#include <QString>
#include <atomic>
#include <chrono>
#include <memory>

namespace media {

class MpvCore;
class MpvRenderer;
struct MpvEvent;

class MpvPlayer : public Player {
public:
    // nullptr when libmpv gives no handle or no renderer. audioOutput: see RealEngineFactory.
    static std::unique_ptr<MpvPlayer> create(const QString &audioOutput = {});
    ~MpvPlayer() override;

    QString url() const override { return url_; }
    void setUrl(const QString &path) override;
    void play() override;
    void pause() override;
    void stop() override;
    bool isPlaying() const override;
    bool atEnd() const override { return eof_; }
    double currentPosition() const override;
    void setCurrentPosition(double seconds) override;
    double rate() const override { return rate_; }
    void setRate(double rate) override;
    int volume() const override { return volume_; }
    void setVolume(int volume) override;
    bool autoStart() const override { return autoStart_; }
    void setAutoStart(bool on) override { autoStart_ = on; }
    VideoSurface &videoSurface() override { return surface_; }

    // What mpv itself reports now, without the seek-target rule (-1 with no file). It asks mpv
    // and waits for the answer: for diagnostics and tests, never for the reading loop.
    double enginePosition() const;
    // The file is open and its first frame can be decoded; false while loading or after a
    // failure.
    bool isLoaded() const { return loaded_; }
    double duration() const { return duration_; }
    // Sets one of mpv's own options on the running handle (diagnostics and tests: an audio
    // output that writes to a file, say). False when mpv refuses it.
    bool setEngineOption(const QString &name, const QString &value);

private:
    using Clock = std::chrono::steady_clock;

    MpvPlayer();
    bool init(const QString &audioOutput);
    bool createRenderer();
    void handleEvent(const MpvEvent &e);
    void checkEnd();
    void applyPause();
    void sendSeek(double seconds);
    // The sound's time now, carried on from the last observation while playing.
    double observedPosition() const;

    std::unique_ptr<MpvCore> core_;
    std::unique_ptr<MpvRenderer> renderer_;
    VideoSurface surface_;
    // Pictures rendered for an earlier file (or before a clear) are dropped.
    std::atomic<quint64> pictureGeneration_{0};

    QString url_;
    double rate_ = 1.0;
    int volume_ = 100;
    bool autoStart_ = true;
    bool playing_ = false; // what the caller asked for
    bool loaded_ = false;
    bool eof_ = false; // played to the end: mpv stands paused there
    double duration_ = 0;
    // mpv's own pause and end-of-file flags, as last observed; the end counts only after mpv has
    // been seen playing since the last play.
    bool enginePaused_ = true;
    bool engineAtEof_ = false;
    bool seenPlaying_ = false;
    Clock::time_point playAskedAt_;
    Clock::time_point pauseAskedAt_;

    // The seek-target rule: after a seek the position reads the target until the player plays
    // again, mpv has done the seek and the sound has caught up with the target.
    mutable bool overriding_ = false;
    double target_ = 0;
    bool seekPending_ = false; // asked for before the file was loaded
    quint64 seekSerial_ = 0;
    quint64 seekAccepted_ = 0;  // the last seek mpv has taken
    quint64 restartSerial_ = 0; // the last seek mpv has finished
    quint64 restartCount_ = 0;  // observations from before that finish are stale
    // While playing the position never goes back.
    mutable double lastRead_ = -1;
};

class MpvSoundPlayer : public SoundPlayer {
public:
    static std::unique_ptr<MpvSoundPlayer> create(const QString &audioOutput = {});
    ~MpvSoundPlayer() override;
    void play(const QString &path) override;

private:
    MpvSoundPlayer();
    std::unique_ptr<MpvCore> core_;
};

} // namespace media
