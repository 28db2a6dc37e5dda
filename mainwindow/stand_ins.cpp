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
