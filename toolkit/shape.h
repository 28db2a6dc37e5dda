// Windowless shapes and lines: pictures only. The mouse goes through them to whatever lies
// beneath, so they raise no events.
#pragma once

#include "toolkit/control.h"

namespace tk {

class Shape : public Control {
public:
    enum Kind { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4, RoundedSquare = 5 };
    // BorderStyle: 0 transparent, 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot, 6 inside solid.
    // FillStyle: 0 solid, 1 transparent, 2 horizontal, 3 vertical, 4 upward diagonal,
    // 5 downward diagonal, 6 cross, 7 diagonal cross.

    Shape();
    bool isWindowless() const override { return true; }
    bool receivesMouse() const override { return false; }

    int shape() const { return shape_; }
    void setShape(int kind);
    int borderColor() const { return borderColor_; }
    void setBorderColor(int c);
    int borderWidth() const { return borderWidth_; }
    void setBorderWidth(int px);
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int s);
    int fillColor() const { return fillColor_; }
    void setFillColor(int c);
    int fillStyle() const { return fillStyle_; }
    void setFillStyle(int s);
    // 0 transparent, 1 opaque (BackColor under the fill).
    int backStyle() const { return backStyle_; }
    void setBackStyle(int s);

    QRect paintBounds() const override;
    void copyPropertiesFrom(const Control &other) override;
    void paint(QPainter &p) const override;

private:
    int borderColor_ = 0;
    int fillColor_ = 0;
    short borderWidth_ = 1;
    unsigned char shape_ = Rectangle;
    unsigned char borderStyle_ = 1;
    unsigned char fillStyle_ = 1;
    unsigned char backStyle_ = 0;
};

} // namespace tk
