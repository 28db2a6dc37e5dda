/*
 * Checks three layers with exact text: the reader that turns RTF bytes into plain text, the writer
 * that turns plain text into RTF, and the store that loads and saves files with both. The reader
 * is first pinned by a table of literal documents, then pushed with deep nesting and junk. Most
 * writer tests go through that reader, so a mismatch there can come from either side; only the
 * escape test looks at the written bytes. The store tests work on real files in a program folder
 * made for each test.
 */
#include "core/richtext.h"

#include "tests/harness/program_folder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <ostream>
#include <sys/stat.h>

// Failures show the text with its line breaks and controls visible.
static void PrintTo(const QString &s, std::ostream *os)
{
    // It has to stand in the global namespace, where QString lives, because gtest finds PrintTo by
    // argument-dependent lookup. A carriage return is shown as \x0d: base 16, padded to two
    // digits.
    QString shown;
    for (QChar c : s)
        shown += c.unicode() < 0x20 ? QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0')) : QString(c);
    *os << '"' << shown.toStdString() << '"';
}

namespace {

// Stops at the first NUL, so a text that holds one has to be put together from pieces.
QString u(const char *s) { return QString::fromUtf8(s); }

struct ReadCase {
    const char *name;
    // Raw bytes, not text: high bytes stand for code page characters. Raw literals keep their
    // backslashes as RTF needs them; documents with real line breaks or high bytes use ordinary
    // literals.
    QByteArray rtf;
    QString text;
};

// What the box's plain text is for the RTF that rich-text boxes and other writers produce.
const ReadCase kReadCases[] = {
    {"plain ascii", R"({\rtf1\ansi abc})", u("abc")},
    {"paragraphs, lines, tabs", R"({\rtf1 a\par b\line c\tab d})", u("a\r\nb\r\nc\td")},
    {"a rich-text box's save",
     "{\\rtf1\\ansi\\ansicpg936\\deff0\\deflang1033\\deflangfe2052{\\fonttbl{\\f0\\fnil\\fcharset134 "
     "\\'cb\\'ce\\'cc\\'e5;}}\r\n\\viewkind4\\uc1\\pard\\lang2052\\f0\\fs18 *^Hello^#\\'c4\\'e3\\'ba\\'c3#1.5#"
     "\\par\r\n}\r\n\0",
     u("*^Hello^#你好#1.5#\r\n")},
    {"936 when no code page is given", R"({\rtf1 \'d6\'d0})", u("中")},
    {"declared 1252", R"({\rtf1\ansi\ansicpg1252 caf\'e9})", u("café")},
    {"code page of the font in use",
     R"({\rtf1\ansi\ansicpg936{\fonttbl{\f0\fnil\fcharset134 \'cb\'ce;}{\f1\fnil\fcharset0 Arial;}}\f0 \'d6\'d0\f1 caf\'e9\f0 \'ce\'c4})",
     u("中café文")},
    {"font change ends with its group", R"({\rtf1{\fonttbl{\f1\fcharset0 A;}}{\f1 \'e9}\'d6\'d0})", u("é中")},
    {"raw high bytes in the text", "{\\rtf1 \xd6\xd0\\'ce\xc4}", u("中文")},
    {"unicode with fallback", R"({\rtf1 \u9733?\u-10179?\u-8704?})", u("★😀")},
    {"unicode above 32767 unsigned", R"({\rtf1 \u40644?})", u("\u9ec4")},
    {"two fallback bytes", R"({\rtf1\uc2\u20013\'d6\'d0x})", u("中x")},
    {"fallback count is scoped", R"({\rtf1{\uc2\u20013\'d6\'d0}\u20013?y})", u("中中y")},
    {"no fallback", R"({\rtf1\uc0\u20013 x})", u("中x")},
    {"fallback ends at a group", R"({\rtf1\uc5\u20013{x}y})", u("中xy")},
    {"control word as fallback", R"({\rtf1\u20013\'3f\u25991\par x})", u("中文x")},
    {"escaped characters", R"({\rtf1 a\\b\{c\}d\~e\-f})", u("a\\b{c}d\u00a0ef")},
    {"symbol words", R"({\rtf1 \lquote a\rquote \ldblquote b\rdblquote \emdash\endash\bullet})",
     u("‘a’“b”—–•")},
    {"tables, colours, styles, info, pictures, objects, headers",
     R"({\rtf1{\fonttbl{\f0 Arial;}}{\colortbl;\red255\green0\blue0;}{\stylesheet{\s0 Normal;}})"
     R"({\info{\title T}{\author A}}{\header H}{\footer F}{\pict\pngblip 89504e47}{\object{\objdata 0102}{\result R}}text})",
     u("text")},
    {"ignorable destinations", R"({\rtf1{\*\generator Msftedit 5.41;}{\*\unknown zzz{nested}}a})", u("a")},
    {"field shows its result, never its instruction",
     R"({\rtf1{\field{\*\fldinst HYPERLINK "http://x"}{\fldrslt link}}{\field{\fldinst INCLUDETEXT "f"}{\fldrslt r}}})",
     u("linkr")},
    {"binary data may hold anything", "{\\rtf1 a{\\pict\\bin4 }}{\\}b\\bin3 {{{c}", u("abc")},
    {"line breaks of the source are not text", "{\\rtf1 a\r\nb\nc\r}", u("abc")},
    {"backslash newline is a paragraph", "{\\rtf1 a\\\nb\\\r\nc}", u("a\r\nb\r\nc")},
    {"one space ends a control word", R"({\rtf1\b bold\b0  two\fs24 10})", u("bold two10")},
    {"negative parameters", R"({\rtf1\li-720\fi-360 x})", u("x")},
    {"text after the document", R"({\rtf1 a}b}c)", u("a")},
    {"leading junk before the document", R"(xx{\rtf1 a})", u("a")},
    // Damaged documents.
    {"missing closing braces", R"({\rtf1 abc{def)", u("abcdef")},
    {"\\u without digits", R"({\rtf1 a\u b\u})", u("ab")},
    {"\\' at the end", "{\\rtf1 a\\'", u("a")},
    {"\\' with one digit at the end", "{\\rtf1 a\\'4", u("a")},
    {"\\' without hex digits", R"({\rtf1 a\'zz})", u("azz")},
    {"backslash at the end", "{\\rtf1 a\\", u("a")},
    {"lone lead byte", R"({\rtf1 \'d6})", u("\ufffd")},
    {"huge \\uc", R"({\rtf1{\uc99999999999999999\u20013 abc}def})", u("中def")},
    {"huge \\u", R"({\rtf1 \u99999999999999999999 x\u-99999999999 y z})", u(" z")},
    {"huge \\bin", "{\\rtf1 a\\bin999999999999 b}", u("a")},
    {"overlong control word", R"({\rtf1 \aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa x})", u("x")},
    {"empty", "", QString()},
    {"only an opening brace", "{", QString()},
    {"only a closing brace", "}", QString()},
    {"no document at all", "hello", QString()},
};

TEST(RtfReader, PlainTextOfDocuments)
{
    for (const ReadCase &c : kReadCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tk::rtfToPlainText(c.rtf), c.text);
    }
}

