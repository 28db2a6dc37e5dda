// The main window's Ctrl flag beyond its own key events.
#pragma once

#include <QObject>
#include <memory>

class Form1;

namespace mainwindow {

// Installs, for as long as the returned object lives, a watch on the mouse events over the
// window that keeps form.CtrlDown with the Ctrl modifier they carry.
std::unique_ptr<QObject> watchCtrlModifier(Form1 &form);

} // namespace mainwindow
