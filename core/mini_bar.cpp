/*
 * Finds records in a lesson text, turns one into the strings the bar shows, and computes the bar's
 * size from measured lines. Positions are 1-based and 0 means no mark, so two neighbouring marks
 * from nextRecordMark or previousRecordMark can go straight into recordBetween. The calls share no
 * state.
 */
#include "core/mini_bar.h"

#include "core/lesson_format.h"

namespace mini {

int lessonSentenceCount(QStringView text)
{
    const qsizetype marks = text.count(lesson::kRecordMark);
    return marks > 1 ? static_cast<int>(marks - 1) : 0;
}

int nextRecordMark(QStringView text, int pos)
{
    // A 1-based pos equals the 0-based index of the character after it: in "*a*b*", pos 1 searches
    // from index 1 and returns 3.
    const qsizetype i = text.indexOf(lesson::kRecordMark, pos < 0 ? 0 : pos);
    return i < 0 ? 0 : static_cast<int>(i + 1);
}

int previousRecordMark(QStringView text, int pos)
{
    if (pos <= 1)
        return 0;
    // pos - 2 is the index just before pos; the cap lets a pos beyond the text start at its last
    // character.
    const qsizetype from = std::min<qsizetype>(pos - 2, text.size() - 1);
    const qsizetype i = from < 0 ? -1 : text.lastIndexOf(lesson::kRecordMark, from);
    return i < 0 ? 0 : static_cast<int>(i + 1);
}

QString recordBetween(QStringView text, int from, int to)
{
    // In qsizetype: from may be INT_MAX.
    if (from < 1 || qsizetype(to) <= qsizetype(from) + 1 || to > text.size())
        return {};
    return text.mid(from, to - from - 1).toString();
}

BarSentence barSentenceOf(const QString &record)
{
    const lesson::SenRecord rec = lesson::ParseSenRecord(record);
    BarSentence s;
    s.english = lesson::SentenceText(lesson::SplitTokens(lesson::TrimSpaces(rec.EnglishPart)));
    s.chinese = lesson::TrimSpaces(rec.ChinesePart);
    s.startTime = rec.StartTime;
    s.endTime = rec.EndTime;
    return s;
}

QString barToolTip(const QString &lessonTitle, const QString &count, const QString &number)
{
    return lessonTitle + QStringLiteral(" 本课共有") + count + QStringLiteral("句，当前是第") + number +
           QStringLiteral("句");
}

BarFit fitBar(const BarLines &l, double screenWidth)
{
    BarFit f;
    f.englishWidth = l.englishWidth;
    f.englishHeight = l.englishHeight;
    f.width =
        l.chineseWidth > l.englishWidth ? l.chineseLeft + l.chineseWidth + 150 : l.englishLeft + l.englishWidth + 150;
    if (f.width < kMinBarWidth)
        f.width = kMinBarWidth;
    // A screen of 12000 gives width 11700 and englishWidth 11550. The doubled height has to be set
    // before chineseTop and height are derived from it.
    if (f.width > screenWidth) {
        f.width = screenWidth - 300;
        f.left = 150;
        f.englishTwoLines = true;
        f.englishHeight = l.englishHeight * 2;
        f.englishWidth = f.width - 150;
    }
    f.chineseTop = l.englishTop + f.englishHeight + 50;
    f.height = l.chineseShown ? f.chineseTop + l.chineseHeight + 110 : l.englishTop + f.englishHeight + 130;
    // The two 285-twip buttons overlap by 30.
    f.closeLeft = f.width - 360;
    f.minimiseLeft = f.closeLeft - 285 + 30;
    return f;
}

} // namespace mini
