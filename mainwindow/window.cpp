// What a system frame would give the borderless main window: dragging it by its background
// (the default engine's player windows follow), the double-click layout toggle, minimise, the
// close boxes of the two overlay panels, exit, the support mail link and the mini link. Any
// close of the window, by the exit button, the window manager or the end of the session, runs
// the exit sequence once and ends the run.
#include "mainwindow/form1.h"

#include "core/paths.h"
#include "mainwindow/guarded.h"
#include "toolkit/session.h"
#include "toolkit/system.h"

#include <QCoreApplication>
#include <QThread>

using mainwindow::guarded;

namespace {

// The support address the mail link opens.
const QString kSupportMailAddress = QStringLiteral("support@kolvane.org");

bool defaultEngineInUse(const Form1 &f)
{
    return !f.Option3.value();
}

} // namespace

// ---- drag ---------------------------------------------------------------------------------------

void Form1::Form1_MouseDown(int, int, double X, double Y)
{
    DragX = float(X);
    DragY = float(Y);
}

void Form1::Form1_MouseMove(int Button, int, double X, double Y)
{
    // Exactly the left button: a move with two buttons held moves nothing.
    if (Button == tk::LeftButton) {
        const float left = float(this->left()) - DragX + float(X);
        const float top = float(this->top()) - DragY + float(Y);
        move(left, top, width(), height());
        // They follow whether they are shown or not, so they appear in place when shown.
        if (defaultEngineInUse(*this))
            movePlayerWindows();
    }
    Image10.setVisible(false);
}

void Form1::SenModePicture_MouseMove(int, int, double, double)
{
    if (Image10.visible())
        Image10.setVisible(false);
}

// ---- layout toggle and minimise -----------------------------------------------------------------

void Form1::Form1_DblClick()
{
    if (MaxCommand.visible())
        MaxCommand_Click();
    else
        NormalCommand_Click();
}

void Form1::FaceImage_DblClick(int)
{
    Form1_DblClick();
}

void Form1::MiniCommand_Click()
{
    setWindowState(tk::Form::Minimized);
    // Separate windows: they would stay on the screen. Coming back, the resize handling
    // decides which of them shows again.
    if (windowState() == tk::Form::Minimized && defaultEngineInUse(*this)) {
        VoiceForm.hide();
        VideoForm.hide();
    }
}

// ---- close boxes --------------------------------------------------------------------------------

void Form1::Command12_Click(int Index)
{
    if (Index == 1) {
        // Out of sight but still shown: the lesson load and the layout passes bring it back.
        Picture13.setLeft(-Picture13.width() - 60);
        SetModeFocus();
    } else if (Index == 4) {
        Picture14.setVisible(false);
        SetModeFocus();
        // The engine link hid the big player to open the panel over the media panel.
        if (defaultEngineInUse(*this) && ModeIndex == LearnMode::Media)
            VoiceForm.show();
    }
}

// ---- exit ---------------------------------------------------------------------------------------

void Form1::ExitCommand_Click()
{
    if (Exiting)
        return;
    Exiting = true;
    guarded([&] { CommitSenNote(); });
    // Every step runs even when one before it failed: a Set.dat that cannot be written still
    // closes the windows.
    guarded([&] { SetDat(); });
    guarded([&] { hide(); });
    guarded([&] { VoiceForm.destroy(); });
    guarded([&] { VideoForm.destroy(); });
    // Form2 is never shown: its menus go with the main window.
    guarded([&] {
        if (QThread::currentThread()->loopLevel() > 0)
            QCoreApplication::quit();
    });
}

bool Form1::queryClose()
{
    ExitCommand_Click();
    return true;
}

void Form1::WatchSessionEnd()
{
    tk::watchSessionEnd(widget(), [this] { ExitCommand_Click(); });
}

void Form1::load()
{
    tk::startWatchingSessionEnd(widget(), [this] { Form1_Load(); }, [this] { ExitCommand_Click(); });
}

// ---- links --------------------------------------------------------------------------------------

void Form1::mailLabel_Click()
{
    // Nothing is said when no mail program answers.
    tk::openUrl(tk::mailtoUrl(kSupportMailAddress), tk::WindowStyle::MaximizedFocus);
}

void Form1::MiniLabel_MouseDown(int, int, double, double)
{
    MiniLabel.move(MiniLabel.left() + 15, MiniLabel.top() + 15, MiniLabel.width(), MiniLabel.height());
}

void Form1::MiniLabel_MouseUp(int, int, double, double)
{
    MiniLabel.move(MiniLabel.left() - 15, MiniLabel.top() - 15, MiniLabel.width(), MiniLabel.height());
    // mini reads the engine from Set.dat as it starts.
    SetDat();
    // A separate process, not waited for; a mini that cannot be started leaves the settings
    // saved and nothing else.
    tk::startProgram(tk::appPath(QStringLiteral("\\mini")), tk::WindowStyle::MinimizedFocus);
}
