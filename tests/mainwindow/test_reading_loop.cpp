// The reading loop on the virtual clock: each sentence heard from its start to just past its
// end, the read count and the interval, the move to the next sentence and the modes' rules.
// Lesson 1 of the fixture: sentence 1 from 0.5 s to 1.5 s, 2 from 2 s to 3 s, 3 from 3.5 s to
// 4.5 s. The poll looks every 10 ms, and every millisecond or two near the end; a position equal
// to the end is still in the sentence, so a one-second sentence stops 1001 ms after it started.
#include "playback_fixture.h"

#include <cmath>

namespace {

using fixture::EachEngine;
using fixture::Engine;

// Each reading pauses on the first position past its end, a millisecond after it, and the
// interval, which starts at the pause, ends where the end time plus the interval says.
TEST_P(EachEngine, SentenceStudyReadsCountTimesWithTheIntervalThenMovesOn)
{
    Form1 &f = startWith(GetParam());
    f.SenReadCount = 3;
    f.PlayMode = 1;
    f.Timer3.setInterval(2000);
    show(f, 2, 1);
    Trace t(*this, f);
    f.SenPlaySound();
    t.look();
    t.run(9040);
    EXPECT_EQ(t.events,
              QStringList({"play 1 from 0.5 @0", "stop at 1.501 @1001", "play 1 from 0.5 @3001", "stop at 1.501 @4002",
                           "play 1 from 0.5 @6002", "stop at 1.501 @7003", "play 2 from 2 @9003"}));
    EXPECT_EQ(f.SenIndex, 2);
    EXPECT_TRUE(f.ReadTimer.enabled());
    EXPECT_EQ(f.CurrentReadCount, 0);
}

TEST_P(EachEngine, AutoAdvanceWrapsFromTheLastSentenceToTheFirst)
{
    Form1 &f = startWith(GetParam());
    f.SenReadCount = 1;
    f.PlayMode = 1;
    f.Timer3.setInterval(10);
    show(f, 2, 3);
    Trace t(*this, f);
    f.SenPlaySound();
    t.look();
    t.run(3100);
    // A whole lap: the last sentence, then the first, on without end.
    EXPECT_EQ(t.events,
              QStringList({"play 3 from 3.5 @0", "stop at 4.501 @1001", "play 1 from 0.5 @1011", "stop at 1.501 @2012",
                           "play 2 from 2 @2022", "stop at 3.001 @3023", "play 3 from 3.5 @3033"}));
}

TEST_P(EachEngine, CountZeroReadsNothingOnEntryAndThePlayButtonReadsOnce)
{
    Form1 &f = startWith(GetParam());
    f.SenReadCount = 0;
    f.PlayMode = 1;
    f.Timer3.setInterval(10);
    show(f, 2, 1);
    Trace t(*this, f);
    f.SenPlaySound();
    t.run(5000);
    EXPECT_TRUE(t.events.isEmpty()) << t.events.join(QLatin1Char('\n')).toStdString();

    f.SenPlayCommand_Click();
    t.look();
    t.run(5000);
    EXPECT_EQ(t.events, QStringList({"play 1 from 0.5 @5000", "stop at 1.501 @6001"}));
    EXPECT_EQ(f.SenIndex, 1) << "a count of 0 never moves on";
    EXPECT_EQ(f.CurrentReadCount, 1);
}

TEST_P(EachEngine, ACountLoweredBelowTheReadingsMadeNeitherReplaysNorMovesOn)
{
    Form1 &f = startWith(GetParam());
    f.SenReadCount = 3;
    f.PlayMode = 1;
    f.Timer3.setInterval(2000);
    show(f, 2, 1);
    Trace t(*this, f);
    f.SenPlaySound();
    t.look();
    t.run(4100); // two readings made, waiting for the third
    ASSERT_EQ(f.CurrentReadCount, 2);
    ASSERT_TRUE(f.Timer3.enabled());
    f.SenReadCount = 1;
    t.run(10000);
    EXPECT_EQ(t.events.size(), 4) << t.events.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(f.SenIndex, 1);
    EXPECT_FALSE(f.Timer3.enabled());
    EXPECT_FALSE(f.ReadTimer.enabled());
}

TEST_P(EachEngine, PlayDuringTheWaitStartsTheCountAgain)
{
    Form1 &f = startWith(GetParam());
    f.SenReadCount = 2;
    f.PlayMode = 1;
    f.Timer3.setInterval(2000);
    show(f, 2, 1);
    Trace t(*this, f);
    f.SenPlaySound();
    t.look();
    t.run(1500); // the first reading ended at 1010; the wait runs
    ASSERT_TRUE(f.Timer3.enabled());
    f.SenPlayCommand_Click();
    EXPECT_FALSE(f.Timer3.enabled()) << "the wait is cancelled";
    EXPECT_EQ(f.CurrentReadCount, 0);
    t.look();
    t.run(6600);
    // Two more readings from the press, then the move one interval later.
    EXPECT_EQ(t.events,
              QStringList({"play 1 from 0.5 @0", "stop at 1.501 @1001", "play 1 from 0.5 @1500", "stop at 1.501 @2501",
                           "play 1 from 0.5 @4501", "stop at 1.501 @5502", "play 2 from 2 @7502"}));
}

TEST_P(EachEngine, ACountedModeRepeatsItsSentenceAndStaysOnIt)
{
    struct Case {
        int mode;
        double Form1::*count;
        tk::Timer Form1::*timer;
    };
    const Case cases[] = {
        {2, &Form1::SenReadCount, &Form1::Timer3},
        {4, &Form1::WriteReadCount, &Form1::Timer4},
        {7, &Form1::PenReadCount, &Form1::Timer7},
        {8, &Form1::ClickReadCount, &Form1::Timer6},
    };
    for (const Case &c : cases) {
        Form1 &f = startWith(GetParam());
        f.PlayMode = 0; // sentence study without the move stays too
        f.*c.count = 2;
        (f.*c.timer).setInterval(500);
        show(f, c.mode, 2);
        Trace t(*this, f);
        f.SenPlaySound();
        t.look();
        t.run(6000);
        EXPECT_EQ(t.events, QStringList({"play 2 from 2 @0", "stop at 3.001 @1001", "play 2 from 2 @1501",
                                         "stop at 3.001 @2502"}))
            << "mode " << c.mode;
        EXPECT_EQ(f.SenIndex, 2) << "mode " << c.mode;
        EXPECT_EQ(f.CurrentReadCount, 2) << "mode " << c.mode;
        EXPECT_FALSE(f.ReadTimer.enabled());
    }
}

TEST_P(EachEngine, TranslationMediaAndReadAfterReadEachSentenceOnceWhateverTheCounts)
{
    for (int mode : {3, 5, 6}) {
        for (double count : {0.0, 5.0}) {
            Form1 &f = startWith(GetParam());
            f.SenReadCount = f.WriteReadCount = f.AllReadCount = f.ClickReadCount = f.PenReadCount = count;
            show(f, mode, 3);
            Trace t(*this, f);
            f.SenPlaySound();
            t.look();
            t.run(5000);
            EXPECT_EQ(t.events, QStringList({"play 3 from 3.5 @0", "stop at 4.501 @1001"}))
                << "mode " << mode << " count " << count;
            for (tk::Timer *timer : {&f.ReadTimer, &f.Timer3, &f.Timer4, &f.Timer5, &f.Timer6, &f.Timer7})
                EXPECT_FALSE(timer->enabled()) << timer->name().toStdString() << " mode " << mode;
            EXPECT_TRUE(f.VideoReadCommand.visible()) << "the play button returns at the end";
            EXPECT_FALSE(f.VideoPauseCommand.visible());
        }
    }
}

TEST_P(EachEngine, FullTextArmsItsOwnRepeatTimer)
{
    Form1 &f = startWith(GetParam());
    f.AllReadCount = 2;
    f.Timer5.setInterval(1000);
    show(f, 1, 1);
    Trace t(*this, f);
    f.SenPlaySound();
    t.look();
    t.run(1010);
    EXPECT_EQ(t.events, QStringList({"play 1 from 0.5 @0", "stop at 1.501 @1001"}));
    EXPECT_TRUE(f.Timer5.enabled());
    EXPECT_EQ(f.CurrentReadCount, 1);
}

TEST_P(EachEngine, FillInReadsNothingOnEntryAndLetsAReadingRunOn)
{
    Form1 &f = startWith(GetParam());
    f.SenReadCount = 1;
    show(f, 9, 1);
    Trace t(*this, f);
    f.SenPlaySound();
    t.run(3000);
    EXPECT_TRUE(t.events.isEmpty());

    // 读句 reads it once.
    f.SenPlayCommand_Click();
    t.look();
    t.run(3000);
    EXPECT_EQ(t.events, QStringList({"play 1 from 0.5 @3000", "stop at 1.501 @4001"}));

    // A sentence entered while a reading runs: nothing is started, the poll goes on and stops
    // the player past the new sentence's end.
    t.events.clear();
    f.SenPlayCommand_Click();
    t.look();
    t.run(500);
    show(f, 9, 2);
    f.SenPlaySound();
    t.run(3000);
    EXPECT_EQ(t.events, QStringList({"play 1 from 0.5 @6000", "stop at 3.001 @8501"}));
}

TEST_P(EachEngine, ARecordingThatCannotBeOpenedIsSilentAndThePollWaits)
{
    engines.setMissing(recording());
    Form1 &f = startWith(GetParam());
    f.SenReadCount = 3;
    show(f, 2, 1);
    Trace t(*this, f);
    f.SenPlaySound();
    t.look();
    t.run(10000);
    EXPECT_TRUE(t.events.isEmpty());
    EXPECT_TRUE(f.ReadTimer.enabled()) << "it waits for progress that never comes";
    EXPECT_EQ(f.CurrentReadCount, 0);
    // A mode tab or a step stops it as usual; a play starts the same wait again.
    f.SenPlayCommand_Click();
    EXPECT_TRUE(f.ReadTimer.enabled());
}

TEST_P(EachEngine, TheEndIsStrictlyPastTheEndTimeInTheEnginesUnit)
{
    folder.writeGbk(QStringLiteral("Book/新英语900句/1.dat"),
                    fixture::lessonText({fixture::record("Long one", "长句", 10, 12.5)}));
    folder.writeGbk(QStringLiteral("SETTING/Set.dat"), fixture::setDat({{2, "1"}}));
    Form1 &f = startWith(GetParam());
    show(f, 3, 1);
    const bool backup = GetParam() == Engine::Backup;
    EXPECT_EQ(f.SenEnd, backup ? 12500 : 12.5);
    f.SenPlaySound();
    f.VoicePause(); // the test moves the position by hand from here
    struct Step {
        double seconds;
        bool ends;
    };
    // Whole milliseconds under the backup engine: the first position above 12,500 ms is 12,501.
    const Step steps[] = {{12.49, false}, {12.5, false}, {backup ? 12.501 : 12.5000001, true}};
    for (const Step &s : steps) {
        if (backup)
            mci(f).setPosition(static_cast<qint64>(std::llround(s.seconds * 1000)));
        else
            player(f)->setPosition(s.seconds);
        clock().advance(10);
        EXPECT_EQ(f.ReadTimer.enabled(), !s.ends) << s.seconds;
    }
    EXPECT_EQ(f.CurrentReadCount, 1);
}

// The whole way from the settings file: its engine, read count, interval and advance mode, and
// the lesson load that reads the saved sentence (sentence 2 in mode 2).
TEST_P(EachEngine, TheStartReadsTheSavedSentenceByTheSavedSettings)
{
    const bool backup = GetParam() == Engine::Backup;
    folder.writeGbk(QStringLiteral("SETTING/Set.dat"),
                    fixture::setDat({{10, "3"}, {11, "2000"}, {25, "1"}, {34, backup ? "1" : "2"}}));
    Form1 &f = start();
    ASSERT_EQ(f.Option3.value(), backup);
    EXPECT_EQ(f.VoiceForm.exists(), !backup);
    if (!backup) {
        EXPECT_EQ(player(f)->url(), recording());
    }
    Trace t(*this, f);
    t.run(9040);
    EXPECT_EQ(t.events,
              QStringList({"play 2 from 2 @0", "stop at 3.001 @1001", "play 2 from 2 @3001", "stop at 3.001 @4002",
                           "play 2 from 2 @6002", "stop at 3.001 @7003", "play 3 from 3.5 @9003"}));
}

INSTANTIATE_TEST_SUITE_P(Engines, EachEngine, ::testing::Values(Engine::Backup, Engine::Default),
                         [](const auto &info) { return std::string(fixture::engineName(info.param)); });

using fixture::PlaybackTest;

// At half speed the end comes twice as late, and the poll, which looks often only near it, still
// pauses a millisecond past it; a new reading far from its end polls every 10 ms again.
TEST_F(PlaybackTest, AtHalfSpeedThePollStillPausesJustPastTheEnd)
{
    Form1 &f = startWith(Engine::Default);
    f.Form2.SlowRate.click();
    f.SenReadCount = 2;
    f.Timer3.setInterval(1000);
    show(f, 2, 1);
    Trace t(*this, f);
    f.SenPlaySound();
    t.look();
    t.run(4000); // in the middle of the second reading
    ASSERT_TRUE(f.ReadTimer.enabled());
    EXPECT_EQ(f.ReadTimer.interval(), 10);
    t.run(2000);
    EXPECT_EQ(t.events, QStringList({"play 1 from 0.5 @0", "stop at 1.5005 @2001", "play 1 from 0.5 @3001",
                                     "stop at 1.5005 @5002"}));
}

TEST_F(PlaybackTest, CloseTimerStopsTheRepeatTimersButNotThePoll)
{
    Form1 &f = startWith(Engine::Backup);
    for (tk::Timer *t : {&f.ReadTimer, &f.Timer3, &f.Timer4, &f.Timer5, &f.Timer6, &f.Timer7})
        t->setEnabled(true);
    f.CloseTimer();
    EXPECT_TRUE(f.ReadTimer.enabled());
    for (tk::Timer *t : {&f.Timer3, &f.Timer4, &f.Timer5, &f.Timer6, &f.Timer7})
        EXPECT_FALSE(t->enabled()) << t->name().toStdString();
}

} // namespace
