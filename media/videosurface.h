// Where a player shows its picture: a windowed control of the form layer (so it sits in a
// Form or PictureBox and takes its place and size in twips like any other control) whose
// widget paints the latest video frame, scaled into the control with its aspect kept, on
// black. Nothing decodes here: an engine hands the frames over with setFrame().
//
// The mouse is the control's: MouseDown, MouseMove, MouseUp and Click (press and release inside
// the control), X and Y in twips, through events() as for every control.
#pragma once

#include "toolkit/inputcontrol.h"

#include <QImage>
#include <QWidget>
#include <functional>

namespace media {

// A plain widget that paints one image; also the MCI display's drawing surface.
class FrameWidget : public QWidget {
public:
    explicit FrameWidget(QWidget *parent = nullptr);

    const QImage &frame() const { return frame_; }
    void setFrame(const QImage &frame);
    void clearFrame();

    // Called when the widget's size in device pixels changes (an engine that renders at the
    // widget's size renders again).
    std::function<void(QSize)> sizeChanged;

protected:
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    QImage frame_;
};

class VideoSurface : public tk::InputControl {
public:
    VideoSurface();
    ~VideoSurface() override;

    FrameWidget &frameWidget() const { return *frameWidget_; }
    void setFrame(const QImage &frame) { frameWidget_->setFrame(frame); }
    const QImage &frame() const { return frameWidget_->frame(); }

protected:
    bool clicksOnMouseRelease() const override { return true; }

private:
    FrameWidget *frameWidget_ = nullptr;
};

} // namespace media
