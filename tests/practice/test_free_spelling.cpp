// Free spelling: the check of the letters on Enter, the English and Chinese lines with their
// switches and hints, the panel's buttons, and the switch between the two kinds of dictation.
#include "practice_fixture.h"

#include "tests/harness/image_ink.h"

#include <QApplication>
#include <QImage>

namespace {

using practice_test::F;
using practice_test::PracticeTest;
using practice_test::sentence;

class FreeSpellingTest : public PracticeTest {
protected:
    const QStringList kSentences = {
        sentence(QStringLiteral("I'm fine."), QStringLiteral("我很好。"), 0.5, 1),
        sentence(QStringLiteral("I have 2 cats."), QStringLiteral("我有两只猫。"), 1.5, 2),
        sentence(QStringLiteral("... 123 !"), QStringLiteral("……"), 2.5, 3),
        sentence(QStringLiteral("See you."), QStringLiteral("再见。"), 3.5, 4),
    };

    // Free spelling chosen as the kind, the English masked and the Chinese shown.
    Form1 &start(int sen = 1, const QMap<int, QString> &settings = {})
    {
        QMap<int, QString> fields = settings;
        fields.insert(33, QStringLiteral("1"));
        return startOn(kSentences, LearnMode::FreeSpelling, sen, fields);
    }

    // Keys into the box as the keyboard gives them: the key press first, which may swallow the
    // key, then the character where the caret is.
    void keys(Form1 &f, const QString &text)
    {
        for (const QChar c : text) {
            int key = c.unicode();
            f.WriteText_KeyPress(key);
            if (key != 0)
                f.WriteText.setSelText(QString(QChar(key)));
        }
    }
    void enter(Form1 &f)
    {
        int key = 13;
        f.WriteText_KeyPress(key);
        EXPECT_EQ(key, 0) << "Enter is swallowed";
    }
};

TEST_F(FreeSpellingTest, EnterChecksTheLettersAndSelectsTheFirstWrongOne)
{
    const struct {
        int sen;
        const char *typed;
        bool right;
        int selStart, selLength;
    } cases[] = {
        {1, "im FINE", true, 0, 0},
        {1, "I m fine!!", true, 0, 0},
        {1, "I'm fin", false, 7, 0},
        {1, "I'm fine ok", false, 9, 1},
        {2, "i have two cats", false, 7, 1},
        {2, "I have cats.", true, 0, 0},
        {3, "", true, 0, 0},
        {1, "", false, 0, 0},
    };
    Form1 &f = start();
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.sen << " / " << c.typed);
        f.SenIndex = c.sen;
        f.ShowSen();
        f.WriteText.setText(QString());
        keys(f, QString::fromUtf8(c.typed));
        clearSounds(f);
        enter(f);
        if (c.right) {
            // The next sentence, as 下一句: the box emptied, nothing to hear.
            EXPECT_EQ(f.SenIndex, c.sen + 1);
            EXPECT_EQ(f.WriteText.text(), QString());
            EXPECT_TRUE(sounds(f).isEmpty());
            continue;
        }
        EXPECT_EQ(f.SenIndex, c.sen);
        EXPECT_EQ(f.WriteText.text(), QString::fromUtf8(c.typed));
        EXPECT_EQ(f.WriteText.selStart(), c.selStart);
        EXPECT_EQ(f.WriteText.selLength(), c.selLength);
        EXPECT_EQ(sounds(f), QStringList{QStringLiteral("wrong.wav")});
    }
    // Right at the last sentence: only the box is emptied.
    f.SenIndex = 4;
    f.ShowSen();
    keys(f, QStringLiteral("see you"));
    enter(f);
    EXPECT_EQ(f.SenIndex, 4);
    EXPECT_EQ(f.WriteText.text(), QString());
}

TEST_F(FreeSpellingTest, EveryKeyIsHeardAndTheEnglishHintLastsUntilTheNextKey)
{
    Form1 &f = start();
    EXPECT_EQ(f.WriteSenEnglishLabel.caption(), QStringLiteral("_'_ ____."));
    clearSounds(f);
    keys(f, QStringLiteral("im"));
    int backspace = 8;
    f.WriteText_KeyPress(backspace);
    EXPECT_EQ(sounds(f), QStringList(3, QStringLiteral("type.wav")));
    // F8 shows the sentence and costs 10 of the dictation score, every time.
    press(f, F(8));
    EXPECT_EQ(f.WriteSenEnglishLabel.caption(), QStringLiteral("I'm fine."));
    EXPECT_EQ(score(f), 90);
    keys(f, QStringLiteral("f"));
    EXPECT_EQ(f.WriteSenEnglishLabel.caption(), QStringLiteral("_'_ ____."));
    press(f, F(8));
    press(f, F(8));
    EXPECT_EQ(score(f), 70);
    // F9 shows the Chinese, which stays while typing.
    f.WriteSenChineseLabel_Click();
    EXPECT_EQ(f.WriteSenChineseLabel.caption(), QStringLiteral("已关闭"));
    press(f, F(9));
    keys(f, QStringLiteral("x"));
    EXPECT_EQ(f.WriteSenChineseLabel.caption(), QStringLiteral("我很好。"));
    // Both hints last only for the sentence.
    f.WriteSenNextCommand_Click();
    EXPECT_EQ(f.WriteSenEnglishLabel.caption(), QStringLiteral("_ ____ 2 ____."));
    EXPECT_EQ(score(f), 100);
}

