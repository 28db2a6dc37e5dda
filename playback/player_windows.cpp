// The default engine's two player windows: the windows themselves, their lifetime with the
// engine, where they stand over the main window and which of them shows for the mode and the
// book. They follow the main window wherever it goes (its first place on the screen included,
// which it takes only when it is first shown) and come back by the rule of mode and book after
// a minimise.
#include "mainwindow/form1.h"

#include "core/learn_mode.h"
#include "core/recording.h"
#include "mainwindow/guarded.h"

using mainwindow::guarded;

namespace {

// Before the players go in: borderless, no taskbar entry, above the main window and shown only
// with it.
void makeOwnedToolWindow(tk::Form &window, tk::Form *owner)
{
    window.setBorderStyle(0);
    window.setShowInTaskbar(false);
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
