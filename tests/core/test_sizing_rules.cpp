// The rules of the window's layouts that need no window: the task bar and the maximised area
// from the desktop's work area, the rows of skin tiles and the font levels.
#include "core/sizing_rules.h"

#include <gtest/gtest.h>

namespace {

using sizing::WorkArea;

TEST(WorkArea, TheTaskbarBelowItAndTheMaximisedArea)
{
    const QSize screen(1024, 768);
    const struct {
        const char *desktop;
        // These are the edges left, top, right and bottom, not a position with a width and height:
        // {60, 0, 1024, 768} gives an area 1024 - 60 = 964 wide.
        WorkArea work;
        // Only the strip between the work area's bottom and the screen's bottom counts, 768 - 728
        // = 40 in the first row. A bar at the top or a side leaves no strip and gives 0.
        int taskbar;
        QRect area;
    } cases[] = {
        {"task bar at the bottom", {0, 0, 1024, 728}, 40, QRect(0, 0, 1024, 728)},
        {"task bar at the top", {0, 30, 1024, 768}, 0, QRect(0, 30, 1024, 738)},
        {"task bar on the left", {60, 0, 1024, 768}, 0, QRect(60, 0, 964, 768)},
        {"task bar on the right", {0, 0, 964, 768}, 0, QRect(0, 0, 964, 768)},
        {"panels at the top and the bottom", {0, 24, 1024, 738}, 30, QRect(0, 24, 1024, 714)},
        {"no task bar, or one that hides", {0, 0, 1024, 768}, 0, QRect(0, 0, 1024, 768)},
        // What a failed or confused query gives: the whole screen.
        {"all zero", {0, 0, 0, 0}, 0, QRect(0, 0, 1024, 768)},
        {"bottom at the top edge", {0, 0, 1024, 0}, 0, QRect(0, 0, 1024, 768)},
        {"bottom above the top", {0, 0, 1024, -40}, 0, QRect(0, 0, 1024, 768)},
        {"bottom below the screen", {0, 0, 1024, 800}, 0, QRect(0, 0, 1024, 768)},
        {"another screen's area", {1024, 0, 2048, 768}, 0, QRect(0, 0, 1024, 768)},
        {"right left of left", {500, 0, 400, 728}, 0, QRect(0, 0, 1024, 768)},
        {"negative top", {0, -10, 1024, 728}, 0, QRect(0, 0, 1024, 768)},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(sizing::TaskbarHeight(screen, c.work), c.taskbar) << c.desktop;
        EXPECT_EQ(sizing::MaximisedArea(screen, c.work), c.area) << c.desktop;
    }
}

// The rows of a 1024 x 768 screen with a task bar of 30 (15360 x 11070 twips).
TEST(TileRow, EachTileOverlapsTheOneBeforeAndTheLastPassesTheEdge)
{
    const struct {
        const char *row;
        // Places advance by size - 60. The title row starts at 10815 + 1110 = 11925 and goes on
        // through 13035, 14145 and 15255 to 16365, the first past 15360, so it has five tiles. A
        // tile exactly on the limit has not passed it: 14370 + 990 = 15360 needs a second one.
        double start, size, limit;
        size_t tiles;
    } rows[] = {
        {"title", 10815, 1170, 15360, 5},
        {"strip", 9735, 1035, 11070, 2},
        {"right edge", 765, 705, 11070, 16},
        {"bottom edge", 2040, 990, 15360, 15},
        // Element 0 already past the edge: one tile still.
        {"past the edge", 20000, 990, 15360, 1},
        {"exactly at the edge", 14370, 1050, 15360, 2},
    };
    for (const auto &r : rows) {
        const std::vector<double> places = sizing::TileRow(r.start, r.size, r.limit);
        // A wrong count must end the test here, because front() and back() on an empty vector are
        // undefined.
        ASSERT_EQ(places.size(), r.tiles) << r.row;
        EXPECT_EQ(places.front(), r.start + r.size - 60) << r.row;
        for (size_t i = 1; i < places.size(); ++i)
            EXPECT_EQ(places[i], places[i - 1] + r.size - 60) << r.row;
        EXPECT_GT(places.back(), r.limit) << r.row;
        // With a single tile, size() - 2 would wrap round to a huge unsigned index.
        if (places.size() > 1) {
            EXPECT_LE(places[places.size() - 2], r.limit) << r.row;
        }
    }
}

TEST(TileRow, ARowThatCannotAdvanceOrHasNoEndIsBounded)
{
    // A size of 60 advances by 0 and a size of 10 by -50, so neither could ever reach the limit;
    // the row ends after its first tile.
    EXPECT_EQ(sizing::TileRow(0, 60, 1000).size(), 1u);
    EXPECT_EQ(sizing::TileRow(0, 10, 1000).size(), 1u);
    // A step of 1 would need about 1e12 tiles to pass this limit, so the cap decides the length.
    EXPECT_EQ(sizing::TileRow(0, 61, 1e12).size(), size_t(sizing::kMaxTilesPerRow));
}

TEST(FontLevel, StepsBetweenTheEndsWithTheButtonsEnabledInBetween)
{
    const struct {
        // Levels run from 0 to 7, and the direction is 1 for up or -1 for down.
        int level, direction;
        bool changes;
        int after;
        bool grow, shrink;
    } cases[] = {
        {0, 1, true, 1, true, true},    {1, 1, true, 2, true, true},  {6, 1, true, 7, false, true},
        {7, 1, false, 7, true, false},  {7, -1, true, 6, true, true}, {1, -1, true, 0, true, false},
        {0, -1, false, 0, true, false},
    };
    for (const auto &c : cases) {
        const sizing::FontLevelStep s = sizing::StepFontLevel(c.level, c.direction);
        SCOPED_TRACE(testing::Message() << c.level << (c.direction > 0 ? " up" : " down"));
        EXPECT_EQ(s.changes, c.changes);
        EXPECT_EQ(s.level, c.after);
        // The button states are compared only for a step that changes the level; in the rows that
        // stay at 0 or 7, the last two columns are not checked.
        if (c.changes) {
            EXPECT_EQ(s.growEnabled, c.grow);
            EXPECT_EQ(s.shrinkEnabled, c.shrink);
        }
    }
}

} // namespace
