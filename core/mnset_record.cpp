/*
 * Reads and writes the bar's settings as one line of backslash-terminated fields. parseMnset
 * splits the text, then checks each field on its own, so one bad value does not disturb the
 * others. mnsetText writes the same order back, replacing the separator inside text fields so that
 * the next split still finds twelve places.
 */
#include "core/mnset_record.h"

#include "core/mini_books.h"
#include "core/paths.h"
#include "core/values.h"

#include <limits>

namespace mini {

std::array<std::optional<QString>, kMnsetFieldCount> splitMnset(QStringView text)
{
    // The walk stops at the first missing mark, leaving that field and all later ones unset:
    // "1\0\1" sets two fields, and the last "1" is not taken.
    std::array<std::optional<QString>, kMnsetFieldCount> fields;
    qsizetype from = 0;
    for (auto &field : fields) {
        const qsizetype mark = text.indexOf(kMnsetFieldMark, from);
        if (mark < 0)
            break;
        field = text.mid(from, mark - from).toString();
        from = mark + 1;
    }
    return fields;
}

int mnsetWholeNumber(const QString &field)
{
    return tk::CInt(tk::Val(field));
}

std::optional<int> mnsetColor(const QString &field)
{
    const QString t = field.trimmed();
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    // The number is parsed as 64-bit, so a value such as 3000000000 is turned away here and never
    // narrowed to a wrong colour.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(v);
}

bool isReadCount(int n)
{
    return n >= 0 && n <= 10;
}

bool isReadGap(int seconds)
{
    return (seconds >= 0 && seconds <= 10) || seconds == 20 || seconds == 30 || seconds == 60;
}

namespace {

// A count or pause field: its leading number, kept only when it is one of the list's items.
int listValue(const std::optional<QString> &field, bool (*inList)(int), int design)
{
    if (!field)
        return design;
    const double v = tk::Val(*field);
    const int whole = tk::CInt(v);
    // Comparing with the unrounded number rejects fractions: "2.5" falls back to the design value,
    // as does 15, which is in neither list. A present but empty field reads as 0, which both lists
    // accept, unlike a missing one.
    return whole == v && inList(whole) ? whole : design;
}

int switchValue(const std::optional<QString> &field)
{
    if (!field)
        return 1;
    const int v = mnsetWholeNumber(*field);
    // A present but empty field reads as 0 and hides the line, while a missing one shows it.
    return v == 0 ? 0 : 1;
}

} // namespace

MiniSetRecord parseMnset(QStringView text)
{
    const auto f = splitMnset(text);
    MiniSetRecord r;
    // Set before the fields are read, so an unknown or missing book name leaves it in place.
    r.bookName = miniBooks().front();
    if (f[0])
        r.lessonIndex = mnsetWholeNumber(*f[0]);
    r.showEnglish = switchValue(f[1]);
    r.showChinese = switchValue(f[2]);
    r.senReadCount = listValue(f[3], isReadCount, kDesignReadCount);
    r.senReadGap = listValue(f[4], isReadGap, kDesignReadGap);
    r.allReadCount = listValue(f[5], isReadCount, kDesignReadCount);
    r.allReadGap = listValue(f[6], isReadGap, kDesignReadGap);
    r.endLessonTitle = f[7];
    if (f[8])
        r.startLessonIndex = mnsetWholeNumber(*f[8]);
    if (f[9] && isMiniBook(*f[9]))
        r.bookName = *f[9];
    if (f[10])
        r.barColor = mnsetColor(*f[10]).value_or(kDesignBarColor);
    if (f[11])
        r.textColor = mnsetColor(*f[11]).value_or(kDesignTextColor);
    return r;
}

QString mnsetTitle(const QString &title)
{
    QString t = title;
    return t.replace(kMnsetFieldMark, kMnsetMarkLookAlike);
}

QString mnsetText(const MiniSetRecord &r)
{
    // The order here must match the indexes parseMnset reads, f[0] to f[11], since nothing in the
    // file names a field.
    const QString fields[kMnsetFieldCount] = {
        QString::number(r.lessonIndex),      QString::number(r.showEnglish),
        QString::number(r.showChinese),      QString::number(r.senReadCount),
        QString::number(r.senReadGap),       QString::number(r.allReadCount),
        QString::number(r.allReadGap),       mnsetTitle(r.endLessonTitle.value_or(QString())),
        QString::number(r.startLessonIndex), mnsetTitle(r.bookName),
        QString::number(r.barColor),         QString::number(r.textColor),
    };
    QString text;
    // The last field needs its mark too; without it splitMnset would leave the text colour unset.
    for (const QString &field : fields)
        text += field + kMnsetFieldMark;
    return text;
}

QString mnsetPath()
{
    return tk::appPath(QStringLiteral("\\SETTING\\mnset.dat"));
}

} // namespace mini
