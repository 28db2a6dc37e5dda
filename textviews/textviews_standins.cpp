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

// The three full-text layouts; until they arrive the full text keeps its first flow.
void Form1::ShowEnglishChineseCommand_Click()
{
    StandInCalls << QStringLiteral("ShowEnglishChineseCommand_Click");
}

void Form1::OnlyShowEnglishCommand_Click()
{
    StandInCalls << QStringLiteral("OnlyShowEnglishCommand_Click");
}

void Form1::ShowTextModeCommand_Click()
{
    StandInCalls << QStringLiteral("ShowTextModeCommand_Click");
}

// The full text's settings icon.
void Form1::SetAllSetPos()
{
    StandInCalls << QStringLiteral("SetAllSetPos");
}
