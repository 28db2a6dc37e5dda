#include "toolkit/form.h"

#include "toolkit/desktopwindow.h"
#include "toolkit/image.h"
#include "toolkit/keys.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#include <vector>

namespace tk {

class Form::Window : public Surface {
public:
    explicit Window(Form *form) : Surface(form), form_(form) {}

protected:
    void resizeEvent(QResizeEvent *e) override
    {
        Surface::resizeEvent(e);
        form_->syncGeometryFromWidget();
        form_->resized();
    }
    void moveEvent(QMoveEvent *e) override
    {
        Surface::moveEvent(e);
        form_->syncGeometryFromWidget();
    }
    void changeEvent(QEvent *e) override
    {
        Surface::changeEvent(e);
        if (e->type() == QEvent::WindowStateChange) {
            if (form_->placePending_ && !isMinimized()) {
                form_->placePending_ = false;
                form_->geometryChanged();
            }
            form_->applyTaskbarEntry();
            form_->resized();
        }
        if (e->type() == QEvent::ActivationChange) {
            if (isActiveWindow())
                form_->activated();
            else
                form_->deactivated();
        }
    }
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override
    {
        Surface::hideEvent(e);
        if (!e->spontaneous()) // minimising hides spontaneously; the form stays visible
            form_->visible_ = false;
    }
    void closeEvent(QCloseEvent *e) override
    {
        if (form_->queryClose())
            e->accept();
        else
            e->ignore();
    }

private:
    Form *form_;
};

// Sees the keys of the form's window before the focused widget does: key events reach a
// QWindow first, which hands them to its focus widget. Input-method text goes straight to
// the focus widget. Both are watched through the application's event filter.
class Form::KeyRouter : public QObject {
public:
    explicit KeyRouter(Form *form) : form_(form)
    {
        if (qApp)
            qApp->installEventFilter(this);
    }

    // The application's filters see an event once for every object it is delivered to, so
    // the window's own delivery is told apart by the receiver.
    void watch(QWindow *w) { watched_ = w; }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            if (o == watched_)
                return form_->previewKeyEvent(static_cast<QKeyEvent *>(e));
            return false;
        case QEvent::InputMethod:
            if (o->isWidgetType() && static_cast<QWidget *>(o)->window() == form_->window_.get())
                return form_->previewInputMethodEvent(static_cast<QInputMethodEvent *>(e));
            return false;
        default:
            return false;
        }
    }

private:
    Form *form_;
    QPointer<QWindow> watched_;
};

void Form::Window::showEvent(QShowEvent *e)
{
    Surface::showEvent(e);
    form_->visible_ = true;
    form_->router_->watch(windowHandle());
}

Form::Form()
{
    backColor_ = kButtonFace;
    visible_ = false;
    width_ = 4800;
    height_ = 3600;
    window_ = std::make_unique<Window>(this);
    router_ = std::make_unique<KeyRouter>(this);
    window_->setAttribute(Qt::WA_InputMethodEnabled, true);
    window_->resize(toPixels(width_), toPixels(height_));
    applyWindowFlags();
}

Form::~Form()
{
    // Untied first. An owned window's widget is a child of its owner's, which would take it
    // along: a window that outlives its owner stands alone, hidden.
    if (owner_)
        std::erase(owner_->owned_, this);
    for (Form *w : owned_) {
        w->owner_ = nullptr;
        w->showPending_ = false;
        w->window_->setParent(nullptr, w->window_->windowFlags());
    }
    owned_.clear();
    releaseChildren();
    router_.reset();
    window_.reset();
}

QWidget *Form::widget() const
{
    return window_.get();
}

QWidget *Form::containerWidget() const
{
    return window_.get();
}

void Form::setCaption(const QString &c)
{
    caption_ = c;
    window_->setWindowTitle(c);
}

void Form::setBorderStyle(int s)
{
    if (s < 0 || s > 5)
        s = 2;
    if (s == borderStyle_)
        return;
    borderStyle_ = s;
    applyWindowFlags();
}

