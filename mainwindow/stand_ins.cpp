// What kolvane's window calls of the subsystems that have not arrived yet, each under the
// subsystem that will own it. A stand-in does no more than its callers rely on; one without an
// effect of its own that a test could see writes its name into StandInCalls instead. The
// subsystem that arrives removes its section.
#include "mainwindow/form1.h"

#include "toolkit/system.h"

// ---- practice: word fill-in ---------------------------------------------------------------------

void Form1::Command1_Click()
{
    standIn("Command1_Click");
}

void Form1::Command5_Click()
{
    standIn("Command5_Click");
}

void Form1::Command6_Click()
{
    standIn("Command6_Click");
}

void Form1::Command9_Click()
{
    standIn("Command9_Click");
}

void Form1::SetCue()
{
    standIn("SetCue");
}

// The fill-in word of the current sentence, picked after every sentence change.
void Form1::SetCurrentWord()
{
    standIn("SetCurrentWord");
}

// ---- window sizing ------------------------------------------------------------------------------

// The maximised layout: the window over the whole work area, the restore button in place of
// the maximise button.
void Form1::MaxCommand_Click()
{
    MaxState = QStringLiteral("1");
    MaxCommand.setVisible(false);
    NormalCommand.setVisible(true);
    const QSize screen = tk::screenService().sizePixels();
    const tk::PixelRect work = tk::workAreaPixels();
    const double taskbar = (screen.height() - (work.bottom - work.top)) * tk::screenTwipsPerPixelX();
    move(0, 0, tk::screenWidth(), tk::screenHeight() - taskbar);
    LayTextViewsAgain(TextPicture.height() - DownCommand.height());
}

// The normal layout at the design size, centred.
void Form1::NormalCommand_Click()
{
    MaxState = QStringLiteral("0");
    SetModeFocus();
    NormalCommand.setVisible(false);
    MaxCommand.setVisible(true);
    move(tk::screenWidth() / 2 - 6000, tk::screenHeight() / 2 - 4275, 12120, 9075);
    LayTextViewsAgain(5940);
}

// What both passes do for the text views, with the views at the size they have: the scroll
// columns at their places, the full text laid out by its choice, the translation view covered
// again from its top, and both views back on the current sentence.
void Form1::LayTextViewsAgain(double downTop)
{
    DownCommand.setTop(downTop);
    AllWordDownCommand.setTop(DownCommand.top());
    MoveImage.setTop(255);
    AllWordMoveImage.setTop(MoveImage.top());
    TextLineWidth = static_cast<float>(MainPicture.width() - EnglishTextLabel[0].left() - 60);
    ApplyFullTextLayout();
    ResetCommand_Click();
    SetAllSetPos();
    UpdateScrollBars();
    TextScrollToSen();
    AllWordScrollToWord();
}
