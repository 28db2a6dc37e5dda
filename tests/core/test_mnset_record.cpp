// mnset.dat read field by field and written back: the four readings of a field, the values
// a damaged file falls back to, and the writer's guard against a "\" inside a title.
#include "core/mini_books.h"
#include "core/mnset_record.h"
#include "tests/harness/qt_printers.h"

#include <gtest/gtest.h>

using namespace mini;

namespace {

QString S(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// A record whose field k (1-based) is replaced; the others are the shipped example's.
QString withField(int k, const QString &value)
{
    QStringList f = S("0\\1\\1\\1\\1\\1\\1\\第4课 在餐馆点餐\\0\\新英语900句\\12615808\\0\\").split(QLatin1Char('\\'));
    f[k - 1] = value;
    return f.join(QLatin1Char('\\'));
}

TEST(Mnset, TheShippedExampleReadsAndWritesBackTheSameText)
{
    const QString shipped = S("0\\1\\1\\1\\1\\1\\1\\第4课 在餐馆点餐\\0\\新英语900句\\12615808\\0\\");
    const MiniSetRecord r = parseMnset(shipped);
    EXPECT_EQ(r.lessonIndex, 0);
    EXPECT_EQ(r.showEnglish, 1);
    EXPECT_EQ(r.showChinese, 1);
    EXPECT_EQ(r.senReadCount, 1);
    EXPECT_EQ(r.senReadGap, 1);
    EXPECT_EQ(r.allReadCount, 1);
    EXPECT_EQ(r.allReadGap, 1);
    EXPECT_EQ(r.endLessonTitle, S("第4课 在餐馆点餐"));
    EXPECT_EQ(r.startLessonIndex, 0);
    EXPECT_EQ(r.bookName, S("新英语900句"));
    EXPECT_EQ(r.barColor, 12615808);
    EXPECT_EQ(r.textColor, 0);
    EXPECT_EQ(mnsetText(r), shipped);
    // Text after the twelfth "\" is no field.
    EXPECT_EQ(parseMnset(shipped + S("5\\9\\\r\n")), r);
}

TEST(Mnset, AMissingOrShortFileKeepsTheDesignValues)
{
    MiniSetRecord design;
    design.bookName = miniBooks().front();
    EXPECT_EQ(parseMnset(QString()), design);
    EXPECT_EQ(parseMnset(S("   ")), design);

    // The fields up to the last "\" are read, the rest keep theirs.
    MiniSetRecord shortOne = design;
    shortOne.lessonIndex = 3;
    shortOne.showEnglish = 0;
    EXPECT_EQ(parseMnset(S("3\\0\\1")), shortOne);
    EXPECT_FALSE(parseMnset(S("3\\0\\1")).endLessonTitle.has_value());
}

struct FieldCase {
    int field;
    const char *text;
    int expected;
};

int valueOf(const MiniSetRecord &r, int field)
{
    switch (field) {
    case 1:
        return r.lessonIndex;
    case 2:
        return r.showEnglish;
    case 3:
        return r.showChinese;
    case 4:
        return r.senReadCount;
    case 5:
        return r.senReadGap;
    case 6:
        return r.allReadCount;
    case 7:
        return r.allReadGap;
    case 9:
        return r.startLessonIndex;
    case 11:
        return r.barColor;
    case 12:
        return r.textColor;
    }
    return -999;
}

TEST(Mnset, EachFieldIsReadByItsRule)
{
    const FieldCase cases[] = {
        // whole numbers: the leading number, a half to the even neighbour
        {1, "4", 4},
        {1, " 7abc", 7},
        {1, "2.5", 2},
        {1, "3.5", 4},
        {1, "-1", -1},
        {1, "", 0},
        {1, "abc", 0},
        {9, "12", 12},
        {9, "x", 0},
        // the show switches: 0 hides, anything else shows
        {2, "0", 0},
        {2, "1", 1},
        {2, "2", 1},
        {2, "abc", 0},
        {3, "0", 0},
        {3, " 1 ", 1},
        // counts 0 to 10 and pauses of the list; anything else is the design value
        {4, "0", 0},
        {4, "10", 10},
        {4, "11", 1},
        {4, "-2", 1},
        {4, "2.5", 1},
        {4, "abc", 0},
        {6, "7", 7},
        {5, "10", 10},
        {5, "20", 20},
        {5, "30", 30},
        {5, "60", 60},
        {5, "15", 0},
        {5, "61", 0},
        {7, "3", 3},
        // colours: a whole decimal 32-bit number, else the design colour
        {11, "255", 255},
        {11, " 65280 ", 65280},
        {11, "-1", -1},
        {11, "2147483647", 2147483647},
        {11, "2147483648", 12615808},
        {11, "1.5", 12615808},
        {11, "abc", 12615808},
        {11, "", 12615808},
        {11, "&HFF", 12615808},
        {12, "16777215", 16777215},
        {12, "red", 0},
    };
    for (const FieldCase &c : cases)
        EXPECT_EQ(valueOf(parseMnset(withField(c.field, S(c.text))), c.field), c.expected)
            << "field " << c.field << " \"" << c.text << "\"";
}

TEST(Mnset, TheBookIsOnlyEverOneOfTheBarsBooks)
{
    EXPECT_EQ(parseMnset(withField(10, S("走遍美国"))).bookName, S("走遍美国"));
    for (const char *name : {"英语口语900句", "..\\..\\..\\etc", "../../etc", "/etc/passwd", "新英语900句 ", ""})
        EXPECT_EQ(parseMnset(withField(10, S(name))).bookName, S("新英语900句")) << name;
}

TEST(Mnset, ABackslashInATitleNeverMovesTheFields)
{
    MiniSetRecord r = parseMnset(QString());
    r.endLessonTitle = S("第2课 A\\B");
    const QString text = mnsetText(r);
    EXPECT_EQ(text.count(QLatin1Char('\\')), kMnsetFieldCount);
    const MiniSetRecord back = parseMnset(text);
    EXPECT_EQ(back.endLessonTitle, S("第2课 A＼B"));
    EXPECT_EQ(back.bookName, r.bookName);
    EXPECT_EQ(back.barColor, r.barColor);
    // The live title and the written one compare equal.
    EXPECT_EQ(mnsetTitle(S("第2课 A\\B")), *back.endLessonTitle);
    // A "\" in a title read from a hand-made file splits it: what follows is read as the next
    // fields, each by its own rule, and nothing else happens.
    const MiniSetRecord split = parseMnset(withField(8, S("第2课 A\\B")));
    EXPECT_EQ(split.endLessonTitle, S("第2课 A"));
    EXPECT_EQ(split.startLessonIndex, 0);
}

} // namespace
