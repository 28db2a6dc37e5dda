// Scrolling of the two text views as far as the start needs it before the views exist.
#include "mainwindow/form1.h"

void Form1::UpdateScrollBars()
{
    StandInCalls << QStringLiteral("UpdateScrollBars");
}

void Form1::TextScrollToSen()
{
    StandInCalls << QStringLiteral("TextScrollToSen");
}

void Form1::AllWordScrollToWord()
{
    StandInCalls << QStringLiteral("AllWordScrollToWord");
}
