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
    VoicePrepared = false;
    openRecording(VoiceFile);
}

void Form1::openRecording(const QString &file)
{
    if (usesMediaPlayer()) {
        if (media::Player *p = mediaPlayer()) {
            p->setUrl(file);
            // A new recording starts at the rate the speed menu shows.
            p->setRate(NormalPlay.checked() ? kNormalRate : kSlowRate);
        }
        return;
    }
    MMControl2->setFileName(file);
    MMControl2->command(QStringLiteral("Open"));
    // The bar's recordings are heard, never seen, under either engine: the backup engine gets
    // no window for pictures, which would cover the read-after view it lies over.
    MMControl2->setDisplayWindow(nullptr);
}

void Form1::VoicePlay()
{
    takeBackCurrentRecording();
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
    takeBackCurrentRecording();
    seekTo(SenStart);
}

void Form1::seekTo(double position)
{
    if (usesMediaPlayer()) {
        if (media::Player *p = mediaPlayer())
            p->setCurrentPosition(position);
        return;
    }
    // The device does not move now: the next "play" starts here.
    if (std::isfinite(position))
        MMControl2->setFrom(tk::roundHalfEven(position));
}

void Form1::takeBackCurrentRecording()
{
    if (!VoicePrepared)
        return;
    VoicePrepared = false;
    if (PreparedVoiceFile == VoiceFile)
        return;
    VoiceSet();
    VoiceOpen();
    // Where the player stood when the pause began, for a 继续 that goes on from there.
    seekTo(VoicePosition);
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
