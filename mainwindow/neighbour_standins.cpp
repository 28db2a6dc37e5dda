// What the keys and the window handling call of window sizing and of the practice modes,
// until those subsystems arrive: each is recorded in StandInCalls and does no more than its
// callers rely on.
#include "mainwindow/form1.h"

#include "toolkit/system.h"

// ---- window sizing ------------------------------------------------------------------------------

// The maximised layout: the window over the whole work area, the restore button in place of
// the maximise button.
void Form1::MaxCommand_Click()
{
    StandInCalls << QStringLiteral("MaxCommand_Click");
    MaxState = QStringLiteral("1");
    MaxCommand.setVisible(false);
    NormalCommand.setVisible(true);
    const QSize screen = tk::screenService().sizePixels();
    const tk::PixelRect work = tk::workAreaPixels();
    const double taskbar = (screen.height() - (work.bottom - work.top)) * tk::screenTwipsPerPixelX();
    move(0, 0, tk::screenWidth(), tk::screenHeight() - taskbar);
}

// The normal layout at the design size, centred.
void Form1::NormalCommand_Click()
{
    StandInCalls << QStringLiteral("NormalCommand_Click");
    MaxState = QStringLiteral("0");
    SetModeFocus();
    NormalCommand.setVisible(false);
    MaxCommand.setVisible(true);
    move(tk::screenWidth() / 2 - 6000, tk::screenHeight() / 2 - 4275, 12120, 9075);
}

// ---- practice modes -----------------------------------------------------------------------------

void Form1::Command1_Click()
{
    StandInCalls << QStringLiteral("Command1_Click");
}

void Form1::Command5_Click()
{
    StandInCalls << QStringLiteral("Command5_Click");
}

void Form1::Command6_Click()
{
    StandInCalls << QStringLiteral("Command6_Click");
}

void Form1::Command9_Click()
{
    StandInCalls << QStringLiteral("Command9_Click");
}

void Form1::Command2_Click()
{
    StandInCalls << QStringLiteral("Command2_Click");
}

void Form1::Command3_Click()
{
    StandInCalls << QStringLiteral("Command3_Click");
}

void Form1::CueEnglishCommand_Click()
{
    StandInCalls << QStringLiteral("CueEnglishCommand_Click");
}

void Form1::CueChineseCommand_Click()
{
    StandInCalls << QStringLiteral("CueChineseCommand_Click");
}

// The look-up without a dictionary: every word is not found.
void Form1::LookUpWord()
{
    StandInCalls << QStringLiteral("LookUpWord");
    WordEnglishTextLabel.setCaption(FindWord);
    WordPronTextLabel.setCaption(QString());
    WordChineseTextLabel.setCaption(QStringLiteral("<没找到!>"));
}

void Form1::SetCue()
{
    StandInCalls << QStringLiteral("SetCue");
}
