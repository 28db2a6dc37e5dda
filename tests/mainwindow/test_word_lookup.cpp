// The look-up pop-up as the window fills and places it: the dictionary read at start, the
// labels, the link, the width, the place at the pointer, the word sound and the online page.
#include "core/dictionary.h"
#include "core/richtext.h"
#include "playback_fixture.h"
#include "toolkit/fonts.h"

#include <QFontMetrics>
#include <QSet>

using fixture::Engine;

namespace {

// The fixture writes a three-entry dictionary before a window exists, because the window takes its
// dictionary at start. A test that needs another lib.dll must therefore replace or remove it
// before calling startWith.
class WordLookUpTest : public fixture::PlaybackTest {
protected:
    void SetUp() override
    {
        // The last entry has no closing bracket, no meaning and no following "$", so it covers an
        // entry cut off by the end of the text: its phonetic runs to the end and its meaning is
        // empty.
        PlaybackTest::SetUp();
        // lib.dll as the sample folder ships it: an RTF document.
        folder.writeRtf(QStringLiteral("lib.dll"), QStringLiteral("$apple[ˈæpl]n. 苹果$make[meɪk]v. 做；制造"
                                                                  "$open[ˈəʊpən"));
    }

    // LookUpWord takes no argument; the word reaches it through FindWord, which must be set first.
    void lookUp(Form1 &f, const QString &word)
    {
        f.FindWord = word;
        f.LookUpWord();
    }

    // The free space between the right edge of the word and the left edge of the link.
    double linkGap(const Form1 &f) const
    {
        return f.WebWordFindLabel.left() - f.WordEnglishTextLabel.left() - f.WordEnglishTextLabel.width();
    }
};

TEST_F(WordLookUpTest, HitsFallBacksAndMissesFillThePopUp)
{
    Form1 &f = startWith(Engine::Backup);
    // The wider gap of 110 belongs to the word found through its base form, "making" to "make";
    // direct hits and misses keep 90. A miss shows the word with its capitals as typed, whereas
    // "Apple" takes the dictionary's spelling.
    const struct {
        const char *word;
        const char *shown, *phonetic, *meaning;
        double gap;
    } cases[] = {
        {"Apple", "apple", "ˈæpl", "n. 苹果", 90},
        {"making", "make", "meɪk", "v. 做；制造", 110},
        {"open", "open", "ˈəʊpən", "", 90},
        {"Zebras", "Zebras", "", "<没找到!>", 90},
        {"", "", "", "<没找到!>", 90},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.word);
        lookUp(f, QString::fromUtf8(c.word));
        EXPECT_EQ(f.WordEnglishTextLabel.caption(), QString::fromUtf8(c.shown));
        EXPECT_EQ(f.WordPronTextLabel.caption(), QString::fromUtf8(c.phonetic));
        EXPECT_EQ(f.WordChineseTextLabel.caption(), QString::fromUtf8(c.meaning));
        EXPECT_EQ(linkGap(f), c.gap);
        EXPECT_EQ(f.WordPicture.width(), 2295);
        EXPECT_EQ(f.ModeShape[2].width(), 2295);
        EXPECT_EQ(f.WordPicture.height(), 1350);
        // Filled, never shown: the callers decide.
        EXPECT_FALSE(f.WordPicture.visible());
    }
    // Positions count from 1 and point at the "$" signs: the apple entry fills 1 to 17, so make
    // starts at 18 and the next entry at 36. The entry text is the 18 characters from 18 to 35. A
    // miss sets DictPos back to 0.
    lookUp(f, QStringLiteral("make"));
    EXPECT_EQ(f.DictPos, 18);
    EXPECT_EQ(f.DictEndPos, 36);
    EXPECT_EQ(f.DictEntryText, QStringLiteral("$make[meɪk]v. 做；制造"));
    lookUp(f, QStringLiteral("nothing"));
    EXPECT_EQ(f.DictPos, 0);
}

