// What the main window itself keeps: the hidden-controls strip, the mode tabs, the one-shot
// timers of the start, and the options read from Set.dat.
#pragma once

#include "toolkit/controlarray.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/picturebox.h"
#include "toolkit/timers.h"

#include <QString>

struct MainWindowState {
    // Holds the controls that are never seen (timers, text stores, recorder, state labels).
    tk::PictureBox SoftPicture;
    // The mode tabs (index = mode), their captions among the Label1 elements, and the markers.
    tk::ControlArray<tk::Image> TabImage{QStringLiteral("TabImage")};
    tk::Image CurrentSelectImage;
    tk::Image Image10;
    tk::ControlArray<tk::Label> Label1{QStringLiteral("Label1")};
    tk::Timer SetFocusTimer;
    tk::Timer WinTimer;

    int ModeIndex = 0;
    QString MaxState;
    int FontLevel = 0;
    bool CtrlDown = false;
};
