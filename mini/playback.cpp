// The six playback procedures over the two engines. The engine is fixed for the run by
// kolvane's Set.dat: the default engine (libmpv) counts in seconds, the backup engine in whole
// milliseconds. Nothing here reports a failure: a recording that cannot be played is silence.
#include "mini/form1.h"

#include "core/mini_books.h"
#include "core/mini_loop.h"
#include "core/values.h"
#include "media/engines.h"

#include <cmath>

namespace mini {

bool Form1::usesMediaPlayer() const
{
    return isMediaPlayerEngine(VoiceEngine);
}

media::Player *Form1::mediaPlayer()
{
    if (!VoiceForm)
        VoiceForm = std::make_unique<VoiceFormWindow>();
    return VoiceForm->WindowsMediaPlayer1.get();
}

void Form1::VoiceSet()
{
    if (usesMediaPlayer()) {
        if (media::Player *p = mediaPlayer()) {
            p->setAutoStart(false);
            p->setVolume(miniPlayerVolume(Combo1.text()));
        }
        return;
    }
    MMControl2->command(QStringLiteral("close"));
    MMControl2->setNotify(true);
    MMControl2->setShareable(false);
    MMControl2->setTimeFormat(0);
}

void Form1::VoiceOpen()
{
    if (usesMediaPlayer()) {
        if (media::Player *p = mediaPlayer()) {
            p->setUrl(VoiceFile);
            // A new recording starts at the rate the speed menu shows.
            p->setRate(NormalPlay.checked() ? kNormalRate : kSlowRate);
        }
        return;
    }
    MMControl2->setFileName(VoiceFile);
    MMControl2->command(QStringLiteral("Open"));
    // The bar's recordings are heard, never seen, under either engine: the backup engine gets
    // no window for pictures, which would cover the read-after view it lies over.
    MMControl2->setDisplayWindow(nullptr);
}

void Form1::VoicePlay()
{
    VoiceWasPlaying = false;
    if (usesMediaPlayer()) {
        if (media::Player *p = mediaPlayer())
            p->play();
        return;
    }
    MMControl2->command(QStringLiteral("play"));
}

void Form1::VoicePause()
{
    if (usesMediaPlayer()) {
        if (media::Player *p = mediaPlayer())
            p->pause();
        return;
    }
    MMControl2->command(QStringLiteral("stop"));
}

void Form1::VoiceSetPosition()
{
    if (usesMediaPlayer()) {
        if (media::Player *p = mediaPlayer())
            p->setCurrentPosition(SenStart);
        return;
    }
    // The device does not move now: the next "play" starts here.
    if (std::isfinite(SenStart))
        MMControl2->setFrom(tk::roundHalfEven(SenStart));
}

void Form1::VoiceGetPosition()
{
    if (usesMediaPlayer()) {
        // Without a player the last reading stays.
        if (media::Player *p = mediaPlayer()) {
            VoicePosition = p->currentPosition();
            VoiceWasPlaying = VoiceWasPlaying || p->isPlaying();
        }
        return;
    }
    VoicePosition = static_cast<double>(MMControl2->position());
    VoiceWasPlaying = VoiceWasPlaying || MMControl2->mode() == media::MciDevice::Mode::Playing;
}

bool Form1::VoiceEnded()
{
    if (usesMediaPlayer()) {
        media::Player *p = mediaPlayer();
        // A file that never opened stands still at the seek target without ever playing.
        return p && !p->isPlaying() && (VoiceWasPlaying || p->currentPosition() != SenStart);
    }
    const qint64 length = MMControl2->length();
    return MMControl2->mode() == media::MciDevice::Mode::Stopped && length > 0 && MMControl2->position() >= length;
}

} // namespace mini
