// The default engine's two player windows: the windows themselves, their lifetime with the
// engine, where they stand over the main window and which of them shows for the mode and the
// book. They follow the main window wherever it goes (its first place on the screen included,
// which it takes only when it is first shown) and come back by the rule of mode and book after
// a minimise.
#include "mainwindow/form1.h"

#include "core/learn_mode.h"
#include "core/recording.h"
#include "mainwindow/guarded.h"
#include "toolkit/menu.h"

using mainwindow::guarded;

namespace {

// Before the players go in: borderless, no taskbar entry, above the main window and shown only
// with it. A click on the video leaves the keyboard with the main window, so F11 and the
// sentence keys go on working after the learner has paused the video.
void makeOwnedToolWindow(tk::Form &window, tk::Form *owner)
{
    window.setBorderStyle(0);
    window.setShowInTaskbar(false);
    window.setAcceptsFocus(false);
    window.setOwner(owner);
}

} // namespace

// ---- the windows -----------------------------------------------------------------------------

VoiceFormWindow::VoiceFormWindow(tk::Form *owner)
{
    setName(QStringLiteral("VoiceForm"));
    makeOwnedToolWindow(*this, owner);
    WindowsMediaPlayer1 = media::createPlayer();
    if (!WindowsMediaPlayer1)
        return;
    WindowsMediaPlayer2 = media::createPlayer();
    // The big video fills the window; the word player is never seen.
    WindowsMediaPlayer1->videoSurface().setContainer(this);
    fillWithVideo();
    WindowsMediaPlayer1->videoSurface().setVisible(true);
    if (WindowsMediaPlayer2)
        WindowsMediaPlayer2->videoSurface().setVisible(false);
}

VoiceFormWindow::~VoiceFormWindow() = default;

void VoiceFormWindow::attach(Form1 &owner)
{
    form1_ = &owner;
    if (!WindowsMediaPlayer1)
        return;
    tk::Events &e = WindowsMediaPlayer1->videoSurface().events();
    e.click = [this](int) { WindowsMediaPlayer1_Click(); };
    e.mouseDown = [this](int, int b, int sh, double x, double y) { WindowsMediaPlayer1_MouseDown(b, sh, x, y); };
    e.mouseMove = [this](int, int b, int sh, double x, double y) { WindowsMediaPlayer1_MouseMove(b, sh, x, y); };
}

// Only a left click plays or pauses: the right button is the speed menu's, and choosing a speed
// must not also stop or start the lesson.
void VoiceFormWindow::WindowsMediaPlayer1_Click()
{
    if (!form1_ || pressedButton_ != tk::LeftButton)
        return;
    form1_->ToggleMediaPlay();
}

void VoiceFormWindow::WindowsMediaPlayer1_MouseDown(int Button, int, double, double)
{
    pressedButton_ = Button;
    // The window exists only under the default engine, whose speed menu this is.
    if (form1_ && Button == tk::RightButton)
        tk::popupMenu(form1_->Form2.RightMenu);
}

void VoiceFormWindow::WindowsMediaPlayer1_MouseMove(int, int, double, double)
{
    if (form1_ && form1_->Picture5.visible())
        form1_->Picture5.setVisible(false);
}

void VoiceFormWindow::fillWithVideo()
{
    if (WindowsMediaPlayer1)
        WindowsMediaPlayer1->videoSurface().move(0, 0, width(), height());
}

void VoiceFormWindow::geometryChanged()
{
    tk::Form::geometryChanged();
    fillWithVideo();
}

void VoiceFormWindow::resized()
{
    fillWithVideo();
    tk::Form::resized();
}

VideoFormWindow::VideoFormWindow(tk::Form *owner)
{
    setName(QStringLiteral("VideoForm"));
    makeOwnedToolWindow(*this, owner);
    move(0, 0, 2865, 2310);
    WindowsMediaPlayer1 = media::createPlayer();
    if (!WindowsMediaPlayer1)
        return;
    // Larger than the window on every side, so the player's own edges never show.
    WindowsMediaPlayer1->videoSurface().setContainer(this);
    WindowsMediaPlayer1->videoSurface().move(-150, -90, 3210, 2475);
    WindowsMediaPlayer1->videoSurface().setVisible(true);
}

VideoFormWindow::~VideoFormWindow() = default;

void VideoFormWindow::load()
{
    // Loading succeeds only with a player in it: that is the test of the default engine.
    if (!WindowsMediaPlayer1)
        return;
    if (onLoad)
        onLoad();
    tk::Form::load();
}

