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

// Every book keeps the catalogue's node range whatever its list holds: the lessons a missing or
// short list does not name are shown by their number, titles past the count are no lessons, and
// every other book's lessons open under their own titles.
TEST_F(Form1Test, MissingShortAndLongBookListsKeepEveryBooksNodes)
{
    folder.remove(QStringLiteral("SETTING/BookList/英语900句经典版.dat"));
    folder.writeGbk(QStringLiteral("SETTING/BookList/常用英语会话.dat"), QStringLiteral("^a^^c^"));
    QString longList = QStringLiteral("^");
    for (int k = 1; k <= 65; ++k)
        longList += QStringLiteral("Lesson %1^").arg(k);
    folder.writeGbk(QStringLiteral("SETTING/BookList/新英语900句.dat"), longList);
    Form1 &f = start();
    tk::Nodes &nodes = f.TreeView1.nodes();
    ASSERT_EQ(nodes.count(), 1715);
    for (const BookEntry &b : BookCatalog()) {
        SCOPED_TRACE(b.BookName.toStdString());
        ASSERT_NE(nodes.item(b.root), nullptr);
        EXPECT_EQ(nodes.item(b.root)->text(), b.BookName);
        EXPECT_EQ(nodes.item(b.root)->children(), b.count);
    }
    const struct {
        int node;
        const char *title;
    } titles[] = {
        // The long list, whose last five titles name nothing; the missing list; the short one
        // with a blank title; the last book's own list.
        {2, "Lesson 1"}, {61, "Lesson 60"}, {63, "第1课"},  {122, "第60课"},  {124, "a"},
        {125, "第2课"},  {126, "c"},        {127, "第4课"}, {1715, "第50课"},
    };
    for (const auto &t : titles)
        EXPECT_EQ(nodes.item(t.node)->text(), QString::fromUtf8(t.title)) << t.node;

    // Lessons of the books around the missing list open as themselves.
    folder.writeGbk(QStringLiteral("Book/常用英语会话/3.dat"),
                    fixture::lessonText({fixture::record("Three", "三", 0.5, 1)}));
    folder.writeGbk(QStringLiteral("Book/走遍美国/2.dat"), fixture::lessonText({fixture::record("Two", "二", 0.5, 1)}));
    const struct {
        int node;
        const char *book;
        int lesson;
        const char *title;
    } opens[] = {{126, "常用英语会话", 3, "c"}, {1446, "走遍美国", 2, "第2课"}, {3, "新英语900句", 2, "Lesson 2"}};
    for (const auto &o : opens) {
        SCOPED_TRACE(o.node);
        f.TreeView1.setSelectedItem(o.node);
        f.TreeView1_NodeClick(*nodes.item(o.node));
        EXPECT_EQ(f.BookName, QString::fromUtf8(o.book));
        EXPECT_EQ(f.LessonNum, o.lesson);
        EXPECT_EQ(f.Label1[Label1Index::LessonTitle].caption(), QString::fromUtf8(o.title));
        EXPECT_EQ(f.BasicLabel[1].caption(), f.LessonText.section(QLatin1Char('*'), 1, 1));
    }
}

// A title the tree made up may be another lesson's entry in the book's results: a lesson opened
// under one records nothing there, neither its completion nor its clear.
TEST_F(Form1Test, ALessonWithoutItsListsTitleRecordsNoResult)
{
    folder.remove(QStringLiteral("SETTING/BookList/英语900句经典版.dat"));
    folder.writeGbk(QStringLiteral("Book/英语900句经典版/1.dat"),
                    fixture::lessonText({fixture::record("See you", "再见", 0.5, 1.2)}));
    const QString results = QStringLiteral("SETTING/Results/英语900句经典版.dat");
    folder.writeGbk(results, QStringLiteral("^☆第1课^★第2课^"));
    const QByteArray before = folder.readBytes(results);
    folder.writeGbk(QStringLiteral("SETTING/Set.dat"), fixture::setDat({{1, "63"}, {2, "1"}, {3, "4"}}));
    Form1 &f = start();
    ASSERT_EQ(f.BookName, QStringLiteral("英语900句经典版"));
    ASSERT_EQ(f.Label1[Label1Index::LessonTitle].caption(), QStringLiteral("第1课"));
    for (const QChar c : QStringLiteral("see you "))
        f.WriteWordText.setSelText(QString(c));
    EXPECT_EQ(f.WriteCountLabel.caption(), QStringLiteral("1"));
    EXPECT_EQ(modal().last().prompt, QStringLiteral("本课已听写完成！"));
    EXPECT_TRUE(f.ResultsPicture.visible());
    EXPECT_EQ(folder.readBytes(results), before);
    f.ClearResultsCommand_Click();
    EXPECT_EQ(f.WriteCountLabel.caption(), QStringLiteral("0"));
    EXPECT_EQ(folder.readBytes(results), before);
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
