// The common part of the windowed input controls (text, combo and list boxes, check and option
// buttons, command buttons, the scroll bar, the tree): each owns one Qt widget and turns its
// input into the form events.
//
// Event order, as the forms expect it:
// - Keys: KeyDown (KeyCode 0 swallows the key), then KeyPress for keys that type a character
//   (KeyAscii 0 swallows it, another value types that character instead), then the widget;
//   KeyUp on release. A key never travels on to the container once the control has it.
// - Mouse: MouseDown before the widget reacts, MouseUp before the widget reacts (so a button's
//   Click comes after MouseUp), X and Y in twips relative to the control. While the control is
//   enabled the mouse stays with it; a disabled control lets it through to the container.
// - GotFocus and LostFocus when the keyboard focus really moves; a pop-up menu or another
//   application taking the focus for a while raises neither.
#pragma once

#include "toolkit/control.h"

#include <QColor>
#include <QPointer>
#include <memory>

class QEvent;
class QKeyEvent;
class QMouseEvent;
class QObject;

namespace tk {

class InputHooks;

class InputControl : public Control {
public:
    InputControl();
    ~InputControl() override;

    bool isWindowless() const override { return false; }
    QWidget *widget() const override { return widget_.get(); }

    // SetFocus: refused (false, nothing changes) while the control is hidden, disabled or its
    // window is not shown, as the platform refuses it.
    bool setFocus();
    bool hasFocus() const;

    // TabStop: whether Tab and a click put the focus here.
    bool tabStop() const { return tabStop_; }
    void setTabStop(bool on);

    void copyPropertiesFrom(const Control &other) override;

    // &H00BBGGRR to a colour and back.
    static QColor toQColor(int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }
    static int fromQColor(const QColor &c) { return RGB(c.red(), c.green(), c.blue()); }

    // Key event translation, shared with the tests: the platform key code and shift mask of
    // a Qt key event, and the character code KeyPress receives (0 when the key types nothing).
    static int keyCodeOf(const QKeyEvent &e);
    static int shiftOf(const QKeyEvent &e);
    static int keyAsciiOf(const QKeyEvent &e);

protected:
    // Kinds hand over their widget once it is built (and again when they replace it). Mouse
    // input arriving at the extra widgets (a scroll area's viewport, a combo box's edit field)
    // counts as the control's own.
    void setWidget(std::unique_ptr<QWidget> w, std::initializer_list<QWidget *> mouseSurfaces = {});
    void addMouseSurface(QWidget *w);
    // Deletes the widget, silenced first: a kind calls it first thing in its destructor, so
    // that nothing the dying widget emits reaches the half-destroyed control.
    void releaseWidget();

    // Hooks for the kinds; each answers true when it has dealt with the event completely.
    virtual bool raisesMouseUpItself() const { return false; } // the kind raises MouseUp after the widget
    virtual bool clicksOnMouseRelease() const { return false; } // Click when press and release fall inside
    virtual void focusTaken() {}

    void appearanceChanged() override;
    // Colours of the widget's palette from ForeColor and BackColor; kinds call it from their own
    // appearanceChanged() when they keep the default palette roles.
    void applyPaletteColors(bool fillBackground);

    // X, Y of a mouse event on one of the control's widgets, in twips relative to the control.
    QPointF twipsOf(const QObject *watched, const QPointF &pos) const;
    void raiseMouseUpFrom(const QObject *watched, QMouseEvent *e);

    std::unique_ptr<QWidget> widget_;

private:
    friend class InputHooks;
    bool filterEvent(QObject *watched, QEvent *e);
    bool filterKeyPress(QKeyEvent *e);
    bool filterKeyRelease(QKeyEvent *e);
    bool filterMouse(QObject *watched, QMouseEvent *e);

    InputHooks *hooks_ = nullptr; // child of widget_
    bool tabStop_ = true;
    bool focusFlag_ = false;
    bool pressedInside_ = false;
};

} // namespace tk
