// Free spelling: the sentence typed whole into one box and checked on Enter by its letters
// alone, the English and Chinese lines above it with their switches and hints, and the switch
// between the two kinds of dictation, which share one tab place and one panel spot.
#include "mainwindow/form1.h"

#include "core/dictation_rules.h"
#include "mainwindow/check_pictures.h"

void Form1::MaskSentence()
{
    const tk::Label *english = EnglishTextLabel.at(SenIndex);
    WriteSenEnglishLabel.setCaption(practice::MaskedSentence(english ? english->caption() : QString()));
}

void Form1::WriteText_KeyPress(int &KeyAscii)
{
    // A revealed English line lasts until the next key in the box.
    if (WriteEnglishCheck == 0 && WriteSenEnglishLabel.caption() == SenEnglishTextLabel.caption())
        MaskSentence();
    if (KeyAscii != 13) {
        PlayInterfaceSound(QStringLiteral("type.wav"));
        return;
    }
    KeyAscii = 0;
    const practice::SpellingCheck check = practice::CheckSpelling(SenEnglishTextLabel.caption(), WriteText.text());
    WriteText.setSelStart(check.selStart);
    WriteText.setSelLength(check.selLength);
    if (!check.right) {
        PlayInterfaceSound(QStringLiteral("wrong.wav"));
        return;
    }
    WriteSenNextCommand_Click();
}

void Form1::CueEnglishCommand_Click()
{
    WriteSenEnglishLabel.setCaption(SenEnglishTextLabel.caption());
    // Counts only if the learner goes on to the dictation test on this sentence.
    SenFractionLabel.setCaption(QString::number(SenFractionLabel.caption().toInt() - 10));
    WriteText.setFocus();
}

void Form1::CueChineseCommand_Click()
{
    WriteSenChineseLabel.setCaption(SenChineseLabel.caption());
    WriteText.setFocus();
}

void Form1::EnglishCheckImage_Click()
{
    if (WriteEnglishCheck == 1) {
        WriteEnglishCheck = 0;
        loadCheckPicture(EnglishCheckImage, CheckPicture::Check, false);
        MaskSentence();
    } else {
        WriteEnglishCheck = 1;
        loadCheckPicture(EnglishCheckImage, CheckPicture::Check, true);
        WriteSenEnglishLabel.setCaption(SenEnglishTextLabel.caption());
    }
}

void Form1::ChineseCheckImage_Click()
{
    if (WriteChineseCheck == 1) {
        WriteChineseCheck = 0;
        loadCheckPicture(ChineseCheckImage, CheckPicture::Check, false);
        WriteSenChineseLabel.setCaption(QStringLiteral("已关闭"));
    } else {
        WriteChineseCheck = 1;
        loadCheckPicture(ChineseCheckImage, CheckPicture::Check, true);
        const tk::Label *chinese = ChineseTextLabel.at(SenIndex);
        WriteSenChineseLabel.setCaption(chinese ? chinese->caption() : QString());
    }
}

// A click on a line shows or hides it for this sentence only: no option changes, nothing is
// charged.
void Form1::WriteSenEnglishLabel_Click()
{
    if (WriteSenEnglishLabel.caption() != SenEnglishTextLabel.caption()) {
        WriteSenEnglishLabel.setCaption(SenEnglishTextLabel.caption());
        WriteText.setFocus();
    } else {
        MaskSentence();
    }
}

void Form1::WriteSenChineseLabel_Click()
{
    if (WriteSenChineseLabel.caption() != SenChineseLabel.caption()) {
        WriteSenChineseLabel.setCaption(SenChineseLabel.caption());
        WriteText.setFocus();
    } else {
        WriteSenChineseLabel.setCaption(QStringLiteral("已关闭"));
    }
}

void Form1::WriteSenPlayCommand_Click()
{
    SenPlayCommand_Click();
    WriteText.setFocus();
}

// ---- the kind of dictation ------------------------------------------------------------------
// Only the panel changes: the reading goes on, the sentence is not shown again, and the
// dictation test goes on at its blank with its score.

void Form1::SetDictationKind(int kind)
{
    const bool spelling = kind == 1;
    WriteWordModePicture.setVisible(!spelling);
    WriteModePicture.setVisible(spelling);
    ModeIndex = spelling ? LearnMode::FreeSpelling : LearnMode::DictationTest;
    TabImage[4].setVisible(!spelling);
    TabImage[7].setVisible(spelling);
    Form2.WordMode1.setChecked(spelling);
    Form2.PenMode1.setChecked(spelling);
    Form2.WordMode2.setChecked(!spelling);
    Form2.PenMode2.setChecked(!spelling);
    WriteMode = QString::number(kind);
    if (spelling)
        WriteText.setFocus();
    else
        FocusDictationBox();
}

void Form1::WordMode1_Click()
{
    SetDictationKind(1);
}

void Form1::PenMode2_Click()
{
    SetDictationKind(2);
}
