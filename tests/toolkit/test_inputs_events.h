// Shared by the input-control tests: a log of every event a control raises, and the learner's
// mouse and keys sent to a widget the way the window system delivers them.
#pragma once

#include "tests/harness/qt_printers.h"
#include "toolkit/control.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStringList>
#include <QWidget>
#include <QWindow>
#include <string>

namespace inputs {

struct EventLog {
    QStringList entries;

    // Every common event of the control, as "name.Event" with the arguments that matter.
    void attach(tk::Control &c, const QString &name)
    {
        tk::Events &e = c.events();
        e.click = [this, name](int) { entries << name + QStringLiteral(".Click"); };
        e.dblClick = [this, name](int) { entries << name + QStringLiteral(".DblClick"); };
        e.change = [this, name](int) { entries << name + QStringLiteral(".Change"); };
        e.mouseDown = [this, name](int, int b, int, double, double) {
            entries << name + QStringLiteral(".MouseDown %1").arg(b);
        };
        e.mouseUp = [this, name](int, int b, int, double, double) {
            entries << name + QStringLiteral(".MouseUp %1").arg(b);
        };
        e.keyDown = [this, name](int, int &k, int s) { entries << name + QStringLiteral(".KeyDown %1 %2").arg(k).arg(s); };
        e.keyUp = [this, name](int, int &k, int) { entries << name + QStringLiteral(".KeyUp %1").arg(k); };
        e.keyPress = [this, name](int, int &a) { entries << name + QStringLiteral(".KeyPress %1").arg(a); };
        e.gotFocus = [this, name](int) { entries << name + QStringLiteral(".GotFocus"); };
        e.lostFocus = [this, name](int) { entries << name + QStringLiteral(".LostFocus"); };
    }

    // What was raised since the last take, joined by " | ", so a failure prints readably.
    std::string take()
    {
        const std::string r = entries.join(QStringLiteral(" | ")).toStdString();
        entries.clear();
        return r;
    }
};

inline void sendMouse(QWidget *w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons,
                      Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, buttons, mods);
    QApplication::sendEvent(w, &e);
}

inline void press(QWidget *w, QPoint pos, Qt::MouseButton b = Qt::LeftButton)
{
    sendMouse(w, QEvent::MouseButtonPress, pos, b, b);
}

inline void release(QWidget *w, QPoint pos, Qt::MouseButton b = Qt::LeftButton)
{
    sendMouse(w, QEvent::MouseButtonRelease, pos, b, Qt::NoButton);
}

inline void click(QWidget *w, QPoint pos, Qt::MouseButton b = Qt::LeftButton)
{
    press(w, pos, b);
    release(w, pos, b);
}

// Through the window, as the window system delivers it: the widget under the point gets it,
// or what lies beneath when that widget lets the mouse through.
inline void clickThroughWindow(QWidget *w, QPoint pos, Qt::MouseButton b = Qt::LeftButton)
{
    QWidget *top = w->window();
    const QPointF at = w->mapTo(top, QPointF(pos));
    QMouseEvent down(QEvent::MouseButtonPress, at, top->mapToGlobal(at), b, b, Qt::NoModifier);
    QApplication::sendEvent(top->windowHandle(), &down);
    QMouseEvent up(QEvent::MouseButtonRelease, at, top->mapToGlobal(at), b, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(top->windowHandle(), &up);
}

inline void key(QWidget *w, int qtKey, const QString &text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent down(QEvent::KeyPress, qtKey, mods, text);
    QApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, qtKey, mods, text);
    QApplication::sendEvent(w, &up);
}

inline void type(QWidget *w, const QString &text)
{
    for (QChar c : text)
        key(w, c.toUpper().unicode(), QString(c));
}

} // namespace inputs
