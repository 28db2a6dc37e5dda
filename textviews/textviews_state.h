// What the text views keep on the main window: the translation view and the full text.
#pragma once

#include "toolkit/combobox.h"
#include "toolkit/commandbutton.h"
#include "toolkit/controlarray.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/line.h"
#include "toolkit/picturebox.h"

#include <QString>

struct TextViewsState {
    // Translation view: the panel, the viewport, the page scrolled inside it and its thumb.
    tk::PictureBox TextModePicture;
    tk::PictureBox TextPicture;
    tk::PictureBox MainPicture;
    tk::Image MoveImage;
    tk::ControlArray<tk::Label> EnglishTextLabel{QStringLiteral("EnglishTextLabel")};
    tk::ControlArray<tk::Label> ChineseTextLabel{QStringLiteral("ChineseTextLabel")};
    tk::ControlArray<tk::Label> ChinesePointLabel{QStringLiteral("ChinesePointLabel")};
    tk::ControlArray<tk::Line> SenLine{QStringLiteral("SenLine")};
    tk::ControlArray<tk::Image> HornImage{QStringLiteral("HornImage")};
    // Wrap width of the translation view's lines and of the full text's Chinese lines.
    float TextLineWidth = 0;

    // Full text: the panel, its page and thumb, and the per-token and per-sentence elements.
    tk::PictureBox AllWordModePicture;
    tk::PictureBox AllWordTextPicture;
    tk::PictureBox AllWordMainPicture;
    tk::Image AllWordMoveImage;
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

    // ---- full-text reading -------------------------------------------------------------------
    // What a pause of the reading interrupted, so that resuming carries on with exactly that.
    enum class PausedRead { Nothing, Reading, Waiting };
    PausedRead PausedReading = PausedRead::Nothing;
};
