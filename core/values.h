// The value rules of the form platform that the system's code is written against: how text
// becomes a number and a number text, how numbers become whole numbers,
// and 1-based string positions. QString is UTF-16 like the platform's strings, so positions
// and lengths count UTF-16 units here too.
#pragma once

#include <QString>
#include <QStringList>

#include <concepts>
#include <optional>

namespace tk {

// ---- text to number -------------------------------------------------------------------------

// The longest leading number of the text: blanks, tabs and line feeds are skipped everywhere
// ("1 2" is 12), then an optional sign, digits, one ".", an exponent (E, e, D or d with an
// optional sign); or "&H" hex / "&O" octal digits, read as a 16-bit value when they fit in 16
// bits and as a 32-bit value when they fit in 32 ("&HFFFF" is -1). Reading stops at the first
// character that cannot continue the number ("12abc" is 12); no number gives 0. A value
// beyond the double range is clamped to the largest double. Settings fields rely on it.
double Val(const QString &text);

// The text as a decimal number when the whole text, spaces and tabs around it aside, is one:
// optional sign, digits with an optional "." (at least one digit), optional exponent (E or e,
// optional sign, digits). Nothing else counts: "", "1 2", "&H10", "12abc" give no number.
std::optional<double> textAsNumber(const QString &text);

// A text compared with a number: by its value when it is a decimal number (textAsNumber),
// otherwise it equals no number, the empty text included. Settings read "as text" rely on it.
bool textEqualsNumber(const QString &text, double n);

// ---- whole numbers --------------------------------------------------------------------------

// The nearest whole number, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4,
// -2.5 -> -2): what assigning a number to an integer variable does. NaN gives 0; values
// beyond the 64-bit range are clamped.
long long roundHalfEven(double x);

// roundHalfEven clamped to the int range.
int CInt(double x);

// The integer division operator: both operands rounded half-to-even first, then the quotient
// truncated towards zero (7.5 \ 2 is 4, -7 \ 2 is -3). A divisor that rounds to 0 gives 0 and
// sets *ok to false (ok may be null); otherwise *ok is set to true. Layout halvings rely on it.
long long IntDiv(double a, double b, bool *ok = nullptr);

// ---- number to text -------------------------------------------------------------------------

// A single-precision number as the platform writes it: rounded to 7 significant digits, no
// trailing zeros, no "0" before the point (".5", "-.25"), integers without a point; exponent
// form ("1E+10", "1.234568E+07", "1E-08") when the fixed form would need more than 7 digits.
// NaN and the infinities, which no value of the system holds, write "NaN", "Inf", "-Inf".
QString singleToText(float x);

// The same for a double-precision number, with 15 significant digits.
QString doubleToText(double x);

// A number becoming text, by the type it is held in: a float (single) writes 7 significant
// digits, a double 15, an integer all its digits (colours such as 16761024). Unlike the old
// Str statement there is no leading blank before positive numbers.
inline QString Str(float x) { return singleToText(x); }
inline QString Str(double x) { return doubleToText(x); }
template <std::integral T>
    requires(!std::same_as<T, bool>)
QString Str(T x) { return QString::number(x); }

// ---- 1-based strings ------------------------------------------------------------------------

// Position (1-based) of find in s at or after start, or 0. An empty find gives start while
// start <= Len(s) + 1, else 0; a start beyond the text gives 0; a start below 1 counts as 1.
// Case-sensitive. Record parsers locate separators with it.
int InStr(int start, const QString &s, const QString &find);
inline int InStr(const QString &s, const QString &find) { return InStr(1, s, find); }

// len characters from the 1-based start (all the rest when len < 0); a start beyond the end
// gives "", a start below 1 counts as 1, a length past the end is cut.
QString Mid(const QString &s, int start, int len = -1);
// The first / last n characters; n <= 0 gives "", n past the length the whole text.
QString Left(const QString &s, int n);
QString Right(const QString &s, int n);
inline int Len(const QString &s) { return int(s.size()); }

// Lower / upper case one character at a time (simple case mapping), so the length and every
// position stay as they were.
QString LCase(const QString &s);
QString UCase(const QString &s);

// Remove leading and/or trailing blanks (U+0020 only; tabs and other spaces stay).
QString LTrim(const QString &s);
QString RTrim(const QString &s);
QString Trim(const QString &s);

// Every occurrence of find replaced, left to right without overlap; an empty find leaves s
// unchanged. Case-sensitive.
QString Replace(const QString &s, const QString &find, const QString &replacement);

// The parts of s between the separators, empty parts kept ("a,,b" gives three parts). An
// empty s gives an empty list (no parts at all); an empty separator gives s as the one part.
QStringList Split(const QString &s, const QString &separator);

// The UTF-16 code of the first character (0 for ""), and the text of one character code:
// 0..0xFFFF one unit, up to 0x10FFFF a surrogate pair, -32768..-1 taken as code + 65536,
// anything else "".
int Asc(const QString &s);
QString Chr(int code);

} // namespace tk
