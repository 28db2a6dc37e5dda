// The base of every control of the form layer. Geometry is in twips (15 per logical pixel at
// 96 dpi), colours are &H00BBGGRR integers, fonts are named as the forms name them and resolved
// through the substitution table (fonts.h).
#pragma once

#include <QRect>
#include "toolkit/color.h"

#include <QString>
#include <functional>
#include <memory>

class QWidget;
class QPainter;
class QPixmap;
class QCursor;
class QColor;

namespace tk {

inline constexpr double kTwipsPerPixel = 15.0;
inline int toPixels(double twips) { return static_cast<int>(twips / kTwipsPerPixel + (twips >= 0 ? 0.5 : -0.5)); }
inline double toTwips(double pixels) { return pixels * kTwipsPerPixel; }

// System colours (&H800000nn) as the designs use them for defaults.
inline constexpr int kButtonFace = static_cast<int>(0x8000000F);
inline constexpr int kButtonText = static_cast<int>(0x80000012);
inline constexpr int kWindowBackground = static_cast<int>(0x80000005);
inline constexpr int kWindowText = static_cast<int>(0x80000008);
// The colour to paint with: &H00BBGGRR, or a system colour in the classic scheme (the same
// on every machine, so a grabbed form looks the same everywhere).
QColor toQColor(int colour);

struct FontSpec {
    QString name = QStringLiteral("宋体");
    double size = 9.0; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const FontSpec &) const = default;
};

// Mouse buttons and shift state as the handlers receive them.
enum MouseButton { LeftButton = 1, RightButton = 2, MiddleButton = 4 };
enum ShiftState { ShiftMask = 1, CtrlMask = 2, AltMask = 4 };

// Mouse pointers by their platform numbers; Custom shows mouseIcon().
enum MousePointer { DefaultPointer = 0, ArrowPointer = 1, CrossPointer = 2, IBeamPointer = 3,
                    SizeAllPointer = 15, HandPointer = 99, CustomPointer = 99 };

class Container;

// A tooltip text as Qt is to show it: Qt takes text that looks like markup as rich text, so
// such a text is escaped to read exactly as written.
QString plainToolTip(const QString &text);

// The cursor a mouse pointer number stands for (icon and its hot spot for CustomPointer).
QCursor cursorFor(int pointer, const QPixmap *icon, QPoint hotSpot = {});

// Handlers a control raises. Controls of an array share the array's set and receive their Index
// (see controlarray.h); a single control has its own set. Either is created on first use, so a
// control without handlers carries only a null pointer.
struct Events {
    std::function<void(int index)> click;
    std::function<void(int index)> dblClick;
    std::function<void(int index, int button, int shift, double x, double y)> mouseDown;
    std::function<void(int index, int button, int shift, double x, double y)> mouseMove;
    std::function<void(int index, int button, int shift, double x, double y)> mouseUp;
    std::function<void(int index, int &keyCode, int shift)> keyDown;
    std::function<void(int index, int &keyCode, int shift)> keyUp;
    std::function<void(int index, int &keyAscii)> keyPress;
    std::function<void(int index)> change;
    std::function<void(int index)> gotFocus;
    std::function<void(int index)> lostFocus;
    // Containers: a form or picture box changed size; a form became or stopped being the
    // active window; a form's load hook ran.
    std::function<void(int index)> resize;
    std::function<void(int index)> activate;
    std::function<void(int index)> deactivate;
    std::function<void(int index)> load;
};

class Control {
public:
    Control() = default;
    Control(const Control &) = delete;
    Control &operator=(const Control &) = delete;
    virtual ~Control();

    // Where the control lives. Windowless controls are painted by their container; windowed
    // ones put their widget inside the container's widget.
    Container *container() const { return container_; }
    virtual void setContainer(Container *c);

    QString name() const { return name_; }
    void setName(const QString &n) { name_ = n; }
    int index() const { return index_; } // element number in a control array, -1 when single
    void setIndex(int i) { index_ = i; }

    double left() const { return left_; }
    double top() const { return top_; }
    double width() const { return width_; }
    double height() const { return height_; }
    void setLeft(double v) { move(v, top_, width_, height_); }
    void setTop(double v) { move(left_, v, width_, height_); }
    virtual void setWidth(double v) { move(left_, top_, v, height_); }
    virtual void setHeight(double v) { move(left_, top_, width_, v); }
    virtual void move(double left, double top, double width, double height);

    // The control's own flag; isEffectivelyVisible() also asks every container above it.
    bool visible() const { return visible_; }
    virtual void setVisible(bool v);
    bool isEffectivelyVisible() const;
    bool enabled() const { return enabled_; }
    virtual void setEnabled(bool e);

