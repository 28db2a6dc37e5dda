// The assembled sample program folder (build/app) read the way the programs read it: the book
// lists against the catalogue (a wrong count shifts every later tree node), the results files,
// every shipped lesson with its recording, word sounds and dictionary entries, and the default
// settings. Everything goes through the rich-text store, as every data file does.
#include "core/book_catalog.h"
#include "core/dictionary.h"
#include "core/lesson_format.h"
#include "core/recording.h"
#include "core/richtext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QVector>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ostream>

static void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

const QString kApp = QStringLiteral(KOLVANE_APP_DIR);
const QString kShipped = QStringLiteral(KOLVANE_SHIPPED_DIR);

QString appPath(const QString &relative)
{
    return kApp + u'/' + relative;
}

// The files the programs write back (lessons, results, settings) are read as they were shipped:
// the program folder's own copies change as soon as someone uses the programs on it.
bool isLearnerFile(const QString &relative)
{
    return relative.startsWith(QLatin1String("Book/")) || relative.startsWith(QLatin1String("SETTING/Results/"))
           || relative == QLatin1String("SETTING/Set.dat") || relative == QLatin1String("SETTING/mnset.dat");
}

// The plain text of a data file as shipped; fails the test when the file cannot be loaded.
QString loadText(const QString &relative)
{
    tk::RichTextStore store;
    const QString path = isLearnerFile(relative) ? kShipped + u'/' + relative : appPath(relative);
    EXPECT_TRUE(store.loadFile(path)) << relative.toStdString();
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

// A path in the system's spelling ("\\Sound\\<book>\\1.mp3") relative to the program folder.
QString relativeOf(const QString &systemPath)
{
    QString rel = systemPath;
    rel.replace(u'\\', u'/');
    while (rel.startsWith(u'/'))
        rel.remove(0, 1);
    return rel;
}

// The recording kolvane opens for a lesson, by its own rule.
QString recordingOf(const QString &book, int lesson)
{
    return relativeOf(lesson::RecordingOf(book, lesson));
}

// mini's table differs from kolvane's in one place: it plays the four 新概念英语 books from
// their videos too (heard only).
QString miniRecordingOf(const QString &book, int lesson)
{
    if (book.startsWith(QStringLiteral("新概念英语")))
        return QStringLiteral("Sound/%1/%2.wmv").arg(book).arg(lesson);
    return recordingOf(book, lesson);
}

// The media kinds of an ASF file's streams, read from its stream properties objects' type GUIDs.
struct AsfStreams {
    bool audio = false;
    bool video = false;
};
AsfStreams asfStreams(const QString &relative)
{
    static const QByteArray header = QByteArray::fromHex("3026b2758e66cf11a6d900aa0062ce6c");
    static const QByteArray audio = QByteArray::fromHex("409e69f84d5bcf11a8fd00805f5c442b");
    static const QByteArray video = QByteArray::fromHex("c0ef19bc4d5bcf11a8fd00805f5c442b");
    QFile f(appPath(relative));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // The header object comes first and holds every stream's properties.
    const QByteArray head = f.read(1 << 16);
    if (!head.startsWith(header))
        return {};
    return {head.contains(audio), head.contains(video)};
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

    int lessons = 0, largest = 0, keyWords = 0, paragraphMarks = 0, notes = 0;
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

            const QString recording = recordingOf(book->BookName, n);
            ASSERT_FALSE(recording.isEmpty());
            EXPECT_GT(QFileInfo(appPath(recording)).size(), 1000) << recording.toStdString();
            EXPECT_FALSE(lesson::MissingRecordingMessage(book->BookName, n, [](const QString &path) {
                return QFileInfo(appPath(relativeOf(path))).isFile();
            })) << "the load would tell the learner that the recording is missing";
            const QString miniRecording = miniRecordingOf(book->BookName, n);
            EXPECT_GT(QFileInfo(appPath(miniRecording)).size(), 1000) << miniRecording.toStdString();
            // A video book shows its pictures; mini only hears the videos of the other books.
            for (const QString &path : {recording, miniRecording}) {
                if (!path.endsWith(QStringLiteral(".wmv")))
                    continue;
                const AsfStreams streams = asfStreams(path);
                EXPECT_TRUE(streams.audio) << path.toStdString();
                EXPECT_EQ(streams.video, lesson::IsVideoBook(book->BookName) || path == miniRecording)
                    << path.toStdString();
            }
            double previousEnd = recordingEnd.value(recording, 0.0);

            const QStringList records = lesson::SplitLessonText(text);
            largest = std::max<int>(largest, records.size());
            const int notesBefore = notes, keyWordsBefore = keyWords;
            for (const QString &record : records) {
                const lesson::SenRecord rec = lesson::ParseSenRecord(record);
                ASSERT_TRUE(rec.complete && record.endsWith(u'#') && rec.hashPos[5] == record.size() - 1)
                    << record.toStdString();
                EXPECT_TRUE(rec.EnglishPart.startsWith(u'^') && rec.EnglishPart.endsWith(u'^'));
                EXPECT_FALSE(rec.ChinesePart.isEmpty());
                notes += lesson::HasNote(rec);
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
            // A book's first lesson is what a new learner opens: it shows key words and notes.
            if (n == 1) {
                EXPECT_GT(keyWords, keyWordsBefore);
                EXPECT_GT(notes, notesBefore);
            }
        }
    }
    EXPECT_GE(lessons, 12);
    EXPECT_GE(largest, 150) << "one long lesson for size checks";
    EXPECT_GT(paragraphMarks, 0) << "the running-text book marks its paragraphs";
    // No click on a book's first lesson in the tree is refused.
    for (const BookEntry &b : BookCatalog())
        EXPECT_TRUE(QFileInfo::exists(appPath(QStringLiteral("Book/%1/1.dat").arg(b.BookName)))) << b.BookName.toStdString();
    // Both first groups of the grouped book are real recordings.
    for (int k : {1, 2})
        EXPECT_TRUE(QFileInfo::exists(appPath(QStringLiteral("Sound/常用英语会话/%1.mp3").arg(k))));
}

