// Stand-in until the sentence-steps work lands; issue 5's sentence steps replace this file.
// The least of the two shared steps that the reading loop's auto-advance needs.
#include "mainwindow/form1.h"

#include "toolkit/values.h"

void Form1::SenBegainCommand_Click()
{
    StandInCalls << QStringLiteral("SenBegainCommand_Click");
    SenIndex = 1;
    for (tk::CommandButton *b : nextButtons())
        b->setEnabled(true);
    for (tk::CommandButton *b : backButtons())
        b->setEnabled(false);
    ShowSen();
    SetCurrentWord();
    SenPlaySound();
}

void Form1::SenNextCommand_Click()
{
    StandInCalls << QStringLiteral("SenNextCommand_Click");
    const int count = static_cast<int>(tk::Val(SenCountLabel.caption()));
    if (++SenIndex > count)
        SenIndex = count;
    if (SenIndex == count)
        for (tk::CommandButton *b : nextButtons())
            b->setEnabled(false);
    ShowSen();
    SetCurrentWord();
    SenPlaySound();
}
