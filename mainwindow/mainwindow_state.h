// What the main window itself keeps: the hidden-controls strip, the mode tabs, the one-shot
// timers of the start, and the options read from Set.dat.
#pragma once

#include "core/richtext.h"
#include "core/set_record.h"
#include "toolkit/commandbutton.h"
#include "toolkit/controlarray.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/picturebox.h"
#include "toolkit/timers.h"

#include <QString>
#include <bitset>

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

    // ---- mode switching: the video display it arranges around the panels ---------------------
    // The small video panel above the lesson tree (the default engine's small video lies over
    // it), and the backup engine's floating video box with its display area.
    tk::PictureBox Picture6;
    tk::PictureBox Picture13;
    tk::PictureBox Picture12;

    // ---- settings file, option-menu openers, window handling ---------------------------------
    // The hidden text store Set.dat is read and written through: from the start to the first
    // save it holds the text read at start, afterwards the record last written.
    tk::RichTextStore SetRichTextBox;
    // Fields of Set.dat whose number variable is still unset (not read at start, no menu item
    // chosen since): written as an empty field while the value is still 0.
    std::bitset<mainwindow::kSetFieldCount + 1> SetDatUnset;
    // The settings pictures (and the dictation panel's hidden "设置" label) that pop up the
    // option menus, and the translation view's "选项" button.
    tk::Image SenModeSetImage;
    tk::Image WriteSetImage;
    tk::Label WriteSetLabel;
    tk::Image PrintSetImage;
    tk::Image ClickWordSetImage;
    tk::Image Image3; // the fill-in panel's
    tk::Image AllSetImage;
    tk::CommandButton OptionCommand;
    // The drag origin of the window, shared with the other drags of the window.
    float DragX = 0;
    float DragY = 0;
    // The title skin's right end (tiles are added by the maximised layout) and the buttons the
    // borderless window carries in place of a frame.
    tk::ControlArray<tk::Image> FaceImage{QStringLiteral("FaceImage")};
    tk::CommandButton MiniCommand;
    tk::CommandButton MaxCommand;
    tk::CommandButton NormalCommand;
    tk::CommandButton ExitCommand;
    // The close boxes: 1 of the floating video box Picture13, 4 of the engine panel Picture14.
    tk::ControlArray<tk::CommandButton> Command12{QStringLiteral("Command12")};
    // The support mail hot spot, and the strip with the engine and mini links, which stays
    // hidden.
    tk::Label mailLabel;
    tk::PictureBox Picture1;
    tk::Label EngineLinkLabel;
    tk::Label MiniLabel;
};
