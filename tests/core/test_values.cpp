/*
 * Checks the conversions between text and numbers, the rounding and integer division, and the
 * string functions that count positions from 1. Most tests walk a table of inputs and expected
 * results, with a trace that names the failing row. Reading comes in a lenient form, which takes
 * what it can from the front of a text, and a strict one, which takes the whole text or nothing.
 * The tests share only constant tables and the UTF-8 helper, so they can run in any order.
 */
#include "core/values.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }

struct ValCase {
    const char *text;
    double value;
};

// Blanks, tabs and line feeds are skipped even between digits, so "1 2" reads as 12. An exponent
// may use E or D and is dropped when it has no digits. Hexadecimal and octal values wrap to signed
// by size: &HFFFF is -1 as 16 bits and &HFFFFFFFF is -1 as 32 bits, while &H10000 stays 65536.
// Decimal overflow clamps to DBL_MAX with the number's sign.
const ValCase kValCases[] = {
    {"", 0}, {"abc", 0}, {"12abc", 12}, {"  12", 12}, {"\t-3.5x", -3.5},
    {"1 2", 12}, {"1\n2", 12}, {"- 5", -5}, {"1.2.3", 1.2}, {".5", 0.5}, {"-.5", -0.5},
    {"5.", 5}, {".", 0}, {"-", 0}, {"+7", 7}, {"--5", 0}, {"+-5", 0}, {"1,5", 1},
    {"523/4/2/", 523}, {"-900", -900}, {"1044.5", 1044.5}, {"16761024", 16761024},
    {"1e3", 1000}, {"1E+2", 100}, {"2.5e-1", 0.25}, {"1D2", 100}, {"1d-1", 0.1},
    {"3 e 2", 300}, {"1e", 1}, {"1e+", 1}, {"1ex", 1}, {"e5", 0},
    {"&HFF", 255}, {"&hff", 255}, {"&H7FFF", 32767}, {"&HFFFF", -1}, {"&H8000", -32768},
    {"&H10000", 65536}, {"&HFFC0C0", 16761024}, {"&HFFFFFFFF", -1}, {"&H100000000", 4294967296.0},
    {"&O17", 15}, {"&o177777", -1}, {"&H", 0}, {"&X1", 0}, {"&", 0}, {"&HFFg", 255},
    {"１２", 0}, {"True", 0},
    {"1e999", DBL_MAX}, {"-1e999", -DBL_MAX}, {"1e-999", 0},
};

TEST(Val, ReadsTheLongestLeadingNumber)
{
    for (const ValCase &c : kValCases) {
        SCOPED_TRACE(u(c.text).toStdString());
        EXPECT_DOUBLE_EQ(tk::Val(u(c.text)), c.value);
    }
}

TEST(Val, LongInputIsReadWholeAndNeverOverflows)
{
    EXPECT_DOUBLE_EQ(tk::Val(QString(100000, u'9')), DBL_MAX);
    // The lone point reads as 0, so the sum is 7 only if the 100000 blanks before the digit are
    // skipped.
    EXPECT_DOUBLE_EQ(tk::Val(".") + tk::Val(QString(100000, u' ') + "7"), 7);
    // A thousand F digits stand for nearly 2 to the power 4000, far beyond a double, so the result
    // clamps.
    EXPECT_DOUBLE_EQ(tk::Val("&H" + QString(1000, u'F')), DBL_MAX);
}

struct StrictCase {
    const char *text;
    // An empty optional means "not a number", which keeps such a text apart from a real 0.
    std::optional<double> value;
};

// Blanks and tabs may surround the number but not split it, and the &H form, an unfinished
// exponent and full-width digits are refused.
const StrictCase kStrictCases[] = {
    {"80", 80}, {" 80 ", 80}, {"\t80\t", 80}, {"080", 80}, {"80.0", 80}, {"-3", -3},
    {"+3", 3}, {".5", 0.5}, {"5.", 5}, {"1e3", 1000}, {"1E-1", 0.1},
    {"", std::nullopt}, {"  ", std::nullopt}, {".", std::nullopt}, {"-", std::nullopt},
    {"1 2", std::nullopt}, {"12abc", std::nullopt}, {"&H10", std::nullopt},
    {"1e", std::nullopt}, {"True", std::nullopt}, {"8O", std::nullopt}, {"１", std::nullopt},
};

