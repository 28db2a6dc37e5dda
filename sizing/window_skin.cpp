// The borderless window's place on the screen in both layouts, its skin and its title buttons.
// The maximised window covers the desktop's work area. Its skin is the window's picture drawn
// at the window's size, with the edge pieces tiled along the edges and the corners over it.
#include "mainwindow/form1.h"

#include "artwork/artwork.h"
#include "core/sizing_rules.h"
#include "sizing/pass_steps.h"
#include "toolkit/system.h"

#include <QSize>

#include <vector>

using sizing::step;

namespace {

sizing::WorkArea workArea()
{
    const tk::PixelRect r = tk::workAreaPixels();
    return {r.left, r.top, r.right, r.bottom};
}

QSize screenPixels()
{
    return tk::screenService().sizePixels();
}

// Makes tiles 1.. of a row, copies of element 0 at the places given along its Left or Top,
// each shown. The edges lie behind the corners and everything else of the window; the bottom
// edge's tiles come to the front (over the edges' ends), as the corners do after them.
void makeTiles(tk::ControlArray<tk::Image> &row, bool alongLeft, const std::vector<double> &places, int &tileIndex,
               bool toFront)
{
    tileIndex = 0;
    for (double place : places) {
        ++tileIndex;
        if (!row.load(tileIndex))
            return;
        tk::Image &tile = row[tileIndex];
        if (alongLeft)
            tile.setLeft(place);
        else
            tile.setTop(place);
        tile.setVisible(true);
        tile.zOrder(toFront ? 0 : 1);
    }
}

std::vector<double> placesAlongLeft(const tk::Image &first, double limit)
{
    return sizing::TileRow(first.left(), first.width(), limit);
}

std::vector<double> placesAlongTop(const tk::Image &first, double limit)
{
    return sizing::TileRow(first.top(), first.height(), limit);
}

} // namespace

short Form1::GetTaskbarHeight()
{
    return static_cast<short>(sizing::TaskbarHeight(screenPixels(), workArea()));
}

void Form1::PlaceWindow(WindowLayout layout)
{
    step([&] {
        if (layout == WindowLayout::Normal) {
            move(tk::screenWidth() / 2 - 6000, tk::screenHeight() / 2 - 4275, 12120, 9075);
            return;
        }
        // The task bar stands below the work area; a panel on another edge moves the window
        // beside it.
        const QRect area = sizing::MaximisedArea(screenPixels(), workArea());
        const double top = tk::toTwips(area.top());
        move(tk::toTwips(area.left()), top, tk::toTwips(area.width()),
             tk::screenHeight() - 15.0 * GetTaskbarHeight() - top);
    });
    // The window's own picture at its new size; at the normal size that is the design's.
    step([&] {
        const QPixmap skin =
            tk::art::picture(QStringLiteral("window.background"), QSize(tk::toPixels(width()), tk::toPixels(height())));
        if (!skin.isNull())
            setPicture(skin);
    });
}

// The rows are made by the first maximised layout of the run; later ones keep them as they are
// and only show each row's first tile again.
void Form1::LaySkinTiles()
{
    const double w = width();
    const double h = height();
    step([&] {
        Image5[0].setVisible(true);
        Image5[0].setTop(h - Image5[0].height());
    });
    step([&] { Image14[0].setLeft(w - Image14[0].width()); });

    step([&] {
        if (FaceImage.count() == 1)
            makeTiles(FaceImage, true, placesAlongLeft(FaceImage[0], w), TileIndex, false);
    });
    step([&] {
        if (Image6.count() == 1)
            makeTiles(Image6, false, placesAlongTop(Image6[0], h), TileIndex, false);
    });
    // The two side edges tile together, as far as the right one needs to reach the bottom.
    step([&] {
        if (Image8.count() != 1)
            return;
        const std::vector<double> right = placesAlongTop(Image14[0], h);
        std::vector<double> left;
        const tk::Image &first = Image8[0];
        for (size_t k = 1; k <= right.size(); ++k)
            left.push_back(first.top() + double(k) * (first.height() - sizing::kTileOverlap));
        makeTiles(Image14, false, right, TileIndex, false);
        makeTiles(Image8, false, left, TileIndex, false);
    });
    step([&] {
        if (Image5.count() == 1)
            makeTiles(Image5, true, placesAlongLeft(Image5[0], w), TileIndex, true);
    });
    for (tk::ControlArray<tk::Image> *row : {&FaceImage, &Image6, &Image8, &Image14})
        step([&] { (*row)[1].setVisible(true); });

    // The corners over the edges' ends.
    step([&] { Image9[0].setTop(h - Image9[0].height()); });
    step([&] { Image9[0].zOrder(0); });
    step([&] {
        Image9[1].setTop(h - Image9[1].height());
        Image9[1].setLeft(w - Image9[1].width());
        Image9[1].zOrder(0);
    });
    step([&] { Image9[2].setLeft(w - Image9[2].width()); });
}

void Form1::PlaceTitleButtons(WindowLayout layout)
{
    if (layout == WindowLayout::Maximised) {
        step([&] { ExitCommand.setLeft(width() - ExitCommand.width() - 105); });
        step([&] { MaxCommand.setLeft(ExitCommand.left() - MaxCommand.width()); });
        step([&] { NormalCommand.setLeft(MaxCommand.left()); });
        step([&] { MiniCommand.setLeft(MaxCommand.left() - MiniCommand.width()); });
        return;
    }
    step([&] { ExitCommand.setLeft(11655); });
    step([&] { MaxCommand.setLeft(11400); });
    step([&] { MiniCommand.setLeft(11085); });
    // The title's right end stands a little further left than at the start; the maximised
    // layout leaves it there.
    step([&] {
        FaceImage[0].setLeft(10320);
        FaceImage[0].zOrder(0);
    });
}
