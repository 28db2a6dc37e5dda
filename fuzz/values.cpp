// The value rules the settings and the layout code read numbers and texts with.
#include "core/values.h"

#include "fuzz/fuzz_support.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Copies at most `sizeof x` bytes over a zeroed value, so a short input leaves the remaining bytes
// zero. Any bit pattern can result, NaN and infinity included, so callers test with `isfinite`
// before relying on the number.
template <class T>
T numberOf(const std::uint8_t *data, std::size_t size)
{
    T x{};
    std::memcpy(&x, data, std::min(size, sizeof x));
    return x;
}

void checkText(const QString &s)
{
    const double v = tk::Val(s);
    FUZZ_CHECK(!std::isnan(v) && std::isfinite(v));
    // A text that is one decimal number reads the same either way.
    if (const std::optional<double> n = tk::textAsNumber(s)) {
        FUZZ_CHECK(!std::isnan(*n));
        // An infinite reading is excused from the equality check; a NaN has already failed above.
        FUZZ_CHECK(tk::textEqualsNumber(s, *n) || !std::isfinite(*n));
        if (std::isfinite(*n) && std::abs(*n) < 1e300)
            FUZZ_CHECK(v == *n);
    }
    FUZZ_CHECK(tk::LCase(s).size() == s.size() && tk::UCase(s).size() == s.size());
    FUZZ_CHECK(tk::Trim(s) == tk::LTrim(tk::RTrim(s)));
    FUZZ_CHECK(tk::Asc(s) == (s.isEmpty() ? 0 : s[0].unicode()));
}

// The 1-based text functions stay inside the text whatever positions they are given.
void checkPositions(const QString &s, int start, int length)
{
    const QString find = tk::Mid(s, start, 3);
    FUZZ_CHECK(find.size() <= 3 && s.contains(find));
    const int at = tk::InStr(start, s, find);
    FUZZ_CHECK(at >= 0 && at <= s.size() + 1);
    if (at > 0 && !find.isEmpty())
        FUZZ_CHECK(tk::Mid(s, at, static_cast<int>(find.size())) == find);
    FUZZ_CHECK(tk::Mid(s, start, length).size() <= s.size());
    // A negative length must give an empty text and an overlong one the whole: on five units, -3
    // gives 0 and 9 gives 5.
    FUZZ_CHECK(tk::Left(s, length).size() == std::clamp<qsizetype>(length, 0, s.size()));
    FUZZ_CHECK(tk::Right(s, length).size() == std::clamp<qsizetype>(length, 0, s.size()));
    if (!find.isEmpty()) {
        const QStringList parts = tk::Split(s, find);
        FUZZ_CHECK(parts.join(find) == s);
        // Only a one-unit `find` is sure to be gone afterwards. Taking "ab" out of "aabb" joins
        // the remains into a new "ab".
        FUZZ_CHECK(!tk::Replace(s, find, QString()).contains(find) || find.size() > 1);
    }
    FUZZ_CHECK(tk::Chr(start).size() <= 2);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The same bytes are tried twice: UTF-8 decoding replaces malformed sequences, while the raw
    // units keep lone surrogates.
    checkText(QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    checkText(fuzz::unitsOf(data, size));

    // A number reads back close to what it writes: a single to 7 significant digits, a
    // double to 15.
    const float f = numberOf<float>(data, size);
    if (std::isfinite(f)) {
        const QString s = tk::singleToText(f);
        FUZZ_CHECK(s.size() <= 14);
        const double back = tk::Val(s);
        // Rounding to 7 digits costs at most 5e-7 of the value, within the 1e-6 allowed. The
        // tiniest singles hold fewer digits, so they are exempt.
        FUZZ_CHECK(std::abs(back - f) <= std::abs(f) * 1e-6 || std::abs(f) < 1e-37);
        FUZZ_CHECK(tk::textAsNumber(s) == back);
    }
    const double d = numberOf<double>(data, size);
    if (std::isfinite(d)) {
        const QString s = tk::doubleToText(d);
        FUZZ_CHECK(s.size() <= 24);
        const double back = tk::Val(s);
        FUZZ_CHECK(std::abs(back - d) <= std::abs(d) * 1e-14 || std::abs(d) < 1e-300);
        const long long r = tk::roundHalfEven(d);
        // Below 1e15 the rounded value fits a `long long` and converts back to double exactly, so
        // the half-unit bound is meaningful.
        if (std::abs(d) < 1e15)
            FUZZ_CHECK(std::abs(static_cast<double>(r) - d) <= 0.5);
        // Out of range, `CInt` must stop at the nearest int limit: 3e9 gives 2147483647.
        FUZZ_CHECK(tk::CInt(d) ==
                   std::clamp<long long>(r, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        bool ok = true;
        // `f` is unfiltered here and may be zero, NaN or infinite; a refused division must return
        // 0.
        const long long q = tk::IntDiv(d, f, &ok);
        FUZZ_CHECK(ok || q == 0);
    }
    if (size >= 4) {
        const QString text =
            QString::fromUtf8(reinterpret_cast<const char *>(data + 4), static_cast<qsizetype>(size - 4));
        // The first two bytes, read as signed, give -128 to 127, so positions fall before, inside
        // and beyond the text.
        checkPositions(text, static_cast<std::int8_t>(data[0]), static_cast<std::int8_t>(data[1]));
    }
    return 0;
}
