#include "core/dictionary.h"
#include "core/word_popup.h"
#include "tests/harness/qt_printers.h"

#include <gtest/gtest.h>

using practice::Dictionary;
using practice::FallBackCandidates;
using practice::LookUp;

namespace {

// Base forms the fall-backs lead to, a decoy for the exact probe of "run", and an entry whose
// transcription is never closed (the last one, so nothing follows it).
const QString kText = QStringLiteral("header text, no entry\r\n"
                                     "$make[meik]v. 做\r\n"
                                     "$running[ˈrʌnɪŋ]n. 跑步\r\n"
                                     "$happy[ˈhæpi]adj. 快乐的\r\n"
                                     "$late[leit]adj. 晚的\r\n"
                                     "$study[ˈstʌdi]v. 学习\r\n"
                                     "$stop[stɔp]v. 停止\r\n"
                                     "$apple[ˈæpl]n. 苹果\r\n"
                                     "$Apple[X]n. 第二个\r\n"
                                     "$i[ai]pron. 我\r\n"
                                     "$open[ˈəupən");

TEST(Dictionary, LookUpOfWordsAndTheirFallBacks)
{
    const Dictionary d = Dictionary::parse(kText);
    const struct {
        const char *word;
        const char *shown; // nullptr: not found
        const char *phonetic;
        bool fallBack;
    } cases[] = {
        {"making", "make", "meik", true},        // mak, then make
        {"running", "running", "ˈrʌnɪŋ", false}, // its own entry first
        {"happier", "happy", "ˈhæpi", true},     // happi, happie, happy
        {"latest", "late", "leit", true},        // lat, late
        {"studies", "study", "ˈstʌdi", true},    // studie, studi, study
        {"stopped", "stop", "stɔp", true},       // stopp, stoppe, stopy, stop
        {"is", "i", "ai", true},                 // i; the empty word is no probe
        {"RUNNING", "running", "ˈrʌnɪŋ", false}, // the exact probe ignores case
        {"RUNNINGS", nullptr, nullptr, false},   // an upper-case "S" is no ending: no fall-back
        {"Apple", "apple", "ˈæpl", false},       // the earlier of two spellings wins
        {"run", nullptr, nullptr, false},        // "running" never matches "run"
        {"open", "open", "ˈəupən", false},       // no "]": the rest is the transcription
        {"", nullptr, nullptr, false},
        {"xyz", nullptr, nullptr, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.word);
        const auto r = LookUp(d, QString::fromUtf8(c.word));
        if (!c.shown) {
            EXPECT_FALSE(r.entry.has_value());
            continue;
        }
        ASSERT_TRUE(r.entry.has_value());
        EXPECT_EQ(r.entry->word, QString::fromUtf8(c.shown));
        EXPECT_EQ(r.entry->phonetic, QString::fromUtf8(c.phonetic));
        EXPECT_EQ(r.fallBack, c.fallBack);
    }
    EXPECT_EQ(LookUp(d, QStringLiteral("open")).entry->meaning, QString());
    EXPECT_EQ(LookUp(d, QStringLiteral("make")).entry->meaning, QStringLiteral("v. 做\r\n"));
}

TEST(Dictionary, FallBackRowsByTheWordsEnding)
{
    const struct {
        const char *word;
        QStringList candidates;
    } cases[] = {
        {"making", {"mak", "make", "ma"}},
        {"running", {"runn", "runne", "run"}},
        {"happier", {"happi", "happie", "happy", "happ"}},
        {"latest", {"lat", "late", "lay"}},
        {"studies", {"studie", "studi", "study"}},
        {"stopped", {"stopp", "stoppe", "stopy", "stop"}},
        {"is", {"i", ""}}, // the third step would take off more than the word has
        {"s", {""}},       // takes off exactly all: the empty word (which is no probe)
        {"RUNNING", {}},   // endings are compared with their letter case
        {"Tested", {"Test", "Teste", "Tesy", "Tes"}},
        {"word", {}},
        {"", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(FallBackCandidates(QString::fromUtf8(c.word)), c.candidates);
    }
}

TEST(Dictionary, EntryPlacesAreThoseOfTheText)
{
    const QString text = QStringLiteral("x$ab[p]m$cd[q]n");
    const Dictionary d = Dictionary::parse(text);
    const auto ab = d.LookUpEntry(QStringLiteral("AB"));
    ASSERT_TRUE(ab.has_value());
    EXPECT_EQ(ab->DictPos, 2);
    EXPECT_EQ(ab->DictEndPos, 9);
    EXPECT_EQ(ab->DictEntryText, QStringLiteral("$ab[p]m"));
    const auto cd = d.LookUpEntry(QStringLiteral("cd"));
    ASSERT_TRUE(cd.has_value());
    EXPECT_EQ(cd->DictPos, 9);
    EXPECT_EQ(cd->DictEndPos, 0); // the last entry ends with the text
    EXPECT_EQ(cd->meaning, QStringLiteral("n"));
}

// Whatever the text, a probe stays inside one entry and never matches a part of a word.
TEST(Dictionary, DamagedTextsStayInsideTheirEntries)
{
    const struct {
        const char *text;
        const char *probe;
        const char *word; // nullptr: not found
        const char *phonetic;
        const char *meaning;
    } cases[] = {
        {"$ab]x$cd[y]z", "ab", nullptr, nullptr, nullptr},   // no "[" in its own entry
        {"$ab]x$cd[y]z", "ab]x", nullptr, nullptr, nullptr}, // the next entry's "[" is not its own
        {"$a]b[c]d", "a]b", "a]b", "c", "d"},                // a "]" before "[" is part of the word
        {"$ab[c$d]e", "ab", "ab", "c", ""},                  // the next entry's "]" is not its own
        {"$a[b[c]d", "a", "a", "b[c", "d"},
        {"$a[b[c]d", "a[b", nullptr, nullptr, nullptr}, // a candidate with "[" is no probe
        {"$x$y[z]w", "x$y", nullptr, nullptr, nullptr}, // nor one with "$"
        {"$[p]m", "", nullptr, nullptr, nullptr},       // the empty word is no probe
        {"$$$[[[]]]", "", nullptr, nullptr, nullptr},
        {"no entry at all", "no", nullptr, nullptr, nullptr},
        {"", "a", nullptr, nullptr, nullptr},
        {"$end[", "end", "end", "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.probe);
        const auto e = Dictionary::parse(QString::fromUtf8(c.text)).LookUpEntry(QString::fromUtf8(c.probe));
        if (!c.word) {
            EXPECT_FALSE(e.has_value());
            continue;
        }
        ASSERT_TRUE(e.has_value());
        EXPECT_EQ(e->word, QString::fromUtf8(c.word));
        EXPECT_EQ(e->phonetic, QString::fromUtf8(c.phonetic));
        EXPECT_EQ(e->meaning, QString::fromUtf8(c.meaning));
    }
}

} // namespace

namespace {

TEST(WordPicture, WidthGrowsOnlyWhenTheLinkPassesTheDesignWidth)
{
    EXPECT_EQ(practice::WordPictureWidth(1800), 2295);
    EXPECT_EQ(practice::WordPictureWidth(2295), 2295);
    EXPECT_EQ(practice::WordPictureWidth(2296), 2296 + 75);
}

TEST(WordPicture, StandsBesideThePointerAndFlipsAtTheWindowsEdges)
{
    const QSizeF popup(2295, 1350);
    const QSizeF window(12120, 9075);
    const struct {
        QPointF pointer;
        QPointF place;
    } cases[] = {
        {{1000, 1000}, {1230, 1230}},
        // Right edge exactly at the window's: stays right of the pointer; one twip more flips.
        {{12120 - 2295 - 230, 1000}, {12120 - 2295, 1230}},
        {{12120 - 2295 - 229, 1000}, {12120 - 2295 - 229 - 2295, 1230}},
        // The same at the bottom: the flipped pop-up ends 210 above the pointer.
        {{1000, 9075 - 1350 - 230}, {1230, 9075 - 1350}},
        {{1000, 9075 - 1350 - 229}, {1230, 9075 - 1350 - 229 - 210 - 1350}},
        // Both at once, in the window's corner.
        {{11000, 8000}, {11000 - 2295, 8000 - 210 - 1350}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.pointer.x() << "," << c.pointer.y());
        EXPECT_EQ(practice::WordPicturePlace(c.pointer, popup, window), c.place);
    }
}

TEST(WebDictionary, ASettingMustBeAnHttpsAddress)
{
    const QString builtIn = QString::fromUtf16(practice::kWebDictionary);
    const struct {
        const char *setting;
        const char *prefix; // nullptr: the built-in one
    } cases[] = {
        {"", nullptr},
        {"  https://dict.example.org/word/\r\n", "https://dict.example.org/word/"},
        {"https://dict.example.org/search?q=", "https://dict.example.org/search?q="},
        {"http://dict.example.org/", nullptr},
        {"file:///etc/passwd#", nullptr},
        {"javascript:alert(1)//", nullptr},
        {"https:///nohost/", nullptr},
        {"not an address", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.setting);
        EXPECT_EQ(practice::WebDictionaryPrefix(QString::fromUtf8(c.setting)),
                  c.prefix ? QString::fromUtf8(c.prefix) : builtIn);
    }
}

} // namespace
