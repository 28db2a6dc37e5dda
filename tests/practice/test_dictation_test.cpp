// The dictation test as the learner types it: the box from blank to blank, submitted words,
// right and wrong ones with their costs and sounds, the two hints, redo, and the progress strip.
#include "practice_fixture.h"

#include "core/dictation_rules.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>

namespace {

using practice_test::F;
using practice_test::PracticeTest;
using practice_test::sentence;
using practice_test::words;

const QStringList kSentences = {
    sentence(QStringLiteral("Good morning, Mr. Brown."), QStringLiteral("早上好，布朗先生。"), 0.5, 2),
    sentence(QStringLiteral("How are you"), QStringLiteral("你好吗"), 2.5, 3.5),
    sentence(QStringLiteral("One two three four five six."), QStringLiteral("一到六"), 4, 6),
    sentence(words(11), QStringLiteral("十一个词"), 6.5, 8),
    sentence(words(12), QStringLiteral("十二个词"), 8.5, 10),
    sentence(QStringLiteral("Cats run fast."), QStringLiteral("猫跑得快"), 10.5, 12),
    sentence(QStringLiteral("!?"), QStringLiteral("！？"), 12.5, 13),
};

class DictationTest : public PracticeTest {
protected:
    Form1 &start(int sen = 1) { return startOn(kSentences, LearnMode::DictationTest, sen); }

    void show(Form1 &f, int sen)
    {
        f.SenIndex = sen;
        f.ShowSen();
    }

