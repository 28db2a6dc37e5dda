// Where the programs get their engines from. The programs use the real ones (libmpv for the
// player and the interface sounds, Qt Multimedia for the multimedia devices); tests install
// fakes on the virtual clock (fakes.h) before they build a form.
#pragma once

#include "media/mcidevice.h"
#include "media/player.h"
#include "media/soundplayer.h"

#include <memory>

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