TEST(TextAsNumber, WholeTextMustBeADecimalNumber)
{
    for (const StrictCase &c : kStrictCases) {
        SCOPED_TRACE(u(c.text).toStdString());
        EXPECT_EQ(tk::textAsNumber(u(c.text)), c.value);
    }
}

TEST(TextEqualsNumber, OnlyNumbersEqualNumbers)
{
    EXPECT_TRUE(tk::textEqualsNumber("1", 1));
    EXPECT_TRUE(tk::textEqualsNumber(" 80 ", 80));
    EXPECT_TRUE(tk::textEqualsNumber("080", 80));
    EXPECT_FALSE(tk::textEqualsNumber("80", 90));
    // An unset or damaged settings field is no mode at all, not mode 0.
    EXPECT_FALSE(tk::textEqualsNumber("", 0));
    // Val reads "abc" as 0, so a comparison built on Val would wrongly match here; the same goes
    // for "1x" and 1 below.
    EXPECT_FALSE(tk::textEqualsNumber("abc", 0));
    EXPECT_FALSE(tk::textEqualsNumber("1x", 1));
}

struct RoundCase {
    double x;
    long long rounded;
};

// Ties go to the even side: 2.5 gives 2 and 3.5 gives 4. 4503599627370497 is 2^52 + 1, where
// adding 0.5 and flooring would yield the next integer. Values outside the range clamp, since
// casting them directly is undefined, and NaN gives 0.
const RoundCase kRoundCases[] = {
    {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {-3.5, -4},
    {2.4999999, 2}, {2.5000001, 3}, {-2.5000001, -3}, {0, 0}, {-0.0, 0}, {1044.5, 1044},
    {4503599627370497.0, 4503599627370497LL}, {1e300, LLONG_MAX}, {-1e300, LLONG_MIN},
    {std::numeric_limits<double>::quiet_NaN(), 0}, {std::numeric_limits<double>::infinity(), LLONG_MAX},
};

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour)
{
    for (const RoundCase &c : kRoundCases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(tk::roundHalfEven(c.x), c.rounded);
    }
}

TEST(CInt, RoundsAndClamps)
{
    EXPECT_EQ(tk::CInt(2.5), 2);
    EXPECT_EQ(tk::CInt(-7.5), -8);
    EXPECT_EQ(tk::CInt(1e10), INT_MAX);
    EXPECT_EQ(tk::CInt(-1e10), INT_MIN);
}

struct DivCase {
    double a, b;
    long long quotient;
    bool ok;
};

const DivCase kDivCases[] = {
    {7, 2, 3, true}, {7.5, 2, 4, true}, {6.5, 2, 3, true}, {-7, 2, -3, true}, {7, -2, -3, true},
    {5, 2.5, 2, true}, {5, 3.5, 1, true}, {7110.4, 2, 3555, true}, {1, 2, 0, true},
    {5, 0, 0, false}, {5, 0.4, 0, false}, {5, -0.5, 0, false},
    {-9.3e18, -1, LLONG_MAX, true},
};

TEST(IntDiv, RoundsBothOperandsThenTruncates)
{
    for (const DivCase &c : kDivCases) {
        SCOPED_TRACE(testing::Message() << c.a << " \\ " << c.b);
        // Starts as the opposite of the expected flag, so a call that leaves it unwritten fails
        // the check below.
        bool ok = !c.ok;
        EXPECT_EQ(tk::IntDiv(c.a, c.b, &ok), c.quotient);
        EXPECT_EQ(ok, c.ok);
    }
    EXPECT_EQ(tk::IntDiv(9, 0), 0); // without a flag to set
}

struct TextCase {
    double x;
    const char *text;
};

// A fraction has no 0 before its point. Plain digits are kept while seven places suffice: 1e-7 is
// ".0000001", but 1.5e-7 would need eight and takes an exponent. The last two inputs already
// become 1 and 10000000 when narrowed to float.
const TextCase kSingleCases[] = {
    {0, "0"}, {-0.0, "0"}, {3, "3"}, {-900, "-900"}, {1044.5, "1044.5"}, {100, "100"},
    {0.5, ".5"}, {-0.25, "-.25"}, {0.1, ".1"}, {1.0 / 3, ".3333333"}, {2.0 / 3, ".6666667"},
    {123.456, "123.456"}, {1234567, "1234567"}, {9999999, "9999999"}, {1e6, "1000000"},
    {1e7, "1E+07"}, {12345678, "1.234568E+07"}, {16761024, "1.676102E+07"}, {1e10, "1E+10"},
    {-1e10, "-1E+10"}, {1e38, "1E+38"}, {0.00001, ".00001"}, {1e-7, ".0000001"},
    {1.5e-7, "1.5E-07"}, {1e-8, "1E-08"}, {1.234567e-5, "1.234567E-05"},
    {0.99999999, "1"}, {9999999.9, "1E+07"},
};

