// The recording a lesson opens, the notice of a missing one and media mode's play range, by
// tables: a wrong group edge plays another lesson's sound, so every edge of both grouped books
// is listed.
#include <gtest/gtest.h>

#include <QSet>
#include <QString>
#include <QStringList>

#include "core/book_catalog.h"
#include "core/recording.h"
#include "tests/harness/qt_printers.h"

using namespace lesson;

namespace {

QString S(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

const char *const kIelts = "雅思口语900句";
const char *const kConversation = "常用英语会话";

int catalogCount(const QString &book)
{
    for (const BookEntry &e : BookCatalog())
        if (e.BookName == book)
            return e.count;
    return -1;
}

// ---- which recording ------------------------------------------------------------------------

struct PathCase {
    const char *book;
    int lesson;
    const char *path;
};

TEST(RecordingOf, GroupedBooksAtEveryGroupEdge)
{
    const PathCase cases[] = {
        {kIelts, 1, "\\Sound\\雅思口语900句\\1.mp3"},
        {kIelts, 10, "\\Sound\\雅思口语900句\\1.mp3"},
        {kIelts, 11, "\\Sound\\雅思口语900句\\2.mp3"},
        {kIelts, 20, "\\Sound\\雅思口语900句\\2.mp3"},
        {kIelts, 21, "\\Sound\\雅思口语900句\\3.mp3"},
        {kIelts, 30, "\\Sound\\雅思口语900句\\3.mp3"},
        {kIelts, 31, "\\Sound\\雅思口语900句\\4.mp3"},
        {kIelts, 40, "\\Sound\\雅思口语900句\\4.mp3"},
        {kIelts, 41, "\\Sound\\雅思口语900句\\5.mp3"},
        {kIelts, 50, "\\Sound\\雅思口语900句\\5.mp3"},
        {kIelts, 51, "\\Sound\\雅思口语900句\\6.mp3"},
        {kIelts, 65, "\\Sound\\雅思口语900句\\6.mp3"},
        {kIelts, 66, "\\Sound\\雅思口语900句\\7.mp3"},
        {kIelts, 75, "\\Sound\\雅思口语900句\\7.mp3"},
        {kConversation, 1, "\\Sound\\常用英语会话\\1.mp3"},
        {kConversation, 18, "\\Sound\\常用英语会话\\1.mp3"},
        {kConversation, 19, "\\Sound\\常用英语会话\\2.mp3"},
        {kConversation, 38, "\\Sound\\常用英语会话\\2.mp3"},
        {kConversation, 39, "\\Sound\\常用英语会话\\3.mp3"},
        {kConversation, 54, "\\Sound\\常用英语会话\\3.mp3"},
        {kConversation, 55, "\\Sound\\常用英语会话\\4.mp3"},
        {kConversation, 68, "\\Sound\\常用英语会话\\4.mp3"},
        {kConversation, 69, "\\Sound\\常用英语会话\\5.mp3"},
        {kConversation, 72, "\\Sound\\常用英语会话\\5.mp3"},
        {kConversation, 73, "\\Sound\\常用英语会话\\5.mp3"},
        {kConversation, 87, "\\Sound\\常用英语会话\\5.mp3"},
        {kConversation, 88, "\\Sound\\常用英语会话\\6.mp3"},
        {kConversation, 105, "\\Sound\\常用英语会话\\6.mp3"},
        // Beyond the tables there is no recording at all, not a guessed group.
        {kIelts, 0, ""},
        {kIelts, 76, ""},
        {kConversation, 106, ""},
    };
    for (const PathCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.book << " lesson " << c.lesson);
        EXPECT_EQ(RecordingOf(S(c.book), c.lesson), S(c.path));
    }
}

TEST(RecordingOf, VideoAndOrdinaryBooksUseTheLessonNumber)
{
    const PathCase cases[] = {
        {"走遍美国", 1, "\\Sound\\走遍美国\\1.wmv"},
        {"纵横美国", 141, "\\Sound\\纵横美国\\141.wmv"},
        {"英语900句视频版", 50, "\\Sound\\英语900句视频版\\50.wmv"},
        {"新英语900句", 1, "\\Sound\\新英语900句\\1.mp3"},
        {"英语口语8000句", 184, "\\Sound\\英语口语8000句\\184.mp3"},
        // The text-mode books have no recording kind of their own.
        {"新概念英语第二册", 12, "\\Sound\\新概念英语第二册\\12.mp3"},
        {"Varenko疯狂英语365句", 15, "\\Sound\\Varenko疯狂英语365句\\15.mp3"},
    };
    for (const PathCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.book << " lesson " << c.lesson);
        EXPECT_EQ(RecordingOf(S(c.book), c.lesson), S(c.path));
    }
}

