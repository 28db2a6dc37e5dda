/*
 * Splits a results text at its separators into a head, pieces and a tail, and reads or flips the
 * mark at the front of a piece. parse builds the object and text joins the same parts again, so a
 * change reaches the disk only when the caller saves what text returns. Listing, finding and
 * counting skip pieces without a mark. ClearBookLessonFiles works apart from the class: it loads,
 * clears and saves a book's lesson files itself.
 */
#include "core/results_file.h"

#include "core/lesson_format.h"
#include "core/paths.h"
#include "core/richtext.h"

#include <QFileInfo>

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
    // Taken whatever it is; wellFormed checks later whether it is the separator.
    r.head_ = plainText.first(1);
    // p is the "^" (or first character) that opened the current entry; every pass moves it
    // forward, so the walk ends within the text whatever it holds.
    qsizetype p = 0;
    for (;;) {
        // For "^☆A^★B^" q is 3 and then 6, giving "☆A" and "★B" with an empty tail. Two separators
        // in a row give an empty piece, which text needs to restore them.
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
    // An entry that already has the wanted mark does not match, so a second identical call returns
    // 0.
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

int ResultsText::clearAll()
{
    int changed = 0;
    for (QString &piece : pieces_) {
        if (!piece.isEmpty() && piece.front() == kCompletedMark) {
            piece[0] = kOpenMark;
            ++changed;
        }
    }
    return changed;
}

bool ResultsText::wellFormed() const
{
    if (head_ != QString(kResultSeparator))
        return false;
    for (const QChar c : tail_)
        if (c != u' ' && c != u'\t' && c != u'\r' && c != u'\n')
            return false;
    return true;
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
        // remove takes out marks inside the title too: "★A★B" is listed as "AB", while find needs
        // "A★B".
        if (piece.front() == kCompletedMark)
            b.completed << QString(piece).remove(kCompletedMark);
        else
            b.open << QString(piece).remove(kOpenMark);
    }
    return b;
}

BookLessonsCleared ClearBookLessonFiles(const QString &BookName, int lessonCount)
{
    BookLessonsCleared cleared;
    for (int n = 1; n <= lessonCount; ++n) {
        const QString path = tk::appPath(QStringLiteral("\\Book\\%1\\%2.dat").arg(BookName).arg(n));
        // An empty path, from a book name that leads out of the program folder, is passed over
        // like a missing file.
        if (path.isEmpty() || !QFileInfo(path).isFile())
            continue;
        tk::RichTextStore file;
        const lesson::LessonEdit edit = file.loadFile(path) ? lesson::ClearLessonResults(file.text())
                                                            : lesson::LessonEdit{};
        if (!edit.applied) {
            cleared.notCleared << n;
            continue;
        }
        // Saving rebuilds the file from its plain text, so a file with nothing to clear is left
        // alone and keeps its formatting.
        if (edit.text == file.text())
            continue;
        file.setText(edit.text);
        // A failed save does not end the loop, and files written before it stay written.
        if (file.saveFile(path))
            ++cleared.written;
        else
            cleared.notCleared << n;
    }
    return cleared;
}

} // namespace practice
