// The lesson tree's control: node numbers, keys and full paths, selection by code against
// the learner's clicks, colours of the whole window, the line style, and the full-size tree.
#include "tests/toolkit/test_inputs_events.h"

#include "artwork/artwork.h"
#include "toolkit/form.h"
#include "toolkit/treeview.h"

#include <QImage>
#include <QScrollBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using inputs::EventLog;

class Tree : public ::testing::Test {
protected:
    void SetUp() override
    {
        images.add(tk::art::picture(QStringLiteral("tree.lesson")));
        images.add(tk::art::picture(QStringLiteral("tree.book")));
        form.move(0, 0, 4500, 7500);
        tree.setContainer(&form);
        tree.move(75, 120, 2885, 6000);
        tree.setFontName(QStringLiteral("新宋体"));
        tree.setImageList(&images);
        tree.nodeClick = [this](tk::Node &n) {
            // What the handler finds when it asks the tree for its selected node.
            clicked << QStringLiteral("%1 %2").arg(n.index()).arg(tree.selectedItem() ? tree.selectedItem()->index() : 0);
        };
        log.attach(tree, QStringLiteral("tree"));
        form.show();
        QApplication::processEvents();
        log.take();
    }

    // Books as the start-up reads them: the book's node, then one child per title.
    void addBook(const QString &name, const QStringList &titles)
    {
        ASSERT_NE(tree.nodes().add({}, name, name, 2), nullptr);
        for (const QString &t : titles)
            ASSERT_NE(tree.nodes().add(name, {}, t, 1), nullptr);
    }

    void addSampleBooks()
    {
        addBook(QStringLiteral("新英语900句"), {QStringLiteral("Greetings"), QStringLiteral("Introductions"),
                                               QStringLiteral("Farewells")});
        addBook(QStringLiteral("英语900句经典版"), {QStringLiteral("第一课"), QStringLiteral("第二课")});
    }

    QTreeWidget *widget() const { return static_cast<QTreeWidget *>(tree.widget()); }
    QWidget *viewport() const { return widget()->viewport(); }
    QPoint labelOf(int index) const
    {
        const QRect r = widget()->visualItemRect(tree.nodes().item(index)->item());
        return QPoint(r.left() + 24, r.center().y());
    }
    QImage grabTree() const { return tree.widget()->grab().toImage(); }

    tk::ImageList images;
    tk::Form form;
    tk::TreeView tree;
    QStringList clicked; // "node selected-at-the-time" per NodeClick
    EventLog log;
};

TEST_F(Tree, NodesAreNumberedInAddingOrderWithKeysPathsAndFamilies)
{
    addSampleBooks();
    tk::Nodes &nodes = tree.nodes();
    ASSERT_EQ(nodes.count(), 7);
    struct Expect {
        int index;
        const char *path;
        int children;
        int parent;
        int image;
    };
    const Expect table[] = {
        {1, "新英语900句", 3, 0, 2},
        {2, "新英语900句\\Greetings", 0, 1, 1},
        {4, "新英语900句\\Farewells", 0, 1, 1},
        {5, "英语900句经典版", 2, 0, 2},
        {7, "英语900句经典版\\第二课", 0, 5, 1},
    };
    for (const Expect &e : table) {
        SCOPED_TRACE(e.index);
        tk::Node *n = nodes.item(e.index);
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->index(), e.index);
        EXPECT_EQ(n->fullPath(), QString::fromUtf8(e.path));
        EXPECT_EQ(n->children(), e.children);
        EXPECT_EQ(n->parent() ? n->parent()->index() : 0, e.parent);
        EXPECT_EQ(n->image(), e.image);
    }
    // An empty book list gives a book without lessons; keys are found whatever the letter case.
    addBook(QStringLiteral("Varenko疯狂英语365句"), {});
    tk::Node *empty = nodes.item(QStringLiteral("varenko疯狂英语365句"));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->index(), 8);
    EXPECT_EQ(empty->children(), 0);
    EXPECT_EQ(nodes.item(1)->child()->index(), 2);
    EXPECT_EQ(nodes.item(2)->next()->index(), 3);
    EXPECT_EQ(nodes.item(4)->next(), nullptr);
    EXPECT_EQ(nodes.item(5)->next(), empty);
    EXPECT_EQ(nodes.item(2)->key(), QString());

    // Refused: an unknown parent (by key or number), a key that is taken. Nothing is added.
    EXPECT_EQ(nodes.add(QStringLiteral("没有这本书"), {}, QStringLiteral("x"), 1), nullptr);
    EXPECT_EQ(nodes.add(99, {}, QStringLiteral("x"), 1), nullptr);
    EXPECT_EQ(nodes.add({}, QStringLiteral("新英语900句"), QStringLiteral("again"), 2), nullptr);
    EXPECT_EQ(nodes.count(), 8);
    EXPECT_EQ(nodes.item(0), nullptr);
    EXPECT_EQ(nodes.item(9), nullptr);
    // A title may be empty, and a child can be added under a node named by its number.
    tk::Node *blank = nodes.add(5, {}, {}, 1);
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->fullPath(), QStringLiteral("英语900句经典版\\"));
    EXPECT_EQ(blank->index(), 9);
}

