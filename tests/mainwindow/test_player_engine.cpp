// The two engines behind the eight player operations, the word sounds and the player windows,
// on the fake engines.
#include "playback_fixture.h"

#include "playback/player_rules.h"

#include <QRegularExpression>

namespace {

using fixture::Engine;
using fixture::PlaybackTest;

TEST(MainPlayerVolume, FollowsTheBookNameRules)
{
    // The rows probe where each match ends. 新概念英语 counts as a beginning, so anything after it
    // still gives 70, while the other titles must match whole: one trailing space or digit drops
    // them to the 100 that every unlisted name gets, the empty one included.
    const std::pair<const char *, int> cases[] = {
        {"英语900句视频版", 50},
        {"走遍美国", 50},
        {"英语口语8000句", 50},
        {"出国实用英语会话", 70},
        {"纵横美国", 70},
        {"办公室实用英语口语", 70},
        {"英语900句经典版", 70},
        {"新概念英语第二册", 70},
        {"新概念英语", 70},
        {"新概念英语随便什么", 70},
        {"新概念英", 100},         // shorter than the series name
        {"走遍美国 ", 100},        // exact names only
        {"英语900句视频版2", 100}, // exact names only
        {"新英语900句", 100},
        {"", 100},
    };
    for (const auto &[name, volume] : cases)
        EXPECT_EQ(playback::MainPlayerVolume(QString::fromUtf8(name)), volume) << name;
}

TEST_F(PlaybackTest, BackupEngineSetsAndOpensItsTwoDevices)
{
    Form1 &f = startWith(Engine::Backup);
    // Startup has already sent commands to the devices, so the log is emptied to leave just what
    // the two calls below send.
    engines.log.clear();
    f.VoiceSet();
    f.VoiceOpen();
    // The whole list is compared, so an extra, missing or reordered command fails. Both devices
    // are closed and configured before the recording is named and opened on mci1; mci2 gets no
    // file here, since a word sound names its own later.
    EXPECT_EQ(engines.log, QStringList({"mci1.Command=close", "mci1.Shareable=false", "mci1.TimeFormat=0",
                                        "mci1.DisplayWindow=" + f.Picture9.name(), "mci2.Command=close",
                                        "mci2.Shareable=false", "mci2.TimeFormat=0", "mci1.FileName=" + recording(),
                                        "mci1.Command=Open"}));
    EXPECT_EQ(mci(f).displayWindow(), &f.Picture9);
    EXPECT_EQ(mci(f).mode(), media::MciDevice::Mode::Stopped);
    EXPECT_TRUE(engines.players().empty()) << "no player exists under the backup engine";
}

TEST_F(PlaybackTest, DefaultEngineSetsItsThreePlayers)
{
    Form1 &f = startWith(Engine::Default);
    // The name alone is changed and no lesson of that book is loaded. It decides the main volume,
    // 50 here, while both lesson players are still expected to hold the fixture's recording.
    f.BookName = QStringLiteral("走遍美国");
    f.VoiceSet();
    media::FakePlayer *main = player(f);
    auto *small = static_cast<media::FakePlayer *>(f.smallVideoPlayer());
    auto *word = static_cast<media::FakePlayer *>(f.wordPlayer());
    ASSERT_TRUE(main && small && word);
    EXPECT_FALSE(main->autoStart());
    EXPECT_FALSE(small->autoStart());
    EXPECT_TRUE(word->autoStart()) << "a word starts as soon as its file is set";
    EXPECT_EQ(main->volume(), 50);
    // The small player runs the same recording as the main one, so it is kept mute; otherwise the
    // sound would be heard twice.
    EXPECT_EQ(small->volume(), 0);
    EXPECT_EQ(word->volume(), 70);
    EXPECT_EQ(main->url(), recording());
    EXPECT_EQ(small->url(), recording());
}

TEST_F(PlaybackTest, BackupSeekIsTheStartOfTheNextPlayOnly)
{
    Form1 &f = startWith(Engine::Backup);
    show(f, 2, 2);
    // Under this engine sentence times are in milliseconds: sentence 2 starts at 2 s, hence 2000.
    // The default engine keeps the same start as 2.0 seconds.
    EXPECT_EQ(f.SenStart, 2000);
    // 700 is neither the beginning nor the sentence start, so a seek that took effect at once
    // would show in the position.
    mci(f).setPosition(700);
    f.VoiceSetPosition();
    f.VoicePause();
    EXPECT_EQ(mci(f).position(), 700) << "a seek followed by a pause moves nothing";
    // The seek is asked for again before the play, so the test leaves open whether the earlier one
    // outlives the pause.
    f.VoiceSetPosition();
    f.VoicePlay();
    EXPECT_EQ(mci(f).position(), 2000);
    clock().advance(250);
    // VoicePosition is a snapshot that this call refreshes; it must come after the clock has
    // moved. 2000 plus 250 ms of playing gives 2250.
    f.VoiceGetPosition();
    EXPECT_EQ(f.VoicePosition, 2250);
}

TEST_F(PlaybackTest, DefaultSeekMovesBothLessonPlayersAtOnce)
{
    Form1 &f = startWith(Engine::Default);
    show(f, 2, 2);
    EXPECT_EQ(f.SenStart, 2.0);
    auto *small = static_cast<media::FakePlayer *>(f.smallVideoPlayer());
    f.VoiceSetPosition();
    // No play comes between the seek and the checks, so the positions of 2.0 can come from the
    // seek alone, unlike under the backup engine.
    f.VoicePause();
    EXPECT_EQ(player(f)->currentPosition(), 2.0);
    EXPECT_EQ(small->currentPosition(), 2.0);
    EXPECT_FALSE(player(f)->isPlaying());
    EXPECT_FALSE(small->isPlaying());
    f.VoicePlay();
    clock().advance(125);
    f.VoiceGetPosition();
    EXPECT_DOUBLE_EQ(f.VoicePosition, 2.125) << "seconds with a fraction";
    EXPECT_TRUE(small->isPlaying());
    // The filter is case-sensitive: it finds reads named currentPosition but passes over
    // setCurrentPosition, so the seek above does not count.
    EXPECT_EQ(small->calls.filter(QStringLiteral("currentPosition")).size(), 0)
        << "only the main player is read";
}

TEST_F(PlaybackTest, BackupStartPointIsAWholeMillisecond)
{
    folder.writeGbk(QStringLiteral("Book/新英语900句/1.dat"),
                    fixture::lessonText({fixture::record("One", "一", 1.2345, 2), fixture::record("Two", "二", 2.0015, 3)}));
    Form1 &f = startWith(Engine::Backup);
    // Both values are needed to pin the rounding. 1.2345 s is 1234.5 ms and goes down to 1234,
    // where rounding halves up would give 1235; 2.0015 s is 2001.5 ms and goes up to 2002, where
    // cutting off would give 2001.
    for (const auto &[sen, from] : {std::pair{1, 1234}, std::pair{2, 2002}}) {
        show(f, 2, sen);
        f.VoiceSetPosition();
        EXPECT_EQ(mci(f).from(), from) << sen; // a half goes to the even neighbour
    }
}

// The small video opens at the sound's speed too, so its picture never runs ahead.
TEST_F(PlaybackTest, SlowRateOpensEveryLaterLessonOnBothLessonPlayers)
{
    Form1 &f = startWith(Engine::Default);
    auto *small = static_cast<media::FakePlayer *>(f.smallVideoPlayer());
    f.Form2.NormalRate.setChecked(false);
    // Two rounds, because a rate applied just to the first opening would pass a single one.
    for (int load = 0; load < 2; ++load) {
        f.VoiceSet();
        f.VoiceOpen();
        EXPECT_EQ(player(f)->rate(), 0.5);
        EXPECT_EQ(small->rate(), 0.5);
    }
    f.Form2.NormalRate.setChecked(true);
    f.VoiceOpen();
    EXPECT_EQ(player(f)->rate(), 1.0);
    EXPECT_EQ(small->rate(), 1.0);
}

TEST_F(PlaybackTest, TwoReadWordsWithinTenMillisecondsGiveOneSound)
{
    for (Engine e : {Engine::Backup, Engine::Default}) {
        Form1 &f = startWith(e);
        engines.log.clear();
        f.WordEnglishTextLabel.setCaption(QStringLiteral("hello"));
        f.ReadWord();
        clock().advance(5);
        f.ReadWord();
        EXPECT_TRUE(engines.log.isEmpty()) << "nothing before the tick";
        // Long enough for a 10 ms timer to tick many times, so a timer that failed to switch
        // itself off would open the word again.
        clock().advance(100);
        const QString path = folder.filePath(QStringLiteral("Word/h/hello.wav"));
        if (e == Engine::Backup) {
            EXPECT_EQ(engines.log, QStringList({"mci2.Command=close", "mci2.FileName=" + path, "mci2.Command=open",
                                                "mci2.Command=play"}));
        } else {
            auto *word = static_cast<media::FakePlayer *>(f.wordPlayer());
            EXPECT_EQ(word->calls.filter(QStringLiteral("setUrl")), QStringList({"setUrl(" + path + ")"}));
            // No play call is expected: this player starts by itself when its file is set, and the
            // last step puts it at the beginning.
            EXPECT_EQ(word->calls.last(), QStringLiteral("setCurrentPosition(0)"));
        }
        EXPECT_FALSE(f.Timer1.enabled());
    }
}

TEST_F(PlaybackTest, AWordSoundLooksInItsFirstLettersFolderAndOnlyThere)
{
    struct Case {
        const char *word;
        const char *file; // nullptr: silence
    };
    // The folder is the word's first character with its case kept, M for Monday and o for o'clock.
    // Separators, a bare "..", a line break and an empty caption open no file at all.
    const Case cases[] = {
        {"Monday", "Word/M/Monday.wav"},
        {"o'clock", "Word/o/o'clock.wav"},
        {"../../SETTING/Set", nullptr},
        {"a/b", nullptr},
        {"a\\b", nullptr},
        {"..", nullptr},
        {"bad\nword", nullptr},
        {"", nullptr},
    };
    for (Engine e : {Engine::Backup, Engine::Default}) {
        Form1 &f = startWith(e);
        for (const Case &c : cases) {
            engines.log.clear();
            f.WordEnglishTextLabel.setCaption(QString::fromUtf8(c.word));
            f.ReadWord();
            clock().advance(10);
            // One pattern serves both engines' logs: FileName= from the backup device, setUrl(
            // from a player. The latter entry ends with a bracket, which the expected ending below
            // has to include.
            const QStringList opened = engines.log.filter(QRegularExpression(QStringLiteral("FileName=|setUrl\\(")));
            if (!c.file) {
                EXPECT_TRUE(opened.isEmpty()) << c.word << " " << opened.join(QLatin1Char(' ')).toStdString();
                continue;
            }
            EXPECT_EQ(opened.size(), 1) << c.word;
            // value(0) yields an empty string when nothing was opened, so a failed count above is
            // reported without an out-of-range access.
            EXPECT_TRUE(opened.value(0).endsWith(folder.filePath(QString::fromUtf8(c.file)) +
                                                     (e == Engine::Default ? QStringLiteral(")") : QString())))
                    << opened.value(0).toStdString();
        }
    }
}

TEST_F(PlaybackTest, WordSoundStopStopsTheWordPlayerOfTheEngineInUse)
{
    Form1 &f = startWith(Engine::Backup);
    engines.log.clear();
    f.WordSoundStop();
    EXPECT_EQ(engines.log, QStringList({"mci2.Command=stop"}));

    Form1 &g = startWith(Engine::Default);
    g.WordSoundStop();
    // The player's own list also holds its setup calls, so just the last entry is compared.
    EXPECT_EQ(static_cast<media::FakePlayer *>(g.wordPlayer())->calls.last(), QStringLiteral("stop()"));
}

TEST_F(PlaybackTest, PlayerWindowsExistOnlyWhenThePlayerCanBeCreated)
{
    engines.playerCreatable = false;
    Form1 &f = start();
    // Cleared by hand so that the later 1 can come from LoadVideoForm alone; a failed load must
    // leave it at 0.
    f.WmpEnable = 0;
    f.LoadVideoForm();
    EXPECT_EQ(f.WmpEnable, 0);
    EXPECT_FALSE(f.VideoForm.exists());
    EXPECT_FALSE(f.VoiceForm.exists());
    // The operations under a default engine without its windows are silent, not a crash.
    f.Option4.setValue(true);
    f.VoiceSet();
    f.VoiceOpen();
    f.VoicePlay();
    f.VoiceGetPosition();
    f.WordSoundOpen();

    engines.playerCreatable = true;
    // The same form may try again after a failed load; nothing has to be restarted.
    f.LoadVideoForm();
    EXPECT_EQ(f.WmpEnable, 1);
    ASSERT_TRUE(f.VideoForm.exists() && f.VoiceForm.exists());
    EXPECT_EQ(engines.players().size(), 3u);
    EXPECT_EQ(f.VideoForm->width(), 2865);
    EXPECT_EQ(f.VideoForm->height(), 2310);
    media::VideoSurface &small = f.smallVideoPlayer()->videoSurface();
    EXPECT_EQ(small.container(), f.VideoForm.get());
    // The picture is wider than its window and cropped at both sides: it begins 150 left of the
    // edge and ends at 3060, which is 195 past the window's width of 2865.
    EXPECT_EQ(small.left(), -150);
    EXPECT_EQ(small.width(), 3210);
    EXPECT_EQ(f.mainPlayer()->videoSurface().container(), f.VoiceForm.get());

    // A placement made while a window is absent is where it appears.
    f.UnloadPlayerWindows();
    EXPECT_TRUE(engines.players().empty());
    // The dot addresses the holder, which accepts a move with no window behind it and keeps the
    // placement for the next load; the arrow needs an existing window.
    f.VoiceForm.move(1000, 2000, 8955, 4575);
    f.LoadVideoForm();
    EXPECT_EQ(f.VoiceForm->left(), 1000);
    EXPECT_EQ(f.VoiceForm->width(), 8955);
    EXPECT_EQ(f.mainPlayer()->videoSurface().width(), 8955) << "the big video fills its window";
}

} // namespace
