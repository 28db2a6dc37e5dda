/*
 * Reads picture files, fits the control to its picture and paints the result. setPicture,
 * setStretch and setBorderStyle each store their value before calling fitToPicture, which works
 * out the size from all three fields, and tell the container afterwards.
 */
#include "toolkit/image.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

namespace tk {

QPixmap loadPictureFile(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return {};
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(false);
    // A damaged or hostile header must not make us allocate without bound.
    const QSize size = reader.size();
    // Checked before read(), so an oversized picture is turned down before its pixels are decoded;
    // a side of exactly 16384 still passes.
    if (size.isValid() && (size.width() > 16384 || size.height() > 16384))
        return {};
    const QImage img = reader.read();
    if (img.isNull())
        return {};
    return QPixmap::fromImage(img);
}

Image::Image()
{
    width_ = 1215;
    height_ = 1215;
}

void Image::setPicture(const QPixmap &p)
{
    updateContainer();
    picture_ = p;
    fitToPicture();
    updateContainer();
}

bool Image::loadPicture(const QString &path)
{
    return loadPictureInto(*this, path);
}

void Image::setStretch(bool on)
{
    if (on == stretch_)
        return;
    stretch_ = on;
    fitToPicture();
    updateContainer();
}

void Image::setBorderStyle(int s)
{
    const unsigned char v = s == 1 ? 1 : 0;
    if (v == borderStyle_)
        return;
    borderStyle_ = v;
    fitToPicture();
    updateContainer();
}

void Image::fitToPicture()
{
    if (stretch_ || picture_.isNull())
        return;
    // One pixel of border on each side: a 100 by 50 picture makes the control 102 by 52 pixels,
    // and paint() insets the picture by the same pixel.
    const int b = borderStyle_ ? 2 : 0;
    move(left_, top_, toTwips(picture_.width() + b), toTwips(picture_.height() + b));
}

void Image::copyPropertiesFrom(const Control &other)
{
    if (const auto *o = dynamic_cast<const Image *>(&other)) {
        picture_ = o->picture_; // shared, not copied
        stretch_ = o->stretch_;
        borderStyle_ = o->borderStyle_;
    }
    Control::copyPropertiesFrom(other);
}

void Image::paint(QPainter &p) const
{
    const QRect r = pixelRect();
    if (r.isEmpty())
        return;
    const int b = borderStyle_ ? 1 : 0;
    const QRect inner = r.adjusted(b, b, -b, -b);
    if (!picture_.isNull()) {
        p.save();
        // Intersecting keeps a clip the caller has set. restore() must come before the border is
        // drawn, since the border lies just outside inner and would be cut away.
        p.setClipRect(inner, Qt::IntersectClip);
        if (stretch_) {
            p.setRenderHint(QPainter::SmoothPixmapTransform, true);
            p.drawPixmap(inner, picture_);
        } else {
            p.drawPixmap(inner.topLeft(), picture_);
        }
        p.restore();
    }
    if (b) {
        p.setPen(QPen(toQColor(kWindowText), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
}

} // namespace tk