TEST(RtfReader, DeepNestingIsBoundedAndKeepsTheShallowText)
{
    const int n = 100000;
    QByteArray rtf = "{\\rtf1 a";
    rtf += QByteArray(n, '{') + "deep" + QByteArray(n, '}') + "b}";
    // "deep" is dropped, yet "b" is kept, so groups past the cap must still be counted: every
    // closing brace has to match its opening one before the outer text goes on.
    EXPECT_EQ(tk::rtfToPlainText(rtf), u("ab"));

    // Never closed: the document simply ends.
    EXPECT_EQ(tk::rtfToPlainText("{\\rtf1 x" + QByteArray(n, '{')), u("x"));
    // Text right below the cap is still read.
    QByteArray shallow = "{\\rtf1" + QByteArray(998, '{') + "in" + QByteArray(998, '}') + "}";
    // With the outer group, "in" stands 999 groups deep.
    EXPECT_EQ(tk::rtfToPlainText(shallow), u("in"));
}

TEST(RtfReader, JunkGivesABoundedResult)
{
    QByteArray junk = "{\\rtf1 ";
    // A fixed seed makes each run see the same bytes, so a failure can be repeated.
    quint32 seed = 12345;
    for (int i = 0; i < 1 << 20; ++i) {
        seed = seed * 1103515245u + 12345u;
        // Takes the top byte, as the low bits of such a generator repeat after short cycles.
        junk.append(char(seed >> 24));
    }
    // Random bytes have no expected text, so only the end of the call and the size are checked.
    // The factor leaves room for breaks: a backslash and a newline, two bytes, already give CR LF.
    EXPECT_LE(tk::rtfToPlainText(junk).size(), junk.size() * 2);

    for (const char *unit : {"\\", "{", "}", "\\'", "\\u", "\\uc9", "\\*", "\\bin", "\\'d6"}) {
        SCOPED_TRACE(unit);
        QByteArray repeated = "{\\rtf1 ";
        for (int i = 0; i < 100000; ++i)
            repeated.append(unit);
        // A tighter bound than for junk, as no unit here stands for more characters than it has
        // bytes.
        EXPECT_LE(tk::rtfToPlainText(repeated).size(), repeated.size());
    }
}

