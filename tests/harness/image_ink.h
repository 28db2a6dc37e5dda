// Where a picture of a control has ink: for tests that tell where a text is drawn, whatever the
// font draws it with.
#pragma once

#include <QImage>
#include <QRect>
#include <utility>

namespace harness {

// The first and the last row of a rectangle of the image that hold a dark pixel; -1 and -1 when
// none does.
inline std::pair<int, int> inkRows(const QImage &image, const QRect &r)
{
    int first = -1, last = -1;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
    return {first, last};
}

} // namespace harness
