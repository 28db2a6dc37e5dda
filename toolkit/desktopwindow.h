// What a desktop window says about itself to the window manager beyond Qt's own flags. Under
// X11 these are EWMH window states; on any other platform plugin (offscreen included) there is
// nothing to tell and the calls do nothing.
#pragma once

class QWidget;

namespace tk {

// Whether the top-level window has an entry in the task bar and the pager
// (_NET_WM_STATE_SKIP_TASKBAR and _NET_WM_STATE_SKIP_PAGER cleared or set). Before the window
// is first shown the state is written onto it, afterwards the window manager is asked.
void setTaskbarEntry(QWidget *window, bool shown);

// Whether a minimised top-level window is off the screen. Under X11 only a window manager takes
// it off (without one it stays where it is, mapped); on any other platform plugin the window's
// own state says so.
bool minimisedOffScreen(QWidget *window);

// Keeps a stay-on-top window above the others when no window manager does: whenever the X
// server tells that a window of another program has come to cover it (mapped later, raised,
// moved or resized over it), the window is put back over that one, though never over a window
// of its own program (its settings window, a message box), for as long as the window lives.
// With a window manager running, the manager's stacking stands and nothing is done.
void keepAboveWithoutWindowManager(QWidget *window);

// Gives a shown top-level window the keyboard focus when no window manager hands it out. Qt's
// own request carries the time of the program's last event, which the X server refuses once
// another window has taken the focus since; with a window manager running, the manager's
// activation stands and nothing is done.
void takeFocusWithoutWindowManager(QWidget *window);

} // namespace tk
