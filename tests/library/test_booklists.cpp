// The assembled sample program folder (build/app) read the way the programs read it: the book
// lists against the catalogue (a wrong count shifts every later tree node), the results files,
// every shipped lesson with its recording, word sounds and dictionary entries, and the default
// settings. Everything goes through the rich-text store, as every data file does.
#include <gtest/gtest.h>

#include <QDir>
#include <QMap>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <ostream>

#include "lesson/book_catalog.h"
#include "lesson/lesson_format.h"
#include "toolkit/richtext.h"

static void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

const QString kApp = QStringLiteral(KOLVANE_APP_DIR);

QString appPath(const QString &relative)
{
    return kApp + u'/' + relative;
}

// The plain text of a data file; fails the test when the file cannot be loaded.
QString loadText(const QString &relative)
{
    tk::RichTextStore store;
    EXPECT_TRUE(store.loadFile(appPath(relative))) << relative.toStdString();
    return store.text();
}

// The items between "^" as the book-list reader and the results reader walk them: the first
// character is taken as the opening "^", each item runs to the next "^", and the walk ends
// at the "^" that is the last character, or at the last "^" of a text that does not end with one.
QStringList caretItems(const QString &text)
{
    QStringList items;
    qsizetype p = 0;
    for (;;) {
        const qsizetype q = text.indexOf(u'^', p + 1);
        if (q < 0)
            break;
        items << text.mid(p + 1, q - p - 1);
        if (q == text.size() - 1)
            break;
        p = q;
    }
    return items;
}

const BookEntry *findBook(const QString &name)
{
    for (const BookEntry &b : BookCatalog())
        if (b.BookName == name)
            return &b;
    return nullptr;
}

// The recording a lesson opens: one file per group of lessons for two books, a video per
// lesson for the video books, an MP3 per lesson for the rest.
QString recordingOf(const QString &book, int lesson)
{
    struct Group {
        const char16_t *book;
        int first, last;
    };
    static const Group groups[] = {
        {u"雅思口语900句", 1, 10}, {u"雅思口语900句", 11, 20}, {u"雅思口语900句", 21, 30},
        {u"雅思口语900句", 31, 40}, {u"雅思口语900句", 41, 50}, {u"雅思口语900句", 51, 65},
        {u"雅思口语900句", 66, 75},
        {u"常用英语会话", 1, 18}, {u"常用英语会话", 19, 38}, {u"常用英语会话", 39, 54},
        {u"常用英语会话", 55, 68}, {u"常用英语会话", 69, 87}, {u"常用英语会话", 88, 105},
    };
    int k = 0;
    for (const Group &g : groups) {
        if (book != QString::fromUtf16(g.book))
            continue;
        ++k;
        if (g.first <= lesson && lesson <= g.last)
            return QStringLiteral("Sound/%1/%2.mp3").arg(book).arg(k);
    }
    if (k)
        return QString();
    static const QStringList video{QStringLiteral("走遍美国"), QStringLiteral("纵横美国"),
                                   QStringLiteral("英语900句视频版")};
    return QStringLiteral("Sound/%1/%2.%3").arg(book).arg(lesson).arg(video.contains(book) ? "wmv" : "mp3");
}

bool isRiffWave(const QString &relative)
{
    QFile f(appPath(relative));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = f.read(12);
    return head.size() == 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WAVE" && f.size() > 44;
}

class SampleFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QFileInfo(appPath(QStringLiteral("lib.dll"))).isFile())
            FAIL() << "no assembled program folder in " << kApp.toStdString()
                   << ": build the target app first";
    }
};

TEST(BookCatalog, RootsFollowFromTheCounts)
{
    const auto &books = BookCatalog();
    int root = 1;
    QSet<QString> names;
    for (const BookEntry &b : books) {
        EXPECT_EQ(b.root, root) << b.BookName.toStdString();
        EXPECT_GT(b.count, 0);
        names.insert(b.BookName);
        root += b.count + 1;
    }
    EXPECT_EQ(root, BookCatalogBound());
    EXPECT_EQ(names.size(), 25);
    EXPECT_EQ(books.front().BookName, QStringLiteral("新英语900句"));
    EXPECT_EQ(books.back().BookName, QStringLiteral("英语900句视频版"));
}

