/*
 * Converts between page offsets and thumb places by pure arithmetic, keeping no state between
 * calls. ThumbTopFor maps a page Top to the thumb and DragThumb maps the thumb back to the page.
 * Both round down through wholePercent, so a round trip need not return the starting offset.
 */
#include "core/scroll_rules.h"

#include <algorithm>
#include <cmath>

namespace textviews {

namespace {

// Whole percent of part in whole, rounded down; multiplied before it is divided so that an
// exact share (57 of 100) is not lost to a quotient like 0.56999.
double wholePercent(double part, double whole)
{
    return std::clamp(std::floor(part * 100.0 / whole), 0.0, 100.0);
}

} // namespace

double UpStep(double pageTop)
{
    return pageTop > -kScrollStep ? 0 : pageTop + kScrollStep;
}

double DownStep(double pageTop, double pageHeight, double viewHeight)
{
    if (pageHeight + pageTop - viewHeight >= kScrollStep)
        return pageTop - kScrollStep;
    // With page 3000, view 1000 and Top -1700, only 300 remains, so the result is -2000; min gives
    // 0 for a shorter page.
    return std::min(0.0, viewHeight - pageHeight);
}

double ThumbTopFor(double pageTop, double pageHeight, double viewHeight, const ThumbTrack &track)
{
    const double range = pageHeight - viewHeight;
    // Keeps a zero range out of the division; the negated test also catches NaN.
    if (!(range > 0))
        return kThumbTop;
    const double percent = wholePercent(-pageTop, range);
    return percent * (track.lowest() - kThumbTop) / 100.0 + kThumbTop;
}

ThumbDrag DragThumb(double thumbTop, double pageHeight, double viewHeight, const ThumbTrack &track)
{
    ThumbDrag d{thumbTop, 0};
    if (d.thumbTop < kThumbTop)
        d.thumbTop = kThumbTop;
    if (track.downTop < d.thumbTop + track.thumbHeight)
        d.thumbTop = track.downTop - track.thumbHeight;
    const double run = track.lowest() - kThumbTop;
    const double range = pageHeight - viewHeight;
    // A thumb 125 into a run of 1000 gives 12 percent, so a range of 2000 puts the page at -240.
    if (run > 0 && range > 0)
        d.pageTop = wholePercent(d.thumbTop - kThumbTop, run) * -range / 100.0;
    return d;
}

bool CentredPageTop(double targetTop, double pageHeight, double viewHeight, double *pageTop)
{
    if (!(pageHeight > viewHeight))
        return false;
    double top = viewHeight / 2 - targetTop;
    if (-top > pageHeight - viewHeight)
        top = viewHeight - pageHeight;
    if (top > 0)
        top = 0;
    *pageTop = top;
    return true;
}

} // namespace textviews