TEST_F(FreeSpellingTest, TheSwitchesSetTheOptionAndALineClickOnlyThisSentence)
{
    Form1 &f = start();
    // The English switch: the option and the line.
    f.EnglishCheckImage_Click();
    EXPECT_EQ(f.WriteEnglishCheck, 1);
    EXPECT_EQ(f.WriteSenEnglishLabel.caption(), QStringLiteral("I'm fine."));
    // With the English shown a click masks it, and typing leaves it masked.
    f.WriteSenEnglishLabel_Click();
    EXPECT_EQ(f.WriteSenEnglishLabel.caption(), QStringLiteral("_'_ ____."));
    keys(f, QStringLiteral("i"));
    EXPECT_EQ(f.WriteSenEnglishLabel.caption(), QStringLiteral("_'_ ____."));
    f.WriteSenEnglishLabel_Click();
    EXPECT_EQ(f.WriteSenEnglishLabel.caption(), QStringLiteral("I'm fine."));
    EXPECT_EQ(score(f), 100);
    f.SenNextCommand_Click();
    EXPECT_EQ(f.WriteSenEnglishLabel.caption(), QStringLiteral("I have 2 cats."));
    f.EnglishCheckImage_Click();
    EXPECT_EQ(f.WriteEnglishCheck, 0);
    EXPECT_EQ(f.WriteSenEnglishLabel.caption(), QStringLiteral("_ ____ 2 ____."));

    // The Chinese switch.
    f.ChineseCheckImage_Click();
    EXPECT_EQ(f.WriteChineseCheck, 0);
    EXPECT_EQ(f.WriteSenChineseLabel.caption(), QStringLiteral("已关闭"));
    f.WriteSenChineseLabel_Click();
    EXPECT_EQ(f.WriteSenChineseLabel.caption(), QStringLiteral("我有两只猫。"));
    f.SenNextCommand_Click();
    EXPECT_EQ(f.WriteSenChineseLabel.caption(), QStringLiteral("已关闭"));
    f.ChineseCheckImage_Click();
    EXPECT_EQ(f.WriteChineseCheck, 1);
    EXPECT_EQ(f.WriteSenChineseLabel.caption(), QStringLiteral("……"));
    // Both options go into Set.dat.
    f.SetDat();
    const QStringList fields = folder.readText(QStringLiteral("SETTING/Set.dat")).split(QLatin1Char('/'));
    EXPECT_EQ(fields.value(22), QStringLiteral("0"));
    EXPECT_EQ(fields.value(23), QStringLiteral("1"));
}

TEST_F(FreeSpellingTest, ThePanelsButtonsKeepOrEmptyTheBoxAsTheyMove)
{
    Form1 &f = start(2);
    const struct {
        void (Form1::*button)();
        int sen;
        bool kept;
    } cases[] = {
        {&Form1::WriteSenNextCommand_Click, 3, false}, {&Form1::WriteSenBackCommand_Click, 2, true},
        {&Form1::WriteSenBegainCommand_Click, 1, true}, {&Form1::WriteSenPlayCommand_Click, 1, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sen);
        f.WriteText.setText(QStringLiteral("typed"));
        f.ReadTimer.setEnabled(false);
        (f.*c.button)();
        EXPECT_EQ(f.SenIndex, c.sen);
        EXPECT_EQ(f.WriteText.text(), c.kept ? QStringLiteral("typed") : QString());
    }
    EXPECT_TRUE(f.ReadTimer.enabled()) << "朗读 reads the sentence";
    EXPECT_EQ(f.WriteSenPlayCommand.toolTipText(), QStringLiteral("快捷键：F7"));
    // 下一句 on the last sentence still empties the box.
    f.SenIndex = 4;
    f.ShowSen();
    f.WriteText.setText(QStringLiteral("typed"));
    f.WriteSenNextCommand_Click();
    EXPECT_EQ(f.SenIndex, 4);
    EXPECT_EQ(f.WriteText.text(), QString());
}