// mini reads on from a lesson to the next without end: the sample has such a pair for every kind
// of recording it plays, and one pair on both sides of a group edge of a shared recording.
TEST_F(SampleFolder, ConsecutiveLessonsOfEveryRecordingKind)
{
    enum Kind { Ordinary, Grouped, GroupEdge, Video, HeardVideo };
    QSet<int> found;
    for (const BookEntry &b : BookCatalog()) {
        for (int n = 1; n < b.count; ++n) {
            if (!QFileInfo::exists(appPath(QStringLiteral("Book/%1/%2.dat").arg(b.BookName).arg(n)))
                || !QFileInfo::exists(appPath(QStringLiteral("Book/%1/%2.dat").arg(b.BookName).arg(n + 1))))
                continue;
            if (lesson::IsGroupedBook(b.BookName))
                found.insert(recordingOf(b.BookName, n) == recordingOf(b.BookName, n + 1) ? Grouped : GroupEdge);
            else if (lesson::IsVideoBook(b.BookName))
                found.insert(Video);
            else if (miniRecordingOf(b.BookName, n).endsWith(QStringLiteral(".wmv")))
                found.insert(HeardVideo);
            else
                found.insert(Ordinary);
        }
    }
    const char *const names[] = {"ordinary", "grouped", "grouped across a group edge", "video", "heard video"};
    for (const Kind k : {Ordinary, Grouped, GroupEdge, Video, HeardVideo})
        EXPECT_TRUE(found.contains(k)) << "no two consecutive lessons: " << names[k];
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
    ASSERT_TRUE(titles.contains(mini[7]));
    // Its reading cycle, from the start lesson to the end lesson, meets no missing lesson.
    for (int index = mini[8].toInt(); index <= titles.indexOf(mini[7]); ++index)
        EXPECT_TRUE(QFileInfo::exists(appPath(QStringLiteral("Book/%1/%2.dat").arg(mini[9]).arg(index + 1)))) << index;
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

// The look-up shows the phonetics in one American notation: the stress mark at the start of
// the stressed syllable and none on a word of one syllable, no symbol of the synthesizer's own.
TEST_F(SampleFolder, PhoneticsAreWrittenInOneAmericanNotation)
{
    const practice::Dictionary dict = practice::Dictionary::parse(loadText(QStringLiteral("lib.dll")));
    const struct {
        const char *word, *phonetic;
    } shown[] = {{"help", "help"},      {"water", "ˈwɔːtər"},          {"the", "ðə"},
                 {"about", "əˈbaʊt"},   {"first", "fɜːrst"},           {"expensive", "ekˈspensɪv"},
                 {"around", "əˈraʊnd"}, {"understand", "ˌʌndərˈstænd"}};
    for (const auto &c : shown) {
        const auto e = dict.LookUpEntry(QString::fromUtf8(c.word));
        ASSERT_TRUE(e.has_value()) << c.word;
        EXPECT_EQ(e->phonetic, QString::fromUtf8(c.phonetic)) << c.word;
    }
    const QString narrow = QStringLiteral("ɾɚɛɹᵻɐʔ\u0329");
    for (const QString &entry : loadText(QStringLiteral("lib.dll")).split(u'$', Qt::SkipEmptyParts)) {
        const auto e = dict.LookUpEntry(entry.section(u'[', 0, 0));
        ASSERT_TRUE(e.has_value()) << entry.toStdString();
        for (const QChar c : e->phonetic)
            EXPECT_FALSE(narrow.contains(c)) << e->word.toStdString() << " [" << e->phonetic.toStdString() << "]";
    }
}

// ---- the videos ---------------------------------------------------------------------------

// The output of a tool run to its end, empty when it fails.
QByteArray toolOutput(const QString &tool, const QStringList &args)
{
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return p.readAllStandardOutput();
}

// The picture times of a video, in whole milliseconds.
QSet<int> pictureTimes(const QString &relative)
{
    QSet<int> times;
    const QByteArray out = toolOutput(QStringLiteral("ffprobe"),
                                      {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                                       QStringLiteral("v"), QStringLiteral("-show_entries"), QStringLiteral("packet=pts_time"),
                                       QStringLiteral("-of"), QStringLiteral("csv=p=0"), appPath(relative)});
    for (const QByteArray &line : out.split('\n'))
        if (!line.trimmed().isEmpty())
            times.insert(qRound(line.trimmed().toDouble() * 1000));
    return times;
}

// The sound of a recording decoded on its own time line (sample n at n / rate seconds, as the
// players place it), mono at rate.
QVector<qint16> soundOnItsTimes(const QString &relative, int rate)
{
    const QByteArray pcm = toolOutput(QStringLiteral("ffmpeg"),
                                      {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), appPath(relative),
                                       QStringLiteral("-af"), QStringLiteral("aresample=async=1:first_pts=0"),
                                       QStringLiteral("-f"), QStringLiteral("s16le"), QStringLiteral("-ac"), QStringLiteral("1"),
                                       QStringLiteral("-ar"), QString::number(rate), QStringLiteral("-")});
    QVector<qint16> out(pcm.size() / 2);
    std::memcpy(out.data(), pcm.constData(), out.size() * 2);
    return out;
}

