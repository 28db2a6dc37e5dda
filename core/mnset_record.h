// mnset.dat, the settings of the bar: twelve fields, each followed by "\", read at start and
// written whole when the bar closes. Plain functions, no window: the start-up applies what
// parseMnset gives, and Form1_Unload builds a record from the live values and saves it here.
//
// Format: the first field begins at the first character; no header, no escaping, and text
// after the twelfth "\" is ignored. Only the plain text of the file counts (the bar writes RTF;
// a hand-written file may be plain code-page-936 text). A field whose "\" is missing was not
// read and takes the value the bar starts with.
#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace mini {

inline constexpr int kMnsetFieldCount = 12;
inline constexpr QChar kMnsetFieldMark = u'\\';
// What a "\" inside a text field becomes when it is written, and when a title is compared
// with one that was: the full-width look-alike, so the title still reads the same.
inline constexpr QChar kMnsetMarkLookAlike = u'\uFF3C';

// The design values, which a missing field keeps.
inline constexpr int kDesignBarColor = 12615808; // RGB(128, 128, 192)
inline constexpr int kDesignTextColor = 0;
inline constexpr int kDesignReadCount = 1;
inline constexpr int kDesignReadGap = 0;

// The fields in file order, as found by the separator walk; unset past the last "\".
std::array<std::optional<QString>, kMnsetFieldCount> splitMnset(QStringView text);

// The settings as the bar takes them. Indexes are still unchecked against the lesson list
// (only the list, filled later, can bound them); every other value is already one the bar
// can use.
struct MiniSetRecord {
    int lessonIndex = 0;                   //  1 List1's selected index (-1: none selected)
    int showEnglish = 1;                   //  2 Check1: 1 shown, 0 hidden
    int showChinese = 1;                   //  3 Check2
    int senReadCount = kDesignReadCount;   //  4 mode 1 read count, 0 to 10
    int senReadGap = kDesignReadGap;       //  5 mode 1 pause, s: 0 to 10, 20, 30, 60
    int allReadCount = kDesignReadCount;   //  6 mode 2 read count
    int allReadGap = kDesignReadGap;       //  7 mode 2 pause
    std::optional<QString> endLessonTitle; //  8 Combo6's text; unset: the book's last title
    int startLessonIndex = 0;              //  9 HN
    QString bookName;                      // 10 Combo1's text: always one of the bar's books
    int barColor = kDesignBarColor;        // 11 the bar's back colour, &H00BBGGRR
    int textColor = kDesignTextColor;      // 12 both lines' text colour

    friend bool operator==(const MiniSetRecord &, const MiniSetRecord &) = default;
};

// A field read as a whole number: its leading number (blanks skipped, none gives 0) taken to
// the nearest whole, clamped to the int range.
int mnsetWholeNumber(const QString &field);
// A colour field: the whole text, blanks around it aside, a decimal number in the signed 32-bit
// range; anything else (a fraction, letters, an empty field) is no colour.
std::optional<int> mnsetColor(const QString &field);
// The read counts and pauses the bar's lists offer.
bool isReadCount(int n);
bool isReadGap(int seconds);

// The record of a file's plain text. A book that is not one of the bar's books is never
// taken (a name that could point anywhere on disk is no book): the first book stands in, as
// in a missing field. Counts and pauses outside their lists, and show switches other than 0
// and 1, keep their design values.
MiniSetRecord parseMnset(QStringView text);

// The writer's text: the twelve fields in order, each followed by "\"; a "\" inside the two
// text fields is written as its look-alike, so the record keeps its twelve places.
QString mnsetText(const MiniSetRecord &record);

// A lesson title as the end-lesson field holds it, for comparing a live title with it.
QString mnsetTitle(const QString &title);

// The program folder's "\SETTING\mnset.dat".
QString mnsetPath();

} // namespace mini
