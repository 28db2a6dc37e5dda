/*
 * Picks the full text's layout, works out offsets for sentence numbers and note icons, and tests
 * tokens for line breaks, each answer depending on the arguments alone.
 */
#include "core/full_text_rules.h"

#include "core/values.h"

namespace textviews {

namespace {

bool isLetterOrDigit(QChar c)
{
    // Accented letters such as "é" fall outside this range and do not count.
    const QChar lower = c.toLower();
    return (lower >= QLatin1Char('a') && lower <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

} // namespace

bool IsParagraphBook(const QString &bookName)
{
    static const QString books[] = {
        QStringLiteral("新概念英语第二册"), QStringLiteral("新概念英语第三册"), QStringLiteral("新概念英语第四册"),
        QStringLiteral("新概念第二册美音版"), QStringLiteral("新概念第三册美音版"), QStringLiteral("新概念第四册美音版"),
    };
    for (const QString &b : books)
        if (bookName == b)
            return true;
    return false;
}

FullTextLayout FullTextLayoutFor(const QString &allChineseCheck, const QString &bookName)
{
    // Tested before the book, so a paragraph book with Chinese shown still gets EnglishChinese.
    if (!tk::textEqualsNumber(allChineseCheck, 0))
        return FullTextLayout::EnglishChinese;
    return IsParagraphBook(bookName) ? FullTextLayout::TextMode : FullTextLayout::OnlyEnglish;
}

double SenNumLeftShift(int n)
{
    if (n >= 100)
        return -210;
    if (n >= 10)
        return -120;
    return 0;
}

double SenNumLeft(int n, double templateLeft, double numberWidth, double hundredWidth)
{
    if (n < 1000)
        return templateLeft + SenNumLeftShift(n);
    // Keeps the right edge fixed: with templateLeft 1000, hundredWidth 400 and numberWidth 500 the
    // result is 690, and 690 + 500 equals 790 + 400.
    return templateLeft + SenNumLeftShift(100) + hundredWidth - numberWidth;
}

double NoteIconOffset(const QString &lastTokenCaption)
{
    // Two blanks must be tested first, as such a caption also ends with one.
    if (lastTokenCaption.endsWith(QStringLiteral("  ")))
        return -135;
    if (lastTokenCaption.endsWith(QLatin1Char(' ')))
        return -45;
    return 30;
}

bool StartsWithLetterOrDigit(const QString &caption)
{
    return !caption.isEmpty() && isLetterOrDigit(caption.front());
}

bool EndsWithLetterOrDigit(const QString &caption)
{
    // back() needs a non-empty string, so an empty caption answers false before it is reached.
    return !caption.isEmpty() && isLetterOrDigit(caption.back());
}

} // namespace textviews
