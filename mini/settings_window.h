// The bar's settings window: the book, the start and end lesson of the reading cycle, the read
// count and pause, and the bar's two colours. It keeps nothing of its own: each opening fills
// it from the bar, a picked book, count or pause goes to the bar at once, and 确定 gives the
// bar the lessons and colours and loads the start lesson.
#pragma once

#include "toolkit/combobox.h"
#include "toolkit/commandbutton.h"
#include "toolkit/controlarray.h"
#include "toolkit/form.h"
#include "toolkit/frame.h"
#include "toolkit/label.h"
#include "toolkit/picturebox.h"
#include "toolkit/shape.h"

#include <memory>
#include <vector>

namespace mini {

class Form1;

class Form2 : public tk::Form {
public:
    explicit Form2(Form1 &bar);
    ~Form2() override;

    // The window is loaded afresh and shown centred on the screen; shown already, it comes to
    // the front as it stands.
    void open();
    // 确定, 取消 and the close button end the window's opening.
    void unload();

    void Form2_Load();
    void Combo1_Click();
    void Combo2_Click();
    void Combo5_Click();
    void Combo3_Click();
    void Combo4_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Picture6_Click();
    void Picture8_Click();
    void Label2_MouseMove(int Index, int Button, int Shift, double X, double Y);
    void Label2_MouseDown(int Index, int Button, int Shift, double X, double Y);
    // A click on the window's background or on one of its frames closes the palette.
    void Form2_Click();
    void Form2_MouseDown(int Button, int Shift, double X, double Y);
    void Form2_MouseMove(int Button, int Shift, double X, double Y);

    tk::Label Label1;                                             // the title
    tk::Frame Frame2;                                             // 课程设置
    tk::ComboBox Combo1{tk::ComboBox::DropDownList};              // the book
    tk::ComboBox Combo2{tk::ComboBox::DropDownList};              // the start lesson
    tk::ComboBox Combo5{tk::ComboBox::DropDownList};              // the end lesson
    tk::Frame Frame1;                                             // 播放设置
    tk::ComboBox Combo3{tk::ComboBox::DropDownList};              // readings per sentence
    tk::ComboBox Combo4{tk::ComboBox::DropDownList};              // the pause in seconds
    tk::Frame Frame3;                                             // 界面设置
    tk::PictureBox Picture6;                                      // the bar's background colour
    tk::PictureBox Picture8;                                      // the text colour of its two lines
    tk::PictureBox Picture7;                                      // the palette
    tk::ControlArray<tk::Label> Label2{QStringLiteral("Label2")}; // its 16 swatches
    tk::Shape Shape6;                                             // the hover frame round a swatch
    tk::CommandButton Command1;                                   // 确定
    tk::CommandButton Command2;                                   // 取消
    tk::CommandButton Command3;                                   // close

    int ColorTarget = 0; // 1 the palette colours the background sample, 2 the text sample
    float DragX = 0;
    float DragY = 0;

private:
    void design();
    // The palette opened above a sample, for that sample.
    void openPalette(int target, double left);
    void hidePalette();

    Form1 &bar_;
    // The flat look of the lists: each sits in a white box that clips its border, framed by a
    // thin line; and the fixed captions.
    std::vector<std::unique_ptr<tk::PictureBox>> listBoxes_;
    std::vector<std::unique_ptr<tk::Shape>> listFrames_;
    std::vector<std::unique_ptr<tk::Label>> captions_;
};

} // namespace mini
