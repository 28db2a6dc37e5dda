// What the main window itself keeps: the hidden-controls strip, the mode tabs, the one-shot
// timers of the start, and the options read from Set.dat.
#pragma once

#include "core/learn_mode.h"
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

// The elements of Label1 that more than one file reaches, by what each one is.
namespace Label1Index {

inline constexpr int FullTextTitle = 1;      // the lesson's title on the full-text panel
inline constexpr int NoteCaption = 2;        // sentence study's "注释："
inline constexpr int EnglishRowCaption = 3;  // free spelling's "英文："
inline constexpr int ChineseRowCaption = 4;  // free spelling's "中文："
inline constexpr int SpellingCaption = 5;    // free spelling's row caption "拼写："
inline constexpr int SpellingMark = 6;       // the mark "A" above it
inline constexpr int LessonTitle = 7;        // the lesson's title, the key of its results entry
inline constexpr int RevealHint = 8;         // the translation view's hint line
inline constexpr int SentenceCounter = 9;    // sentence study's "3 / 12"
inline constexpr int SpellingCounter = 10;   // free spelling's counter
inline constexpr int ReadAfterStatus = 11;   // read-after's "本课共有…句，当前是第…句"
inline constexpr int TranslationTitle = 13;  // the lesson's title on the translation panel
inline constexpr int SpellingHint = 14;      // free spelling's hint line
inline constexpr int DictationProgress = 27; // the dictation test's "done / N"
inline constexpr int SentenceHint = 38;      // sentence study's hint line
inline constexpr int RecallHint = 41;        // recall's hint line
inline constexpr int DictationHint = 42;     // the dictation test's hint line
inline constexpr int RecallCounter = 43;     // recall's counter
inline constexpr int MediaTitle = 45;        // the lesson's title on the media panel
inline constexpr int WordRightMessage = 46;  // word fill-in's message in its success box
inline constexpr int FillInHint = 48;        // word fill-in's hint line
inline constexpr int FillInCounter = 49;     // word fill-in's key-word counter
inline constexpr int MediaRule = 50;         // the rule line over the video area
inline constexpr int TreeBacking = 51;       // the coloured backing behind the lesson tree
inline constexpr int MarkerTip = 56;         // the text of the media markers' tip
inline constexpr int EngineTitle = 58;       // the engine panel's "选择发音引擎"
// Hidden probes, auto-sized to one line of the font they measure.
inline constexpr int ChineseLineProbe = 53;  // sentence study's Chinese line
inline constexpr int SubtitleLineProbe = 55; // the media panel's Chinese subtitle
inline constexpr int EnglishLineProbe = 57;  // the English sentence lines
inline constexpr int TypedTextProbe = 59;    // the text typed into an input box
inline constexpr int WordBoxProbe = 60;      // the narrowest the dictation box gets

} // namespace Label1Index

struct MainWindowState {
    // Holds the controls that are never seen (timers, text stores, recorder, state labels).
    tk::PictureBox SoftPicture;
    // The mode tabs (index = mode), their captions among the Label1 elements, and the markers.
    tk::ControlArray<tk::Image> TabImage{QStringLiteral("TabImage")};
    tk::Image CurrentSelectImage;
    tk::Image Image10;
    tk::ControlArray<tk::Label> Label1{QStringLiteral("Label1")};
    // The panels' small pictures: the hint icons of the bottom rows, the text views' idle
    // scroll columns.
    tk::ControlArray<tk::Image> IconImage{QStringLiteral("IconImage")};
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
