// The interface sounds: the click, key and answer sounds under \SETTING\Sound\, played without
// waiting. A new sound cuts off the one still playing; a missing file is silence and is not
// reported.
#include "mainwindow/form1.h"

#include "core/paths.h"

void Form1::PlayInterfaceSound(const QString &fileName)
{
    if (!InterfaceSound)
        InterfaceSound = media::createSoundPlayer();
    InterfaceSound->play(tk::appPath(QStringLiteral("\\SETTING\\Sound\\") + fileName));
}
