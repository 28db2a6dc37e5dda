// Engines for tests, on the installed scheduler's clock (the virtual clock in tests): a playing
// fake moves its position with the clock at its rate and stops at the end of its file. Every
// call is written down, on the fake (calls) and, with the fake's name in front, in the order of
// all fakes of one factory (FakeEngines::log), so a test can read what a form did and in which
// order.
//
// The fakes keep the real engines' rules: a player reads the seek target back while paused,
// stop() rewinds to 0, automatic start plays a file as soon as it is set, a missing file is
// silent (its position never moves); the multimedia device plays from From, stops in place,
// raises done at the end of a play and records for as long as the clock runs.
#pragma once

#include "media/engines.h"
#include "toolkit/timers.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <memory>
#include <vector>

namespace media {

class FakeEngines;

class FakePlayer : public Player {
public:
    explicit FakePlayer(FakeEngines *factory = nullptr);
    ~FakePlayer() override;

    QString url() const override { return url_; }
    void setUrl(const QString &path) override;
    void play() override;
    void pause() override;
    void stop() override;
    bool isPlaying() const override;
    bool atEnd() const override;
    double currentPosition() const override;
    void setCurrentPosition(double seconds) override;
    double rate() const override { return rate_; }
    void setRate(double rate) override;
    int volume() const override { return volume_; }
    void setVolume(int volume) override;
    bool autoStart() const override { return autoStart_; }
    void setAutoStart(bool on) override;
    VideoSurface &videoSurface() override { return surface_; }

    // "player1", "player2", ... in creation order; a test may rename it.
    QString name;
    // One line per call: "setUrl(/p/1.mp3)", "play()", "setCurrentPosition(1.5)", ...
    QStringList calls;

    // The test's hands on the media: the length of the file in seconds (the factory's figure
    // for the path when set, else 600), whether the file is missing (the factory's list), and
    // a position put there without a seek being written down.
    double length() const { return length_; }
    void setLength(double seconds);
    bool fileMissing() const { return missing_; }
    void setFileMissing(bool missing);
    void setPosition(double seconds);

private:
    friend class FakeEngines;
    void record(const QString &call);
    void settle() const; // brings the position up to the clock
    void rebase(double position);
    void reanchor() const; // the play is measured from here on

    FakeEngines *factory_;
    VideoSurface surface_;
    QString url_;
    double rate_ = 1.0;
    int volume_ = 100;
    bool autoStart_ = true;
    double length_ = 600;
    bool missing_ = false;
    mutable bool playing_ = false;
    mutable bool ended_ = false;
    mutable double base_ = 0;
    mutable qint64 baseMs_ = 0;
    mutable double anchor_ = 0;
    mutable qint64 anchorMs_ = 0;
};

class FakeMciDevice : public MciDevice {
public:
    explicit FakeMciDevice(FakeEngines *factory = nullptr);
    ~FakeMciDevice() override;

    bool notify() const override { return notify_; }
    void setNotify(bool on) override;
    bool wait() const override { return wait_; }
    void setWait(bool on) override;
    bool shareable() const override { return shareable_; }
    void setShareable(bool on) override;
    int timeFormat() const override { return timeFormat_; }
    void setTimeFormat(int format) override;
    QString deviceType() const override { return deviceType_; }
    void setDeviceType(const QString &type) override;
    QString fileName() const override { return fileName_; }
    void setFileName(const QString &path) override;
    void setFrom(qint64 ms) override;
    void setTo(qint64 ms) override;
    tk::Container *displayWindow() const override { return display_; }
    void setDisplayWindow(tk::Container *window) override;
    void command(const QString &command) override;
    qint64 position() const override;
    qint64 length() const override;
    Mode mode() const override;
    int error() const override { return error_; }

    // "mci1", "mci2", ... in creation order.
    QString name;
    // One line per property set or command: "FileName=/p/1.mp3", "From=1500", "Command=play",
    // "DisplayWindow=Picture9" (the container's name).
    QStringList calls;
    // The start point the next play will use, if one is set.
    std::optional<qint64> from() const { return from_; }

