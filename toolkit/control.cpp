/*
 * Holds the state shared by windowed and windowless controls and pushes each change to where it
 * shows. The setters compare first, store the value, then either ask the container to repaint the
 * control's area or update the control's own widget, and the hooks geometryChanged() and
 * appearanceChanged() come last so that a kind sees the new state. setContainer() ties a control
 * to a container's child list, and the destructor unties it. Colours, pointer numbers and tooltip
 * texts are translated to their Qt forms here, and the raise functions call a handler only when
 * one is set.
 */
#include "toolkit/control.h"

#include "toolkit/container.h"
#include "toolkit/fonts.h"

#include <QColor>
#include <QCursor>
#include <QPixmap>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

#include <iterator>

namespace tk {

// Never edited once made: setMouseIcon() swaps in a new object, so controls that share the old one
// keep their picture.
struct Control::MouseIcon {
    QPixmap pixmap;
    QPoint hotSpot;
};

QColor toQColor(int colour)
{
    // The cast matters because a system colour has its top bit set and is negative as an int. Only
    // a top byte of exactly 0x80 selects the table.
    if ((static_cast<unsigned>(colour) & 0xFF000000u) == 0x80000000u) {
        // The classic scheme's values of the system colours.
        static const unsigned kSystem[] = {
            0xC8D0D4, 0x6E4C3A, 0x6A240A, 0x808080, 0xC8D0D4, 0xFFFFFF, 0x000000, 0x000000,
            0x000000, 0xFFFFFF, 0xC8D0D4, 0xC8D0D4, 0x808080, 0x6A240A, 0xFFFFFF, 0xC8D0D4,
            0x808080, 0x808080, 0x000000, 0xC8D0D4, 0xFFFFFF, 0x404040, 0xC8D0D4, 0x000000,
            0xE1FFFF,
        };
        // The low byte is the index; entries hold blue in the high byte, like ordinary colours.
        // kButtonFace (0x8000000F) gives entry 15, 0xC8D0D4, so red 0xD4, green 0xD0, blue 0xC8.
        // Indexes past the table get that same grey.
        const unsigned i = static_cast<unsigned>(colour) & 0xFFu;
        const unsigned bgr = i < std::size(kSystem) ? kSystem[i] : 0xC8D0D4u;
        return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
    }
    // Red is the low byte: 0x0000FF is pure red. The top byte is ignored.
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

QCursor cursorFor(int pointer, const QPixmap *icon, QPoint hotSpot)
{
    switch (pointer) {
    case ArrowPointer: return QCursor(Qt::ArrowCursor);
    case CrossPointer: return QCursor(Qt::CrossCursor);
    case IBeamPointer: return QCursor(Qt::IBeamCursor);
    case 4: return QCursor(Qt::ArrowCursor); // icon
    case 5: return QCursor(Qt::SizeAllCursor);
    case 6: return QCursor(Qt::SizeBDiagCursor);
    case 7: return QCursor(Qt::SizeVerCursor);
    case 8: return QCursor(Qt::SizeFDiagCursor);
    case 9: return QCursor(Qt::SizeHorCursor);
    case 10: return QCursor(Qt::UpArrowCursor);
    case 11: return QCursor(Qt::WaitCursor);
    case 12: return QCursor(Qt::ForbiddenCursor);
    case 13: return QCursor(Qt::BusyCursor);
    case 14: return QCursor(Qt::WhatsThisCursor);
    case SizeAllPointer: return QCursor(Qt::SizeAllCursor);
    case CustomPointer:
        // Without an icon the custom pointer is the pointing hand the forms use it for.
        if (icon && !icon->isNull())
            return QCursor(*icon, hotSpot.x(), hotSpot.y());
        return QCursor(Qt::PointingHandCursor);
    // Takes 0 as well as unknown numbers; applyWidgetCursor() handles 0 itself and does not come
    // here for it.
    default: return QCursor(Qt::ArrowCursor);
    }
}

Control::~Control()
{
    // The container keeps plain pointers to its children, so this one must leave the list before
    // its memory goes. The derived part is already destroyed here, so a kind's overrides can no
    // longer be reached.
    if (container_)
        container_->removeChild(this);
}

void Control::setContainer(Container *c)
{
    if (c == container_)
        return;
    if (container_) {
        // Must come before container_ changes, since the request goes to whichever container that
        // points to.
        if (isWindowless())
            updateContainer();
        container_->removeChild(this);
    }
    container_ = c;
    if (container_)
        container_->addChild(this);
    if (isWindowless())
        updateContainer();
    else
        applyWidgetState();
}

QRect Control::pixelRect() const
{
    // Each value is rounded on its own, so the right edge is the sum of two rounded numbers: left
    // 22 and width 22 give 1 + 1 = 2, although 44 twips would round to 3. The default size of 1215
    // by 375 becomes 81 by 25.
    return QRect(toPixels(left_), toPixels(top_), toPixels(width_), toPixels(height_));
}

void Control::move(double left, double top, double width, double height)
{
    // Negative sizes are refused by the platform; keep the nearest valid one.
    width = width < 0 ? 0 : width;
    height = height < 0 ? 0 : height;
    // Compared after clamping, so asking again for a negative width on a control already at 0
    // changes nothing and calls no hook.
    if (left == left_ && top == top_ && width == width_ && height == height_)
        return;
    // Asks for the old area while the fields still describe it; the second call below asks for the
    // new one.
    if (isWindowless())
        updateContainer();
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    if (isWindowless())
        updateContainer();
    else
        applyWidgetGeometry();
    geometryChanged();
}

void Control::setVisible(bool v)
{
    if (v == visible_)
        return;
    visible_ = v;
    // Repaint the area on hiding too: what the control covered must be painted over.
    if (isWindowless()) {
        // Calls updatePixels() directly because updateContainer() does nothing once visible_ is
        // false.
        if (container_)
            container_->updatePixels(paintBounds());
    } else if (QWidget *w = widget(); w && w->parentWidget())
        w->setVisible(v);
    appearanceChanged();
}

bool Control::isEffectivelyVisible() const
{
    for (const Control *c = this; c; c = c->container_)
        if (!c->visible_)
            return false;
    return true;
}

void Control::setEnabled(bool e)
{
    if (e == enabled_)
        return;
    enabled_ = e;
    if (isWindowless())
        updateContainer(); // a disabled label paints greyed
    else if (QWidget *w = widget())
        w->setEnabled(e);
    appearanceChanged();
}

void Control::setForeColor(int c)
{
    if (c == foreColor_)
        return;
    foreColor_ = c;
    if (isWindowless())
        updateContainer();
    appearanceChanged();
}

void Control::setBackColor(int c)
{
    if (c == backColor_)
        return;
    backColor_ = c;
    // A windowed control gets no colour from the base; its kind applies it in appearanceChanged().
    if (isWindowless())
        updateContainer();
    appearanceChanged();
}

void Control::setFont(const FontSpec &f)
{
    if (f == font_)
        return;
    font_ = f;
    if (isWindowless())
        updateContainer();
    else if (QWidget *w = widget())
        w->setFont(qfontFor(font_));
    appearanceChanged();
}

void Control::setMousePointer(int p)
{
    if (p == mousePointer_)
        return;
    mousePointer_ = p;
    if (!isWindowless())
        applyWidgetCursor();
}

const QPixmap *Control::mouseIcon() const
{
    // The pointer is good only while some control still holds this icon; do not keep it across
    // setMouseIcon().
    return mouseIcon_ ? &mouseIcon_->pixmap : nullptr;
}

QPoint Control::mouseIconHotSpot() const
{
    return mouseIcon_ ? mouseIcon_->hotSpot : QPoint();
}

void Control::setMouseIcon(const QPixmap &icon, QPoint hotSpot)
{
    mouseIcon_ = icon.isNull() ? nullptr : std::make_shared<const MouseIcon>(MouseIcon{icon, hotSpot});
    if (!isWindowless())
        applyWidgetCursor();
}

QString plainToolTip(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    // Escape before adding the breaks, or the <br> tags would be escaped too and shown as text.
    QString escaped = text.toHtmlEscaped();
    escaped.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return QStringLiteral("<p style='white-space:pre'>") + escaped + QStringLiteral("</p>");
}

void Control::setToolTipText(const QString &t)
{
    // Taken before toolTip_ is overwritten, and in the converted form, because that is the text
    // QToolTip reports.
    const QString was = plainToolTip(toolTip_);
    toolTip_ = t;
    if (QWidget *w = widget(); w && !isWindowless())
        w->setToolTip(plainToolTip(t));
    // A tip on show keeps the text it opened with, and a view that moves on by itself under a
    // resting mouse (mini's bar) would go on naming the sentence before.
    if (!QToolTip::isVisible() || QToolTip::text() != was)
        return;
    QWidget *w = isWindowless() ? (container_ ? container_->containerWidget() : nullptr) : widget();
    if (!w)
        return;
    // container_ cannot be null in the windowless case, since w came from it. The pointer test
    // tells this control from another one showing the same text.
    const QRect area = isWindowless() ? pixelRect().translated(container_->clientOrigin()) : w->rect();
    if (!area.contains(w->mapFromGlobal(QCursor::pos())))
        return;
    QToolTip::showText(QCursor::pos(), plainToolTip(t), w, area); // an empty text hides it
}

void Control::zOrder(int position)
{
    if (!container_)
        return;
    // Any number other than 0 sends the control to the back.
    if (position == 0)
        container_->bringToFront(this);
    else
        container_->sendToBack(this);
}

Events &Control::events()
{
    // A shared set wins over the control's own, whose handlers are not raised while it is in
    // place. The control does not own the shared set.
    if (sharedEvents_)
        return *sharedEvents_;
    if (!ownEvents_)
        ownEvents_ = std::make_unique<Events>();
    return *ownEvents_;
}

void Control::copyPropertiesFrom(const Control &o)
{
    // Container, name and index are the element's own; visibility is set by the array.
    move(o.left_, o.top_, o.width_, o.height_);
    setEnabled(o.enabled_);
    setForeColor(o.foreColor_);
    setBackColor(o.backColor_);
    setFont(o.font_);
    mouseIcon_ = o.mouseIcon_;
    setMousePointer(o.mousePointer_);
    // setMousePointer() returns early when the number is unchanged, so a new icon under the same
    // number would not reach the widget without this call.
    if (!isWindowless())
        applyWidgetCursor();
    setToolTipText(o.toolTip_);
}

void Control::raiseClick()
{
    if (const Events *e = eventsIfAny(); e && e->click)
        e->click(index_);
}

void Control::raiseDblClick()
{
    if (const Events *e = eventsIfAny(); e && e->dblClick)
        e->dblClick(index_);
}

void Control::raiseMouseDown(int button, int shift, double x, double y)
{
    if (const Events *e = eventsIfAny(); e && e->mouseDown)
        e->mouseDown(index_, button, shift, x, y);
}

void Control::raiseMouseMove(int button, int shift, double x, double y)
{
    if (const Events *e = eventsIfAny(); e && e->mouseMove)
        e->mouseMove(index_, button, shift, x, y);
}

void Control::raiseMouseUp(int button, int shift, double x, double y)
{
    if (const Events *e = eventsIfAny(); e && e->mouseUp)
        e->mouseUp(index_, button, shift, x, y);
}

void Control::raiseChange()
{
    if (const Events *e = eventsIfAny(); e && e->change)
        e->change(index_);
}

void Control::raiseKeyDown(int &keyCode, int shift)
{
    // The key code goes by reference: a handler can change it and the caller sees the result.
    // Without a handler it stays as it was.
    if (const Events *e = eventsIfAny(); e && e->keyDown)
        e->keyDown(index_, keyCode, shift);
}

void Control::raiseKeyUp(int &keyCode, int shift)
{
    if (const Events *e = eventsIfAny(); e && e->keyUp)
        e->keyUp(index_, keyCode, shift);
}

void Control::raiseKeyPress(int &keyAscii)
{
    if (const Events *e = eventsIfAny(); e && e->keyPress)
        e->keyPress(index_, keyAscii);
}

void Control::raiseGotFocus()
{
    if (const Events *e = eventsIfAny(); e && e->gotFocus)
        e->gotFocus(index_);
}

void Control::raiseLostFocus()
{
    if (const Events *e = eventsIfAny(); e && e->lostFocus)
        e->lostFocus(index_);
}

void Control::raiseResize()
{
    if (const Events *e = eventsIfAny(); e && e->resize)
        e->resize(index_);
}

void Control::raiseActivate()
{
    if (const Events *e = eventsIfAny(); e && e->activate)
        e->activate(index_);
}

void Control::raiseDeactivate()
{
    if (const Events *e = eventsIfAny(); e && e->deactivate)
        e->deactivate(index_);
}

void Control::raiseLoad()
{
    if (const Events *e = eventsIfAny(); e && e->load)
        e->load(index_);
}

void Control::updateContainer()
{
    // Through paintBounds(): a horizontal line has no height of its own but paints its stroke.
    if (container_ && visible_)
        container_->updatePixels(paintBounds());
}

void Control::applyWidgetGeometry()
{
    QWidget *w = widget();
    if (!w)
        return;
    // A control outside any container is either not placed yet or a top-level window,
    // which places itself (Form).
    if (container_)
        w->setGeometry(pixelRect().translated(container_->clientOrigin()));
}

void Control::applyWidgetCursor()
{
    QWidget *w = widget();
    if (!w)
        return;
    // Unsetting lets the widget take its parent's cursor again, where cursorFor(0) would force an
    // arrow.
    if (mousePointer_ == DefaultPointer)
        w->unsetCursor();
    else
        w->setCursor(cursorFor(mousePointer_, mouseIcon(), mouseIconHotSpot()));
}

void Control::applyWidgetState()
{
    QWidget *w = widget();
    if (!w)
        return;
    if (container_) {
        QWidget *parent = container_->containerWidget();
        // setParent() hides a widget even when the parent stays the same, so it is skipped if not
        // needed, and visibility is applied after it.
        if (w->parentWidget() != parent)
            w->setParent(parent);
        applyWidgetGeometry();
        w->setVisible(visible_);
        // Windowed children stack above every windowless one because windowless ones are
        // painted on the container's own surface; among themselves they keep the list order.
        w->raise();
    }
    // From here on the properties apply without a container too; position and visibility are then
    // left alone.
    w->setEnabled(enabled_);
    w->setFont(qfontFor(font_));
    w->setToolTip(plainToolTip(toolTip_));
    applyWidgetCursor();
}

} // namespace tk
