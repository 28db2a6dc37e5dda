// The borderless window's frame: drag, layout toggle, minimise, the close boxes, exit (by the
// button, the window manager and the end of the session), the mail link and the mini link.
#include "form1_fixture.h"

#include <QApplication>
#include <QFile>
#include <QWindow>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using fixture::Form1Test;
using fixture::setDat;

const QString kSetDat = QStringLiteral("SETTING/Set.dat");

// SIGINT stays ignored in a program started with it ignored (a test run in the background).
bool ignoredSinceTheStart(int sig)
{
    struct sigaction now = {};
    return ::sigaction(sig, nullptr, &now) == 0 && now.sa_handler == SIG_IGN;
}

class WindowTest : public Form1Test {
protected:
    Form1 &startWithDefaultEngine()
    {
        folder.writeGbk(kSetDat, setDat({{34, "2"}}));
        Form1 &f = start();
        EXPECT_FALSE(f.Option3.value());
        return f;
    }
    // What an exit would write now, as a reference for the file.
    static QString recordOf(Form1 &f)
    {
        f.SetDat();
        return f.SetRichTextBox.text();
    }
};

TEST_F(WindowTest, DraggingTheBackgroundMovesTheWindowAndThePlayerWindowsFollow)
{
    for (bool defaultEngine : {false, true}) {
        SCOPED_TRACE(defaultEngine ? "default engine" : "backup engine");
        Form1 &f = defaultEngine ? startWithDefaultEngine() : start();
        f.move(1500, 1200, f.width(), f.height());
        f.Image10.setVisible(true);
        f.Form1_MouseDown(tk::LeftButton, 0, 300, 450);
        EXPECT_EQ(f.DragX, 300);
        EXPECT_EQ(f.DragY, 450);
        // Right button, or left and right together: nothing moves, the hover marker goes.
        for (int buttons : {int(tk::RightButton), tk::LeftButton | tk::RightButton}) {
            f.Form1_MouseMove(buttons, 0, 900, 900);
            EXPECT_EQ(f.left(), 1500);
            EXPECT_EQ(f.top(), 1200);
        }
        EXPECT_FALSE(f.Image10.visible());
        const double voiceLeft = f.VoiceForm.Left, videoLeft = f.VideoForm.Left;
        f.Form1_MouseMove(tk::LeftButton, 0, 1300, 950);
        EXPECT_EQ(f.left(), 2500);
        EXPECT_EQ(f.top(), 1700);
        if (defaultEngine) {
            EXPECT_EQ(f.VideoForm.Left, 2500 + 90);
            EXPECT_EQ(f.VideoForm.Top, 1700 + 1560);
            EXPECT_EQ(f.VoiceForm.Left, 2500 + f.VideoModePicture.left() + 75);
            EXPECT_EQ(f.VoiceForm.Top, 1700 + 1920);
            EXPECT_FALSE(f.VoiceForm.visible()); // moved while hidden
        } else {
            EXPECT_EQ(f.VoiceForm.Left, voiceLeft);
            EXPECT_EQ(f.VideoForm.Left, videoLeft);
        }
        form.reset();
    }
}

TEST_F(WindowTest, DoubleClickTogglesTheLayoutByTheMaximiseButton)
{
    Form1 &f = start();
    ASSERT_TRUE(f.MaxCommand.visible());
    f.Form1_DblClick();
    EXPECT_EQ(f.MaxState, QStringLiteral("1"));
    EXPECT_FALSE(f.MaxCommand.visible());
    f.FaceImage_DblClick(0);
    EXPECT_EQ(f.MaxState, QStringLiteral("0"));
    EXPECT_TRUE(f.MaxCommand.visible());
    // A drag in the maximised layout leaves the layout as it is.
    f.Form1_DblClick();
    f.Form1_MouseDown(tk::LeftButton, 0, 100, 100);
    f.Form1_MouseMove(tk::LeftButton, 0, 400, 100);
    EXPECT_EQ(f.left(), 300);
    EXPECT_FALSE(f.MaxCommand.visible());
}

TEST_F(WindowTest, MinimiseHidesThePlayerWindowsOfTheDefaultEngine)
{
    Form1 &f = startWithDefaultEngine();
    f.VoiceForm.show();
    f.VideoForm.show();
    f.MiniCommand_Click();
    EXPECT_EQ(f.windowState(), tk::Form::Minimized);
    EXPECT_FALSE(f.VoiceForm.visible());
    EXPECT_FALSE(f.VideoForm.visible());
}

