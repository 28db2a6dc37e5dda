/*
 * Computes the outcome of each practice event from its arguments alone and keeps no state between
 * calls; only NextCueStep writes back, to the level its caller holds. For a sentence of the test,
 * JudgeSentenceEnd builds on IsPassedFlag and PassesMark, and CheckTypedWord relies on
 * IsSubmitMark. Free spelling rests on IsSpellingLetter, which decides both what MaskedSentence
 * hides and what CheckSpelling compares, so the two stay in step.
 */
#include "core/dictation_rules.h"

#include "core/values.h"

#include <algorithm>

namespace practice {

int DeductionPoints(Deduction event, int BlankCount)
{
    // Rows: up to 5 blanks, 6 to 10, more than 10.
    static constexpr int kPoints[3][3] = {
        {10, 5, 3}, // wrong word
        {3, 2, 1},  // progressive hint
        {15, 10, 5} // direct hint
    };
    const int column = BlankCount <= 5 ? 0 : BlankCount <= 10 ? 1 : 2;
    // The enum value is the row index, so Deduction's order must match the rows: a wrong word
    // among 7 blanks costs 5.
    return kPoints[static_cast<int>(event)][column];
}

bool IsSubmitMark(QChar c)
{
    return c == u' ' || c == u',' || c == u'.' || c == u'?' || c == u'!';
}

TypedWord CheckTypedWord(const QString &boxText, const QString &word)
{
    TypedWord t;
    // The length test lets a word contain marks itself: for the word "Mr.", the text "Mr." is
    // still unfinished and "Mr. " submits it.
    if (boxText.isEmpty() || !IsSubmitMark(boxText.back()) || boxText.size() - 1 < word.size())
        return t;
    t.submitted = true;
    t.typed = boxText.chopped(1);
    const QString typed = t.typed.toLower();
    const QString expected = word.toLower();
    if (typed == expected) {
        t.right = true;
        return t;
    }
    // The typed text is at least as long as the word, so a difference is found within it.
    for (qsizetype i = 0; i < typed.size(); ++i) {
        // The size test comes first because the typed text may be longer: "cats" for "cat" runs
        // past the end and gives wrongFrom 4.
        if (i >= expected.size() || typed.at(i) != expected.at(i)) {
            t.wrongFrom = static_cast<int>(i) + 1;
            break;
        }
    }
    return t;
}

QString WithoutLeadingBlanks(const QString &boxText)
{
    qsizetype k = 0;
    while (k < boxText.size() && (boxText.at(k) == u' ' || boxText.at(k) == u'\u3000'))
        ++k;
    return boxText.mid(k);
}

bool PassesMark(int score, const QString &passMark)
{
    // A mark of "120" is compared as 100; one that counts as 0 lets a score of 0 pass.
    const double mark = std::min(100.0, tk::textAsNumber(passMark).value_or(0));
    return score >= mark;
}

bool IsPassedFlag(const QString &doneFlag)
{
    return doneFlag == QStringLiteral("1");
}

SentenceEnd JudgeSentenceEnd(const QString &SenWriteDone, int score, const QString &passMark)
{
    // Tested before the score, so a poor repeat of a passed sentence is not reported as Failed.
    if (IsPassedFlag(SenWriteDone))
        return SentenceEnd::AlreadyPassed;
    return PassesMark(score, passMark) ? SentenceEnd::Passed : SentenceEnd::Failed;
}

CueStep NextCueStep(int &CueLevel)
{
    ++CueLevel;
    switch (CueLevel) {
    case 1: return CueStep::Meaning;
    case 2: return CueStep::FirstLetter;
    case 3: return CueStep::Sound;
    case 4: return CueStep::Phonetics;
    case 5: return CueStep::Uncover;
    case 6:
        // Level 1 means the meaning is already shown, so the next call gives FirstLetter.
        CueLevel = 1;
        return CueStep::CoverAgain;
    default: return CueStep::Nothing;
    }
}

QPointF HintPanelPlace(const QPointF &panelOrigin, double wordLeft, double wordTop, double wordHeight,
                       double hintWidth, double windowWidth)
{
    double left = wordLeft + panelOrigin.x();
    const double top = wordTop + wordHeight + panelOrigin.y() + 30;
    // With a window 10000 wide and a hint 3000 wide, a left edge of 8000 becomes 6880.
    if (left + hintWidth > windowWidth)
        left = windowWidth - hintWidth - 120;
    return {left, top};
}

bool IsSpellingLetter(QChar c)
{
    const QChar lower = c.toLower();
    return lower >= u'a' && lower <= u'z';
}

QString MaskedSentence(const QString &english)
{
    QString masked = english;
    for (QChar &c : masked)
        if (IsSpellingLetter(c))
            c = u'_';
    return masked;
}

SpellingCheck CheckSpelling(const QString &sentence, const QString &typed)
{
    QString senLetters;
    for (const QChar c : sentence)
        if (IsSpellingLetter(c))
            senLetters += c.toLower();

    SpellingCheck check;
    qsizetype taken = 0;
    bool differs = false;
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const QChar c = typed.at(i);
        if (!IsSpellingLetter(c))
            continue;
        // A letter past the sentence's letters is one too many.
        if (taken >= senLetters.size() || senLetters.at(taken) != c.toLower()) {
            check.selStart = static_cast<int>(i);
            check.selLength = 1;
            differs = true;
            break;
        }
        ++taken;
    }
    if (!differs)
        check.selStart = static_cast<int>(typed.size());
    // Too few letters is not right either, but it marks no character: the caret stays at the end.
    check.right = !differs && taken == senLetters.size();
    return check;
}

double BarFillLeft(double trackWidth, double fillWidth, int done, int total)
{
    if (total <= 0)
        return -fillWidth;
    // For 3 of 4 with both widths 200 the left edge is -50, leaving 150 in view. trackWidth comes
    // first so that the division is not done in integers.
    return trackWidth * done / total - fillWidth;
}

QString SentenceItem(int sentence, const QString &english)
{
    return QString::number(sentence) + u'.' + english;
}

int SentenceItemNumber(const QString &item)
{
    const qsizetype dot = item.indexOf(u'.');
    if (dot < 0)
        return 0;
    // Cutting at the first dot keeps dots in the English text out of the number: "12.It costs
    // 3.50" gives 12.
    return static_cast<int>(tk::Val(item.left(dot)));
}

} // namespace practice
