// The full text's labels and icons, its reading from end to end on the virtual clock, and the
// four items of its settings menu: numbers, the key-word colour, the key-word help and the copy.
#include "core/book_catalog.h"
#include "core/lesson_format.h"
#include "textviews_fixture.h"

namespace {

using fixture::EachEngine;
using fixture::Engine;
using Kind = harness::ScriptedModalHost::Kind;

// Full-text labels: sentence 1 "Hello" 1, "," 2, " " 3, "World" 4, " " 5, "there" 6 (no
// dictionary form), "!" 7, its end marker 8; sentence 2 "Bye" 9 (a key word), "." 10, marker
// 11; sentence 3 "Odd" 12, marker 13.
const QString kText = QStringLiteral("*^Hello$hello$^,^ ^World$world$^ ^there^!^#你好，世界！#0.5#1.5###"
                                     "*^Bye$bye$◆^.^#再见。#2#3#  记住它  ##"
                                     "*^Odd$odd$^#奇怪的#3.5#4.5###"
                                     "*");

// Its tests run on the Backup engine unless they name another. The helpers below call the window's
// mouse handlers directly with a label number, so a test states which token is clicked and no
// screen position is involved.
class FullTextTest : public textviews_test::TextViewsTest {
protected:
    // The clicks' own lesson; the reading tests keep the fixture's lesson 1 (sentences from 0.5
    // to 1.5, 2 to 3 and 3.5 to 4.5 s).
    void useClickLesson()
    {
        // The lesson has to be on disk before the window starts, so the tests call this ahead of
        // startFullText. It replaces the fixture's text under the same name, which is also the
        // file onDisk reads back.
        folder.writeGbk(kLesson, kText);
        // The word list knows hello, world and bye; "odd" has no entry in it.
        folder.writeRtf(QStringLiteral("lib.dll"), QStringLiteral("$hello[həˈləʊ]int. 你好$world[wɜːld]n. 世界"
                                                                  "$bye[baɪ]int. 再见"));
    }

    // Sets the mode field alone, without ApplyMode or a click on the tab. That is enough for
    // handlers that only ask which mode is current; tests that need the page switched do it
    // themselves.
    Form1 &startFullText(Engine engine = Engine::Backup)
    {
        Form1 &f = startWith(engine);
        f.ModeIndex = 1;
        return f;
    }

