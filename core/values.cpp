#include "core/values.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <string>

namespace tk {
namespace {

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Decimal text in the C conventions to a double, whatever the process locale says, with
// overflow clamped so that no infinity reaches the callers.
double toDouble(const std::string &ascii)
{
    // Plain strtod follows the process locale, and one with a decimal comma would stop reading at
    // the "."; it serves only when newlocale fails.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    const double v = cLocale ? strtod_l(ascii.c_str(), nullptr, cLocale) : std::strtod(ascii.c_str(), nullptr);
    if (std::isinf(v))
        return v > 0 ? DBL_MAX : -DBL_MAX;
    return v;
}

// Reads a text the way Val does: blanks, tabs and line feeds do not exist for it.
class ValCursor {
public:
    // Keeps a reference, so the text must outlive the cursor.
    explicit ValCursor(const QString &s) : s_(s) {}
    // Moves past blanks before looking, and returns 0 at the end, which no caller's test accepts
    // as part of a number.
    char16_t peek()
    {
        while (pos_ < s_.size() && isBlank(s_[pos_].unicode()))
            ++pos_;
        return pos_ < s_.size() ? s_[pos_].unicode() : 0;
    }
    // Steps one unit without skipping blanks, so call peek first: that puts the cursor on the
    // character being taken.
    void take() { ++pos_; }
    qsizetype position() const { return pos_; }
    void rewind(qsizetype pos) { pos_ = pos; }

private:
    static bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n'; }
    const QString &s_;
    qsizetype pos_ = 0;
};

int radixDigit(char16_t c, int radix)
{
    int d = -1;
    if (c >= u'0' && c <= u'9')
        d = c - u'0';
    else if (c >= u'a' && c <= u'f')
        d = c - u'a' + 10;
    else if (c >= u'A' && c <= u'F')
        d = c - u'A' + 10;
    // Also turns away digits too large for the radix: 8 in octal gives -1 and ends the number.
    return d < radix ? d : -1;
}

// "&H..." / "&O...": the platform reads these as 16-bit, else 32-bit integers.
double radixNumber(ValCursor &in, int radix)
{
    // Two running values: v keeps the exact bits and stops growing once past 32 bits, so it cannot
    // overflow, while wide carries the size of longer numbers.
    double wide = 0;
    unsigned long long v = 0;
    for (int d; (d = radixDigit(in.peek(), radix)) >= 0; in.take()) {
        wide = wide * radix + d;
        if (v <= 0xFFFFFFFFull)
            v = v * radix + unsigned(d);
    }
    // The value decides the width, not the count of digits: &H8000 is -32768, &H0000FFFF is -1,
    // &H10000 is 65536. No digits at all gives 0.
    if (v <= 0xFFFF)
        return double(qint16(quint16(v)));
    if (v <= 0xFFFFFFFFull)
        return double(qint32(quint32(v)));
    return std::min(wide, DBL_MAX);
}

void takeDigits(ValCursor &in, std::string &out)
{
    for (char16_t c; isDigit(c = in.peek()); in.take())
        out.push_back(char(c));
}

// Digits of |x| rounded to `precision` significant digits, trailing zeros removed, and the
// decimal exponent of the first digit.
struct Digits {
    std::string digits;
    int exponent = 0;
};

Digits significantDigits(double x, int precision)
{
    char buf[64];
    // Rounding is left to the %e format, so a carry already shows in the exponent: 9.99999999 at
    // precision 7 prints 1.000000e+01, which becomes digits "1", exponent 1.
    std::snprintf(buf, sizeof buf, "%.*e", precision - 1, std::fabs(x));
    Digits d;
    const char *p = buf;
    for (; *p && *p != 'e'; ++p) {
        if (*p != '.')
            d.digits.push_back(*p);
    }
    if (*p == 'e')
        d.exponent = std::atoi(p + 1);
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

QString numberToText(double x, int precision)
{
    if (std::isnan(x))
        return QStringLiteral("NaN");
    if (std::isinf(x))
        return x > 0 ? QStringLiteral("Inf") : QStringLiteral("-Inf");
    if (x == 0)
        return QStringLiteral("0");

    const Digits d = significantDigits(x, precision);
    const int n = int(d.digits.size());
    const int e = d.exponent;
    std::string out = x < 0 ? "-" : "";
    // Fixed form needs its digits to fit the precision, counting the zeros after the point. At
    // precision 7, 1E-7 has 6 zeros + 1 digit and is written .0000001; 1E-8 would need 8 and takes
    // exponent form.
    const bool fixed = e >= 0 ? e < precision : (-e - 1) + n <= precision;
    if (fixed && e >= 0) {
        // No digits are left for a fraction, so the zeros that significantDigits stripped come
        // back: 1200 is "12" with exponent 3 and gets two zeros. 12.5 is "125" with exponent 1 and
        // is split after two digits.
        if (n <= e + 1) {
            out += d.digits + std::string(size_t(e + 1 - n), '0');
        } else {
            out += d.digits.substr(0, size_t(e + 1)) + "." + d.digits.substr(size_t(e + 1));
        }
    } else if (fixed) {
        out += "." + std::string(size_t(-e - 1), '0') + d.digits;
    } else {
        out += d.digits.substr(0, 1);
        if (n > 1)
            out += "." + d.digits.substr(1);
        char exp[16];
        std::snprintf(exp, sizeof exp, "E%c%02d", e < 0 ? '-' : '+', std::abs(e));
        out += exp;
    }
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

} // namespace

double Val(const QString &text)
{
    ValCursor in(text);
    if (in.peek() == u'&') {
        in.take();
        const char16_t kind = in.peek();
        if (kind == u'H' || kind == u'h' || kind == u'O' || kind == u'o') {
            in.take();
            return radixNumber(in, kind == u'H' || kind == u'h' ? 16 : 8);
        }
        return 0;
    }

    std::string number;
    if (const char16_t c = in.peek(); c == u'+' || c == u'-') {
        number.push_back(char(c));
        in.take();
    }
    // Lets the test below ignore the sign, so "-" and "-." give 0 like an empty text.
    const size_t signLength = number.size();
    takeDigits(in, number);
    if (in.peek() == u'.') {
        number.push_back('.');
        in.take();
        takeDigits(in, number);
    }
    if (number.size() - signLength == 0 || number.substr(signLength) == ".")
        return 0;

    // The exponent is gathered apart and joined only when a digit follows, so "5 eggs" is 5. A D
    // is written as "e", the form strtod reads: "1D3" is 1000.
    const qsizetype beforeExponent = in.position();
    if (const char16_t c = in.peek(); c == u'E' || c == u'e' || c == u'D' || c == u'd') {
        in.take();
        std::string exponent = "e";
        if (const char16_t s = in.peek(); s == u'+' || s == u'-') {
            exponent.push_back(char(s));
            in.take();
        }
        if (isDigit(in.peek())) {
            takeDigits(in, exponent);
            number += exponent;
        } else {
            in.rewind(beforeExponent);
        }
    }
    return toDouble(number);
}

std::optional<double> textAsNumber(const QString &text)
{
    qsizetype begin = 0, end = text.size();
    auto blank = [&](qsizetype i) { return text[i] == u' ' || text[i] == u'\t'; };
    while (begin < end && blank(begin))
        ++begin;
    while (end > begin && blank(end - 1))
        --end;

    std::string ascii;
    qsizetype i = begin;
    // Moves the shared index i over a run of digits and returns how many it copied, so the callers
    // can tell an empty run.
    auto digits = [&] {
        const size_t before = ascii.size();
        for (; i < end && isDigit(text[i].unicode()); ++i)
            ascii.push_back(char(text[i].unicode()));
        return ascii.size() - before;
    };
    if (i < end && (text[i] == u'+' || text[i] == u'-'))
        ascii.push_back(char(text[i++].unicode()));
    // Digits on both sides of the point are added up: "5." and ".5" pass, "." does not.
    size_t mantissaDigits = digits();
    if (i < end && text[i] == u'.') {
        ascii.push_back('.');
        ++i;
        mantissaDigits += digits();
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i < end && (text[i] == u'e' || text[i] == u'E')) {
        ascii.push_back('e');
        ++i;
        if (i < end && (text[i] == u'+' || text[i] == u'-'))
            ascii.push_back(char(text[i++].unicode()));
        // Stricter than Val: an exponent without digits rejects the whole text, so "12e" is no
        // number here.
        if (digits() == 0)
            return std::nullopt;
    }
    if (i != end)
        return std::nullopt;
    return toDouble(ascii);
}

bool textEqualsNumber(const QString &text, double n)
{
    const std::optional<double> v = textAsNumber(text);
    // The comparison is exact: "0.1" equals the double 0.1 but not a float 0.1 widened to double.
    return v && *v == n;
}

long long roundHalfEven(double x)
{
    if (std::isnan(x))
        return 0;
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    constexpr double kLimit = 9223372036854775808.0;
    if (x >= kLimit)
        return std::numeric_limits<long long>::max();
    // Strictly below, because -2^63 itself fits in a long long.
    if (x < -kLimit)
        return std::numeric_limits<long long>::min();
    const double below = std::floor(x);
    const double fraction = x - below; // exact for every double
    double r = below;
    // fmod keeps the sign, so an odd negative gives -1; hence the test against 0. For -2.5, below
    // is -3 and odd, giving -2; for -3.5, below is -4 and even, and stays.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0))
        r = below + 1;
    if (r >= kLimit)
        return std::numeric_limits<long long>::max();
    return static_cast<long long>(r);
}

int CInt(double x)
{
    // Clamped while still 64 bits wide, since narrowing first would wrap: 3E9 gives 2147483647.
    return int(std::clamp<long long>(roundHalfEven(x), std::numeric_limits<int>::min(),
                                     std::numeric_limits<int>::max()));
}

long long IntDiv(double a, double b, bool *ok)
{
    const long long n = roundHalfEven(a);
    const long long d = roundHalfEven(b);
    if (ok)
        *ok = d != 0;
    // Tests the rounded divisor, so 0.5 counts as zero, and 7 by 2.5 is 7 / 2 = 3.
    if (d == 0)
        return 0;
    // The one quotient that does not fit: 2^63 would overflow, so it is clamped.
    if (d == -1 && n == std::numeric_limits<long long>::min())
        return std::numeric_limits<long long>::max();
    return n / d;
}

QString singleToText(float x)
{
    // Seven digits hide the tail that widening exposes: 0.1f is 0.10000000149 as a double and
    // still writes ".1".
    return numberToText(double(x), 7);
}

QString doubleToText(double x)
{
    return numberToText(x, 15);
}

int InStr(int start, const QString &s, const QString &find)
{
    start = std::max(start, 1);
    if (find.isEmpty())
        return start <= s.size() + 1 ? start : 0;
    if (start > s.size())
        return 0;
    // Adding 1 makes the index 1-based and also turns indexOf's -1 into 0 for not found.
    return int(s.indexOf(find, start - 1)) + 1;
}

QString Mid(const QString &s, int start, int len)
{
    start = std::max(start, 1);
    if (start > s.size())
        return QString();
    return len < 0 ? s.mid(start - 1) : s.mid(start - 1, len);
}

QString Left(const QString &s, int n)
{
    // The test is needed because QString's left returns the whole text for a negative count.
    return n <= 0 ? QString() : s.left(n);
}

QString Right(const QString &s, int n)
{
    return n <= 0 ? QString() : s.right(n);
}

namespace {

// Maps each character on its own, keeping the mapping only when it has the same UTF-16
// length, so a caller's positions never shift.
template <typename Map>
QString mapCharacters(const QString &s, Map map)
{
    QString out = s;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const char16_t c = out[i].unicode();
        // A valid pair is mapped as one code point and stepped over whole; a lone surrogate goes
        // through as a single unit.
        if (QChar::isHighSurrogate(c) && i + 1 < out.size() && out[i + 1].isLowSurrogate()) {
            const char32_t mapped = map(QChar::surrogateToUcs4(c, out[i + 1].unicode()));
            if (QChar::requiresSurrogates(mapped)) {
                out[i] = QChar(QChar::highSurrogate(mapped));
                out[i + 1] = QChar(QChar::lowSurrogate(mapped));
            }
            ++i;
        } else if (const char32_t mapped = map(char32_t(c)); mapped < 0x10000) {
            out[i] = QChar(char16_t(mapped));
        }
    }
    return out;
}

} // namespace

QString LCase(const QString &s)
{
    return mapCharacters(s, [](char32_t c) { return QChar::toLower(c); });
}

QString UCase(const QString &s)
{
    // One character in, one out: ß stays as it is, since its full upper case "SS" would shift
    // later positions.
    return mapCharacters(s, [](char32_t c) { return QChar::toUpper(c); });
}

QString LTrim(const QString &s)
{
    qsizetype i = 0;
    while (i < s.size() && s[i] == u' ')
        ++i;
    return s.mid(i);
}

QString RTrim(const QString &s)
{
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == u' ')
        --n;
    return s.left(n);
}

QString Trim(const QString &s)
{
    return LTrim(RTrim(s));
}

QString Replace(const QString &s, const QString &find, const QString &replacement)
{
    // QString's replace would insert the replacement around every character for an empty find.
    if (find.isEmpty())
        return s;
    QString out = s;
    return out.replace(find, replacement);
}

QStringList Split(const QString &s, const QString &separator)
{
    // QString's split would give one empty part here, and with an empty separator it would cut
    // between characters.
    if (s.isEmpty())
        return {};
    if (separator.isEmpty())
        return {s};
    return s.split(separator, Qt::KeepEmptyParts);
}

int Asc(const QString &s)
{
    // Gives only the high surrogate when the text starts with a pair.
    return s.isEmpty() ? 0 : s[0].unicode();
}

QString Chr(int code)
{
    // Accepts codes held as signed 16-bit values: -1 becomes 65535.
    if (code >= -32768 && code < 0)
        code += 65536;
    if (code >= 0 && code < 0x10000)
        return QString(QChar(char16_t(code)));
    if (code >= 0x10000 && code <= 0x10FFFF) {
        // For example, 0x1F600 becomes the units D83D and DE00.
        const char32_t c = char32_t(code);
        const QChar pair[2] = {QChar(QChar::highSurrogate(c)), QChar(QChar::lowSurrogate(c))};
        return QString(pair, 2);
    }
    return QString();
}

} // namespace tk
