#include "core/results_file.h"

namespace practice {

namespace {

bool isMarked(const QString &piece)
{
    return !piece.isEmpty() && (piece.front() == kOpenMark || piece.front() == kCompletedMark);
}

} // namespace

QString ResultsFilePath(const QString &BookName)
{
    return QStringLiteral("\\SETTING\\Results\\") + BookName + QStringLiteral(".dat");
}

ResultsText ResultsText::parse(const QString &plainText)
{
    ResultsText r;
    if (plainText.isEmpty())
        return r;
    r.head_ = plainText.first(1);
    // p is the "^" (or first character) that opened the current entry; every pass moves it
    // forward, so the walk ends within the text whatever it holds.
    qsizetype p = 0;
    for (;;) {
        const qsizetype q = plainText.indexOf(kResultSeparator, p + 1);
        if (q < 0)
            break;
        r.pieces_ << plainText.sliced(p + 1, q - p - 1);
        p = q;
    }
    r.tail_ = plainText.sliced(p + 1);
    return r;
}

QString ResultsText::text() const
{
    QString t = head_;
    for (const QString &piece : pieces_)
        t += piece + kResultSeparator;
    return t + tail_;
}

QList<ResultEntry> ResultsText::entries() const
{
    QList<ResultEntry> list;
    for (const QString &piece : pieces_)
        if (isMarked(piece))
            list.append({piece.front(), piece.sliced(1)});
    return list;
}

std::optional<ResultEntry> ResultsText::find(const QString &LessonTitle) const
{
    for (const QString &piece : pieces_)
        if (isMarked(piece) && QStringView(piece).sliced(1) == LessonTitle)
            return ResultEntry{piece.front(), piece.sliced(1)};
    return std::nullopt;
}

int ResultsText::setCompleted(const QString &LessonTitle, bool completed)
{
    const QChar from = completed ? kOpenMark : kCompletedMark;
    const QChar to = completed ? kCompletedMark : kOpenMark;
    const QString old = QString(from) + LessonTitle;
    int changed = 0;
    for (QString &piece : pieces_) {
        if (piece == old) {
            piece[0] = to;
            ++changed;
        }
    }
    return changed;
}

void ResultsText::clearAll()
{
    head_.replace(kCompletedMark, kOpenMark);
    for (QString &piece : pieces_)
        piece.replace(kCompletedMark, kOpenMark);
    tail_.replace(kCompletedMark, kOpenMark);
}

QStringList ResultsText::lessonLoadLines() const
{
    QStringList lines;
    for (const QString &piece : pieces_)
        if (isMarked(piece))
            lines << piece;
    return lines;
}

BookResults ResultsText::bookResults() const
{
    BookResults b;
    for (const QString &piece : pieces_) {
        if (!isMarked(piece))
            continue;
        ++b.total;
        if (piece.front() == kCompletedMark)
            b.completed << QString(piece).remove(kCompletedMark);
        else
            b.open << QString(piece).remove(kOpenMark);
    }
    return b;
}

} // namespace practice