TEST_F(SampleFolder, EveryBookListHoldsTheCatalogueCountAndItsResultsMatch)
{
    for (const BookEntry &b : BookCatalog()) {
        SCOPED_TRACE(b.BookName.toStdString());
        const QString list = loadText(QStringLiteral("SETTING/BookList/%1.dat").arg(b.BookName));
        ASSERT_TRUE(list.startsWith(u'^') && list.endsWith(u'^'));
        const QStringList titles = caretItems(list);
        ASSERT_EQ(titles.size(), b.count);
        EXPECT_EQ(QSet<QString>(titles.begin(), titles.end()).size(), b.count) << "titles are results keys";
        for (const QString &t : titles) {
            EXPECT_FALSE(t.isEmpty());
            // The tree's path separator and the results marks cannot stand in a title.
            EXPECT_FALSE(t.contains(u'\\') || t.contains(u'☆') || t.contains(u'★')) << t.toStdString();
        }

        const QStringList entries = caretItems(loadText(QStringLiteral("SETTING/Results/%1.dat").arg(b.BookName)));
        ASSERT_EQ(entries.size(), titles.size());
        // Shipped open; the dictation test may since have completed some.
        for (int i = 0; i < titles.size(); ++i)
            EXPECT_TRUE(entries[i] == u'☆' + titles[i] || entries[i] == u'★' + titles[i]) << entries[i].toStdString();
    }
}

TEST_F(SampleFolder, EveryLessonParsesWithTimesRecordingAndWords)
{
    const QString dict = loadText(QStringLiteral("lib.dll"));
    ASSERT_TRUE(dict.startsWith(u'$'));
    const QRegularExpression decimal(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));

    int lessons = 0, largest = 0, keyWords = 0, paragraphMarks = 0;
    QSet<QString> booksWithLessons;
    for (const QFileInfo &folder : QDir(appPath(QStringLiteral("Book"))).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const BookEntry *book = findBook(folder.fileName());
        ASSERT_TRUE(book) << folder.fileName().toStdString();
        // The end of a lesson and the start of the next in one grouped recording.
        QMap<QString, double> recordingEnd;
        QList<int> numbers;
        for (const QFileInfo &file : QDir(folder.filePath()).entryInfoList({QStringLiteral("*.dat")}, QDir::Files)) {
            bool ok = false;
            numbers << file.completeBaseName().toInt(&ok);
            ASSERT_TRUE(ok && numbers.back() >= 1 && numbers.back() <= book->count) << file.fileName().toStdString();
        }
        std::sort(numbers.begin(), numbers.end());
        for (const int n : numbers) {
            const QString rel = QStringLiteral("Book/%1/%2.dat").arg(book->BookName).arg(n);
            SCOPED_TRACE(rel.toStdString());
            const QString text = loadText(rel);
            const lesson::LessonTextCheck check = lesson::CheckLessonText(text);
            ASSERT_TRUE(check.accepted);
            EXPECT_EQ(check.damagedRecords, 0);
            ++lessons;
            booksWithLessons.insert(book->BookName);

            const QString recording = recordingOf(book->BookName, n);
            ASSERT_FALSE(recording.isEmpty());
            EXPECT_GT(QFileInfo(appPath(recording)).size(), 1000) << recording.toStdString();
            // mini plays the 新概念英语 books from videos.
            if (book->BookName.startsWith(QStringLiteral("新概念英语"))) {
                EXPECT_TRUE(QFileInfo::exists(appPath(QStringLiteral("Sound/%1/%2.wmv").arg(book->BookName).arg(n))));
            }
            double previousEnd = recordingEnd.value(recording, 0.0);

            const QStringList records = lesson::SplitLessonText(text);
            largest = std::max<int>(largest, records.size());
            for (const QString &record : records) {
                const lesson::SenRecord rec = lesson::ParseSenRecord(record);
                ASSERT_TRUE(rec.complete && record.endsWith(u'#') && rec.hashPos[5] == record.size() - 1)
                    << record.toStdString();
                EXPECT_TRUE(rec.EnglishPart.startsWith(u'^') && rec.EnglishPart.endsWith(u'^'));
                EXPECT_FALSE(rec.ChinesePart.isEmpty());
                // Shipped empty ("" is "not passed"); a run of the program may since have passed it.
                EXPECT_TRUE(rec.DoneFlag.isEmpty() || rec.DoneFlag == u"1") << rec.DoneFlag.toStdString();
                ASSERT_TRUE(decimal.match(rec.StartTime).hasMatch() && decimal.match(rec.EndTime).hasMatch());
                const double start = rec.StartTime.toDouble(), end = rec.EndTime.toDouble();
                EXPECT_LE(previousEnd, start) << record.toStdString();
                EXPECT_LT(start, end) << record.toStdString();
                previousEnd = end;

                const QStringList tokens = lesson::SplitTokens(rec.EnglishPart);
                ASSERT_LE(tokens.size(), lesson::kMaxSenTokens);
                for (const QString &token : tokens) {
                    const lesson::SenToken t = lesson::ParseSenToken(token);
                    keyWords += t.KeyWordFlag;
                    paragraphMarks += t.ShowText.contains(u'|');
                    if (!t.isWord)
                        continue;
                    ASSERT_FALSE(t.DictWord.isEmpty()) << token.toStdString();
                    // The look-up's probe, and the sound of the word as the dictionary spells it.
                    const qsizetype at = dict.indexOf(u'$' + t.DictWord + u'[', 0, Qt::CaseInsensitive);
                    ASSERT_GE(at, 0) << "no dictionary entry for " << t.DictWord.toStdString();
                    const qsizetype close = dict.indexOf(u']', at);
                    const qsizetype next = dict.indexOf(u'$', at + 1);
                    ASSERT_TRUE(close > at && (next < 0 || close < next)) << t.DictWord.toStdString();
                    const QString shown = dict.mid(at + 1, dict.indexOf(u'[', at) - at - 1);
                    EXPECT_TRUE(isRiffWave(QStringLiteral("Word/%1/%2.wav").arg(shown.left(1), shown)))
                        << shown.toStdString();
                }
            }
            recordingEnd[recording] = previousEnd;
        }
    }
    EXPECT_GE(lessons, 12);
    EXPECT_GE(largest, 150) << "one long lesson for size checks";
    EXPECT_GT(keyWords, 0);
    EXPECT_GT(paragraphMarks, 0) << "the running-text book marks its paragraphs";
    for (const char16_t *name : {u"新英语900句", u"常用英语会话", u"新概念英语第二册", u"走遍美国"})
        EXPECT_TRUE(booksWithLessons.contains(QString::fromUtf16(name)));
    // Both first groups of the grouped book are real recordings.
    for (int k : {1, 2})
        EXPECT_TRUE(QFileInfo::exists(appPath(QStringLiteral("Sound/常用英语会话/%1.mp3").arg(k))));
}

