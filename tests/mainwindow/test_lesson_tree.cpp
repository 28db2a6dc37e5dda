/*
 * Drives the main window's lesson tree and checks what it does to the open lesson and to the files
 * on disk. A test lays out the folder first and then calls start(), because the book lists and the
 * saved place are read there. Node indexes start at 1 and run through the books in catalogue
 * order, a book's own node coming just before its lessons. A click is made by selecting a node and
 * calling the click handler directly, after which lesson state, labels and stored bytes are
 * compared. The last tests follow the lesson text back into its file, or into a message when it
 * cannot be written.
 */
#include "form1_fixture.h"

#include "toolkit/modal.h"

namespace {

using fixture::Form1Test;

TEST_F(Form1Test, TreeListsEveryBookCollapsedInCatalogueOrder)
{
    Form1 &f = start();
    tk::Nodes &nodes = f.TreeView1.nodes();
    // Books and lessons share one index range, so a lesson too many or too few in a list changes
    // this total.
    ASSERT_EQ(nodes.count(), 1715);
    for (const BookEntry &b : BookCatalog()) {
        tk::Node *book = nodes.item(b.root);
        ASSERT_NE(book, nullptr);
        EXPECT_EQ(book->key(), b.BookName);
        EXPECT_EQ(book->text(), b.BookName);
        EXPECT_EQ(book->image(), 2);
        EXPECT_EQ(book->children(), b.count);
        // The node after a book's root is its first lesson; it carries image 1 where the book
        // carries 2.
        EXPECT_EQ(nodes.item(b.root + 1)->image(), 1);
        // Only the current lesson's book is opened, by selecting its node.
        EXPECT_EQ(book->expanded(), b.root == 1) << b.root;
    }
    EXPECT_EQ(f.TreeView1.selectedItem()->index(), 2);
    EXPECT_EQ(nodes.item(2)->fullPath(), QStringLiteral("新英语900句\\第1课"));
    EXPECT_EQ(nodes.item(1700)->backColor(), f.TextPicture.backColor());
    EXPECT_EQ(f.TreeView1.backColor(), f.TextPicture.backColor());
    EXPECT_TRUE(f.TreeView1.hasLines());
}

TEST_F(Form1Test, MissingOrShortBookListShiftsTheLaterNodes)
{
    folder.remove(QStringLiteral("SETTING/BookList/英语900句经典版.dat"));
    // The three carets give two lessons: the book stands at node 62, its lessons at 63 and 64, and
    // the next book at 65.
    folder.writeGbk(QStringLiteral("SETTING/BookList/常用英语会话.dat"), QStringLiteral("^a^b^c"));
    Form1 &f = start();
    EXPECT_EQ(f.TreeView1.nodes().item(62)->text(), QStringLiteral("常用英语会话"));
    EXPECT_EQ(f.TreeView1.nodes().item(62)->children(), 2);
    EXPECT_EQ(f.TreeView1.nodes().item(65)->text(), QStringLiteral("英语口语8000句"));
}

TEST_F(Form1Test, ClickingALessonOpensItAtItsFirstSentence)
{
    Form1 &f = start();
    // The start restores the saved sentence, here 2, whereas a click goes to sentence 1.
    ASSERT_EQ(f.SenIndex, 2);
    // The same lesson, clicked again, opens at sentence 1.
    f.TreeView1_NodeClick(*f.TreeView1.nodes().item(2));
    EXPECT_EQ(f.SenIndex, 1);
    f.TreeView1.setSelectedItem(3);
    f.TreeView1_NodeClick(*f.TreeView1.nodes().item(3));
    EXPECT_EQ(f.LessonNodeIndex, 3);
    // Node 3 less the book's root node 1 gives lesson 2.
    EXPECT_EQ(f.LessonNum, 2);
    EXPECT_EQ(f.SenCountLabel.caption(), QStringLiteral("1"));
    EXPECT_EQ(f.Label1[Label1Index::LessonTitle].caption(), QStringLiteral("第2课"));
}

TEST_F(Form1Test, BookNodesAndMissingLessonsKeepTheLessonThatIsOpen)
{
    Form1 &f = start();
    // Kept to prove that a refused opening leaves the open lesson's file byte for byte as it was.
    const QByteArray before = folder.readBytes(QStringLiteral("Book/新英语900句/1.dat"));
    f.TreeView1.setSelectedItem(1);
    f.TreeView1_NodeClick(*f.TreeView1.nodes().item(1));
    EXPECT_EQ(f.LessonNodeIndex, 2);

    // Lesson 3 has no file; lesson 4's file holds no sentence: both count as missing.
    folder.writeGbk(QStringLiteral("Book/新英语900句/4.dat"), QStringLiteral("*"));
    for (int node : {4, 5}) {
        // The selection moves first, as in a real click, so a refusal has to put it back on node
        // 2.
        f.TreeView1.setSelectedItem(node);
        f.TreeView1_NodeClick(*f.TreeView1.nodes().item(node));
        EXPECT_EQ(f.LessonNodeIndex, 2) << node;
        EXPECT_EQ(f.LessonNum, 1) << node;
        EXPECT_EQ(f.BookName, QStringLiteral("新英语900句")) << node;
        EXPECT_EQ(f.TreeView1.selectedItem()->index(), 2) << node;
        EXPECT_EQ(f.SenCountLabel.caption(), QStringLiteral("3")) << node;
        EXPECT_EQ(f.Label1[Label1Index::LessonTitle].caption(), QStringLiteral("第1课")) << node;
    }
    EXPECT_EQ(folder.readBytes(QStringLiteral("Book/新英语900句/1.dat")), before);
    EXPECT_FALSE(folder.exists(QStringLiteral("Book/新英语900句/3.dat")));
}

TEST_F(Form1Test, TreeTakesTheFocusOnlyOnItsFirstFourMoves)
{
    Form1 &f = start();
    // Nonzero counts make it visible that moving over the tree sets both of the other counters to
    // 0.
    f.TextHoverCount = 3;
    f.AllHoverCount = 7;
    for (int i = 0; i < 6; ++i)
        f.TreeView1_MouseMove(0, 0, 10, 10);
    EXPECT_EQ(f.TreeHoverCount, 6);
    EXPECT_EQ(f.TextHoverCount, 0);
    EXPECT_EQ(f.AllHoverCount, 0);
}

TEST_F(Form1Test, SaveWritesTheRecordsToTheLessonThatWasOpened)
{
    Form1 &f = start();
    f.BasicLabel[1].setCaption(f.BasicLabel[1].caption().replace(QStringLiteral("##"), QStringLiteral("#笔记#")));
    // The tree has moved on without opening another lesson.
    f.LessonNodeIndex = 500;
    // Node 500 is not the open lesson, yet the save below still has to land in 1.dat.
    f.GetBookLesson();
    f.SaveLesson();
    tk::RichTextStore reread;
    ASSERT_TRUE(reread.loadFile(folder.filePath(QStringLiteral("Book/新英语900句/1.dat"))));
    EXPECT_EQ(reread.text(), f.LessonText);
    EXPECT_TRUE(reread.text().contains(QStringLiteral("#笔记#")));
    // The lesson's three sentences go with four stars, one more than the sentences.
    EXPECT_EQ(reread.text().count(QLatin1Char('*')), 4);
    EXPECT_EQ(static_cast<int>(modal().shown().size()), 0);
}

TEST_F(Form1Test, SaveWithoutALessonWritesNothingAndAFailedSaveIsShown)
{
    // Field 1 is the lesson node; 0 names no lesson, so the window starts with none loaded.
    folder.writeGbk(QStringLiteral("SETTING/Set.dat"), fixture::setDat({{1, "0"}}));
    {
        Form1 &f = start();
        ASSERT_FALSE(f.LessonLoaded);
        f.SaveLesson();
        EXPECT_EQ(QDir(folder.filePath(QStringLiteral("Book/新英语900句"))).entryList(QDir::Files).size(), 2);
        EXPECT_EQ(static_cast<int>(modal().shown().size()), 0);
        // Ends the first window before Set.dat is replaced; the inner scope keeps its reference
        // from outliving it.
        form.reset();
    }
    folder.writeGbk(QStringLiteral("SETTING/Set.dat"), fixture::setDat());
    Form1 &f = start();
    // The lesson's folder is gone: the save cannot be made, and the learner is told.
    folder.remove(QStringLiteral("Book/新英语900句"));
    f.SaveLesson();
    ASSERT_EQ(static_cast<int>(modal().shown().size()), 1);
    EXPECT_EQ(modal().last().title, QStringLiteral("提示"));
    EXPECT_TRUE(modal().last().prompt.contains(QStringLiteral("无法保存")));
    EXPECT_FALSE(folder.exists(QStringLiteral("Book/新英语900句/1.dat")));
}

} // namespace
