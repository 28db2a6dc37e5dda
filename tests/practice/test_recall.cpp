// Sentence recall: the hints click by click, the double-click as the toolkit delivers it
// (mouse-up, double-click, mouse-up), the hint panel's place and visibility, the rows clicked
// one by one, and what a sentence change and the reset undo.
#include "practice_fixture.h"

namespace {

using practice_test::PracticeTest;
using practice_test::sentence;

constexpr int kFieldWhite = tk::RGB(255, 255, 255);

class RecallTest : public PracticeTest {
protected:
    void SetUp() override
    {
        PracticeTest::SetUp();
        folder.writeRtf(QStringLiteral("lib.dll"),
                        QStringLiteral("$good[ɡʊd]adj. 好的$morning[ˈmɔːnɪŋ]n. 早晨$word[wɜːd]n. 单词"));
    }

    // Labels: 1 Good, 3 morning, 4 ",", 6 good, 8 Good, 10 zebra.
    Form1 &start()
    {
        QString far;
        for (int k = 0; k < 40; ++k)
            far += QStringLiteral("word, ");
        return startOn({sentence(QStringLiteral("Good morning, good Good zebra."), QStringLiteral("早上好"), 0.5, 1),
                        sentence(far, QStringLiteral("很多词"), 1.5, 2), sentence(QStringLiteral("Bye."), QString(), 2.5, 3)},
                       LearnMode::Recall, 1);
    }

    void click(Form1 &f, int k) { f.ClickWordLabel[k].raiseMouseUp(tk::LeftButton, 0, 0, 0); }
    void doubleClick(Form1 &f, int k)
    {
        click(f, k);
        f.ClickWordLabel[k].raiseDblClick();
        click(f, k);
    }
    void hover(Form1 &f, int k) { f.ClickWordLabel[k].raiseMouseMove(0, 0, 0, 0); }