TEST_F(SampleFolder, DefaultSettingsOpenAShippedLesson)
{
    const QString set = loadText(QStringLiteral("SETTING/Set.dat"));
    const QStringList fields = set.split(u'/');
    ASSERT_EQ(fields.size(), 36) << "35 fields, each followed by \"/\"";
    EXPECT_TRUE(fields[35].isEmpty());

    const int node = fields[0].toInt();
    QString book;
    int lessonNum = 0;
    const auto &books = BookCatalog();
    for (size_t k = 0; k < books.size(); ++k) {
        const int next = k + 1 < books.size() ? books[k + 1].root : BookCatalogBound();
        if (books[k].root < node && node < next) {
            book = books[k].BookName;
            lessonNum = node - books[k].root;
        }
    }
    ASSERT_FALSE(book.isEmpty()) << "field 1 names a lesson node";
    EXPECT_TRUE(QFileInfo::exists(appPath(QStringLiteral("Book/%1/%2.dat").arg(book).arg(lessonNum))));
    const int mode = fields[2].toInt();
    EXPECT_TRUE(mode >= 1 && mode <= 9);
    EXPECT_EQ(fields[33], QStringLiteral("2")) << "the default engine";

    // mini: twelve fields each followed by "\", its book list exists and holds the end lesson.
    const QStringList mini = loadText(QStringLiteral("SETTING/mnset.dat")).split(u'\\');
    ASSERT_EQ(mini.size(), 13);
    const QStringList titles = caretItems(loadText(QStringLiteral("SETTING/BookList/%1.dat").arg(mini[9])));
    EXPECT_TRUE(titles.contains(mini[7]));
}

TEST_F(SampleFolder, SoundsAndPicturesAreInPlace)
{
    for (const char *name : {"MouDown", "MouUp", "WordRight", "type", "wrong"})
        EXPECT_TRUE(isRiffWave(QStringLiteral("SETTING/Sound/%1.wav").arg(name))) << name;
    EXPECT_TRUE(isRiffWave(QStringLiteral("Recorder.wav")));
    for (const char *name : {"check_0", "check_1", "EnglishCheck_0", "EnglishCheck_1", "ChineseCheck_0", "ChineseCheck_1",
                             "0", "1", "f", "t"})
        EXPECT_GT(QFileInfo(appPath(QStringLiteral("Bitmap/%1.jpg").arg(name))).size(), 0) << name;
}

} // namespace