    int foreColor() const { return foreColor_; }
    virtual void setForeColor(int c);
    int backColor() const { return backColor_; }
    virtual void setBackColor(int c);

    const FontSpec &font() const { return font_; }
    virtual void setFont(const FontSpec &f);
    void setFontName(const QString &n) { FontSpec f = font_; f.name = n; setFont(f); }
    void setFontSize(double s) { FontSpec f = font_; f.size = s; setFont(f); }
    void setFontBold(bool b) { FontSpec f = font_; f.bold = b; setFont(f); }

    int mousePointer() const { return mousePointer_; }
    virtual void setMousePointer(int p);
    // The picture shown while mousePointer() is CustomPointer, with the pixel the pointer
    // points with; shared between array elements. Null when none is set.
    const QPixmap *mouseIcon() const;
    QPoint mouseIconHotSpot() const;
    virtual void setMouseIcon(const QPixmap &icon, QPoint hotSpot = {});
    // Plain text, as the platform's tooltips are: markup in it is shown as written.
    QString toolTipText() const { return toolTip_; }
    virtual void setToolTipText(const QString &t);

    // The design-time places (design.h) set captions through this without knowing the kind:
    // controls that show a caption (labels, buttons, frames, forms) or a text (the boxes) take
    // it, the others ignore it.
    virtual void setCaptionText(const QString &) {}

    // 0 brings the control to the front of its container, 1 sends it to the back.
    virtual void zOrder(int position = 0);

    Events &events(); // this control's own handlers (or its array's, see controlarray.h)
    const Events *eventsIfAny() const { return sharedEvents_ ? sharedEvents_ : ownEvents_.get(); }
    void shareEvents(Events *e) { sharedEvents_ = e; }

    virtual bool isWindowless() const = 0;
    virtual QWidget *widget() const { return nullptr; } // windowed controls only

    // Windowless controls only: paint in the container's client pixels (the painter is already
    // clipped to the dirty area), and whether the mouse sees the control at all (shapes and
    // lines are pictures only: the mouse goes through them to whatever lies beneath).
    virtual void paint(QPainter &) const {}
    virtual bool receivesMouse() const { return true; }

    // The control's rectangle in the container's client pixels, and the area its painting
    // can touch (wider for thick borders).
    QRect pixelRect() const;
    virtual QRect paintBounds() const { return pixelRect(); }

    // Element i of a control array is made from element 0 by copying every property; each
    // kind copies its own on top of these.
    virtual void copyPropertiesFrom(const Control &other);

    // Raise an event to whoever handles it.
    void raiseClick();
    void raiseDblClick();
    void raiseMouseDown(int button, int shift, double x, double y);
    void raiseMouseMove(int button, int shift, double x, double y);
    void raiseMouseUp(int button, int shift, double x, double y);
    void raiseChange();
    void raiseKeyDown(int &keyCode, int shift);
    void raiseKeyUp(int &keyCode, int shift);
    void raiseKeyPress(int &keyAscii);
    void raiseGotFocus();
    void raiseLostFocus();
    void raiseResize();
    void raiseActivate();
    void raiseDeactivate();
    void raiseLoad();

protected:
    friend class Container;

    // Called after the base has applied a change. For a windowed control the base has already
    // placed, shown/hidden, enabled its widget and set its font, tooltip and cursor; the kind
    // applies colours and whatever else its widget needs.
    virtual void geometryChanged() {}
    virtual void appearanceChanged() {}
    void updateContainer(); // windowless controls ask their container to repaint their area
                            // (nothing to do while the control is hidden)
    // Windowed controls: put widget() where the properties say (parent, geometry, visibility,
    // enabled, font, tooltip, cursor). Called by setContainer; call it once a widget exists.
    void applyWidgetState();
    void applyWidgetGeometry();
    void applyWidgetCursor();

    Container *container_ = nullptr;
    qint64 zSlot_ = 0; // the container's slot key, see Container
    QString name_;
    int index_ = -1;
    double left_ = 0, top_ = 0, width_ = 1215, height_ = 375;
    bool visible_ = true;
    bool enabled_ = true;
    int foreColor_ = 0x000000;
    int backColor_ = 0xFFFFFF;
    FontSpec font_;
    int mousePointer_ = DefaultPointer;
    QString toolTip_;
    struct MouseIcon;
    std::shared_ptr<const MouseIcon> mouseIcon_;
    std::unique_ptr<Events> ownEvents_;
    Events *sharedEvents_ = nullptr;
};

} // namespace tk
