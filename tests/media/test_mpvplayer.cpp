// The default engine over libmpv, on small generated files, with mpv's null audio output so
// that no sound service is needed. Wall-clock bounds are generous: these tests check that time
// moves and lands where it should, not how fast the machine is.
#include "media/engines.h"
#include "media/mpvapi.h"
#include "media/mpvplayer.h"
#include "tests/media/media_files.h"
#include "tests/media/played.h"

#include "toolkit/form.h"

#include <QElapsedTimer>
#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

namespace {

using namespace mediatest;

class MpvPlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        player = media::MpvPlayer::create(QStringLiteral("null"));
        ASSERT_NE(player, nullptr) << "libmpv gave no handle";
        player->setAutoStart(false);
    }

    // Opens path and waits until it is loaded.
    void open(const QString &path)
    {
        ASSERT_FALSE(path.isEmpty());
        player->setUrl(path);
        ASSERT_TRUE(waitUntil([&] { return player->isLoaded(); }, 5000)) << path.toStdString();
    }

    // Plays for about ms of wall time; returns the position gained and the seconds it took.
    std::pair<double, double> playFor(int ms)
    {
        const double from = player->currentPosition();
        QElapsedTimer t;
        t.start();
        player->play();
        pumpFor(ms);
        const double gained = player->currentPosition() - from;
        const double took = t.elapsed() / 1000.0;
        player->pause();
        return {gained, took};
    }

    QTemporaryDir dir;
    std::unique_ptr<media::MpvPlayer> player;
};

TEST_F(MpvPlayerTest, PlaysOnlyWhenToldAndThePositionFollowsPlayAndPause)
{
    open(writeTone(dir, QStringLiteral("tone.wav"), 4));
    pumpFor(300);
    EXPECT_FALSE(player->isPlaying()) << "automatic start is off";
    EXPECT_EQ(player->currentPosition(), 0.0);

    const auto [gained, took] = playFor(1000);
    EXPECT_GT(gained, 0.3 * took);
    EXPECT_LT(gained, 1.5 * took);

    // The pause reaches the decoder a moment later; from then on the position holds.
    pumpFor(100);
    const double paused = player->currentPosition();
    pumpFor(300);
    EXPECT_NEAR(player->currentPosition(), paused, 0.01);

    player->stop();
    EXPECT_EQ(player->currentPosition(), 0.0);
    EXPECT_FALSE(player->isPlaying());
}

// A poll every 10 ms must see the position move every time, not in steps of mpv's updates, or a
// sentence's end is noticed late; and what it reads, from what mpv last told carried on by the
// clock, is what mpv itself says when asked and waited for: mpv's own figure just before and
// just after the read frame it (on a busy machine this thread may stand still between reads).
// Paused, it is where mpv stopped, which is a moment after the pause was asked for.
TEST_F(MpvPlayerTest, APlayingPositionMovesAtEveryReadAndIsMpvsOwn)
{
    open(writeTone(dir, QStringLiteral("tone.wav"), 4));
    player->play();
    pumpFor(200);
    int reads = 0, stood = 0;
    double last = player->currentPosition();
    for (int i = 0; i < 50; ++i) {
        pumpFor(10);
        const double before = player->enginePosition();
        const double now = player->currentPosition();
        const double after = player->enginePosition();
        ++reads;
        if (now <= last)
            ++stood;
        EXPECT_GE(now, before - 0.003);
        EXPECT_LE(now, after + 0.003);
        last = now;
    }
    EXPECT_LT(stood, reads / 5) << "the position stood still at " << stood << " of " << reads << " reads";
    player->pause();
    pumpFor(100);
    EXPECT_NEAR(player->currentPosition(), player->enginePosition(), 0.003) << "paused: mpv's own figure";
}

TEST_F(MpvPlayerTest, SeekReadsBackItsTargetWhilePausedAndPlaysOnFromIt)
{
    open(writeTone(dir, QStringLiteral("tone.wav"), 5));
    // Forward and backward, so that a stale position on either side would show.
    for (double target : {2.5, 0.75, 3.333, 3.2}) {
        player->setCurrentPosition(target);
        EXPECT_EQ(player->currentPosition(), target) << "at once";
        pumpFor(250);
        EXPECT_EQ(player->currentPosition(), target) << "after the seek is done";

        // The reading loop's view: right after play, and on, the position never reads before
        // the target nor jumps away from it.
        player->play();
        double last = player->currentPosition();
        EXPECT_GE(last, target);
        EXPECT_LT(last, target + 0.05);
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 300) {
            pumpFor(10);
            const double p = player->currentPosition();
            EXPECT_GE(p, last) << "target " << target;
            last = p;
        }
        EXPECT_GT(last, target);
        EXPECT_LT(last, target + 1.0);
        player->pause();
    }
}

