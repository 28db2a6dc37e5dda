#include "toolkit/container.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace tk {

int mouseButtonOf(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return LeftButton;
    case Qt::RightButton: return RightButton;
    case Qt::MiddleButton: return MiddleButton;
    default: return 0;
    }
}

int mouseButtonsOf(Qt::MouseButtons b)
{
    int r = 0;
    if (b & Qt::LeftButton)
        r |= LeftButton;
    if (b & Qt::RightButton)
        r |= RightButton;
    if (b & Qt::MiddleButton)
        r |= MiddleButton;
    return r;
}

int shiftStateOf(Qt::KeyboardModifiers m)
{
    int r = 0;
    if (m & Qt::ShiftModifier)
        r |= ShiftMask;
    if (m & Qt::ControlModifier)
        r |= CtrlMask;
    if (m & Qt::AltModifier)
        r |= AltMask;
    return r;
}

Container::~Container()
{
    releaseChildren();
}

void Container::releaseChildren()
{
    forEachChild([](Control *c) {
        c->container_ = nullptr;
        if (!c->isWindowless())
            if (QWidget *w = c->widget()) {
                w->hide();
                w->setParent(nullptr);
            }
    });
    slots_.clear();
    head_ = 0;
    live_ = 0;
    captured_ = pressTarget_ = nullptr;
}

double Container::scaleWidth() const
{
    return toTwips(containerWidget() ? containerWidget()->width() - 2 * clientOrigin().x() : 0);
}

double Container::scaleHeight() const
{
    return toTwips(containerWidget() ? containerWidget()->height() - 2 * clientOrigin().y() : 0);
}

std::vector<Control *> Container::children() const
{
    std::vector<Control *> list;
    list.reserve(live_);
    forEachChild([&](Control *c) { list.push_back(c); });
    return list;
}

Control *Container::slotChild(qint64 key) const
{
    const qint64 i = key - keyBase_;
    return i >= static_cast<qint64>(head_) && i < static_cast<qint64>(slots_.size()) ? slots_[static_cast<size_t>(i)]
                                                                                     : nullptr;
}

void Container::vacate(Control *c)
{
    slots_[static_cast<size_t>(c->zSlot_ - keyBase_)] = nullptr;
    --live_;
    // The ends are trimmed at once, so the first and last slots in use always hold a child.
    while (slots_.size() > head_ && !slots_.back())
        slots_.pop_back();
    while (head_ < slots_.size() && !slots_[head_])
        ++head_;
    if (live_ == 0) {
        slots_.clear();
        head_ = 0;
    } else if (slots_.size() - head_ > 2 * live_ + 64) {
        // Swept in place; the keys of the children that move follow them.
        size_t to = head_;
        for (size_t from = head_; from < slots_.size(); ++from)
            if (Control *child = slots_[from]) {
                slots_[to] = child;
                child->zSlot_ = keyBase_ + static_cast<qint64>(to);
                ++to;
            }
        slots_.resize(to);
    }
}

void Container::addChild(Control *c)
{
    if (!c || holds(c))
        return;
    // New controls land on top of their layer, as a control placed last at design time does.
    c->zSlot_ = keyBase_ + static_cast<qint64>(slots_.size());
    slots_.push_back(c);
    ++live_;
}

void Container::removeChild(Control *c)
{
    if (c && holds(c))
        vacate(c);
    if (captured_ == c)
        captured_ = nullptr;
    if (pressTarget_ == c)
        pressTarget_ = nullptr;
}

void Container::bringToFront(Control *c)
{
    if (!c || !holds(c))
        return;
    if (slots_.back() != c) {
        vacate(c);
        addChild(c);
    }
    if (c->isWindowless())
        updatePixels(c->paintBounds());
    else if (QWidget *w = c->widget())
        w->raise();
}

void Container::sendToBack(Control *c)
{
    if (!c || !holds(c))
        return;
    if (slots_[head_] != c) {
        vacate(c);
        if (head_ == 0) {
            // Room in front for as many as there are: sending to the back stays cheap however
            // often it is done.
            const size_t room = std::max<size_t>(16, slots_.size());
            slots_.insert(slots_.begin(), room, nullptr);
            head_ += room;
            keyBase_ -= static_cast<qint64>(room);
        }
        --head_;
        slots_[head_] = c;
        c->zSlot_ = keyBase_ + static_cast<qint64>(head_);
        ++live_;
    }
    if (c->isWindowless())
        updatePixels(c->paintBounds());
    else if (QWidget *w = c->widget())
        w->lower(); // still above the windowless layer, which is the container's own painting
}

