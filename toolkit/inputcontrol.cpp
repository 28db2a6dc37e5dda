#include "toolkit/inputcontrol.h"

#include "toolkit/container.h"
#include "toolkit/keys.h"

#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace tk {

// Routes the events of the control's widgets to it. A child of the main widget, so it goes
// away with it.
class InputHooks : public QObject {
public:
    InputHooks(InputControl *owner, QObject *parent) : QObject(parent), owner_(owner) {}
    void detach() { owner_ = nullptr; }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        return owner_ ? owner_->filterEvent(watched, e) : false;
    }

private:
    InputControl *owner_;
};

namespace {

// The control whose GotFocus was raised last and whose LostFocus has not followed yet. Focus
// that leaves while the window is inactive shows up only when another control takes it.
InputControl *focusHolder = nullptr;

// Hands an event to the widget itself, past the filters and without the propagation to the
// parent that QApplication adds for events the widget leaves unaccepted.
bool deliver(QWidget *w, QEvent *e)
{
    return static_cast<QObject *>(w)->event(e);
}

int qtKeyForCharacter(int code)
{
    switch (code) {
    case 8: return Qt::Key_Backspace;
    case 9: return Qt::Key_Tab;
    case 13: return Qt::Key_Return;
    case 27: return Qt::Key_Escape;
    default: break;
    }
    const QChar c(static_cast<char16_t>(code));
    if (code >= 32 && code < 0x100)
        return c.toUpper().unicode();
    return Qt::Key_unknown;
}

QString textOfCodes(const QList<int> &codes)
{
    QString s;
    for (int c : codes)
        if (c > 0 && c <= 0xFFFF)
            s += QChar(static_cast<char16_t>(c));
    return s;
}

} // namespace

InputControl::InputControl() = default;

InputControl::~InputControl()
{
    if (focusHolder == this)
        focusHolder = nullptr;
    if (container_)
        container_->removeChild(this);
    container_ = nullptr;
    releaseWidget();
}

void InputControl::releaseWidget()
{
    // The widget may send focus events and signals while it dies; nobody is there to hear them.
    if (hooks_)
        hooks_->detach();
    hooks_ = nullptr;
    if (widget_)
        widget_->blockSignals(true);
    widget_.reset();
}

void InputControl::setWidget(std::unique_ptr<QWidget> w, std::initializer_list<QWidget *> mouseSurfaces)
{
    releaseWidget();
    widget_ = std::move(w);
    if (!widget_)
        return;
    hooks_ = new InputHooks(this, widget_.get());
    widget_->installEventFilter(hooks_);
    widget_->setMouseTracking(true); // MouseMove without a button, as the platform raises it
    for (QWidget *s : mouseSurfaces)
        addMouseSurface(s);
    if (!tabStop_)
        widget_->setFocusPolicy(Qt::ClickFocus);
    applyWidgetState();
    appearanceChanged();
}

void InputControl::addMouseSurface(QWidget *w)
{
    if (!w || !hooks_ || w == widget_.get())
        return;
    w->installEventFilter(hooks_);
    w->setMouseTracking(true);
}

bool InputControl::setFocus()
{
    QWidget *w = widget_.get();
    if (!w || !enabled_ || !w->isVisible() || w->focusPolicy() == Qt::NoFocus)
        return false;
    w->setFocus(Qt::OtherFocusReason);
    return true;
}

bool InputControl::hasFocus() const
{
    return widget_ && widget_->hasFocus();
}

void InputControl::setTabStop(bool on)
{
    if (on == tabStop_)
        return;
    tabStop_ = on;
    if (widget_ && widget_->focusPolicy() != Qt::NoFocus)
        widget_->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

void InputControl::copyPropertiesFrom(const Control &other)
{
    Control::copyPropertiesFrom(other);
    if (auto *o = dynamic_cast<const InputControl *>(&other))
        setTabStop(o->tabStop_);
}

int InputControl::keyCodeOf(const QKeyEvent &e)
{
    return virtualKeyCode(e);
}

int InputControl::shiftOf(const QKeyEvent &e)
{
    return shiftState(e.modifiers());
}

int InputControl::keyAsciiOf(const QKeyEvent &e)
{
    // Alt+letter is a menu key on the platform, not typing.
    if ((e.modifiers() & Qt::AltModifier) && !(e.modifiers() & Qt::ControlModifier))
        return 0;
    const QList<int> codes = keyAsciiCodes(e);
    return codes.size() == 1 ? codes.front() : 0;
}

void InputControl::appearanceChanged()
{
    if (!widget_)
        return;
    // An enabled control keeps its mouse input; a disabled one lets it through to the
    // container, which is where the platform delivers it.
    widget_->setAttribute(Qt::WA_NoMousePropagation, enabled_);
    widget_->setAttribute(Qt::WA_TransparentForMouseEvents, !enabled_);
}

void InputControl::applyPaletteColors(bool fillBackground)
{
    if (!widget_)
        return;
    QPalette p = widget_->palette();
    const QColor fore = toQColor(foreColor_);
    const QColor back = toQColor(backColor_);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::Text, fore);
        p.setColor(g, QPalette::WindowText, fore);
        p.setColor(g, QPalette::ButtonText, fore);
    }
    p.setColor(QPalette::Base, back);
    if (fillBackground) {
        p.setColor(QPalette::Window, back);
        p.setColor(QPalette::Button, back);
    }
    widget_->setPalette(p);
    widget_->setAutoFillBackground(fillBackground);
}

