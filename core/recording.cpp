/*
 * Maps a book name and lesson number to a recording path, decides whether a missing recording is
 * reported, and works out how far continuous play runs. Two books go through group tables, three
 * others get a .wmv per lesson, and the rest an .mp3 per lesson. MissingRecordingMessage builds on
 * the same path rules and leaves the disk check to the caller's function. MediaRangeOf stands
 * apart from them: it works from the lesson text and the current start position.
 */
#include "core/recording.h"

#include "core/lesson_format.h"

#include <QStringView>

#include <array>

namespace lesson {

namespace {

const QString &ieltsBook()
{
    static const QString name = QStringLiteral("雅思口语900句");
    return name;
}

const QString &conversationBook()
{
    static const QString name = QStringLiteral("常用英语会话");
    return name;
}

// The ranges are uneven: they follow the files of each book's sound package, so they are a
// table and not a rule.
constexpr std::array<SoundGroup, 7> kIeltsGroups{{
    {1, 10, 1},
    {11, 20, 2},
    {21, 30, 3},
    {31, 40, 4},
    {41, 50, 5},
    {51, 65, 6},
    {66, 75, 7},
}};

constexpr std::array<SoundGroup, 6> kConversationGroups{{
    {1, 18, 1},
    {19, 38, 2},
    {39, 54, 3},
    {55, 68, 4},
    {69, 87, 5},
    {88, 105, 6},
}};

QString soundPath(const QString &BookName, const QString &file)
{
    return QStringLiteral("\\Sound\\") + BookName + QLatin1Char('\\') + file;
}

} // namespace

bool IsVideoBook(const QString &BookName)
{
    return BookName == QStringLiteral("走遍美国") || BookName == QStringLiteral("纵横美国")
           || BookName == QStringLiteral("英语900句视频版");
}

bool IsGroupedBook(const QString &BookName)
{
    return BookName == ieltsBook() || BookName == conversationBook();
}

std::span<const SoundGroup> SoundGroupsOf(const QString &BookName)
{
    if (BookName == ieltsBook())
        return kIeltsGroups;
    if (BookName == conversationBook())
        return kConversationGroups;
    return {};
}

int SoundGroupOf(const QString &BookName, int LessonNum)
{
    // The ranges do not overlap, so the first hit is the only one: lesson 60 of the first table
    // lies in 51 to 65 and gives 6.
    for (const SoundGroup &g : SoundGroupsOf(BookName))
        if (g.first <= LessonNum && LessonNum <= g.last)
            return g.k;
    return 0;
}

QString RecordingOf(const QString &BookName, int LessonNum)
{
    if (IsGroupedBook(BookName)) {
        const int k = SoundGroupOf(BookName, LessonNum);
        // Group 0 must not become a file name. Lesson 40 of the conversation book lies in 39 to
        // 54, so its file is "3.mp3".
        return k ? soundPath(BookName, QString::number(k) + QStringLiteral(".mp3")) : QString();
    }
    const QString suffix = IsVideoBook(BookName) ? QStringLiteral(".wmv") : QStringLiteral(".mp3");
    return soundPath(BookName, QString::number(LessonNum) + suffix);
}

QString MissingRecordingTitle()
{
    return QStringLiteral("提示");
}

QString MissingRecordingText()
{
    return QStringLiteral("本课的录音没有安装，如需收听课文朗读，请安装本册的录音包。");
}

std::optional<MissingRecordingNotice> MissingRecordingMessage(const QString &BookName, int LessonNum,
                                                              const RecordingExists &exists)
{
    bool shown = false;
    if (IsGroupedBook(BookName)) {
        // The book's package is judged by its group file 2 alone, whatever group the lesson
        // uses: a lesson whose own file is missing while file 2 is there goes unreported.
        shown = LessonNum > 3 && !exists(soundPath(BookName, QStringLiteral("2.mp3")));
    } else if (IsVideoBook(BookName)) {
        // The lesson number is tested first, so exists is not called at all for lesson 1.
        shown = LessonNum > 1 && !exists(RecordingOf(BookName, LessonNum));
    } else {
        shown = !exists(RecordingOf(BookName, LessonNum));
    }
    if (!shown)
        return std::nullopt;
    return MissingRecordingNotice{MissingRecordingTitle(), MissingRecordingText()};
}

double ToEngineUnit(double seconds, EngineUnit unit)
{
    return unit == EngineUnit::Milliseconds ? seconds * 1000 : seconds;
}

std::optional<double> SenTimeValue(const QString &field)
{
    QStringView v(field);
    while (!v.isEmpty() && v.front() == u' ')
        v = v.sliced(1);
    while (!v.isEmpty() && v.back() == u' ')
        v.chop(1);
    qsizetype digits = 0;
    bool point = false;
    for (const QChar c : v) {
        if (c >= u'0' && c <= u'9')
            ++digits;
        else if (c == u'.' && !point)
            point = true;
        else
            return std::nullopt;
    }
    if (digits == 0)
        return std::nullopt;
    bool ok = false;
    const double value = v.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

MediaRange MediaRangeOf(const QString &LessonText, double SenStart, EngineUnit unit)
{
    MediaRange range;
    range.MediaStart = SenStart;
    const qsizetype last = LessonText.lastIndexOf(kRecordMark);
    // With the last mark at index 0, last - 1 would be -1, which lastIndexOf takes as "search from
    // the end", and it would find the same mark again.
    const qsizetype before = last > 0 ? LessonText.lastIndexOf(kRecordMark, last - 1) : -1;
    if (before < 0)
        return range;
    // For "*A*B*" last is 4 and before is 2, so the record is the one character from index 3, "B".
    const SenRecord rec = ParseSenRecord(LessonText.mid(before + 1, last - before - 1));
    if (rec.hashCount < 4)
        return range;
    const std::optional<double> end = SenTimeValue(rec.EndTime);
    if (!end)
        return range;
    // Only the end is converted, because SenStart is already in the engine's unit: an end of 12.5
    // s and a start of 10000 ms give 12500 - 10000 = 2500.
    range.MediaLength = ToEngineUnit(*end, unit) - SenStart;
    range.endKnown = true;
    return range;
}

} // namespace lesson