void Form1::LoadVideoForm()
{
    if (!VideoForm.exists()) {
        VideoFormWindow &w = VideoForm.create(this);
        w.onLoad = [this] { WmpEnable = 1; };
        w.load();
        if (!w.WindowsMediaPlayer1) {
            VideoForm.destroy();
            return;
        }
    }
    // The main and the word player come with the small one: both windows exist together.
    if (!VoiceForm.exists()) {
        VoiceForm.create(this);
        if (!VoiceForm->WindowsMediaPlayer1)
            VoiceForm.destroy();
        else
            VoiceForm->attach(*this);
    }
}

void Form1::UnloadPlayerWindows()
{
    VoiceForm.destroy();
    VideoForm.destroy();
}

// ---- where they stand and which of them shows ------------------------------------------------

void Form1::movePlayerWindows()
{
    VideoForm.move(left() + 90, top() + 1560);
    VoiceForm.move(left() + VideoModePicture.left() + 75, top() + 1920);
}

void Form1::placePlayerWindows()
{
    movePlayerWindows();
    VoiceForm.move(VoiceForm.Left, VoiceForm.Top, Picture8.width(), Picture8.height());
}

void Form1::showPlayerWindowsByMode()
{
    const bool video = lesson::IsVideoBook(BookName);
    if (ModeIndex == LearnMode::Media) {
        if (video)
            VideoForm.hide();
        VoiceForm.show();
    } else {
        VoiceForm.hide();
        if (video)
            VideoForm.show();
    }
}

bool Form1::PanelOverPlayers(const QRectF &place) const
{
    const tk::PictureBox *const panels[] = {&ResultsPicture, &Picture14};
    for (const tk::PictureBox *panel : panels) {
        const QRectF onScreen(left() + panel->left(), top() + panel->top(), panel->width(), panel->height());
        if (panel->visible() && onScreen.intersects(place))
            return true;
    }
    return false;
}

void Form1::KeepPlayerWindowsUncovered()
{
    VoiceForm.keepUncovered();
    VideoForm.keepUncovered();
}

void Form1::Form1_Activate()
{
    if (Option3.value())
        return;
    guarded([&] { placePlayerWindows(); });
}

// Also on minimise and restore. The big player of a book without video shows again after a
// restore too, or the media panel would stay without its player (and its clicks) until the
// next change of mode.
void Form1::Form1_Resize()
{
    const bool minimised = windowState() == tk::Form::Minimized;
    guarded([&] {
        if (Option3.value())
            return;
        if (minimised) {
            // Separate windows would stay on the screen, whoever minimised the main window.
            VoiceForm.hide();
            VideoForm.hide();
        } else {
            placePlayerWindows();
            showPlayerWindowsByMode();
        }
    });
    guarded([&] {
        if (windowState() == tk::Form::Normal)
            Timer8.setEnabled(true);
    });
}

void Form1::Timer8_Timer()
{
    Timer8.setEnabled(false);
    guarded([&] {
        if (!Option3.value() && windowState() != tk::Form::Minimized)
            showPlayerWindowsByMode();
    });
}

void Form1::moved()
{
    if (!Option3.value())
        guarded([&] { movePlayerWindows(); });
    tk::Form::moved();
}

// ---- the mouse on the pictures -----------------------------------------------------------------

void Form1::ToggleMediaPlay()
{
    // The video's clicks are its play and pause buttons', which have no lesson to play yet.
    if (!LessonLoaded)
        return;
    if (VideoReadCommand.visible())
        VideoReadCommand_Click();
    else
        VideoPauseCommand_Click();
    WordPicture.setVisible(false);
}

void Form1::Picture9_Click()
{
    ToggleMediaPlay();
}

void Form1::Picture13_MouseDown(int, int, double X, double Y)
{
    DragX = float(X);
    DragY = float(Y);
}

// Dragged by its band above the picture, with the left button alone; it may leave the window.
void Form1::Picture13_MouseMove(int Button, int, double X, double Y)
{
    if (Button != tk::LeftButton)
        return;
    Picture13.move(Picture13.left() - DragX + X, Picture13.top() - DragY + Y, Picture13.width(), Picture13.height());
}

// The small video panel keeps nothing of the keyboard: a click on it gives the focus back.
void Form1::Picture6_MouseUp(int, int, double, double)
{
    SetModeFocus();
}