    bool uncovered(const Form1 &f, int k) const
    {
        return f.ClickWordLabel[k].foreColor() == tk::RGB(0, 0, 0) && f.ClickWordLabel[k].backColor() == kFieldWhite &&
               !f.ClickWordLine[k].visible();
    }
    bool coveredWord(const Form1 &f, int k) const
    {
        return covered(f.ClickWordLabel[k]) && f.ClickWordLabel[k].foreColor() == kCoveredWord &&
               f.ClickWordLine[k].visible();
    }
    // The five rows: meaning, first letter, sound, phonetics, word.
    QStringList rows(const Form1 &f) const
    {
        return {f.CueChineseLabel.caption(), f.CueFristLabel.caption(), f.WordReadLabel.caption(),
                f.CuePronLabel.caption(), f.CueWordTextLabel.caption()};
    }
    int wordSounds(const QString &word)
    {
        clock().advance(20);
        return static_cast<int>(engines.log.filter(QStringLiteral("/%1.wav").arg(word)).size());
    }
};

const QString kHint = QStringLiteral("[提示]");

TEST_F(RecallTest, EveryWordIsCoveredAndPunctuationReadable)
{
    Form1 &f = start();
    ASSERT_TRUE(f.ClickWordModePicture.visible());
    for (int k : {1, 3, 6, 8, 10})
        EXPECT_TRUE(coveredWord(f, k)) << k;
    for (int k : {2, 4, 5, 7, 9, 11}) {
        EXPECT_EQ(f.ClickWordLabel[k].foreColor(), tk::RGB(0, 0, 0)) << k;
        EXPECT_FALSE(f.ClickWordLine[k].visible()) << k;
    }
    // A covered word is a grey box the size of the word.
    EXPECT_EQ(f.ClickWordLabel[3].width(), f.SenWordLabel[3].width());
    EXPECT_EQ(f.ClickWordLine[3].borderColor(), kCoveredWord);
    EXPECT_FALSE(f.WordCuePicture.visible());
}

TEST_F(RecallTest, SixClicksGiveEveryHintAndCoverTheWordAgain)
{
    Form1 &f = start();
    const QStringList expected[] = {
        {"n. 早晨", kHint, kHint, kHint, kHint},
        {"n. 早晨", "m", kHint, kHint, kHint},
        {"n. 早晨", "m", "点击复读", kHint, kHint},
        {"n. 早晨", "m", "点击复读", "ˈmɔːnɪŋ", kHint},
        {"n. 早晨", "m", "点击复读", "ˈmɔːnɪŋ", "morning"},
        {"n. 早晨", kHint, kHint, kHint, kHint},
        {"n. 早晨", "m", kHint, kHint, kHint},
    };
    for (int n = 0; n < 7; ++n) {
        SCOPED_TRACE(n + 1);
        click(f, 3);
        EXPECT_TRUE(f.WordCuePicture.visible());
        EXPECT_EQ(rows(f), expected[n]);
        EXPECT_EQ(uncovered(f, 3), n == 4);
        EXPECT_EQ(coveredWord(f, 3), n != 4);
        if (n == 2) {
            EXPECT_EQ(wordSounds(QStringLiteral("morning")), 1);
        }
    }
    EXPECT_EQ(f.CueLevel, 2);
    // The rows' fonts follow their hints: the phonetics in the phonetic font, the word in Arial,
    // the placeholders in 新宋体.
    click(f, 3);
    click(f, 3);
    EXPECT_EQ(f.CuePronLabel.font(), (tk::FontSpec{QStringLiteral("pron"), 9.75, true}));
    click(f, 3);
    EXPECT_EQ(f.CueWordTextLabel.font(), (tk::FontSpec{QStringLiteral("Arial"), 10.5}));
    click(f, 3);
    EXPECT_EQ(f.CuePronLabel.font(), (tk::FontSpec{QStringLiteral("新宋体"), 9}));
    EXPECT_EQ(f.CueWordTextLabel.font(), (tk::FontSpec{QStringLiteral("新宋体"), 9}));
}

TEST_F(RecallTest, ADoubleClickUncoversWithEveryHintAndTheNextOneCoversAgain)
{
    Form1 &f = start();
    doubleClick(f, 3);
    EXPECT_TRUE(uncovered(f, 3));
    EXPECT_EQ(rows(f), QStringList({"n. 早晨", "m", "点击复读", "ˈmɔːnɪŋ", "morning"}));
    EXPECT_EQ(f.CueLevel, 7);
    EXPECT_EQ(wordSounds(QStringLiteral("morning")), 1);
    // Single clicks on it change nothing.
    click(f, 3);
    click(f, 3);
    EXPECT_TRUE(uncovered(f, 3));
    EXPECT_EQ(rows(f), QStringList({"n. 早晨", "m", "点击复读", "ˈmɔːnɪŋ", "morning"}));
    // The next double-click covers it and leaves the meaning.
    doubleClick(f, 3);
    EXPECT_TRUE(coveredWord(f, 3));
    EXPECT_EQ(rows(f), QStringList({"n. 早晨", kHint, kHint, kHint, kHint}));
    EXPECT_EQ(f.CueLevel, 1);

    // At level 4 the first mouse-up uncovers, the double-click covers, the last shows the meaning.
    f.WordRestCommand_Click();
    for (int n = 0; n < 4; ++n)
        click(f, 1);
    doubleClick(f, 1);
    EXPECT_TRUE(coveredWord(f, 1));
    EXPECT_EQ(f.CueLevel, 1);
    EXPECT_EQ(rows(f)[0], QStringLiteral("adj. 好的"));
}

TEST_F(RecallTest, TheSameTextGoesOnAndAnotherTextStartsOver)
{
    Form1 &f = start();
    click(f, 1);
    click(f, 1);
    // The second "Good" goes on from the first's level and is the one uncovered.
    click(f, 8);
    EXPECT_EQ(f.CueLevel, 3);
    click(f, 8);
    click(f, 8);
    EXPECT_TRUE(uncovered(f, 8));
    EXPECT_TRUE(coveredWord(f, 1));
    // "good" in lower case is another word.
    click(f, 6);
    EXPECT_EQ(f.CueLevel, 1);
    EXPECT_EQ(rows(f), QStringList({"adj. 好的", kHint, kHint, kHint, kHint}));

    // A click on a comma between two clicks on a word blanks the rows and leaves the panel
    // where it is; the word then starts at its meaning.
    click(f, 3);
    click(f, 3);
    const QPointF place(f.WordCuePicture.left(), f.WordCuePicture.top());
    click(f, 4);
    EXPECT_EQ(rows(f), QStringList({"", kHint, kHint, kHint, kHint}));
    EXPECT_TRUE(f.WordCuePicture.visible());
    EXPECT_EQ(QPointF(f.WordCuePicture.left(), f.WordCuePicture.top()), place);
    EXPECT_EQ(f.LastCueWord, QStringLiteral(","));
    click(f, 3);
    EXPECT_EQ(f.CueLevel, 1);
}

TEST_F(RecallTest, ThePanelHangsUnderTheWordInsideTheWindowsRightEdge)
{
    Form1 &f = start();
    click(f, 3);
    const tk::Label &morning = f.ClickWordLabel[3];
    EXPECT_EQ(f.WordCuePicture.left(), f.ClickWordModePicture.left() + morning.left());
    EXPECT_EQ(f.WordCuePicture.top(), f.ClickWordModePicture.top() + morning.top() + morning.height() + 30);
    EXPECT_EQ(f.WordCuePicture.width(), 3045);
    EXPECT_EQ(f.WordCuePicture.height(), 2400);

    // Sentence 2 runs to the right edge: the panel of a word there ends 120 twips inside it.
    f.WordNextCommand_Click();
    int far = 0;
    int farComma = 0;
    for (int k = 1; k <= f.SenWordCount; ++k) {
        if (f.ClickWordLabel[k].top() != f.ClickWordLabel[1].top())
            break;
        if (f.ClickWordModePicture.left() + f.ClickWordLabel[k].left() + 3045 > f.width())
            (f.IsCueWord(k) ? far : farComma) = k;
    }
    ASSERT_GT(far, 0);
    ASSERT_GT(farComma, 0);
    click(f, far);
    EXPECT_EQ(f.WordCuePicture.left(), f.width() - 3045 - 120);
    // A double-click on a mark moves the hidden panel under it; it shows only when pulled in.
    f.ClickWordModePicture_Click();
    EXPECT_FALSE(f.WordCuePicture.visible());
    doubleClick(f, 2);
    EXPECT_FALSE(f.WordCuePicture.visible());
    EXPECT_EQ(f.WordCuePicture.left(), f.ClickWordModePicture.left() + f.ClickWordLabel[2].left());
    EXPECT_EQ(rows(f), QStringList({"", kHint, kHint, kHint, kHint}));
    doubleClick(f, farComma);
    EXPECT_TRUE(f.WordCuePicture.visible());
    EXPECT_EQ(f.WordCuePicture.left(), f.width() - 3045 - 120);
}

TEST_F(RecallTest, ThePointerShowsAndHidesTheLastHintWithoutChangingIt)
{
    Form1 &f = start();
    click(f, 3);
    click(f, 3);
    hover(f, 1);
    EXPECT_FALSE(f.WordCuePicture.visible());
    hover(f, 4); // a comma leaves it as it is
    EXPECT_FALSE(f.WordCuePicture.visible());
    hover(f, 3);
    EXPECT_TRUE(f.WordCuePicture.visible());
    hover(f, 4);
    EXPECT_TRUE(f.WordCuePicture.visible());
    EXPECT_EQ(f.CueLevel, 2);
    EXPECT_EQ(rows(f)[1], QStringLiteral("m"));
    // A click on the panel's background hides it.
    f.ClickWordModePicture_Click();
    EXPECT_FALSE(f.WordCuePicture.visible());
    EXPECT_EQ(f.CueLevel, 2);
}

TEST_F(RecallTest, ARowClickedShowsItsHintOfTheWordLastLookedUp)
{
    Form1 &f = start();
    click(f, 3);
    f.CuePronLabel_Click();
    EXPECT_EQ(f.CuePronLabel.caption(), QStringLiteral("ˈmɔːnɪŋ"));
    EXPECT_EQ(f.CuePronLabel.font().name, QStringLiteral("pron"));
    f.CueWordTextLabel_Click();
    EXPECT_EQ(f.CueWordTextLabel.caption(), QStringLiteral("morning"));
    f.CueFristLabel_Click();
    EXPECT_EQ(f.CueFristLabel.caption(), QStringLiteral("m"));
    f.WordReadLabel_Click();
    EXPECT_EQ(f.WordReadLabel.caption(), QStringLiteral("点击复读"));
    EXPECT_EQ(wordSounds(QStringLiteral("morning")), 1);
    EXPECT_EQ(f.CueLevel, 1);
    EXPECT_TRUE(coveredWord(f, 3));
    // The clickable rows carry the word pointer.
    for (const tk::Label *l : {&f.CueFristLabel, &f.WordReadLabel, &f.CuePronLabel, &f.CueWordTextLabel})
        EXPECT_EQ(l->mousePointer(), tk::CustomPointer);
}

TEST_F(RecallTest, AWordTheDictionaryLacksHintsFromTheLesson)
{
    Form1 &f = start();
    for (int n = 0; n < 5; ++n)
        click(f, 10);
    EXPECT_EQ(rows(f), QStringList({"<没找到!>", "z", "点击复读", "", "zebra"}));
}

TEST_F(RecallTest, ASentenceChangeAndTheResetCoverEverythingAgain)
{
    Form1 &f = start();
    doubleClick(f, 1);
    doubleClick(f, 3);
    // Reset: every word covered, the panel hidden, the rows kept until the next restart.
    f.WordRestCommand_Click();
    EXPECT_TRUE(coveredWord(f, 1));
    EXPECT_TRUE(coveredWord(f, 3));
    EXPECT_EQ(f.ClickWordLabel[4].foreColor(), tk::RGB(0, 0, 0));
    EXPECT_FALSE(f.WordCuePicture.visible());
    EXPECT_EQ(f.CueLevel, 0);
    EXPECT_EQ(f.LastCueWord, QString());
    EXPECT_EQ(rows(f)[4], QStringLiteral("morning"));
    click(f, 3);
    EXPECT_EQ(f.CueLevel, 1);
    // 下一句 and back: covered, hidden, and the first click starts at the meaning.
    doubleClick(f, 3);
    f.WordNextCommand_Click();
    f.WordBackCommand_Click();
    EXPECT_TRUE(coveredWord(f, 3));
    EXPECT_FALSE(f.WordCuePicture.visible());
    click(f, 3);
    EXPECT_EQ(rows(f), QStringList({"n. 早晨", kHint, kHint, kHint, kHint}));
    // The panel's own buttons.
    EXPECT_EQ(f.WordRestCommand.caption(), QStringLiteral("重置"));
    f.ReadTimer.setEnabled(false);
    f.WordReadCommand.raiseClick();
    EXPECT_TRUE(f.ReadTimer.enabled());
}

} // namespace
