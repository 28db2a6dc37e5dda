// The bar's own table of books: the 24 it offers (kolvane's library without 英语口语900句), in
// the order its settings window lists them, each with the kind of recording it plays and the
// player volume. Plain functions of the book name and the lesson number; paths are relative to
// the program folder in the system's spelling ("\Sound\<book>\1.mp3").
#pragma once

#include <QString>
#include <QStringList>

namespace mini {

inline constexpr int kMiniBookCount = 24;

// The 24 names in the settings window's order; the first is the bar's fallback book.
const QStringList &miniBooks();
// Whether the name is exactly one of them.
bool isMiniBook(const QString &BookName);

enum class RecordingKind {
    Ordinary, // "<n>.mp3"
    Grouped,  // "<k>.mp3", k by the lesson's range
    Video,    // "<n>.wmv", heard and not seen
};
// The kind of a book of the table; a name outside it counts as ordinary.
RecordingKind recordingKind(const QString &BookName);

// The recording of lesson n. Empty for a name outside the table, for n below 1 and for a
// grouped book's lesson outside its ranges (such a lesson has no recording).
QString miniRecordingOf(const QString &BookName, int LessonNum);

// The lesson file of lesson n, "\Book\<book>\<n>.dat"; empty for a name outside the table or
// n below 1.
QString miniLessonPath(const QString &BookName, int LessonNum);
// The book list, "\SETTING\BookList\<book>.dat"; empty for a name outside the table.
QString miniBookListPath(const QString &BookName);

// The default engine's volume for the book: 70 英语900句经典版, 50 英语900句视频版, else 100.
int miniPlayerVolume(const QString &BookName);

} // namespace mini
