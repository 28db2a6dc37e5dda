// The lesson text and its sentence records, as plain functions on QString: splitting, parsing,
// the record edits and the checks the loader makes before it builds a lesson in the window.
//
// Format: "*" rec1 "*" ... recN "*"; a record is six fields each closed by "#"; the first field
// is "^" tok1 "^" ... tokK "^"; a token is ShowText ["$" DictWord "$" ["◆"]].
// There is no escape character, so every reader here is bounded by the text it is given: a text
// or record that breaks the format yields empty or partial results, never a loop or an
// out-of-range read. Character positions that cross into the window code (the position of a
// token's opening "^") are 1-based, like the rest of the system's text positions.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace lesson {

// Element indexes of the lesson's display arrays are 16-bit: more does not fit in the window.
inline constexpr int kMaxSentences = 32767;
inline constexpr int kMaxFullTextLabels = 32767;
// The word-label pools of the sentence panels hold this many tokens.
inline constexpr int kMaxSenTokens = 200;

inline constexpr QChar kRecordMark = u'*';
inline constexpr QChar kFieldMark = u'#';
inline constexpr QChar kTokenMark = u'^';
inline constexpr QChar kDictMark = u'$';
inline constexpr QChar kKeyWordMark = u'\u25C6'; // "◆"

// ---- records ---------------------------------------------------------------------------------

struct SenRecord {
    QString EnglishPart;
    QString ChinesePart;
    QString StartTime;
    QString EndTime;
    QString NotePart;
    QString DoneFlag;
    // 0-based index in the record of the n-th "#" (n = 1..6 at [0..5]), -1 where not found.
    std::array<qsizetype, 6> hashPos{-1, -1, -1, -1, -1, -1};
    int hashCount = 0;     // how many of the six "#" were found
    bool complete = false; // all six found
};

// Finds the first "#" from the record's first character, then each next one from one character
// after the previous, six in all. A field whose closing "#" is missing stays empty.
SenRecord ParseSenRecord(const QString &record);

// The text before the record's first "#"; empty when the record holds no "#".
QString EnglishPartOf(const QString &record);

// The caption of a sentence's hidden end marker in the full text: the record from its first "#"
// to its end. A record without "#" still gives "#", because the full text finds sentence
// boundaries by captions that begin with "#".
QString SenEndMarkerText(const QString &record);

// DoneFlag exactly "1"; anything else, or a record without six "#", is not passed.
bool IsDone(const SenRecord &rec);
bool IsDone(const QString &record);
// The number of records whose DoneFlag is exactly "1".
int DoneCount(const QStringList &records);

// Leading and trailing U+0020 spaces removed, nothing else (tabs and line breaks stay).
QString TrimSpaces(const QString &text);
// NotePart with its spaces trimmed is not empty.
bool HasNote(const SenRecord &rec);

// ---- lesson text ----------------------------------------------------------------------------

// Record i (0-based here) is the text between the (i+1)-th and (i+2)-th "*". Text before the
// first "*" and after the last one belongs to no record; a text with fewer than two "*" has none.
QStringList SplitLessonText(const QString &text);
// "*" followed by every record, each followed by "*". Inverse of SplitLessonText for any text
// that begins and ends with "*".
QString JoinLessonText(const QStringList &records);

enum class LessonTextProblem {
    None,
    NotFramed,        // the text (an empty one too) holds no "*" at all
    NoSentence,       // a lone "*"
    TooManySentences, // more than kMaxSentences
    TooManyLabels,    // tokens of the lesson + sentences exceed kMaxFullTextLabels
};

struct LessonTextCheck {
    bool accepted = false;
    LessonTextProblem problem = LessonTextProblem::NotFramed;
    qsizetype sentenceCount = 0; // number of "*" − 1 (0 when there is no "*")
    qsizetype labelCount = 0;    // all tokens of all records + sentenceCount
    qsizetype damagedRecords = 0; // records with fewer than six "#": accepted, read as far as they go
};

// The loader refuses a lesson that is not accepted exactly as it refuses a missing file.
// Accepted: the text holds 1..kMaxSentences records between its first and its last "*", and
// at most kMaxFullTextLabels full-text labels. Whatever stands before the first or after the
// last "*" (a line break an editor added, a byte-order mark, a note, a half-written last record)
// is no record: the lesson is read as far as it goes and that text is kept for the next save
// (see LessonFrame). Damaged records inside are kept verbatim: a save writes them back as read.
LessonTextCheck CheckLessonText(const QString &text);