// Every node shows the picture of its image number as the list holds it when the node gets it:
// nodes of one number share it, and a list filled anew gives the nodes its new pictures.
TEST_F(Tree, NodesShowTheirImagesPictureAsTheListHoldsIt)
{
    addSampleBooks();
    auto shown = [&](int index) {
        return tree.nodes().item(index)->item()->icon(0).pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    };
    auto picture = [](const char *name) {
        return tk::art::picture(QString::fromLatin1(name)).toImage().convertToFormat(QImage::Format_ARGB32);
    };
    for (int book : {1, 5})
        EXPECT_EQ(shown(book), picture("tree.book")) << book;
    for (int lesson : {2, 3, 4, 6, 7})
        EXPECT_EQ(shown(lesson), picture("tree.lesson")) << lesson;

    images.clear();
    images.add(tk::art::picture(QStringLiteral("tree.book")));
    images.add(tk::art::picture(QStringLiteral("tree.lesson")));
    tree.setImageList(&images);
    EXPECT_EQ(shown(1), picture("tree.lesson"));
    EXPECT_EQ(shown(2), picture("tree.book"));
    EXPECT_EQ(shown(7), picture("tree.book"));
}

TEST_F(Tree, SelectionByCodeShowsTheNodeAndRaisesNothing)
{
    addSampleBooks();
    EXPECT_EQ(tree.selectedItem(), nullptr);
    ASSERT_TRUE(tree.setSelectedItem(6));
    ASSERT_NE(tree.selectedItem(), nullptr);
    EXPECT_EQ(tree.selectedItem()->index(), 6);
    EXPECT_TRUE(tree.nodes().item(5)->expanded());  // its book opened to show it
    EXPECT_FALSE(tree.nodes().item(1)->expanded()); // no other book did
    EXPECT_TRUE(clicked.isEmpty());

    // A number that names no node selects nothing and keeps the selection.
    EXPECT_FALSE(tree.setSelectedItem(0));
    EXPECT_FALSE(tree.setSelectedItem(99));
    EXPECT_EQ(tree.selectedItem()->index(), 6);
    tree.nodes().item(3)->setSelected(true);
    EXPECT_EQ(tree.selectedItem()->index(), 3);
    EXPECT_TRUE(tree.nodes().item(3)->selected());
    EXPECT_FALSE(tree.nodes().item(6)->selected());
    EXPECT_TRUE(clicked.isEmpty());
    EXPECT_EQ(log.take(), "");
}

