// The settings record Set.dat: how each field is read, how the record is cut out of a text of
// any shape, what the writer writes, which menu item a read value checks, and the file itself
// (the built-in default, damaged files, atomic saves).
#include <gtest/gtest.h>

#include "core/book_catalog.h"
#include "core/richtext.h"
#include "core/set_record.h"
#include "tests/harness/program_folder.h"
#include "tests/harness/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cmath>
#include <csignal>
#include <limits>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace mainwindow;

namespace {

QString S(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Stands for a field that was not read (its "/" missing).
constexpr const char *kUnset = nullptr;

SetField F(const char *text)
{
    return text == kUnset ? SetField() : SetField(S(text));
}

std::string show(const char *text)
{
    return text == kUnset ? std::string("<unset>") : '"' + std::string(text) + '"';
}

// The record that the dictation-test user of the example keeps: lesson node 523 at sentence 4
// in sentence study, page scrolled by 900, dictation test, default engine.
const char *const kExample =
    "523/4/2/-900/1080/0/1/1/80/2/1000/3/2000/1/10/2/3000/3/5000/1/0/1/0/1/1/1/1/16761024/"
    "True/False/True/True/2/2/1/";

const QString kSetDat = QStringLiteral("SETTING/Set.dat");

// ---- the four readings -----------------------------------------------------------------------

struct ReadingCase {
    const char *text;
    double number;
    long long whole;
    std::optional<bool> flag;
    bool equals0, equals1;
};

TEST(SetField, TheFourReadings)
{
    const std::optional<bool> none;
    const ReadingCase cases[] = {
        // Not read: 0 against a number, no check mark.
        {kUnset, 0, 0, none, true, false},
        // An empty field reads 0 as a number, but as a text it is no number at all.
        {"", 0, 0, none, false, false},
        {"12abc", 12, 12, none, false, false},
        {"  7", 7, 7, true, false, false},
        {"-900", -900, -900, true, false, false},
        {"1044.5", 1044.5, 1044, true, false, false},
        {"2.5", 2.5, 2, true, false, false},
        {"3.5", 3.5, 4, true, false, false},
        {"-2.5", -2.5, -2, true, false, false},
        {"1.0", 1, 1, true, false, true},
        {" 1 ", 1, 1, true, false, true},
        {"1e3", 1000, 1000, true, false, false},
        {"0", 0, 0, false, true, false},
        {"0.0", 0, 0, false, true, false},
        {"-1", -1, -1, true, false, false},
        {"True", 0, 0, true, false, false},
        {"tRuE", 0, 0, true, false, false},
        {"FALSE", 0, 0, false, false, false},
        {"yes", 0, 0, none, false, false},
        {" True", 0, 0, none, false, false},
        {"&H10", 16, 16, none, false, false},
        {"1/2", 1, 1, none, false, false},
    };
    for (const ReadingCase &c : cases) {
        SCOPED_TRACE(show(c.text));
        const SetField f = F(c.text);
        EXPECT_EQ(f.isSet(), c.text != kUnset);
        EXPECT_EQ(f.text(), c.text ? S(c.text) : QString());
        EXPECT_EQ(f.number(), c.number);
        EXPECT_EQ(f.wholeNumber(), c.whole);
        EXPECT_EQ(f.flag(), c.flag);
        EXPECT_EQ(f.equalsNumber(0), c.equals0);
        EXPECT_EQ(f.equalsNumber(1), c.equals1);
    }
}

TEST(SetField, WriterTextForms)
{
    EXPECT_EQ(SetField().text(), QString());
    EXPECT_FALSE(SetField().isSet());
    EXPECT_EQ(SetField::fromNumber(3).text(), S("3"));
    EXPECT_EQ(SetField::fromNumber(-900).text(), S("-900"));
    EXPECT_EQ(SetField::fromNumber(1044.5).text(), S("1044.5"));
    EXPECT_EQ(SetField::fromNumber(523).text(), S("523"));
    EXPECT_EQ(SetField::fromWhole(16761024).text(), S("16761024"));
    EXPECT_EQ(SetField::fromSingle(-1044.5f).text(), S("-1044.5"));
    EXPECT_EQ(SetField::fromFlag(true).text(), S("True"));
    EXPECT_EQ(SetField::fromFlag(false).text(), S("False"));
    EXPECT_EQ(SetField::fromText(S("")).text(), S(""));
    EXPECT_TRUE(SetField::fromText(S("")).isSet());

    // A position with a fraction, written by one run, is read back to the same position.
    for (float top : {-1044.5f, -900.25f, 255.75f, -12345.5f, -0.5f, 1e-3f}) {
        SCOPED_TRACE(top);
        const SetField written = SetField::fromSingle(top);
        EXPECT_EQ(controlPosition(written.number()), top) << written.text().toStdString();
    }
}

// ---- cutting the record out of the text --------------------------------------------------------

struct ParseCase {
    const char *name;
    QString text;
    int fieldsRead;
    // The texts of fields 1, 2, 3 and 35 (kUnset where not read).
    const char *f1, *f2, *f3, *f35;
};

TEST(ParseSetRecord, FieldsUpToTheLastSeparator)
{
    const QString many = S(kExample) + S("36/37/38/");
    const ParseCase cases[] = {
        {"empty text", S(""), 0, kUnset, kUnset, kUnset, kUnset},
        {"no separator", S("523"), 0, kUnset, kUnset, kUnset, kUnset},
        {"three fields", S("1/2/3/"), 3, "1", "2", "3", kUnset},
        {"last field lacks its separator", S("1/2/3"), 2, "1", "2", kUnset, kUnset},
        {"empty fields", S("//"), 2, "", "", kUnset, kUnset},
        {"a lone separator", S("/"), 1, "", kUnset, kUnset, kUnset},
        {"the example", S(kExample), 35, "523", "4", "2", "1"},
        {"line break after the record", S(kExample) + S("\r\n"), 35, "523", "4", "2", "1"},
        {"more than 35 fields", many, 35, "523", "4", "2", "1"},
        {"only separators", QString(100, u'/'), 35, "", "", "", ""},
        {"spaces stay in a field", S(" 1 / 2/3 /"), 3, " 1 ", " 2", "3 ", kUnset},
    };
    for (const ParseCase &c : cases) {
        SCOPED_TRACE(c.name);
        const SetRecord r = parseSetRecord(c.text);
        EXPECT_EQ(r.setCount(), c.fieldsRead);
        for (int k = 1; k <= kSetFieldCount; ++k)
            EXPECT_EQ(r.field(k).isSet(), k <= c.fieldsRead) << "field " << k;
        EXPECT_EQ(r.field(1), F(c.f1));
        EXPECT_EQ(r.field(2), F(c.f2));
        EXPECT_EQ(r.field(3), F(c.f3));
        EXPECT_EQ(r.field(35), F(c.f35));
    }
}

TEST(ParseSetRecord, NamedFieldsStandInFileOrder)
{
    // Every field a distinct text, so a member in the wrong place shows.
    QString text;
    for (int k = 1; k <= kSetFieldCount; ++k)
        text += QString::number(k) + u'/';
    const SetRecord r = parseSetRecord(text);
    EXPECT_EQ(r.LessonNodeIndex.text(), S("1"));
    EXPECT_EQ(r.MainPictureTop.text(), S("4"));
    EXPECT_EQ(r.MaxState.text(), S("6"));
    EXPECT_EQ(r.SetFraction.text(), S("9"));
    EXPECT_EQ(r.Timer3Interval.text(), S("11"));
    EXPECT_EQ(r.Timer7Interval.text(), S("19"));
    EXPECT_EQ(r.SenChineseCheck.text(), S("20"));
    EXPECT_EQ(r.WriteChineseCheck.text(), S("24"));
    EXPECT_EQ(r.PlayMode.text(), S("25"));
    EXPECT_EQ(r.Label6BackColor.text(), S("28"));
    EXPECT_EQ(r.CurrentWordChinese.text(), S("29"));
    EXPECT_EQ(r.CurrentWordPron.text(), S("30"));
    EXPECT_EQ(r.CurrentWordEnglish.text(), S("31"));
    EXPECT_EQ(r.CurrentWordRead.text(), S("32"));
    EXPECT_EQ(r.WriteMode.text(), S("33"));
    EXPECT_EQ(r.VoiceEngine.text(), S("34"));
    EXPECT_EQ(r.ShowSenIndex.text(), S("35"));
    for (const ReadFamily &family : kReadFamilies) {
        SCOPED_TRACE(family.countVariable.toString().toStdString());
        EXPECT_EQ(r.*family.count, r.field(family.countField));
        EXPECT_EQ(r.*family.interval, r.field(family.intervalField));
        EXPECT_EQ(family.intervalField, family.countField + 1);
    }
}

// ---- writing -----------------------------------------------------------------------------------

TEST(SetRecordText, TheExampleComesBackCharacterForCharacter)
{
    EXPECT_EQ(setRecordText(parseSetRecord(S(kExample))), S(kExample));

    // The same record built from live values, as SetDat collects them.
    SetRecord live;
    live.LessonNodeIndex = SetField::fromNumber(523);
    live.LastSenIndex = SetField::fromNumber(4);
    live.ModeIndex = SetField::fromNumber(2);
    live.MainPictureTop = SetField::fromSingle(-900.0f);
    live.MoveImageTop = SetField::fromSingle(1080.0f);
    live.MaxState = SetField::fromText(S("0"));
    live.AllChineseCheck = SetField::fromNumber(1);
    live.PointMode = SetField::fromText(S("1"));
    live.SetFraction = SetField::fromNumber(80);
    const long long counts[] = {2, 3, 1, 2, 3}, intervals[] = {1000, 2000, 10, 3000, 5000};
    for (size_t i = 0; i < kReadFamilies.size(); ++i) {
        live.*kReadFamilies[i].count = SetField::fromNumber(double(counts[i]));
        live.*kReadFamilies[i].interval = SetField::fromWhole(intervals[i]);
    }
    const int switches[] = {1, 0, 1, 0, 1, 1, 1, 1}; // fields 20 to 27
    for (int k = 20; k <= 27; ++k)
        live.field(k) = SetField::fromNumber(switches[k - 20]);
    live.Label6BackColor = SetField::fromWhole(16761024);
    live.CurrentWordChinese = SetField::fromFlag(true);
    live.CurrentWordPron = SetField::fromFlag(false);
    live.CurrentWordEnglish = SetField::fromFlag(true);
    live.CurrentWordRead = SetField::fromFlag(true);
    live.WriteMode = SetField::fromNumber(2);
    live.VoiceEngine = SetField::fromText(S("2"));
    live.ShowSenIndex = SetField::fromNumber(1);
    EXPECT_EQ(setRecordText(live), S(kExample));
}

TEST(SetRecordText, UnsetValuesAndStrayText)
{
    // A first save with nothing set yet: one empty field each.
    EXPECT_EQ(setRecordText(SetRecord()), QString(kSetFieldCount, u'/'));

    // A short file read and written again keeps its read fields and empties the rest.
    EXPECT_EQ(setRecordText(parseSetRecord(S("1/2/3/"))), S("1/2/3/") + QString(32, u'/'));

    // A text that somehow holds "/" cannot shift the later fields.
    SetRecord r = parseSetRecord(S(kExample));
    r.MaxState = SetField::fromText(S("1/0"));
    const QString written = setRecordText(r);
    EXPECT_EQ(written.count(u'/'), kSetFieldCount);
    const SetRecord back = parseSetRecord(written);
    EXPECT_EQ(back.MaxState.text(), S("10"));
    EXPECT_EQ(back.ShowSenIndex.text(), S("1"));
}

TEST(SetRecordText, EverySetValueInItsSetReadsBackTheSame)
{
    const SetRecord original = parseSetRecord(S(kExample));
    const SetRecord back = parseSetRecord(setRecordText(original));
    for (int k = 1; k <= kSetFieldCount; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(back.field(k).number(), original.field(k).number());
        EXPECT_EQ(back.field(k).flag(), original.field(k).flag());
        EXPECT_EQ(back.field(k).text(), original.field(k).text());
    }
}

// ---- what a read value checks and what a control takes ------------------------------------------

// The start-up's application of one interval field: the timer takes the whole number when it
// can, then the item equal to the timer's interval as it now stands is checked.
struct Interval {
    int timer;
    std::optional<int> item;
};
Interval applyInterval(const SetField &field)
{
    int timer = kStartReadInterval;
    if (field.isSet())
        if (const std::optional<int> taken = timerInterval(field.wholeNumber()))
            timer = *taken;
    return {timer, readIntervalItem(timer)};
}

TEST(SetRecordRanges, ReadIntervals)
{
    struct Case {
        const char *text;
        int timer;
        std::optional<int> item;
    };
    const Case cases[] = {
        {"1000", 1000, 1},
        {"60000", 60000, 8},
        {"10", 10, 0},
        {"1500", 1500, std::nullopt},
        {"0", 0, std::nullopt},       // used as read: that repeat timer never fires
        {"", 0, std::nullopt},        // an empty field reads 0
        {"999.5", 1000, 1},           // whole number, a half to the even neighbour
        {"1000.5", 1000, 1},
        {"-5", 10, 0},                // refused: the design interval stays
        {"65535", 65535, std::nullopt},
        {"65536", 10, 0},
        {"1e300", 10, 0},
        {kUnset, 10, 0},              // not read: 10 ms with "无间隔" checked
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(show(c.text));
        const Interval got = applyInterval(F(c.text));
        EXPECT_EQ(got.timer, c.timer);
        EXPECT_EQ(got.item, c.item);
    }
    EXPECT_EQ(kReadIntervalItems[*readIntervalItem(10)].caption, u"无间隔");
    EXPECT_EQ(kReadIntervalItems[*readIntervalItem(1000)].caption, u"1秒");
}

TEST(SetRecordRanges, ReadCounts)
{
    struct Case {
        const char *text;
        std::optional<int> item;
        const char16_t *caption;
    };
    const Case cases[] = {
        {"0", 0, u"不朗读"}, {"1", 1, u"1次"}, {"3", 3, u"3次"}, {"5", 4, u"5次"},
        {"8", 5, u"8次"}, {"10", 6, u"10次"}, {"20", 7, u"20次"},
        {"2.0", 2, u"2次"}, {"1e1", 6, u"10次"},
        {"4", std::nullopt, nullptr}, {"2.5", std::nullopt, nullptr}, {"-1", std::nullopt, nullptr},
        {"1e300", std::nullopt, nullptr},
        {"", 0, u"不朗读"}, {kUnset, 0, u"不朗读"}, {"abc", 0, u"不朗读"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(show(c.text));
        const std::optional<int> item = readCountItem(F(c.text).number());
        EXPECT_EQ(item, c.item);
        if (item && c.caption) {
            EXPECT_EQ(kReadCountItems[size_t(*item)].caption, QStringView(c.caption));
        }
    }
}

TEST(SetRecordRanges, TextFieldsCompareAsNumbers)
{
    struct Case {
        const char *text;
        std::optional<int> passMark; // index into kPassMarkItems
        std::optional<int> reveal;   // index into kRevealItems
        std::optional<int> dictation;
        bool sentenceNumbers;
    };
    const std::optional<int> no;
    const Case cases[] = {
        {"1", no, 0, 1, true},
        {"2", no, 1, 2, true},
        {"3", no, 2, no, true},
        {" 2 ", no, 1, 2, true},
        {"2.0", no, 1, 2, true},
        {"0", no, no, no, false},
        {"0.0", no, no, no, false},
        {"80", 2, no, no, true},
        {"100", 0, no, no, true},
        {"60", 4, no, no, true},
        {"80.0", 2, no, no, true},
        {"85", no, no, no, true},
        {"80abc", no, no, no, true},
        {"", no, no, no, true},      // empty: equals no number, so the numbers are shown
        {kUnset, no, no, no, false}, // not read: counts as 0, so they are hidden
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(show(c.text));
        const SetField f = F(c.text);
        EXPECT_EQ(passMarkItem(f), c.passMark);
        EXPECT_EQ(revealItem(f), c.reveal);
        EXPECT_EQ(dictationKind(f), c.dictation);
        EXPECT_EQ(showsSentenceNumbers(f), c.sentenceNumbers);
    }
    EXPECT_EQ(kPassMarkItems[*passMarkItem(F("80"))].name, u"WriteSet3");
    EXPECT_EQ(kPassMarkItems[*passMarkItem(F("80"))].caption, u"80分");
    EXPECT_EQ(kRevealItems[*revealItem(F("2"))].name, u"RS2");
    EXPECT_EQ(kRevealItems[*revealItem(F("2"))].caption, u"点出英文");
}

TEST(SetRecordRanges, TwoWaySwitches)
{
    struct Case {
        const char *text;
        int advance;
        bool chinese, englishStrip, chineseStrip;
    };
    const Case cases[] = {
        {"0", 0, false, false, false},
        {"1", 1, true, true, true},
        {"2", 1, true, false, true}, // English strip on only at 1, Chinese strip off only at 0
        {"-1", 1, true, false, true},
        {"0.5", 1, true, false, true},
        {"", 0, false, false, false},
        {kUnset, 0, false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(show(c.text));
        const double v = F(c.text).number();
        EXPECT_EQ(advanceItem(v), c.advance);
        EXPECT_EQ(chineseShown(v), c.chinese);
        EXPECT_EQ(englishSubtitlesOn(v), c.englishStrip);
        EXPECT_EQ(chineseSubtitlesOn(v), c.chineseStrip);
    }
    EXPECT_EQ(kAdvanceItems[0].name, u"SetPlayMode1");
    EXPECT_EQ(kAdvanceItems[1].caption, u"自动进入下一句");
}

TEST(SetRecordRanges, WhatControlsAndArraysTake)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();

    EXPECT_EQ(labelColor(F("16761024").wholeNumber()), 16761024);
    EXPECT_EQ(labelColor(0), 0);
    EXPECT_EQ(labelColor(0xFFFFFF), 0xFFFFFF);
    EXPECT_EQ(labelColor(0x1000000), std::nullopt);
    EXPECT_EQ(labelColor(-1), std::nullopt);
    EXPECT_EQ(labelColor(F("1e20").wholeNumber()), std::nullopt);

    EXPECT_EQ(controlPosition(F("-900").number()), -900.0f);
    EXPECT_EQ(controlPosition(F("-1044.5").number()), -1044.5f);
    EXPECT_EQ(controlPosition(F("255").number()), 255.0f);
    EXPECT_EQ(controlPosition(-250000000), -250000000.0f);
    EXPECT_EQ(controlPosition(F("1e30").number()), std::nullopt);
    EXPECT_EQ(controlPosition(F("-9e999").number()), std::nullopt);
    EXPECT_EQ(controlPosition(inf), std::nullopt);
    EXPECT_EQ(controlPosition(nan), std::nullopt);

    // The mode names an element of the nine tabs; anything else names none.
    EXPECT_EQ(elementIndex(2, 1, 9), 2);
    EXPECT_EQ(elementIndex(9, 1, 9), 9);
    EXPECT_EQ(elementIndex(2.5, 1, 9), 2);
    EXPECT_EQ(elementIndex(8.5, 1, 9), 8);
    EXPECT_EQ(elementIndex(9.5, 1, 9), std::nullopt);
    EXPECT_EQ(elementIndex(0.5, 1, 9), std::nullopt);
    EXPECT_EQ(elementIndex(0, 1, 9), std::nullopt);
    EXPECT_EQ(elementIndex(-3, 1, 9), std::nullopt);
    EXPECT_EQ(elementIndex(1e300, 1, 9), std::nullopt);
    EXPECT_EQ(elementIndex(-1e300, 1, 9), std::nullopt);
    EXPECT_EQ(elementIndex(nan, 1, 9), std::nullopt);
    EXPECT_EQ(elementIndex(inf, 1, 9), std::nullopt);
    EXPECT_EQ(elementIndex(F("1716").number(), 1, 1715), std::nullopt);
}

TEST(SetRecordRanges, WindowRestoreNeedsExactlyOne)
{
    EXPECT_TRUE(maximisesAtStart(parseSetRecord(S("1/2/3/4/5/1/"))));
    for (const char *text : {"1/2/3/4/5/1.0/", "1/2/3/4/5/ 1/", "1/2/3/4/5/0/", "1/2/3/4/5//",
                             "1/2/3/4/5/1", "1/2/3/", ""}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(maximisesAtStart(parseSetRecord(S(text))));
    }
}

TEST(SetRecordRanges, EngineChoiceProbesAllButTheBackupEngine)
{
    struct Case {
        const char *text;
        bool probes;
        const char *withPlayer, *withoutPlayer;
    };
    const Case cases[] = {
        {"1", false, "1", "1"},
        {" 1 ", false, "1", "1"},
        {"1.0", false, "1", "1"},
        {"2", true, "2", "1"},
        {"0", true, "2", "1"},
        {"", true, "2", "1"},
        {kUnset, true, "2", "1"},
        {"abc", true, "2", "1"},
        {"11", true, "2", "1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(show(c.text));
        for (const bool created : {true, false}) {
            int probes = 0;
            const QString engine = chooseVoiceEngine(F(c.text), [&] {
                ++probes;
                return created;
            });
            EXPECT_EQ(probes, c.probes ? 1 : 0);
            EXPECT_EQ(engine, S(created ? c.withPlayer : c.withoutPlayer));
        }
    }
    EXPECT_EQ(chooseVoiceEngine(F("2"), nullptr), S("1"));
}

// ---- the built-in default -----------------------------------------------------------------------

TEST(DefaultSetDat, OpensALessonOfTheCatalogueInAMode)
{
    const SetRecord d = defaultSetRecord();
    ASSERT_EQ(d.setCount(), kSetFieldCount);
    EXPECT_EQ(setRecordText(d), defaultSetDatText());

    const std::optional<int> node = elementIndex(d.LessonNodeIndex.number(), 1, BookCatalogBound() - 1);
    ASSERT_TRUE(node);
    const std::optional<BookLesson> lesson = BookLessonOfNode(*node);
    ASSERT_TRUE(lesson) << "field 1 names a lesson node, not a book node";
    EXPECT_TRUE(elementIndex(d.ModeIndex.number(), 1, 9));
    EXPECT_GE(d.LastSenIndex.number(), 1);

    // Every option of the default checks an item of its menu.
    for (const ReadFamily &family : kReadFamilies) {
        SCOPED_TRACE(family.countVariable.toString().toStdString());
        EXPECT_TRUE(readCountItem((d.*family.count).number()));
        EXPECT_TRUE(readIntervalItem((d.*family.interval).wholeNumber()));
    }
    EXPECT_TRUE(passMarkItem(d.SetFraction));
    EXPECT_TRUE(revealItem(d.PointMode));
    EXPECT_TRUE(dictationKind(d.WriteMode));
    EXPECT_TRUE(labelColor(d.Label6BackColor.wholeNumber()));
    for (int k = 29; k <= 32; ++k)
        EXPECT_TRUE(d.field(k).flag()) << k;
    EXPECT_FALSE(maximisesAtStart(d));
}

// The shipped sample folder and the built-in default are one text. Only checkable once the
// sample folder has been assembled; the copy as shipped, since using the program rewrites its own.
TEST(DefaultSetDat, IsTheShippedSampleFile)
{
    const QString shipped = QStringLiteral(KOLVANE_SHIPPED_DIR "/SETTING/Set.dat");
    if (!QFileInfo(shipped).isFile())
        GTEST_SKIP() << "the sample program folder is not assembled: " << shipped.toStdString();
    tk::RichTextStore store;
    ASSERT_TRUE(store.loadFile(shipped));
    EXPECT_EQ(store.text(), defaultSetDatText());
}

// ---- the file ----------------------------------------------------------------------------------

TEST(SetDatFile, LoadsTheFileOrFallsBackToTheDefault)
{
    {
        harness::ProgramFolder folder(QStringLiteral("minimal"));
        ASSERT_TRUE(folder.isValid());
        tk::RichTextStore store;
        EXPECT_TRUE(loadSetDat(store));
        EXPECT_EQ(store.text(), S(kExample));
    }
    {
        // RTF and plain code-page-936 text are both read; only the plain text counts.
        harness::ProgramFolder folder;
        ASSERT_TRUE(folder.writeRtf(kSetDat, S(kExample) + S("\r\n")));
        tk::RichTextStore store;
        EXPECT_TRUE(loadSetDat(store));
        EXPECT_EQ(setRecordText(parseSetRecord(store.text())), S(kExample));
    }
    {
        // The name's letter case does not matter.
        harness::ProgramFolder folder;
        ASSERT_TRUE(folder.writeGbk(QStringLiteral("setting/SET.DAT"), S("1/2/3/")));
        tk::RichTextStore store;
        EXPECT_TRUE(loadSetDat(store));
        EXPECT_EQ(store.text(), S("1/2/3/"));
    }
    {
        // Missing: the start runs on the built-in default.
        harness::ProgramFolder folder;
        tk::RichTextStore store;
        store.setText(S("left over"));
        EXPECT_FALSE(loadSetDat(store));
        EXPECT_EQ(store.text(), defaultSetDatText());
    }
    {
        // Not a file: the same.
        harness::ProgramFolder folder;
        ASSERT_TRUE(folder.makeFolder(kSetDat));
        tk::RichTextStore store;
        EXPECT_FALSE(loadSetDat(store));
        EXPECT_EQ(store.text(), defaultSetDatText());
    }
    {
        // A file with no field in it is as good as none: the default, not a record of nothing.
        for (const QByteArray &bytes :
             {QByteArray(), QByteArray(" \r\n\t  \r\n"), QByteArray("\xa1\xa1"),
              QByteArray("{\\rtf1\\ansi\\ansicpg936 \\par }"), QByteArray(" x "), QByteArray("hello world"),
              QByteArray(4096, '\0'), QByteArray("{\\rtf1\\ansi\\ansicpg936 2\\\\1\\\\2\\\\}")}) {
            SCOPED_TRACE(bytes.toStdString());
            harness::ProgramFolder folder;
            ASSERT_TRUE(folder.writeBytes(kSetDat, bytes));
            tk::RichTextStore store;
            EXPECT_FALSE(loadSetDat(store));
            EXPECT_EQ(store.text(), defaultSetDatText());
        }
    }
    {
        // Anything with a field is read as it is, one field being enough.
        harness::ProgramFolder folder;
        ASSERT_TRUE(folder.writeBytes(kSetDat, QByteArray(" x /")));
        tk::RichTextStore store;
        EXPECT_TRUE(loadSetDat(store));
        EXPECT_EQ(parseSetRecord(store.text()).setCount(), 1);
    }
}

// A damaged file of any size gives a bounded record, and writing that record gives a proper one.
TEST(SetDatFile, DamagedFilesGiveABoundedRecord)
{
    constexpr int kSize = 10 * 1024 * 1024;
    QByteArray junk(kSize, '\0');
    QRandomGenerator random(936);
    for (char &b : junk)
        b = char(random.bounded(256));
    QByteArray openGroups = "{\\rtf1 1/2/";
    openGroups.append(QByteArray(kSize, '{'));

    struct Case {
        const char *name;
        QByteArray bytes;
        int fieldsAtLeast, fieldsAtMost;
        bool fileUsed = true;
    };
    const Case cases[] = {
        {"binary junk", junk, 35, 35},
        // No field at all: the built-in default, with all of its fields.
        {"no separator", QByteArray(kSize, '7'), 35, 35, false},
        {"only separators", QByteArray(kSize, '/'), 35, 35},
        {"RTF never closed", openGroups, 2, 2},
        {"NUL bytes", QByteArray(1000, '\0') + "/1/", 2, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        harness::ProgramFolder folder;
        ASSERT_TRUE(folder.writeBytes(kSetDat, c.bytes));
        tk::RichTextStore store;
        ASSERT_EQ(loadSetDat(store), c.fileUsed);
        const SetRecord r = parseSetRecord(store.text());
        EXPECT_GE(r.setCount(), c.fieldsAtLeast);
        EXPECT_LE(r.setCount(), c.fieldsAtMost);

        ASSERT_TRUE(saveSetDat(store, r));
        tk::RichTextStore reread;
        ASSERT_TRUE(loadSetDat(reread));
        EXPECT_EQ(reread.text().count(u'/'), kSetFieldCount);
        const SetRecord back = parseSetRecord(reread.text());
        for (int k = 1; k <= kSetFieldCount; ++k) {
            if (!r.field(k).isSet()) {
                EXPECT_EQ(back.field(k).text(), QString()) << "field " << k;
            }
        }
    }
}

TEST(SetDatFile, SaveWritesRtfAndReadsBack)
{
    harness::ProgramFolder folder(QStringLiteral("minimal"));
    ASSERT_TRUE(folder.isValid());
    tk::RichTextStore store;
    ASSERT_TRUE(loadSetDat(store));
    SetRecord r = parseSetRecord(store.text());
    r.LessonNodeIndex = SetField::fromNumber(2);
    r.MainPictureTop = SetField::fromSingle(-1044.5f);
    r.ShowSenIndex = SetField();

    ASSERT_TRUE(saveSetDat(store, r));
    EXPECT_EQ(store.text(), setRecordText(r));
    EXPECT_TRUE(folder.readBytes(kSetDat).startsWith("{\\rtf"));
    EXPECT_EQ(folder.readText(kSetDat),
              S("2/4/2/-1044.5/1080/0/1/1/80/2/1000/3/2000/1/10/2/3000/3/5000/1/0/1/0/1/1/1/1/"
                "16761024/True/False/True/True/2/2//"));
    EXPECT_EQ(QDir(folder.filePath(QStringLiteral("SETTING"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Set.dat")});
}

// Saves that cannot be done leave the old file whole; the store holds the new record anyway.
TEST(SetDatFile, FailedSaveKeepsTheOldFile)
{
    const SetRecord fresh = parseSetRecord(S("1/2/3/"));
    {
        // No \SETTING\ folder: it is not created.
        harness::ProgramFolder folder;
        tk::RichTextStore store;
        EXPECT_FALSE(saveSetDat(store, fresh));
        EXPECT_EQ(store.text(), setRecordText(fresh));
        EXPECT_FALSE(folder.exists(QStringLiteral("SETTING")));
    }
    {
        // Set.dat is a folder.
        harness::ProgramFolder folder;
        ASSERT_TRUE(folder.makeFolder(kSetDat));
        tk::RichTextStore store;
        EXPECT_FALSE(saveSetDat(store, fresh));
        EXPECT_TRUE(QFileInfo(folder.filePath(kSetDat)).isDir());
    }
    {
        // The disk fills up half-way (the file size limit stands in for it).
        harness::ProgramFolder folder(QStringLiteral("minimal"));
        const QByteArray old = folder.readBytes(kSetDat);
        ASSERT_FALSE(old.isEmpty());
        rlimit saved{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        small.rlim_cur = 64;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        tk::RichTextStore store;
        const bool written = saveSetDat(store, parseSetRecord(S(kExample)));
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
        EXPECT_FALSE(written);
        EXPECT_EQ(folder.readBytes(kSetDat), old);
        EXPECT_EQ(QDir(folder.filePath(QStringLiteral("SETTING"))).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("Set.dat")});
    }
}

// Root writes into read-only folders, so as root the save runs in a child process that has
// given its rights up. Returns the save's result, or nothing when that could not be arranged.
std::optional<bool> saveWithoutWriteRights(const harness::ProgramFolder &folder, const SetRecord &record)
{
    if (geteuid() != 0) {
        tk::RichTextStore store;
        return saveSetDat(store, record);
    }
    // The unprivileged child must reach the folder to be refused by it.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                             | QFile::ExeOther);
    const pid_t child = fork();
    if (child < 0)
        return std::nullopt;
    if (child == 0) {
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(2);
        tk::RichTextStore store;
        _exit(saveSetDat(store, record) ? 1 : 0);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) > 1)
        return std::nullopt;
    return WEXITSTATUS(status) == 1;
}

TEST(SetDatFile, ReadOnlyFolderKeepsTheOldFile)
{
    harness::ProgramFolder folder(QStringLiteral("minimal"));
    const QString setting = folder.filePath(QStringLiteral("SETTING"));
    const QByteArray old = folder.readBytes(kSetDat);
    ASSERT_FALSE(old.isEmpty());
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(setting, readOnly));
    // The file itself stays writable: only the folder refuses, so a save that wrote in place
    // instead of through a temporary file would show.
    ASSERT_TRUE(QFile::setPermissions(folder.filePath(kSetDat),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther));
    const std::optional<bool> written = saveWithoutWriteRights(folder, parseSetRecord(S("1/2/3/")));
    QFile::setPermissions(setting, readOnly | QFile::WriteOwner);
    if (!written)
        GTEST_SKIP() << "no unprivileged user to save as";
    EXPECT_FALSE(*written);
    EXPECT_EQ(folder.readBytes(kSetDat), old);
    EXPECT_EQ(QDir(setting).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Set.dat")});
}

} // namespace
