// The sentence player over the two engines. Every operation looks at the engine in use when it
// is called (Option3 selected: the backup engine, times in whole milliseconds; otherwise the
// default engine, times in seconds), so a switch of engine takes effect with the next call.
// Nothing here reports a failure: a recording or word sound that cannot be played is silence.
#include "mainwindow/form1.h"

#include "core/values.h"
#include "media/wordsound.h"
#include "playback/player_rules.h"

#include <cmath>

namespace playback {

int MainPlayerVolume(const QString &BookName)
{
    for (const char *name : {"英语900句视频版", "走遍美国", "英语口语8000句"})
        if (BookName == QString::fromUtf8(name))
            return 50;
    for (const char *name : {"出国实用英语会话", "纵横美国", "办公室实用英语口语", "英语900句经典版"})
        if (BookName == QString::fromUtf8(name))
            return 70;
    if (BookName.startsWith(QStringLiteral("新概念英语")))
        return 70;
    return 100;
}

} // namespace playback

// ---- the players of the two windows ---------------------------------------------------------

media::Player *Form1::mainPlayer() const
{
    return VoiceForm.exists() ? VoiceForm->WindowsMediaPlayer1.get() : nullptr;
}

media::Player *Form1::smallVideoPlayer() const
{
    return VideoForm.exists() ? VideoForm->WindowsMediaPlayer1.get() : nullptr;
}

media::Player *Form1::wordPlayer() const
{
    return VoiceForm.exists() ? VoiceForm->WindowsMediaPlayer2.get() : nullptr;
}

// ---- the eight operations --------------------------------------------------------------------

void Form1::VoiceSet()
{
    if (Option3.value()) {
        MMControl2->command(QStringLiteral("close"));
        MMControl2->setShareable(false);
        MMControl2->setTimeFormat(0);
        MMControl2->setDisplayWindow(&Picture9);
        MMControl3->command(QStringLiteral("close"));
        MMControl3->setShareable(false);
        MMControl3->setTimeFormat(0);
        return;
    }
    if (media::Player *p = mainPlayer()) {
        p->setAutoStart(false);
        p->setVolume(playback::MainPlayerVolume(BookName));
    }
    if (media::Player *p = smallVideoPlayer()) {
        p->setAutoStart(false);
        p->setVolume(playback::kSmallVideoVolume);
    }
    // The word player keeps starting by itself as soon as its file is set.
    if (media::Player *p = wordPlayer())
        p->setVolume(playback::kWordPlayerVolume);
}

void Form1::VoiceOpen()
{
    if (Option3.value()) {
        MMControl2->setFileName(VoiceFile);
        MMControl2->command(QStringLiteral("Open"));
        return;
    }
    // Both lesson players open at the speed of the mark: the small video's window may be new
    // (after the way back from the backup engine) and its picture must not run ahead of the sound.
    const double rate = Form2.NormalRate.checked() ? playback::kNormalRate : playback::kSlowRate;
    for (media::Player *p : {mainPlayer(), smallVideoPlayer()})
        if (p) {
            p->setUrl(VoiceFile);
            p->setRate(rate);
        }
}

void Form1::VoicePlay()
{
    if (Option3.value()) {
        MMControl2->command(QStringLiteral("play"));
        return;
    }
    if (media::Player *p = mainPlayer())
        p->play();
    if (media::Player *p = smallVideoPlayer())
        p->play();
}

void Form1::VoicePause()
{
    if (Option3.value()) {
        MMControl2->command(QStringLiteral("stop"));
        return;
    }
    if (media::Player *p = mainPlayer())
        p->pause();
    if (media::Player *p = smallVideoPlayer())
        p->pause();
}

void Form1::VoiceSetPosition()
{
    if (Option3.value()) {
        // The device does not move now: the next "play" starts here.
        if (std::isfinite(SenStart))
            MMControl2->setFrom(tk::roundHalfEven(SenStart));
        return;
    }
    // Both players move at once, so the muted picture stays on the sentence being heard.
    if (media::Player *p = mainPlayer())
        p->setCurrentPosition(SenStart);
    if (media::Player *p = smallVideoPlayer())
        p->setCurrentPosition(SenStart);
}

void Form1::VoiceGetPosition()
{
    if (Option3.value()) {
        VoicePosition = static_cast<double>(MMControl2->position());
        return;
    }
    // The small video player is never read back; without a main player the last reading stays.
    if (const media::Player *p = mainPlayer())
        VoicePosition = p->currentPosition();
}

double Form1::PlayMsUntil(double time) const
{
    if (Option3.value())
        return time - VoicePosition;
    const double rate = Form2.NormalRate.checked() ? playback::kNormalRate : playback::kSlowRate;
    return (time - VoicePosition) * 1000.0 / rate;
}

void Form1::WordSoundOpen()
{
    // A word that cannot name a file under \Word\ is silence, whatever the dictionary says.
    const QString path = media::wordSoundPath(WordEnglishTextLabel.caption());
    if (Option3.value()) {
        MMControl3->command(QStringLiteral("close"));
        if (path.isEmpty())
            return;
        MMControl3->setFileName(path);
        MMControl3->command(QStringLiteral("open"));
        MMControl3->command(QStringLiteral("play"));
        return;
    }
    media::Player *p = wordPlayer();
    if (!p)
        return;
    if (path.isEmpty()) {
        p->stop();
        return;
    }
    // Set anew and rewound for every word, so the same word can be heard again at once.
    p->setUrl(path);
    p->setCurrentPosition(0);
}

void Form1::WordSoundStop()
{
    if (Option3.value()) {
        MMControl3->command(QStringLiteral("stop"));
        return;
    }
    if (media::Player *p = wordPlayer())
        p->stop();
}

// The word is played on the next tick, so callers that ask for it several times in a row (a
// click that also runs a look-up that reads the word) are heard once.
void Form1::ReadWord()
{
    Timer1.setEnabled(true);
}

void Form1::Timer1_Timer()
{
    Timer1.setEnabled(false);
    WordSoundOpen();
}

// The multimedia device stands at the end of its file once a play has run out; the default
// engine's main player says so itself.
bool Form1::LessonSoundEnded() const
{
    if (Option3.value()) {
        const qint64 length = MMControl2->length();
        return length > 0 && MMControl2->position() >= length;
    }
    const media::Player *p = mainPlayer();
    return p && p->atEnd();
}
