/*
 * Builds a picture box from two nested widgets: an outer one that paints the border, and a client
 * surface inside it that holds the children and shows the back colour and picture. A change of
 * border, picture or auto size runs fitToPicture, which may give the box a new size.
 * geometryChanged insets the client again and raises the resize event, in that order, because the
 * scale methods report the client's size and a handler may ask for it.
 */
#include "toolkit/picturebox.h"

#include "toolkit/image.h"

#include <QPainter>

namespace tk {

namespace {

constexpr int kBorder = 2;

// Paints the sunken border of a picture box round its client surface.
class BorderWidget : public QWidget {
public:
    // The style is read through the pointer at each paint, so a change needs only an update of
    // this widget.
    explicit BorderWidget(const int *style) : style_(style) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (*style_ != 1)
            return;
        QPainter p(this);
        const QRect r = rect();
        p.setPen(toQColor(static_cast<int>(0x80000010))); // shadow
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(toQColor(static_cast<int>(0x80000014))); // highlight
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        p.setPen(toQColor(static_cast<int>(0x80000015))); // dark shadow
        p.drawLine(r.topLeft() + QPoint(1, 1), r.topRight() + QPoint(-1, 1));
        p.drawLine(r.topLeft() + QPoint(1, 1), r.bottomLeft() + QPoint(1, -1));
        p.setPen(toQColor(static_cast<int>(0x80000016))); // light
        p.drawLine(r.bottomLeft() + QPoint(1, -1), r.bottomRight() + QPoint(-1, -1));
        p.drawLine(r.topRight() + QPoint(-1, 1), r.bottomRight() + QPoint(-1, -1));
    }

private:
    const int *style_;
};

} // namespace

PictureBox::PictureBox()
{
    backColor_ = kButtonFace;
    width_ = 1215;
    height_ = 1215;
    outer_ = std::make_unique<BorderWidget>(&borderStyle_);
    client_ = new Surface(this, outer_.get());
    outer_->setAttribute(Qt::WA_NoSystemBackground);
    outer_->resize(toPixels(width_), toPixels(height_));
    layoutClient();
    // Remembered now, so that a first geometryChanged at this same size raises no resize.
    lastSize_ = outer_->size();
    client_->show();
}

PictureBox::~PictureBox()
{
    releaseChildren();
}

QWidget *PictureBox::widget() const
{
    return outer_.get();
}

QWidget *PictureBox::containerWidget() const
{
    return client_;
}

void PictureBox::layoutClient()
{
    const int b = borderStyle_ == 1 ? kBorder : 0;
    client_->setGeometry(outer_->rect().adjusted(b, b, -b, -b));
}

void PictureBox::setBorderStyle(int s)
{
    const int v = s == 1 ? 1 : 0;
    if (v == borderStyle_)
        return;
    borderStyle_ = v;
    fitToPicture();
    // Needed even when fitToPicture returns early: the inset changes although the outer size does
    // not.
    layoutClient();
    outer_->update();
}

double PictureBox::scaleWidth() const
{
    return toTwips(client_->width());
}

double PictureBox::scaleHeight() const
{
    return toTwips(client_->height());
}

void PictureBox::setPicture(const QPixmap &p)
{
    picture_ = p;
    fitToPicture();
    client_->update();
}

bool PictureBox::loadPicture(const QString &path)
{
    return loadPictureInto(*this, path);
}

void PictureBox::setAutoSize(bool on)
{
    autoSize_ = on;
    fitToPicture();
}

void PictureBox::fitToPicture()
{
    if (!autoSize_ || picture_.isNull())
        return;
    const int b = borderStyle_ == 1 ? 2 * kBorder : 0;
    // A 100 by 50 picture with a border gives a box of 104 by 54 pixels, converted to twips.
    move(left_, top_, toTwips(picture_.width() + b), toTwips(picture_.height() + b));
}

void PictureBox::geometryChanged()
{
    // Without a container the base places nothing; the size must still reach the widgets.
    if (!container_)
        outer_->resize(toPixels(width_), toPixels(height_));
    layoutClient();
    const QSize size(toPixels(width_), toPixels(height_));
    if (size != lastSize_) {
        // Stored before the event, so a handler that resizes the box again is compared with the
        // new size. A mere move raises nothing.
        lastSize_ = size;
        raiseResize();
    }
}

void PictureBox::appearanceChanged()
{
    client_->update();
}

void PictureBox::copyPropertiesFrom(const Control &other)
{
    if (const auto *o = dynamic_cast<const PictureBox *>(&other)) {
        picture_ = o->picture_;
        borderStyle_ = o->borderStyle_;
        autoSize_ = o->autoSize_;
    }
    Control::copyPropertiesFrom(other);
    // The fields were set directly, without setBorderStyle, so the client must be inset for the
    // copied border here.
    layoutClient();
    client_->update();
}

void PictureBox::paintBackground(QPainter &p, const QRect &dirty) const
{
    p.fillRect(dirty, toQColor(backColor_));
    if (!picture_.isNull())
        p.drawPixmap(0, 0, picture_);
}

} // namespace tk
