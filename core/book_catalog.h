// The fixed library of kolvane: 25 books in tree order. A book's node is `root`, its lesson k is
// node root + k; the ranges are fixed here and never read back from the tree.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

struct BookEntry {
    QString BookName;
    int root;
    int count;
};

inline constexpr int kBookCount = 25;

const std::array<BookEntry, kBookCount> &BookCatalog();

// The node index just past the last lesson of the last book.
int BookCatalogBound();

// The book and lesson of a tree node: only a lesson node of the catalogue's fixed ranges
// (both bounds strict) has one; a book node, 0, 1 and 1716 and above have none.
struct BookLesson {
    QString BookName;
    int LessonNum = 0;
};
std::optional<BookLesson> BookLessonOfNode(int nodeIndex);

// The lesson titles of a book list's plain text: "^" title1 "^" ... titleN "^". The first
// character is never read as a title and text after the last "^" is ignored.
QStringList ParseBookList(const QString &text);
