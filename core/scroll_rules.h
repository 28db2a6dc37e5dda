// The arithmetic of a scroll page, without the window: a content page moved by its Top inside
// a fixed viewport, and a thumb that shows where it stands in whole percent. Every value is in
// twips; a page Top of 0 shows the page's top, a negative one has scrolled it up.
#pragma once

namespace textviews {

// How far one click of a scroll button or one arrow key moves the page.
inline constexpr double kScrollStep = 500;
// The thumb's topmost place: right under the up button.
inline constexpr double kThumbTop = 255;

// The page's Top after a step up (never above the page's top) or down (never past the page's
// end, and never below the top when the page is not taller than its viewport).
double UpStep(double pageTop);
double DownStep(double pageTop, double pageHeight, double viewHeight);

// The column the thumb runs in: the buttons' and the thumb's own places.
struct ThumbTrack {
    double upTop = 0;
    double downTop = 0;
    double thumbHeight = 0;
    // The thumb's Top at the page's end.
    double lowest() const { return downTop - upTop - thumbHeight; }
};

// The thumb's Top for a page offset: whole percent of the scroll range, 255 at the top, the
// lowest place at the end. A page not taller than its viewport has nothing to scroll: the
// thumb stays at its top.
double ThumbTopFor(double pageTop, double pageHeight, double viewHeight, const ThumbTrack &track);

// A drag of the thumb to thumbTop (where the pointer would put it): the thumb kept on its
// track, and the page following in whole-percent steps of its scroll range.
struct ThumbDrag {
    double thumbTop;
    double pageTop;
};
ThumbDrag DragThumb(double thumbTop, double pageHeight, double viewHeight, const ThumbTrack &track);

// The page's Top that brings targetTop (a Top on the page) to the middle of the viewport,
// kept between the page's top and its end. Nothing to do (answered by false) when the page is
// not taller than its viewport.
bool CentredPageTop(double targetTop, double pageHeight, double viewHeight, double *pageTop);

} // namespace textviews
