// The reading loop's rules by tables: the engine named by Set.dat, the pause timer's interval,
// the repeat step and the lesson that follows the last sentence of a lesson.
#include "core/mini_loop.h"
#include "tests/harness/qt_printers.h"

#include <gtest/gtest.h>

using namespace mini;

namespace {

QString S(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// A Set.dat whose field 34 is engine; the others are kolvane's shipped ones.
QString setDat(const char *engine)
{
    return S("2/1/2/0/255/0/1/1/80/1/1000/2/2000/1/1000/1/1000/1/1000/1/1/1/0/1/0/1/1/192/True/True/False/True/2/") +
           S(engine) + S("/1/");
}

TEST(LoopRules, TheEngineIsTheMediaPlayerOnlyForATwo)
{
    EXPECT_EQ(voiceEngineField(setDat("2")), S("2"));
    EXPECT_TRUE(isMediaPlayerEngine(voiceEngineField(setDat("2"))));
    EXPECT_TRUE(isMediaPlayerEngine(voiceEngineField(setDat(" 2\r\n"))));
    for (const char *other : {"1", "", "02", "2.0", "two", "3"})
        EXPECT_FALSE(isMediaPlayerEngine(voiceEngineField(setDat(other)))) << other;
    // Fewer than 34 "/": no field 34.
    EXPECT_EQ(voiceEngineField(S("1/2/3/")), QString());
    EXPECT_EQ(voiceEngineField(QString()), QString());
    EXPECT_FALSE(isMediaPlayerEngine(QString()));
}

TEST(LoopRules, ThePauseLastsItsSecondsAndTenMilliseconds)
{
    const struct {
        const char *text;
        int ms;
    } cases[] = {
        {"0", 10}, {"1", 1010}, {"10", 10010}, {"60", 60010}, {"", 10}, {"abc", 10},
    };
    for (const auto &c : cases)
        EXPECT_EQ(pauseInterval(S(c.text)), c.ms) << c.text;
}

TEST(LoopRules, RepeatStep)
{
    EXPECT_EQ(repeatStep(1, 2, true), RepeatStep::ReadAgain);
    EXPECT_EQ(repeatStep(2, 2, true), RepeatStep::NextSentence);
    EXPECT_EQ(repeatStep(2, 2, false), RepeatStep::NextLesson);
    // A reading by hand with the count at 0 moves on unread.
    EXPECT_EQ(repeatStep(1, 0, true), RepeatStep::NextSentence);
    EXPECT_EQ(repeatStep(5, 3, false), RepeatStep::NextLesson);
}

TEST(LoopRules, TheLessonAfterTheLastSentence)
{
    const struct {
        int current, count;
        bool isEnd;
        int start, next;
    } cases[] = {
        {0, 5, false, 0, 1},                        // on to the next lesson
        {3, 5, true, 1, 1},                         // after the end lesson: the start lesson
        {2, 5, true, 2, 2},                         // the start lesson may be the end lesson itself
        {4, 5, false, 2, 2},                        // the end lesson lay before: past the list's end, the start lesson
        {4, 5, false, 9, 0},                        // ... or the first when the start lies outside the list
        {3, 5, true, -1, 0},  {-1, 5, false, 0, 0}, // no lesson selected
        {0, 1, false, 0, 0},                        // a one-lesson list reads its lesson again
        {0, 0, false, 0, -1},                       // an empty list loads nothing
    };
    for (const auto &c : cases)
        EXPECT_EQ(nextLessonIndex(c.current, c.count, c.isEnd, c.start), c.next)
            << c.current << " of " << c.count << (c.isEnd ? " (end)" : "") << " start " << c.start;
}

TEST(LoopRules, IndexesFromTheSettingsStayInTheList)
{
    EXPECT_EQ(clampToList(2, 5), 2);
    EXPECT_EQ(clampToList(5, 5), 0);
    EXPECT_EQ(clampToList(-1, 5), 0);
    EXPECT_EQ(clampToList(0, 0), -1);
}

} // namespace