TEST(RecordingOf, BookSetsAreMatchedByExactName)
{
    for (const char *name : {"走遍美国", "纵横美国", "英语900句视频版"})
        EXPECT_TRUE(IsVideoBook(S(name))) << name;
    for (const char *name : {"英语900句经典版", "走遍美国 ", "", kIelts, kConversation})
        EXPECT_FALSE(IsVideoBook(S(name))) << name;
    EXPECT_TRUE(IsGroupedBook(S(kIelts)));
    EXPECT_TRUE(IsGroupedBook(S(kConversation)));
    EXPECT_FALSE(IsGroupedBook(S("走遍美国")));
    EXPECT_FALSE(IsGroupedBook(S("常用英语会话 ")));
    EXPECT_TRUE(SoundGroupsOf(S("新英语900句")).empty());
    EXPECT_EQ(SoundGroupOf(S("新英语900句"), 5), 0);
}

// Every lesson the catalogue gives a grouped book lies in exactly one group, groups numbered
// 1, 2, ... in lesson order: a gap or an overlap would leave a lesson silent or doubled.
TEST(SoundGroups, CoverEveryCatalogueLessonOnce)
{
    for (const char *book : {kIelts, kConversation}) {
        SCOPED_TRACE(book);
        const auto groups = SoundGroupsOf(S(book));
        ASSERT_FALSE(groups.empty());
        int next = 1;
        for (size_t i = 0; i < groups.size(); ++i) {
            EXPECT_EQ(groups[i].first, next);
            EXPECT_LE(groups[i].first, groups[i].last);
            EXPECT_EQ(groups[i].k, int(i) + 1);
            next = groups[i].last + 1;
        }
        EXPECT_EQ(next - 1, catalogCount(S(book)));
    }
}

// ---- the missing-recording message ----------------------------------------------------------

struct NoticeCase {
    const char *book;
    int lesson;
    QStringList installed; // the recordings present, relative paths
    bool shown;
};

TEST(MissingRecordingMessage, ShownByTheBookKindsRule)
{
    const QString conv2 = S("\\Sound\\常用英语会话\\2.mp3");
    const QString conv5 = S("\\Sound\\常用英语会话\\5.mp3");
    const QString ielts1 = S("\\Sound\\雅思口语900句\\1.mp3");
    const QString ielts2 = S("\\Sound\\雅思口语900句\\2.mp3");
    const NoticeCase cases[] = {
        // Ordinary book: exactly when its own file is missing, lesson 1 included.
        {"新英语900句", 1, {}, true},
        {"新英语900句", 1, {S("\\Sound\\新英语900句\\1.mp3")}, false},
        {"新英语900句", 2, {S("\\Sound\\新英语900句\\1.mp3")}, true},
        // A video book's lesson 1 is never reported; from lesson 2 on its own file counts.
        {"走遍美国", 1, {}, false},
        {"走遍美国", 2, {}, true},
        {"走遍美国", 2, {S("\\Sound\\走遍美国\\2.wmv")}, false},
        // An .mp3 does not stand in for a video book's .wmv.
        {"纵横美国", 3, {S("\\Sound\\纵横美国\\3.mp3")}, true},
        // Grouped books: lessons 1 to 3 never, even with nothing installed.
        {kConversation, 1, {}, false},
        {kConversation, 3, {}, false},
        {kIelts, 3, {}, false},
        // From lesson 4 on: exactly when group file 2 is missing, whatever group is played.
        {kConversation, 4, {}, true},
        {kConversation, 4, {conv2}, false},
        {kConversation, 72, {conv2}, false}, // its own file 5 is missing: still no message
        {kConversation, 72, {conv5}, true},  // its own file is there, file 2 is not
        {kConversation, 105, {}, true},
        {kIelts, 4, {ielts1}, true}, // lesson 4 plays file 1, which is there
        {kIelts, 4, {ielts2}, false},
        {kIelts, 75, {ielts2}, false},
        // Another book's file 2 does not count.
        {kIelts, 10, {conv2}, true},
    };
    for (const NoticeCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.book << " lesson " << c.lesson << " installed "
                                        << c.installed.join(u',').toStdString());
        const QSet<QString> present(c.installed.begin(), c.installed.end());
        const auto notice = MissingRecordingMessage(S(c.book), c.lesson, [&](const QString &p) {
            return present.contains(p);
        });
        EXPECT_EQ(notice.has_value(), c.shown);
    }
}

