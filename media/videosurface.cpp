/*
 * The setters only store the image and ask for a repaint; the drawing waits for paintEvent(), and
 * resizeEvent() reports the new size to whoever has set sizeChanged.
 */
#include "media/videosurface.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

namespace media {

FrameWidget::FrameWidget(QWidget *parent) : QWidget(parent)
{
    // Qt then no longer clears the background, so paintEvent() has to cover the whole exposed
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FrameWidget::setFrame(const QImage &frame)
{
    frame_ = frame;
    update();
}

void FrameWidget::clearFrame()
{
    frame_ = QImage();
    update();
}

void FrameWidget::paintEvent(QPaintEvent *e)
{
    QPainter p(this);
    p.fillRect(e->rect(), Qt::black);
    if (frame_.isNull() || width() <= 0 || height() <= 0)
        return;
    // Frame sizes are device pixels; the widget's rectangle is logical.
    QSizeF logical = QSizeF(frame_.size()) / frame_.devicePixelRatio();
    logical.scale(QSizeF(size()), Qt::KeepAspectRatio);
    // A 640 by 480 frame in an 800 by 480 widget keeps its size and leaves a black bar of 80 on
    // either side.
    const QRectF target((width() - logical.width()) / 2, (height() - logical.height()) / 2,
                        logical.width(), logical.height());
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(target, frame_);
}

void FrameWidget::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    if (sizeChanged)
        sizeChanged(e->size() * devicePixelRatio());
}

VideoSurface::VideoSurface()
{
    backColor_ = 0x000000;
    auto w = std::make_unique<FrameWidget>();
    // Taken before the move, which leaves w empty.
    frameWidget_ = w.get();
    setWidget(std::move(w));
    setTabStop(false);
}

VideoSurface::~VideoSurface()
{
    releaseWidget();
}

} // namespace media
