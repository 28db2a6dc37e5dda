// A windowed container with a back colour, an optional border and a picture drawn at its top
// left. Children outside its client area are clipped: a view scrolls by moving an inner
// picture box to a negative Top or Left inside an outer one.
#pragma once

#include "toolkit/container.h"

#include <QPixmap>
#include <memory>

namespace tk {

class PictureBox : public Container {
public:
    PictureBox();
    ~PictureBox() override;

    QWidget *widget() const override;
    QWidget *containerWidget() const override;

    // 0 none, 1 a sunken border two pixels wide, inside the box's size.
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int s);
    const QPixmap &picture() const { return picture_; }
    void setPicture(const QPixmap &p);
    bool loadPicture(const QString &path); // false: the picture stays as it was
    // On: the box takes the size of its picture (and border).
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on);

    double scaleWidth() const override;
    double scaleHeight() const override;

    void copyPropertiesFrom(const Control &other) override;

protected:
    void paintBackground(QPainter &p, const QRect &dirty) const override;
    void geometryChanged() override;
    void appearanceChanged() override;

private:
    void layoutClient();
    void fitToPicture();

    std::unique_ptr<QWidget> outer_; // the border; owns the client surface
    Surface *client_ = nullptr;
    QPixmap picture_;
    int borderStyle_ = 1;
    bool autoSize_ = false;
    QSize lastSize_;
};

} // namespace tk