    void left(Form1 &f, int label) { f.AllWordTextLabel_MouseUp(label, tk::LeftButton, 0, 0, 0); }
    void right(Form1 &f, int label) { f.AllWordTextLabel_MouseUp(label, tk::RightButton, 0, 0, 0); }
    QString onDisk() { return folder.readText(kLesson); }
};

TEST_F(FullTextTest, ALabelsPlaceIsItsSentenceAndItsTokenNumber)
{
    useClickLesson();
    Form1 &f = startFullText();
    // In each row label = base + token, where base counts the labels before the sentence, end
    // markers included. Label 11 follows the 8 labels of sentence 1, so its base is 8 and its
    // token 11 - 8 = 3; sentence 3 starts after 8 + 3 = 11 labels.
    const struct {
        int label, sentence, base, token;
    } cases[] = {
        {1, 1, 0, 1}, {7, 1, 0, 7},  {8, 1, 0, 8}, // the end marker belongs to its sentence
        {9, 2, 8, 1}, {11, 2, 8, 3}, {12, 3, 11, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const Form1::FullTextPlace p = f.FullTextPlaceOf(c.label);
        EXPECT_EQ(p.sentence, c.sentence);
        EXPECT_EQ(p.base, c.base);
        EXPECT_EQ(p.token, c.token);
    }
}

TEST_F(FullTextTest, ALeftClickOnAnyTokenReadsItsSentenceFromTheStart)
{
    useClickLesson();
    Form1 &f = startFullText();
    // The order makes the clicks go back, stay in the same sentence (2, then 3), go forward to the
    // last one and return. Punctuation, a space and words all occur.
    for (int label : {10, 2, 3, 12, 4}) {
        SCOPED_TRACE(label);
        // This and the next lines put the window into the state a half-finished reading would
        // leave, afresh for each label, so that the checks after the click show what the click
        // itself resets.
        f.CurrentReadCount = 3;
        f.Timer5.setEnabled(true);
        f.WordPicture.setVisible(true);
        f.PauseReadCommand.setCaption(QStringLiteral("继续朗读"));
        f.CtrlDown = true; // Ctrl with a left click marks nothing
        const QString before = onDisk();
        left(f, label);
        EXPECT_EQ(f.SenIndex, f.FullTextPlaceOf(label).sentence);
        EXPECT_EQ(f.SenLabelBase, f.FullTextPlaceOf(label).base);
        EXPECT_EQ(f.CurrentReadCount, 0);
        EXPECT_TRUE(playing(f));
        EXPECT_TRUE(f.ReadTimer.enabled());
        EXPECT_FALSE(f.Timer5.enabled());
        EXPECT_FALSE(f.WordPicture.visible());
        EXPECT_EQ(f.PauseReadCommand.caption(), QStringLiteral("暂停朗读"));
        // Labels 12 and 4 are words with a dictionary form, which Ctrl with the right button could
        // mark, so an unchanged file shows that the left button does not.
        EXPECT_EQ(onDisk(), before);
    }
}

TEST_F(FullTextTest, ARightClickOnAWordLooksItUpWithTheSentenceWaitingAtItsStart)
{
    useClickLesson();
    Form1 &f = startFullText();
    left(f, 1);
    // Sentence 1 lasts one second, so after 300 ms it is still being read and the right click has
    // a reading to interrupt.
    clock().advance(300);
    ASSERT_TRUE(playing(f));
    const QString before = onDisk();
    // Label 9 lies in another sentence than the one being read: the click has to change the
    // sentence as well as stop the sound.
    right(f, 9);
    EXPECT_EQ(f.SenIndex, 2);
    EXPECT_EQ(f.WordEnglishTextLabel.caption(), QStringLiteral("bye"));
    EXPECT_TRUE(f.WordPicture.visible());
    EXPECT_FALSE(f.ReadTimer.enabled());
    EXPECT_FALSE(playing(f));
    EXPECT_EQ(seconds(f), 2) << "parked at the sentence's start";
    EXPECT_TRUE(f.Timer1.enabled()) << "the word's sound follows";
    EXPECT_EQ(onDisk(), before) << "without Ctrl a marked word stays marked";

    // Punctuation and spaces do nothing on a right click.
    f.WordPicture.setVisible(false);
    // Labels 2 and 3 belong to sentence 1 while sentence 2 is current, so an unchanged SenIndex
    // shows that they select nothing. Label 10 is in sentence 2 itself and can only be told by the
    // word panel staying hidden.
    for (int label : {2, 3, 10}) {
        right(f, label);
        EXPECT_EQ(f.SenIndex, 2);
        EXPECT_FALSE(f.WordPicture.visible());
    }
    // Nor does a middle button on a word.
    f.AllWordTextLabel_MouseUp(4, tk::MiddleButton, 0, 0, 0);
    EXPECT_EQ(f.SenIndex, 2);
}

TEST_F(FullTextTest, CtrlRightClickTogglesTheMarkAndGivesTheFileBackWhole)
{
    useClickLesson();
    Form1 &f = startFullText();
    const QString before = onDisk();
    // The key-word colour is held as the background of Label6, and the word labels are compared
    // with it instead of with a fixed colour.
    const int key = f.Label6.backColor();
    f.CtrlDown = true;

    right(f, 4);
    QString marked = before;
    // "$world$" is 7 characters long, so the mark goes right behind its closing "$", the place it
    // has after "$bye$" in kText. Comparing the whole file also shows that nothing else in it
    // changed.
    marked.insert(before.indexOf(QStringLiteral("$world$")) + 7, lesson::kKeyWordMark);
    EXPECT_EQ(onDisk(), marked);
    EXPECT_EQ(f.AllWordTextLabel[4].foreColor(), key);
    // The sentence view numbers its labels by token. Sentence 1 has base 0, so token 4 there is
    // the same word as full-text label 4.
    EXPECT_EQ(f.SenWordLabel[4].foreColor(), key);
    EXPECT_TRUE(f.WordPicture.visible());

    right(f, 4);
    EXPECT_EQ(onDisk(), before);
    // Label 0 is the template and carries the plain word colour.
    EXPECT_EQ(f.AllWordTextLabel[4].foreColor(), f.AllWordTextLabel[0].foreColor());

    // The key word of sentence 2 comes off and back the same way.
    right(f, 9);
    // kText holds a single mark, so this count goes from 1 to 0; the next click has to put it back
    // in the same place for the file to match again.
    EXPECT_EQ(onDisk().count(lesson::kKeyWordMark), before.count(lesson::kKeyWordMark) - 1);
    right(f, 9);
    EXPECT_EQ(onDisk(), before);

    // A word without its dictionary form: no mark, no look-up, no write.
    ASSERT_TRUE(folder.remove(kLesson));
    f.WordPicture.setVisible(false);
    right(f, 6);
    // The file was removed before the click, so it could exist here only if the click had written
    // it.
    EXPECT_FALSE(folder.exists(kLesson));
    EXPECT_FALSE(f.WordPicture.visible());
    EXPECT_EQ(f.SenIndex, 1);
}

TEST_F(FullTextTest, DoubleClickShowsTheChineseOnlyWhileItIsHidden)
{
    useClickLesson();
    Form1 &f = startFullText();
    // A double click arrives after a single one, so the left click comes first. It also starts the
    // reading, and playing() then tells whether the double click stopped it.
    left(f, 9);
    f.AllWordTextLabel_DblClick(9);
    EXPECT_EQ(modal().count(Kind::MessageBox), 0);
    EXPECT_TRUE(playing(f));

    // Only the option is changed, without laying the page out again: the double click goes by the
    // option's value, and "0" means that the Chinese is hidden.
    f.AllChineseCheck = QStringLiteral("0");
    left(f, 9);
    f.AllWordTextLabel_DblClick(9);
    ASSERT_EQ(modal().count(Kind::MessageBox), 1);
    EXPECT_EQ(modal().last().title, QStringLiteral("中文"));
    EXPECT_EQ(modal().last().prompt, QStringLiteral("再见。"));
    EXPECT_FALSE(playing(f));
}

TEST_F(FullTextTest, SpeakerAndNoteIcons)
{
    useClickLesson();
    Form1 &f = startFullText();
    // A count other than 0 is needed here to tell the icon from a click on a label, which sets the
    // count back to 0.
    f.CurrentReadCount = 1;
    f.AllVoiceImage_Click(3);
    EXPECT_EQ(f.SenIndex, 3);
    EXPECT_TRUE(playing(f));
    EXPECT_EQ(seconds(f), 3.5);
    EXPECT_EQ(f.CurrentReadCount, 1) << "the readings count on";
    // Sentence 3 is current, yet the tip names sentence 2: it is built from the icon under the
    // mouse, not from SenIndex.
    f.AllVoiceImage_MouseMove(2, 0, 0, 0, 0);
    EXPECT_EQ(f.AllVoiceImage[2].toolTipText(), QStringLiteral("本课共有3句，当前是第2句"));

    f.NoteImage_Click(2);
    EXPECT_EQ(f.SenIndex, 2);
    EXPECT_FALSE(playing(f));
    EXPECT_EQ(modal().last().title, QStringLiteral("注释"));
    // The note stands in kText with two blanks on either side; the message shows it trimmed.
    EXPECT_EQ(modal().last().prompt, QStringLiteral("记住它"));
}

// ---- reading ---------------------------------------------------------------------------------

// The full text current, with its read count and interval.
void fullTextReading(Form1 &f, double count, int intervalMs)
{
    f.ModeIndex = 1;
    f.AllReadCount = count;
    // Timer5 measures the wait between two readings, so its interval is the pause in milliseconds.
    f.Timer5.setInterval(intervalMs);
}

TEST_P(EachEngine, FullTextReadingReadsEverySentenceItsCountOfTimes)
{
    Form1 &f = startWith(GetParam());
    fullTextReading(f, 2, 2000);
    // Starts from sentence 2 with the page scrolled away, so that the command has to go back to
    // sentence 1 and to the top by itself.
    f.SenIndex = 2;
    f.ShowSen();
    f.AllWordMainPicture.setTop(-600);
    Trace t(*this, f);
    f.AllReadCommand_Click();
    EXPECT_EQ(f.AllReadCommand.caption(), QStringLiteral("停止朗读"));
    EXPECT_TRUE(f.PauseReadCommand.enabled());
    EXPECT_EQ(f.AllWordMainPicture.top(), 0) << "both views back at their top";
    // Notes what is playing before the clock moves; this gives the event at @0.
    t.look();
    // A reading of one second is seen to end after 1001 ms, and a wait lasts 2000 ms, so the six
    // readings start 3001 ms apart: 0, 3001, 6002 and on to 15005. The last ends at 16006, which
    // leaves almost 4 s in which an extra reading would show up.
    t.run(20000);
    // The interval stands before every repeat and before the next sentence's first reading.
    EXPECT_EQ(t.events, QStringList({"play 1 from 0.5 @0", "stop at 1.501 @1001", "play 1 from 0.5 @3001",
                                     "stop at 1.501 @4002", "play 2 from 2 @6002", "stop at 3.001 @7003",
                                     "play 2 from 2 @9003", "stop at 3.001 @10004", "play 3 from 3.5 @12004",
                                     "stop at 4.501 @13005", "play 3 from 3.5 @15005", "stop at 4.501 @16006"}));
    EXPECT_EQ(f.AllReadCommand.caption(), QStringLiteral("全文朗读"));
    EXPECT_FALSE(f.PauseReadCommand.enabled());
}

TEST_P(EachEngine, TheCaptionsReturnAsSoonAsTheLastSentenceIsCurrent)
{
    Form1 &f = startWith(GetParam());
    fullTextReading(f, 2, 10);
    f.AllReadCommand_Click();
    // Steps of 10 ms catch sentence 3 near the start of its first reading. Four readings and waits
    // of 1001 + 10 ms come before it, about 4 s in all; the limit of 2000 steps (20 s) only keeps
    // a failing run from looping for ever.
    for (int i = 0; i < 2000 && f.SenIndex < 3; ++i)
        clock().advance(10);
    ASSERT_EQ(f.SenIndex, 3);
    EXPECT_EQ(f.AllReadCommand.caption(), QStringLiteral("全文朗读"));
    EXPECT_FALSE(f.PauseReadCommand.enabled());
    EXPECT_TRUE(playing(f)) << "the last sentence is still read";
}

TEST_P(EachEngine, StopStopsForGoodAndPauseResumesWhatWasUnderWay)
{
    Form1 &f = startWith(GetParam());
    fullTextReading(f, 2, 2000);
    Trace t(*this, f);
    f.AllReadCommand_Click();
    t.look();

    // Paused while reading: resumed where it was, and its end is still watched.
    t.run(500);
    // After 500 ms the sound has gone from 0.5 to 1, and it has to be resumed from 1.
    f.PauseReadCommand_Click();
    t.look();
    EXPECT_EQ(f.PauseReadCommand.caption(), QStringLiteral("继续朗读"));
    t.run(5000);
    f.PauseReadCommand_Click();
    t.look();
    EXPECT_EQ(f.PauseReadCommand.caption(), QStringLiteral("暂停朗读"));
    // 501 ms of the reading are left after the resume at 5500, so it ends at 6001 and these 600 ms
    // reach 99 ms into the wait.
    t.run(600);

    // Paused 599 ms into the wait for the repeat: nothing plays until it is resumed, then only
    // the 1401 ms left of the wait.
    t.run(500);
    f.PauseReadCommand_Click();
    t.run(5000);
    f.PauseReadCommand_Click();
    // The resume came at 11600 and 1401 ms of the wait were left, so the repeat is due at 13001.
    // This run stops at 13000, one millisecond before it, with four events noted; the next run
    // takes in the fifth.
    t.run(1400);
    EXPECT_EQ(t.events.size(), 4);
    t.run(200);
    EXPECT_EQ(t.events, QStringList({"play 1 from 0.5 @0", "stop at 1 @500", "play 1 from 1 @5500",
                                     "stop at 1.501 @6001", "play 1 from 0.5 @13001"}));

    // Stop in the middle of a reading: nothing is heard again, whatever time passes.
    t.events.clear();
    // The same button starts and stops. It is pressed at 13200, 199 ms after the repeat began at
    // 0.5, hence the stop at 0.699.
    f.AllReadCommand_Click();
    t.look();
    EXPECT_EQ(f.AllReadCommand.caption(), QStringLiteral("全文朗读"));
    EXPECT_FALSE(f.PauseReadCommand.enabled());
    EXPECT_EQ(f.SenIndex, 1);
    t.run(20000);
    EXPECT_EQ(t.events, QStringList({"stop at 0.699 @13200"}));

    // The same when it is stopped while waiting for the repeat.
    f.AllReadCommand_Click();
    // 1500 ms are the 1001 ms of the reading and 499 ms of the wait, so the stop falls while
    // Timer5 is running and no sound is playing.
    t.run(1500);
    ASSERT_TRUE(f.Timer5.enabled());
    // Cleared only now, so that the new start and the end of its first reading do not count: from
    // here on the list must stay empty.
    t.events.clear();
    f.AllReadCommand_Click();
    t.run(20000);
    EXPECT_TRUE(t.events.isEmpty()) << t.events.join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(playing(f));
    EXPECT_FALSE(f.ReadTimer.enabled());
    EXPECT_FALSE(f.Timer5.enabled());
}

TEST_P(EachEngine, AfterAModeChangeResumeReadsTheCurrentSentenceAndWatchesItsEnd)
{
    Form1 &f = startWith(GetParam());
    f.TabImage_Click(1);
    f.AllReadCount = 1;
    f.Timer5.setInterval(10);
    f.AllReadCommand_Click();
    // Sentence 1 ends at 1001 and sentence 2 begins at 1011, so the mode changes in the middle of
    // sentence 2.
    clock().advance(1500);
    ASSERT_EQ(f.SenIndex, 2);
    f.TabImage_Click(2);
    EXPECT_EQ(f.PauseReadCommand.caption(), QStringLiteral("继续朗读"));
    f.TabImage_Click(1);
    // The trace counts its times from its own creation, so the resumed reading is at @0.
    Trace t(*this, f);
    // Unlike a plain pause, which goes on where the sound stopped, this resume starts the sentence
    // over at 2 s. The run then continues by itself: its end at 1001, the 10 ms wait, and sentence
    // 3 at 1011.
    f.PauseReadCommand_Click();
    t.look();
    t.run(3000);
    EXPECT_EQ(t.events,
              QStringList({"play 2 from 2 @0", "stop at 3.001 @1001", "play 3 from 3.5 @1011", "stop at 4.501 @2012"}));
}

TEST_P(EachEngine, ACountOfZeroPlaysTheFirstSentenceOnceAndHaltsThere)
{
    Form1 &f = startWith(GetParam());
    fullTextReading(f, 0, 10);
    Trace t(*this, f);
    f.AllReadCommand_Click();
    t.look();
    // With a wait of 10 ms a repeat or the next sentence would come long before 5 s are over.
    t.run(5000);
    EXPECT_EQ(t.events, QStringList({"play 1 from 0.5 @0", "stop at 1.501 @1001"}));
    EXPECT_EQ(f.SenIndex, 1);
    // The run halts without being finished: sentence 1 stays current and the button keeps its stop
    // caption.
    EXPECT_EQ(f.AllReadCommand.caption(), QStringLiteral("停止朗读"));
}

// ---- the settings menu's items -----------------------------------------------------------------

TEST_F(FullTextTest, TheNumberSwitchTwiceIsAsBefore)
{
    useClickLesson();
    Form1 &f = startFullText();
    // The caption names what the next click will do, so "显示句子序号" means that the numbers are off
    // now. The test reads the starting state from it and works for either one.
    const QString caption = f.Form2.ShowIndex.caption();
    const QString saved = f.ShowSenIndex;
    // Gives two values for each sentence: its number is shown, and its speaker icon is hidden.
    // Number and icon take each other's place, so after a switch the six values must agree.
    auto numbersShown = [&] {
        QList<bool> v;
        for (int s = 1; s <= 3; ++s)
            v << f.SenNumLabel[s].visible() << !f.AllVoiceImage[s].visible();
        return v;
    };
    const QList<bool> before = numbersShown();
    f.Form2.ShowIndex.click();
    EXPECT_NE(f.Form2.ShowIndex.caption(), caption);
    for (bool shown : numbersShown())
        EXPECT_EQ(shown, caption == QStringLiteral("显示句子序号"));
    EXPECT_EQ(f.ShowSenIndex, caption == QStringLiteral("显示句子序号") ? QStringLiteral("1") : QStringLiteral("0"));
    f.Form2.ShowIndex.click();
    EXPECT_EQ(f.Form2.ShowIndex.caption(), caption);
    EXPECT_EQ(numbersShown(), before);
    // The saved text may differ in form and still mean the same. A text that is not a number
    // counts as 0 here, because toInt gives 0 for it.
    EXPECT_TRUE(f.ShowSenIndex == saved || f.ShowSenIndex.toInt() == saved.toInt());
}

TEST_F(FullTextTest, CopyFollowsTheNumberAndChineseOptions)
{
    useClickLesson();
    Form1 &f = startFullText();
    const struct {
        bool numbers;
        const char *chinese;
        const char *text;
    } cases[] = {
        {false, "0", "Hello, World there!\r\n\r\nBye.\r\n\r\nOdd\r\n\r\n"},
        {false, "1", "Hello, World there!\r\n你好，世界！\r\n\r\nBye.\r\n再见。\r\n\r\nOdd\r\n奇怪的\r\n\r\n"},
        {true, "0", "1.Hello, World there!\r\n\r\n2.Bye.\r\n\r\n3.Odd\r\n\r\n"},
        {true, "2", "1.Hello, World there!\r\n你好，世界！\r\n\r\n2.Bye.\r\n再见。\r\n\r\n3.Odd\r\n奇怪的\r\n\r\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        // Caption and option are set directly, without a click or a new layout, because the copy
        // goes by these two values. The caption that offers to hide the numbers means that they
        // are on.
        f.Form2.ShowIndex.setCaption(c.numbers ? QStringLiteral("隐藏句子序号") : QStringLiteral("显示句子序号"));
        f.AllChineseCheck = QString::fromLatin1(c.chinese);
        // Old contents make a copy that writes nothing fail, even when the row before left a
        // similar text.
        env.clipboard.contents = QStringLiteral("old");
        f.Form2.CopyText.click();
        EXPECT_EQ(env.clipboard.contents, QString::fromUtf8(c.text));
    }
    // Runs in the state the last row left, with the numbers on, and gives the Chinese lines alone,
    // each behind its number.
    f.CopyChinese();
    EXPECT_EQ(env.clipboard.contents, QStringLiteral("1.你好，世界！\r\n\r\n2.再见。\r\n\r\n3.奇怪的\r\n\r\n"));
}

TEST_F(FullTextTest, ANewKeyWordColourRepaintsEveryKeyWordAndOnlyThem)
{
    useClickLesson();
    Form1 &f = startFullText();
    // Makes "Bye." the current sentence, so that the sentence view holds a key word in label 1 and
    // a plain full stop in label 2.
    f.SenIndex = 2;
    f.ShowSen();
    const int old = f.Label6.backColor();
    const int black = f.AllWordTextLabel[0].foreColor();
    const int green = tk::RGB(0, 160, 0);
    // A pool label the sentence does not use, left in the key colour by an earlier sentence.
    f.SenWordLabel[150].setForeColor(old);

    // The dialogs are modal, so their answers have to be queued before the click that opens them.
    modal().answerColor(green);
    f.Form2.KeyWordColor.click();
    EXPECT_EQ(modal().last(Kind::ColorDialog).initialColor, old);
    EXPECT_EQ(f.Label6.backColor(), green);
    EXPECT_EQ(f.AllWordTextLabel[9].foreColor(), green);
    EXPECT_EQ(f.SenWordLabel[1].foreColor(), green);
    // Sentence 2 has only three labels counting its marker, so number 150 is repainted although
    // nothing current uses it; otherwise it would keep the old colour.
    EXPECT_EQ(f.SenWordLabel[150].foreColor(), green);
    EXPECT_EQ(f.AllWordTextLabel[4].foreColor(), black);
    EXPECT_EQ(f.SenWordLabel[2].foreColor(), f.SenWordLabel[0].foreColor());

    // Cancel changes nothing; the words' own colour is refused with a word why.
    modal().cancelColor();
    f.Form2.KeyWordColor.click();
    EXPECT_EQ(f.Label6.backColor(), green);
    // The template's own colour would make key words look like other words. The choice is turned
    // down with a message box, which needs the second answer queued below.
    modal().answerColor(black);
    modal().answerBox(tk::vbOK);
    f.Form2.KeyWordColor.click();
    EXPECT_EQ(f.Label6.backColor(), green);
    EXPECT_EQ(f.AllWordTextLabel[9].foreColor(), green);
    EXPECT_EQ(modal().last(Kind::MessageBox).title, QStringLiteral("提示"));
}

TEST_F(FullTextTest, TheKeyWordItemTellsHowKeyWordsAreMarked)
{
    Form1 &f = startFullText();
    f.Form2.SetKeyWord.click();
    EXPECT_EQ(modal().last().title, QStringLiteral("提示"));
    EXPECT_EQ(modal().last().prompt,
              QStringLiteral("按住键盘上的Ctrl键，用鼠标右键点击单词即可将其设为重点词，再点击则取消。"));
    EXPECT_EQ(modal().last().buttons, tk::vbOKOnly | tk::vbInformation);
}

TEST_F(FullTextTest, TheShowChineseSwitchChoosesTheLayoutAndTheTip)
{
    Form1 &f = startOn(textviews_test::generatedLesson(3));
    f.ModeIndex = 1;
    // Here the page itself is examined, so the mode is applied and not merely set in the field.
    f.ApplyMode();
    ASSERT_EQ(f.AllChineseCheck, QStringLiteral("1"));
    ASSERT_TRUE(f.AllChineseLabel[1].visible());

    f.AllChineseCheckLabel.raiseClick();
    EXPECT_EQ(f.AllChineseCheck, QStringLiteral("0"));
    EXPECT_FALSE(f.AllChineseLabel[1].visible()) << "仅显示英文";
    EXPECT_TRUE(f.Form2.ShowIndex.enabled());
    EXPECT_TRUE(f.TipPicture.visible());
    EXPECT_EQ(f.TipLabel.caption(), QStringLiteral("双击英语句子查看译文"));

    f.AllChineseCheckLabel.raiseClick();
    EXPECT_EQ(f.AllChineseCheck, QStringLiteral("1"));
    EXPECT_TRUE(f.AllChineseLabel[1].visible()) << "英汉对照";
    EXPECT_FALSE(f.TipPicture.visible());

    // A value that is neither shows the Chinese; a running-text book hides it in paragraphs.
    f.AllChineseCheck = QStringLiteral("7");
    // "7" is handled like hidden: the click turns it into "1", not "0".
    f.AllChineseCheckLabel_Click();
    EXPECT_EQ(f.AllChineseCheck, QStringLiteral("1"));
    const QString book = QStringLiteral("新概念英语第二册");
    folder.writeGbk(QStringLiteral("Book/%1/1.dat").arg(book), textviews_test::generatedLesson(3));
    // The book's node is found by its name, so the test does not depend on its place in the
    // catalogue. 0 stands for not found, and the check after the loop stops the test then.
    int root = 0;
    for (const BookEntry &b : BookCatalog())
        if (b.BookName == book)
            root = b.root;
    ASSERT_GT(root, 0);
    // The lesson's node directly follows the book's root. GetBookLesson works from this index and
    // therefore runs before LoadLesson; the check on BookName makes sure that the new book is
    // really the current one.
    f.LessonNodeIndex = root + 1;
    f.GetBookLesson();
    f.LoadLesson();
    ASSERT_EQ(f.BookName, book);
    f.AllChineseCheckLabel_Click();
    // The running text shows no sentence numbers, so the menu item for them is switched off, while
    // the plain English layout above leaves it on.
    EXPECT_FALSE(f.Form2.ShowIndex.enabled()) << "原文模式";
    EXPECT_TRUE(f.TipPicture.visible());
}

TEST_F(FullTextTest, TheSettingsIconStandsAtTheRightOfTheFrame)
{
    Form1 &f = startOn(textviews_test::generatedLesson(3));
    EXPECT_EQ(f.AllSetImage.left(), f.TextModeShape.left() + f.TextModeShape.width() - 730);
    f.TextModeShape.setWidth(12000);
    // The place is worked out again from the frame's new width: 12000 - 730 puts the icon 11270 to
    // the right of the frame's left edge.
    f.SetAllSetPos();
    EXPECT_EQ(f.AllSetImage.left(), f.TextModeShape.left() + 12000 - 730);
}

TEST_F(FullTextTest, ThePageFollowsTheReadingDownByHalfAViewportToItsEnd)
{
    Form1 &f = startOn(textviews_test::generatedLesson(60));
    f.TabImage_Click(1);
    fullTextReading(f, 1, 10);
    const double view = f.AllWordTextPicture.height();
    // Half of the view in whole units, rounded down: a height of 5001 gives 2500. The steps below
    // are compared exactly, so a plain division by 2 would fail on an odd height.
    const double half = static_cast<double>(static_cast<long long>(view) / 2);
    // A page of more than three views has over two views to travel, room for several full steps
    // before the short one at the end.
    ASSERT_GT(f.AllWordMainPicture.height(), 3 * view);
    f.AllReadCommand_Click();
    QList<double> tops{f.AllWordMainPicture.top()};
    // Ends when the caption changes back, which happens once the last sentence is current and not
    // after it has been read. The bound of 200 s on the virtual clock ends a run that never gets
    // there.
    for (int i = 0; i < 200000 && f.AllReadCommand.caption() == QStringLiteral("停止朗读"); i += 10) {
        clock().advance(10);
        if (f.AllWordMainPicture.top() != tops.back())
            tops << f.AllWordMainPicture.top();
        // The label before the sentence being read stays in view, unless the page is at its end.
        const tk::Label &before = f.AllWordTextLabel[f.SenLabelBase];
        // The page moves up inside the view, so its top is 0 or negative and its lowest place is
        // view - height: with a view of 5000 and a page of 18000 that is -13000.
        const bool atEnd = f.AllWordMainPicture.top() == view - f.AllWordMainPicture.height();
        ASSERT_TRUE(atEnd || before.top() + f.AllWordMainPicture.top() + before.height() <= view)
            << "sentence " << f.SenIndex;
    }
    ASSERT_EQ(f.SenIndex, 60);
    ASSERT_GE(tops.size(), 3);
    // Leaves out the last step, which is cut short by the end of the page and is checked
    // separately below.
    for (int k = 1; k + 1 < tops.size(); ++k)
        EXPECT_EQ(tops[k - 1] - tops[k], half) << k;
    EXPECT_EQ(tops.back(), view - f.AllWordMainPicture.height());
    EXPECT_LT(tops[tops.size() - 2] - tops.back(), half);
    // The thumb follows the page to the foot of its track.
    EXPECT_EQ(f.AllWordMoveImage.top(),
              f.AllWordDownCommand.top() - f.AllWordUpCommand.top() - f.AllWordMoveImage.height());
}

// Runs the reading tests above once on each engine, with the engine's name in the test's name, so
// both must give the same events at the same milliseconds.
INSTANTIATE_TEST_SUITE_P(Engines, EachEngine, ::testing::Values(Engine::Backup, Engine::Default),
                         [](const auto &info) { return std::string(fixture::engineName(info.param)); });

} // namespace
