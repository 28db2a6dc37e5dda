/*
 * Maps tree nodes to books and lessons through one fixed table, and splits a book's list text into
 * titles. The node look-up takes the next row's root, or the bound after the last row, as the end
 * of a book, so the rows must stay in ascending root order. The title parser doesn't use the
 * table, nor check its result against a lesson count.
 */
#include "core/book_catalog.h"

const std::array<BookEntry, kBookCount> &BookCatalog()
{
    // Each root is the previous root + its lesson count + 1. The tree keeps these ranges whatever
    // the book lists hold, so that every node maps to its own book and lesson.
    static const std::array<BookEntry, kBookCount> catalog{{
        {QStringLiteral("新英语900句"), 1, 60},
        {QStringLiteral("英语900句经典版"), 62, 60},
        {QStringLiteral("常用英语会话"), 123, 105},
        {QStringLiteral("英语口语8000句"), 229, 184},
        {QStringLiteral("新东方英语900句"), 414, 60},
        {QStringLiteral("英语口语900句"), 475, 100},
        {QStringLiteral("出国实用英语会话"), 576, 45},
        {QStringLiteral("办公室实用英语口语"), 622, 100},
        {QStringLiteral("新英语900句基础篇"), 723, 60},
        {QStringLiteral("新英语900句生活篇"), 784, 60},
        {QStringLiteral("轻松美语会话"), 845, 30},
        {QStringLiteral("真实生活口语"), 876, 30},
        {QStringLiteral("英语会话300句"), 907, 30},
        {QStringLiteral("雅思口语900句"), 938, 75},
        {QStringLiteral("英语会话入门教程"), 1014, 20},
        {QStringLiteral("Varenko疯狂英语365句"), 1035, 15},
        {QStringLiteral("英语会话800句"), 1051, 81},
        {QStringLiteral("商务英语口语900句"), 1133, 30},
        {QStringLiteral("新概念英语第一册"), 1164, 72},
        {QStringLiteral("新概念英语第二册"), 1237, 96},
        {QStringLiteral("新概念英语第三册"), 1334, 60},
        {QStringLiteral("新概念英语第四册"), 1395, 48},
        {QStringLiteral("走遍美国"), 1444, 78},
        {QStringLiteral("纵横美国"), 1523, 141},
        {QStringLiteral("英语900句视频版"), 1665, 50},
    }};
    return catalog;
}

int BookCatalogBound()
{
    // The last root 1665 + its 50 lessons + 1; a change to the last row must be carried over here
    // by hand.
    return 1716;
}

std::optional<BookLesson> BookLessonOfNode(int nodeIndex)
{
    const auto &books = BookCatalog();
    for (size_t k = 0; k < books.size(); ++k) {
        const int nextRoot = k + 1 < books.size() ? books[k + 1].root : BookCatalogBound();
        // Node 61 is lesson 60 of the first book, 62 is the second book's root and matches no row,
        // 63 is its lesson 1.
        if (books[k].root < nodeIndex && nodeIndex < nextRoot)
            return BookLesson{books[k].BookName, nodeIndex - books[k].root};
    }
    return std::nullopt;
}

QStringList ParseBookList(const QString &text)
{
    QStringList titles;
    qsizetype p = 0; // 0-based index of the "^" the next title follows
    while (true) {
        // Starting at p + 1 steps past the opening mark: "^a^b^" gives "a" (q = 2), then "b" (q =
        // 4); "^^" gives one empty title, empty text none.
        const qsizetype q = text.indexOf(QLatin1Char('^'), p + 1);
        if (q < 0)
            break;
        titles << text.mid(p + 1, q - p - 1);
        if (q == text.size() - 1)
            break;
        p = q;
    }
    return titles;
}
