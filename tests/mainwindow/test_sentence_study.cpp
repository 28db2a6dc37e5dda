// Sentence study: word clicks (look-up, word sound, key words with Ctrl), the note box bound to
// its sentence and its commit into the lesson file, the refused characters, the show-Chinese
// switch and the copy of the sentence.
#include "core/lesson_format.h"
#include "playback_fixture.h"

#include <QApplication>
#include <QFileInfo>

namespace {

using fixture::Engine;

const QString kLesson = QStringLiteral("Book/新英语900句/1.dat");

// Sentence 1: "Hello, world!" with the dictionary forms of both words, a comma and a space; its
// last word "there" has no dictionary form. Sentence 2 has a note, sentence 3 is damaged (four
// fields only).
const QString kText = QStringLiteral("*^Hello$hello$^,^ ^World$world$^ ^there^!^#你好，世界！#0.5#1.5###"
                                     "*^Bye$bye$◆^.^#再见。#2#3#  记住它  ##"
                                     "*^Odd$odd$^#坏的#3.5#4.5#"
                                     "*");

class SentenceStudyTest : public fixture::PlaybackTest {
protected:
    void SetUp() override
    {
        PlaybackTest::SetUp();
        folder.writeGbk(kLesson, kText);
        folder.writeRtf(QStringLiteral("lib.dll"), QStringLiteral("$hello[həˈləʊ]int. 你好$world[wɜːld]n. 世界"));
        folder.writeGbk(QStringLiteral("SETTING/Set.dat"), fixture::setDat({{2, QStringLiteral("1")}}));
    }

    Form1 &startStudy()
    {
        Form1 &f = startWith(Engine::Backup);
        EXPECT_EQ(f.ModeIndex, 2);
        EXPECT_EQ(f.SenIndex, 1);
        return f;
    }

    QString record(Form1 &f, int i) { return f.BasicLabel[i].caption(); }
    QString onDisk() { return folder.readText(kLesson); }

