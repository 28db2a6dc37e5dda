// The rules of the dictation test, free spelling and the word hints, as plain functions the
// window's handlers call: what a mistake or a hint costs by the sentence's length, when a word
// typed into the dictation box is submitted and where it goes wrong, how a score meets the
// pass mark, which hint the next click on a word gives, the letter check of free spelling, and
// the small layout rules of the hint panel, the progress bars and the results panel's lists.
#pragma once

#include <QPointF>
#include <QString>

namespace practice {

// ---- the dictation test --------------------------------------------------------------------

enum class Deduction { WrongWord, ProgressiveHint, DirectHint };

// Points the event takes from the score of a sentence with BlankCount blanks: the longer the
// sentence, the less each event costs (up to 5 blanks, 6 to 10, more than 10).
int DeductionPoints(Deduction event, int BlankCount);

// A space or one of ",.?!" typed after a word submits it.
bool IsSubmitMark(QChar c);

struct TypedWord {
    // The last character is a submit mark and what stands before it is at least as long as the
    // word: a mark typed earlier is an ordinary character of the word being typed.
    bool submitted = false;
    QString typed; // the text without its submit mark
    bool right = false;
    // Where the typed text first differs from the word, 1-based, letter case aside; a position
    // past the end of the word always differs. 0 when right or not submitted.
    int wrongFrom = 0;
};
TypedWord CheckTypedWord(const QString &boxText, const QString &word);

// The box's text without the blanks it begins with. No word begins with a blank, so a space
// (or an input method's full-width one) typed after the mark that submitted the word before,
// as one types a whole sentence, belongs to no blank and would only make the next word wrong.
QString WithoutLeadingBlanks(const QString &boxText);

// Whether a score passes: not below the pass mark, taken as at most 100 (so a full score always
// passes). A pass mark that is no number (an edited or unset Set.dat field) counts as 0.
bool PassesMark(int score, const QString &passMark);

// The dictation-done flag of a sentence: only exactly "1" is passed.
bool IsPassedFlag(const QString &doneFlag);

enum class SentenceEnd {
    AlreadyPassed, // nothing is judged or saved: the learner moves on
    Failed,
    Passed,
};
SentenceEnd JudgeSentenceEnd(const QString &SenWriteDone, int score, const QString &passMark);

// ---- hints ----------------------------------------------------------------------------------

// What one progressive step on a word shows, added to the rows it showed before. Five clicks
// give meaning, first letter, sound, phonetics and the word; the sixth covers the word again
// and leaves the meaning, so the hints go round in a cycle of five.
enum class CueStep { Nothing, Meaning, FirstLetter, Sound, Phonetics, Uncover, CoverAgain };
// Raises CueLevel by one step and tells what that step shows; CoverAgain leaves the level at 1.
// Levels beyond 6 (reached only after the direct reveal, level 6) show nothing new.
CueStep NextCueStep(int &CueLevel);

// The hint panel's top-left corner in the window: under the word's left edge, 30 twips below
// the word, pulled back 120 twips inside the window's right edge when it would pass it (the
// bottom is never corrected). The word's place is in its panel; panelOrigin is the panel's
// place in the window.
QPointF HintPanelPlace(const QPointF &panelOrigin, double wordLeft, double wordTop, double wordHeight,
                       double hintWidth, double windowWidth);

// ---- free spelling --------------------------------------------------------------------------

// A character whose lower-case form lies between "a" and "z" by character code.
bool IsSpellingLetter(QChar c);
// Every letter as "_"; spaces, digits, apostrophes, punctuation and other letters stay.
QString MaskedSentence(const QString &english);

struct SpellingCheck {
    bool right = false;
    // What the box selects afterwards, in characters of the typed text from 0: the one
    // character at which the letters first went wrong, or the caret at the end (length 0).
    int selStart = 0;
    int selLength = 0;
};
// Only the letters count, in order and letter case aside: the typed letters must be the
// sentence's letters, no more and no fewer.
SpellingCheck CheckSpelling(const QString &sentence, const QString &typed);

// ---- progress and results -------------------------------------------------------------------

// A bar's fill is as wide as its track and slides in from the left: done / total of the track
// shows filled. With no total the fill stays fully outside.
double BarFillLeft(double trackWidth, double fillWidth, int done, int total);

// A sentence in the results panel's lists: its number, ".", its English text.
QString SentenceItem(int sentence, const QString &english);
// The number before an item's first "."; 0 when there is none.
int SentenceItemNumber(const QString &item);

} // namespace practice
