// What the text views keep on the main window: the translation view and the full text.
#pragma once

#include "toolkit/combobox.h"
#include "toolkit/commandbutton.h"
#include "toolkit/controlarray.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/line.h"
#include "toolkit/picturebox.h"
#include "toolkit/shape.h"

#include <QString>

// One scroll page: a viewport on its mode's panel, the content page moved by its Top inside it,
// the scroll column drawn on the viewport's right edge (up and down buttons, a thumb over its
// track, and the idle pictures shown instead when there is nothing to scroll), the combo box
// that holds the keyboard focus for the arrow keys, and the count of mouse moves that decides
// whether hovering still takes the focus. The full text and the translation view each have
// one.
struct ScrollPage {
    tk::PictureBox &panel;
    tk::PictureBox &view;
    tk::PictureBox &page;
    tk::CommandButton &up;
    tk::CommandButton &down;
    tk::Image &thumb;
    tk::Image &track;
    tk::Image &idleColumn;
    tk::Image &idleFoot;
    tk::ComboBox &sink;
    int &hoverCount;
};

struct TextViewsState {
    // Translation view: the panel, its framed viewport, the page scrolled inside it and the
    // scroll column on the viewport's right edge (buttons, thumb over its track).
    tk::PictureBox TextModePicture;
    tk::Shape TextModeShape;
    tk::PictureBox TextPicture;
    tk::PictureBox MainPicture;
    tk::CommandButton UpCommand;
    tk::CommandButton DownCommand;
    tk::Image MoveImage;
    tk::Image VScrollImage;
    // 重置: every sentence covered again and the page back at its top.
    tk::CommandButton ResetCommand;
    tk::ControlArray<tk::Label> EnglishTextLabel{QStringLiteral("EnglishTextLabel")};
    tk::ControlArray<tk::Label> ChineseTextLabel{QStringLiteral("ChineseTextLabel")};
    tk::ControlArray<tk::Label> ChinesePointLabel{QStringLiteral("ChinesePointLabel")};
    tk::ControlArray<tk::Line> SenLine{QStringLiteral("SenLine")};
    tk::ControlArray<tk::Image> HornImage{QStringLiteral("HornImage")};
    // The speaker icon pressed now (shown moved by its press), 0 for none.
    int HornPressed = 0;
    // Wrap width of the translation view's lines and of the full text's Chinese lines.
    float TextLineWidth = 0;

    // Full text: the panel, its framed viewport, its page and scroll column, and the per-token
    // and per-sentence elements.
    tk::PictureBox AllWordModePicture;
    tk::Shape AllWordModeShape;
    tk::PictureBox AllWordTextPicture;
    tk::PictureBox AllWordMainPicture;
    tk::CommandButton AllWordUpCommand;
    tk::CommandButton AllWordDownCommand;
    tk::Image AllWordMoveImage;
    tk::Image AllWordVScrollImage;
    tk::ControlArray<tk::Label> AllWordTextLabel{QStringLiteral("AllWordTextLabel")};
    tk::ControlArray<tk::Line> AllWordLine{QStringLiteral("AllWordLine")};
    tk::ControlArray<tk::Label> AllChineseLabel{QStringLiteral("AllChineseLabel")};
    tk::ControlArray<tk::Label> SenNumLabel{QStringLiteral("SenNumLabel")};
    tk::ControlArray<tk::Image> AllVoiceImage{QStringLiteral("AllVoiceImage")};
    tk::ControlArray<tk::Image> NoteImage{QStringLiteral("NoteImage")};

    // Shown-Chinese option of the full text: the text read from Set.dat until a switch sets it.
    QString AllChineseCheck;

    // ---- what lesson loading and mode switching use of the text views ------------------------
    // The focus sinks that turn arrow keys into scrolling: the translation view's lies outside
    // the visible area, the full text's on its panel.
    tk::ComboBox Combo1;
    tk::ComboBox Combo2;
    // Full-text reading: "停止朗读" on the read button tells that it runs.
    tk::CommandButton AllReadCommand;
    tk::CommandButton PauseReadCommand;
    // The full text's show-Chinese switch picture and its tip strip.
    tk::Image AllChineseCheckImage;
    tk::PictureBox TipPicture;
    // The reveal mode of the translation view: the text read from Set.dat until a reveal item
    // gives it a new value.
    QString PointMode;

    // ---- what the settings file keeps of the text views --------------------------------------
    // Sentence numbers in the full text: the text read from Set.dat until the switch sets it
    // (at run time the caption of Form2's ShowIndex is the store).
    QString ShowSenIndex;

    // ---- the full text's show-Chinese switch and its tip -------------------------------------
    // The switch's caption lies over its check picture (its leading blanks leave the picture's
    // room); the tip strip tells how to see a sentence's Chinese while the lines are hidden.
    tk::Label AllChineseCheckLabel;
    tk::Label TipLabel;

    // ---- full-text reading -------------------------------------------------------------------
    // What a pause of the reading interrupted, so that resuming carries on with exactly that.
    enum class PausedRead { Nothing, Reading, Waiting };
    PausedRead PausedReading = PausedRead::Nothing;
    qint64 PausedWaitLeftMs = 0; // what was left of the interval a pause held
};