void Form::applyWindowFlags()
{
    // An owned window is a tool window: that kind is what makes it transient for its owner.
    Qt::WindowFlags f = owner_ ? Qt::Tool : Qt::Window;
    switch (borderStyle_) {
    case 0: f |= Qt::FramelessWindowHint; break;
    case 1: f |= Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint; break;
    case 3: f = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint; break;
    case 4: f = Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint; break;
    case 5: f = Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint; break;
    default: break;
    }
    if (stayOnTop_)
        f |= Qt::WindowStaysOnTopHint;
    if (!acceptsFocus_)
        f |= Qt::WindowDoesNotAcceptFocus;
    // Changing flags hides a shown window; bring it back where it was. An owned window is a
    // window-kind child of its owner's widget, which makes the owner its transient parent.
    const bool wasShown = window_->isVisible();
    const QRect g = window_->geometry();
    QWidget *parent = owner_ ? owner_->window_.get() : nullptr;
    if (window_->parentWidget() != parent)
        window_->setParent(parent, f);
    else
        window_->setWindowFlags(f);
    if (wasShown) {
        window_->setGeometry(g);
        applyTaskbarEntry();
        window_->show();
    }
}

void Form::bringToFront()
{
    if (visible_ && window_->isVisible()) {
        if (window_->isMinimized())
            window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
        window_->raise();
        window_->activateWindow();
        takeFocusWithoutWindowManager(window_.get());
        // Where no window manager keeps them over it.
        for (Form *w : owned_)
            if (w->window_->isVisible())
                w->window_->raise();
    }
    if (QWidget *box = QApplication::activeModalWidget()) {
        box->raise();
        box->activateWindow();
        takeFocusWithoutWindowManager(box);
    }
}

void Form::setShowInTaskbar(bool on)
{
    if (on == showInTaskbar_)
        return;
    showInTaskbar_ = on;
    applyTaskbarEntry();
}

void Form::applyTaskbarEntry()
{
    // Nothing to tell before the window exists on the desktop; show() tells it then.
    if (!window_->testAttribute(Qt::WA_WState_Created) && !window_->isVisible())
        return;
    setTaskbarEntry(window_.get(), showInTaskbar_ || window_->isMinimized());
}

void Form::setStayOnTop(bool on)
{
    if (on == stayOnTop_)
        return;
    stayOnTop_ = on;
    applyWindowFlags();
    // A window that stays over the others is mostly looked at while another program is
    // active: its tooltips show then too.
    window_->setAttribute(Qt::WA_AlwaysShowToolTips, on);
    if (on)
        keepAboveWithoutWindowManager(window_.get());
}

bool Form::stayOnTop() const
{
    return stayOnTop_;
}

void Form::setAcceptsFocus(bool on)
{
    if (on == acceptsFocus_)
        return;
    acceptsFocus_ = on;
    applyWindowFlags();
}

void Form::setOwner(Form *owner)
{
    if (owner == owner_ || owner == this)
        return;
    if (owner_)
        std::erase(owner_->owned_, this);
    owner_ = owner;
    if (owner_)
        owner_->owned_.push_back(this);
    applyWindowFlags();
    // Shown before the tie and now waiting for an owner that is not shown.
    if (visible_ && owner_ && !owner_->window_->isVisible()) {
        window_->hide();
        visible_ = true;
        showPending_ = true;
    } else if (showPending_) {
        showPending_ = false;
        mapWindow();
    }
}

void Form::showOwnedWindows()
{
    for (Form *w : owned_) {
        if (w->showPending_) {
            w->showPending_ = false;
            w->mapWindow();
        } else if (w->window_->isVisible()) {
            // Mapped before the owner (no window manager keeps them in order): over it again.
            w->window_->raise();
        }
    }
}

void Form::setPicture(const QPixmap &p)
{
    picture_ = p;
    window_->update();
}

bool Form::loadPicture(const QString &path)
{
    return loadPictureInto(*this, path);
}

int Form::windowState() const
{
    if (window_->isMinimized())
        return Minimized;
    if (window_->isMaximized())
        return Maximized;
    if (!window_->isVisible())
        return pendingState_;
    return Normal;
}

void Form::setWindowState(int s)
{
    if (s < Normal || s > Maximized)
        return;
    // Without a window manager nothing takes a minimised window off the screen or gives it back:
    // it would stay, no longer painted, with no way to restore it. The minimise is not made.
    if (s == Minimized && window_->isVisible() && !minimisedOffScreen(window_.get()))
        return;
    pendingState_ = s;
    Qt::WindowStates st = window_->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (s == Minimized)
        st |= Qt::WindowMinimized;
    else if (s == Maximized)
        st |= Qt::WindowMaximized;
    window_->setWindowState(st);
}

void Form::load()
{
    raiseLoad();
}