    // The learner's own typing or pasting into the note box.
    void type(Form1 &f, const QString &text) { f.SenNoteText.setText(text); }
};

TEST_F(SentenceStudyTest, AWordClickLooksItUpAndSoundsItAndNothingElse)
{
    Form1 &f = startStudy();
    f.VoicePause();
    // 1 "Hello", 2 ",", 3 " ", 4 "World", 5 " ", 6 "there", 7 "!".
    f.SenWordLabel_Click(4);
    EXPECT_EQ(f.FindWord, QStringLiteral("world"));
    EXPECT_EQ(f.WordPronTextLabel.caption(), QStringLiteral("wɜːld"));
    EXPECT_TRUE(f.WordPicture.visible());
    EXPECT_TRUE(f.Timer1.enabled()) << "the word's sound follows";
    EXPECT_FALSE(playing(f)) << "the sentence's playback is not touched";

    // Punctuation, a space and a word without its dictionary form leave the open pop-up as it is.
    for (int k : {2, 3, 6, 7}) {
        SCOPED_TRACE(k);
        f.Timer1.setEnabled(false);
        f.SenWordLabel_Click(k);
        EXPECT_TRUE(f.WordPicture.visible());
        EXPECT_EQ(f.FindWord, QStringLiteral("world"));
        EXPECT_FALSE(f.Timer1.enabled());
    }
    // The panel's other elements close it.
    f.SenPanel_Click();
    EXPECT_FALSE(f.WordPicture.visible());
}

TEST_F(SentenceStudyTest, CtrlClickMarksAndUnmarksInTheRecordTheFileAndBothViews)
{
    Form1 &f = startStudy();
    const QString before = onDisk();
    const int normal = f.SenWordLabel[0].foreColor();
    const int key = f.Label6.backColor();
    ASSERT_NE(normal, key);
    const int full = f.SenLabelBase + 4;
    f.CtrlDown = true;

    f.SenWordLabel_Click(4);
    QString marked = before;
    marked.insert(before.indexOf(QStringLiteral("$world$")) + 7, lesson::kKeyWordMark);
    EXPECT_EQ(onDisk(), marked) << "one mark, right after the word's second \"$\"";
    EXPECT_EQ(record(f, 1), lesson::SplitLessonText(marked)[0]);
    EXPECT_EQ(f.SenWordLabel[4].foreColor(), key);
    EXPECT_EQ(f.AllWordTextLabel[full].foreColor(), key);
    // Still looked up and sounded, and the fill-in buttons see a key word.
    EXPECT_TRUE(f.WordPicture.visible());
    EXPECT_TRUE(f.Command6.enabled());
    EXPECT_TRUE(f.Command8.enabled());

    f.SenWordLabel_Click(4);
    EXPECT_EQ(onDisk(), before);
    EXPECT_EQ(f.SenWordLabel[4].foreColor(), normal);
    EXPECT_EQ(f.AllWordTextLabel[full].foreColor(), f.AllWordTextLabel[0].foreColor());

    // The state is the record's, not the colour's: a key-word colour equal to the normal one
    // still toggles exactly once each way.
    f.Label6.setBackColor(normal);
    f.SenWordLabel_Click(1);
    EXPECT_EQ(onDisk().count(lesson::kKeyWordMark), before.count(lesson::kKeyWordMark) + 1);
    f.SenWordLabel_Click(1);
    EXPECT_EQ(onDisk(), before);

    // A word without its dictionary form: nothing changes, nothing is written.
    ASSERT_TRUE(folder.remove(kLesson));
    f.SenWordLabel_Click(6);
    EXPECT_FALSE(folder.exists(kLesson));
    EXPECT_EQ(f.SenWordLabel[6].foreColor(), normal);
}

TEST_F(SentenceStudyTest, FillInButtonsFollowWhetherTheLessonHasAKeyWord)
{
    Form1 &f = startStudy();
    // Sentence 2 carries a mark.
    EXPECT_TRUE(f.Command6.enabled());
    EXPECT_TRUE(f.Command8.enabled());
    // Its mark taken off, the lesson has none.
    f.SenIndex = 2;
    f.ShowSen();
    f.CtrlDown = true;
    f.SenWordLabel_Click(1);
    ASSERT_FALSE(onDisk().contains(lesson::kKeyWordMark));
    for (tk::CommandButton *b : {&f.Command1, &f.Command5, &f.Command6, &f.Command8, &f.Command9})
        EXPECT_FALSE(b->enabled()) << b->caption().toStdString();
    // Marked again, it is the lesson's one key word, and the blank of its sentence.
    f.SenWordLabel_Click(1);
    EXPECT_TRUE(f.Command6.enabled());
    EXPECT_EQ(f.CurrentWordNum, 1);
    EXPECT_EQ(f.WordCountLabel.caption(), QStringLiteral("1"));
}

TEST_F(SentenceStudyTest, ANoteIsWrittenIntoItsOwnSentenceOnlyWhenItChanged)
{
    Form1 &f = startStudy();
    // Leaving the box untouched writes nothing.
    ASSERT_TRUE(folder.remove(kLesson));
    f.SenNoteText_LostFocus();
    EXPECT_FALSE(folder.exists(kLesson));

    type(f, QStringLiteral("第一行\r\n第二行"));
    EXPECT_FALSE(f.NoteImage[1].visible());
    f.SenNoteText_LostFocus();
    ASSERT_TRUE(folder.exists(kLesson));
    const QStringList records = lesson::SplitLessonText(onDisk());
    EXPECT_EQ(records[0],
              QStringLiteral("^Hello$hello$^,^ ^World$world$^ ^there^!^#你好，世界！#0.5#1.5#第一行\r\n第二行##"));
    EXPECT_EQ(records[1], lesson::SplitLessonText(kText)[1]);
    EXPECT_TRUE(f.NoteImage[1].visible());

    // The stored note of sentence 2 keeps its blanks until it is edited; an emptied note hides
    // the icon.
    f.SenNextCommand_Click();
    EXPECT_EQ(f.SenNoteText.text(), QStringLiteral("记住它"));
    EXPECT_FALSE(f.NoneNotePicture.visible());
    f.SenNoteText_LostFocus();
    EXPECT_EQ(lesson::SplitLessonText(onDisk())[1], lesson::SplitLessonText(kText)[1]);
    type(f, QString());
    f.SenNoteText_LostFocus();
    EXPECT_EQ(lesson::SplitLessonText(onDisk())[1], QStringLiteral("^Bye$bye$◆^.^#再见。#2#3###"));
    EXPECT_FALSE(f.NoteImage[2].visible());

    // A record without its six fields is not edited.
    f.SenNextCommand_Click();
    ASSERT_EQ(f.SenIndex, 3);
    const QString whole = onDisk();
    type(f, QStringLiteral("笔记"));
    f.SenNoteText_LostFocus();
    EXPECT_EQ(onDisk(), whole);
    EXPECT_EQ(record(f, 3), lesson::SplitLessonText(kText)[2]);
}

TEST_F(SentenceStudyTest, TheNoteFollowsItsSentenceWhateverChangesTheSentence)
{
    // Automatic advance: sentence study reads once and goes on by itself.
    folder.writeGbk(QStringLiteral("SETTING/Set.dat"),
                    fixture::setDat({{2, QStringLiteral("1")}, {25, QStringLiteral("1")}}));
    Form1 &f = startStudy();
    ASSERT_EQ(f.PlayMode, 1);
    f.SenPlaySound();
    type(f, QStringLiteral("边听边写"));
    // The timer steps on while the box still has the text; nothing has left the box.
    for (int i = 0; i < 1000 && f.SenIndex == 1; ++i)
        clock().advance(10);
    ASSERT_EQ(f.SenIndex, 2);
    EXPECT_EQ(lesson::ParseSenRecord(record(f, 1)).NotePart, QStringLiteral("边听边写"));
    EXPECT_EQ(lesson::ParseSenRecord(lesson::SplitLessonText(onDisk())[0]).NotePart, QStringLiteral("边听边写"));
    EXPECT_EQ(lesson::ParseSenRecord(record(f, 2)).NotePart, QStringLiteral("  记住它  "));
    EXPECT_EQ(f.SenNoteText.text(), QStringLiteral("记住它"));
    // The focus leaving later writes nothing into sentence 2.
    f.SenNoteText_LostFocus();
    EXPECT_EQ(lesson::ParseSenRecord(record(f, 2)).NotePart, QStringLiteral("  记住它  "));

    // The same sentence shown again keeps the edit.
    type(f, QStringLiteral("新的"));
    f.ShowSen();
    EXPECT_EQ(f.SenNoteText.text(), QStringLiteral("新的"));

    // A mode change, a lesson change and the exit each write the edit first.
    type(f, QStringLiteral("换模式"));
    f.TabImage_Click(1);
    EXPECT_EQ(lesson::ParseSenRecord(lesson::SplitLessonText(onDisk())[1]).NotePart, QStringLiteral("换模式"));
    type(f, QStringLiteral("换课"));
    f.LessonNodeIndex = 3;
    f.GetBookLesson();
    f.LoadLesson();
    EXPECT_EQ(lesson::ParseSenRecord(lesson::SplitLessonText(onDisk())[1]).NotePart, QStringLiteral("换课"));
    const QString lesson2 = QStringLiteral("Book/新英语900句/2.dat");
    type(f, QStringLiteral("退出"));
    f.ExitCommand_Click();
    EXPECT_EQ(lesson::ParseSenRecord(lesson::SplitLessonText(folder.readText(lesson2))[0]).NotePart,
              QStringLiteral("退出"));
}

TEST_F(SentenceStudyTest, SeparatorsAndTheKeyWordMarkNeverReachANote)
{
    Form1 &f = startStudy();
    for (char16_t c : {u'*', u'#', u'\u25C6'}) {
        int key = c;
        f.SenNoteText_KeyPress(key);
        EXPECT_EQ(key, 0);
    }
    int letter = 'a';
    f.SenNoteText_KeyPress(letter);
    EXPECT_EQ(letter, 'a');

    type(f, QStringLiteral("a*b#c◆d"));
    EXPECT_EQ(f.SenNoteText.text(), QStringLiteral("abcd"));
    f.SenNoteText_LostFocus();
    const lesson::SenRecord rec = lesson::ParseSenRecord(lesson::SplitLessonText(onDisk())[0]);
    EXPECT_TRUE(rec.complete);
    EXPECT_EQ(rec.NotePart, QStringLiteral("abcd"));
    EXPECT_EQ(lesson::SplitLessonText(onDisk()).size(), 3);
}

TEST_F(SentenceStudyTest, AFailedSaveKeepsTheNoteAndTellsTheLearner)
{
    Form1 &f = startStudy();
    // A folder where the file should be: it cannot be replaced.
    ASSERT_TRUE(folder.remove(kLesson));
    ASSERT_TRUE(folder.makeFolder(kLesson));
    type(f, QStringLiteral("留着"));
    f.SenNoteText_LostFocus();
    EXPECT_EQ(modal().last().title, QStringLiteral("提示"));
    EXPECT_EQ(lesson::ParseSenRecord(record(f, 1)).NotePart, QStringLiteral("留着"));
    EXPECT_TRUE(QFileInfo(folder.filePath(kLesson)).isDir());
}

TEST_F(SentenceStudyTest, ThePlaceholderAndTheShowChineseSwitch)
{
    Form1 &f = startStudy();
    f.ModeIndex = 2;
    f.ApplyMode();
    f.show();
    f.widget()->activateWindow();
    QApplication::processEvents();
    ASSERT_TRUE(f.NoneNotePicture.visible());
    f.WordPicture.setVisible(true);
    f.NoneNotePicture_Click();
    EXPECT_FALSE(f.NoneNotePicture.visible());
    EXPECT_FALSE(f.WordPicture.visible());
    EXPECT_TRUE(f.SenNoteText.hasFocus());

    // The panel's own switch: the same as the menu item, without its caption.
    const QString caption = f.Form2.SenModeChinese.caption();
    f.SenChineseCheckImage_Click();
    EXPECT_EQ(f.SenChineseCheck, 0);
    EXPECT_FALSE(f.SenChineseLabel.visible());
    EXPECT_FALSE(f.SenNoteText.visible());
    EXPECT_FALSE(f.NoneNotePicture.visible());
    EXPECT_EQ(f.Form2.SenModeChinese.caption(), caption);
    f.SenChineseCheckImage_Click();
    EXPECT_TRUE(f.SenNoteText.visible());
    EXPECT_TRUE(f.NoneNotePicture.visible()) << "the note is still empty";
}

TEST_F(SentenceStudyTest, CopyPutsTheSentenceWithItsChineseAndNoteOnTheClipboard)
{
    Form1 &f = startStudy();
    f.Form2.CopySen.click();
    EXPECT_EQ(env.clipboard.contents, QStringLiteral("Hello, World there!\r\n你好，世界！\r\n"));
    type(f, QStringLiteral("还没提交"));
    f.SenCopyTo();
    EXPECT_EQ(env.clipboard.contents, QStringLiteral("Hello, World there!\r\n你好，世界！\r\n还没提交"));
    f.SenChineseCheckImage_Click();
    f.SenCopyTo();
    EXPECT_EQ(env.clipboard.contents, QStringLiteral("Hello, World there!"));
}

} // namespace