TEST(RtfWriter, WritesSevenBitRtfWithEscapes)
{
    const QByteArray rtf = tk::plainTextToRtf(u("中\\{}\r\n\t한€a"));
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg936"));
    EXPECT_TRUE(rtf.endsWith("}"));
    // The Korean letter has no place in code page 936, so it goes out as U+D55C, 54620 - 65536 =
    // -10916, with "?" as its one fallback character. The euro sign does have one, the single byte
    // 80. CR LF gives one \par, not two.
    EXPECT_TRUE(rtf.contains("\\'d6\\'d0\\\\\\{\\}\\par\r\n\\tab \\u-10916?\\'80a}"));
    for (char b : rtf)
        ASSERT_LT(uchar(b), 0x80);
}

// Whatever the store saves, it loads back character for character.
const char *const kRoundTrips[] = {
    "",
    "*^Hello^$hello$◆^world^#你好世界#1.5#3.25#note#1#*",
    "☆第一课^★第二课^",
    "523/4/2/-900/1080/0/1/1/80/",
    "^#*$/\\{}",
    "\\par \\u20013? {\\rtf1}",
    "line one\r\nline two\r\n",
    "no final newline\r\nlast",
    "\r\n\r\n123\r\n  indented\tand tabbed  ",
    "emoji 😀 and 𠀀 beyond the BMP",
    "한국어 é ü ß € © ½ — …",
    "after a fallback: 한?x 한1",
    "controls \x01\x7f and a ? mark",
};

TEST(RtfWriter, SaveThenLoadGivesTheSameText)
{
    for (const char *text : kRoundTrips) {
        SCOPED_TRACE(text);
        EXPECT_EQ(tk::rtfToPlainText(tk::plainTextToRtf(u(text))), u(text));
    }
    const QString withNul = QString(u("a")) + QChar(0) + u("b");
    EXPECT_EQ(tk::rtfToPlainText(tk::plainTextToRtf(withNul)), withNul);
    // Half a surrogate pair is no valid character, but must come back as the same code unit and
    // not as a replacement character.
    const QString loneSurrogate = u("x") + QChar(0xD800) + u("y");
    EXPECT_EQ(tk::rtfToPlainText(tk::plainTextToRtf(loneSurrogate)), loneSurrogate);
}

TEST(RtfWriter, EveryBmpCharacterRoundTrips)
{
    QString all;
    // The counter is wider than 16 bits; a char16_t would wrap to 0 and the loop would not end.
    for (char32_t c = 1; c < 0x10000; ++c) {
        // Lone CR and LF come back as CR LF, so they cannot round-trip. Surrogates are left out
        // because 0xDBFF and 0xDC00 would meet as a pair.
        if (c != u'\r' && c != u'\n' && !QChar::isSurrogate(c))
            all.append(QChar(char16_t(c)));
    }
    EXPECT_EQ(tk::rtfToPlainText(tk::plainTextToRtf(all)), all);
}