    // The blank the box lies on, as the box's own place tells.
    static bool boxOver(const Form1 &f, int k)
    {
        const tk::Label &l = f.WriteWordLabel[k];
        return f.WriteWordText.left() == l.left() && f.WriteWordText.top() == l.top() &&
               f.WriteWordText.height() == l.height() && f.WriteWordIndex == k;
    }
    static bool revealed(const Form1 &f, int k)
    {
        return f.WriteWordLabel[k].foreColor() == tk::RGB(0, 0, 0) && !f.WriteWordLine[k].visible();
    }
};

TEST_F(DictationTest, TheBoxGoesFromBlankToBlankAndARightWordShowsItself)
{
    Form1 &f = start();
    // Words are blanks, punctuation and spaces stand as they are.
    EXPECT_EQ(f.BlankCount, 4);
    for (int k : {1, 3, 6, 9})
        EXPECT_FALSE(revealed(f, k)) << k;
    for (int k : {2, 4, 5, 7, 8, 10})
        EXPECT_TRUE(revealed(f, k)) << k;
    ASSERT_TRUE(f.WriteWordText.visible());
    EXPECT_TRUE(boxOver(f, 1));
    EXPECT_GE(f.WriteWordText.width(), f.Label1[Label1Index::WordBoxProbe].width());

    // Each character typed is heard; the box grows with its text.
    clearSounds(f);
    type(f, QStringLiteral("g"));
    const double oneLetter = f.WriteWordText.width();
    type(f, QStringLiteral("ood"));
    EXPECT_GT(f.WriteWordText.width(), oneLetter);
    EXPECT_EQ(sounds(f), QStringList(4, QStringLiteral("type.wav")));
    // The comma submits; the word is right in any letter case and shows in the sentence.
    type(f, QStringLiteral(","));
    EXPECT_TRUE(revealed(f, 1));
    EXPECT_TRUE(boxOver(f, 3));
    EXPECT_EQ(f.WriteWordText.text(), QString());
    EXPECT_FALSE(sounds(f).contains(QStringLiteral("wrong.wav")));
    type(f, QStringLiteral("MORNING!"));
    EXPECT_TRUE(boxOver(f, 6));
    type(f, QStringLiteral("mr."));
    EXPECT_TRUE(boxOver(f, 9));
    EXPECT_EQ(score(f), 100);
    EXPECT_EQ(f.WrongCountLabel.caption(), QStringLiteral("0"));

    // The last word of a sentence that ends with a word is shown like the others; the sentence
    // end follows with the box hidden.
    show(f, 2);
    modal().answerBox(tk::vbOK).whileOpen([&] {
        EXPECT_TRUE(revealed(f, 5));
        EXPECT_FALSE(f.WriteWordText.visible());
    });
    type(f, QStringLiteral("how are you "));
    EXPECT_EQ(modal().last().title, QStringLiteral("已过关"));
    // Deleting the last character of a box is silent.
    show(f, 3);
    type(f, QStringLiteral("o"));
    clearSounds(f);
    f.WriteWordText.setSelStart(0);
    f.WriteWordText.setSelLength(1);
    f.WriteWordText.setSelText(QString());
    EXPECT_TRUE(sounds(f).isEmpty());
}

TEST_F(DictationTest, AMarkBeforeTheWordIsLongEnoughIsAnOrdinaryCharacter)
{
    Form1 &f = start();
    type(f, QStringLiteral("Goo "));
    EXPECT_TRUE(boxOver(f, 1));
    EXPECT_EQ(f.WriteWordText.text(), QStringLiteral("Goo "));
    EXPECT_EQ(score(f), 100);
    // Enter is a space in every case: too early it stays in the box as one, after the word it
    // submits it.
    f.WriteWordText.setText(QString());
    type(f, QStringLiteral("Goo\n"));
    EXPECT_TRUE(boxOver(f, 1));
    EXPECT_EQ(f.WriteWordText.text(), QStringLiteral("Goo "));
    f.WriteWordText.setText(QString());
    clearSounds(f);
    type(f, QStringLiteral("Good\r\n"));
    EXPECT_TRUE(boxOver(f, 3));
    EXPECT_EQ(f.WriteWordText.text(), QString());
    EXPECT_EQ(score(f), 100);
    EXPECT_FALSE(sounds(f).contains(QStringLiteral("wrong.wav")));
}

// A whole sentence typed as one writes it, a space after every mark: the space after "," or
// "." belongs to no blank, so no word is wrong for it.
TEST_F(DictationTest, ASentenceTypedAsWrittenLosesNothingToTheSpacesAfterItsMarks)
{
    Form1 &f = start();
    clearSounds(f);
    type(f, QStringLiteral("Good morning, Mr. "));
    EXPECT_TRUE(boxOver(f, 9));
    EXPECT_EQ(f.WriteWordText.text(), QString());
    EXPECT_EQ(score(f), 100);
    EXPECT_EQ(f.WrongCountLabel.caption(), QStringLiteral("0"));
    // Every key is heard once, the space that went nowhere too.
    EXPECT_EQ(sounds(f), QStringList(18, QStringLiteral("type.wav")));
    modal().answerBox(tk::vbOK);
    type(f, QStringLiteral("Brown."));
    EXPECT_EQ(modal().last().title, QStringLiteral("已过关"));
    EXPECT_TRUE(modal().last().prompt.startsWith(QStringLiteral("您的得分为100分")))
        << modal().last().prompt.toStdString();

    // Pasted or committed by an input method with blanks before it, full-width ones too, the
    // word is checked without them and the caret stays after it.
    show(f, 3);
    f.WriteWordText.setSelText(QStringLiteral(" \u3000 On"));
    EXPECT_EQ(f.WriteWordText.text(), QStringLiteral("On"));
    EXPECT_EQ(f.WriteWordText.selStart(), 2);
    type(f, QStringLiteral("e "));
    EXPECT_TRUE(boxOver(f, 3));
    f.WriteWordText.setSelText(QStringLiteral("  twx "));
    EXPECT_EQ(f.WriteWordText.text(), QStringLiteral("twx"));
    EXPECT_EQ(f.WriteWordText.selStart(), 2);
    EXPECT_EQ(f.WriteWordText.selLength(), 1);
    EXPECT_EQ(score(f), 95);
    // A blank inside what is typed still counts: it is only the start that a word cannot have.
    f.WriteWordText.setText(QString());
    type(f, QStringLiteral("t o "));
    EXPECT_EQ(score(f), 90);
}

TEST_F(DictationTest, AWrongWordSelectsItsWrongPartAndCostsByTheSentencesLength)
{
    const struct {
        int sen;
        const char *typed;
        int selStart, selLength, cost;
    } cases[] = {
        {1, "Gold ", 2, 2, 10},   // 4 blanks
        {3, "Onen ", 3, 1, 5},    // 6 blanks: the extra letter
        {4, "wart.", 1, 3, 3},    // 11 blanks
        {6, "Cats.", 0, 0, 0},    // right: no cost
        {6, "Cat..", 3, 1, 10},   // a mark inside what was typed
    };
    Form1 &f = start();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        show(f, c.sen);
        clearSounds(f);
        type(f, QString::fromUtf8(c.typed));
        EXPECT_EQ(score(f), 100 - c.cost);
        if (c.cost == 0) {
            EXPECT_TRUE(revealed(f, 1));
            continue;
        }
        EXPECT_TRUE(boxOver(f, 1));
        // The box holds the word without the mark that submitted it, its wrong part selected,
        // and the wrong sound cut off the key sound.
        EXPECT_EQ(f.WriteWordText.text(), QString::fromUtf8(c.typed).chopped(1));
        EXPECT_EQ(f.WriteWordText.selStart(), c.selStart);
        EXPECT_EQ(f.WriteWordText.selLength(), c.selLength);
        EXPECT_EQ(sounds(f).last(), QStringLiteral("wrong.wav"));
        EXPECT_EQ(f.WrongCountLabel.caption(), QStringLiteral("1"));
    }
    // The next keystrokes replace the wrong part.
    show(f, 1);
    type(f, QStringLiteral("Gold od,"));
    EXPECT_TRUE(revealed(f, 1));
    EXPECT_EQ(score(f), 90);
}

