// The default engine and the interface sounds over libmpv.
//
// mpv runs its own threads; it only wakes us up, and everything it tells (a file loaded, a
// seek done, the end of the file, a new video frame) is handled on the GUI thread. The picture
// goes through mpv's software renderer into the video surface's image, so it is there for a
// widget grab on any platform plugin, offscreen included.
#pragma once

#include "media/player.h"
#include "media/soundplayer.h"

#include <QElapsedTimer>
#include <QString>
#include <memory>

struct mpv_handle;
struct mpv_render_context;

namespace media {

class MpvCore;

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

    // What mpv itself reports, without the seek-target rule (-1 with no file).
    double enginePosition() const;
    // The file is open and its first frame can be decoded; false while loading or after a
    // failure.
    bool isLoaded() const { return loaded_; }
    double duration() const { return duration_; }
    // Sets one of mpv's own options on the running handle (diagnostics and tests: an audio
    // output that writes to a file, say). False when mpv refuses it.
    bool setEngineOption(const QString &name, const QString &value);

private:
    MpvPlayer();
    bool init(const QString &audioOutput);
    void handleEvent(void *event);
    void renderFrame(bool resized);
    void checkEnd();
    void applyPause();
    void sendSeek(double seconds);

    std::unique_ptr<MpvCore> core_;
    mpv_render_context *render_ = nullptr;
    VideoSurface surface_;

    QString url_;
    double rate_ = 1.0;
    int volume_ = 100;
    bool autoStart_ = true;
    bool playing_ = false; // what the caller asked for
    bool loaded_ = false;
    bool eof_ = false; // played to the end: mpv stands paused there
    double duration_ = 0;

    // The seek-target rule: after a seek the position reads the target until the player plays
    // again and mpv has both finished the seek and caught up with it.
    mutable bool overriding_ = false;
    double target_ = 0;
    bool seekPending_ = false; // asked for before the file was loaded
    quint64 seekSerial_ = 0;
    quint64 restartSerial_ = 0;
    QElapsedTimer sincePlay_;

    // mpv moves its position in steps of one audio block (50 ms on the null output); between
    // two steps a playing position is carried on by the clock.
    double carried(double engine) const;
    mutable double lastStep_ = -1;
    mutable QElapsedTimer sinceStep_;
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
