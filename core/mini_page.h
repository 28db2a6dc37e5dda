// The bar's full-text page scrolls by the value of its scroll bar: the page's Top is minus the
// value, 0 shows the page's top and the largest value (the page height less the viewport's)
// its end. The rules here are in those values and in twips.
#pragma once

namespace mini {

// Where the page goes when the reading starts a sentence whose English line ends at
// englishBottom (measured from the viewport's top): it stays while the line is in view, else it
// moves up by half a viewport, or to its end when less than that is left.
int followedPageValue(double englishBottom, double viewHeight, int value, int max);

// The arrow keys: 500 twips up, never above the top; 500 down, never past the end.
int pageValueUp(int value);
int pageValueDown(int value, int max);

} // namespace mini
