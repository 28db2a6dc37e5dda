// The fake engines that the form tests run on: their clock is the virtual one, so a test can
// let a sentence play for exactly as long as it likes.
#include "media/fakes.h"

#include "tests/harness/environment.h"
#include "toolkit/picturebox.h"

#include <gtest/gtest.h>

namespace {

using harness::HarnessTest;
using Mode = media::MciDevice::Mode;

// Runs the fake engines on the virtual clock and checks what a form test can rely on: positions,
// ends, errors and written-down calls. A test tells engines about its files (length, missing)
// before handing them to a player or device, then moves clock() forward and reads the result, so
// no real time passes and the figures come out exact. The engines object is also the installed
// factory, so the free media::create functions and engines.createPlayer() both lead to fakes that
// it lists. Players count in seconds, MCI devices in milliseconds.
class FakeEnginesTest : public HarnessTest {
protected:
    // Made anew for each test, so the log and the lists start empty and at(0) is the first fake
    // that the test creates. As a member of the derived class it goes before the harness base
    // does.
    media::FakeEngines engines;
};

TEST_F(FakeEnginesTest, PlayerPositionFollowsTheClockAtItsRate)
{
    // Lengths are given in seconds, for players and MCI devices alike.
    engines.setLength(QStringLiteral("/p/1.mp3"), 10);
    auto player = engines.createPlayer();
    ASSERT_NE(player, nullptr);
    player->setAutoStart(false);
    player->setUrl(QStringLiteral("/p/1.mp3"));
    clock().advance(1000);
    EXPECT_EQ(player->currentPosition(), 0.0) << "waits for play";

    player->play();
    clock().advance(1500);
    EXPECT_DOUBLE_EQ(player->currentPosition(), 1.5);
    // The new rate counts only from here on: the 1.5 s already played stay, and 1000 ms at 0.5 add
    // 0.5 s, which makes 2.0.
    player->setRate(0.5);
    clock().advance(1000);
    EXPECT_DOUBLE_EQ(player->currentPosition(), 2.0) << "half a second per second";
    player->setRate(1.0);

    player->pause();
    clock().advance(5000);
    EXPECT_DOUBLE_EQ(player->currentPosition(), 2.0) << "pause freezes it";

    // A seek while paused reads back its target; play goes on from there.
    player->setCurrentPosition(7.25);
    EXPECT_EQ(player->currentPosition(), 7.25);
    clock().advance(300);
    EXPECT_EQ(player->currentPosition(), 7.25);
    player->play();
    clock().advance(250);
    EXPECT_DOUBLE_EQ(player->currentPosition(), 7.5);

    // The end of the file: it stays there, no longer playing; play starts again from 0.
    clock().advance(60000);
    // 7.5 s plus 60 s would be 67.5, but the position is held at the file's length.
    EXPECT_EQ(player->currentPosition(), 10.0);
    EXPECT_FALSE(player->isPlaying());
    player->play();
    clock().advance(100);
    EXPECT_DOUBLE_EQ(player->currentPosition(), 0.1);

    // Unlike pause, stop gives up the place and goes back to 0.
    player->stop();
    EXPECT_EQ(player->currentPosition(), 0.0);
    EXPECT_FALSE(player->isPlaying());
}

// Each player keeps its own calls, and engines.log keeps those of all players in the order they
// came, with a player number that starts at 1. Both hold the arguments as they were passed, before
// any limit is applied.
TEST_F(FakeEnginesTest, PlayerWritesDownEveryCallAndKeepsTheRealRules)
{
    engines.setMissing(QStringLiteral("/w/x/missing.wav"));
    auto lesson = engines.createPlayer();
    auto word = engines.createPlayer();
    lesson->setAutoStart(false);
    lesson->setVolume(150);
    lesson->setUrl(QStringLiteral("/p/1.mp3"));
    lesson->setRate(0.75);
    word->setVolume(70);
    word->setUrl(QStringLiteral("/w/a/apple.wav"));
    word->setCurrentPosition(0);

    // The volume is cut to 100, although the call list below still shows the 150 that was asked
    // for.
    EXPECT_EQ(lesson->volume(), 100);
    EXPECT_EQ(lesson->rate(), 1.0) << "only 1.0 and 0.5 exist";
    // Nobody called setAutoStart on this player, so this also fixes that automatic start is on by
    // default.
    EXPECT_TRUE(word->isPlaying()) << "automatic start plays as soon as the file is set";
    EXPECT_FALSE(lesson->isPlaying());
    // A plain pointer to the fake that lesson owns; it must not be used after lesson.reset()
    // below.
    auto *fake = engines.players().at(0);
    EXPECT_EQ(fake->calls, QStringList({"setAutoStart(false)", "setVolume(150)", "setUrl(/p/1.mp3)", "setRate(0.75)"}));
    EXPECT_EQ(engines.log, QStringList({"createPlayer()", "createPlayer()", "player1.setAutoStart(false)",
                                        "player1.setVolume(150)", "player1.setUrl(/p/1.mp3)", "player1.setRate(0.75)",
                                        "player2.setVolume(70)", "player2.setUrl(/w/a/apple.wav)",
                                        "player2.setCurrentPosition(0)"}));

    // A missing file is silent: nothing plays, the position stays where it was put.
    word->setUrl(QStringLiteral("/w/x/missing.wav"));
    word->setCurrentPosition(1.5);
    word->play();
    clock().advance(2000);
    EXPECT_FALSE(word->isPlaying());
    EXPECT_EQ(word->currentPosition(), 1.5);

    // The video surface is a real control: its click is the player's.
    int clicks = 0;
    lesson->videoSurface().events().click = [&](int) { ++clicks; };
    lesson->videoSurface().raiseClick();
    EXPECT_EQ(clicks, 1);

    // Only word is left, so the list of fakes follows the owners' lifetimes.
    lesson.reset();
    EXPECT_EQ(engines.players().size(), 1u) << "a destroyed fake leaves the list";
}

// The flag is read at each creation, and a refused creation still counts as an attempt. Forms have
// to cope with the null.
TEST_F(FakeEnginesTest, APlayerThatCannotBeCreatedIsNull)
{
    engines.playerCreatable = false;
    EXPECT_EQ(media::createPlayer(), nullptr);
    EXPECT_EQ(engines.playerAttempts, 1);
    engines.playerCreatable = true;
    EXPECT_NE(media::createPlayer(), nullptr);
}

// Factories nest: a newer FakeEngines takes over while it lives, and its destruction brings back
// the one before it, not the default.
TEST_F(FakeEnginesTest, TheFactoryIsInstalledForItsLifetime)
{
    media::EngineFactory *outer = &media::engineFactory();
    EXPECT_EQ(outer, &engines);
    {
        media::FakeEngines inner;
        EXPECT_EQ(&media::engineFactory(), &inner);
        // Declared after inner, so it is destroyed first, while its factory still exists.
        auto orphan = media::createMciDevice();
        (void)orphan;
    }
    EXPECT_EQ(&media::engineFactory(), outer);
}

// Traces one file of 12500 ms: play from 3000, 1200 ms on to 4200, stop, 800 ms more to 5000, then
// the remaining 7500 ms to the end.
TEST_F(FakeEnginesTest, MciDevicePlaysFromItsStartPointAndRaisesDoneAtTheEnd)
{
    engines.setLength(QStringLiteral("/p/1.mp3"), 12.5);
    auto device = media::createMciDevice();
    tk::PictureBox picture9;
    picture9.setName(QStringLiteral("Picture9"));
    int done = 0;
    qint64 doneAt = -1;
    // Keeps the virtual time of the event, so the test can check when it came and not only that it
    // came.
    device->done = [&] { ++done; doneAt = clock().nowMs(); };

    device->command(QStringLiteral("close"));
    device->setNotify(true);
    device->setTimeFormat(0);
    device->setDisplayWindow(&picture9);
    device->setFileName(QStringLiteral("/p/1.mp3"));
    // Command names work in either case, and the call list keeps the spelling used.
    device->command(QStringLiteral("Open"));
    EXPECT_EQ(device->error(), 0);
    EXPECT_EQ(device->length(), 12500);

    // A start point moves nothing until the play.
    device->setFrom(3000);
    clock().advance(500);
    EXPECT_EQ(device->position(), 0);
    device->command(QStringLiteral("play"));
    EXPECT_EQ(device->position(), 3000);
    clock().advance(1200);
    EXPECT_EQ(device->position(), 4200);
    device->command(QStringLiteral("stop"));
    clock().advance(1000);
    EXPECT_EQ(device->position(), 4200) << "stop keeps the place";
    device->command(QStringLiteral("play"));
    clock().advance(800);
    EXPECT_EQ(device->position(), 5000) << "a play without a start point goes on";

    // 12500 less 5000 leaves 7500 ms. The advance of 20000 goes well past that, so doneAt matches
    // only if the event is raised at its own moment within the advance, not after it.
    const qint64 end = clock().nowMs() + 7500;
    clock().advance(20000);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(doneAt, end);
    EXPECT_EQ(device->mode(), Mode::Stopped);
    EXPECT_EQ(device->position(), 12500);

    auto *fake = engines.mciDevices().at(0);
    // Only settings and commands are written down; reading error, length or position leaves no
    // entry.
    EXPECT_EQ(fake->calls,
              QStringList({"Command=close", "Notify=true", "TimeFormat=0", "DisplayWindow=Picture9",
                           "FileName=/p/1.mp3", "Command=Open", "From=3000", "Command=play", "Command=stop",
                           "Command=play"}));
    EXPECT_EQ(device->displayWindow(), &picture9);
}

// A failure shows only in error(): the calls after a failed open are accepted, but move nothing
// and leave the device not open.
TEST_F(FakeEnginesTest, MciDeviceErrorsAreSilent)
{
    engines.setMissing(QStringLiteral("/p/gone.mp3"));
    auto device = media::createMciDevice();
    device->setFileName(QStringLiteral("/p/gone.mp3"));
    device->command(QStringLiteral("open"));
    EXPECT_NE(device->error(), 0);
    device->setFrom(1000);
    device->command(QStringLiteral("play"));
    clock().advance(1000);
    EXPECT_EQ(device->position(), 0);
    EXPECT_EQ(device->mode(), Mode::NotOpen);
    device->setFileName(QStringLiteral("/p/here.mp3"));
    device->command(QStringLiteral("open"));
    device->command(QStringLiteral("record"));
    EXPECT_NE(device->error(), 0) << "only a wave-audio device records";
    device->command(QStringLiteral("frobnicate"));
    EXPECT_NE(device->error(), 0);
}

// The length of a recording is the virtual time between record and stop, here 2400 ms.
TEST_F(FakeEnginesTest, RecorderRecordsForAsLongAsTheClockRunsAndPlaysItBack)
{
    auto recorder = media::createMciDevice();
    int done = 0;
    recorder->done = [&] { ++done; };
    auto startRecording = [&] {
        recorder->setNotify(false);
        recorder->setWait(true);
        recorder->setShareable(false);
        recorder->setDeviceType(QStringLiteral("WaveAudio"));
        // Closes what the previous round left open, so the same device can open the file again and
        // record afresh.
        recorder->command(QStringLiteral("close"));
        recorder->setFileName(QStringLiteral("/app/Recorder.wav"));
        recorder->command(QStringLiteral("open"));
        recorder->command(QStringLiteral("record"));
    };
    startRecording();
    EXPECT_EQ(recorder->mode(), Mode::Recording);
    clock().advance(2400);
    recorder->command(QStringLiteral("stop"));
    EXPECT_EQ(recorder->length(), 2400);
    recorder->setFrom(0);
    recorder->command(QStringLiteral("play"));
    clock().advance(1000);
    EXPECT_EQ(recorder->position(), 1000);
    clock().advance(2000);
    // 1000 and 2000 ms pass the end at 2400. The count runs from the start of the test, so
    // recording and stopping raised nothing.
    EXPECT_EQ(done, 1);

    // A new recording replaces the last one.
    startRecording();
    clock().advance(700);
    recorder->command(QStringLiteral("stop"));
    EXPECT_EQ(recorder->length(), 700);

    // Without an input device nothing is recorded and nothing is heard.
    engines.noInputDevice = true;
    // The same device as before: the lack of an input is noticed when recording starts, and the
    // earlier 700 ms do not remain as its length.
    startRecording();
    EXPECT_NE(recorder->error(), 0);
    clock().advance(1000);
    recorder->command(QStringLiteral("stop"));
    EXPECT_EQ(recorder->length(), 0);
}

// type.wav lasts 100 ms and is replaced after 50, which counts as one cut. A sound that has run
// out leaves playing() empty, and the next play then cuts nothing.
TEST_F(FakeEnginesTest, ANewSoundCutsOffTheOnePlaying)
{
    auto sounds = media::createSoundPlayer();
    engines.setLength(QStringLiteral("/s/type.wav"), 0.1);
    sounds->play(QStringLiteral("/s/type.wav"));
    clock().advance(50);
    sounds->play(QStringLiteral("/s/wrong.wav"));
    auto *fake = engines.soundPlayers().at(0);
    EXPECT_EQ(fake->cutOff, 1);
    EXPECT_EQ(fake->playing(), QStringLiteral("/s/wrong.wav"));
    clock().advance(300);
    EXPECT_EQ(fake->playing(), QString());
    sounds->play(QStringLiteral("/s/type.wav"));
    EXPECT_EQ(fake->cutOff, 1) << "the last one had ended";
    // A sound that was cut off is listed like the others.
    EXPECT_EQ(fake->played, QStringList({"/s/type.wav", "/s/wrong.wav", "/s/type.wav"}));
}

} // namespace