void Container::updateArea(double left, double top, double width, double height)
{
    updatePixels(QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height)));
}

void Container::updatePixels(const QRect &clientPixels)
{
    QWidget *w = containerWidget();
    if (!w || !w->isVisible() || clientPixels.isEmpty())
        return;
    // A pixel of margin covers rounding of the twips and antialiased edges.
    const QRect area = clientPixels.translated(clientOrigin()).adjusted(-1, -1, 1, 1);
    dirtyBounds_ |= area;
    // Each rectangle of its own would make the widget's dirty region grow by one rectangle per
    // control, and adding to a region of n rectangles costs n. One rectangle that holds all of
    // them is added at once.
    constexpr int kSeparateAreas = 32;
    w->update(++dirtyAreas_ <= kSeparateAreas ? area : dirtyBounds_);
}

void Container::paintBackground(QPainter &, const QRect &) const {}

void Container::paintWindowless(QPainter &p, const QRect &dirty) const
{
    const QPoint origin = clientOrigin();
    const QRect dirtyClient = dirty.translated(-origin);
    p.save();
    p.translate(origin);
    forEachChild([&](const Control *c) {
        if (!c->isWindowless() || !c->visible())
            return;
        const QRect bounds = c->paintBounds();
        if (!bounds.intersects(dirtyClient))
            return;
        p.save();
        p.setClipRect(dirtyClient, Qt::IntersectClip);
        c->paint(p);
        p.restore();
    });
    p.restore();
}

Control *Container::windowlessAt(double x, double y) const
{
    for (size_t i = slots_.size(); i-- > head_;) {
        const Control *c = slots_[i];
        if (!c || !c->isWindowless() || !c->visible() || !c->receivesMouse())
            continue;
        if (x >= c->left() && x < c->left() + c->width() && y >= c->top() && y < c->top() + c->height())
            return const_cast<Control *>(c);
    }
    return nullptr;
}

Control *Container::mouseTargetAt(double x, double y)
{
    Control *c = windowlessAt(x, y);
    if (c && c->enabled())
        return c;
    return this; // nothing there, or a disabled child: the container has it
}

QPointF Container::clientTwips(const QPointF &widgetPos) const
{
    const QPoint origin = clientOrigin();
    return QPointF(toTwips(widgetPos.x() - origin.x()), toTwips(widgetPos.y() - origin.y()));
}

void Container::updateCursor(Control *under)
{
    QWidget *w = containerWidget();
    if (!w)
        return;
    const Control *source = (under && under != this && under->mousePointer() != DefaultPointer) ? under : this;
    if (source->mousePointer() == DefaultPointer)
        w->unsetCursor();
    else
        w->setCursor(cursorFor(source->mousePointer(), source->mouseIcon(), source->mouseIconHotSpot()));
}

namespace {

// X, Y relative to the control that gets the event.
QPointF localTo(const Control *target, const Container *self, const QPointF &client)
{
    if (target == self)
        return client;
    return QPointF(client.x() - target->left(), client.y() - target->top());
}

} // namespace

void Container::handleMousePress(QMouseEvent *e)
{
    const QPointF pt = clientTwips(e->position());
    // The first button down takes the capture anew: a release lost to a pop-up menu opened by
    // a handler must not leave the old capture standing.
    if (!captured_ || (e->buttons() & ~e->button()) == Qt::NoButton)
        captured_ = pressTarget_ = mouseTargetAt(pt.x(), pt.y());
    Control *target = captured_;
    const QPointF local = localTo(target, this, pt);
    target->raiseMouseDown(mouseButtonOf(e->button()), shiftStateOf(e->modifiers()), local.x(), local.y());
}

void Container::handleMouseDoubleClick(QMouseEvent *e)
{
    const QPointF pt = clientTwips(e->position());
    if (!captured_ || (e->buttons() & ~e->button()) == Qt::NoButton)
        captured_ = mouseTargetAt(pt.x(), pt.y());
    Control *target = captured_;
    pressTarget_ = nullptr; // the release that follows a double click is no click
    target->raiseDblClick();
}