QPointF InputControl::twipsOf(const QObject *watched, const QPointF &pos) const
{
    QPointF p = pos;
    auto *w = qobject_cast<const QWidget *>(watched);
    if (w && widget_ && w != widget_.get() && widget_->isAncestorOf(w))
        p = w->mapTo(widget_.get(), pos);
    return QPointF(toTwips(p.x()), toTwips(p.y()));
}

void InputControl::raiseMouseUpFrom(const QObject *watched, QMouseEvent *e)
{
    const QPointF t = twipsOf(watched, e->position());
    raiseMouseUp(mouseButtonOf(e->button()), shiftState(e->modifiers()), t.x(), t.y());
}

bool InputControl::filterEvent(QObject *watched, QEvent *e)
{
    QWidget *w = widget_.get();
    if (!w)
        return false;
    switch (e->type()) {
    case QEvent::KeyPress:
        return watched == w && filterKeyPress(static_cast<QKeyEvent *>(e));
    case QEvent::KeyRelease:
        return watched == w && filterKeyRelease(static_cast<QKeyEvent *>(e));
    case QEvent::InputMethod: {
        // Text committed by an input method types its characters one KeyPress each.
        auto *im = static_cast<QInputMethodEvent *>(e);
        if (watched != w || im->commitString().isEmpty() || !eventsIfAny() || !eventsIfAny()->keyPress)
            return false;
        const QList<int> codes = keyAsciiCodes(im->commitString());
        QList<int> kept;
        for (int code : codes) {
            int c = code;
            raiseKeyPress(c);
            if (c != 0)
                kept.push_back(c);
        }
        if (kept == codes)
            return false;
        QInputMethodEvent replacement(im->preeditString(), im->attributes());
        replacement.setCommitString(textOfCodes(kept), im->replacementStart(), im->replacementLength());
        deliver(w, &replacement);
        return true;
    }
    case QEvent::FocusIn: {
        if (watched != w)
            return false;
        deliver(w, e);
        if (focusHolder != this) {
            InputControl *previous = focusHolder;
            focusHolder = this;
            if (previous && previous->focusFlag_) {
                previous->focusFlag_ = false;
                previous->raiseLostFocus();
            }
        }
        if (!focusFlag_) {
            focusFlag_ = true;
            focusTaken();
            raiseGotFocus();
        }
        return true;
    }
    case QEvent::FocusOut: {
        if (watched != w)
            return false;
        deliver(w, e);
        const auto reason = static_cast<QFocusEvent *>(e)->reason();
        // A pop-up menu or another window taking the keyboard for a while is no focus change.
        if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
            return true;
        if (focusFlag_) {
            focusFlag_ = false;
            if (focusHolder == this)
                focusHolder = nullptr;
            raiseLostFocus();
        }
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return filterMouse(watched, static_cast<QMouseEvent *>(e));
    default:
        return false;
    }
}

bool InputControl::filterKeyPress(QKeyEvent *e)
{
    QWidget *w = widget_.get();
    int keyCode = keyCodeOf(*e);
    if (keyCode != 0) {
        raiseKeyDown(keyCode, shiftOf(*e));
        if (keyCode == 0) {
            e->accept();
            return true;
        }
    }
    // Tab moves the focus on before any control would see it type.
    const bool tab = e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab;
    const int ascii = tab ? 0 : keyAsciiOf(*e);
    if (ascii != 0) {
        int a = ascii;
        raiseKeyPress(a);
        if (!widget_)
            return true;
        if (a == 0) {
            e->accept();
            return true;
        }
        if (a != ascii) {
            // The handler typed another character in place of the key's own.
            QKeyEvent replacement(QEvent::KeyPress, qtKeyForCharacter(a), e->modifiers() & ~Qt::ControlModifier,
                                  QString(QChar(static_cast<char16_t>(a))), e->isAutoRepeat());
            deliver(w, &replacement);
            e->accept();
            return true;
        }
    }
    if (!widget_)
        return true;
    deliver(w, e);
    e->accept();
    return true;
}

bool InputControl::filterKeyRelease(QKeyEvent *e)
{
    // Auto-repeat sends release and press pairs; the platform repeats KeyDown alone.
    if (!e->isAutoRepeat()) {
        int keyCode = keyCodeOf(*e);
        if (keyCode != 0)
            raiseKeyUp(keyCode, shiftOf(*e));
    }
    if (widget_)
        deliver(widget_.get(), e);
    e->accept();
    return true;
}

bool InputControl::filterMouse(QObject *watched, QMouseEvent *e)
{
    if (!enabled_)
        return false;
    const QPointF t = twipsOf(watched, e->position());
    const int shift = shiftState(e->modifiers());
    switch (e->type()) {
    case QEvent::MouseButtonPress:
        pressedInside_ = true;
        raiseMouseDown(mouseButtonOf(e->button()), shift, t.x(), t.y());
        break;
    case QEvent::MouseButtonDblClick:
        pressedInside_ = false; // the release after a double click is no click
        raiseDblClick();
        break;
    case QEvent::MouseMove:
        raiseMouseMove(mouseButtonsOf(e->buttons()), shift, t.x(), t.y());
        break;
    case QEvent::MouseButtonRelease: {
        if (!raisesMouseUpItself())
            raiseMouseUp(mouseButtonOf(e->button()), shift, t.x(), t.y());
        if (e->buttons() != Qt::NoButton)
            break;
        const bool click = pressedInside_ && clicksOnMouseRelease() && t.x() >= 0 && t.y() >= 0 &&
                           t.x() < width_ && t.y() < height_;
        pressedInside_ = false;
        if (click)
            raiseClick();
        break;
    }
    default:
        break;
    }
    return false;
}

} // namespace tk