TEST_F(Tree, LearnersClickSelectsFirstThenRaisesNodeClick)
{
    addSampleBooks();
    tree.setSelectedItem(2);
    inputs::click(viewport(), labelOf(3));
    EXPECT_EQ(clicked, QStringList{QStringLiteral("3 3")});
    EXPECT_EQ(log.take(), "tree.MouseDown 1 | tree.MouseUp 1");

    // Clicking the selected node again is a click all the same (the same lesson reopens).
    inputs::click(viewport(), labelOf(3));
    EXPECT_EQ(clicked.size(), 2);

    // A book node's click reaches the handler too; the handler tells books from lessons.
    clicked.clear();
    inputs::click(viewport(), labelOf(5));
    EXPECT_EQ(clicked, QStringList{QStringLiteral("5 5")});

    // The +/- box opens and closes without selecting or clicking.
    clicked.clear();
    tk::Node *book = tree.nodes().item(5);
    const QRect row = widget()->visualItemRect(book->item());
    const bool wasOpen = book->expanded();
    inputs::click(viewport(), QPoint(row.left() - widget()->indentation() / 2, row.center().y()));
    EXPECT_NE(book->expanded(), wasOpen);
    EXPECT_EQ(tree.selectedItem()->index(), 5);
    EXPECT_TRUE(clicked.isEmpty());

    // The right button and a press released elsewhere do not select or click: after a press
    // dragged away the node that was selected is selected again, so the tree never shows a
    // lesson that was not opened.
    inputs::click(viewport(), labelOf(2), Qt::RightButton);
    EXPECT_EQ(tree.selectedItem()->index(), 5);
    inputs::press(viewport(), labelOf(2));
    inputs::release(viewport(), QPoint(labelOf(2).x(), viewport()->height() - 2));
    EXPECT_EQ(tree.selectedItem()->index(), 5);
    inputs::press(viewport(), labelOf(3));
    inputs::sendMouse(viewport(), QEvent::MouseMove, labelOf(4), Qt::NoButton, Qt::LeftButton);
    inputs::release(viewport(), labelOf(4));
    EXPECT_EQ(tree.selectedItem()->index(), 5);
    EXPECT_TRUE(clicked.isEmpty());
    // Nor does a click beside a lesson, on the lines left of its picture.
    const QRect lesson = widget()->visualItemRect(tree.nodes().item(3)->item());
    inputs::click(viewport(), QPoint(lesson.left() - 4, lesson.center().y()));
    EXPECT_EQ(tree.selectedItem()->index(), 5);
    EXPECT_TRUE(clicked.isEmpty());
    log.take();

    // Keys move the selection without NodeClick: PageDown over the tree is no lesson change.
    tree.setSelectedItem(2);
    inputs::key(tree.widget(), Qt::Key_Down);
    EXPECT_EQ(tree.selectedItem()->index(), 3);
    EXPECT_TRUE(clicked.isEmpty());
    EXPECT_EQ(log.take(), "tree.KeyDown 40 0 | tree.KeyUp 40");
}

// The tree does not jump to the selected node when a click gives the selection back to it.
TEST_F(Tree, AClickBesideANodeKeepsTheSelectionWhereItIsScrolledAway)
{
    QStringList titles;
    for (int i = 1; i <= 60; ++i)
        titles << QStringLiteral("第%1课").arg(i);
    addBook(QStringLiteral("新英语900句"), titles);
    tree.nodes().item(1)->setExpanded(true);
    tree.setSelectedItem(2);
    QScrollBar *bar = widget()->verticalScrollBar();
    bar->setValue(bar->maximum());
    ASSERT_GT(bar->value(), 0);
    const int scrolled = bar->value();
    const QRect lesson = widget()->visualItemRect(tree.nodes().item(55)->item());
    ASSERT_TRUE(viewport()->rect().contains(lesson.center()));
    inputs::click(viewport(), QPoint(lesson.left() - 4, lesson.center().y()));
    EXPECT_EQ(tree.selectedItem()->index(), 2);
    EXPECT_EQ(bar->value(), scrolled);
    EXPECT_TRUE(clicked.isEmpty());
}