TEST_F(MpvPlayerTest, SeekLandsOnItsTargetInTheSoundHeard)
{
    // Silence for 2 s, then a tone; mpv's audio goes to a raw file, and the seek's landing is
    // where the tone begins in what was played. As a wave file and as the MP3 the lessons use.
    QByteArray samples(2 * 44100 * 2, '\0');
    samples += toneSamples(1.0);
    const QString wav = writeFile(dir, QStringLiteral("gap.wav"), waveBytes(samples, 44100, 1));
    QStringList files = {wav};
    if (hasTool(QStringLiteral("lame"))) {
        const QString mp3 = dir.filePath(QStringLiteral("gap.mp3"));
        ASSERT_TRUE(run(QStringLiteral("lame"), {QStringLiteral("--quiet"), wav, mp3}));
        files << mp3;
    }
    for (const QString &file : files) {
        for (const double target : {1.9, 1.25}) {
            const QVector<qint16> played = playedFrom(dir, file, target, 2.3, 44100);
            const int first = firstSound(played, 1000);
            ASSERT_GE(first, 0) << "the tone was never reached";
            EXPECT_NEAR(target + first / 44100.0, 2.0, 0.020) << file.toStdString() << " from " << target;
        }
    }
}

// The volume is the share of the recording's amplitude heard: the books' 100, 70 and 50 and the
// word player's 70 come out at 0, -3 and -6 dB, and 0 is silent.
TEST_F(MpvPlayerTest, TheVolumeIsAShareOfTheRecordingsAmplitude)
{
    const QString tone = writeTone(dir, QStringLiteral("tone.wav"), 2);
    // The tone's level over its middle, away from any fade at a start or an end.
    const auto level = [](const QVector<qint16> &s) {
        const qsizetype from = s.size() / 4, to = s.size() * 3 / 4;
        double sum = 0;
        for (qsizetype i = from; i < to; ++i)
            sum += double(s[i]) * s[i];
        return to > from ? std::sqrt(sum / double(to - from)) : 0.0;
    };
    const double recorded = 8000 / std::sqrt(2.0);
    for (const int volume : {100, 70, 50, 0}) {
        SCOPED_TRACE(volume);
        const QVector<qint16> played = playedFrom(dir, tone, 0.2, 1.6, 44100, volume);
        ASSERT_GT(played.size(), 44100 / 2);
        const double heard = level(played);
        if (volume == 0) {
            EXPECT_LT(heard, 1.0);
            continue;
        }
        EXPECT_NEAR(20 * std::log10(heard / recorded), 20 * std::log10(volume / 100.0), 1.0);
    }
}

// A sentence starts in the middle of the recording's sound: what is heard from a seek must be
// the sound at the target from its first sample on, not some silence and a garbled ramp while
// the MP3 decoder gathers the frames it builds on.
TEST_F(MpvPlayerTest, AnMp3IsHeardFromItsSeekTargetOnWithNothingMissing)
{
    if (!hasTool(QStringLiteral("lame")))
        GTEST_SKIP() << "lame is not installed";
    constexpr int rate = 22050;
    const QVector<qint16> source = noiseSamples(6, rate);
    const QString mp3 = makeLessonMp3(dir, QStringLiteral("lesson.mp3"), source, rate);
    ASSERT_FALSE(mp3.isEmpty());
    for (const double target : {0.6, 1.37, 2.5, 3.333, 4.81}) {
        const QVector<qint16> played = playedFrom(dir, mp3, target, target + 0.5, rate);
        ASSERT_GT(played.size(), rate / 4) << target;
        EXPECT_EQ(firstSound(played), 0) << "silence at the start of the sound from " << target;
        // The first 20 ms played are the source's at the target (2 ms at most apart), and so
        // is the sound a little later.
        for (const int at : {0, rate / 10}) {
            const int from = sourceIndexOf(played, at, rate / 50, source, int(target * rate) + at, rate / 5);
            ASSERT_GE(from, 0) << "unlike the source from " << target << " at " << at;
            EXPECT_NEAR((from - at) / double(rate), target, 0.002) << "from " << target << " at " << at;
        }
    }
}

