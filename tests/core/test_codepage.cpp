/*
 * Checks the GBK conversion of core in both directions, and the decoding of a few other code
 * pages. Tables of known and damaged byte strings fix single results, while wider tests run
 * through the 16-bit characters and the two-byte codes. The round trip alone could not reveal a
 * table that is wrong in the same way both ways, so the decoder is also compared with iconv.
 */
#include "core/codepage.h"

#include <gtest/gtest.h>

#include <iconv.h>
#include <string_view>

namespace {

// Reads up to the first zero unit, so text with a NUL inside can't go through here.
QString u(const char16_t *s) { return QString::fromUtf16(s); }

struct KnownCode {
    const char16_t *text;
    QByteArray bytes;
};

// Codes the data files are full of: separators, marks, CJK, and the high single byte.
const KnownCode kKnownCodes[] = {
    {u"ABC ^#*$/\\", QByteArray("ABC ^#*$/\\")},
    {u"中文", QByteArray("\xD6\xD0\xCE\xC4")},
    {u"☆★◆", QByteArray("\xA1\xEE\xA1\xEF\xA1\xF4")},
    {u"新英语900句", QByteArray("\xD0\xC2\xD3\xA2\xD3\xEF" "900" "\xBE\xE4")},
    {u"\u3000，。", QByteArray("\xA1\xA1\xA3\xAC\xA1\xA3")},
    {u"€", QByteArray("\x80")},
    {u"é", QByteArray("\xA8\xA6")},
};

TEST(CodePage, KnownCodesBothWays)
{
    for (const KnownCode &k : kKnownCodes) {
        SCOPED_TRACE(u(k.text).toStdString());
        EXPECT_EQ(tk::decodeGbk(k.bytes), u(k.text));
        EXPECT_EQ(tk::encodeGbk(u(k.text)), k.bytes);
    }
}

struct BadBytes {
    const char *name;
    QByteArray bytes;
    // A view with its own length, because one of the rows has a NUL in the middle.
    std::u16string_view text;
};

// A lead byte without a valid trail gives one U+FFFD, and the byte after it is read again as
// itself: D6 20 D6 D0 becomes U+FFFD, a space and 中. The literal "\x7F" "a" is split because "a"
// would otherwise be taken as another hex digit.
const BadBytes kBadBytes[] = {
    {"lone lead byte at the end", QByteArray("ab\xD6"), u"ab\uFFFD"},
    {"lone lead byte only", QByteArray("\x81"), u"\uFFFD"},
    {"lead byte before a space", QByteArray("\x81 x"), u"\uFFFD x"},
    {"lead byte before 0x7F", QByteArray("\xD6\x7F" "a"), u"\uFFFD\x7F" "a"},
    {"lead byte before a newline", QByteArray("\xD6\r\n"), u"\uFFFD\r\n"},
    {"two lead bytes then end", QByteArray("\xD6\xD0\xD6"), u"中\uFFFD"},
    {"bad trail read again", QByteArray("\xD6\x20\xD6\xD0"), u"\uFFFD 中"},
    {"NUL is a character", QByteArray("a\0b", 3), std::u16string_view(u"a\0b", 3)},
};

TEST(CodePage, InvalidBytesGiveReplacementCharacters)
{
    for (const BadBytes &b : kBadBytes) {
        SCOPED_TRACE(b.name);
        EXPECT_EQ(tk::decodeGbk(b.bytes), QStringView(b.text).toString());
    }
}

TEST(CodePage, EveryByteStringDecodesToAtMostOneCharacterPerByte)
{
    QByteArray all;
    // A fixed formula mixes lead, trail and plain bytes the same way on each run; it starts 00,
    // EF, DE, CE.
    for (int i = 0; i < 4096; ++i)
        all.append(char((i * 7919 + i / 3) & 0xFF));
    const QString text = tk::decodeGbk(all);
    EXPECT_LE(text.size(), all.size());
    // No character takes more than two bytes, so 4096 bytes must give at least 2048 characters.
    EXPECT_GE(text.size(), all.size() / 2);
}

TEST(CodePage, WhatCanBeEncoded)
{
    EXPECT_TRUE(tk::gbkCanEncode(U'A'));
    EXPECT_TRUE(tk::gbkCanEncode(U'\0'));
    EXPECT_TRUE(tk::gbkCanEncode(U'中'));
    EXPECT_TRUE(tk::gbkCanEncode(QChar(u'★')));
    EXPECT_TRUE(tk::gbkCanEncode(U'€'));
    EXPECT_FALSE(tk::gbkCanEncode(U'한'));
    EXPECT_FALSE(tk::gbkCanEncode(U'\u00AD'));
    EXPECT_FALSE(tk::gbkCanEncode(U'\uFFFD'));
    // Built by a cast, since C++ allows no character literal for a surrogate.
    EXPECT_FALSE(tk::gbkCanEncode(char32_t(0xD800)));
    EXPECT_FALSE(tk::gbkCanEncode(U'😀'));
    // The lead byte is the high half: D6 D0 is 0xD6D0. A single byte stands as it is, and 0 means
    // there is no code.
    EXPECT_EQ(tk::gbkCode(U'中'), 0xD6D0);
    EXPECT_EQ(tk::gbkCode(U'€'), 0x80);
    EXPECT_EQ(tk::gbkCode(U'한'), 0);
}

TEST(CodePage, UnencodableCharactersBecomeOneQuestionMarkEach)
{
    EXPECT_EQ(tk::encodeGbk(u(u"a😀한\u00ADb中")), QByteArray("a???b\xD6\xD0"));
    EXPECT_EQ(tk::encodeGbk(QString(QChar(0xD800))), QByteArray("?"));
}

// Every character the code page has survives encoding and decoding, all in one text.
TEST(CodePage, EveryEncodableCharacterRoundTrips)
{
    QString all;
    // Stops at 0xFFFF, since each character is appended as one 16-bit unit.
    for (char32_t c = 0; c < 0x10000; ++c) {
        if (tk::gbkCanEncode(c))
            all.append(QChar(char16_t(c)));
    }
    // GBK's 21886 codes, the user-defined areas and the single bytes.
    EXPECT_GT(all.size(), 23000);
    EXPECT_EQ(tk::decodeGbk(tk::encodeGbk(all)), all);
}

// glibc's table is an independent implementation of the same code page. They agree on every
// pair; glibc only lacks the user-defined areas (which Windows maps to private use, as here).
TEST(CodePage, AgreesWithIconvOutsideTheUserDefinedAreas)
{
    // The target comes first in iconv_open. Naming the byte order keeps a byte order mark out of
    // the output, so out[0] is the character itself.
    iconv_t cd = iconv_open("UTF-16LE", "CP936");
    ASSERT_NE(cd, iconv_t(-1));
    int compared = 0;
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            char in[2] = {char(lead), char(trail)};
            char16_t out[4] = {};
            char *ip = in, *op = reinterpret_cast<char *>(out);
            size_t il = 2, ol = sizeof out;
            // Resets the converter, so that a pair that failed leaves no state behind for the next
            // one.
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            // Both bytes must be used up; otherwise the pair did not count as one code.
            const bool ok = iconv(cd, &ip, &il, &op, &ol) != size_t(-1) && il == 0;
            const QString ours = tk::decodeGbk(QByteArray(in, 2));
            if (ok) {
                ASSERT_EQ(ours, QString(QChar(out[0]))) << std::hex << lead << trail;
                ++compared;
            } else {
                // Where iconv has no character, ours must be a single private use character or
                // contain U+FFFD. Any other result means a mapping that iconv doesn't know.
                const bool privateUse = ours.size() == 1 && ours[0].unicode() >= 0xE000 && ours[0].unicode() <= 0xF8FF;
                ASSERT_TRUE(privateUse || ours.contains(QChar(0xFFFD))) << std::hex << lead << trail;
            }
        }
    }
    iconv_close(cd);
    // Without this count the test would pass even if iconv refused each pair. The loops try 126 ×
    // 191 = 24066.
    EXPECT_GT(compared, 21000);
}

TEST(CodePage, OtherCodePagesOfRtfDocuments)
{
    EXPECT_EQ(tk::decodeCodePage(1252, QByteArray("caf\xE9 \x93q\x94")), u(u"café “q”"));
    EXPECT_EQ(tk::decodeCodePage(950, QByteArray("\xA4\xA4")), u(u"中"));
    EXPECT_EQ(tk::decodeCodePage(936, QByteArray("\xD6\xD0")), u(u"中"));
    // For the page number 12345 the byte E9 is read as in page 1252.
    EXPECT_EQ(tk::decodeCodePage(12345, QByteArray("\xE9")), u(u"é"));
}

} // namespace