TEST_F(DictationTest, APasteIsSubmittedOnceAndTheWindowsOwnEditsAreNoTyping)
{
    Form1 &f = start(2);
    // "how,," in one go: submitted once, as "how," against "How".
    f.WriteWordText.setSelText(QStringLiteral("how,,"));
    EXPECT_EQ(score(f), 90);
    EXPECT_EQ(f.WriteWordText.text(), QStringLiteral("how,"));
    EXPECT_TRUE(boxOver(f, 1));
    // An input method's commit of a whole word and its mark is right at once.
    f.WriteWordText.setText(QString());
    f.WriteWordText.setSelText(QStringLiteral("how "));
    EXPECT_TRUE(boxOver(f, 3));
    EXPECT_EQ(score(f), 90);
}

// Learners press Enter to check a word: through the window, as the keyboard delivers it, Enter
// after every word (and Shift+Enter, a pasted line break) submits as a space does, and a whole
// lesson done that way passes every sentence at full marks.
TEST_F(DictationTest, EnterAfterEveryWordDictatesAWholeLessonAtFullMarks)
{
    const QStringList lesson = {kSentences[0], kSentences[1], kSentences[5]};
    Form1 &f = startOn(lesson, LearnMode::DictationTest, 1, {{9, QStringLiteral("100")}});
    f.show();
    f.widget()->activateWindow();
    QApplication::processEvents();
    ASSERT_TRUE(f.WriteWordText.setFocus());
    const auto key = [&](int code, const QString &text, Qt::KeyboardModifiers mods = {}) {
        keyThroughWindow(f, code, text, mods);
    };
    const auto typeWord = [&](const QString &word) {
        for (const QChar c : word)
            key(c.toUpper().unicode(), QString(c));
    };
    modal().clearRecord();
    int words = 0;
    for (const QString &english :
         {QStringLiteral("Good morning Mr Brown"), QStringLiteral("How are you"), QStringLiteral("Cats run fast")}) {
        for (const QString &word : english.split(u' ')) {
            typeWord(word);
            // Every third word with Shift+Enter, which types a line separator.
            key(Qt::Key_Return, QStringLiteral("\r"), ++words % 3 == 0 ? Qt::ShiftModifier : Qt::NoModifier);
            EXPECT_FALSE(f.WriteWordText.text().contains(u'\n')) << word.toStdString();
        }
    }
    EXPECT_EQ(f.WrongCountLabel.caption(), QStringLiteral("0"));
    QStringList titles;
    for (const auto &box : modal().shown())
        titles << box.title + QLatin1Char(' ') + box.prompt.left(8);
    EXPECT_EQ(titles, QStringList({QStringLiteral("已过关 您的得分为100"), QStringLiteral("已过关 您的得分为100"),
                                   QStringLiteral("提示 本课已听写完成！")}));
    for (int sen = 1; sen <= 3; ++sen)
        EXPECT_EQ(doneFlagOnDisk(sen), QStringLiteral("1")) << sen;
    EXPECT_EQ(folder.readText(kResults), QStringLiteral("^★第1课^☆第2课^☆第3课^☆第4课^"));

    // A word pasted with its line break is submitted too, and the box keeps no break.
    f.TabImage_Click(LearnMode::DictationTest);
    f.SenIndex = 2;
    f.ShowSen();
    QGuiApplication::clipboard()->setText(QStringLiteral("how\r\n"));
    static_cast<QPlainTextEdit *>(f.WriteWordText.widget())->paste();
    EXPECT_EQ(f.WriteWordIndex, 3);
    EXPECT_EQ(f.WriteWordText.text(), QString());
    EXPECT_EQ(score(f), 100);
}

