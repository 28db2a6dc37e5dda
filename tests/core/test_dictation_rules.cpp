// The rules of the dictation test, the hints and free spelling, by tables.
#include "core/dictation_rules.h"
#include "tests/harness/qt_printers.h"

#include <QString>

#include <gtest/gtest.h>

#include <vector>

using namespace practice;

namespace {

QString S(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// There are three bands, up to 5 blanks, 6 to 10, and 11 or more. The rows stand on both sides of
// each border, and 0 blanks belongs to the first band.
TEST(DictationRules, DeductionsFallWithTheSentencesLength)
{
    const struct {
        int blanks, wrong, progressive, direct;
    } rows[] = {
        {0, 10, 3, 15}, {1, 10, 3, 15}, {5, 10, 3, 15}, {6, 5, 2, 10},
        {10, 5, 2, 10}, {11, 3, 1, 5},  {200, 3, 1, 5},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.blanks);
        EXPECT_EQ(DeductionPoints(Deduction::WrongWord, r.blanks), r.wrong);
        EXPECT_EQ(DeductionPoints(Deduction::ProgressiveHint, r.blanks), r.progressive);
        EXPECT_EQ(DeductionPoints(Deduction::DirectHint, r.blanks), r.direct);
    }
}

// The last character of the box submits the word if it is a comma, full stop, "!", "?" or space
// and the text before it is at least as long as the word. "helo " has four letters against the
// five of "Hello" and stays open. The comparison then ignores letter case.
TEST(DictationRules, AWordIsSubmittedByAMarkOnceItIsLongEnough)
{
    const struct {
        const char *box, *word;
        bool submitted, right;
        // What stood before the mark, in the case it was typed; empty while the word is not
        // submitted.
        const char *typed;
        // Position of the first wrong character, counted from 1, and 0 when there is none to show.
        // "helps" against "Hello" differs at 4; "hellos" is right for five letters, so the extra
        // one at 6 is wrong.
        int wrongFrom;
    } cases[] = {
        {"hello,", "Hello", true, true, "hello", 0},
        {"HELLO!", "hello", true, true, "HELLO", 0},
        {"Hello.", "Hello", true, true, "Hello", 0},
        {"Hello?", "Hello", true, true, "Hello", 0},
        {"Hello ", "Hello", true, true, "Hello", 0},
        // Too short: the mark stays in the box as a character of the word.
        {"helo ", "Hello", false, false, "", 0},
        {"hel,", "hello", false, false, "", 0},
        {"helps ", "Hello", true, false, "helps", 4},
        {"hellos ", "Hello", true, false, "hellos", 6},
        {"cats ", "cat", true, false, "cats", 4},
        // A mark typed earlier is part of what was typed.
        {"hi,,", "hi", true, false, "hi,", 3},
        {"o'clock ", "o'clock", true, true, "o'clock", 0},
        // Not a submit mark: an apostrophe, Enter's line break, a full-width comma.
        {"hello'", "hello", false, false, "", 0},
        {"hello\r\n", "hello", false, false, "", 0},
        {"hello，", "hello", false, false, "", 0},
        {"", "hello", false, false, "", 0},
        {" ", "", true, true, "", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.box << " / " << c.word);
        const TypedWord t = CheckTypedWord(S(c.box), S(c.word));
        EXPECT_EQ(t.submitted, c.submitted);
        EXPECT_EQ(t.right, c.right);
        EXPECT_EQ(t.typed, S(c.typed));
        EXPECT_EQ(t.wrongFrom, c.wrongFrom);
    }
}

// A mark that is empty or no number works as 0, so a score of 0 passes and -1 fails. A score of
// 100 passes even a mark of 150, which could not be reached otherwise.
TEST(DictationRules, AScoreEqualToThePassMarkPassesAndAFullScoreAlways)
{
    const struct {
        int score;
        const char *mark;
        bool passes;
    } cases[] = {
        {100, "100", true}, {99, "100", false}, {80, "80", true},   {79, "80", false},
        {60, "60", true},   {59, "60", false},  {90, "90", true},   {70, "70", true},
        {69, "70", false},  {100, "150", true}, {99, "150", false}, {85, "85", true},
        {-20, "60", false}, {0, "", true},      {-1, "", false},    {0, "abc", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.score << " / " << c.mark);
        EXPECT_EQ(PassesMark(c.score, S(c.mark)), c.passes);
    }
}

TEST(DictationRules, TheSentenceEndJudgesOnlyAnOpenSentence)
{
    // The flag is looked at before the score: a sentence passed earlier stays so even at -50.
    EXPECT_EQ(JudgeSentenceEnd(S("1"), -50, S("100")), SentenceEnd::AlreadyPassed);
    EXPECT_EQ(JudgeSentenceEnd(S(""), 80, S("80")), SentenceEnd::Passed);
    EXPECT_EQ(JudgeSentenceEnd(S(""), 79, S("80")), SentenceEnd::Failed);
    // Any flag but exactly "1" is open.
    for (const char *flag : {"", "0", "11", " 1", "yes"}) {
        SCOPED_TRACE(flag);
        EXPECT_FALSE(IsPassedFlag(S(flag)));
        EXPECT_EQ(JudgeSentenceEnd(S(flag), 100, S("100")), SentenceEnd::Passed);
    }
}

// Meaning is shown on the first click alone; when the round starts again, CoverAgain takes its
// place. The step depends on nothing but the level, which NextCueStep changes in the caller's
// variable.
TEST(DictationRules, HintsGoRoundInACycleOfFive)
{
    int level = 0;
    std::vector<CueStep> steps;
    for (int click = 0; click < 12; ++click)
        steps.push_back(NextCueStep(level));
    const std::vector<CueStep> expected = {
        CueStep::Meaning,     CueStep::FirstLetter, CueStep::Sound,       CueStep::Phonetics,
        CueStep::Uncover,     CueStep::CoverAgain,  CueStep::FirstLetter, CueStep::Sound,
        CueStep::Phonetics,   CueStep::Uncover,     CueStep::CoverAgain,  CueStep::FirstLetter,
    };
    EXPECT_EQ(steps, expected);
    // After twelve clicks the level is 2 and not 12, because it wraps round with the cycle.
    EXPECT_EQ(level, 2);
    // After the direct reveal (level 6) a step shows nothing and the level only grows.
    level = 6;
    EXPECT_EQ(NextCueStep(level), CueStep::Nothing);
    EXPECT_EQ(NextCueStep(level), CueStep::Nothing);
    EXPECT_EQ(level, 8);
}

TEST(DictationRules, TheHintPanelHangsUnderTheWordInsideTheWindow)
{
    const QPointF panel(3020, 1560);
    // Across, 3020 + 135 = 3155. Down, 1560 + 675 + 420 plus a gap of 30 = 2685.
    EXPECT_EQ(HintPanelPlace(panel, 135, 675, 420, 3045, 12120), QPointF(3155, 2685));
    // Near the right edge: 120 twips inside it. Near the bottom nothing is corrected.
    EXPECT_EQ(HintPanelPlace(panel, 6100, 675, 420, 3045, 12120), QPointF(12120 - 3045 - 120, 2685));
    // The panel, 3045 wide, ends at 9075 + 3045 = 12120, exactly the window's edge, and is not
    // moved. With 6100 above it would end at 12165, so it goes back to 8955.
    EXPECT_EQ(HintPanelPlace(panel, 6055, 675, 420, 3045, 12120), QPointF(9075, 2685));
    EXPECT_EQ(HintPanelPlace(panel, 135, 8000, 420, 3045, 12120).y(), 10010);
}

// Each letter a-z of either case becomes one underscore and the rest stays, so the mask is as long
// as the sentence. The é counts as no letter here, as it does in CheckSpelling.
TEST(FreeSpelling, TheMaskHidesLettersOnly)
{
    EXPECT_EQ(MaskedSentence(S("I'm 20.")), S("_'_ 20."));
    EXPECT_EQ(MaskedSentence(S("Good morning, Mr. Brown.")), S("____ _______, __. _____."));
    EXPECT_EQ(MaskedSentence(S("café 你好")), S("___é 你好"));
    EXPECT_EQ(MaskedSentence(QString()), QString());
}

TEST(FreeSpelling, OnlyTheLettersCountInOrder)
{
    const struct {
        const char *sentence, *typed;
        bool right;
        // A length of 0 is a bare caret, at the end of the typed text when it is right or too
        // short. A length of 1 marks the first wrong or extra letter.
        int selStart, selLength;
    } cases[] = {
        {"I'm fine.", "im FINE", true, 7, 0},
        {"I'm fine.", "I m fine!!", true, 10, 0},
        {"I'm fine.", "I'm fin", false, 7, 0},      // too few: the caret at the end
        {"I'm fine.", "I'm fine ok", false, 9, 1},  // too many: the first extra letter
        {"I'm fine.", "I'm fune.", false, 5, 1},
        {"I have 2 cats.", "i have two cats", false, 7, 1},
        {"I have 2 cats.", "I have cats", true, 11, 0}, // digits count on neither side
        {"Hello!", "", false, 0, 0},
        {"... 123 !", "", true, 0, 0},
        {"... 123 !", "a", false, 0, 1},
        {"café", "caf", true, 3, 0},                // letters outside a-z count on neither side
        {"café", "cafe", false, 3, 1},
        {"Good morning", "good， morning。", true, 14, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.sentence << " / " << c.typed);
        const SpellingCheck check = CheckSpelling(S(c.sentence), S(c.typed));
        EXPECT_EQ(check.right, c.right);
        EXPECT_EQ(check.selStart, c.selStart);
        EXPECT_EQ(check.selLength, c.selLength);
    }
}

TEST(DictationProgress, TheFillSlidesInByDoneOverTotal)
{
    // At nothing done the fill lies one full width to the left, out of sight, and it reaches 0
    // when all is done. One of three gives 360 - 1080 = -720.
    EXPECT_EQ(BarFillLeft(1080, 1080, 0, 5), -1080);
    EXPECT_EQ(BarFillLeft(1080, 1080, 5, 5), 0);
    EXPECT_EQ(BarFillLeft(1080, 1080, 1, 3), 360 - 1080);
    // A total of 0 must give an empty bar and not a division by zero.
    EXPECT_EQ(BarFillLeft(10575, 10575, 0, 0), -10575);
}

TEST(DictationResults, SentenceItemsCarryTheirNumber)
{
    EXPECT_EQ(SentenceItem(12, S("How are you?")), S("12.How are you?"));
    EXPECT_EQ(SentenceItemNumber(S("12.How are you?")), 12);
    // The number ends at the first dot; later dots belong to the sentence.
    EXPECT_EQ(SentenceItemNumber(S("3.Mr. Brown.")), 3);
    // A line without a leading number gives 0, so callers can tell it from a sentence.
    EXPECT_EQ(SentenceItemNumber(S("本课已听写完成")), 0);
}

} // namespace
