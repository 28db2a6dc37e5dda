// The lesson tree: the fixed catalogue mapped to nodes, the book lists read into it, and the
// opening of a lesson by a click on its node.
#include "mainwindow/form1.h"

#include "core/book_catalog.h"
#include "core/paths.h"

void Form1::GetBookLesson()
{
    if (const auto bl = BookLessonOfNode(LessonNodeIndex)) {
        BookName = bl->BookName;
        LessonNum = bl->LessonNum;
    }
}

void Form1::LoadBookList(int lessonCount)
{
    // The nodes are the catalogue's whatever the list holds, since a node stands for its book
    // and lesson by its place alone: a list that is missing or short would shift every later
    // book onto other books' lessons. A lesson the list does not name is shown by its number;
    // titles past the book's count name no lesson of it.
    QStringList titles;
    if (BookListRichTextBox.loadFile(
            tk::appPath(QStringLiteral("\\SETTING\\BookList\\") + ListBookName + QStringLiteral(".dat"))))
        titles = ParseBookList(BookListRichTextBox.text());
    tk::Node *book = TreeView1.nodes().add({}, ListBookName, ListBookName, 2);
    if (!book)
        return;
    for (int n = 1; n <= lessonCount; ++n) {
        const bool listed = n <= titles.size() && !titles[n - 1].trimmed().isEmpty();
        tk::Node *lesson =
            TreeView1.nodes().add(book, QString(), listed ? titles[n - 1] : QStringLiteral("第%1课").arg(n), 1);
        if (lesson && !listed)
            UntitledLessonNodes.insert(lesson->index());
    }
}

void Form1::BuildLessonTree()
{
    TreeView1.setImageList(&ImageList1);
    UntitledLessonNodes.clear();
    for (const BookEntry &b : BookCatalog()) {
        ListBookName = b.BookName;
        LoadBookList(b.count);
    }
    TreeView1.setSelectedItem(LessonNodeIndex);
    const int colour = TextPicture.backColor();
    for (int i = 1; i <= TreeView1.nodes().count(); ++i)
        TreeView1.nodes().item(i)->setBackColor(colour);
    TreeView1.setBackColor(colour);
    // Lines off and on again, so they are drawn over the new colour.
    TreeView1.setHasLines(false);
    TreeView1.setHasLines(true);
}

void Form1::TreeView1_NodeClick(tk::Node &node)
{
    tk::Node *selected = TreeView1.selectedItem();
    if (!selected)
        selected = &node;
    if (selected->children() > 0)
        return;
    LessonNodeIndex = selected->index();
    GetBookLesson();
    LastSenIndex = 1;
    LoadLesson();
}

void Form1::TreeView1_MouseMove(int, int, double, double)
{
    AllHoverCount = 0;
    TextHoverCount = 0;
    ++TreeHoverCount;
    if (TreeHoverCount < 5)
        TreeView1.setFocus();
}
