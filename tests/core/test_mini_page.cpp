// The full-text page's scroll rules by a table: where the page goes when the reading starts a
// sentence, and the arrow keys' steps at the page's two ends.
#include "core/mini_page.h"

#include <gtest/gtest.h>

using namespace mini;

namespace {

TEST(PageRules, ThePageFollowsTheReadingByHalfAViewport)
{
    const struct {
        double bottom, view;
        int value, max, expected;
    } cases[] = {
        {8000, 8865, 0, 20000, 0},            // in view: the page stays
        {8865, 8865, 300, 20000, 300},        // at the viewport's very bottom still in view
        {8866, 8865, 0, 20000, 4432},         // below: half a viewport, its whole part
        {9000, 8865, 15568, 20000, 20000},    // 4432 left: exactly half, so half
        {9000, 8865, 15569, 20000, 20000},    // less than half left: the end
        {9000, 8865, 100000, 500000, 104432}, // no 16-bit limit
    };
    for (const auto &c : cases)
        EXPECT_EQ(followedPageValue(c.bottom, c.view, c.value, c.max), c.expected)
            << c.bottom << " in " << c.view << " at " << c.value << " of " << c.max;
}

TEST(PageRules, TheArrowKeysStopAtTheEnds)
{
    EXPECT_EQ(pageValueUp(300), 0);
    EXPECT_EQ(pageValueUp(500), 0);
    EXPECT_EQ(pageValueUp(1700), 1200);
    EXPECT_EQ(pageValueDown(0, 1000), 500);
    EXPECT_EQ(pageValueDown(800, 1000), 1000);
    EXPECT_EQ(pageValueDown(500, 1000), 1000);
    EXPECT_EQ(pageValueDown(0, 40000), 500);
}

} // namespace
