// The rules of the text views that need no window: the layout choice, the number and note
// offsets, the wrap tests, and the scroll page's steps, thumb, drag and centring.
#include "core/full_text_rules.h"
#include "core/scroll_rules.h"

#include <gtest/gtest.h>

namespace {

using textviews::FullTextLayout;

TEST(FullTextLayoutChoice, ByTheShowChineseOptionAndTheBook)
{
    const struct {
        const char *option;
        const char *book;
        FullTextLayout layout;
    } cases[] = {
        {"1", "新英语900句", FullTextLayout::EnglishChinese},
        {"1", "新概念英语第二册", FullTextLayout::EnglishChinese},
        {"2", "新概念英语第三册", FullTextLayout::EnglishChinese},
        {"yes", "新英语900句", FullTextLayout::EnglishChinese},
        {"", "新概念英语第二册", FullTextLayout::EnglishChinese},
        {"0", "新英语900句", FullTextLayout::OnlyEnglish},
        {"0.0", "新概念英语第一册", FullTextLayout::OnlyEnglish},
        {"0", "新概念英语第二册", FullTextLayout::TextMode},
        {"0", "新概念英语第三册", FullTextLayout::TextMode},
        {"0", "新概念英语第四册", FullTextLayout::TextMode},
        // Three paragraph books that the catalogue does not carry.
        {"0", "新概念第二册美音版", FullTextLayout::TextMode},
        {"0", "新概念第三册美音版", FullTextLayout::TextMode},
        {"0", "新概念第四册美音版", FullTextLayout::TextMode},
        // Names are compared exactly.
        {"0", "新概念英语第二册 ", FullTextLayout::OnlyEnglish},
        {"0", "", FullTextLayout::OnlyEnglish},
    };
    for (const auto &c : cases)
        EXPECT_EQ(textviews::FullTextLayoutFor(QString::fromUtf8(c.option), QString::fromUtf8(c.book)), c.layout)
            << c.option << " " << c.book;
}

TEST(FullTextHeads, NumbersShiftLeftByTheirDigitsAndNotesPullBackOverBlanks)
{
    const struct {
        int n;
        double shift;
    } numbers[] = {{1, 0}, {9, 0}, {10, -120}, {99, -120}, {100, -210}, {1000, -210}};
    for (const auto &c : numbers)
        EXPECT_EQ(textviews::SenNumLeftShift(c.n), c.shift) << c.n;
    // 1 to 999 by the shift whatever their widths; a longer number ends where "100." ends.
    EXPECT_EQ(textviews::SenNumLeft(999, 230, 640, 500), 20);
    EXPECT_EQ(textviews::SenNumLeft(1000, 230, 640, 500), 230 - 210 + 500 - 640);
    EXPECT_EQ(textviews::SenNumLeft(32767, 230, 780, 500), 230 - 210 + 500 - 780);
    EXPECT_EQ(textviews::NoteIconOffset(QStringLiteral(".")), 30);
    EXPECT_EQ(textviews::NoteIconOffset(QStringLiteral(". ")), -45);
    EXPECT_EQ(textviews::NoteIconOffset(QStringLiteral(".  ")), -135);
    EXPECT_EQ(textviews::NoteIconOffset(QStringLiteral("    ")), -135);
    EXPECT_EQ(textviews::NoteIconOffset(QString()), 30);
}

// A number wraps as a word does; spaces and punctuation never do.
TEST(FullTextWrapTests, FirstCharacterForSentencesLastForRunningTextLettersAndDigitsAlike)
{
    const struct {
        const char *caption;
        bool starts, ends;
    } cases[] = {
        {"word", true, true},   {"Word", true, true},   {"Mr.", true, false}, {"'em", false, true}, {"42", true, true},
        {"2024.", true, false}, {"9:30", true, true},   {"$5", false, true},  {"0", true, true},    {"9", true, true},
        {"/", false, false},    {":", false, false},    {" ", false, false},  {",", false, false},  {"|", false, false},
        {"", false, false},     {"２０", false, false}, // full-width digits lie outside 0-9
        {"café", true, false},                          // é outside a-z
    };
    for (const auto &c : cases) {
        EXPECT_EQ(textviews::StartsWithLetterOrDigit(QString::fromUtf8(c.caption)), c.starts) << c.caption;
        EXPECT_EQ(textviews::EndsWithLetterOrDigit(QString::fromUtf8(c.caption)), c.ends) << c.caption;
    }
}

TEST(ScrollSteps, UpStopsAtTheTopDownAtTheEnd)
{
    const struct {
        double top, up;
    } ups[] = {{0, 0}, {-300, 0}, {-499, 0}, {-500, 0}, {-501, -1}, {-2000, -1500}};
    for (const auto &c : ups)
        EXPECT_EQ(textviews::UpStep(c.top), c.up) << c.top;
    // Page 10000 in a viewport of 6210: the end is at -3790.
    const struct {
        double top, down;
    } downs[] = {
        {0, -500},
        {-3290, -3790}, // exactly 500 below: one step, which is the end too
        {-3291, -3790}, // 499 below: the end
        {-3790, -3790},
    };
    for (const auto &c : downs)
        EXPECT_EQ(textviews::DownStep(c.top, 10000, 6210), c.down) << c.top;
    // A page that fits its viewport stays at its top.
    EXPECT_EQ(textviews::DownStep(0, 6210, 6210), 0);
    EXPECT_EQ(textviews::DownStep(0, 3000, 6210), 0);
}

// The design column: up button at 0, down button at 5940, thumb 555 high; the thumb runs from
// 255 to 5385.
const textviews::ThumbTrack kTrack{0, 5940, 555};

TEST(ScrollThumb, WholePercentOfTheRangeAndTheTopWhenNothingScrolls)
{
    const struct {
        double pageTop, pageHeight, viewHeight, thumbTop;
    } cases[] = {
        {0, 10000, 6210, 255},
        {-3790, 10000, 6210, 5385},                // the end
        {-0.378 * 3790, 10000, 6210, 255 + 1898.1}, // 37.8 % shows as 37 %
        {-570, 7210, 6210, 255 + 57 * 51.3},
        {-1, 10000, 6210, 255},
        // Nothing to scroll: never a division by zero or by a negative height.
        {0, 6210, 6210, 255},
        {-100, 6210, 6210, 255},
        {0, 3000, 6210, 255},
        // One twip to scroll.
        {-1, 6211, 6210, 5385},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(textviews::ThumbTopFor(c.pageTop, c.pageHeight, c.viewHeight, kTrack), c.thumbTop)
            << c.pageTop << " " << c.pageHeight;
}

TEST(ScrollThumb, ADragStaysOnTheTrackAndMovesThePageInWholePercent)
{
    const struct {
        double to;
        double thumbTop, pageTop;
    } cases[] = {
        {-400, 255, 0},          // above the track: at its top
        {255, 255, 0},
        {255 + 51.3 * 10, 255 + 513, -379},
        {255 + 51.3 * 10 - 1, 255 + 512, -341.1}, // 9 %
        {5385, 5385, -3790},
        {9000, 5385, -3790}, // below: resting on the down button
    };
    for (const auto &c : cases) {
        const textviews::ThumbDrag d = textviews::DragThumb(c.to, 10000, 6210, kTrack);
        EXPECT_DOUBLE_EQ(d.thumbTop, c.thumbTop) << c.to;
        EXPECT_NEAR(d.pageTop, c.pageTop, 1e-9) << c.to;
    }
    // A page that fits keeps its top whatever the thumb does.
    EXPECT_EQ(textviews::DragThumb(3000, 6210, 6210, kTrack).pageTop, 0);
}

TEST(ScrollCentring, TheTargetToTheMiddleWithinThePage)
{
    double top = 1;
    // Near the start: the page stays at its top.
    ASSERT_TRUE(textviews::CentredPageTop(140, 10000, 6210, &top));
    EXPECT_EQ(top, 0);
    ASSERT_TRUE(textviews::CentredPageTop(5000, 10000, 6210, &top));
    EXPECT_EQ(top, 3105 - 5000);
    // Near the end: the page's end at the viewport's bottom.
    ASSERT_TRUE(textviews::CentredPageTop(9800, 10000, 6210, &top));
    EXPECT_EQ(top, -3790);
    // Nothing to scroll: nothing changes.
    top = -7;
    EXPECT_FALSE(textviews::CentredPageTop(5000, 6210, 6210, &top));
    EXPECT_EQ(top, -7);
}

} // namespace