// The lag of b against a (in samples, within reach) at which [at, at + length) matches best.
int bestLag(const QVector<qint16> &a, const QVector<qint16> &b, int at, int length, int reach)
{
    double best = -2;
    int lag = 0;
    for (int l = -reach; l <= reach; ++l) {
        if (at + l < 0 || at + l + length > b.size() || at + length > a.size())
            continue;
        double ab = 0, aa = 0, bb = 0;
        for (int i = 0; i < length; ++i) {
            ab += double(a[at + i]) * b[at + l + i];
            aa += double(a[at + i]) * a[at + i];
            bb += double(b[at + l + i]) * b[at + l + i];
        }
        const double r = ab / std::sqrt(aa * bb + 1e-9);
        if (r > best) {
            best = r;
            lag = l;
        }
    }
    return lag;
}

// Every shipped lesson with a video, kolvane's or the one mini only hears.
struct VideoLesson {
    QString book;
    int number = 0;
    QString lesson, video;
};
QList<VideoLesson> videoLessons()
{
    QList<VideoLesson> out;
    for (const BookEntry &b : BookCatalog()) {
        for (int n = 1; n <= b.count; ++n) {
            const QString lesson = QStringLiteral("Book/%1/%2.dat").arg(b.BookName).arg(n);
            const QString video = miniRecordingOf(b.BookName, n);
            if (video.endsWith(QStringLiteral(".wmv")) && QFileInfo::exists(appPath(lesson)))
                out.push_back({b.BookName, n, lesson, video});
        }
    }
    return out;
}

// A player that seeks a video starts its sound with the picture at or after the target, so each
// sentence of a video starts on a picture; and its sound stands on the lesson's times as the
// book's MP3 does.
TEST_F(SampleFolder, EveryVideoStartsItsSentencesOnAPictureAndSoundsOnTheLessonTimes)
{
    if (QStandardPaths::findExecutable(QStringLiteral("ffprobe")).isEmpty())
        GTEST_SKIP() << "ffprobe is not installed";
    constexpr int rate = 22050;
    int videos = 0, compared = 0;
    for (const VideoLesson &l : videoLessons()) {
        SCOPED_TRACE(l.video.toStdString());
        ++videos;
        const QSet<int> pictures = pictureTimes(l.video);
        ASSERT_FALSE(pictures.isEmpty());
        QList<double> starts;
        for (const QString &record : lesson::SplitLessonText(loadText(l.lesson))) {
            const lesson::SenRecord rec = lesson::ParseSenRecord(record);
            starts << rec.StartTime.toDouble();
            EXPECT_TRUE(pictures.contains(qRound(starts.back() * 1000)))
                << "no picture at " << rec.StartTime.toStdString();
        }
        const QString mp3 = recordingOf(l.book, l.number);
        if (!mp3.endsWith(QStringLiteral(".mp3")))
            continue;
        // In the speech of every sentence, the video's sound lies on the MP3's within 10 ms.
        const QVector<qint16> a = soundOnItsTimes(mp3, rate), v = soundOnItsTimes(l.video, rate);
        for (const double s : starts) {
            const int lag = bestLag(a, v, int((s + 0.25) * rate), rate / 10, rate / 10);
            EXPECT_LE(std::abs(lag), rate / 100) << "at " << s << ": " << lag * 1000.0 / rate << " ms";
            ++compared;
        }
    }
    EXPECT_GT(videos, 0);
    EXPECT_GT(compared, 0) << "no book has both an MP3 and a video of a lesson";
}

