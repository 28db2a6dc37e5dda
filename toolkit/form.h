// A top-level window. Left/Top/Width/Height are its place on the screen in twips (the client
// area: the programs' windows are borderless, so that is the whole window). A form paints its
// back colour, then its skin picture at the top left, then its windowless children.
//
// Keys: with KeyPreview on, the form's KeyDown/KeyUp (virtual-key codes, keys.h) and KeyPress
// (character codes) run before the focused control sees the key; the key then goes on
// unchanged. A handler that sets the code to 0 stops the key there. Characters committed by
// an input method raise KeyPress once per character. Without KeyPreview the form hears only
// the keys that reach it while no control has the focus.
#pragma once

#include "toolkit/container.h"

#include <QPixmap>

#include <memory>
#include <vector>

class QKeyEvent;
class QInputMethodEvent;

namespace tk {

class Form : public Container {
public:
    enum StartUpPosition { Manual = 0, CenterOwner = 1, CenterScreen = 2, WindowsDefault = 3 };
    enum WindowState { Normal = 0, Minimized = 1, Maximized = 2 };

    Form();
    ~Form() override;

    QWidget *widget() const override;
    QWidget *containerWidget() const override;

    QString caption() const { return caption_; }
    void setCaption(const QString &c);
    void setCaptionText(const QString &c) override { setCaption(c); }

    // 0 none (no frame, no title bar), 1 fixed single, 2 sizable, 3 fixed dialog,
    // 4 fixed tool window, 5 sizable tool window.
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int s);

    const QPixmap &picture() const { return picture_; }
    void setPicture(const QPixmap &p);
    bool loadPicture(const QString &path); // false: the picture stays as it was

    // Where the first show puts the window; CenterScreen ignores Left/Top then.
    int startUpPosition() const { return startUpPosition_; }
    void setStartUpPosition(int p) { startUpPosition_ = p; }

    int windowState() const;
    void setWindowState(int s);

    bool keyPreview() const { return keyPreview_; }
    void setKeyPreview(bool on) { keyPreview_ = on; }

    // The Load handler. The program calls it once, before the first show; showing does not
    // call it. The default raises events().load.
    virtual void load();

    void show();
    void hide();
    void setVisible(bool v) override;

    // Brings the program before the learner: the window, when shown, restored if minimised,
    // raised with the windows it owns and given the focus; then a modal box open in the
    // program, over it.
    void bringToFront();

    // Always-on-top, for the compact bar; kept so by the window itself where no window manager
    // keeps it (desktopwindow.h).
    void setStayOnTop(bool on);
    bool stayOnTop() const;

    // Whether a click on the window gives it the keyboard focus (on by default). A window that
    // takes none still has its clicks; the keys stay with the window that had them.
    void setAcceptsFocus(bool on);
    bool acceptsFocus() const { return acceptsFocus_; }

    // Whether the window has a task bar entry (on by default). A window without one gets one
    // while it is minimised, since on this desktop the task bar is the only way back to it.
    void setShowInTaskbar(bool on);
    bool showInTaskbar() const { return showInTaskbar_; }

    // The window that owns this one (nullptr: none). An owned window is a tool window of its
    // owner: transient for it and kept above it. Shown while the owner is not, it appears only
    // when the owner is shown, so it never stands alone on the screen. Destroying either one
    // unties them.
    Form *owner() const { return owner_; }
    void setOwner(Form *owner);

    void copyPropertiesFrom(const Control &other) override;

    // The key routing described above; public so that tests and the program's own key
    // replay can feed it. Answers true when a handler stopped the key.
    bool previewKeyEvent(QKeyEvent *e);
    bool previewInputMethodEvent(QInputMethodEvent *e);

protected:
    // Hooks for a form class; the defaults raise the matching events() handler. resized() also
    // comes when the window is minimised or restored, as the platform's Resize does.
    virtual void resized();
    virtual void activated();
    virtual void deactivated();
    // The window's place on the screen changed, by the program or by the window manager.
    virtual void moved() {}
    // Closing by the window manager (Alt+F4, the title bar): false keeps the window open.
    virtual bool queryClose() { return true; }

    void paintBackground(QPainter &p, const QRect &dirty) const override;
    void geometryChanged() override;
    void appearanceChanged() override;

private:
    class Window;
    class KeyRouter;
    friend class Window;
    friend class KeyRouter;
    void applyWindowFlags();
    void applyTaskbarEntry();
    void syncGeometryFromWidget();
    // The owner has been shown: owned windows waiting for it appear, the others come over it.
    void showOwnedWindows();
    // Calls moved() once the place differs from the one last told.
    void notifyMoved();
    // Maps the window, with its task bar state written first.
    void mapWindow();
    bool routesKeysFrom(const QObject *focus) const;

    std::unique_ptr<Window> window_;
    std::unique_ptr<KeyRouter> router_;
    QString caption_;
    QPixmap picture_;
    int borderStyle_ = 2;
    int startUpPosition_ = Manual;
    int pendingState_ = Normal;
    bool keyPreview_ = false;
    bool shownOnce_ = false;
    bool stayOnTop_ = false;
    bool showInTaskbar_ = true;
    bool acceptsFocus_ = true;
    bool syncing_ = false;
    bool showPending_ = false;
    // A place given while minimised, for the window once it is restored.
    bool placePending_ = false;
    Form *owner_ = nullptr;
    std::vector<Form *> owned_;
    double movedLeft_ = 0;
    double movedTop_ = 0;
};

} // namespace tk
