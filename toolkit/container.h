// A windowed control that holds other controls: Form, PictureBox, Frame. It paints its
// windowless children itself, in z-order, and routes mouse events to the topmost visible,
// enabled windowless child under the pointer (or to itself).
//
// Mouse rules (what the forms rely on):
// - Shapes and lines never take the mouse; hidden children are skipped.
// - A disabled child still covers what lies beneath it, but raises nothing itself: the
//   event goes to the container, as a disabled window's input goes to its parent.
// - The control that got MouseDown gets every MouseMove and the MouseUp until the last button
//   is released, then Click if the pointer is still over it (any button, as labels and forms
//   do). A double click raises DblClick in place of the second MouseDown.
// - X and Y are in twips relative to the control that receives the event.
//
// Ownership: a windowed child's widget is parented to containerWidget() while it lives there.
// When a container goes away first, it hands its children's widgets back (unparented) so the
// controls that own them still delete them exactly once: kinds must own their widget (a
// member or unique_ptr), never rely on Qt's parent to delete it.
#pragma once

#include "toolkit/control.h"

#include <QRect>
#include <QWidget>

#include <vector>

class QMouseEvent;

namespace tk {

class Container : public Control {
public:
    ~Container() override;

    bool isWindowless() const override { return false; }

    // The widget that windowed children are parented to and that paints windowless ones.
    virtual QWidget *containerWidget() const = 0;
    // Where the client area (the origin of children's Left/Top) starts inside
    // containerWidget(), in pixels. The kinds here give their client area a widget of its
    // own (a picture box's border lies outside it), so this is 0 for them.
    virtual QPoint clientOrigin() const { return {}; }
    // The client area's size in twips (ScaleWidth/ScaleHeight).
    virtual double scaleWidth() const;
    virtual double scaleHeight() const;

    // Children in z-order, back first. Controls register themselves through setContainer().
    // Every change of the list costs the same whatever the number of children: a lesson puts
    // tens of thousands of labels into one picture box and takes them out again.
    std::vector<Control *> children() const;
    size_t childCount() const { return live_; }
    void addChild(Control *c);
    void removeChild(Control *c);
    void bringToFront(Control *c);
    void sendToBack(Control *c);

    // Repaint the part of the container a windowless child covers (twips, container coords).
    // Between two paints the first few areas are asked for one by one; after that the area
    // grows to the bounds of everything asked for, because a region of thousands of small
    // rectangles costs more to build than one larger paint (a lesson shows thousands of labels
    // at once).
    void updateArea(double left, double top, double width, double height);
    void updatePixels(const QRect &clientPixels);

    // Paints the windowless children that intersect the dirty rectangle (pixels).
    void paintWindowless(QPainter &p, const QRect &dirty) const;
    // The topmost visible windowless child at a point (twips), or nullptr. Disabled children
    // are found too (they cover what is beneath); controls that take no mouse are not.
    Control *windowlessAt(double x, double y) const;

    // The surface's input, routed to the children (see the rules above). Public so that a
    // test can drive them without a real pointer; positions are widget pixels.
    void handleMousePress(QMouseEvent *e);
    void handleMouseMove(QMouseEvent *e);
    void handleMouseRelease(QMouseEvent *e);
    void handleMouseDoubleClick(QMouseEvent *e);
    bool handleToolTip(const QPoint &widgetPos, const QPoint &globalPos);

protected:
    // Paints what lies under the windowless children (back colour, picture); pixels of
    // containerWidget(), already clipped to the dirty area.
    virtual void paintBackground(QPainter &p, const QRect &dirty) const;
    // Unparents the windowed children's widgets and forgets every child; each kind calls it
    // first thing in its destructor, before its widget goes away.
    void releaseChildren();

private:
    friend class Surface;
    // The z-order as slots, back first. A child knows its slot (Control::zSlot_, a key that
    // stays valid while other children come and go), so finding, removing and raising it
    // search nothing; a child that leaves its slot leaves a hole, and the holes are swept out
    // once they outnumber the children. Slots before head_ are room for children sent to the
    // back.
    Control *slotChild(qint64 key) const;
    bool holds(const Control *c) const { return slotChild(c->zSlot_) == c; }
    void vacate(Control *c);
    template <class F>
    void forEachChild(F &&f) const
    {
        for (size_t i = head_; i < slots_.size(); ++i)
            if (Control *c = slots_[i])
                f(c);
    }

    // What has been asked to be repainted since the last paint (widget pixels).
    QRect dirtyBounds_;
    int dirtyAreas_ = 0;

    std::vector<Control *> slots_;
    size_t head_ = 0;
    qint64 keyBase_ = 0; // the key of slots_[0]
    size_t live_ = 0;

    Control *mouseTargetAt(double x, double y);
    QPointF clientTwips(const QPointF &widgetPos) const;
    void updateCursor(Control *under);

    Control *captured_ = nullptr;
    Control *pressTarget_ = nullptr;
    bool capturedIsChild_ = false;
};

// Holds a container's painting while it lives: its windowless children can be moved, shown and
// hidden by the thousand without a repaint request each (which the windowing system would have
// to merge one by one), and the container repaints once when the batch ends. Batches nest.
class PaintBatch {
public:
    explicit PaintBatch(Container &c);
    PaintBatch(const PaintBatch &) = delete;
    PaintBatch &operator=(const PaintBatch &) = delete;
    ~PaintBatch();

private:
    QWidget *widget_;
    bool wasEnabled_;
};

// The widget a container paints on and takes the mouse through.
class Surface : public QWidget {
public:
    explicit Surface(Container *owner, QWidget *parent = nullptr);
    Container *owner() const { return owner_; }

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    bool event(QEvent *e) override;

private:
    Container *owner_;
};

// Button and shift state of a Qt mouse event in the handlers' numbers.
int mouseButtonOf(Qt::MouseButton b);
int mouseButtonsOf(Qt::MouseButtons b);
int shiftStateOf(Qt::KeyboardModifiers m);

} // namespace tk
