// Blind typing: Enter checks the typed letters against the bar's sentence, case and everything
// but the letters aside, and selects the first wrong one; a right answer moves on or says it is
// done; every typed key clicks; F9 shows the English line the learner has switched off.
#include "mini_fixture.h"
#include "toolkit/keys.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

using minitest::MiniTest;
using minitest::record;
using minitest::S;
using Kind = harness::ScriptedModalHost::Kind;

class TypingTest : public MiniTest {
protected:
    void SetUp() override
    {
        MiniTest::SetUp();
        writeLesson(S("新英语900句"), 4,
                    {record(S("Hello, I'm Tom."), S("你好，我是汤姆。"), 0.5, 1),
                     record(S("... 123 !"), S("……"), 1.5, 2), record(S("See you"), S("再见"), 2.5, 3)});
    }

    // Keys into the box as the keyboard gives them: the key press first, which may swallow the
    // key, then the character where the caret is.
    static void keys(mini::Form1 &f, const QString &text)
    {
        for (const QChar c : text) {
            int key = c.unicode();
            f.Text2_KeyPress(key);
            if (key != 0)
                f.Text2.setSelText(QString(QChar(key)));
        }
    }
    static void enter(mini::Form1 &f)
    {
        int key = 13;
        f.Text2_KeyPress(key);
        EXPECT_EQ(key, 0) << "Enter is swallowed";
    }
    QStringList sounds()
    {
        QStringList names;
        for (const media::FakeSoundPlayer *p : engines.soundPlayers())
            for (const QString &path : p->played)
                names << path.section(QLatin1Char('/'), -1);
        return names;
    }
    void clearSounds()
    {
        for (media::FakeSoundPlayer *p : engines.soundPlayers())
            p->played.clear();
    }
};

TEST_F(TypingTest, EnterChecksTheLettersInOrderAndSelectsTheFirstWrongOne)
{
    mini::Form1 &f = startIdle(4);
    const struct {
        const char *typed;
        bool right;
        int selStart, selLength;
    } cases[] = {
        {"hello im tom", true, 0, 0},
        {"HELLO I M TOM!!", true, 0, 0},
        {"  12, helloimtom", true, 0, 0},
        {"helo", false, 3, 1},            // the fourth letter is wrong
        {"hello im", false, 8, 0},        // too few: the caret at the end
        {"hello im tomas", false, 12, 1}, // too many: the first one over
        {"", false, 0, 0},
        {"hellö", false, 5, 0}, // not a letter: skipped, so too few
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        f.Command3_Click();
        keys(f, S(c.typed));
        clearSounds();
        enter(f);
        if (c.right) {
            EXPECT_EQ(f.Label3.caption(), S("2"));
            EXPECT_EQ(f.Text2.text(), QString()) << "the next sentence empties the box";
            EXPECT_TRUE(sounds().isEmpty());
            continue;
        }
        EXPECT_EQ(f.Label3.caption(), S("1"));
        EXPECT_EQ(f.Text2.text(), S(c.typed));
        EXPECT_EQ(f.Text2.selStart(), c.selStart);
        EXPECT_EQ(f.Text2.selLength(), c.selLength);
        EXPECT_EQ(sounds(), QStringList{S("wrong.wav")});
    }

    // The next key replaces the wrong letter, and the check starts again from the start.
    f.Command3_Click();
    keys(f, S("helo"));
    enter(f);
    keys(f, S("lo i'm tom."));
    EXPECT_EQ(f.Text2.text(), S("hello i'm tom."));
    enter(f);
    EXPECT_EQ(f.Label3.caption(), S("2"));

    // A sentence without letters is right with an empty box.
    enter(f);
    EXPECT_EQ(f.Label3.caption(), S("3"));
}

TEST_F(TypingTest, ARightAnswerAtTheLastSentenceIsDoneAndReadsTheNextInSentenceStudy)
{
    mini::Form1 &f = startIdle(4, {{4, S("1")}});
    f.Timer1.setEnabled(false);
    f.Command1_Click(); // sentence 2, read
    f.Timer1.setEnabled(false);
    f.VoicePause();
    enter(f);
    EXPECT_EQ(f.Label3.caption(), S("3"));
    EXPECT_TRUE(playing(f)) << "the new sentence is read";
    keys(f, S("see you"));
    modal().answerBox(tk::vbOK);
    enter(f);
    const auto &box = modal().last(Kind::MessageBox);
    EXPECT_EQ(box.prompt, S("已完成！"));
    EXPECT_EQ(box.title, S("Oravanta"));
    EXPECT_EQ(box.buttons, tk::vbOKOnly);
    EXPECT_EQ(f.Label3.caption(), S("3"));
    EXPECT_EQ(f.Text2.text(), S("see you"));
}

TEST_F(TypingTest, EveryTypedKeyClicksButEnterAndTheMovingKeysDoNot)
{
    mini::Form1 &f = startIdle(4);
    ASSERT_TRUE(f.Text2.setFocus());
    QWidget *box = f.Text2.widget();
    const auto press = [&](int key, const QString &text = {}) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(box, &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(box, &up);
    };
    clearSounds();
    press(Qt::Key_H, S("h"));
    press(Qt::Key_I, S("i"));
    press(Qt::Key_Backspace, S("\b"));
    EXPECT_EQ(sounds(), QStringList({S("type.wav"), S("type.wav"), S("type.wav")}));
    EXPECT_EQ(f.Text2.text(), S("h"));
    clearSounds();
    press(Qt::Key_Left);
    press(Qt::Key_F5);
    press(Qt::Key_PageUp);
    press(Qt::Key_Return, S("\r"));
    EXPECT_EQ(sounds(), QStringList{S("wrong.wav")}) << "Enter checks, and h is too few";
    EXPECT_FALSE(f.Text2.text().contains(QLatin1Char('\n'))) << "no line break went in";
}

TEST_F(TypingTest, TheHintShowsTheSwitchedOffEnglishUntilTheNextSentence)
{
    mini::Form1 &f = startIdle(4);
    // Switched on: the message says what the key is for, and the line shows all the same.
    modal().answerBox(tk::vbOK);
    int f9 = tk::vk::F1 + 8;
    f.Form1_KeyDown(f9, 0);
    const auto &box = modal().last(Kind::MessageBox);
    EXPECT_EQ(box.prompt, S("请在“显示英文句子”处于未选中状态时使用此功能（快捷键F9）。"));
    EXPECT_EQ(box.title, S("Oravanta"));
    EXPECT_EQ(box.buttons, tk::vbOKOnly | tk::vbInformation);
    EXPECT_TRUE(f.Label1.visible());
    EXPECT_EQ(f.widget()->focusWidget(), f.Text2.widget()) << "the box has the focus";

    // Switched off: shown at once without a word, hidden again by the next sentence.
    f.Label21_Click();
    ASSERT_FALSE(f.Label1.visible());
    f.Command5_Click();
    EXPECT_EQ(modal().count(Kind::MessageBox), 1);
    EXPECT_TRUE(f.Label1.visible());
    EXPECT_EQ(f.Check1.value(), 0);
    f.Command1_Click();
    EXPECT_FALSE(f.Label1.visible());
}

} // namespace