// A lesson text cut at its first and its last "*": body runs from the first "*" to the last one,
// both included, and holds every record; before and after are the rest, kept verbatim so that a
// save loses nothing of the file. A text with no "*" is all before; with one "*" the body is
// that "*" alone.
struct LessonFrame {
    QString before;
    QString body;
    QString after;
};
LessonFrame FrameLessonText(const QString &text);

// ---- tokens ---------------------------------------------------------------------------------

// The tokens between successive "^" of an EnglishPart. Text before the first "^" and after
// the last one is no token; "^^" is one empty token. limit < 0: no limit, else at most limit.
QStringList SplitTokens(const QString &englishPart, int limit = -1);
// The sentence panels show at most kMaxSenTokens tokens of a record.
inline QStringList SenPanelTokens(const QString &englishPart)
{
    return SplitTokens(englishPart, kMaxSenTokens);
}
// Same count as SplitTokens(englishPart).size(), without building the list.
qsizetype TokenCount(const QString &englishPart);

// The token up to its first "$" (the whole token when it has none).
QString ShowText(const QString &token);
// Between the first and the second "$"; empty when the token lacks either.
QString DictWord(const QString &token);
// "◆" directly after the second "$".
bool KeyWordFlag(const QString &token);
// How the full text and the sentence panel colour a token: a "$" and a "◆" anywhere in it.
bool IsKeyColoured(const QString &token);
// The first character of ShowText, lower-cased, is one of a..z.
bool IsWord(const QString &token);
// ShowText, its spaces trimmed, is "|": the end of a paragraph of the running text. The token
// keeps its label and its place among the sentence's tokens, but nothing of it is shown or
// copied (a "|" inside other text is text).
bool IsParagraphMark(const QString &token);
// The ShowTexts of the tokens run together, paragraph marks left out: the sentence as one line
// shows it and as the copies give it.
QString SentenceText(const QStringList &tokens);

struct SenToken {
    QString ShowText;
    QString DictWord;
    bool KeyWordFlag = false;
    bool keyColoured = false;
    bool isWord = false;
};
SenToken ParseSenToken(const QString &token);

// 1-based position in the record of the "^" that opens token k (1-based) of its EnglishPart;
// 0 when the EnglishPart has no token k.
qsizetype TokenOpenPos(const QString &record, int k);

// ---- record edits ---------------------------------------------------------------------------
// Each returns the new record, or the record unchanged with applied = false when it lacks the
// marks the edit needs. Nothing after the sixth "#" is ever touched.

struct RecordEdit {
    QString record;
    bool applied = false;
};

// Whether the token opened by the "^" at wordTokenPos (1-based) carries its key-word mark
// ("◆" directly after its second "$"); nullopt when that "^" opens no token of the EnglishPart
// or the token has no "$" pair of its own. Lets a caller read the state from the record when
// the key-word colour equals the normal text colour.
std::optional<bool> KeyWordState(const QString &record, qsizetype wordTokenPos);
// Inserts "◆" directly after the second "$" of the token opened at wordTokenPos. Refused when
// that "^" does not open a token of the EnglishPart, when the token has no "$" pair of its own,
// or when it is already marked (one mark per token).
RecordEdit MarkKeyWord(const QString &record, qsizetype wordTokenPos);
// Removes the mark after the token's second "$". Refused unless that character is "◆", so a
// record out of step with the screen never loses a real character.
RecordEdit UnmarkKeyWord(const QString &record, qsizetype wordTokenPos);

// Cleaning rule: "*" → "＊" and "#" → "＃" (full-width look-alikes, so the note reads the same),
// "◆" dropped.
QString CleanNoteText(const QString &note);

// The record's and the lesson file's separators, and the key-word mark: the note box refuses
// them as they are typed or pasted, and NoteBoxText takes them out of a note the same way.
bool IsRefusedInNote(QChar c);
QString NoteBoxText(const QString &note);

// Up to and including the 4th "#", the note (cleaned), "#", the done flag (cleaned), then the
// record from its 6th "#" on. Needs all six "#".
RecordEdit SaveNote(const QString &record, const QString &note, const QString &doneFlag);
// The same rebuild with DoneFlag "1".
RecordEdit PassDictation(const QString &record, const QString &note);
// Up to and including the 5th "#", then from the 6th "#" on. Needs all six "#".
RecordEdit ClearResult(const QString &record);
// Every record of a lesson text cleared as by ClearResult (records lacking their "#" stay as
// they are; the text around the records too). Refused, text unchanged, when CheckLessonText
// does not accept the text: a damaged file is not rewritten.
struct LessonEdit {
    QString text;
    bool applied = false;
};
LessonEdit ClearLessonResults(const QString &lessonText);

} // namespace lesson
