// The bar's table of 24 books: which books, which recording each lesson plays (every edge of
// both grouped books: a wrong edge plays another lesson's sound) and the player volume.
#include "core/book_catalog.h"
#include "core/mini_books.h"
#include "tests/harness/qt_printers.h"

#include <gtest/gtest.h>

using namespace mini;

namespace {

QString S(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

TEST(MiniBooks, KolvanesLibraryWithoutOneBookInTheSettingsWindowsOrder)
{
    // The expected list is built by walking the catalogue, so the comparison covers order as well
    // as names. A book added to the catalogue must also reach the bar's list, or be left out here
    // by name.
    QStringList expected;
    for (const BookEntry &b : BookCatalog())
        if (b.BookName != S("英语口语900句"))
            expected << b.BookName;
    EXPECT_EQ(miniBooks(), expected);
    EXPECT_EQ(miniBooks().size(), kMiniBookCount);
    EXPECT_FALSE(isMiniBook(S("英语口语900句")));
}

TEST(MiniBooks, KindsOfRecording)
{
    // Each list fills in the order of miniBooks(), so the comparisons below also fix the order
    // within a kind. With 2 grouped and 7 video books, the 15 ordinary ones complete the 24.
    QStringList grouped, video, ordinary;
    for (const QString &b : miniBooks()) {
        switch (recordingKind(b)) {
        case RecordingKind::Grouped:
            grouped << b;
            break;
        case RecordingKind::Video:
            video << b;
            break;
        case RecordingKind::Ordinary:
            ordinary << b;
            break;
        }
    }
    EXPECT_EQ(grouped, (QStringList{S("常用英语会话"), S("雅思口语900句")}));
    EXPECT_EQ(video, (QStringList{S("新概念英语第一册"), S("新概念英语第二册"), S("新概念英语第三册"),
                                  S("新概念英语第四册"), S("走遍美国"), S("纵横美国"), S("英语900句视频版")}));
    EXPECT_EQ(ordinary.size(), 15);
}

// An empty path means that no recording is expected.
struct PathCase {
    const char *book;
    int lesson;
    const char *path;
};

TEST(MiniBooks, RecordingOfEveryKindAndAtEveryGroupEdge)
{
    // Both sides of every group edge are listed, since a shifted edge changes only the lessons
    // next to it: 18 plays file 1 and 19 plays file 2. Groups differ in size, so the file number
    // can't be had by dividing: in the second book, five groups of ten are followed by 51 to 65
    // and 66 to 75. Lessons past the last group, or at 0, get no path.
    const PathCase cases[] = {
        {"常用英语会话", 1, "\\Sound\\常用英语会话\\1.mp3"},
        {"常用英语会话", 18, "\\Sound\\常用英语会话\\1.mp3"},
        {"常用英语会话", 19, "\\Sound\\常用英语会话\\2.mp3"},
        {"常用英语会话", 38, "\\Sound\\常用英语会话\\2.mp3"},
        {"常用英语会话", 39, "\\Sound\\常用英语会话\\3.mp3"},
        {"常用英语会话", 54, "\\Sound\\常用英语会话\\3.mp3"},
        {"常用英语会话", 55, "\\Sound\\常用英语会话\\4.mp3"},
        {"常用英语会话", 68, "\\Sound\\常用英语会话\\4.mp3"},
        {"常用英语会话", 69, "\\Sound\\常用英语会话\\5.mp3"},
        {"常用英语会话", 87, "\\Sound\\常用英语会话\\5.mp3"},
        {"常用英语会话", 88, "\\Sound\\常用英语会话\\6.mp3"},
        {"常用英语会话", 105, "\\Sound\\常用英语会话\\6.mp3"},
        {"常用英语会话", 106, ""},
        {"常用英语会话", 0, ""},
        {"雅思口语900句", 1, "\\Sound\\雅思口语900句\\1.mp3"},
        {"雅思口语900句", 10, "\\Sound\\雅思口语900句\\1.mp3"},
        {"雅思口语900句", 11, "\\Sound\\雅思口语900句\\2.mp3"},
        {"雅思口语900句", 20, "\\Sound\\雅思口语900句\\2.mp3"},
        {"雅思口语900句", 21, "\\Sound\\雅思口语900句\\3.mp3"},
        {"雅思口语900句", 30, "\\Sound\\雅思口语900句\\3.mp3"},
        {"雅思口语900句", 31, "\\Sound\\雅思口语900句\\4.mp3"},
        {"雅思口语900句", 40, "\\Sound\\雅思口语900句\\4.mp3"},
        {"雅思口语900句", 41, "\\Sound\\雅思口语900句\\5.mp3"},
        {"雅思口语900句", 50, "\\Sound\\雅思口语900句\\5.mp3"},
        {"雅思口语900句", 51, "\\Sound\\雅思口语900句\\6.mp3"},
        {"雅思口语900句", 65, "\\Sound\\雅思口语900句\\6.mp3"},
        {"雅思口语900句", 66, "\\Sound\\雅思口语900句\\7.mp3"},
        {"雅思口语900句", 75, "\\Sound\\雅思口语900句\\7.mp3"},
        {"雅思口语900句", 76, ""},
        {"新概念英语第一册", 3, "\\Sound\\新概念英语第一册\\3.wmv"},
        {"新概念英语第四册", 48, "\\Sound\\新概念英语第四册\\48.wmv"},
        {"走遍美国", 2, "\\Sound\\走遍美国\\2.wmv"},
        {"英语900句视频版", 1, "\\Sound\\英语900句视频版\\1.wmv"},
        {"英语会话800句", 12, "\\Sound\\英语会话800句\\12.mp3"},
        {"新英语900句", 1, "\\Sound\\新英语900句\\1.mp3"},
        {"新英语900句", 0, ""},
        {"英语口语900句", 1, ""},
        {"..\\..", 1, ""},
    };
    // QString treats null and empty as equal, so the "" rows hold whichever of the two is
    // returned.
    for (const PathCase &c : cases)
        EXPECT_EQ(miniRecordingOf(S(c.book), c.lesson), S(c.path)) << c.book << " " << c.lesson;
}

TEST(MiniBooks, LessonAndBookListPathsOnlyForTheBarsBooks)
{
    EXPECT_EQ(miniLessonPath(S("新英语900句"), 3), S("\\Book\\新英语900句\\3.dat"));
    EXPECT_EQ(miniBookListPath(S("走遍美国")), S("\\SETTING\\BookList\\走遍美国.dat"));
    // Lesson numbers start at 1, so 0 gives no path even for a listed book.
    EXPECT_EQ(miniLessonPath(S("新英语900句"), 0), QString());
    // The name becomes a folder in the path, so one that is not in the list is refused before it
    // can lead to another folder.
    EXPECT_EQ(miniLessonPath(S("..\\SETTING"), 1), QString());
    EXPECT_EQ(miniBookListPath(S("..\\Set")), QString());
}

TEST(MiniBooks, VolumeByTheBarsOwnRule)
{
    // Two books have a level of their own, 70 and 50, and the others tried here play at 100. Being
    // a video book does not lower it.
    EXPECT_EQ(miniPlayerVolume(S("英语900句经典版")), 70);
    EXPECT_EQ(miniPlayerVolume(S("英语900句视频版")), 50);
    // kolvane plays these two more quietly; the bar does not.
    EXPECT_EQ(miniPlayerVolume(S("走遍美国")), 100);
    EXPECT_EQ(miniPlayerVolume(S("新概念英语第一册")), 100);
    EXPECT_EQ(miniPlayerVolume(S("新英语900句")), 100);
}

} // namespace
