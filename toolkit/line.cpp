#include "toolkit/line.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace tk {

Line::Line()
{
    x2_ = 1215;
    Control::move(0, 0, 1215, 0);
}

void Line::setPoints(double x1, double y1, double x2, double y2)
{
    if (x1 == x1_ && y1 == y1_ && x2 == x2_ && y2 == y2_)
        return;
    // Called before and after the change, so that the old place is updated as well as the new one.
    updateContainer();
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    // From (300, 500) to (100, 200) the box is at 100, 200 and measures 200 by 300.
    Control::move(std::min(x1, x2), std::min(y1, y2), std::fabs(x2 - x1), std::fabs(y2 - y1));
    updateContainer();
}

void Line::move(double left, double top, double width, double height)
{
    setPoints(left, top, left + width, top + height);
}

void Line::setBorderColor(int c)
{
    borderColor_ = c;
    updateContainer();
}

void Line::setBorderWidth(int px)
{
    updateContainer();
    // The upper limit also keeps the value within a short.
    borderWidth_ = static_cast<short>(std::clamp(px, 1, 8192));
    updateContainer();
}

void Line::setBorderStyle(int s)
{
    borderStyle_ = static_cast<unsigned char>(s < 0 || s > 6 ? 1 : s);
    updateContainer();
}

QRect Line::paintBounds() const
{
    // The box of a horizontal line is 0 high; its pixels lie on and past the end points.
    const int m = borderWidth_ / 2 + 1;
    // A width of 5 gives m = 3, so a box 0 pixels high becomes 7 high.
    return pixelRect().adjusted(-m, -m, m + 1, m + 1);
}

void Line::copyPropertiesFrom(const Control &other)
{
    Control::copyPropertiesFrom(other);
    if (const auto *o = dynamic_cast<const Line *>(&other)) {
        borderColor_ = o->borderColor_;
        borderWidth_ = o->borderWidth_;
        borderStyle_ = o->borderStyle_;
        setPoints(o->x1_, o->y1_, o->x2_, o->y2_);
    }
}

void Line::paint(QPainter &p) const
{
    if (borderStyle_ == 0)
        return;
    Qt::PenStyle style = Qt::SolidLine;
    switch (borderStyle_) {
    case 2: style = Qt::DashLine; break;
    case 3: style = Qt::DotLine; break;
    case 4: style = Qt::DashDotLine; break;
    case 5: style = Qt::DashDotDotLine; break;
    default: break;
    }
    QPen pen(toQColor(borderColor_), borderWidth_, borderWidth_ > 1 ? Qt::SolidLine : style);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.setRenderHint(QPainter::Antialiasing, false);
    // A line from a point to itself has no length and draws nothing (the underline of a label
    // that takes no width); one shorter than a pixel still shows as a dot.
    if (x1_ == x2_ && y1_ == y2_)
        return;
    const QPoint a(toPixels(x1_), toPixels(y1_));
    const QPoint b(toPixels(x2_), toPixels(y2_));
    if (a == b)
        p.drawPoint(a);
    else
        p.drawLine(a, b);
}

} // namespace tk
