// Which recording a lesson plays, whether the learner is told that it is missing, and the
// stretch of it that media mode plays through. Plain functions of the book name, the lesson
// number and the lesson text; whether a file exists is asked of the caller, so the rules can be
// checked without a program folder.
//
// Paths are relative to the program folder in the system's own spelling ("\Sound\<book>\1.mp3");
// the toolkit resolves them.
#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <span>

namespace lesson {

// ---- which recording ------------------------------------------------------------------------

// A video recording per lesson ("<LessonNum>.wmv") and the video panels.
bool IsVideoBook(const QString &BookName);
// Several lessons share one recording ("<k>.mp3", k from the book's group table).
bool IsGroupedBook(const QString &BookName);

// Lessons first..last (both included) of a grouped book share the recording "<k>.mp3".
struct SoundGroup {
    int first;
    int last;
    int k;
};
// The group table of a grouped book, lessons in ascending order; empty for any other book.
std::span<const SoundGroup> SoundGroupsOf(const QString &BookName);
// The group k of a lesson of a grouped book; 0 for any other book and for a lesson number the
// table does not hold (the tables cover every lesson the catalogue gives the two books).
int SoundGroupOf(const QString &BookName, int LessonNum);

// The lesson's recording as the system writes it, e.g. "\Sound\常用英语会话\2.mp3". A grouped
// book's lesson outside its table has no recording: empty. The sentence times of a grouped
// book's lessons are times in the shared file itself, so nothing else is needed to play them.
QString RecordingOf(const QString &BookName, int LessonNum);

// ---- the missing-recording message ----------------------------------------------------------

// Whether a file exists, asked with a path relative to the program folder.
using RecordingExists = std::function<bool(const QString &relativePath)>;

// Shown with the information icon and one OK button; the load goes on once it is closed.
struct MissingRecordingNotice {
    QString title;
    QString text;
};
QString MissingRecordingTitle();
QString MissingRecordingText();

// The notice that a lesson load shows, or none. Ordinary book: its recording is missing. Video
// book: its recording is missing and it is not lesson 1 (a video book's first lesson is offered
// without its video). Grouped book: from lesson 4 on, when the book's group file 2 is missing,
// whatever group the lesson itself uses; lessons 1 to 3 never show it. Only the paths these
// rules need are asked of `exists`.
std::optional<MissingRecordingNotice> MissingRecordingMessage(const QString &BookName, int LessonNum,
                                                              const RecordingExists &exists);

// ---- the media range ------------------------------------------------------------------------

// Positions of the default engine are in seconds, those of the backup engine in milliseconds.
enum class EngineUnit { Seconds, Milliseconds };
double ToEngineUnit(double seconds, EngineUnit unit);

// A record time as the lesson file holds it: digits with an optional "." and fraction, blanks
// around it aside. Anything else (empty, a sign, an exponent, letters) is no time.
std::optional<double> SenTimeValue(const QString &field);

// Continuous play in media mode runs from MediaStart to MediaStart + MediaLength.
struct MediaRange {
    double MediaStart = 0;
    double MediaLength = 0;
    // False when the lesson text has no last record or its EndTime is no time: the range is then
    // empty (MediaLength 0), so continuous play stops at once rather than running on.
    bool endKnown = false;
};
// From the current sentence's start (already in the engine's unit) to the EndTime of the
// lesson's last record, the record between the last "*" and the one before it.
MediaRange MediaRangeOf(const QString &LessonText, double SenStart, EngineUnit unit);

} // namespace lesson
