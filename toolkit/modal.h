// Everything modal goes through one host: message boxes, pop-up menus and the colour dialog.
// The programs use real Qt dialogs (QtModalHost); tests install a scripted host that records
// what was shown and answers it. While any of them is open, timers keep ticking.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

namespace tk {

class Menu;

// Buttons, icon and default button of a message box, added together as on the platform.
enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

// What a message box returns: the button that closed it.
enum MsgBoxResult : int {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7,
};

// The buttons a style shows, in the platform's order (an unknown button set counts as OK only).
std::vector<int> msgBoxButtons(int style);
// The button Enter presses: the default-button flag, falling back to the first button.
int msgBoxDefaultButton(int style);
// The answer when the box is closed without a button (Esc, the close box): Cancel where there
// is one, OK for a box with OK alone. The platform cannot close Yes/No and Abort/Retry/Ignore
// boxes that way at all; here they answer No and Abort, the least committal button.
int msgBoxCloseAnswer(int style);
// The caption of a button as the learner sees it ("确定", "取消", ...).
QString msgBoxButtonText(int code);

// Where a message box of that size stands on the screen's available area: centred over the
// window it belongs to, or in the middle of the screen when it would not fit there (a small
// window at the screen's edge, such as the compact bar, would push it into a corner), or when
// it belongs to no window.
QPoint msgBoxTopLeft(QSize box, const std::optional<QRect> &owner, const QRect &screen);

// The title a message box gets when none is given: the program's title. It is kept here, not
// as Qt's application display name, which Qt would add to the title of every window ("已过关 —
// Oravanta"), so that each box bears exactly the title it is given.
QString applicationTitle();
void setApplicationTitle(const QString &title);

class ModalHost {
public:
    ModalHost() = default;
    ModalHost(const ModalHost &) = delete;
    ModalHost &operator=(const ModalHost &) = delete;
    virtual ~ModalHost();

    // Shows a modal message box and returns the code of the button that closed it.
    virtual int msgBox(const QString &prompt, int buttons, const QString &title) = 0;

    // Pops the sub-items of top up, modally. When an item is chosen, its Click handler runs to
    // its end before this returns (and only if the item still stands in the menu, enabled and
    // visible, once the pop-up has closed); a dismissed menu runs nothing. A pop-up asked for
    // while another one is open is ignored. Returns whether an item ran.
    bool popupMenu(Menu &top, std::optional<QPoint> globalPixels);

    // The colour dialog, opened on initialBgr (&H00BBGGRR); nullopt when cancelled.
    virtual std::optional<int> chooseColor(int initialBgr) = 0;

    // Closes every message box open now, each answering as its close box would.
    virtual void closeMessageBoxes() {}

protected:
    // Shows the menu and returns the item chosen, or nullptr when the menu was dismissed.
    virtual Menu *choose(Menu &top, std::optional<QPoint> globalPixels) = 0;

private:
    bool popupOpen_ = false;
};

// The programs' host: QMessageBox with Chinese button captions, QMenu::exec at the mouse
// pointer, QColorDialog.
class QtModalHost : public ModalHost {
public:
    int msgBox(const QString &prompt, int buttons, const QString &title) override;
    std::optional<int> chooseColor(int initialBgr) override;
    void closeMessageBoxes() override;

protected:
    Menu *choose(Menu &top, std::optional<QPoint> globalPixels) override;
};

// The installed host; a QtModalHost until one is installed.
ModalHost &modalHost();
// Installs h (not owned), or the Qt host again for nullptr.
void setModalHost(ModalHost *h);

// MsgBox for the call sites: an empty title becomes the program's title. While an end of the
// session waits for the start (session.h), no box is shown and each answers as its close box.
int MsgBox(const QString &prompt, int buttons = vbOKOnly, const QString &title = QString());
// The colour dialog through the installed host.
std::optional<int> chooseColor(int initialBgr);

} // namespace tk