TEST_F(MpvPlayerTest, HalfRatePlaysAtHalfSpeed)
{
    if (!hasTool(QStringLiteral("lame")))
        GTEST_SKIP() << "lame is not installed";
    open(makeMp3(dir, QStringLiteral("tone.mp3"), 5));
    player->setRate(0.5);
    EXPECT_EQ(player->rate(), 0.5);
    const auto [slow, slowTook] = playFor(1200);
    player->setRate(1.0);
    const auto [normal, normalTook] = playFor(1200);
    EXPECT_GT(slow, 0.2 * slowTook);
    EXPECT_LT(slow, 0.8 * slowTook);
    EXPECT_GT(normal, 0.6 * normalTook);
    // Side by side, so that a slow machine slows both alike.
    EXPECT_LT(slow / slowTook, 0.8 * normal / normalTook);

    player->setRate(2.0);
    EXPECT_EQ(player->rate(), 1.0) << "only the two rates exist";
}

TEST_F(MpvPlayerTest, WmvFramesReachTheVideoSurface)
{
    if (!hasTool(QStringLiteral("ffmpeg")))
        GTEST_SKIP() << "ffmpeg is not installed";
    tk::Form form;
    form.move(0, 0, 4800, 3600);
    media::VideoSurface &surface = player->videoSurface();
    surface.setContainer(&form);
    surface.move(0, 0, 4800, 3600);
    form.show();
    open(makeWmv(dir, QStringLiteral("clip.wmv"), 3));
    player->play();
    ASSERT_TRUE(waitUntil([&] { return !surface.frame().isNull(); }, 5000)) << "no frame came";
    pumpFor(300);
    player->pause();

    const QImage shot = surface.widget()->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    QSet<QRgb> colours;
    for (int y = 0; y < shot.height(); y += 4)
        for (int x = 0; x < shot.width(); x += 4)
            colours.insert(shot.pixel(x, y));
    EXPECT_GT(colours.size(), 8) << "the grabbed surface is uniform";

    // Its mouse is the control's.
    int clicks = 0;
    surface.events().click = [&](int) { ++clicks; };
    surface.raiseClick();
    EXPECT_EQ(clicks, 1);
}

TEST_F(MpvPlayerTest, AtTheEndItStandsOnTheLastPositionAndPlayStartsAgain)
{
    open(writeTone(dir, QStringLiteral("short.wav"), 1));
    player->setCurrentPosition(0.6);
    player->play();
    ASSERT_TRUE(waitUntil([&] { return !player->isPlaying(); }, 5000)) << "never reached the end";
    const double end = player->currentPosition();
    EXPECT_NEAR(end, 1.0, 0.05);
    EXPECT_TRUE(player->atEnd());
    // Play at the end starts again from the beginning.
    player->play();
    EXPECT_FALSE(player->atEnd());
    EXPECT_TRUE(waitUntil([&] { return player->isPlaying() && player->currentPosition() > 0.05; }, 3000));
    EXPECT_LT(player->currentPosition(), 0.9);
    ASSERT_TRUE(waitUntil([&] { return !player->isPlaying(); }, 5000));

    EXPECT_TRUE(player->atEnd());

    // A seek at the end does not start it again.
    player->setCurrentPosition(0.5);
    pumpFor(300);
    EXPECT_FALSE(player->atEnd());
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->currentPosition(), 0.5);
    player->setCurrentPosition(5.0);
    EXPECT_EQ(player->currentPosition(), 1.0) << "a seek past the end lands at the end";
}

TEST_F(MpvPlayerTest, AutomaticStartPlaysAFileAsSoonAsItIsSet)
{
    player->setAutoStart(true);
    open(writeTone(dir, QStringLiteral("word.wav"), 2));
    player->setCurrentPosition(0);
    EXPECT_TRUE(waitUntil([&] { return player->currentPosition() > 0.1; }, 3000));
}

