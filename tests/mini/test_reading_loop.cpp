// The reading loop on the virtual clock, under both engines: each sentence read the chosen
// number of times with the chosen pause, then the next sentence, the next lesson and the wrap
// from the end lesson to the start lesson; the loop's four states and the commands that move
// between them; the lesson load's recording rules. A reading stops at the sentence's end time
// itself (the poll is put there when the end comes before the next 30 ms poll).
#include "core/paths.h"
#include "mini_fixture.h"
#include "toolkit/keys.h"

namespace {

using minitest::EachEngine;
using minitest::Engine;
using minitest::MiniTest;
using minitest::record;
using minitest::S;

const QString kMnset = QStringLiteral("SETTING/mnset.dat");

enum class LoopState { Idle, Reading, Pause, Paused, PausedInPause };

LoopState stateOf(mini::Form1 &f)
{
    const bool poll = f.Timer1.enabled();
    const bool pause = f.Timer2.enabled();
    if (poll && !pause)
        return LoopState::Reading;
    if (!poll && pause)
        return f.AR10.caption() == S("继续") ? LoopState::PausedInPause : LoopState::Pause;
    if (!poll && !pause)
        return f.AR10.caption() == S("继续") ? LoopState::Paused : LoopState::Idle;
    return LoopState::Idle; // both on never happens; the tests would see Idle and fail
}

TEST_P(EachEngine, CountTwoPauseOneReadsEachSentenceTwiceThroughTheLessonsAndWraps)
{
    // End lesson 2, start lesson 2: lessons 1, 2, then 2 again without end.
    folder.writeGbk(kMnset, minitest::mnset({{4, S("2")}, {5, S("1")}, {8, S("第2课")}, {9, S("1")}}));
    mini::Form1 &f = start(GetParam());
    Trace t(*this, f);
    t.run(30000);
    const QStringList expected = {
        // The first reading at start counts once the saved count is in force.
        S("play 1.1 from 0.5 @0"),
        S("stop at 1.5 @1000"),
        S("play 1.1 from 0.5 @2010"),
        S("stop at 1.5 @3010"),
        S("play 1.2 from 2 @4020"),
        S("stop at 3 @5020"),
        S("play 1.2 from 2 @6030"),
        S("stop at 3 @7030"),
        S("play 1.3 from 3.5 @8040"),
        S("stop at 4.5 @9040"),
        S("play 1.3 from 3.5 @10050"),
        S("stop at 4.5 @11050"),
        S("play 2.1 from 0.5 @12060"),
        S("stop at 1.2 @12760"),
        S("play 2.1 from 0.5 @13770"),
        S("stop at 1.2 @14470"),
        S("play 2.2 from 2 @15480"),
        S("stop at 2.6 @16080"),
        S("play 2.2 from 2 @17090"),
        S("stop at 2.6 @17690"),
        // after the end lesson, the start lesson
        S("play 2.1 from 0.5 @18700"),
        S("stop at 1.2 @19400"),
        S("play 2.1 from 0.5 @20410"),
        S("stop at 1.2 @21110"),
        S("play 2.2 from 2 @22120"),
        S("stop at 2.6 @22720"),
        S("play 2.2 from 2 @23730"),
        S("stop at 2.6 @24330"),
        S("play 2.1 from 0.5 @25340"),
        S("stop at 1.2 @26040"),
        S("play 2.1 from 0.5 @27050"),
        S("stop at 1.2 @27750"),
        S("play 2.2 from 2 @28760"),
        S("stop at 2.6 @29360"),
    };
    EXPECT_EQ(t.events, expected);
}

TEST_P(EachEngine, TheLoopsStatesAndTheCommandsBetweenThem)
{
    folder.writeGbk(kMnset, minitest::mnset({{4, S("2")}, {5, S("2")}}));
    mini::Form1 &f = start(GetParam());
    EXPECT_EQ(stateOf(f), LoopState::Reading);
    clock().advance(1000);
    EXPECT_EQ(stateOf(f), LoopState::Pause);
    EXPECT_EQ(f.CurrentReadCount, 1);
    EXPECT_FALSE(playing(f));

    // Paused during the pause: the loop waits there, however long, until 继续.
    clock().advance(500);
    f.ar10_click();
    EXPECT_EQ(f.AR10.caption(), S("继续"));
    EXPECT_EQ(stateOf(f), LoopState::Paused);
    clock().advance(10000);
    EXPECT_EQ(stateOf(f), LoopState::Paused);
    EXPECT_FALSE(playing(f));
    EXPECT_EQ(f.Label3.caption(), S("1"));
    EXPECT_EQ(f.CurrentReadCount, 1);

    // 继续 resumes the pause for what was left of it (2010 ms less the 500 ms waited), which
    // then ends in the repeat step: the second reading.
    f.ar10_click();
    EXPECT_EQ(f.AR10.caption(), S("暂停"));
    EXPECT_EQ(stateOf(f), LoopState::Pause);
    EXPECT_FALSE(playing(f));
    clock().advance(1509);
    EXPECT_EQ(stateOf(f), LoopState::Pause);
    clock().advance(1);
    EXPECT_EQ(stateOf(f), LoopState::Reading);
    EXPECT_TRUE(playing(f));
    EXPECT_EQ(f.CurrentReadCount, 1);

    // Paused while reading, then continued where it stood.
    clock().advance(300);
    f.ar10_click();
    EXPECT_EQ(stateOf(f), LoopState::Paused);
    const double at = seconds(f);
    EXPECT_NEAR(at, 0.8, 1e-9);
    clock().advance(5000);
    EXPECT_EQ(stateOf(f), LoopState::Paused);
    EXPECT_EQ(seconds(f), at);
    f.ar10_click();
    EXPECT_EQ(f.AR10.caption(), S("暂停"));
    EXPECT_EQ(stateOf(f), LoopState::Reading);
    clock().advance(700);
    EXPECT_EQ(stateOf(f), LoopState::Pause);
    EXPECT_EQ(f.CurrentReadCount, 2);
    clock().advance(2010);
    EXPECT_EQ(f.Label3.caption(), S("2"));
    EXPECT_EQ(stateOf(f), LoopState::Reading);
}

TEST_P(EachEngine, ReadingByHandRestartsTheSentenceAndCounts)
{
    folder.writeGbk(kMnset, minitest::mnset({{4, S("2")}, {5, S("1")}}));
    mini::Form1 &f = start(GetParam());
    Trace t(*this, f);
    t.run(500);
    int k = tk::vk::F1 + 7; // F8 in the middle of a reading: not counted, the new one is
    f.Form1_KeyDown(k, 0);
    t.look();
    t.run(1500);
    EXPECT_EQ(f.CurrentReadCount, 1);
    // During a pause: the pause ends at once and the reading counts like a repeat.
    f.ar6_click();
    t.look();
    t.run(4000);
    // The restart shows in the stop: a full second after the key.
    EXPECT_EQ(t.events, QStringList({S("play 1.1 from 0.5 @0"), S("stop at 1.5 @1500"), S("play 1.1 from 0.5 @2000"),
                                     S("stop at 1.5 @3000"), S("play 1.2 from 2 @4010"), S("stop at 3 @5010")}));
}

TEST_P(EachEngine, ChangingTheCountDuringTheRepeatsStartsTheCountAgain)
{
    folder.writeGbk(kMnset, minitest::mnset({{4, S("2")}, {5, S("1")}}));
    mini::Form1 &f = start(GetParam());
    clock().advance(2500);    // the second reading is on
    f.Combo2.setListIndex(1); // the bar's own list: "1"
    EXPECT_EQ(f.SenReadCount, 1);
    EXPECT_EQ(f.CurrentReadCount, 0);
    Trace t(*this, f);
    t.run(3000);
    // The reading in progress counts: after it the next sentence.
    EXPECT_EQ(t.events, QStringList({S("play 1.1 from 0.99 @0"), S("stop at 1.5 @510"), S("play 1.2 from 2 @1520"),
                                     S("stop at 3 @2520")}));
    f.Combo3.setListIndex(3); // "3"
    EXPECT_EQ(f.SenReadGap, 3);
    EXPECT_EQ(f.Timer2.interval(), 3010);
}

TEST_P(EachEngine, ACountOfZeroShowsWithoutReadingAndAReadingByHandMovesOnUnread)
{
    folder.writeGbk(kMnset, minitest::mnset({{4, S("0")}, {5, S("1")}}));
    mini::Form1 &f = start(GetParam());
    clock().advance(3000);
    EXPECT_EQ(f.Label3.caption(), S("2"));
    EXPECT_EQ(stateOf(f), LoopState::Idle);
    f.Command4_Click();
    Trace t(*this, f);
    t.run(5000);
    EXPECT_EQ(t.events, QStringList({S("play 1.2 from 2 @0"), S("stop at 3 @1000")}));
    EXPECT_EQ(f.Label3.caption(), S("3"));
    EXPECT_EQ(stateOf(f), LoopState::Idle);
    // A lesson load with the count at 0 reads nothing.
    f.List1.setListIndex(1);
    f.loadlesson();
    EXPECT_EQ(f.Label1.caption(), S("See you"));
    EXPECT_EQ(stateOf(f), LoopState::Idle);
}

TEST_P(EachEngine, AfterTheEndLessonComesTheStartLessonAlsoWhenItIsTheSameLesson)
{
    // End lesson 2 = start lesson 2, starting on lesson 2.
    folder.writeGbk(kMnset, minitest::mnset({{1, S("1")}, {5, S("0")}, {8, S("第2课")}, {9, S("1")}}));
    mini::Form1 &f = start(GetParam());
    Trace t(*this, f);
    t.run(4000);
    EXPECT_EQ(t.events.mid(0, 6),
              QStringList({S("play 2.1 from 0.5 @0"), S("stop at 1.2 @700"), S("play 2.2 from 2 @710"),
                           S("stop at 2.6 @1310"), S("play 2.1 from 0.5 @1320"), S("stop at 1.2 @2020")}));
}

TEST_P(EachEngine, WithTheEndLessonBeforeTheCurrentTheLoopRunsToTheListsEndAndWraps)
{
    // A book list of three lessons; the end lesson 1 lies before lesson 2.
    folder.writeGbk(QStringLiteral("SETTING/BookList/新英语900句.dat"), S("^第1课^第2课^第3课^"));
    folder.writeGbk(kMnset, minitest::mnset({{1, S("1")}, {5, S("0")}, {8, S("第1课")}, {9, S("2")}}));
    mini::Form1 &f = start(GetParam());
    Trace t(*this, f);
    t.run(3500);
    EXPECT_EQ(t.events, QStringList({S("play 2.1 from 0.5 @0"), S("stop at 1.2 @700"), S("play 2.2 from 2 @710"),
                                     S("stop at 2.6 @1310"), S("play 3.1 from 0.5 @1320"), S("stop at 1 @1820"),
                                     // past the list's end: the start lesson
                                     S("play 3.1 from 0.5 @1830"), S("stop at 1 @2330"), S("play 3.1 from 0.5 @2340"),
                                     S("stop at 1 @2840"), S("play 3.1 from 0.5 @2850"), S("stop at 1 @3350"),
                                     S("play 3.1 from 0.5 @3360")}));
}

// The pause before a lesson change opens the next lesson's recording, so that its first reading
// starts when the pause ends like any other; a reading of the current lesson in that pause
// takes the current recording back, and the loop still moves on after it.
TEST_P(EachEngine, ThePauseBeforeALessonChangeOpensTheNextRecordingAhead)
{
    folder.writeGbk(kMnset, minitest::mnset({{5, S("2")}}));
    mini::Form1 &f = start(GetParam());
    const auto openFile = [&] { return f.usesMediaPlayer() ? player(f)->url() : mci(f).fileName(); };
    Trace t(*this, f);
    t.run(7030);
    ASSERT_EQ(stateOf(f), LoopState::Pause);
    EXPECT_EQ(openFile(), recording(2));
    EXPECT_EQ(f.Label1.caption(), S("Fine thanks")) << "the bar still shows lesson 1";
    t.run(2010);
    EXPECT_EQ(t.events, QStringList({S("play 1.1 from 0.5 @0"), S("stop at 1.5 @1000"), S("play 1.2 from 2 @3010"),
                                     S("stop at 3 @4010"), S("play 1.3 from 3.5 @6020"), S("stop at 4.5 @7020"),
                                     S("play 2.1 from 0.5 @9030")}));
    EXPECT_EQ(openFile(), recording(2));

    // Lesson 2's last reading ends; F8 in the pause reads it again from lesson 2's recording.
    ASSERT_TRUE(
        clock().advanceUntil([&] { return f.Label3.caption() == S("2") && stateOf(f) == LoopState::Pause; }, 20000));
    EXPECT_EQ(openFile(), recording(3));
    f.Command4_Click();
    EXPECT_EQ(openFile(), recording(2));
    EXPECT_TRUE(playing(f));
    EXPECT_NEAR(seconds(f), 2.0, 1e-9);
    ASSERT_TRUE(clock().advanceUntil([&] { return f.List1.listIndex() == 2 && playing(f); }, 20000));
    EXPECT_EQ(openFile(), recording(3));
    EXPECT_EQ(f.Label1.caption(), S("Bye"));
}

TEST_P(EachEngine, ARecordingThatEndsEarlyCountsAsTheSentencesEnd)
{
    engines.setLength(recording(1), 1.0);
    folder.writeGbk(kMnset, minitest::mnset({{5, S("0")}}));
    mini::Form1 &f = start(GetParam());
    // The file ends at 500 ms, the poll sees it at 510 and the pause ends at 520.
    clock().advance(525);
    EXPECT_EQ(f.Label3.caption(), S("2")) << "the end of the file ended the first sentence";
    EXPECT_EQ(f.CurrentReadCount, 0);
}

TEST_P(EachEngine, AMissingRecordingIsToldForOrdinaryBooksAndPlaysNothing)
{
    folder.remove(QStringLiteral("Sound/新英语900句/1.mp3"));
    engines.setMissing(recording(1));
    mini::Form1 &f = start(GetParam());
    ASSERT_EQ(modal().count(harness::ScriptedModalHost::Kind::MessageBox), 1);
    EXPECT_EQ(modal().last().title, S("Oravanta"));
    EXPECT_EQ(modal().last().buttons, tk::vbOKOnly);
    EXPECT_EQ(f.Label1.caption(), S("Good morning"));
    clock().advance(5000);
    EXPECT_FALSE(playing(f));
    EXPECT_EQ(f.Label3.caption(), S("1")) << "the loop waits on a recording that never plays";
    f.loadlesson();
    EXPECT_EQ(modal().count(harness::ScriptedModalHost::Kind::MessageBox), 2) << "once per load";
}

TEST_P(EachEngine, NoTickOfTheOldLessonRunsWhileTheMissingRecordingBoxIsOpen)
{
    mini::Form1 &f = start(GetParam());
    clock().advance(300);
    folder.remove(QStringLiteral("Sound/新英语900句/2.mp3"));
    f.List1.setListIndex(1);
    const QString before = f.Label3.caption();
    modal().answerBox(tk::vbOK, 5000).whileOpen([&] {
        EXPECT_FALSE(f.Timer1.enabled());
        EXPECT_FALSE(f.Timer2.enabled());
        EXPECT_FALSE(playing(f));
        EXPECT_EQ(f.Label3.caption(), before);
    });
    f.loadlesson();
    EXPECT_EQ(f.Label1.caption(), S("See you"));
}

TEST_P(EachEngine, AGroupedLessonOutsideItsRangesPlaysNothingAndIsNotTold)
{
    const QString book = S("常用英语会话");
    writeLesson(book, 1, {record(S("Hello"), S("你好"), 0.5, 1)}, false);
    writeLesson(book, 106, {record(S("Extra"), S("多"), 0.5, 1)}, false);
    folder.writeGbk(QStringLiteral("SETTING/BookList/%1.dat").arg(book), [] {
        QString list = QStringLiteral("^");
        for (int k = 1; k <= 106; ++k)
            list += QStringLiteral("第%1课^").arg(k);
        return list;
    }());
    folder.writeGbk(kMnset, minitest::mnset({{1, S("105")}, {10, book}}));
    mini::Form1 &f = start(GetParam());
    EXPECT_EQ(f.VoiceFile, QString());
    EXPECT_EQ(f.Label1.caption(), S("Extra"));
    EXPECT_EQ(modal().count(harness::ScriptedModalHost::Kind::MessageBox), 0);
    EXPECT_FALSE(playing(f));
    f.List1.setListIndex(0);
    f.loadlesson();
    EXPECT_EQ(f.VoiceFile, tk::appPath(S("\\Sound\\常用英语会话\\1.mp3")));
}

TEST_F(MiniTest, SlowRateLastsIntoTheNextLessons)
{
    mini::Form1 &f = start(Engine::Default);
    f.SlowPlay_click();
    EXPECT_EQ(player(f)->rate(), 0.5);
    EXPECT_TRUE(f.SlowPlay.checked());
    EXPECT_FALSE(f.NormalPlay.checked());
    f.List1.setListIndex(1);
    f.loadlesson();
    EXPECT_EQ(player(f)->rate(), 0.5);
    f.NormalPlay_click();
    EXPECT_EQ(player(f)->rate(), 1.0);
}

TEST_F(MiniTest, TheBooksVolumeIsSetForEveryRecording)
{
    const QString book = S("英语900句经典版");
    writeLesson(book, 1, {record(S("Hello"), S("你好"), 0.5, 1)});
    folder.writeGbk(kMnset, minitest::mnset({{10, book}}));
    mini::Form1 &f = start(Engine::Default);
    EXPECT_EQ(player(f)->volume(), 70);
}

} // namespace
