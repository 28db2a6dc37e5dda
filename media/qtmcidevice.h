// The multimedia device over Qt Multimedia: files play through QMediaPlayer (GStreamer, a
// decoder stack of its own, so the backup engine does not share the default engine's faults),
// the wave-audio recorder through QAudioSource into memory and QAudioSink out of it.
#pragma once

#include "media/mcidevice.h"
#include "media/wavefile.h"

#include <QAudioFormat>
#include <QBuffer>
#include <QByteArray>
#include <QElapsedTimer>
#include <QTimer>
#include <QObject>
#include <QPointer>
#include <memory>

class QAudioOutput;
class QAudioSink;
class QAudioSource;
class QMediaPlayer;
class QVideoFrame;
class QVideoSink;
class QWidget;

namespace media {

class FrameWidget;

// What a recording is written into: the device's content, of which the last capBytes are kept.
// The content is allowed to grow to twice the cap before its front is cut, so that dropping the
// oldest sound costs nothing per write on average; finish() leaves exactly the last capBytes.
class RecordingBuffer : public QIODevice {
public:
    // capBytes and frameBytes: the cap and one frame of the format, in bytes (capBytes a whole
    // number of frames).
    void start(QByteArray *content, qint64 capBytes, int frameBytes);
    void finish();
    // What the recording holds now, cap applied.
    qint64 heldBytes() const;

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 len) override;

private:
    void cut(qint64 keep);

    QByteArray *content_ = nullptr;
    qint64 cap_ = 0;
    int frame_ = 1;
};

class QtMciDevice : public QObject, public MciDevice {
public:
    // MCI error numbers the device sets (the system reads none; tests do).
    enum Error {
        NoError = 0,
        CannotOpen = 275,      // the file is missing or not of a type that can be opened
        NotOpen = 263,         // the command needs an open device
        UnknownCommand = 261,
        NoDevice = 335,        // no wave input or output device
        Unsupported = 274,     // the device cannot do that
    };

    QtMciDevice();
    ~QtMciDevice() override;

    bool notify() const override { return notify_; }
    void setNotify(bool on) override { notify_ = on; }
    bool wait() const override { return wait_; }
    void setWait(bool on) override { wait_ = on; }
    bool shareable() const override { return shareable_; }
    void setShareable(bool on) override { shareable_ = on; }
    int timeFormat() const override { return timeFormat_; }
    void setTimeFormat(int format) override { timeFormat_ = format; }
    QString deviceType() const override { return deviceType_; }
    void setDeviceType(const QString &type) override { deviceType_ = type; }
    QString fileName() const override { return fileName_; }
    void setFileName(const QString &path) override { fileName_ = path; }
    void setFrom(qint64 ms) override { from_ = std::max<qint64>(ms, 0); }
    void setTo(qint64 ms) override { to_ = std::max<qint64>(ms, 0); }
    tk::Container *displayWindow() const override;
    void setDisplayWindow(tk::Container *window) override;

    void command(const QString &command) override;

    qint64 position() const override;
    qint64 length() const override;
    Mode mode() const override { return mode_; }
    int error() const override { return error_; }

    // How often, in this process, a player that stood still while playing was given its file
    // again (for the benchmarks: a player that was only starved must not be).
    static int stallRestarts();

    // The picture drawn into the display window, null without one.
    FrameWidget *displayWidget() const;
    // The recorder's content format, once open.
    QAudioFormat waveFormat() const { return content_.format; }

private:
    bool eventFilter(QObject *watched, QEvent *event) override;

    void open();
    void close();
    void play();
    void stop();
    void seek();
    void record();

    // Files.
    void createPlayer();
    void seekPlayer(qint64 ms);
    // The start point and the play asked for while the media was loading, once the player can
    // seek (a position set before that is dropped by the player).
    void startWhenSeekable();
    void mediaStatusChanged();
    void watchForStall();
    void restartFrom(qint64 ms);
    void videoFrameChanged(const QVideoFrame &frame);
    // Wave audio.
    void stopWave();
    void sinkStateChanged();
    void raiseDoneLater();

    bool notify_ = false;
    bool wait_ = false;
    bool shareable_ = false;
    int timeFormat_ = 0;
    QString deviceType_;
    QString fileName_;
    std::optional<qint64> from_;
    qint64 to_ = 0;
    Mode mode_ = Mode::NotOpen;
    int error_ = NoError;
    bool wave_ = false; // the open device is the recorder

    QPointer<QWidget> displayParent_;
    tk::Container *display_ = nullptr;
    QPointer<FrameWidget> displayWidget_;

    // File playback. The position reads the seek target until the decoder has moved there.
    std::unique_ptr<QMediaPlayer> player_;
    std::unique_ptr<QAudioOutput> audioOutput_;
    std::unique_ptr<QVideoSink> videoSink_;
    bool loaded_ = false;
    bool seekable_ = false;
    bool atEnd_ = false;
    std::optional<qint64> pendingSeek_; // asked for before the media was loaded
    bool wantPlay_ = false;
    mutable std::optional<qint64> seekTarget_;
    QElapsedTimer sinceSeek_;
    // The player's own figure, with its output writing samples as they come, is where the
    // decoder stands (the start of the piece of sound being handed on): it leads what is heard by
    // up to the output's buffer and moves in whole pieces (26 ms of an MP3, 46 ms of a WMA). What
    // is heard is told by the clock from the moment the figure first moves after a play (the first
    // sample heard), kept within the figure's lead behind it and one piece past it.
    qint64 heardPosition(qint64 player) const;
    void startHeardClock();
    mutable std::optional<qint64> heardFrom_;   // where the sound starts, once it is heard moving
    mutable bool heardMoving_ = false;
    mutable QElapsedTimer heardClock_;
    std::optional<qint64> stoppedAt_;           // what was heard when the play stopped
    QTimer firstSampleWatch_;                  // reads the figure often until it first moves
    // While playing, a position that stands still for a second is a player that has stalled
    // (the platform's player does so now and then after a pause, a seek and a play): it is
    // given its file again and goes on from where it stood. A player whose decoding threads
    // run or wait for a processor meanwhile is starved by a busy machine, not stalled: its
    // second starts again.
    QTimer stallTimer_;
    qint64 stallPosition_ = -1;
    QElapsedTimer stallClock_;
    qint64 stallWork_ = -1; // the decoding threads' time so far, ns, once the position stood

    // Wave audio.
    WaveFile content_;
    std::unique_ptr<QAudioSource> source_;
    std::unique_ptr<QAudioSink> sink_;
    RecordingBuffer recordBuffer_;
    QByteArray playBytes_;
    QBuffer playBuffer_;
    qint64 playStartMs_ = 0;
    qint64 waveStoppedAt_ = 0;
};

} // namespace media