TEST(SingleToText, SevenSignificantDigitsInTheClassicForm)
{
    for (const TextCase &c : kSingleCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(tk::singleToText(float(c.x)), QString::fromLatin1(c.text));
    }
}

// The same form with fifteen digits, which hides the binary error of 0.1 + 0.2 and moves the
// switch to an exponent to 1e15 and 1e-16.
const TextCase kDoubleCases[] = {
    {0, "0"}, {-900, "-900"}, {1044.5, "1044.5"}, {16761024, "16761024"}, {0.1 + 0.2, ".3"},
    {1.0 / 3, ".333333333333333"}, {-0.25, "-.25"}, {123456789012345, "123456789012345"},
    {1e15, "1E+15"}, {1e-15, ".000000000000001"}, {1e-16, "1E-16"}, {2.5e-300, "2.5E-300"},
    {1e300, "1E+300"},
};

TEST(DoubleToText, FifteenSignificantDigitsInTheClassicForm)
{
    for (const TextCase &c : kDoubleCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(tk::doubleToText(c.x), QString::fromLatin1(c.text));
    }
    EXPECT_EQ(tk::doubleToText(std::numeric_limits<double>::quiet_NaN()), "NaN");
    EXPECT_EQ(tk::doubleToText(-std::numeric_limits<double>::infinity()), "-Inf");
}

TEST(Str, WritesByTheTypeTheNumberIsHeldIn)
{
    EXPECT_EQ(tk::Str(1.0f / 3), ".3333333");
    EXPECT_EQ(tk::Str(1.0 / 3), ".333333333333333");
    EXPECT_EQ(tk::Str(16761024), "16761024");
    EXPECT_EQ(tk::Str(-5LL), "-5");
    // The float holds 16761024 exactly, but its eight digits exceed the seven written for a
    // single; the int above keeps them all.
    EXPECT_EQ(tk::Str(float(16761024)), "1.676102E+07");
}

TEST(NumberText, WrittenSinglesReadBackToTheSameSingle)
{
    for (float x : {-900.0f, 255.0f, 1044.5f, -1234.567f, 0.125f, 7110.0f, 3.14159f}) {
        SCOPED_TRACE(x);
        // Val returns a double, so it is narrowed before comparing: the double nearest to
        // -1234.567 differs from the float. Seven digits are enough for these values, though not
        // for every float.
        EXPECT_EQ(float(tk::Val(tk::singleToText(x))), x);
    }
}

struct InStrCase {
    int start;
    const char *s, *find;
    int position;
};

// The result counts from the front of the text whatever the start is, and 0 means not found. A
// start below 1 counts as 1. An empty search text is found at the start itself, up to one past the
// end: 4 in "abc" gives 4, but 5 gives 0. Positions are UTF-16 units, so the emoji takes two and
// puts "#" at 5.
const InStrCase kInStrCases[] = {
    {1, "abc", "b", 2}, {3, "abcb", "b", 4}, {5, "abcb", "b", 0}, {0, "abc", "a", 1},
    {-3, "abc", "c", 3}, {1, "aAa", "A", 2}, {1, "abc", "x", 0}, {1, "", "a", 0},
    {1, "abc", "", 1}, {4, "abc", "", 4}, {5, "abc", "", 0}, {1, "", "", 1},
    {2, "^a^b^", "^", 3}, {1, "中文#英文#", "#", 3}, {4, "中文#英文#", "#", 6},
    {1, "a😀b#", "#", 5}, {1, "☆lesson", "★", 0},
};

TEST(InStr, OneBasedSearch)
{
    for (const InStrCase &c : kInStrCases) {
        SCOPED_TRACE(testing::Message() << c.start << " " << u(c.s).toStdString() << " " << u(c.find).toStdString());
        EXPECT_EQ(tk::InStr(c.start, u(c.s), u(c.find)), c.position);
    }
    EXPECT_EQ(tk::InStr("a#b#", "#"), 2);
}

struct MidCase {
    const char *s;
    int start, len;
    const char *part;
};

