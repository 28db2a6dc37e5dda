// Small helpers shared by the control tests: fonts by name, synthetic mouse input, pixels.
#pragma once

#include "toolkit/control.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>

namespace testsupport {

inline tk::FontSpec font(const char *name, double size, bool bold = false)
{
    tk::FontSpec f;
    f.name = QString::fromUtf8(name);
    f.size = size;
    f.bold = bold;
    return f;
}

// Sends a mouse event to a widget at a pixel position, as the pointer would. For a move,
// button is the button held during the move (Qt::NoButton for a hover).
inline void mouse(QWidget *w, QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), type == QEvent::MouseMove ? Qt::NoButton : button,
                  held, mods);
    QApplication::sendEvent(w, &e);
}

inline void click(QWidget *w, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    mouse(w, QEvent::MouseButtonPress, pos, button);
    mouse(w, QEvent::MouseButtonRelease, pos, button);
}

inline QImage grabbed(QWidget *w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline QColor bgr(int c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

} // namespace testsupport
