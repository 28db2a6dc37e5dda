// The rules of word fill-in by tables: the blank of a sentence, the lesson's key words with the
// counter and the steps, and the typing check.
#include "core/fill_in_rules.h"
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

// Tokens written as "K" a key word, "w<width>" a word, "p<width>" punctuation or a space.
std::vector<FillInToken> tokens(std::initializer_list<const char *> spec)
{
    std::vector<FillInToken> out;
    for (const char *t : spec) {
        const QString s = QString::fromLatin1(t);
        FillInToken token;
        token.keyWord = s.startsWith(u'K');
        token.word = s.startsWith(u'w') || token.keyWord;
        token.width = s.mid(1).toDouble();
        out.push_back(token);
    }
    return out;
}

TEST(FillInRules, TheBlankIsTheFirstKeyWordElseTheFirstOfTheWidestWords)
{
    constexpr double w = 200; // "w" in the word font
    const struct {
        const char *what;
        std::vector<FillInToken> sentence;
        int number;
        bool keyWord;
    } rows[] = {
        {"two key words: the first", tokens({"w500", "p60", "K300", "p60", "K900"}), 3, true},
        {"a key word before a wider word", tokens({"K100", "w900"}), 1, true},
        {"no key word: the widest", tokens({"w300", "p60", "w700", "p60", "w400"}), 3, false},
        {"equally wide: the first of them", tokens({"w300", "w700", "w700"}), 2, false},
        {"wide punctuation never", tokens({"p900", "w300"}), 2, false},
        {"as wide as w: never", tokens({"w200", "p60", "w200"}), 0, false},
        {"narrower than w: never", tokens({"w150"}), 0, false},
        {"just wider than w", tokens({"w200", "w201"}), 2, false},
        {"punctuation only", tokens({"p300", "p60", "p900"}), 0, false},
        {"no token at all", {}, 0, false},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.what);
        const FillInChoice c = ChooseFillInWord(r.sentence, w);
        EXPECT_EQ(c.number, r.number);
        EXPECT_EQ(c.keyWord, r.keyWord);
    }
    const auto two = tokens({"K100", "w900", "K100"});
    EXPECT_EQ(FirstKeyWordFrom(two, 1), 1);
    EXPECT_EQ(FirstKeyWordFrom(two, 2), 3);
    EXPECT_EQ(FirstKeyWordFrom(two, 4), 0);
    EXPECT_EQ(FirstKeyWordFrom(two, 0), 1);
}

// A lesson of 20 labels whose key words stand at 3, 4, 9 and 15.
KeyWordLabels lessonKeyWords()
{
    KeyWordLabels k;
    for (int label : {3, 4, 9, 15})
        k.append(label);
    return k;
}

TEST(FillInRules, TheCounterAndTheStepsAtTheFirstMiddleAndLastKeyWord)
{
    const KeyWordLabels k = lessonKeyWords();
    const struct {
        int label;
        int index;
        bool next, back;
        int after, before;
    } rows[] = {
        {0, 0, true, false, 3, 0},                               // no blank in the first sentence
        {2, 0, true, false, 3, 0},                               // a widest word before every key word
        {3, 1, true, false, 4, 0},                               // the first key word
        {4, 2, true, true, 9, 3},                                // the second, right after it
        {6, 2, true, true, 9, 4},                                // a widest word after two
        {9, 3, true, true, 15, 4},                               // the middle
        {12, 3, true, true, 15, 9},  {15, 4, false, true, 0, 9}, // the last key word
        {20, 4, false, true, 0, 15},                             // a widest word after the last
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.label);
        const FillInCounter c = CountFillInWord(k, r.label);
        EXPECT_EQ(c.index, r.index);
        EXPECT_EQ(c.count, 4);
        EXPECT_EQ(c.next, r.next);
        EXPECT_EQ(c.back, r.back);
        EXPECT_EQ(k.nextAfter(r.label), r.after);
        EXPECT_EQ(k.lastBefore(r.label), r.before);
    }
    // A widest word that follows exactly one key word: the counter reads 1 and 上一词 stays
    // closed although a key word stands before it.
    KeyWordLabels one;
    one.append(2);
    const FillInCounter c = CountFillInWord(one, 5);
    EXPECT_EQ(c.index, 1);
    EXPECT_FALSE(c.back);
    EXPECT_FALSE(c.next);
    EXPECT_EQ(one.lastBefore(5), 2);
}

TEST(FillInRules, ALessonWithoutKeyWordsCountsNoneAndStepsNowhere)
{
    const KeyWordLabels none;
    const FillInCounter c = CountFillInWord(none, 7);
    EXPECT_EQ(c.index, 0);
    EXPECT_EQ(c.count, 0);
    EXPECT_FALSE(c.next);
    EXPECT_FALSE(c.back);
    EXPECT_EQ(none.nextAfter(0), 0);
    EXPECT_EQ(none.lastBefore(100), 0);
}

TEST(FillInRules, MarksSetAndTakenOffKeepTheKeyWordsInOrder)
{
    KeyWordLabels k = lessonKeyWords();
    k.setKeyWord(7, true);
    k.setKeyWord(7, true); // once only
    k.setKeyWord(4, false);
    k.setKeyWord(5, false); // never there
    EXPECT_EQ(k.count(), 4);
    EXPECT_TRUE(k.contains(7));
    EXPECT_FALSE(k.contains(4));
    EXPECT_EQ(k.nextAfter(3), 7);
    EXPECT_EQ(k.countUpTo(9), 3);
    // Built out of order, the labels still come out in order.
    KeyWordLabels built;
    for (int label : {5, 2, 9, 2})
        built.append(label);
    EXPECT_EQ(built.count(), 3);
    EXPECT_EQ(built.nextAfter(0), 2);
    EXPECT_EQ(built.nextAfter(2), 5);
    built.clear();
    EXPECT_EQ(built.count(), 0);
}

TEST(FillInRules, EitherSpellingInAnyCaseMatchesAndNothingElse)
{
    const struct {
        const char *typed, *dict, *written;
        bool match;
    } rows[] = {
        {"morning", "morning", "morning", true},
        {"Morning", "morning", "morning", true}, // a capital where the sentence has none
        {"MORNING", "morning", "Morning", true},
        {"man", "man", "men", true}, // the dictionary form
        {"Men", "man", "men", true}, // the written form
        {"morn", "morning", "morning", false},
        {"mornings", "morning", "morning", false},
        {"", "", "", false}, // an empty box, also without a dictionary form
        {"", "", "Hello", false},
        {"hello", "", "Hello", true},
        {"wünsche", "wünsche", "Wünsche", true},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.typed);
        EXPECT_EQ(IsFillInMatch(S(r.typed), S(r.dict), S(r.written)), r.match);
    }
}

TEST(FillInRules, TheBoxIsCutAtTheWrittenLength)
{
    const struct {
        const char *typed, *written, *kept;
    } rows[] = {
        {"morning", "morning", "morning"},
        {"mornings", "morning", "morning"},
        {"morningxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", "morning", "morning"}, // a paste, cut at once
        {"mor", "morning", "mor"},
        {"children", "child", "child"}, // a dictionary form longer than the word cannot be typed
        {"a", "", ""},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.typed);
        EXPECT_EQ(CutToWritten(S(r.typed), S(r.written)), S(r.kept));
    }
}

} // namespace