TEST_F(WindowTest, CloseBoxes)
{
    Form1 &f = startWithDefaultEngine();
    f.Picture13.setVisible(true);
    f.Command12_Click(1);
    EXPECT_EQ(f.Picture13.left(), -f.Picture13.width() - 60);
    EXPECT_TRUE(f.Picture13.visible());
    // The engine panel: outside mode 5 only hidden; in mode 5 the big player comes back.
    for (int mode : {2, 5}) {
        f.ModeIndex = mode;
        f.VoiceForm.hide();
        f.Picture14.setVisible(true);
        f.Command12_Click(4);
        EXPECT_FALSE(f.Picture14.visible());
        EXPECT_EQ(f.VoiceForm.visible(), mode == LearnMode::Media);
    }
    ASSERT_TRUE(f.Command12.exists(1) && f.Command12.exists(4));
    EXPECT_EQ(f.Command12[1].container(), &f.Picture13);
    EXPECT_EQ(f.Command12[4].container(), &f.Picture14);
}

TEST_F(WindowTest, ExitWritesTheSettingsAndClosesEveryWindowOnce)
{
    Form1 &f = startWithDefaultEngine();
    f.show();
    f.Form2.Sen.Read[6].click();
    const QString expected = recordOf(f);
    folder.writeGbk(kSetDat, setDat());
    f.ExitCommand_Click();
    EXPECT_EQ(folder.readText(kSetDat), expected);
    EXPECT_FALSE(f.visible());
    EXPECT_FALSE(f.VoiceForm.exists());
    EXPECT_FALSE(f.VideoForm.exists());
    // The sequence runs once.
    folder.writeGbk(kSetDat, setDat());
    f.ExitCommand_Click();
    EXPECT_EQ(folder.readText(kSetDat), setDat());
}

TEST_F(WindowTest, AWindowManagerCloseAndTheEndOfTheSessionExitToo)
{
    {
        Form1 &f = start();
        f.show();
        f.Form2.Pen.Read[7].click();
        const QString expected = recordOf(f);
        folder.writeGbk(kSetDat, setDat());
        ASSERT_TRUE(f.widget()->close());
        EXPECT_EQ(folder.readText(kSetDat), expected);
        EXPECT_FALSE(f.visible());
        form.reset();
    }
    for (int sig : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(sig);
        // The start itself watches for the end of the session.
        Form1 &f = start();
        if (sig == SIGINT && ignoredSinceTheStart(SIGINT)) {
            form.reset();
            continue;
        }
        f.show();
        f.Form2.Click.Time[3].click();
        const QString expected = recordOf(f);
        folder.writeGbk(kSetDat, setDat());
        ::raise(sig);
        for (int i = 0; i < 50 && f.visible(); ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_EQ(folder.readText(kSetDat), expected);
        EXPECT_FALSE(f.visible());
        form.reset();
    }
}

// A window that no longer answers still ends: the second signal is not held back.
TEST_F(WindowTest, ASecondSignalWhileTheFirstWaitsEndsTheProcess)
{
    Form1 &f = start();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        (void)f;
        ::raise(SIGTERM); // waits for the event loop, which never comes
        ::raise(SIGTERM);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
}

// A start that waits on a box (here the screen's warning, with the missing-recording box of
// the saved lesson still to come) when the session ends: that box closes, the later one is not
// shown, the start runs to its end, then the exit sequence runs, and the window never shows.
TEST_F(WindowTest, ASessionEndDuringTheStartExitsOnceTheStartHasFinished)
{
    folder.writeGbk(kSetDat, setDat({{1, "3"}}));
    folder.remove(QStringLiteral("Sound/新英语900句/2.mp3"));
    env.screen.dpi = 120;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Form1 *f = nullptr;
        bool exitedEarly = true;
        modal().answerBox(tk::vbOK).whileOpen([&] {
            ::raise(SIGTERM);
            // The box's own loop delivers what is waiting.
            QApplication::processEvents(QEventLoop::AllEvents, 50);
            exitedEarly = f->exited();
        });
        form = std::make_unique<Form1>();
        f = form.get();
        f->load();
        const bool oneBox = modal().count(harness::ScriptedModalHost::Kind::MessageBox) == 1 &&
                            modal().last().prompt.startsWith(QStringLiteral("您的系统DPI非标准值"));
        const bool startFinished = f->LessonLoaded && f->WinTimer.enabled() && oneBox;
        const bool saved = folder.readBytes(kSetDat).startsWith("{\\rtf");
        _exit(!exitedEarly && startFinished && f->exited() && !f->visible() && saved ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// Root writes into read-only folders, so as root the exit runs in a child that has given its
// rights up; the child reports whether the windows closed.
TEST_F(WindowTest, ExitWithAReadOnlySettingsFolderClosesTheWindowsAndKeepsTheOldFile)
{
    Form1 &f = startWithDefaultEngine();
    f.show();
    f.Form2.Sen.Read[7].click();
    const QByteArray old = folder.readBytes(kSetDat);
    const QString setting = folder.filePath(QStringLiteral("SETTING"));
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(setting, readOnly));
    auto exitAndReport = [&] {
        f.ExitCommand_Click();
        return !f.visible() && !f.VoiceForm.exists() && !f.VideoForm.exists();
    };
    std::optional<bool> closed;
    if (geteuid() != 0) {
        closed = exitAndReport();
    } else {
        QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                 QFile::ReadOther | QFile::ExeOther);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (setgid(65534) != 0 || setuid(65534) != 0)
                _exit(2);
            _exit(exitAndReport() ? 1 : 0);
        }
        int status = 0;
        if (waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) <= 1)
            closed = WEXITSTATUS(status) == 1;
    }
    QFile::setPermissions(setting, readOnly | QFile::WriteOwner);
    if (!closed)
        GTEST_SKIP() << "no unprivileged user to exit as";
    EXPECT_TRUE(*closed);
    EXPECT_EQ(folder.readBytes(kSetDat), old);
}

