// The book's results text: reading, the mark changes and writing back. The file is rewritten
// whole after every change, so every write is checked against exact text.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "core/results_file.h"
#include "tests/harness/program_folder.h"
#include "tests/harness/qt_printers.h"

using namespace practice;

namespace {

QString S(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

QStringList L(std::initializer_list<const char *> items)
{
    QStringList list;
    for (const char *i : items)
        list << S(i);
    return list;
}

const char *const kBook = "^★Lesson 1^☆Lesson 10^★Lesson 2 打招呼^☆Lesson 3^";

// Whatever the text, reading and writing it back gives it unchanged: a results file is never
// repaired behind the learner's back, and a damaged one is never made worse.
TEST(ResultsText, WriteBackIsIdentity)
{
    const char *const texts[] = {
        kBook, "", "^", "^^", "^☆A^", "^☆A^\n", "^☆A^☆B", "☆A^☆B^", "^A^★B^", "^^^☆^",
        "^★A★^☆B☆^", "^☆A^ tail ★", "no separator at all",
    };
    for (const char *t : texts) {
        SCOPED_TRACE(t);
        EXPECT_EQ(ResultsText::parse(S(t)).text(), S(t));
    }
    EXPECT_EQ(ResultsText().text(), QString());
}

struct ReadCase {
    const char *text;
    QStringList lines; // the marked entries as the lesson load lists them
};

TEST(ResultsText, ReadsMarkedEntriesBoundedForDamagedText)
{
    const ReadCase cases[] = {
        {kBook, L({"★Lesson 1", "☆Lesson 10", "★Lesson 2 打招呼", "☆Lesson 3"})},
        {"", {}},
        {"^", {}},
        {"^^", {}},                           // one empty entry: no mark
        {"^☆A^☆B", L({"☆A"})},               // no final "^": B is no entry
        {"^☆A^\r\n", L({"☆A"})},             // a line break after the last "^"
        {"^A^★B^^ ☆C^", L({"★B"})},          // unmarked entries are skipped, not stopped at
        {"☆A^☆B^", L({"☆B"})},               // the first character always opens the list
        {"^☆^★^", L({"☆", "★"})},           // a mark with an empty title is still an entry
        {"no separator at all", {}},
    };
    for (const ReadCase &c : cases) {
        SCOPED_TRACE(c.text);
        const ResultsText r = ResultsText::parse(S(c.text));
        EXPECT_EQ(r.lessonLoadLines(), c.lines);
        QStringList fromEntries;
        for (const ResultEntry &e : r.entries())
            fromEntries << e.text();
        EXPECT_EQ(fromEntries, c.lines);
    }
}

TEST(ResultsText, LongDamagedTextEnds)
{
    const QString junk = QString(200000, u'^') + QString(100000, u'★');
    const ResultsText r = ResultsText::parse(junk);
    EXPECT_TRUE(r.entries().isEmpty());
    EXPECT_EQ(r.text(), junk);
}

TEST(ResultsText, FindsAnEntryByItsWholeTitle)
{
    const ResultsText r = ResultsText::parse(S(kBook));
    const auto one = r.find(S("Lesson 1"));
    ASSERT_TRUE(one);
    EXPECT_TRUE(one->completed());
    EXPECT_EQ(one->LessonTitle, S("Lesson 1"));
    const auto ten = r.find(S("Lesson 10"));
    ASSERT_TRUE(ten);
    EXPECT_FALSE(ten->completed());
    EXPECT_TRUE(r.find(S("Lesson 2 打招呼")));
    for (const char *absent : {"Lesson", "Lesson 2", "esson 1", "★Lesson 1", "", "Lesson 4"})
        EXPECT_FALSE(r.find(S(absent))) << absent;
    // An unmarked entry is found by no title.
    EXPECT_FALSE(ResultsText::parse(S("^Lesson 1^")).find(S("Lesson 1")));
    EXPECT_FALSE(ResultsText::parse(S("^Lesson 1^")).find(S("esson 1")));
    EXPECT_FALSE(ResultsText().find(S("Lesson 1")));
}

struct MarkCase {
    const char *before;
    const char *title;
    bool completed;
    int changed;
    const char *after;
};

TEST(ResultsText, MarkChangeTouchesOnlyTheExactEntry)
{
    const MarkCase cases[] = {
        // A title that begins another lesson's title leaves that entry alone.
        {kBook, "Lesson 1", false, 1, "^☆Lesson 1^☆Lesson 10^★Lesson 2 打招呼^☆Lesson 3^"},
        {kBook, "Lesson 10", true, 1, "^★Lesson 1^★Lesson 10^★Lesson 2 打招呼^☆Lesson 3^"},
        // Already in the mark asked for, or no such entry: the text stays as it was.
        {kBook, "Lesson 1", true, 0, kBook},
        {kBook, "Lesson 4", true, 0, kBook},
        {kBook, "Lesson", true, 0, kBook},
        // Every matching entry changes, and only its mark.
        {"^☆A^☆A^☆AB^", "A", true, 2, "^★A^★A^☆AB^"},
        // A title that holds a star keeps it.
        {"^☆A★^", "A★", true, 1, "^★A★^"},
        // What stands after the last "^" is no entry and is never changed.
        {"^☆A^☆A", "A", true, 1, "^★A^☆A"},
        // An unmarked entry is not an entry of the lesson, even when it reads like the title.
        {"^A^", "A", true, 0, "^A^"},
        {"", "A", true, 0, ""},
    };
    for (const MarkCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " / " << c.title);
        ResultsText r = ResultsText::parse(S(c.before));
        EXPECT_EQ(r.setCompleted(S(c.title), c.completed), c.changed);
        EXPECT_EQ(r.text(), S(c.after));
    }
}

TEST(ResultsText, ClearAllOpensEveryCompletedEntryByItsMarkAlone)
{
    const struct {
        const char *before, *after;
        int changed;
    } cases[] = {
        {kBook, "^☆Lesson 1^☆Lesson 10^☆Lesson 2 打招呼^☆Lesson 3^", 2},
        // A star in a title, in an unmarked entry or after the last "^" is text, not a mark.
        {"^★A★^B★^★C", "^☆A★^B★^★C", 1},
        {"★^★A^", "★^☆A^", 1},
        {"^☆★ title^", "^☆★ title^", 0},
        {"", "", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.before);
        ResultsText r = ResultsText::parse(S(c.before));
        EXPECT_EQ(r.clearAll(), c.changed);
        EXPECT_EQ(r.text(), S(c.after));
        EXPECT_EQ(r.bookResults().completed, QStringList());
    }
}

// Only a text that is plainly a results list is ever written back.
TEST(ResultsText, OnlyAResultsListIsWellFormed)
{
    const struct {
        const char *text;
        bool wellFormed;
    } cases[] = {
        {kBook, true},
        {"^", true},
        {"^☆A^\r\n", true}, // an editor's line break after the list
        {"^A^★B^", true},   // unmarked entries are the file's own business
        {"^☆A^☆第2", false}, // cut off in the middle of an entry
        {"", false},
        {"☆A^☆B^", false},
        {"*^Hello$hello$^#你好#0#1###*", false}, // a lesson file, not a results list
        {"{\\rtf1 ^☆A^", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ResultsText::parse(S(c.text)).wellFormed(), c.wellFormed);
    }
}

TEST(ResultsText, BookResultsStripTheirMarkAndCountMarkedEntries)
{
    const BookResults b =
        ResultsText::parse(S("^★Lesson 1^☆Lesson 2^unmarked^★Star ★ title^☆Open☆☆^☆★Mixed^")).bookResults();
    EXPECT_EQ(b.completed, L({"Lesson 1", "Star  title"}));
    EXPECT_EQ(b.open, L({"Lesson 2", "Open", "★Mixed"}));
    EXPECT_EQ(b.total, 5);

    const BookResults none = ResultsText::parse(S("^^no mark^")).bookResults();
    EXPECT_TRUE(none.completed.isEmpty());
    EXPECT_TRUE(none.open.isEmpty());
    EXPECT_EQ(none.total, 0);
}

// The lesson files of a book as the book clear visits them: every lesson of the catalogue's
// count, a gap in the numbering passed over, a damaged file never written.
TEST(ClearBookLessonFiles, EmptiesEveryDoneFlagAndWritesNothingElse)
{
    harness::ProgramFolder folder;
    ASSERT_TRUE(folder.isValid());
    const QString book = S("新英语900句");
    const auto file = [&](int n) { return QStringLiteral("Book/%1/%2.dat").arg(book).arg(n); };
    const QString passed = S("^Hi$hi$^#你好#0#1#note#1#");
    const QString open = S("^Bye$bye$^#再见#1#2###");
    // Lesson 1: two passed records, one with text after its sixth "#", and a note after the
    // last "*" that an editor left there.
    folder.writeRtf(file(1), QLatin1Char('*') + passed + QLatin1Char('*') + passed + S("kept*") + S("\r\nafter"));
    // Lesson 2: nothing to clear. Lesson 3 is missing. Lesson 4: a record without its six
    // fields stays open and as it is. Lesson 5: no lesson at all. Lesson 7 lies past the count.
    folder.writeGbk(file(2), QLatin1Char('*') + open + QLatin1Char('*'));
    folder.writeGbk(file(4), S("*^A$a$^#甲#0#1#1*") + passed + QLatin1Char('*'));
    folder.writeGbk(file(5), S("garbage ★ without a record"));
    folder.writeGbk(file(7), QLatin1Char('*') + passed + QLatin1Char('*'));
    const QByteArray two = folder.readBytes(file(2));
    const QByteArray five = folder.readBytes(file(5));
    const QByteArray seven = folder.readBytes(file(7));

    const BookLessonsCleared cleared = ClearBookLessonFiles(book, 6);
    EXPECT_EQ(cleared.notCleared, QList<int>{5});
    EXPECT_EQ(cleared.written, 2);
    const QString cleanPassed = S("^Hi$hi$^#你好#0#1#note##");
    EXPECT_EQ(folder.readText(file(1)),
              QLatin1Char('*') + cleanPassed + QLatin1Char('*') + cleanPassed + S("kept*") + S("\r\nafter"));
    EXPECT_EQ(folder.readBytes(file(2)), two);
    EXPECT_FALSE(folder.exists(file(3)));
    EXPECT_EQ(folder.readText(file(4)), S("*^A$a$^#甲#0#1#1*") + cleanPassed + QLatin1Char('*'));
    EXPECT_EQ(folder.readBytes(file(5)), five);
    EXPECT_EQ(folder.readBytes(file(7)), seven);

    // A book without lesson files clears nothing and writes nothing.
    const BookLessonsCleared none = ClearBookLessonFiles(S("常用英语会话"), 50);
    EXPECT_TRUE(none.notCleared.isEmpty());
    EXPECT_EQ(none.written, 0);
}

TEST(ResultsFilePath, NamedByTheBook)
{
    EXPECT_EQ(ResultsFilePath(S("常用英语会话")), S("\\SETTING\\Results\\常用英语会话.dat"));
}

} // namespace
