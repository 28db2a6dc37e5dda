// What the bar reads of a lesson text and how it fits itself to a sentence: the record walk
// on damaged texts, the display text of the tokens, and the fit at its limits.
#include "core/mini_bar.h"
#include "tests/harness/qt_printers.h"

#include <gtest/gtest.h>

#include <climits>

using namespace mini;

namespace {

// The literals hold Chinese text and marks such as ◆, so the bytes are decoded as UTF-8 before a
// test compares or measures them.
QString S(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

TEST(BarRecords, CountAndWalkStopAtTheEndOfTheText)
{
    // A record needs a "*" on both sides, so the count is the number of marks less one and never
    // below 0: "**" holds one empty record, while the "b" of "*a*b" is not closed and does not
    // count.
    const struct {
        const char *text;
        int count;
    } counts[] = {
        {"", 0}, {"*", 0}, {"abc", 0}, {"**", 1}, {"*a*b*", 2}, {"*a*b*\r\n", 2}, {"x*a*", 1}, {"*a*b", 1},
    };
    for (const auto &c : counts)
        EXPECT_EQ(lessonSentenceCount(S(c.text)), c.count) << c.text;

    // Positions are 1-based, as 0 is the answer for no mark: the "*" here stand at 1, 4, 6 and 7.
    // Both searches leave out the position they are given, so a walk that feeds each result back
    // in moves on.
    const QString text = S("*ab*c**");
    EXPECT_EQ(nextRecordMark(text, 0), 1);
    EXPECT_EQ(nextRecordMark(text, 1), 4);
    EXPECT_EQ(nextRecordMark(text, 4), 6);
    EXPECT_EQ(nextRecordMark(text, 6), 7);
    EXPECT_EQ(nextRecordMark(text, 7), 0);
    EXPECT_EQ(nextRecordMark(text, 100), 0);
    EXPECT_EQ(previousRecordMark(text, 7), 6);
    EXPECT_EQ(previousRecordMark(text, 4), 1);
    EXPECT_EQ(previousRecordMark(text, 1), 0);
    EXPECT_EQ(previousRecordMark(text, 100), 7);
    EXPECT_EQ(recordBetween(text, 1, 4), S("ab"));
    // Marks 6 and 7 frame a real but empty record. It compares equal to the result for a bad pair
    // of positions, so the text alone does not tell the two apart.
    EXPECT_EQ(recordBetween(text, 6, 7), QString());
    EXPECT_EQ(recordBetween(text, 0, 4), QString());
    EXPECT_EQ(recordBetween(text, 4, 1), QString());
    EXPECT_EQ(recordBetween(text, 6, 99), QString());
    // Positions at the ends of an int frame nothing.
    for (const int far : {INT_MIN, INT_MAX})
        for (const int other : {INT_MIN, 1, 4, INT_MAX}) {
            EXPECT_EQ(recordBetween(text, far, other), QString()) << far << " " << other;
            EXPECT_EQ(recordBetween(text, other, far), QString()) << other << " " << far;
        }
    EXPECT_EQ(nextRecordMark(text, INT_MIN), 1);
    EXPECT_EQ(nextRecordMark(text, INT_MAX), 0);
    EXPECT_EQ(previousRecordMark(text, INT_MIN), 0);
    EXPECT_EQ(previousRecordMark(text, INT_MAX), 7);
}

TEST(BarRecords, TheLinesShowEachTokensTextAndTheTrimmedChinese)
{
    // Each piece between two neighbouring "^" is a token, and its text ends at its first "$". The
    // pieces "Good", " ", "morning", ",", " ", "Sir" and "." join to the English line; the blanks
    // outside the outer "^" are dropped.
    const BarSentence s =
        barSentenceOf(S("  ^Good$good$◆^ ^morning$morning$^,^ ^Sir^.^ #  早上好，先生。 #1.25#2.5#note#1#"));
    EXPECT_EQ(s.english, S("Good morning, Sir."));
    EXPECT_EQ(s.chinese, S("早上好，先生。"));
    EXPECT_EQ(s.startTime, S("1.25"));
    EXPECT_EQ(s.endTime, S("2.5"));

    // Damaged records: what the fields hold up to the last "#", never more.
    const BarSentence noHash = barSentenceOf(S("^Hello^"));
    EXPECT_EQ(noHash.english, QString());
    EXPECT_EQ(noHash.chinese, QString());
    // A field counts only when a "#" closes it: the 0.5 after the second "#" is left open, so the
    // start time stays empty.
    const BarSentence twoHashes = barSentenceOf(S("^Hi^#你好#0.5"));
    EXPECT_EQ(twoHashes.english, S("Hi"));
    EXPECT_EQ(twoHashes.chinese, S("你好"));
    EXPECT_EQ(twoHashes.startTime, QString());
    EXPECT_EQ(barSentenceOf(S("Hello world#你好#0#1#")).english, QString());
    EXPECT_EQ(barSentenceOf(S("^Hello^ world#x#0#1#")).english, S("Hello"));
    EXPECT_EQ(barSentenceOf(QString()).english, QString());

    // A paragraph mark shows nothing on the bar and its page; a "|" inside text is text.
    EXPECT_EQ(barSentenceOf(S("^Seat$seat$^.^ ^|^#座位。#1#2###")).english, S("Seat. "));
    EXPECT_EQ(barSentenceOf(S("^A$a$^ | ^B$b$^#甲乙#1#2###")).english, S("AB"));
    EXPECT_EQ(barSentenceOf(S("^A|B^ ^||^#甲乙#1#2###")).english, S("A|B ||"));
}

TEST(BarRecords, TheToolTipNamesTheLessonAndThePlace)
{
    EXPECT_EQ(barToolTip(S("第1课 问候"), S("12"), S("5")), S("第1课 问候 本课共有12句，当前是第5句"));
}

// The heights stay at 330 and 210 so that the expected sums below can be followed; englishTop
// keeps its default, which the height sums show as 405.
BarLines lines(double english, double chinese, bool chineseShown = true)
{
    BarLines l;
    l.englishWidth = english;
    l.englishHeight = 330;
    l.chineseWidth = chinese;
    l.chineseHeight = 210;
    l.chineseShown = chineseShown;
    return l;
}

TEST(BarFit, WidthFollowsTheWiderLineAndNeverGoesBelowItsMinimum)
{
    const double screen = 19200;
    // The width is the wider line plus its left edge, 165 for English or 180 for Chinese, plus 150
    // on the right, and at least 2500.
    const struct {
        double english, chinese, width;
    } cases[] = {
        {300, 200, 2500}, // a very short sentence
        {2185, 0, 2500},  // 165 + 2185 + 150: exactly the minimum
        {2186, 0, 2501},
        {5000, 4000, 165 + 5000 + 150},
        {4000, 5000, 180 + 5000 + 150}, // the Chinese line is wider
        {5000, 5000, 165 + 5000 + 150}, // equal widths: the English line
        {18885, 0, 19200},              // exactly the screen's width still fits
    };
    for (const auto &c : cases) {
        const BarFit f = fitBar(lines(c.english, c.chinese), screen);
        EXPECT_EQ(f.width, c.width) << c.english << " / " << c.chinese;
        // No left value means that the fit asks for no move of the bar; only the two-line fit sets
        // one.
        EXPECT_FALSE(f.left.has_value());
        EXPECT_FALSE(f.englishTwoLines);
        EXPECT_EQ(f.closeLeft, c.width - 360);
        EXPECT_EQ(f.minimiseLeft, c.width - 360 - 255);
    }
    const BarFit shortest = fitBar(lines(300, 200), screen);
    EXPECT_EQ(shortest.closeLeft, 2140);
    EXPECT_EQ(shortest.minimiseLeft, 1885);
}

TEST(BarFit, WiderThanTheScreenTheEnglishTakesTwoLines)
{
    // Either line can force the two-line fit: 165 + 18886 + 150 is 19201, one over the screen, and
    // 180 + 19100 + 150 is 19430 although the English is only 100 wide.
    for (const auto &[english, chinese] : {std::pair{18886.0, 0.0}, std::pair{100.0, 19100.0}}) {
        const BarFit f = fitBar(lines(english, chinese), 19200);
        EXPECT_EQ(f.width, 19200 - 300);
        // A width of 18900 starting at 150 leaves the same 150 free on the right.
        EXPECT_EQ(f.left, 150);
        EXPECT_TRUE(f.englishTwoLines);
        EXPECT_EQ(f.englishWidth, 19200 - 300 - 150);
        EXPECT_EQ(f.englishHeight, 660);
        EXPECT_EQ(f.chineseTop, 405 + 660 + 50);
        EXPECT_EQ(f.height, 405 + 660 + 50 + 210 + 110);
        EXPECT_EQ(f.closeLeft, 19200 - 300 - 360);
    }
}

TEST(BarFit, HeightEndsUnderTheLowestLineShown)
{
    const BarFit both = fitBar(lines(3000, 2000), 19200);
    EXPECT_EQ(both.chineseTop, 405 + 330 + 50);
    EXPECT_EQ(both.height, 405 + 330 + 50 + 210 + 110);

    // With the Chinese hidden the bar ends 130 under the English line, not 110 as under the
    // Chinese: 450 + 330 + 130 = 910. The moved englishTop shows that the height follows that
    // field.
    BarLines l = lines(3000, 2000, false);
    l.englishTop = 450;
    const BarFit english = fitBar(l, 19200);
    EXPECT_EQ(english.height, 450 + 330 + 130);
    // A hidden line still counts for the width.
    EXPECT_EQ(fitBar(lines(1000, 9000, false), 19200).width, 180 + 9000 + 150);
}

} // namespace