TEST_F(WindowTest, TheMailLinkOpensTheSupportAddressMaximised)
{
    Form1 &f = start();
    f.mailLabel_Click();
    env.shell.result = false; // no mail program: nothing is said
    f.mailLabel_Click();
    ASSERT_EQ(env.shell.calls.size(), 2u);
    EXPECT_EQ(env.shell.calls[0].url.scheme(), QStringLiteral("mailto"));
    EXPECT_TRUE(env.shell.calls[0].url.toString().contains(QLatin1Char('@')));
    EXPECT_EQ(env.shell.calls[0].style, tk::WindowStyle::MaximizedFocus);
    EXPECT_EQ(static_cast<int>(modal().shown().size()), 0);
    EXPECT_EQ(f.mailLabel.caption(), QString());
    EXPECT_EQ(f.mailLabel.mousePointer(), tk::HandPointer);
}

TEST_F(WindowTest, TheMiniLinkSavesAndStartsMiniOnEveryRelease)
{
    Form1 &f = start();
    EXPECT_FALSE(f.Picture1.visible());
    EXPECT_EQ(f.MiniLabel.caption(), QStringLiteral("迷你模式"));
    folder.writeBytes(QStringLiteral("mini"), QByteArrayLiteral("#!/bin/sh\n"));
    const double left = f.MiniLabel.left(), top = f.MiniLabel.top();
    for (int button : {int(tk::LeftButton), int(tk::RightButton)}) {
        f.Form2.All.Read[button].click();
        f.MiniLabel_MouseDown(button, 0, 10, 10);
        EXPECT_EQ(f.MiniLabel.left(), left + 15);
        EXPECT_EQ(f.MiniLabel.top(), top + 15);
        f.MiniLabel_MouseUp(button, 0, 10, 10);
        EXPECT_EQ(f.MiniLabel.left(), left);
        EXPECT_EQ(f.MiniLabel.top(), top);
        // Saved before mini starts, so it reads the same engine.
        EXPECT_EQ(folder.readText(kSetDat).split(QLatin1Char('/')).value(13), QString::number(button == 1 ? 1 : 2));
    }
    ASSERT_EQ(env.processes.calls.size(), 2u);
    EXPECT_EQ(env.processes.calls[0].path, folder.filePath(QStringLiteral("mini")));
    EXPECT_EQ(env.processes.calls[0].style, tk::WindowStyle::MinimizedFocus);
    // Without mini the settings are saved all the same, and the main window runs on.
    folder.remove(QStringLiteral("mini"));
    f.Form2.All.Read[3].click();
    f.MiniLabel_MouseUp(tk::LeftButton, 0, 10, 10);
    EXPECT_EQ(env.processes.calls.size(), 2u);
    EXPECT_EQ(folder.readText(kSetDat).split(QLatin1Char('/')).value(13), QStringLiteral("3"));
}

} // namespace
