// What a system frame would give the borderless bar: the pop-up menu on the lines and the
// background, dragging by the title strip, minimise, close and exit; and the small handlers of
// the elements below the visible part (the hover frame, the speed strip, the web link).
#include "mini/form1.h"

#include "core/paths.h"
#include "mini/settings_window.h"
#include "toolkit/session.h"
#include "toolkit/system.h"

#include <QCoreApplication>
#include <QThread>
#include <QUrl>

namespace mini {

namespace {

// The page the title strip's link opens.
const QString kMakerPage = QStringLiteral("https://www.kolvane.org/");

} // namespace

// ---- the pop-up menu -----------------------------------------------------------------------

void Form1::popUpMenu()
{
    tk::popupMenu(AR1);
    DragX = 0;
    DragY = 0;
}

void Form1::Form1_MouseDown(int, int, double, double)
{
    popUpMenu();
}

void Form1::Label1_MouseDown(int, int, double, double)
{
    popUpMenu();
}

void Form1::Label2_MouseDown(int, int, double, double)
{
    popUpMenu();
}

void Form1::ar2_click()
{
    Command2_Click();
}

void Form1::ar3_click()
{
    Command1_Click();
}

// Not modal: the bar reads on while the window is open.
void Form1::ar5_click()
{
    if (!form2) {
        form2 = std::make_unique<Form2>(*this);
        form2->setOwner(this);
    }
    form2->open();
}

// ---- dragging ------------------------------------------------------------------------------

void Form1::dragBy(int Button, double X, double Y)
{
    // Exactly the left button: a move with another button held as well moves nothing.
    if (Button != tk::LeftButton)
        return;
    move(float(left()) + float(X) - DragX, float(top()) + float(Y) - DragY, width(), height());
}

void Form1::Image24_MouseDown(int Button, int, double X, double Y)
{
    if (Button != tk::LeftButton)
        return;
    DragX = float(X);
    DragY = float(Y);
}

void Form1::Image24_MouseMove(int Button, int, double X, double Y)
{
    dragBy(Button, X, Y);
}

void Form1::Label27_MouseDown(int Button, int Shift, double X, double Y)
{
    Image24_MouseDown(Button, Shift, X, Y);
}

void Form1::Label27_MouseMove(int Button, int, double X, double Y)
{
    dragBy(Button, X, Y);
}

// ---- minimise, close, exit -----------------------------------------------------------------

void Form1::Command17_Click(int Index)
{
    if (Index == 0)
        exitBar();
    else
        setWindowState(tk::Form::Minimized);
}

void Form1::ar4_click()
{
    exitBar();
}

void Form1::exitBar()
{
    if (Exiting)
        return;
    Exiting = true;
    Form1_Unload();
    // The run ends here: nothing of the lesson may tick on.
    for (tk::Timer *t : {&Timer1, &Timer2, &Timer3})
        t->setEnabled(false);
    if (form2)
        form2->unload();
    hide();
    VoiceForm.reset();
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::quit();
}

bool Form1::queryClose()
{
    exitBar();
    return true;
}

void Form1::WatchSessionEnd()
{
    tk::watchSessionEnd(widget(), [this] { exitBar(); });
}

void Form1::load()
{
    tk::startWatchingSessionEnd(
        widget(), [this] { Form1_Load(); }, [this] { exitBar(); });
}

// ---- below the visible part ----------------------------------------------------------------

void Form1::Form1_MouseMove(int, int, double, double)
{
    for (tk::Line *l : {&Line28, &Line29, &Line30, &Line31})
        l->setVisible(false);
}

void Form1::Label20_Click(int Index)
{
    for (tk::Image &mark : Image9)
        mark.loadPicture(tk::appPath(QStringLiteral("\\bitmap\\f.jpg")));
    if (tk::Image *mark = Image9.at(Index))
        mark->loadPicture(tk::appPath(QStringLiteral("\\bitmap\\t.jpg")));
    tk::OptionButton *options[] = {&Option1, &Option2, &Option3};
    if (Index >= 0 && Index < 3)
        options[Index]->setValue(true);
}

// The speed strip only moves its marks and the focus; the rate is the menu's.
void Form1::Option1_Click()
{
    if (ModeIndex == 1)
        Text2.setFocus();
    else
        Combo4.setFocus();
}

void Form1::Option2_Click()
{
    Option1_Click();
}

void Form1::Option3_Click()
{
    Option1_Click();
}

void Form1::Image21_Click()
{
    tk::openUrl(QUrl(kMakerPage), tk::WindowStyle::NormalFocus);
}

} // namespace mini