void Container::handleMouseMove(QMouseEvent *e)
{
    const QPointF pt = clientTwips(e->position());
    if (e->buttons() == Qt::NoButton)
        captured_ = pressTarget_ = nullptr; // the release went elsewhere (a pop-up menu)
    Control *under = mouseTargetAt(pt.x(), pt.y());
    updateCursor(under);
    Control *target = captured_ ? captured_ : under;
    const QPointF local = localTo(target, this, pt);
    target->raiseMouseMove(mouseButtonsOf(e->buttons()), shiftStateOf(e->modifiers()), local.x(), local.y());
}

void Container::handleMouseRelease(QMouseEvent *e)
{
    const QPointF pt = clientTwips(e->position());
    Control *target = captured_ ? captured_ : mouseTargetAt(pt.x(), pt.y());
    const bool lastButton = e->buttons() == Qt::NoButton;
    const QPointF local = localTo(target, this, pt);
    target->raiseMouseUp(mouseButtonOf(e->button()), shiftStateOf(e->modifiers()), local.x(), local.y());
    // The handler may have unloaded the control; removeChild forgets it then.
    if (!lastButton)
        return;
    Control *pressed = pressTarget_;
    captured_ = pressTarget_ = nullptr;
    if (!pressed)
        return;
    if (pressed == this) {
        if (mouseTargetAt(pt.x(), pt.y()) == this)
            raiseClick();
        return;
    }
    if (pressed->visible() && pressed->enabled() && pt.x() >= pressed->left() &&
        pt.x() < pressed->left() + pressed->width() && pt.y() >= pressed->top() &&
        pt.y() < pressed->top() + pressed->height())
        pressed->raiseClick();
}

bool Container::handleToolTip(const QPoint &widgetPos, const QPoint &globalPos)
{
    const QPointF pt = clientTwips(widgetPos);
    Control *under = windowlessAt(pt.x(), pt.y());
    const QString text = under ? under->toolTipText() : toolTipText();
    if (text.isEmpty()) {
        QToolTip::hideText();
        return true;
    }
    QWidget *w = containerWidget();
    QRect area = under ? under->pixelRect().translated(clientOrigin()) : (w ? w->rect() : QRect());
    QToolTip::showText(globalPos, plainToolTip(text), w, area);
    return true;
}

PaintBatch::PaintBatch(Container &c) : widget_(c.containerWidget()), wasEnabled_(widget_ && widget_->updatesEnabled())
{
    if (widget_)
        widget_->setUpdatesEnabled(false);
}

PaintBatch::~PaintBatch()
{
    // Enabling updates repaints the whole widget.
    if (widget_ && wasEnabled_)
        widget_->setUpdatesEnabled(true);
}

Surface::Surface(Container *owner, QWidget *parent) : QWidget(parent), owner_(owner)
{
    setMouseTracking(true); // MouseMove without a button, and the children's pointers
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void Surface::paintEvent(QPaintEvent *e)
{
    // Whatever was asked to be repainted is being painted now.
    owner_->dirtyBounds_ = QRect();
    owner_->dirtyAreas_ = 0;
    QPainter p(this);
    p.setClipRect(e->rect());
    owner_->paintBackground(p, e->rect());
    owner_->paintWindowless(p, e->rect());
}

void Surface::mousePressEvent(QMouseEvent *e)
{
    owner_->handleMousePress(e);
}

void Surface::mouseMoveEvent(QMouseEvent *e)
{
    owner_->handleMouseMove(e);
}

void Surface::mouseReleaseEvent(QMouseEvent *e)
{
    owner_->handleMouseRelease(e);
}

void Surface::mouseDoubleClickEvent(QMouseEvent *e)
{
    owner_->handleMouseDoubleClick(e);
}

bool Surface::event(QEvent *e)
{
    if (e->type() == QEvent::ToolTip) {
        auto *he = static_cast<QHelpEvent *>(e);
        return owner_->handleToolTip(he->pos(), he->globalPos());
    }
    return QWidget::event(e);
}

} // namespace tk
