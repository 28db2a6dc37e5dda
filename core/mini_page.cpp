/*
 * Computes new scroll values for the full-text page, kept between its top and its end.
 */
#include "core/mini_page.h"

#include <cmath>

namespace mini {

namespace {

constexpr int kArrowStep = 500;

} // namespace

int followedPageValue(double englishBottom, double viewHeight, int value, int max)
{
    if (!(englishBottom > viewHeight))
        return value;
    const double half = std::floor(viewHeight / 2);
    // With a viewport of 3001 the step is 1500; from value 1000 with max 2000 only 1000 is left,
    // so the page goes to 2000.
    if (max - value < half)
        return max;
    return value + static_cast<int>(half);
}

int pageValueUp(int value)
{
    return value <= kArrowStep ? 0 : value - kArrowStep;
}

int pageValueDown(int value, int max)
{
    return max - value < kArrowStep ? max : value + kArrowStep;
}

} // namespace mini
