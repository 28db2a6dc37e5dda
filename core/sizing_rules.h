// The rules of the main window's two layouts that need no window: where the maximised window
// stands on a desktop with panels, how far a row of skin tiles reaches, and the seven font
// levels with the enabling of their two buttons.
#pragma once

#include <QRect>
#include <QSize>

#include <vector>

namespace sizing {

// The desktop's work area as the platform reports it: the screen less its panels, in pixels,
// right and bottom exclusive.
struct WorkArea {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// A work area that lies inside the screen and is not empty. What a failed query leaves (all
// zero, or a rectangle of another screen) is not.
bool IsPlausibleWorkArea(QSize screen, const WorkArea &area);

// The height in pixels of the strip of the screen below the work area: a task bar along the
// bottom edge. 0 for a task bar on another edge, for none, and for an implausible area.
int TaskbarHeight(QSize screen, const WorkArea &area);

// The maximised window's place in pixels: the work area, so that no panel on any edge covers
// it; the whole screen when the area is implausible.
QRect MaximisedArea(QSize screen, const WorkArea &area);

// Skin tiles overlap the one before by this much (twips).
inline constexpr double kTileOverlap = 60;
// A row never grows past this many tiles, whatever the sizes.
inline constexpr int kMaxTilesPerRow = 1000;

// The places along a row of the tiles that follow element 0 (at start, each tile size long):
// each tile at the previous one's place + size - kTileOverlap, until the first one placed past
// limit, which is the row's last. A size that does not advance the row ends it after its first
// tile.
std::vector<double> TileRow(double start, double size, double limit);

// The font levels: 0 the design sizes, each level 3 points more, 7 the largest.
inline constexpr int kMaxFontLevel = 7;
inline constexpr double kFontLevelStep = 3;

// A step of the font level up (+1) or down (-1): the new level, whether the step changes
// anything (none at 0 down or at 7 up) and, when it does, the enabling of the two buttons
// afterwards.
struct FontLevelStep {
    bool changes = false;
    int level = 0;
    bool growEnabled = true;
    bool shrinkEnabled = false;
};
FontLevelStep StepFontLevel(int level, int direction);

} // namespace sizing
