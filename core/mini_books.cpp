/*
 * Maps a book name and lesson number to the files the bar opens and to a playback volume. The
 * fixed table is the gate: each path builder checks the name against it first and returns an empty
 * string for a stranger. For recordings, the book's kind then decides both the file number and the
 * extension.
 */
#include "core/mini_books.h"

#include "core/recording.h"

namespace mini {

namespace {

QString lessonFile(const QString &folder, const QString &BookName, const QString &file)
{
    // The result starts with a backslash and is relative, for instance "\Book\走遍美国\3.dat" for
    // lesson 3.
    return QLatin1Char('\\') + folder + QLatin1Char('\\') + BookName + QLatin1Char('\\') + file;
}

} // namespace

const QStringList &miniBooks()
{
    // Built once on the first call, so the returned reference stays valid. Order matters:
    // parseMnset takes the first entry when the settings name no usable book.
    static const QStringList books{
        QStringLiteral("新英语900句"),
        QStringLiteral("英语900句经典版"),
        QStringLiteral("常用英语会话"),
        QStringLiteral("英语口语8000句"),
        QStringLiteral("新东方英语900句"),
        QStringLiteral("出国实用英语会话"),
        QStringLiteral("办公室实用英语口语"),
        QStringLiteral("新英语900句基础篇"),
        QStringLiteral("新英语900句生活篇"),
        QStringLiteral("轻松美语会话"),
        QStringLiteral("真实生活口语"),
        QStringLiteral("英语会话300句"),
        QStringLiteral("雅思口语900句"),
        QStringLiteral("英语会话入门教程"),
        QStringLiteral("Varenko疯狂英语365句"),
        QStringLiteral("英语会话800句"),
        QStringLiteral("商务英语口语900句"),
        QStringLiteral("新概念英语第一册"),
        QStringLiteral("新概念英语第二册"),
        QStringLiteral("新概念英语第三册"),
        QStringLiteral("新概念英语第四册"),
        QStringLiteral("走遍美国"),
        QStringLiteral("纵横美国"),
        QStringLiteral("英语900句视频版"),
    };
    return books;
}

bool isMiniBook(const QString &BookName)
{
    // The match is exact and case-sensitive. Names go into paths unaltered, so this test is what
    // keeps separators and other folders out of them.
    return miniBooks().contains(BookName);
}

RecordingKind recordingKind(const QString &BookName)
{
    // The bar plays the same grouped files as kolvane, by the same ranges.
    if (lesson::IsGroupedBook(BookName))
        return RecordingKind::Grouped;
    // kolvane's three video books, and the four 新概念英语 books, whose videos only the bar plays.
    static const QStringList videoBooks{
        QStringLiteral("走遍美国"),         QStringLiteral("纵横美国"),         QStringLiteral("新概念英语第一册"),
        QStringLiteral("新概念英语第二册"), QStringLiteral("新概念英语第三册"), QStringLiteral("新概念英语第四册"),
        QStringLiteral("英语900句视频版"),
    };
    return videoBooks.contains(BookName) ? RecordingKind::Video : RecordingKind::Ordinary;
}

QString miniRecordingOf(const QString &BookName, int LessonNum)
{
    // The name must be checked here, because recordingKind reports an unknown book as Ordinary and
    // a path would otherwise be built for it.
    if (!isMiniBook(BookName) || LessonNum < 1)
        return {};
    switch (recordingKind(BookName)) {
    case RecordingKind::Grouped: {
        // Lessons of one group share a file, so the file number is the group's and not the
        // lesson's; 0 means the lesson has no group.
        const int k = lesson::SoundGroupOf(BookName, LessonNum);
        return k ? lessonFile(QStringLiteral("Sound"), BookName, QString::number(k) + QStringLiteral(".mp3"))
                 : QString();
    }
    case RecordingKind::Video:
        return lessonFile(QStringLiteral("Sound"), BookName, QString::number(LessonNum) + QStringLiteral(".wmv"));
    case RecordingKind::Ordinary:
        break;
    }
    return lessonFile(QStringLiteral("Sound"), BookName, QString::number(LessonNum) + QStringLiteral(".mp3"));
}

QString miniLessonPath(const QString &BookName, int LessonNum)
{
    if (!isMiniBook(BookName) || LessonNum < 1)
        return {};
    return lessonFile(QStringLiteral("Book"), BookName, QString::number(LessonNum) + QStringLiteral(".dat"));
}

QString miniBookListPath(const QString &BookName)
{
    if (!isMiniBook(BookName))
        return {};
    // Here the book name is the file name itself, not a folder as in the lesson and recording
    // paths.
    return QStringLiteral("\\SETTING\\BookList\\") + BookName + QStringLiteral(".dat");
}

int miniPlayerVolume(const QString &BookName)
{
    // No table check is made: a name that matches neither book, known or not, plays at 100.
    if (BookName == QStringLiteral("英语900句经典版"))
        return 70;
    if (BookName == QStringLiteral("英语900句视频版"))
        return 50;
    return 100;
}

} // namespace mini