TEST(MissingRecordingMessage, NoticeTextAndNoNeedlessQueries)
{
    QStringList asked;
    const auto record = [&](const QString &p) {
        asked << p;
        return false;
    };
    const auto notice = MissingRecordingMessage(S("走遍美国"), 5, record);
    ASSERT_TRUE(notice.has_value());
    EXPECT_EQ(notice->title, S("提示"));
    EXPECT_EQ(notice->text, MissingRecordingText());
    EXPECT_FALSE(notice->text.isEmpty());
    EXPECT_EQ(asked, QStringList{S("\\Sound\\走遍美国\\5.wmv")});

    // Lessons that are never reported do not touch the disk.
    asked.clear();
    EXPECT_FALSE(MissingRecordingMessage(S("走遍美国"), 1, record));
    EXPECT_FALSE(MissingRecordingMessage(S(kIelts), 3, record));
    EXPECT_TRUE(asked.isEmpty());

    EXPECT_TRUE(MissingRecordingMessage(S(kIelts), 40, record));
    EXPECT_EQ(asked, QStringList{S("\\Sound\\雅思口语900句\\2.mp3")});
}

// ---- the media range ------------------------------------------------------------------------

TEST(SenTimeValue, DecimalTimesOnly)
{
    const struct {
        const char *text;
        std::optional<double> value;
    } cases[] = {
        {"12.5", 12.5}, {"0", 0.0},  {"15", 15.0},   {" 3.25 ", 3.25}, {".5", 0.5},
        {"7.", 7.0},    {"", {}},    {".", {}},      {"-1", {}},       {"1e3", {}},
        {"1.2.3", {}},  {"12a", {}}, {"1 2", {}},    {"\t4", {}},      {"inf", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SenTimeValue(S(c.text)), c.value);
    }
}

TEST(MediaRangeOf, RunsFromTheSentenceToTheEndOfTheLastRecord)
{
    const QString lesson = S("*^A$a$^#甲#0#2.5###*^B$b$^#乙#2.5#6.75###*^C$c$^#丙#6.75#10.25##1#*");
    // Default engine: seconds. Sentence 2 is current.
    MediaRange r = MediaRangeOf(lesson, 2.5, EngineUnit::Seconds);
    EXPECT_TRUE(r.endKnown);
    EXPECT_DOUBLE_EQ(r.MediaStart, 2.5);
    EXPECT_DOUBLE_EQ(r.MediaStart + r.MediaLength, 10.25);
    // Backup engine: milliseconds, the start already converted by the caller.
    r = MediaRangeOf(lesson, 2500, EngineUnit::Milliseconds);
    EXPECT_TRUE(r.endKnown);
    EXPECT_DOUBLE_EQ(r.MediaStart, 2500);
    EXPECT_DOUBLE_EQ(r.MediaLength, 7750);

    // One record: the range is that sentence.
    r = MediaRangeOf(S("*^A^#甲#1#3###*"), 1, EngineUnit::Seconds);
    EXPECT_DOUBLE_EQ(r.MediaLength, 2);
}

TEST(MediaRangeOf, DamagedLessonGivesAnEmptyRange)
{
    const char *const texts[] = {
        "",                          // no lesson loaded
        "*",                         // no record
        "^A^#甲#1#3###",             // no "*" at all
        "*^A^#甲#1#3###*^B^#乙#4*",  // last record lacks its EndTime
        "*^A^#甲#1#3###*^B^#乙#4#x###*", // EndTime is no number
    };
    for (const char *t : texts) {
        SCOPED_TRACE(t);
        const MediaRange r = MediaRangeOf(S(t), 4000, EngineUnit::Milliseconds);
        EXPECT_FALSE(r.endKnown);
        EXPECT_DOUBLE_EQ(r.MediaStart, 4000);
        EXPECT_DOUBLE_EQ(r.MediaLength, 0);
    }
    // Text after the last "*" is no record: the record before it ends the range.
    const MediaRange r = MediaRangeOf(S("*^A^#甲#1#3###*^B^#乙#3#8###"), 1, EngineUnit::Seconds);
    EXPECT_TRUE(r.endKnown);
    EXPECT_DOUBLE_EQ(r.MediaLength, 2);
}

} // namespace
