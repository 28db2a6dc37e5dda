// What the practice modes keep on the main window: the panels of sentence study, dictation,
// free spelling, recall and fill-in, the look-up pop-up and the dictionary text.
#pragma once

#include "toolkit/controlarray.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/picturebox.h"
#include "toolkit/richtext.h"
#include "toolkit/textbox.h"

#include <QString>

struct PracticeState {
    // Sentence study.
    tk::PictureBox SenModePicture;
    tk::Label SenEnglishTextLabel;
    tk::TextBox SenNoteText{true};
    int SenChineseCheck = 0;

    // Dictation test and free spelling share one place; one of the two panels is shown.
    tk::PictureBox WriteWordModePicture;
    tk::TextBox WriteWordText;
    tk::PictureBox WriteModePicture;
    tk::Label WriteSenEnglishLabel;
    tk::Label WriteSenChineseLabel;
    tk::Image EnglishCheckImage;
    tk::Image ChineseCheckImage;
    int WriteEnglishCheck = 0;
    int WriteChineseCheck = 0;
    QString WriteMode;

    // Recall and its hint panel.
    tk::PictureBox ClickWordModePicture;
    tk::Label CueWordTextLabel;

    // Word fill-in.
    tk::PictureBox CurrentWordModePicture;
    tk::ControlArray<tk::Label> CurrentWordTextLabel{QStringLiteral("CurrentWordTextLabel")};
    tk::TextBox CurrentWordWriteText;
    int CurrentWordLabelIndex = 0;

    // Word look-up pop-up and the dictionary.
    tk::PictureBox WordPicture;
    tk::Label WordEnglishTextLabel;
    tk::Label WordPronTextLabel;
    tk::Label WordChineseTextLabel;
    tk::RichTextStore WordRichTextBox;
    QString DictText;
};
