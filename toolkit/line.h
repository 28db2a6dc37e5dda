// A windowless straight line from (X1, Y1) to (X2, Y2), twips in its container. Like a shape
// it is a picture only and takes no mouse.
#pragma once

#include "toolkit/control.h"

namespace tk {

class Line : public Control {
public:
    Line();
    bool isWindowless() const override { return true; }
    bool receivesMouse() const override { return false; }

    double x1() const { return x1_; }
    double y1() const { return y1_; }
    double x2() const { return x2_; }
    double y2() const { return y2_; }
    void setX1(double v) { setPoints(v, y1_, x2_, y2_); }
    void setY1(double v) { setPoints(x1_, v, x2_, y2_); }
    void setX2(double v) { setPoints(x1_, y1_, v, y2_); }
    void setY2(double v) { setPoints(x1_, y1_, x2_, v); }
    void setPoints(double x1, double y1, double x2, double y2);

    int borderColor() const { return borderColor_; }
    void setBorderColor(int c);
    int borderWidth() const { return borderWidth_; }
    void setBorderWidth(int px);
    // 0 transparent, 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot.
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int s);

    // Left/Top/Width/Height are the box the points span. Placing the box moves the points
    // with it: (X1, Y1) to (left, top) and (X2, Y2) to (left + width, top + height).
    void move(double left, double top, double width, double height) override;

    QRect paintBounds() const override;
    void copyPropertiesFrom(const Control &other) override;
    void paint(QPainter &p) const override;

private:
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    int borderColor_ = 0;
    short borderWidth_ = 1;
    unsigned char borderStyle_ = 1;
};

} // namespace tk
