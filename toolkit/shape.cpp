/*
 * Stores the look of a windowless shape and draws it with the painter it is handed. The style and
 * width setters bring a value into range before storing it, so paint can use the fields unchecked,
 * and the setters call updateContainer to have the change shown. paint works out one outline
 * first, then lays back colour, fill and border over each other along it.
 */
#include "toolkit/shape.h"

#include <QPainter>
#include <algorithm>

namespace tk {

namespace {

Qt::PenStyle penStyleFor(int borderStyle)
{
    switch (borderStyle) {
    case 0: return Qt::NoPen;
    case 2: return Qt::DashLine;
    case 3: return Qt::DotLine;
    case 4: return Qt::DashDotLine;
    case 5: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
    }
}

Qt::BrushStyle brushStyleFor(int fillStyle)
{
    switch (fillStyle) {
    case 0: return Qt::SolidPattern;
    case 2: return Qt::HorPattern;
    case 3: return Qt::VerPattern;
    case 4: return Qt::BDiagPattern;
    case 5: return Qt::FDiagPattern;
    case 6: return Qt::CrossPattern;
    case 7: return Qt::DiagCrossPattern;
    default: return Qt::NoBrush;
    }
}

// A value outside lo to hi becomes the fallback, not the nearer limit: border style 9 turns into
// 1, solid.
unsigned char clampStyle(int v, int lo, int hi, int fallback)
{
    return static_cast<unsigned char>(v < lo || v > hi ? fallback : v);
}

} // namespace

Shape::Shape()
{
    backColor_ = kWindowBackground;
}

void Shape::setShape(int kind)
{
    shape_ = clampStyle(kind, 0, 5, Rectangle);
    updateContainer();
}

void Shape::setBorderColor(int c)
{
    borderColor_ = c;
    updateContainer();
}

void Shape::setBorderWidth(int px)
{
    // paintBounds grows with the width, so the container is told twice: once with the old bounds,
    // once with the new.
    updateContainer();
    borderWidth_ = static_cast<short>(std::clamp(px, 1, 8192));
    updateContainer();
}

void Shape::setBorderStyle(int s)
{
    borderStyle_ = clampStyle(s, 0, 6, 1);
    updateContainer();
}

void Shape::setFillColor(int c)
{
    fillColor_ = c;
    updateContainer();
}

void Shape::setFillStyle(int s)
{
    fillStyle_ = clampStyle(s, 0, 7, 1);
    updateContainer();
}

void Shape::setBackStyle(int s)
{
    backStyle_ = s == 1 ? 1 : 0;
    updateContainer();
}

QRect Shape::paintBounds() const
{
    return pixelRect().adjusted(-borderWidth_, -borderWidth_, borderWidth_, borderWidth_);
}

void Shape::copyPropertiesFrom(const Control &other)
{
    if (const auto *o = dynamic_cast<const Shape *>(&other)) {
        borderColor_ = o->borderColor_;
        fillColor_ = o->fillColor_;
        borderWidth_ = o->borderWidth_;
        shape_ = o->shape_;
        borderStyle_ = o->borderStyle_;
        fillStyle_ = o->fillStyle_;
        backStyle_ = o->backStyle_;
    }
    Control::copyPropertiesFrom(other);
}

void Shape::paint(QPainter &p) const
{
    QRectF r = pixelRect();
    if (r.isEmpty())
        return;
    if (shape_ == Square || shape_ == Circle || shape_ == RoundedSquare) {
        const double side = std::min(r.width(), r.height());
        // The largest centred square: a 100 by 40 shape at 0 is drawn 40 wide, from x 30 to 70.
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    // The border lies inside the shape's size, as thick as it is wide.
    const int bw = borderStyle_ == 0 ? 0 : borderWidth_;
    // A pen straddles its path, so the path moves in by half the width: a border of 4 runs 2
    // pixels in and covers 0 to 4.
    const QRectF outline = r.adjusted(bw / 2.0, bw / 2.0, -bw / 2.0, -bw / 2.0);
    const bool round = shape_ == Oval || shape_ == Circle;
    const bool rounded = shape_ == RoundedRectangle || shape_ == RoundedSquare;
    const double radius = std::min(r.width(), r.height()) / 6.0;
    p.setRenderHint(QPainter::Antialiasing, round || rounded);

    auto drawWith = [&](const QPen &pen, const QBrush &brush) {
        p.setPen(pen);
        p.setBrush(brush);
        if (round)
            p.drawEllipse(outline);
        else if (rounded)
            p.drawRoundedRect(outline, radius, radius);
        else
            p.drawRect(outline);
    };
    if (backStyle_ == 1)
        drawWith(Qt::NoPen, toQColor(backColor_));
    // A hatch brush leaves its gaps unpainted, so a back colour drawn before shows through them.
    if (fillStyle_ != 1)
        drawWith(Qt::NoPen, QBrush(toQColor(fillColor_), brushStyleFor(fillStyle_)));
    if (bw > 0) {
        // Dashes and dots appear only at width 1; a thicker border is drawn solid.
        QPen pen(toQColor(borderColor_), bw, bw > 1 ? Qt::SolidLine : penStyleFor(borderStyle_));
        pen.setJoinStyle(Qt::MiterJoin);
        drawWith(pen, Qt::NoBrush);
    }
    // The painter is the caller's, so smoothing is not left on for what is drawn next.
    p.setRenderHint(QPainter::Antialiasing, false);
}

} // namespace tk
