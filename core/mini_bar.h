// What the bar shows of a lesson and how it sizes itself to a sentence: plain functions of
// the lesson text and of the two lines' measured sizes, so the rules can be checked without a
// window. Positions are 1-based, like the rest of the system's text positions; sizes are twips.
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace mini {

// ---- the lesson text ---------------------------------------------------------------------

// The number of records: the "*" of the text less one, 0 for a text with fewer than two.
// Text before the first "*" and after the last one belongs to no record.
int lessonSentenceCount(QStringView text);
// The first "*" after pos (pos 0: the first of the text), or 0 when there is none.
int nextRecordMark(QStringView text, int pos);
// The last "*" before pos, or 0 when there is none.
int previousRecordMark(QStringView text, int pos);
// The text strictly between the marks at from and to ("" when they do not frame one).
QString recordBetween(QStringView text, int from, int to);

// ---- one record --------------------------------------------------------------------------

struct BarSentence {
    QString english;   // each token's text before its first "$", joined, paragraph marks left out
    QString chinese;   // ChinesePart, blanks around it removed
    QString startTime; // StartTime and EndTime as written, seconds
    QString endTime;
};
// A record that lacks some of its "#" gives what its fields hold up to there; a field whose
// "#" is missing is empty. Only the record's own text is read.
BarSentence barSentenceOf(const QString &record);

// The tooltip of the two lines: the lesson's title, then " 本课共有" N "句，当前是第" k "句".
QString barToolTip(const QString &lessonTitle, const QString &count, const QString &number);

// ---- the fit -----------------------------------------------------------------------------

inline constexpr double kMinBarWidth = 2500;

// The two lines as they stand after sizing themselves to the sentence on one line each.
struct BarLines {
    double englishLeft = 165;
    double englishTop = 405;
    double englishWidth = 0;
    double englishHeight = 0;
    double chineseLeft = 180;
    double chineseWidth = 0;
    double chineseHeight = 0;
    bool chineseShown = true; // Check2
};

struct BarFit {
    double width = kMinBarWidth;
    std::optional<double> left; // only a bar wider than the screen is moved (to 150)
    // Wider than the screen: the English line stops sizing itself and takes two lines at
    // englishWidth x englishHeight.
    bool englishTwoLines = false;
    double englishWidth = 0;
    double englishHeight = 0;
    double chineseTop = 0;
    double height = 0;
    double closeLeft = 0;    // Command17(0)
    double minimiseLeft = 0; // Command17(1)
};

// The width follows the wider line (the English one when they are equal), shown or not, plus
// 150, and is never below kMinBarWidth; the height ends 110 under the Chinese line, or 130
// under the English one while the Chinese line is hidden.
BarFit fitBar(const BarLines &lines, double screenWidth);

} // namespace mini
