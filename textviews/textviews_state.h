// What the text views keep on the main window: the translation view and the full text.
#pragma once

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
};
