// The sentence player's operations as far as the start needs them before the engines exist:
// they are recorded and play nothing.
#include "mainwindow/form1.h"

void Form1::VoiceSetPosition()
{
    StandInCalls << QStringLiteral("VoiceSetPosition");
}

void Form1::VoicePlay()
{
    StandInCalls << QStringLiteral("VoicePlay");
}

void Form1::VoicePause()
{
    StandInCalls << QStringLiteral("VoicePause");
}