// The pictures of a video in decoding order, grey and small, with their times in milliseconds.
struct VideoPictures {
    static constexpr int kWidth = 160, kHeight = 120;
    QList<int> times;
    QList<QByteArray> pictures;

    // The picture a player paused at seconds shows: the last one at or before it.
    const QByteArray &at(double seconds) const
    {
        const auto after = std::upper_bound(times.begin(), times.end(), qRound(seconds * 1000));
        return pictures[std::max<qsizetype>(0, after - times.begin() - 1)];
    }
};
VideoPictures videoPictures(const QString &relative)
{
    VideoPictures v;
    const QSet<int> times = pictureTimes(relative);
    v.times = QList<int>(times.begin(), times.end());
    std::sort(v.times.begin(), v.times.end());
    const QByteArray raw = toolOutput(
        QStringLiteral("ffmpeg"),
        {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), appPath(relative), QStringLiteral("-an"),
         QStringLiteral("-fps_mode"), QStringLiteral("passthrough"), QStringLiteral("-vf"),
         QStringLiteral("scale=%1:%2").arg(VideoPictures::kWidth).arg(VideoPictures::kHeight),
         QStringLiteral("-pix_fmt"), QStringLiteral("gray"), QStringLiteral("-f"), QStringLiteral("rawvideo"),
         QStringLiteral("-")});
    const int size = VideoPictures::kWidth * VideoPictures::kHeight;
    for (qsizetype at = 0; at + size <= raw.size(); at += size)
        v.pictures << raw.mid(at, size);
    return v;
}

// How far two pictures differ where a sentence's card stands (below the title bar), as the mean
// difference of their grey levels.
double cardDifference(const QByteArray &a, const QByteArray &b)
{
    const int from = VideoPictures::kWidth * (VideoPictures::kHeight * 70 / 360);
    double sum = 0;
    for (qsizetype i = from; i < a.size(); ++i)
        sum += std::abs(int(uchar(a[i])) - int(uchar(b[i])));
    return sum / double(a.size() - from);
}

// A reading paused between two sentences, or after the last one, still shows the card of the
// sentence just heard: the card stays up until the next sentence begins.
TEST_F(SampleFolder, EveryVideoKeepsASentenceCardUpUntilTheNextSentence)
{
    if (QStandardPaths::findExecutable(QStringLiteral("ffprobe")).isEmpty())
        GTEST_SKIP() << "ffprobe is not installed";
    if (!toolOutput(QStringLiteral("ffmpeg"), {QStringLiteral("-hide_banner"), QStringLiteral("-filters")})
             .contains(" drawtext "))
        GTEST_SKIP() << "this ffmpeg draws no text: the videos carry no cards";
    int gaps = 0;
    for (const VideoLesson &l : videoLessons()) {
        SCOPED_TRACE(l.video.toStdString());
        const VideoPictures v = videoPictures(l.video);
        ASSERT_EQ(v.pictures.size(), v.times.size());
        ASSERT_FALSE(v.pictures.isEmpty());
        QList<std::pair<double, double>> spoken;
        for (const QString &record : lesson::SplitLessonText(loadText(l.lesson))) {
            const lesson::SenRecord rec = lesson::ParseSenRecord(record);
            spoken << std::pair(rec.StartTime.toDouble(), rec.EndTime.toDouble());
        }
        ASSERT_GE(spoken.size(), 2);
        const double videoEnd = v.times.back() / 1000.0;
        for (qsizetype k = 0; k < spoken.size(); ++k) {
            const auto [start, end] = spoken[k];
            const QByteArray &during = v.at((start + end) / 2);
            // In the pause after it the card is the sentence's own, not the next one's or none.
            const bool last = k + 1 == spoken.size();
            const double pause = last ? (end + videoEnd) / 2 : (end + spoken[k + 1].first) / 2;
            const auto [otherStart, otherEnd] = spoken[last ? k - 1 : k + 1];
            const QByteArray &other = v.at((otherStart + otherEnd) / 2);
            const double same = cardDifference(v.at(pause), during), differ = cardDifference(during, other);
            EXPECT_LT(same * 4, differ) << "sentence " << k + 1 << ": paused at " << pause << " s the card differs by "
                                        << same << " from the sentence's own, which differs by " << differ
                                        << " from its neighbour's";
            ++gaps;
        }
    }
    EXPECT_GT(gaps, 0);
}

} // namespace
