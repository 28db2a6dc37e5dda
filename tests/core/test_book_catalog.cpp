#include "core/book_catalog.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

namespace {

struct NodeCase {
    int node;
    const char *book; // nullptr: no lesson
    int lesson;
};

// A lesson number is the node minus the book's root. With root 1, node 61 is lesson 60; node 62 is
// the next book's root and so no lesson, and 63 is that book's lesson 1.
TEST(BookCatalogTest, NodesMapToLessonsOnlyInsideTheStrictRanges)
{
    const NodeCase cases[] = {
        {2, "新英语900句", 1},        {61, "新英语900句", 60},    {62, nullptr, 0},
        {63, "英语900句经典版", 1},   {1715, "英语900句视频版", 50}, {1716, nullptr, 0},
        {0, nullptr, 0},            {1, nullptr, 0},            {-5, nullptr, 0},
        {1444, nullptr, 0},         {1445, "走遍美国", 1},       {1238, "新概念英语第二册", 1},
        {228, "常用英语会话", 105},   {100000, nullptr, 0},
    };
    for (const NodeCase &c : cases) {
        const auto got = BookLessonOfNode(c.node);
        if (!c.book) {
            EXPECT_FALSE(got.has_value()) << c.node;
            continue;
        }
        ASSERT_TRUE(got.has_value()) << c.node;
        EXPECT_EQ(got->BookName, QString::fromUtf8(c.book)) << c.node;
        EXPECT_EQ(got->LessonNum, c.lesson) << c.node;
    }
}

// Every node from just below the first book to just past the bound, and the extremes of an
// int, against the rule stated from the counts alone: the book whose root lies 1 to count below
// the node, the roots laid end to end from 1, each book taking its own node and its lessons.
TEST(BookCatalogTest, EveryNodeAndTheIntExtremesMapByTheCounts)
{
    const int bound = BookCatalogBound();
    std::vector<std::optional<BookLesson>> expected(static_cast<size_t>(bound) + 3);
    int root = 1;
    for (const BookEntry &b : BookCatalog()) {
        for (int k = 1; k <= b.count; ++k)
            expected[static_cast<size_t>(root + k + 1)] = BookLesson{b.BookName, k};
        root += b.count + 1;
    }
    ASSERT_EQ(root, bound);
    for (int node = -1; node <= bound + 1; ++node) {
        const std::optional<BookLesson> &want = expected[static_cast<size_t>(node + 1)];
        const std::optional<BookLesson> got = BookLessonOfNode(node);
        ASSERT_EQ(got.has_value(), want.has_value()) << node;
        if (want) {
            EXPECT_EQ(got->BookName, want->BookName) << node;
            EXPECT_EQ(got->LessonNum, want->LessonNum) << node;
        }
    }
    for (const int node : {std::numeric_limits<int>::min(), std::numeric_limits<int>::min() + 1,
                           std::numeric_limits<int>::max() - 1, std::numeric_limits<int>::max()})
        EXPECT_FALSE(BookLessonOfNode(node).has_value()) << node;
}

struct ListCase {
    const char *text;
    QStringList titles;
};

// A title needs a caret on both sides, so "^^" holds one empty title and "^" none.
TEST(BookListTest, ParsesTitlesBetweenCarets)
{
    const ListCase cases[] = {
        {"^a^b^c", {"a", "b"}},                 // no "^" after the last title: it is lost
        {"^a^b^c^\r\n", {"a", "b", "c"}},       // text after the last "^" is ignored
        {"^a^b^c^", {"a", "b", "c"}},
        {"", {}},
        {"^", {}},
        {"^^", {""}},
        {"x^b^", {"", "b"}},                     // first character is never a title
        {"^第1课 问候^^第3课^", {"第1课 问候", "", "第3课"}},
        {"no separators at all", {}},
    };
    for (const ListCase &c : cases)
        EXPECT_EQ(ParseBookList(QString::fromUtf8(c.text)), c.titles) << c.text;
}

} // namespace
