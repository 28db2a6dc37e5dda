// The yardstick of kolvane's start-up: a bare Qt window of kolvane's size holding a tree of the
// same 1,715 items (the 25 books and their lessons), and nothing else. The start-up benchmark
// measures both to their first painted frame in the same run.
#include "core/book_catalog.h"

#include <QApplication>
#include <QTreeWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTreeWidget tree;
    tree.setHeaderHidden(true);
    tree.resize(808, 605);
    QList<QTreeWidgetItem *> books;
    for (const BookEntry &b : BookCatalog()) {
        auto *book = new QTreeWidgetItem({b.BookName});
        for (int k = 1; k <= b.count; ++k)
            book->addChild(new QTreeWidgetItem({QStringLiteral("第%1课").arg(k)}));
        books << book;
    }
    tree.addTopLevelItems(books);
    tree.show();
    return app.exec();
}
