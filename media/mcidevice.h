// The backup engine, the word-sound device and the recorder: a multimedia device driven the
// way the system drives it, by setting properties and then a command.
//
// Commands (case does not matter): "open" opens FileName, "close" closes the device, "play"
// plays from From when From was set since the last play, else from where the device stands,
// "stop" stops and keeps the position, "seek" moves to To at once, "record" records into the
// device (WaveAudio only). Times are whole milliseconds. An unknown command, or one the device
// cannot carry out now, sets error() and changes nothing; the system never reads the result,
// so a failure is always silence.
//
// DeviceType "WaveAudio" makes the next "open" a recorder on the wave file FileName: the file
// gives the wave format and the device's first content; "record" replaces the content with what
// the default input device hears, "play" plays the content on the default output. The content
// lives in the device only: nothing is ever written to the file. A recording keeps its last
// kMaxRecordingMs only (the oldest sound is dropped as it goes on), so one that is never stopped
// cannot fill the memory. Any other DeviceType (the empty
// one included) plays the file with the decoder its type needs.
//
// The display window (the video's place) is a container of the form layer; the picture fills
// its client area and lets the mouse through to it, as a picture drawn into a window does.
//
// done is raised when a play reaches the end of the content (not when it is stopped).
#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

namespace tk {
class Container;
}

namespace media {

// The longest recording a wave-audio device keeps.
inline constexpr qint64 kMaxRecordingMs = 60000;

class MciDevice {
public:
    enum class Mode { NotOpen, Stopped, Playing, Recording };

    MciDevice() = default;
    MciDevice(const MciDevice &) = delete;
    MciDevice &operator=(const MciDevice &) = delete;
    virtual ~MciDevice();

    virtual bool notify() const = 0;
    virtual void setNotify(bool on) = 0;
    virtual bool wait() const = 0;
    virtual void setWait(bool on) = 0;
    virtual bool shareable() const = 0;
    virtual void setShareable(bool on) = 0;
    // 0: milliseconds, the only format the system uses; the value is kept, times stay in ms.
    virtual int timeFormat() const = 0;
    virtual void setTimeFormat(int format) = 0;
    virtual QString deviceType() const = 0;
    virtual void setDeviceType(const QString &type) = 0;
    virtual QString fileName() const = 0;
    virtual void setFileName(const QString &path) = 0;

    // Start of the next "play", consumed by it; negative values count as 0.
    virtual void setFrom(qint64 ms) = 0;
    // Target of "seek".
    virtual void setTo(qint64 ms) = 0;

    virtual tk::Container *displayWindow() const = 0;
    virtual void setDisplayWindow(tk::Container *window) = 0;

    virtual void command(const QString &command) = 0;

    virtual qint64 position() const = 0;
    virtual qint64 length() const = 0;
    virtual Mode mode() const = 0;
    // 0 after a command that was carried out.
    virtual int error() const = 0;

    std::function<void()> done;
};

// Opens device as the recorder on the wave file: without notification, waiting for its commands,
// not shared, closed first and opened anew, as every recording of the programs does.
void openWaveRecorder(MciDevice &device, const QString &file);

} // namespace media