// A length of -1 means up to the end. A start of 0 is moved to 1 without shortening the part, so
// two characters still come back.
const MidCase kMidCases[] = {
    {"abcdef", 2, 3, "bcd"}, {"abcdef", 5, -1, "ef"}, {"abc", 4, -1, ""},
    {"abc", 4, 2, ""}, {"abc", 0, 2, "ab"}, {"abc", 2, 100, "bc"}, {"abc", 2, 0, ""},
    {"中文字", 2, 1, "文"}, {"", 1, 1, ""},
};

TEST(Mid, OneBasedAndClamped)
{
    for (const MidCase &c : kMidCases) {
        SCOPED_TRACE(testing::Message() << u(c.s).toStdString() << " " << c.start << " " << c.len);
        EXPECT_EQ(tk::Mid(u(c.s), c.start, c.len), u(c.part));
    }
    EXPECT_EQ(tk::Mid("abc", 2), "bc");
}

TEST(StringHelpers, LeftRightLen)
{
    EXPECT_EQ(tk::Left("abc", 2), "ab");
    EXPECT_EQ(tk::Left("abc", 5), "abc");
    EXPECT_EQ(tk::Left("abc", -1), "");
    EXPECT_EQ(tk::Right("abc", 2), "bc");
    EXPECT_EQ(tk::Right("abc", 0), "");
    EXPECT_EQ(tk::Len(u("a😀中")), 4);
}

TEST(StringHelpers, CaseMappingKeepsEveryPosition)
{
    EXPECT_EQ(tk::LCase("ABC def Ｋ"), u("abc def ｋ"));
    EXPECT_EQ(tk::UCase("abc"), "ABC");
    // Full Unicode mapping would turn the sharp s into "SS" and make seven units; the length must
    // stay at six so that positions found in one form hold in the other.
    EXPECT_EQ(tk::UCase(u("straße")).size(), 6);
    EXPECT_EQ(tk::LCase(u("\u0130x")).size(), 2);
    // This letter is a surrogate pair, so it has to be mapped as one code point rather than unit
    // by unit.
    EXPECT_EQ(tk::LCase(u("𐐀A")), u("𐐨a"));
    EXPECT_EQ(tk::UCase(u("中文")), u("中文"));
}

TEST(StringHelpers, TrimRemovesBlanksOnly)
{
    EXPECT_EQ(tk::Trim("  a b  "), "a b");
    EXPECT_EQ(tk::LTrim("  a "), "a ");
    EXPECT_EQ(tk::RTrim(" a  "), " a");
    EXPECT_EQ(tk::Trim("\ta\t"), "\ta\t");
    EXPECT_EQ(tk::Trim("   "), "");
}

TEST(StringHelpers, Replace)
{
    EXPECT_EQ(tk::Replace("a.b.c", ".", "-"), "a-b-c");
    // Matches are taken from the left without overlap: the first two letters become "b" and the
    // third remains.
    EXPECT_EQ(tk::Replace("aaa", "aa", "b"), "ba");
    EXPECT_EQ(tk::Replace("abc", "", "x"), "abc");
    EXPECT_EQ(tk::Replace(u("☆课一^☆课二"), u("☆课一"), u("★课一")), u("★课一^☆课二"));
}

TEST(StringHelpers, Split)
{
    // An empty text gives an empty list, unlike QString::split, which would return one empty
    // string.
    EXPECT_EQ(tk::Split("", "^"), QStringList());
    EXPECT_EQ(tk::Split("a^b", "^"), (QStringList{"a", "b"}));
    EXPECT_EQ(tk::Split("^a^", "^"), (QStringList{"", "a", ""}));
    EXPECT_EQ(tk::Split("abc", ""), QStringList{"abc"});
}

TEST(StringHelpers, AscAndChr)
{
    EXPECT_EQ(tk::Asc("A"), 65);
    EXPECT_EQ(tk::Asc(""), 0);
    EXPECT_EQ(tk::Asc(u("中")), 0x4E2D);
    EXPECT_EQ(tk::Chr(65), "A");
    EXPECT_EQ(tk::Chr(13), "\r");
    // -1 wraps to the 16-bit unit 0xFFFF, whereas -40000 below lies too far down and gives an
    // empty text.
    EXPECT_EQ(tk::Chr(-1), QString(QChar(0xFFFF)));
    EXPECT_EQ(tk::Chr(0x1F600), u("😀"));
    // One past the last Unicode code point, 0x10FFFF.
    EXPECT_EQ(tk::Chr(0x110000), "");
    EXPECT_EQ(tk::Chr(-40000), "");
}

} // namespace