TEST_F(DictationTest, TwelveWrongWordsInAShortSentenceGoBelowZero)
{
    Form1 &f = startOn({sentence(QStringLiteral("One two three four five."), QStringLiteral("一到五"), 0, 1),
                        sentence(QStringLiteral("Six."), QStringLiteral("六"), 1, 2)});
    for (int i = 0; i < 12; ++i)
        type(f, QStringLiteral("Onx "));
    EXPECT_EQ(score(f), -20);
    EXPECT_EQ(f.WrongCountLabel.caption(), QStringLiteral("12"));
}

TEST_F(DictationTest, HintsStepThroughTheLevelsAndEveryPressCosts)
{
    folder.writeRtf(QStringLiteral("lib.dll"), QStringLiteral("$word[wɜːd]n. 单词$good[ɡʊd]adj. 好的"));
    Form1 &f = start(5);
    ASSERT_EQ(f.BlankCount, 12);
    type(f, QStringLiteral("word "));
    ASSERT_TRUE(boxOver(f, 3));
    // Three progressive hints on a sentence of 12 blanks: 1 point each, levels 1 to 3 under the
    // blank, the word read at level 3.
    press(f, F(5));
    EXPECT_EQ(f.CueWordIndex, 3);
    EXPECT_EQ(f.CueLevel, 1);
    EXPECT_TRUE(f.WordCuePicture.visible());
    EXPECT_EQ(f.CueChineseLabel.caption(), QStringLiteral("n. 单词"));
    EXPECT_EQ(f.CueFristLabel.caption(), QStringLiteral("[提示]"));
    press(f, F(5));
    EXPECT_EQ(f.CueFristLabel.caption(), QStringLiteral("w"));
    press(f, F(5));
    EXPECT_EQ(f.CueLevel, 3);
    EXPECT_EQ(f.WordReadLabel.caption(), QStringLiteral("点击复读"));
    EXPECT_TRUE(f.Timer1.enabled()); // the word sound in 10 ms
    EXPECT_EQ(score(f), 97);
    EXPECT_EQ(f.NextCueCountLabel.caption(), QStringLiteral("3"));
    // The hint panel hangs under the blank, laid out as the recall panel lays the same word.
    EXPECT_EQ(f.WordCuePicture.left(), f.ClickWordModePicture.left() + f.WriteWordLabel[3].left());
    EXPECT_EQ(f.WordCuePicture.top(),
              f.ClickWordModePicture.top() + f.WriteWordLabel[3].top() + f.WriteWordLabel[3].height() + 30);
    // The direct hint shows everything at once and costs 5.
    press(f, F(6));
    EXPECT_EQ(f.CueLevel, 6);
    EXPECT_EQ(f.CuePronLabel.caption(), QStringLiteral("wɜːd"));
    EXPECT_EQ(f.CuePronLabel.font().name, QStringLiteral("pron"));
    EXPECT_EQ(f.CueWordTextLabel.caption(), QStringLiteral("word"));
    EXPECT_EQ(score(f), 92);
    EXPECT_EQ(f.WordCueCountLabel.caption(), QStringLiteral("1"));
    // Another press shows nothing new and still costs.
    press(f, F(6));
    EXPECT_EQ(score(f), 87);
    // The next submission hides the panel again.
    type(f, QStringLiteral("word "));
    EXPECT_FALSE(f.WordCuePicture.visible());
    EXPECT_TRUE(boxOver(f, 5));

    // The costs by length: 4 blanks 3 and 15, 6 blanks 2 and 10.
    for (const auto &[sen, progressive, direct] : {std::tuple{1, 3, 15}, std::tuple{3, 2, 10}}) {
        show(f, sen);
        press(f, F(5));
        EXPECT_EQ(score(f), 100 - progressive) << sen;
        press(f, F(6));
        EXPECT_EQ(score(f), 100 - progressive - direct) << sen;
    }
    // A sentence without a blank has nothing to hint at.
    show(f, 7);
    press(f, F(5));
    press(f, F(6));
    EXPECT_EQ(score(f), 100);
    EXPECT_FALSE(f.WordCuePicture.visible());
}

