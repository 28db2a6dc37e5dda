// Where the programs get their engines from. The programs use the real ones (libmpv for the
// player and the interface sounds, Qt Multimedia for the multimedia devices); tests install
// fakes on the virtual clock (fakes.h) before they build a form.
#pragma once

#include "media/mcidevice.h"
#include "media/player.h"
#include "media/soundplayer.h"

#include <memory>

class QWidget;

namespace media {

class EngineFactory {
public:
    EngineFactory() = default;
    EngineFactory(const EngineFactory &) = delete;
    EngineFactory &operator=(const EngineFactory &) = delete;
    virtual ~EngineFactory();

    // nullptr when the player cannot be created on this machine: the caller falls back to the
    // multimedia device.
    virtual std::unique_ptr<Player> createPlayer() = 0;
    // Never nullptr: a device that cannot work answers every command with an error.
    virtual std::unique_ptr<MciDevice> createMciDevice() = 0;
    // Never nullptr: without a working back end the sounds are silent.
    virtual std::unique_ptr<SoundPlayer> createSoundPlayer() = 0;
    // Whether a wave-audio device could record here: the machine has an input device.
    virtual bool audioInputAvailable() const = 0;
};

// libmpv and Qt Multimedia.
class RealEngineFactory : public EngineFactory {
public:
    struct Options {
        // libmpv's audio output; empty: the sound server or ALSA, falling back to none when
        // there is no sound device (the picture and the clock run on regardless).
        QString audioOutput;
    };
    RealEngineFactory() = default;
    explicit RealEngineFactory(Options options) : options_(std::move(options)) {}

    std::unique_ptr<Player> createPlayer() override;
    std::unique_ptr<MciDevice> createMciDevice() override;
    std::unique_ptr<SoundPlayer> createSoundPlayer() override;
    bool audioInputAvailable() const override;

private:
    Options options_;
};

// Starts opening the real engines' libraries on a thread of their own, so that the program's
// window is built meanwhile; the first player created waits for them if need be. Called once
// the application object exists (its platform libraries are open by then).
void preloadEngines();

// For a program whose first frame needs no sound: libmpv stays closed until releaseEngines().
// Opening it takes some 90 ms and holds the system's library lock all along, so every thread
// the window starts and every plugin it opens would wait for it. While held, the default
// engine's players are made at once where libmpv is installed (mpvLibraryInstalled) and take
// every command; they make their handles and carry the commands out, in order, once it has
// opened. A player asked for something that needs its handle at once opens it then, waiting.
// Elsewhere a player waits for the opening as it would without the hold.
void holdEngines();
// Ends the hold and starts opening the libraries; nothing when there is none.
void releaseEngines();
// Ends the hold once window has painted its first frame (and after a few seconds whatever
// happens, so that a window never painted does not keep its sound from starting).
void releaseEnginesAfterFirstFrame(QWidget *window);
bool enginesHeld();

// The installed factory; the real one until another is installed.
EngineFactory &engineFactory();
// Installs f (not owned; it must outlive its use), or the real factory again for nullptr.
void setEngineFactory(EngineFactory *f);

inline std::unique_ptr<Player> createPlayer() { return engineFactory().createPlayer(); }
inline std::unique_ptr<MciDevice> createMciDevice() { return engineFactory().createMciDevice(); }
inline std::unique_ptr<SoundPlayer> createSoundPlayer() { return engineFactory().createSoundPlayer(); }
inline bool audioInputAvailable()
{
    return engineFactory().audioInputAvailable();
}

} // namespace media
