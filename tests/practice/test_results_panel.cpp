// The dictation results: the panel's two pages, the jump to a sentence, the lesson and book
// clears, damaged results files, and the results after a restart.
#include "practice_fixture.h"

#include "core/book_catalog.h"
#include "core/values.h"
#include "toolkit/modal.h"

namespace {

using practice_test::PracticeTest;
using practice_test::sentence;

// Gives the items in list order, so one comparison checks their number, text and order together;
// an empty list gives an empty QStringList.
QStringList items(const tk::ListBox &l)
{
    QStringList out;
    for (int i = 0; i < l.listCount(); ++i)
        out << l.list(i);
    return out;
}

// Works on a lesson of three fixed sentences whose passed flags vary from test to test: "1" is
// passed, an empty flag is open, and any other value counts as neither.
class ResultsPanelTest : public PracticeTest {
protected:
    // The arguments are the flags of sentences 1 to 3. The result serves as the lesson to load, as
    // new captions for BasicLabel and as the records expected on disk after a clear.
    QStringList lesson(const QString &first, const QString &second, const QString &third)
    {
        return {sentence(QStringLiteral("Hello."), QStringLiteral("你好。"), 0.5, 1, QString(), first),
                sentence(QStringLiteral("How are you?"), QStringLiteral("你好吗？"), 1.5, 2, QString(), second),
                sentence(QStringLiteral("See you."), QStringLiteral("再见。"), 2.5, 3, QString(), third)};
    }
    // Passes the one open sentence of a lesson whose other sentences are passed.
    void completeLesson(Form1 &f)
    {
        // The text is that of sentence 2, so the form must stand on sentence 2 and the other two
        // must already be passed; otherwise the lesson is not completed.
        type(f, QStringLiteral("how are you?"));
    }
    // Returns 0 when the catalog does not list the book, and a test that builds a file name from
    // it would then write 0.dat.
    int bookCount() const
    {
        for (const BookEntry &b : BookCatalog())
            if (b.BookName == QStringLiteral("新英语900句"))
                return b.count;
        return 0;
    }
};

TEST_F(ResultsPanelTest, BothPagesAreBuiltFromTheLessonAndTheResultsFile)
{
    // Four entries between the carets, of which "unmarked" has no star and is neither listed nor
    // counted: 3 lessons, 2 of them done. The last title loses its inner star as well as its mark,
    // which leaves two spaces in "Star  title".
    folder.writeGbk(kResults, QStringLiteral("^★第1课^☆第2课^unmarked^★Star ★ title^"));
    Form1 &f = startOn(lesson(QStringLiteral("1"), QString(), QStringLiteral("x")));
    f.ShowResults();
    EXPECT_TRUE(f.ResultsPicture.visible());
    // A flag that is neither open nor passed lists its sentence nowhere.
    EXPECT_EQ(items(f.List2), QStringList{QStringLiteral("1.Hello.")});
    EXPECT_EQ(items(f.List1), QStringList{QStringLiteral("2.How are you?")});
    EXPECT_EQ(items(f.List3), QStringList({QStringLiteral("第1课"), QStringLiteral("Star  title")}));
    EXPECT_EQ(items(f.List4), QStringList{QStringLiteral("第2课")});
    EXPECT_EQ(f.BookLessonCountLabel.caption(), QStringLiteral("3"));
    EXPECT_EQ(f.WriteLessonCountLabel.caption(), QStringLiteral("2"));
    EXPECT_EQ(f.Label1[34].caption(), QStringLiteral("本册共有3课，已听写完成2课"));
    // The bar is a full-width picture pushed left by the part not yet done: 10575 * 2 / 3 - 10575
    // = -3525.
    EXPECT_DOUBLE_EQ(f.BookWidthPicture.left(), 10575.0 * 2 / 3 - 10575);
    // Centred on the window, the book page shown as at start.
    EXPECT_EQ(f.ResultsPicture.left(), 6060 - 5572);
    EXPECT_EQ(f.ResultsPicture.top(), 4537 - 3750);
    EXPECT_TRUE(f.BookPicture.visible());
    EXPECT_TRUE(f.Option1.value());

    // Every list empty: their texts say so, the bar is empty.
    folder.writeGbk(kResults, QStringLiteral("^no mark^"));
    // ShowResults reads the flags from these captions, so changing them is enough and the lesson
    // need not be loaded again. The labels count from 1 and the list from 0, hence i - 1.
    for (int i = 1; i <= 3; ++i)
        f.BasicLabel[i].setCaption(lesson(QString(), QString(), QString())[i - 1]);
    f.ShowResults();
    EXPECT_EQ(items(f.List2), QStringList{QStringLiteral("没有听写完成的句子")});
    EXPECT_EQ(f.List1.listCount(), 3);
    EXPECT_EQ(items(f.List3), QStringList{QStringLiteral("没有听写完成的课程")});
    // An empty list of open lessons reads as a finished book, even here where the file holds no
    // marked lesson at all.
    EXPECT_EQ(items(f.List4), QStringList{QStringLiteral("本册已听写完成")});
    EXPECT_EQ(f.Label1[34].caption(), QStringLiteral("本册共有0课，已听写完成0课"));
    // 0 of 0 lessons has no ratio; the bar is moved out by its whole width.
    EXPECT_EQ(f.BookWidthPicture.left(), -f.BookWidthPicture.width());
    for (int i = 1; i <= 3; ++i)
        f.BasicLabel[i].setCaption(lesson(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"))[i - 1]);
    f.ShowResults();
    EXPECT_EQ(items(f.List1), QStringList{QStringLiteral("本课已听写完成")});
}

TEST_F(ResultsPanelTest, ThePageChoiceLastsAndEveryCloseButtonCloses)
{
    Form1 &f = startOn(lesson(QString(), QString(), QString()));
    f.Form2.LookResults.onClick();
    ASSERT_TRUE(f.ResultsPicture.visible());
    f.Option2.setValue(true);
    f.Option2_Click();
    EXPECT_FALSE(f.BookPicture.visible());
    // The panel is opened anew for each button because the one before has closed it. The page is
    // checked after each opening, since ShowResults must not go back to the book page.
    for (tk::CommandButton *close : {&f.CloseResultsCommand, &f.Command4, &f.ExitResultsCommand}) {
        f.ShowResults();
        EXPECT_FALSE(f.BookPicture.visible()) << "the lesson page still";
        close->raiseClick();
        EXPECT_FALSE(f.ResultsPicture.visible());
    }
    // The panel is closed by now, so the flag checked next is the page's own and not whether it
    // can be seen on the screen.
    f.Option1_Click();
    EXPECT_TRUE(f.BookPicture.visible());
}

TEST_F(ResultsPanelTest, AClickOnASentenceGoesToItInTheCurrentMode)
{
    Form1 &f = startOn(lesson(QString(), QStringLiteral("1"), QString()));
    f.ShowResults();
    // The handler works on the selected item, so the selection comes first. Sentence 2 is the only
    // one passed and stands at index 0: the jump must go by the number in the item's text, not by
    // its index.
    f.List2.setListIndex(0);
    ASSERT_EQ(f.List2.text(), QStringLiteral("2.How are you?"));
    f.List2_MouseUp(1, 0, 0, 0);
    EXPECT_EQ(f.SenIndex, 2);
    EXPECT_FALSE(f.ResultsPicture.visible());
    f.ShowResults();
    // Sentences 1 and 3 are open, so index 1 is sentence 3.
    f.List1.setListIndex(1);
    ASSERT_EQ(f.List1.text(), QStringLiteral("3.See you."));
    // Stopped first, so that finding it enabled afterwards proves that the jump started the
    // reading.
    f.ReadTimer.setEnabled(false);
    f.List1_MouseUp(1, 0, 0, 0);
    EXPECT_EQ(f.SenIndex, 3);
    EXPECT_FALSE(f.ResultsPicture.visible());
    EXPECT_TRUE(f.WriteWordModePicture.visible());
    EXPECT_TRUE(f.WriteWordText.visible());
    EXPECT_TRUE(f.ReadTimer.enabled()) << "read by the dictation test's rule";

    // Every sentence passed: the one item says so and a click on it does nothing.
    for (int i = 1; i <= 3; ++i)
        f.BasicLabel[i].setCaption(lesson(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"))[i - 1]);
    f.ShowResults();
    // The text that stands for an empty list can be selected like any item but carries no sentence
    // number, so the panel stays open and SenIndex stays 3.
    f.List1.setListIndex(0);
    f.List1_MouseUp(1, 0, 0, 0);
    EXPECT_TRUE(f.ResultsPicture.visible());
    EXPECT_EQ(f.SenIndex, 3);
    // With index -1 nothing is selected, and the click must be ignored in the same way.
    f.List2.setListIndex(-1);
    f.List2_MouseUp(1, 0, 0, 0);
    EXPECT_TRUE(f.ResultsPicture.visible());
}

TEST_F(ResultsPanelTest, TheLessonClearOpensItsSentencesAndOnlyItsEntry)
{
    // The other two titles resemble 第1课, and one even begins with it. Only the entry whose whole
    // title matches may be opened, so a search for the bare text would fail here.
    folder.writeGbk(kResults, QStringLiteral("^★第1课^★第10课^★第1课 ★^"));
    QStringList records = lesson(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"));
    // Text behind the third record's flag, to show that the clear empties the flag and leaves the
    // rest of the record alone.
    records[2] += QStringLiteral("kept");
    Form1 &f = startOn(records, LearnMode::DictationTest, 2);
    ASSERT_TRUE(f.WriteDoneCuePicture.visible());
    f.ShowResults();
    f.ClearResultsCommand_Click();
    EXPECT_EQ(recordsOnDisk(), QStringList({lesson(QString(), QString(), QString())[0],
                                            lesson(QString(), QString(), QString())[1],
                                            lesson(QString(), QString(), QString())[2] + QStringLiteral("kept")}));
    EXPECT_EQ(folder.readText(kResults), QStringLiteral("^☆第1课^★第10课^★第1课 ★^"));
    EXPECT_EQ(f.WriteCountLabel.caption(), QStringLiteral("0"));
    EXPECT_EQ(f.Label1[Label1Index::DictationProgress].caption(), QStringLiteral("0 / 3"));
    EXPECT_EQ(f.WidthPicture.left(), -f.WidthPicture.width());
    // The current sentence's flag is held in this field besides its record, so the clear has to
    // empty both.
    EXPECT_EQ(f.SenWriteDone, QString());
    EXPECT_FALSE(f.WriteDoneCuePicture.visible());
    EXPECT_FALSE(f.ResultsPicture.visible());
    // The current sentence is scored and saved again.
    f.WriteRestCommand_Click();
    type(f, QStringLiteral("how are you?"));
    EXPECT_EQ(modal().last().title, QStringLiteral("已过关"));
    EXPECT_EQ(doneFlagOnDisk(2), QStringLiteral("1"));
}

TEST_F(ResultsPanelTest, TheBookClearVisitsEveryLessonFileItCanReadAndNamesTheOthers)
{
    folder.writeGbk(kResults, QStringLiteral("^★第1课^★第2课 ★^☆第3课^★第5课^"));
    // The two records differ only in the flag, so a cleared file must equal one written with the
    // open record.
    const QString passed = sentence(QStringLiteral("Hi."), QStringLiteral("嗨。"), 0, 1, QString(), QStringLiteral("1"));
    const QString open = sentence(QStringLiteral("Hi."), QStringLiteral("嗨。"), 0, 1);
    const auto file = [](int n) { return QStringLiteral("Book/新英语900句/%1.dat").arg(n); };
    // Lesson 2 passed, 3 missing, 4 damaged, 5 passed with a note after its last "*", and the
    // last lesson of the book's count passed too.
    folder.writeGbk(file(2), fixture::lessonText({passed}));
    // A missing file is neither created nor named in the message; only lesson 4, which is there
    // but cannot be read, is named.
    folder.remove(file(3));
    folder.writeGbk(file(4), QStringLiteral("not a lesson ★"));
    folder.writeGbk(file(5), fixture::lessonText({passed, passed}) + QStringLiteral("\r\nnote"));
    // The results file has no entry for this lesson in its list of four, so clearing it shows that
    // the files are visited up to the book's count and not by the entries.
    folder.writeGbk(file(bookCount()), fixture::lessonText({passed}));
    // Kept as raw bytes, so that even a rewrite with the same text in another form would be
    // noticed.
    const QByteArray damaged = folder.readBytes(file(4));
    Form1 &f = startOn(lesson(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")));
    f.ShowResults();
    modal().clearRecord();
    f.ClearBookResultsCommand_Click();
    ASSERT_EQ(modal().shown().size(), 1u);
    EXPECT_EQ(modal().last().title, QStringLiteral("提示"));
    EXPECT_EQ(modal().last().prompt,
              QStringLiteral("本册成绩清除完毕\r\n以下课程的课文文件无法读取或保存，其成绩未能清除：第4课"));
    EXPECT_EQ(doneFlagOnDisk(1), QString());
    EXPECT_EQ(lesson::SplitLessonText(folder.readText(file(2))), QStringList{open});
    EXPECT_FALSE(folder.exists(file(3)));
    EXPECT_EQ(folder.readBytes(file(4)), damaged);
    EXPECT_EQ(folder.readText(file(5)), fixture::lessonText({open, open}) + QStringLiteral("\r\nnote"));
    EXPECT_EQ(lesson::SplitLessonText(folder.readText(file(bookCount()))), QStringList{open});
    // Only the marks open: a star in a title stays.
    EXPECT_EQ(folder.readText(kResults), QStringLiteral("^☆第1课^☆第2课 ★^☆第3课^☆第5课^"));
    EXPECT_FALSE(f.ResultsPicture.visible());
    EXPECT_EQ(f.WriteCountLabel.caption(), QStringLiteral("0"));
}

TEST_F(ResultsPanelTest, ADamagedResultsFileIsNeverWrittenAndShowsWhatCouldBeRead)
{
    // Breaks off inside the third entry, after two whole ones. The bytes are read back for the
    // comparisons and used again at the end of the test.
    folder.writeGbk(kResults, QStringLiteral("^☆第1课^☆第2课^★第"));
    const QByteArray cutOff = folder.readBytes(kResults);
    const struct {
        const char *name;
        // Bytes rather than text, because one case begins with a zero byte and needs its length
        // given.
        QByteArray bytes;
    } cases[] = {
        {"cut off", cutOff},
        {"not text", QByteArray("\x00\x01\xff\xfe garbage", 13)},
        {"a lesson", QByteArray("*^Hi$hi$^#x#0#1###*")},
        {"cut-off RTF", QByteArray("{\\rtf1\\ansi\\ansicpg936 ^\\'a1\\'ee\\'b5\\'da1\\'bf\\'ce^\\'a1\\'ee")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        folder.writeBytes(kResults, c.bytes);
        Form1 &f = startOn(lesson(QStringLiteral("1"), QString(), QStringLiteral("1")), LearnMode::DictationTest, 2);
        completeLesson(f);
        // The lesson is completed, and the learner told that the book's file could not take it.
        ASSERT_GE(modal().shown().size(), 2u);
        // The order matters: the lesson's completion is told first and the trouble with the book's
        // file after it. The size check above keeps the index from wrapping below zero.
        EXPECT_EQ(modal().shown()[modal().shown().size() - 2].prompt, QStringLiteral("本课已听写完成！"));
        EXPECT_EQ(modal().last().prompt, QStringLiteral("本册的成绩文件已损坏，无法读取，本课的听写成绩未能记入其中。"));
        modal().clearRecord();
        EXPECT_EQ(folder.readBytes(kResults), c.bytes);
        // Nothing here has called ShowResults: completing the lesson opened the panel, damaged
        // file or not.
        EXPECT_TRUE(f.ResultsPicture.visible());
        f.ClearResultsCommand_Click();
        EXPECT_EQ(modal().last().prompt,
                  QStringLiteral("本册的成绩文件已损坏，无法读取，本课的听写成绩未能记入其中。"));
        // The book's clear says, in its one box, that the file could not be cleared.
        modal().clearRecord();
        f.ClearBookResultsCommand_Click();
        ASSERT_EQ(modal().shown().size(), 1u);
        EXPECT_EQ(modal().last().prompt, QStringLiteral("本册的成绩文件已损坏，无法清除。"));
        EXPECT_EQ(modal().last().buttons, tk::vbOKOnly | tk::vbExclamation);
        EXPECT_EQ(folder.readBytes(kResults), c.bytes);
        // Ends this form before the next case starts its own; f must not be used after this.
        form.reset();
    }
    // What can be read of a file cut off after an entry is listed.
    folder.writeBytes(kResults, cutOff);
    Form1 &f = startOn(lesson(QString(), QString(), QString()));
    f.ShowResults();
    EXPECT_EQ(items(f.List4), QStringList({QStringLiteral("第1课"), QStringLiteral("第2课")}));
    // A book without a results file gets none.
    form.reset();
    folder.remove(kResults);
    // Keeps the next start from making a results file, so the one just removed stays away.
    makeResults = false;
    Form1 &g = startOn(lesson(QStringLiteral("1"), QString(), QStringLiteral("1")), LearnMode::DictationTest, 2);
    modal().clearRecord();
    completeLesson(g);
    EXPECT_EQ(modal().last().prompt, QStringLiteral("本课已听写完成！")) << "no file, nothing to tell";
    g.ShowResults();
    modal().clearRecord();
    g.ClearBookResultsCommand_Click();
    EXPECT_EQ(modal().last().prompt, QStringLiteral("本册成绩清除完毕")) << "nothing there to clear";
    EXPECT_FALSE(folder.exists(kResults));
    EXPECT_EQ(items(g.List3), QStringList{QStringLiteral("没有听写完成的课程")});
}

TEST_F(ResultsPanelTest, TheResultsAreThereAfterARestart)
{
    {
        // The block ends with the form, so the reference cannot be used once the form is gone.
        Form1 &f = startOn(lesson(QStringLiteral("1"), QString(), QStringLiteral("1")), LearnMode::DictationTest, 2);
        completeLesson(f);
        f.ExitCommand_Click();
        form.reset();
    }
    // The file comes from the fixture's setup, and only the entry of the completed lesson has
    // changed its mark.
    EXPECT_EQ(folder.readText(kResults), QStringLiteral("^★第1课^☆第2课^☆第3课^☆第4课^"));
    Form1 &g = start();
    EXPECT_EQ(g.WriteCountLabel.caption(), QStringLiteral("3"));
    EXPECT_EQ(g.Label1[Label1Index::DictationProgress].caption(), QStringLiteral("3 / 3"));
    // Before the panel is first shown, the list holds the entry with its star; ShowResults fills
    // it anew with the bare title.
    EXPECT_EQ(g.List3.list(0), QStringLiteral("★第1课"));
    g.ShowResults();
    EXPECT_EQ(items(g.List1), QStringList{QStringLiteral("本课已听写完成")});
    EXPECT_EQ(items(g.List3), QStringList{QStringLiteral("第1课")});
}

} // namespace