TEST_F(WordLookUpTest, TheWordSoundIsTheDictionarysSpellingAndAMissStopsIt)
{
    for (Engine e : {Engine::Backup, Engine::Default}) {
        SCOPED_TRACE(fixture::engineName(e));
        Form1 &f = startWith(e);
        lookUp(f, QStringLiteral("Making"));
        // Cleared so that the count below covers the word sound and nothing logged by the start or
        // the look-up.
        engines.log.clear();
        f.ReadWord();
        clock().advance(10);
        EXPECT_EQ(engines.log.filter(QStringLiteral("make.wav")).size(), 1) << engines.log.join(' ').toStdString();

        engines.log.clear();
        lookUp(f, QStringLiteral("Apple"));
        EXPECT_TRUE(engines.log.filter(QStringLiteral("stop")).isEmpty()) << "a hit leaves the sound alone";
        lookUp(f, QStringLiteral("zzz"));
        // The backup engine's stop is seen as one command in the shared log, the default engine's
        // as the last call its fake player recorded. The cast is unchecked and relies on the
        // fixture supplying a FakePlayer.
        if (e == Engine::Backup)
            EXPECT_EQ(engines.log.filter(QStringLiteral("mci2.Command=stop")).size(), 1);
        else
            EXPECT_EQ(static_cast<media::FakePlayer *>(f.wordPlayer())->calls.last(), QStringLiteral("stop()"));
    }
}

TEST_F(WordLookUpTest, AWordWithoutADictionaryIsNotFound)
{
    folder.remove(QStringLiteral("lib.dll"));
    Form1 &f = startWith(Engine::Backup);
    lookUp(f, QStringLiteral("apple"));
    EXPECT_EQ(f.WordEnglishTextLabel.caption(), QStringLiteral("apple"));
    EXPECT_EQ(f.WordChineseTextLabel.caption(), QStringLiteral("<没找到!>"));
}

TEST_F(WordLookUpTest, ALongWordWidensThePopUpToItsLink)
{
    folder.writeRtf(QStringLiteral("lib.dll"), QStringLiteral("$incomprehensibilities[x]n. 不可理解"));
    Form1 &f = startWith(Engine::Backup);
    lookUp(f, QStringLiteral("incomprehensibilities"));
    const double linkRight = f.WebWordFindLabel.left() + f.WebWordFindLabel.width();
    // Without this guard a word that fits the minimum width would leave the widening untested.
    ASSERT_GT(linkRight, 2295);
    EXPECT_EQ(f.WordPicture.width(), linkRight + 75);
    EXPECT_EQ(f.ModeShape[2].width(), linkRight + 75);
    // The width is worked out afresh for each look-up, so a short word, here even a miss, brings
    // the minimum back.
    lookUp(f, QStringLiteral("a"));
    EXPECT_EQ(f.WordPicture.width(), 2295);
}

TEST_F(WordLookUpTest, ThePopUpStandsAtThePointerInsideTheWindow)
{
    Form1 &f = startWith(Engine::Backup);
    f.move(1500, 1200, 12120, 9075);
    // Window units are 15 to a pixel, and the pop-up measures 2295 by 1350. At pixel x 800 the
    // pointer is at 10500 in the window; 10500 + 230 + 2295 = 13025 would pass the width of 12120,
    // so the left edge becomes 8205. At pixel y 650 it is at 8550, and 10130 would pass the height
    // of 9075, so the top becomes 6990. Each direction is decided by itself.
    const struct {
        QPoint cursorPixels;
        double left, top;
    } cases[] = {
        {{200, 200}, 200 * 15 - 1500 + 230, 200 * 15 - 1200 + 230},
        // Near the right edge: the pop-up's right edge at the pointer.
        {{800, 200}, 800 * 15 - 1500 - 2295, 200 * 15 - 1200 + 230},
        // Near the bottom: its bottom 210 above the pointer.
        {{200, 650}, 200 * 15 - 1500 + 230, 650 * 15 - 1200 - 210 - 1350},
    };
    for (const auto &c : cases) {
        // The pointer is set before the look-up because LookUpWord also places the pop-up.
        env.screen.cursor = c.cursorPixels;
        lookUp(f, QStringLiteral("apple"));
        EXPECT_EQ(f.WordPicture.left(), c.left);
        EXPECT_EQ(f.WordPicture.top(), c.top);
    }
}