TEST_F(Tree, DoubleClickOpensTheBookWithOneNodeClick)
{
    addSampleBooks();
    tk::Node *book = tree.nodes().item(1);
    const QPoint at = labelOf(1);
    inputs::press(viewport(), at);
    inputs::release(viewport(), at);
    inputs::sendMouse(viewport(), QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    inputs::release(viewport(), at);
    EXPECT_TRUE(book->expanded());
    EXPECT_EQ(clicked, QStringList{QStringLiteral("1 1")});
    EXPECT_EQ(log.take(), "tree.MouseDown 1 | tree.MouseUp 1 | tree.DblClick | tree.MouseUp 1");
}

TEST_F(Tree, MouseMoveReportsTwipsOfTheWholeControl)
{
    addSampleBooks();
    double x = -1, y = -1;
    int button = -1;
    tree.events().mouseMove = [&](int, int b, int, double mx, double my) {
        button = b;
        x = mx;
        y = my;
    };
    const QPoint inViewport(20, 10);
    inputs::sendMouse(viewport(), QEvent::MouseMove, inViewport, Qt::NoButton, Qt::NoButton);
    const QPoint inTree = viewport()->mapTo(tree.widget(), inViewport);
    EXPECT_EQ(button, 0);
    EXPECT_DOUBLE_EQ(x, inTree.x() * 15.0);
    EXPECT_DOUBLE_EQ(y, inTree.y() * 15.0);
    EXPECT_EQ(tree.hitTest(x, y), tree.nodes().item(1));
    EXPECT_EQ(tree.hitTest(x, tree.height() - 30), nullptr);
}

TEST_F(Tree, BackColourFillsTheWholeWindowAndNodesTakeTheirOwn)
{
    addSampleBooks();
    const int cream = tk::RGB(255, 250, 230);
    EXPECT_EQ(tree.nodes().item(2)->backColor(), tree.backColor()); // unset: the tree's
    for (int i = 1; i <= tree.nodes().count(); ++i)
        tree.nodes().item(i)->setBackColor(cream);
    tree.setBackColor(cream);
    tree.nodes().item(2)->setForeColor(tk::RGB(200, 0, 0));
    EXPECT_EQ(tree.nodes().item(2)->backColor(), cream);
    EXPECT_EQ(tree.nodes().item(2)->foreColor(), tk::RGB(200, 0, 0));
    EXPECT_EQ(tree.nodes().item(3)->foreColor(), tree.foreColor());

    QApplication::processEvents();
    const QImage img = grabTree();
    const QColor expected(255, 250, 230);
    // The empty area below the last node, and the space right of a node's text.
    const QPoint vpOrigin = viewport()->mapTo(tree.widget(), QPoint(0, 0));
    EXPECT_EQ(img.pixelColor(vpOrigin + QPoint(viewport()->width() / 2, viewport()->height() - 5)), expected);
    const QRect row = widget()->visualItemRect(tree.nodes().item(1)->item());
    EXPECT_EQ(img.pixelColor(vpOrigin + QPoint(viewport()->width() - 5, row.center().y())), expected);
}

TEST_F(Tree, LinesSwitchOffAndOnWithTheirStyleBit)
{
    addSampleBooks();
    tree.setSelectedItem(3);
    QApplication::processEvents();
    const int style = tree.windowStyle();
    ASSERT_TRUE(style & tk::TreeView::HasLines);
    const QImage withLines = grabTree();
    // The start-up's sequence: the style without the lines bit, then the style as it was.
    tree.setWindowStyle(style - tk::TreeView::HasLines);
    EXPECT_FALSE(tree.hasLines());
    const QImage withoutLines = grabTree();
    tree.setWindowStyle(style);
    EXPECT_TRUE(tree.hasLines());
    EXPECT_NE(withLines, withoutLines);
    EXPECT_EQ(grabTree(), withLines);
}

TEST_F(Tree, FullCatalogueKeepsTheNumbersTheLessonMappingExpects)
{
    // Lesson counts of the 25 books in tree order; the roots follow from them.
    const int counts[] = {60, 60, 105, 184, 60, 100, 45, 100, 60, 60, 30, 30, 30,
                          75, 20, 15, 81, 30, 72, 96, 60, 48, 78, 141, 50};
    int root = 1;
    for (int b = 0; b < 25; ++b) {
        const QString name = QStringLiteral("Book%1").arg(b + 1);
        tk::Node *book = tree.nodes().add({}, name, name, 2);
        ASSERT_NE(book, nullptr);
        EXPECT_EQ(book->index(), root);
        for (int k = 1; k <= counts[b]; ++k)
            tree.nodes().add(name, {}, QStringLiteral("Lesson %1").arg(k), 1);
        root += counts[b] + 1;
    }
    EXPECT_EQ(root, 1716);
    EXPECT_EQ(tree.nodes().count(), 1715);
    EXPECT_EQ(tree.nodes().item(1665)->key(), QStringLiteral("Book25"));
    EXPECT_EQ(tree.nodes().item(1715)->fullPath(), QStringLiteral("Book25\\Lesson 50"));
    for (int i = 1; i <= tree.nodes().count(); ++i)
        tree.nodes().item(i)->setBackColor(tk::RGB(255, 255, 255));
    ASSERT_TRUE(tree.setSelectedItem(1700));
    EXPECT_TRUE(tree.nodes().item(1665)->expanded());
    EXPECT_TRUE(clicked.isEmpty());
}

} // namespace
