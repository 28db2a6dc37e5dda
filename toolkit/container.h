// A windowed control that holds other controls: Form, PictureBox, Frame. It paints its
// windowless children itself, in z-order, and routes mouse events to the topmost visible,
// enabled windowless child under the pointer (or to itself).
#pragma once

#include "toolkit/control.h"

#include <QRect>
#include <vector>

namespace tk {

class Container : public Control {
public:
    ~Container() override;

    bool isWindowless() const override { return false; }

    // The widget that windowed children are parented to and that paints windowless ones.
    virtual QWidget *containerWidget() const = 0;

    // Children in z-order, back first. Controls register themselves through setContainer().
    const std::vector<Control *> &children() const { return children_; }
    void addChild(Control *c);
    void removeChild(Control *c);
    void bringToFront(Control *c);
    void sendToBack(Control *c);

    // Repaint the part of the container a windowless child covers (twips, container coords).
    void updateArea(double left, double top, double width, double height);

    // Paints the windowless children that intersect the dirty rectangle (pixels).
    void paintWindowless(QPainter &p, const QRect &dirty) const;
    // The topmost visible windowless child at a point (twips), or nullptr.
    Control *windowlessAt(double x, double y) const;

protected:
    std::vector<Control *> children_;
};

} // namespace tk