TEST_F(WordLookUpTest, TheLinkLooksPressedAndOpensTheWordShownOnline)
{
    Form1 &f = startWith(Engine::Backup);
    lookUp(f, QStringLiteral("making"));
    const double left = f.WebWordFindLabel.left(), top = f.WebWordFindLabel.top();
    EXPECT_EQ(f.WebWordFindLabel.caption(), QStringLiteral("<查词>"));
    // Pressing shifts the link by 15, one pixel, and opens nothing; the release puts it back and
    // opens the page.
    f.WebWordFindLabel_MouseDown(1, 0, 0, 0);
    EXPECT_EQ(f.WebWordFindLabel.left(), left + 15);
    EXPECT_EQ(f.WebWordFindLabel.top(), top + 15);
    EXPECT_TRUE(env.shell.calls.empty());
    f.WebWordFindLabel_MouseUp(1, 0, 0, 0);
    EXPECT_EQ(f.WebWordFindLabel.left(), left);
    EXPECT_EQ(f.WebWordFindLabel.top(), top);
    ASSERT_EQ(env.shell.calls.size(), 1u);
    EXPECT_EQ(env.shell.calls[0].url.toString(), QString::fromUtf16(practice::kWebDictionary) + QStringLiteral("make"));

    // After a miss, the word as it was looked up, encoded whole; a setting names another page.
    folder.writeGbk(QStringLiteral("SETTING/WebDict.dat"), QStringLiteral("https://dict.example.org/w?q="));
    // The setting was written while the window was already running, and the next release must use
    // it. The quote and slashes are escaped so that the word cannot change the path of the
    // address; button 2 works like button 1.
    lookUp(f, QStringLiteral("o'clock/../x"));
    f.WebWordFindLabel_MouseDown(2, 0, 0, 0);
    f.WebWordFindLabel_MouseUp(2, 0, 0, 0);
    ASSERT_EQ(env.shell.calls.size(), 2u);
    EXPECT_EQ(env.shell.calls[1].url.toString(QUrl::FullyEncoded),
              QStringLiteral("https://dict.example.org/w?q=o%27clock%2F..%2Fx"));

    // No word, no page.
    lookUp(f, QString());
    f.WebWordFindLabel_MouseDown(1, 0, 0, 0);
    f.WebWordFindLabel_MouseUp(1, 0, 0, 0);
    EXPECT_EQ(env.shell.calls.size(), 2u);
}

// The phonetic font draws every symbol of the shipped dictionary, none as a box.
TEST(PhoneticFont, HasEveryGlyphOfTheSampleDictionary)
{
    tk::RichTextStore lib;
    ASSERT_TRUE(lib.loadFile(QStringLiteral(KOLVANE_APP_DIR "/lib.dll"))) << "build the target app first";
    const practice::Dictionary d = practice::Dictionary::parse(lib.text());
    // A dictionary that parsed to little or nothing would make the glyph check below pass without
    // testing much.
    ASSERT_GT(d.size(), 500);
    QSet<char32_t> symbols;
    // The text starts with "$", so splitting yields an empty first part, which has to be skipped.
    for (const QString &entry : lib.text().split(u'$', Qt::SkipEmptyParts)) {
        const QString word = entry.section(u'[', 0, 0);
        const auto e = d.LookUpEntry(word);
        ASSERT_TRUE(e.has_value()) << word.toStdString();
        // Whole code points are collected, not UTF-16 units, to suit the inFontUcs4 check; the set
        // drops repeats.
        for (char32_t c : e->phonetic.toUcs4())
            symbols.insert(c);
    }
    ASSERT_GT(symbols.size(), 20);
    const QFontMetrics pron(tk::qfontFor({QStringLiteral("pron"), 9.75, true}));
    for (char32_t c : symbols)
        EXPECT_TRUE(pron.inFontUcs4(c)) << "U+" << std::hex << unsigned(c);
}

} // namespace