TEST_F(DictationTest, RedoHidesEveryWordAgainAndKeepsTheScore)
{
    Form1 &f = startOn({sentence(words(8), QStringLiteral("八个词"), 0, 1), sentence(words(2), QStringLiteral("二"), 1, 2)});
    type(f, QStringLiteral("word wort wort "));
    EXPECT_EQ(score(f), 90);
    press(f, F(5));
    f.SetFocusTimer.setEnabled(false);
    press(f, F(12));
    // 90 less the hint's 2: redo gives nothing back.
    EXPECT_EQ(score(f), 88);
    EXPECT_TRUE(boxOver(f, 1));
    EXPECT_TRUE(f.WriteWordText.visible());
    EXPECT_EQ(f.WriteWordText.text(), QString());
    EXPECT_FALSE(revealed(f, 1));
    EXPECT_EQ(f.CueLevel, 0);
    EXPECT_EQ(f.LastCueWord, QString());
    EXPECT_FALSE(f.WordCuePicture.visible());
    EXPECT_TRUE(f.SetFocusTimer.enabled());
    // The 重做 button does the same.
    type(f, QStringLiteral("word "));
    f.WriteRestCommand_Click();
    EXPECT_TRUE(boxOver(f, 1));
}

TEST_F(DictationTest, TheProgressStripCountsPassedSentencesAndItsIconOpensTheResults)
{
    Form1 &f = start();
    const tk::Label &count = f.Label1[Label1Index::DictationProgress];
    EXPECT_EQ(count.caption(), QStringLiteral("0 / 7"));
    EXPECT_EQ(f.WidthPicture.left(), -f.WidthPicture.width());
    type(f, QStringLiteral("good morning,mr.brown."));
    EXPECT_EQ(count.caption(), QStringLiteral("1 / 7"));
    EXPECT_DOUBLE_EQ(f.WidthPicture.left(), f.ProgressPicture.width() / 7 - f.WidthPicture.width());
    // The strip stays right-aligned with the bar and the icon after the count.
    EXPECT_DOUBLE_EQ(f.ProgressPicture.left(), count.left() + count.width() + 180);
    EXPECT_DOUBLE_EQ(f.ProgressImage.left(), count.left() + count.width() + 150);
    EXPECT_DOUBLE_EQ(f.ShowResultsPicture.left() + f.ShowResultsPicture.width(), f.WriteWordModePicture.width() - 90);
    EXPECT_DOUBLE_EQ(f.Image1.left(), f.ProgressPicture.left() + f.ProgressPicture.width() + 120);
    EXPECT_FALSE(f.ResultsPicture.visible());
    f.Image1.raiseClick();
    EXPECT_TRUE(f.ResultsPicture.visible());
}

TEST_F(DictationTest, TheReadingButtonPlaysAndTheRulesAreExplained)
{
    Form1 &f = start();
    f.ReadTimer.setEnabled(false);
    f.WriteReadCommand_Click();
    EXPECT_TRUE(f.ReadTimer.enabled());
    modal().clearRecord();
    f.Form2.WriteSet6.onClick();
    ASSERT_EQ(modal().shown().size(), 1u);
    EXPECT_EQ(modal().last().title, QStringLiteral("评分标准"));
    EXPECT_TRUE(modal().last().prompt.startsWith(QStringLiteral("听写中使用渐进提示一次扣除1-3分")));
    EXPECT_EQ(modal().last().buttons, tk::vbOKOnly | tk::vbInformation);
    // The panel's buttons carry their keys.
    EXPECT_EQ(f.WriteReadCommand.toolTipText(), QStringLiteral("快捷键：F7"));
    EXPECT_EQ(f.WriteRestCommand.toolTipText(), QStringLiteral("快捷键：F12"));
    EXPECT_EQ(f.WriteRestCommand.caption(), QStringLiteral("重做"));
}

} // namespace