TEST_F(MpvPlayerTest, AFileThatCannotBeOpenedIsSilentAndStandsStill)
{
    const QString damaged = writeFile(dir, QStringLiteral("bad.mp3"), QByteArray(4096, '\x5a'));
    for (const QString &path : {dir.filePath(QStringLiteral("missing.mp3")), damaged}) {
        player->setUrl(path);
        player->setCurrentPosition(1.5);
        player->play();
        pumpFor(500);
        EXPECT_FALSE(player->isLoaded()) << path.toStdString();
        EXPECT_FALSE(player->isPlaying());
        EXPECT_EQ(player->currentPosition(), 1.5);
    }
    // And the player still works afterwards.
    open(writeTone(dir, QStringLiteral("tone.wav"), 2));
    const auto [gained, took] = playFor(500);
    EXPECT_GT(gained, 0.1);
    (void)took;
}

TEST(RealEngineFactory, IsInstalledByDefaultAndItsPlayerRunsOnTheMachinesOutput)
{
    media::setEngineFactory(nullptr);
    // The system's audio output, whatever this machine has: with no sound device the player
    // falls back to none and its clock still runs.
    std::unique_ptr<media::Player> player = media::createPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_NE(dynamic_cast<media::MpvPlayer *>(player.get()), nullptr);
    EXPECT_NE(media::createMciDevice(), nullptr);
    EXPECT_NE(media::createSoundPlayer(), nullptr);

    QTemporaryDir dir;
    player->setAutoStart(false);
    player->setVolume(0);
    player->setUrl(writeTone(dir, QStringLiteral("tone.wav"), 3));
    player->setCurrentPosition(0.5);
    player->play();
    EXPECT_TRUE(waitUntil([&] { return player->currentPosition() > 0.8; }, 5000));
}

TEST(MpvSoundPlayer, PlaysFilesOneAfterAnotherWithoutComplaint)
{
    QTemporaryDir dir;
    auto sounds = media::MpvSoundPlayer::create(QStringLiteral("null"));
    ASSERT_NE(sounds, nullptr);
    sounds->play(writeTone(dir, QStringLiteral("a.wav"), 1));
    pumpFor(100);
    sounds->play(writeTone(dir, QStringLiteral("b.wav"), 1));
    sounds->play(dir.filePath(QStringLiteral("missing.wav")));
    sounds->play(QString());
    pumpFor(100);
}

} // namespace

// A program that holds the engines until its first frame makes its players at once; what it
// tells them meanwhile is carried out, in its order, once libmpv has opened.
TEST(HeldEngines, APlayerMadeDuringTheHoldCarriesOutItsCommandsOnceReleased)
{
    ASSERT_TRUE(media::mpvLibraryInstalled());
    ASSERT_FALSE(media::mpvApiIfOpened()) << "this process opened libmpv before the test";
    media::holdEngines();
    std::unique_ptr<media::MpvPlayer> player = media::MpvPlayer::create(QStringLiteral("null"));
    ASSERT_NE(player, nullptr);
    // Made and dropped during the hold: its late handle must not be made for it.
    media::MpvPlayer::create(QStringLiteral("null")).reset();

    QTemporaryDir dir;
    player->setAutoStart(false);
    player->setUrl(mediatest::writeTone(dir, QStringLiteral("tone.wav"), 4));
    player->setCurrentPosition(1.5);
    player->play();
    mediatest::pumpFor(300);
    EXPECT_FALSE(media::mpvApiIfOpened()) << "libmpv opened during the hold";
    EXPECT_FALSE(player->isLoaded());

    media::releaseEngines();
    ASSERT_TRUE(mediatest::waitUntil([&] { return player->isPlaying() && player->currentPosition() > 1.6; }, 5000));
    EXPECT_LT(player->currentPosition(), 3.0) << "it played from where it was set";
    player->pause();
}

// Something that needs mpv's own answer during the hold opens the library then and gets it.
TEST(HeldEngines, AnAnswerAskedForDuringTheHoldWaitsForTheLibrary)
{
    media::holdEngines();
    std::unique_ptr<media::MpvPlayer> player = media::MpvPlayer::create(QStringLiteral("null"));
    ASSERT_NE(player, nullptr);
    QTemporaryDir dir;
    player->setAutoStart(false);
    player->setUrl(mediatest::writeTone(dir, QStringLiteral("tone.wav"), 2));
    EXPECT_TRUE(player->setEngineOption(QStringLiteral("volume"), QStringLiteral("50")));
    EXPECT_TRUE(media::mpvApiIfOpened());
    EXPECT_TRUE(mediatest::waitUntil([&] { return player->isLoaded(); }, 5000)) << "the kept file was opened";
    media::releaseEngines();
}
