// Where the look-up pop-up stands and how wide it is, in the main window's twips: beside the
// mouse pointer, flipped to the pointer's other side where it would leave the window, and wide
// enough for its link.
#pragma once

#include <QPointF>
#include <QSizeF>

namespace practice {

// The pop-up's width at design.
inline constexpr double kWordPictureWidth = 2295;

// The design width, or the link's right edge + 75 when the link reaches past it.
double WordPictureWidth(double linkRight);

// The pop-up's Left and Top for the pointer at (X, Y) in the window: 230 right of and below
// it; where its right edge would pass the window's width its right edge stands at the pointer,
// and where its bottom would pass the window's height its bottom stands 210 above the pointer.
// A pop-up that ends exactly at an edge keeps its place.
QPointF WordPicturePlace(QPointF pointer, QSizeF popup, QSizeF window);

} // namespace practice
