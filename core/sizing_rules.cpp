/*
 * Window places and font steps computed from plain numbers with no stored state; the two work-area
 * functions share one plausibility test before they trust the rectangle.
 */
#include "core/sizing_rules.h"

#include <algorithm>

namespace sizing {

bool IsPlausibleWorkArea(QSize screen, const WorkArea &area)
{
    return area.left >= 0 && area.top >= 0 && area.right <= screen.width() && area.bottom <= screen.height() &&
           area.right > area.left && area.bottom > area.top;
}

int TaskbarHeight(QSize screen, const WorkArea &area)
{
    if (!IsPlausibleWorkArea(screen, area))
        return 0;
    return screen.height() - area.bottom;
}

QRect MaximisedArea(QSize screen, const WorkArea &area)
{
    if (!IsPlausibleWorkArea(screen, area))
        return QRect(QPoint(0, 0), screen);
    return QRect(area.left, area.top, area.right - area.left, area.bottom - area.top);
}

std::vector<double> TileRow(double start, double size, double limit)
{
    std::vector<double> places;
    const double advance = size - kTileOverlap;
    double at = start;
    // The body runs before the test, so one place is always returned: start 0, size 460, limit
    // 1000 gives 400, 800, 1200.
    do {
        at += advance;
        places.push_back(at);
    } while (advance > 0 && !(at > limit) && static_cast<int>(places.size()) < kMaxTilesPerRow);
    return places;
}

FontLevelStep StepFontLevel(int level, int direction)
{
    FontLevelStep s;
    s.level = level;
    // A direction of 0 counts as down. A refused step leaves both button flags at their defaults,
    // so read changes before using them.
    if ((direction > 0 && level >= kMaxFontLevel) || (direction <= 0 && level <= 0))
        return s;
    s.changes = true;
    s.level = std::clamp(level + (direction > 0 ? 1 : -1), 0, kMaxFontLevel);
    s.growEnabled = s.level < kMaxFontLevel;
    s.shrinkEnabled = s.level > 0;
    return s;
}

} // namespace sizing