void Form::show()
{
    if (!shownOnce_) {
        shownOnce_ = true;
        if (startUpPosition_ == CenterScreen || startUpPosition_ == CenterOwner) {
            if (const QScreen *screen = QGuiApplication::primaryScreen()) {
                const QRect sg = screen->geometry();
                Control::move(toTwips(sg.left() + (sg.width() - toPixels(width_)) / 2),
                              toTwips(sg.top() + (sg.height() - toPixels(height_)) / 2), width_, height_);
            }
        }
    }
    visible_ = true;
    if (owner_ && !owner_->window_->isVisible()) {
        showPending_ = true;
        return;
    }
    showPending_ = false;
    mapWindow();
    // After the owner's own map, so that they are mapped over it: a widget hears its show event
    // before it is mapped.
    showOwnedWindows();
}

void Form::mapWindow()
{
    if (!showInTaskbar_ && !window_->isVisible())
        setTaskbarEntry(window_.get(), false);
    window_->show();
}

void Form::hide()
{
    showPending_ = false;
    window_->hide();
    visible_ = false;
}

void Form::setVisible(bool v)
{
    if (v)
        show();
    else
        hide();
}

void Form::syncGeometryFromWidget()
{
    // A place that waits for the restore is the program's, not the minimised window's.
    if (syncing_ || placePending_)
        return;
    const QRect g = window_->geometry();
    // Keep the twips the program set while they still round to the widget's place and size.
    if (toPixels(left_) != g.left())
        left_ = toTwips(g.left());
    if (toPixels(top_) != g.top())
        top_ = toTwips(g.top());
    if (toPixels(width_) != g.width())
        width_ = toTwips(g.width());
    if (toPixels(height_) != g.height())
        height_ = toTwips(g.height());
    notifyMoved();
}

void Form::geometryChanged()
{
    // The desktop's window, placed while minimised, restores itself: the place waits for the
    // restore. Where nothing took the window off the screen it is placed at once.
    if (window_->isMinimized() && minimisedOffScreen(window_.get())) {
        placePending_ = true;
        notifyMoved();
        return;
    }
    // The base placed the widget; the resize and move events it caused must not round the
    // twips just set.
    syncing_ = true;
    window_->setGeometry(pixelRect());
    syncing_ = false;
    notifyMoved();
}

void Form::notifyMoved()
{
    if (left_ == movedLeft_ && top_ == movedTop_)
        return;
    movedLeft_ = left_;
    movedTop_ = top_;
    moved();
}

void Form::appearanceChanged()
{
    window_->update();
}

void Form::resized()
{
    raiseResize();
}

void Form::activated()
{
    raiseActivate();
}

void Form::deactivated()
{
    raiseDeactivate();
}

void Form::copyPropertiesFrom(const Control &other)
{
    if (const auto *o = dynamic_cast<const Form *>(&other)) {
        setCaption(o->caption_);
        picture_ = o->picture_;
        keyPreview_ = o->keyPreview_;
        startUpPosition_ = o->startUpPosition_;
        setBorderStyle(o->borderStyle_);
    }
    Control::copyPropertiesFrom(other);
}

void Form::paintBackground(QPainter &p, const QRect &dirty) const
{
    p.fillRect(dirty, toQColor(backColor_));
    if (!picture_.isNull())
        p.drawPixmap(0, 0, picture_);
}

bool Form::routesKeysFrom(const QObject *focus) const
{
    return keyPreview_ || !focus || focus == window_.get();
}

bool Form::previewKeyEvent(QKeyEvent *e)
{
    if (!enabled_ || !routesKeysFrom(window_->windowHandle() ? window_->windowHandle()->focusObject() : nullptr))
        return false;
    // Auto-repeat comes as release-press pairs; the platform repeats only the KeyDown.
    if (e->type() == QEvent::KeyRelease && e->isAutoRepeat())
        return false;
    const int shift = shiftState(e->modifiers());
    bool stop = false;
    if (const int code = virtualKeyCode(*e)) {
        int k = code;
        if (e->type() == QEvent::KeyPress)
            raiseKeyDown(k, shift);
        else
            raiseKeyUp(k, shift);
        stop = k == 0;
    }
    if (!stop && e->type() == QEvent::KeyPress) {
        const QList<int> codes = keyAsciiCodes(*e);
        bool allStopped = !codes.isEmpty();
        for (int c : codes) {
            int a = c;
            raiseKeyPress(a);
            allStopped = allStopped && a == 0;
        }
        stop = allStopped;
    }
    return stop;
}

bool Form::previewInputMethodEvent(QInputMethodEvent *e)
{
    if (!enabled_ || e->commitString().isEmpty())
        return false;
    if (!routesKeysFrom(QApplication::focusWidget()))
        return false;
    bool allStopped = true;
    for (int c : keyAsciiCodes(e->commitString())) {
        int a = c;
        raiseKeyPress(a);
        allStopped = allStopped && a == 0;
    }
    return allStopped;
}

} // namespace tk
