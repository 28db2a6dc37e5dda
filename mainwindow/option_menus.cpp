// The panels' settings buttons that pop the option menus up, and the sentence-study Chinese
// switch they share with the panel's own check picture.
#include "mainwindow/form1.h"

#include "core/values.h"
#include "mainwindow/check_pictures.h"

namespace {

// The menus' items lay pages out anew or change what they show: a look-up pop-up does not stay
// over them.
void popUpOptionMenu(Form1 &f, tk::Menu &menu)
{
    f.WordPicture.setVisible(false);
    tk::popupMenu(menu);
}

} // namespace

void Form1::SenModeSetImage_Click()
{
    popUpOptionMenu(*this, Form2.SenModeSet);
}

void Form1::WriteSetImage_Click()
{
    popUpOptionMenu(*this, Form2.WriteSet);
}

void Form1::WriteSetLabel_Click()
{
    popUpOptionMenu(*this, Form2.WriteSet);
}

void Form1::PrintSetImage_Click()
{
    popUpOptionMenu(*this, Form2.PenModeSet);
}

void Form1::ClickWordSetImage_Click()
{
    popUpOptionMenu(*this, Form2.ClickSet);
}

void Form1::Image3_Click()
{
    popUpOptionMenu(*this, Form2.CurrentWordModeSet);
}

void Form1::AllSetImage_Click()
{
    popUpOptionMenu(*this, Form2.AllModeSet);
}

// The reveal items set no marks of their own: the marks are set here once the menu has
// closed, so the next opening shows the mode in force (also after a dismissed menu).
void Form1::OptionCommand_Click()
{
    popUpOptionMenu(*this, Form2.YL);
    Form2.RS1.setChecked(false);
    Form2.RS2.setChecked(false);
    Form2.RS3.setChecked(false);
    if (tk::textEqualsNumber(PointMode, 1))
        Form2.RS1.setChecked(true);
    if (tk::textEqualsNumber(PointMode, 2))
        Form2.RS2.setChecked(true);
    if (tk::textEqualsNumber(PointMode, 3))
        Form2.RS3.setChecked(true);
}

void Form1::ApplySenChineseCheck()
{
    const bool shown = SenChineseCheck != 0;
    loadCheckPicture(SenChineseCheckImage, CheckPicture::Check, shown);
    SenChineseLabel.setVisible(shown);
    SenNoteText.setVisible(shown);
    // The placeholder stands in for an empty note only; a written note shows itself.
    NoneNotePicture.setVisible(shown && LessonLoaded && SenNoteText.text().isEmpty());
}
