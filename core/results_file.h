// A book's dictation results: the plain text of "\SETTING\Results\<BookName>.dat",
// "^" entry "^" entry ... "^", every entry a mark ("☆" open, "★" completed) and a lesson title.
//
// The text is kept piece by piece exactly as read, so writing it back gives the same text for
// any input, damaged ones included: a writer only ever changes the mark of an entry, never
// adds, drops or reorders anything, and never repairs what it does not understand. Reading
// follows the one rule of every reader: the first character opens the list, each entry runs to
// the next "^", and what follows the last "^" is no entry; an entry without a mark is kept in
// the text but neither listed nor counted. Only a text that is plainly a results list (see
// wellFormed) is ever written back.
#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace practice {

inline constexpr QChar kResultSeparator = u'^';
inline constexpr QChar kOpenMark = u'\u2606';      // "☆"
inline constexpr QChar kCompletedMark = u'\u2605'; // "★"

// "\SETTING\Results\<BookName>.dat", relative to the program folder.
QString ResultsFilePath(const QString &BookName);

struct ResultEntry {
    QChar Mark;
    QString LessonTitle;
    bool completed() const { return Mark == kCompletedMark; }
    // The entry as the file holds it: mark and title.
    QString text() const { return QString(Mark) + LessonTitle; }
};

// What the book page of the results panel lists: the completed lessons with every "★" taken
// out of the entry and the open ones with every "☆" taken out, in file order; total counts the
// marked entries.
struct BookResults {
    QStringList completed;
    QStringList open;
    int total = 0;
};

class ResultsText
{
public:
    // No entries: what a book without a readable results file has.
    ResultsText() = default;

    static ResultsText parse(const QString &plainText);
    // parse(t).text() == t for every text t.
    QString text() const;

    // The marked entries, in file order.
    QList<ResultEntry> entries() const;
    // The first marked entry whose title is exactly LessonTitle.
    std::optional<ResultEntry> find(const QString &LessonTitle) const;

    // Every entry that is exactly the other mark followed by LessonTitle takes the mark asked
    // for; a title that only begins or contains another lesson's title leaves that entry alone.
    // Returns how many entries changed (0 when none matched: the text stays as it was).
    int setCompleted(const QString &LessonTitle, bool completed);
    // The whole book cleared: every entry marked "★" takes the mark "☆". Only marks change: a
    // "★" inside a title stays. Returns how many entries changed.
    int clearAll();

    // Whether the text is a results list at all and may be written back: it opens with "^" and
    // nothing but blanks or line breaks follows its last "^". A truncated file, a file of some
    // other kind, or an empty one is never written.
    bool wellFormed() const;

    // The lines the lesson load puts into List3: every marked entry, its mark included.
    QStringList lessonLoadLines() const;
    BookResults bookResults() const;

private:
    QString head_;        // the first character, read as the opening "^"
    QStringList pieces_;  // every text between two "^", marked or not
    QString tail_;        // after the last "^": no entry
};

// The lesson files of a book cleared of their dictation marks, as the book's results are
// cleared: lessons 1 to lessonCount of "\Book\<BookName>\", each file read, every record's
// done flag emptied (a record without its six fields stays as it is, and so does the text
// around the records) and the file written back when that changed anything. A missing file is
// passed over: it holds nothing to clear. One that cannot be read or is no lesson is never
// written; it is named in notCleared, with one whose new text could not be saved.
struct BookLessonsCleared {
    QList<int> notCleared;
    int written = 0;
};
BookLessonsCleared ClearBookLessonFiles(const QString &BookName, int lessonCount);

} // namespace practice
