// The fixed library of kolvane: 25 books in tree order. A book's node is `root`, its lesson k is
// node root + k; the ranges are fixed here and never read back from the tree.
#pragma once

#include <QString>
#include <array>

struct BookEntry {
    QString BookName;
    int root;
    int count;
};

inline constexpr int kBookCount = 25;

const std::array<BookEntry, kBookCount> &BookCatalog();

// The node index just past the last lesson of the last book.
int BookCatalogBound();