    // The open file's length in ms (the recorder: what it holds); a test may change it.
    void setLength(qint64 ms);
    // A position put there without a command written down.
    void setPosition(qint64 ms);
    // Whether the next "open" finds its file missing, and whether a recording finds an input
    // device (both also come from the factory).
    bool fileMissing = false;
    bool noInputDevice = false;

private:
    friend class FakeEngines;
    void record(const QString &call);
    void settle() const;
    void armDone();
    void doneTick();
    bool isWave() const;

    FakeEngines *factory_;
    bool notify_ = false;
    bool wait_ = false;
    bool shareable_ = false;
    int timeFormat_ = 0;
    QString deviceType_;
    QString fileName_;
    std::optional<qint64> from_;
    qint64 to_ = 0;
    tk::Container *display_ = nullptr;
    int error_ = 0;
    mutable Mode mode_ = Mode::NotOpen;
    bool wave_ = false;
    qint64 length_ = 0;
    mutable qint64 base_ = 0;
    mutable qint64 baseMs_ = 0;
    tk::Timer doneTimer_;
};

class FakeSoundPlayer : public SoundPlayer {
public:
    explicit FakeSoundPlayer(FakeEngines *factory = nullptr);
    ~FakeSoundPlayer() override;

    void play(const QString &path) override;

    // "sound1", ...
    QString name;
    // Every path asked for, in order.
    QStringList played;
    // The sound heard now ("" when it has ended; each lasts the factory's length for its path,
    // else 0.3 s); cutOff counts the sounds cut off by a newer one.
    QString playing() const;
    int cutOff = 0;

private:
    friend class FakeEngines;
    FakeEngines *factory_;
    QString current_;
    qint64 startMs_ = 0;
    qint64 lengthMs_ = 0;
};

// The fake factory, installed for as long as it lives (the factory installed before it comes
// back afterwards). Declare it before the forms under test.
class FakeEngines : public EngineFactory {
public:
    FakeEngines();
    ~FakeEngines() override;

    std::unique_ptr<Player> createPlayer() override;
    std::unique_ptr<MciDevice> createMciDevice() override;
    std::unique_ptr<SoundPlayer> createSoundPlayer() override;
    bool audioInputAvailable() const override { return !noInputDevice; }

    // False: createPlayer() answers nullptr, as on a machine where the player cannot start.
    bool playerCreatable = true;
    int playerAttempts = 0;
    // No wave input device: the recorders' "record" fails and audioInputAvailable() says so.
    bool noInputDevice = false;

    // Lengths in seconds by path (the multimedia devices take whole ms), and missing files.
    void setLength(const QString &path, double seconds) { lengths_[path] = seconds; }
    void setMissing(const QString &path, bool missing = true);
    double lengthFor(const QString &path, double otherwise) const { return lengths_.value(path, otherwise); }
    bool isMissing(const QString &path) const { return missing_.contains(path); }

    // The fakes alive now, in creation order.
    std::vector<FakePlayer *> players() const { return players_; }
    std::vector<FakeMciDevice *> mciDevices() const { return devices_; }
    std::vector<FakeSoundPlayer *> soundPlayers() const { return sounds_; }
    // The calls of every fake, "player1.play()", "mci1.Command=open", in the order made, and
    // each createPlayer() (the probe that tells whether the player can start here).
    QStringList log;

private:
    friend class FakePlayer;
    friend class FakeMciDevice;
    friend class FakeSoundPlayer;

    EngineFactory *previous_;
    QHash<QString, double> lengths_;
    QSet<QString> missing_;
    std::vector<FakePlayer *> players_;
    std::vector<FakeMciDevice *> devices_;
    std::vector<FakeSoundPlayer *> sounds_;
    int playerCount_ = 0;
    int deviceCount_ = 0;
    int soundCount_ = 0;
};

} // namespace media