TEST(RtfWriter, EveryLineBreakBecomesCrLf)
{
    // Four breaks go in, LF, CR, CR LF and LF, and four come out: the CR LF pair counts once.
    EXPECT_EQ(tk::rtfToPlainText(tk::plainTextToRtf(u("a\nb\rc\r\n\n"))), u("a\r\nb\r\nc\r\n\r\n"));
}

class Store : public testing::Test {
protected:
    // A fatal failure here keeps the test body from running.
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }
    QString path(const char *name) const { return folder_.filePath(u(name)); }
    void write(const char *name, const QByteArray &bytes) const
    {
        QFile f(path(name));
        // ASSERT leaves only this helper, not the calling test. The file is closed on return, so
        // the bytes are there for the load that follows.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Saves are made into the program folder only.
    harness::ProgramFolder folder_;
};

TEST_F(Store, LoadsRtfAndCodePageTextByTheFilesStart)
{
    tk::RichTextStore store;
    write("a.dat", "{\\rtf1\\ansi\\ansicpg936 \\'d6\\'d0/1/\\par\r\n}");
    ASSERT_TRUE(store.loadFile(path("a.dat")));
    EXPECT_EQ(store.text(), u("中/1/\r\n"));

    // Code page text keeps its line breaks as they are, unlike text that has been through RTF.
    write("b.dat", "\xd6\xd0/1/\r\nsecond\nthird\r");
    ASSERT_TRUE(store.loadFile(path("b.dat")));
    EXPECT_EQ(store.text(), u("中/1/\r\nsecond\nthird\r"));

    // One space before the brace makes it plain text, although the reader itself would skip such
    // junk.
    write("c.dat", " {\\rtf1 x}");
    ASSERT_TRUE(store.loadFile(path("c.dat")));
    EXPECT_EQ(store.text(), u(" {\\rtf1 x}"));

    // An empty file is a successful load, unlike a missing one.
    write("d.dat", "");
    ASSERT_TRUE(store.loadFile(path("d.dat")));
    EXPECT_EQ(store.text(), QString());
}

TEST_F(Store, FailedLoadKeepsNoOldText)
{
    tk::RichTextStore store;
    QDir(folder_.path()).mkdir(u("folder"));
    // Opening a pipe that has no writer would normally block, so the load has to refuse it without
    // waiting.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo")).constData(), 0600), 0);
    for (const char *name : {"missing.dat", "folder", "fifo", ""}) {
        SCOPED_TRACE(name);
        // Set again in each round, since the failed load before has emptied the store.
        store.setText(u("old text"));
        EXPECT_FALSE(store.loadFile(*name ? path(name) : QString()));
        EXPECT_EQ(store.text(), QString());
    }
}

TEST_F(Store, SavesRtfThatLoadsBackAndReplacesAtomically)
{
    tk::RichTextStore store;
    store.setText(u("*^Good^$good$◆^morning^#早上好#0#1.25###*"));
    ASSERT_TRUE(store.saveFile(path("1.dat")));
    QFile f(path("1.dat"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("{\\rtf1"));

    // A second store, so the text can only have come from the file.
    tk::RichTextStore loaded;
    ASSERT_TRUE(loaded.loadFile(path("1.dat")));
    EXPECT_EQ(loaded.text(), store.text());

    store.setText(u("second"));
    ASSERT_TRUE(store.saveFile(path("1.dat")));
    ASSERT_TRUE(loaded.loadFile(path("1.dat")));
    EXPECT_EQ(loaded.text(), u("second"));
    // Hidden files are listed too, so a temporary file left by a save would show.
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u("1.dat")});

    EXPECT_FALSE(store.saveFile(path("missing/1.dat")));
    EXPECT_EQ(store.text(), u("second"));
}

} // namespace
