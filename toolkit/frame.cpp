/*
 * Keeps one Surface widget in step with the frame's properties and paints the border and caption
 * on it. The caption and border setters store a value and ask the surface to update; the drawing
 * itself is all in paintBackground, which works from the current fields.
 */
#include "toolkit/frame.h"

#include "toolkit/fonts.h"

#include <QFontMetricsF>
#include <QPainter>

namespace tk {

Frame::Frame()
{
    backColor_ = kButtonFace;
    width_ = 1815;
    height_ = 1215;
    surface_ = std::make_unique<Surface>(this);
    surface_->resize(toPixels(width_), toPixels(height_));
}

Frame::~Frame()
{
    releaseChildren();
}

QWidget *Frame::widget() const
{
    return surface_.get();
}

QWidget *Frame::containerWidget() const
{
    return surface_.get();
}

void Frame::setCaption(const QString &c)
{
    caption_ = c;
    surface_->update();
}

void Frame::setBorderStyle(int s)
{
    // Every value but 0 counts as 1, so 5 is stored as 1.
    borderStyle_ = s == 0 ? 0 : 1;
    surface_->update();
}

void Frame::geometryChanged()
{
    if (!container_)
        surface_->resize(toPixels(width_), toPixels(height_));
}

void Frame::appearanceChanged()
{
    surface_->update();
}

void Frame::copyPropertiesFrom(const Control &other)
{
    if (const auto *o = dynamic_cast<const Frame *>(&other)) {
        caption_ = o->caption_;
        borderStyle_ = o->borderStyle_;
    }
    Control::copyPropertiesFrom(other);
    surface_->update();
}

void Frame::paintBackground(QPainter &p, const QRect &dirty) const
{
    p.fillRect(dirty, toQColor(backColor_));
    const QRect r = surface_->rect();
    const QFont font = qfontFor(font_);
    const LineMetrics m = lineMetricsFor(font_);
    const double textWidth = caption_.isEmpty() ? 0 : QFontMetricsF(font).horizontalAdvance(caption_);
    if (borderStyle_ == 1) {
        const int y = caption_.isEmpty() ? 0 : m.height() / 2;
        // drawRect with a one pixel pen covers one pixel more than the rectangle's width. On a
        // surface 100 wide the first outline takes columns 0 to 98 and the second 1 to 99, so both
        // fit.
        const QRect box = r.adjusted(0, y, -1, -1);
        p.setPen(toQColor(static_cast<int>(0x80000010)));
        p.drawRect(box.adjusted(0, 0, -1, -1));
        p.setPen(toQColor(static_cast<int>(0x80000014)));
        p.drawRect(box.adjusted(1, 1, 0, 0));
    }
    if (!caption_.isEmpty()) {
        // Filled after the border, to wipe out the piece of line behind the caption.
        const QRectF band(6, 0, textWidth + 4, m.height());
        p.fillRect(band, toQColor(backColor_));
        p.setFont(font);
        p.setPen(enabled_ ? toQColor(foreColor_) : toQColor(static_cast<int>(0x80000011)));
        p.drawText(QPointF(band.left() + 2, m.ascent), caption_);
    }
}

} // namespace tk