TEST_F(FreeSpellingTest, TheKindSwitchKeepsBothMenusAndTheTabsInStep)
{
    Form1 &f = startOn(kSentences, LearnMode::DictationTest, 1);
    ASSERT_TRUE(f.WriteWordModePicture.visible());
    EXPECT_TRUE(f.TabImage[4].visible());
    EXPECT_FALSE(f.TabImage[7].visible());
    // The dictation test half done, with a mistake.
    type(f, QStringLiteral("i'm fone."));
    ASSERT_EQ(score(f), 90);
    const int blank = f.WriteWordIndex;

    modal().chooseItem(QStringLiteral("WordMode1"));
    f.WriteSetImage_Click();
    EXPECT_EQ(f.ModeIndex, LearnMode::FreeSpelling);
    EXPECT_TRUE(f.WriteModePicture.visible());
    EXPECT_FALSE(f.WriteWordModePicture.visible());
    EXPECT_FALSE(f.TabImage[4].visible());
    EXPECT_TRUE(f.TabImage[7].visible());
    EXPECT_EQ(f.WriteMode, QStringLiteral("1"));
    const auto marks = [&] {
        return QStringList{f.Form2.WordMode1.checked() ? "WordMode1" : "", f.Form2.WordMode2.checked() ? "WordMode2" : "",
                           f.Form2.PenMode1.checked() ? "PenMode1" : "", f.Form2.PenMode2.checked() ? "PenMode2" : ""};
    };
    EXPECT_EQ(marks(), QStringList({"WordMode1", "", "PenMode1", ""}));
    // The kind in use does nothing when chosen again.
    modal().chooseItem(QStringLiteral("PenMode1"));
    f.PrintSetImage_Click();
    EXPECT_EQ(f.ModeIndex, LearnMode::FreeSpelling);

    // Back: the dictation test goes on at its blank with its score.
    modal().chooseItem(QStringLiteral("PenMode2"));
    f.PrintSetImage_Click();
    EXPECT_EQ(f.ModeIndex, LearnMode::DictationTest);
    EXPECT_TRUE(f.WriteWordModePicture.visible());
    EXPECT_FALSE(f.WriteModePicture.visible());
    EXPECT_TRUE(f.TabImage[4].visible());
    EXPECT_FALSE(f.TabImage[7].visible());
    EXPECT_EQ(marks(), QStringList({"", "WordMode2", "", "PenMode2"}));
    EXPECT_EQ(f.WriteWordIndex, blank);
    EXPECT_EQ(score(f), 90);
    modal().chooseItem(QStringLiteral("WordMode2"));
    f.WriteSetImage_Click();
    EXPECT_EQ(f.ModeIndex, LearnMode::DictationTest);

    // The kind is saved and the next start applies it.
    f.WordMode1_Click();
    f.ExitCommand_Click();
    form.reset();
    Form1 &g = fixture::Form1Test::start();
    EXPECT_EQ(g.ModeIndex, LearnMode::FreeSpelling);
    EXPECT_TRUE(g.WriteModePicture.visible());
    EXPECT_FALSE(g.TabImage[4].visible());
}

// The caption "拼写：" stands on the box's first line: the typed line is drawn there, level with
// it, not in the middle of the box's height, at every font size.
TEST_F(FreeSpellingTest, TheTypedLineStandsLevelWithItsCaption)
{
    Form1 &f = start();
    f.show();
    const tk::Label &caption = f.Label1[Label1Index::SpellingCaption];
    const auto pixels = [](const tk::Control &c) {
        return QRectF(c.left() / 15, c.top() / 15, c.width() / 15, c.height() / 15).toAlignedRect();
    };
    for (int level : {0, 3, 7}) {
        SCOPED_TRACE(level);
        while (f.FontLevel < level)
            f.Command10_Click();
        f.WriteText.setText(QStringLiteral("I'm fine"));
        // Without the blinking caret, which stands as tall as the line.
        f.Combo1.setFocus();
        QApplication::processEvents();
        const QImage panel = f.WriteModePicture.widget()->grab().toImage();
        const auto [typedTop, typedBottom] = harness::inkRows(panel, pixels(f.WriteText));
        const auto [captionTop, captionBottom] = harness::inkRows(panel, pixels(caption));
        ASSERT_GE(typedTop, 0);
        ASSERT_GE(captionTop, 0);
        ASSERT_GT(f.WriteText.height(), 2 * caption.height()) << "a box taller than its line";
        EXPECT_NEAR((typedTop + typedBottom) / 2.0, (captionTop + captionBottom) / 2.0, 4)
            << "typed " << typedTop << "-" << typedBottom << ", caption " << captionTop << "-" << captionBottom;
    }
}

} // namespace
