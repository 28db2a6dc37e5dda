// The default engine's two borderless player windows. VoiceForm holds the main player (the
// lesson's sound, and the big video in media mode) and the hidden word-sound player; VideoForm
// holds the muted small video player shown over the small video panel. They exist only while
// the default engine is in use: creating them is how the program learns whether the player can
// start on this machine at all. Both are tool windows owned by the main window: no taskbar
// entry, always above it, shown only together with it.
#pragma once

#include "media/player.h"
#include "toolkit/form.h"
#include "toolkit/picturebox.h"

#include <QRectF>

#include <functional>
#include <memory>

class Form1;

class VoiceFormWindow : public tk::Form {
public:
    explicit VoiceFormWindow(tk::Form *owner);
    ~VoiceFormWindow() override;

    // Both nullptr when the player could not be created.
    std::unique_ptr<media::Player> WindowsMediaPlayer1;
    std::unique_ptr<media::Player> WindowsMediaPlayer2;

    // The big video's mouse acts on the main window: a left click plays or pauses, a right press
    // opens the speed menu, a move closes the markers' tip.
    void attach(Form1 &owner);
    void WindowsMediaPlayer1_Click();
    void WindowsMediaPlayer1_MouseDown(int Button, int Shift, double X, double Y);
    void WindowsMediaPlayer1_MouseMove(int Button, int Shift, double X, double Y);

protected:
    // The big video fills the window, whoever changes its size.
    void geometryChanged() override;
    void resized() override;

private:
    void fillWithVideo();

    Form1 *form1_ = nullptr;
    // The button of the press a click completes.
    int pressedButton_ = 0;
};

class VideoFormWindow : public tk::Form {
public:
    explicit VideoFormWindow(tk::Form *owner);
    ~VideoFormWindow() override;

    // Raises onLoad only when the small video player was created.
    void load() override;
    std::function<void()> onLoad;

    std::unique_ptr<media::Player> WindowsMediaPlayer1;
};

// A panel of the main window that the player windows, windows of their own above it, would
// cover: it tells whenever it is shown, hidden, moved or resized.
class OverlayPanel : public tk::PictureBox {
public:
    std::function<void()> placeChanged;

    void setVisible(bool v) override
    {
        tk::PictureBox::setVisible(v);
        if (placeChanged)
            placeChanged();
    }

protected:
    void geometryChanged() override
    {
        tk::PictureBox::geometryChanged();
        if (placeChanged)
            placeChanged();
    }
};

// A player window that may or may not exist, kept on Form1 under the window's name. Its place
// is remembered while the window is absent, so a window created later appears where the last
// placement put it.
//
// While covered tells that a panel lies over its place, the window stays hidden, whatever shows
// it; once nothing does, it comes back if it was last shown. Its player plays on meanwhile.
template <class W>
class PlayerWindow {
public:
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
    std::function<bool(const QRectF &place)> covered;

    bool exists() const { return window_ != nullptr; }
    W *get() const { return window_.get(); }
    W *operator->() const { return window_.get(); }

    W &create(tk::Form *owner)
    {
        shown_ = false;
        window_ = std::make_unique<W>(owner);
        if (placed_) {
            window_->move(Left, Top, Width, Height);
        } else {
            Left = window_->left();
            Top = window_->top();
            Width = window_->width();
            Height = window_->height();
        }
        return *window_;
    }
    void destroy() { window_.reset(); }

    void move(double left, double top, double width, double height)
    {
        Left = left;
        Top = top;
        Width = width;
        Height = height;
        placed_ = true;
        if (window_)
            window_->move(left, top, width, height);
        keepUncovered();
    }
    void move(double left, double top) { move(left, top, Width, Height); }

    void show()
    {
        shown_ = true;
        if (!window_)
            return;
        if (isCovered())
            window_->hide();
        else
            window_->show();
    }
    void hide()
    {
        shown_ = false;
        if (window_)
            window_->hide();
    }
    bool visible() const { return window_ && window_->visible(); }

    // Hidden while covered, back once uncovered if it was last shown.
    void keepUncovered()
    {
        if (!window_ || !shown_)
            return;
        const bool hide = isCovered();
        if (hide && window_->visible())
            window_->hide();
        else if (!hide && !window_->visible())
            window_->show();
    }

private:
    bool isCovered() const { return covered && covered(QRectF(Left, Top, Width, Height)); }

    std::unique_ptr<W> window_;
    bool placed_ = false;
    bool shown_ = false;
};
