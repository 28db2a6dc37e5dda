// What window sizing keeps on the main window: the skin pieces the maximised layout tiles along
// the window's edges, and the two font buttons of the media panel.
#pragma once

#include "toolkit/commandbutton.h"
#include "toolkit/controlarray.h"
#include "toolkit/image.h"

#include <QString>

// The two layouts of the main window: the maximised one ties every place to the window's edges,
// the normal one has fixed numbers of its own.
enum class WindowLayout { Maximised, Normal };

struct SizingState {
    // The skin's edges and corners. Element 0 of each exists from the start; the first
    // maximised layout adds tiles 1.. of the four rows along the edges, which stay for the run.
    // FaceImage, the title strip's row, is the main window's (it takes the double-click).
    tk::ControlArray<tk::Image> Image6{QStringLiteral("Image6")};   // a vertical strip, hidden
    tk::ControlArray<tk::Image> Image8{QStringLiteral("Image8")};   // the left edge
    tk::ControlArray<tk::Image> Image14{QStringLiteral("Image14")}; // the right edge
    tk::ControlArray<tk::Image> Image5{QStringLiteral("Image5")};   // the bottom edge
    // 0 the bottom-left, 1 the bottom-right and 2 the top-right corner.
    tk::ControlArray<tk::Image> Image9{QStringLiteral("Image9")};
    // The tile of a row being made.
    int TileIndex = 0;

    // The font steps: "+" and "-" at the top right of the media panel.
    tk::CommandButton Command10;
    tk::CommandButton Command11;
};
