// The recall views of modes 3 and 4: the page with one language covered, a click uncovering
// or covering again one sentence's line of it, and 重置 covering everything again. A line is
// covered while its text has the page's colour.
#include "mini/form1.h"

namespace mini {

namespace {

void toggle(tk::ControlArray<tk::Label> &lines, int i)
{
    tk::Label *line = lines.at(i);
    if (!line || i < 1)
        return;
    const tk::Label &proto = lines[0];
    line->setForeColor(line->foreColor() == proto.backColor() ? proto.foreColor() : proto.backColor());
}

} // namespace

void Form1::Label17_MouseUp(int Index, int, int, double, double)
{
    if (ModeIndex == 3)
        toggle(Label8, Index);
}

void Form1::Label8_MouseUp(int Index, int, int, double, double)
{
    if (ModeIndex == 3)
        toggle(Label8, Index);
}

void Form1::Label18_MouseUp(int Index, int, int, double, double)
{
    if (ModeIndex == 4)
        toggle(Label6, Index);
}

void Form1::Label6_MouseUp(int Index, int, int, double, double)
{
    if (ModeIndex == 4)
        toggle(Label6, Index);
}

void Form1::Command16_Click()
{
    {
        const tk::PaintBatch batch(Picture2);
        const tk::Label &english0 = Label6[0];
        const tk::Label &chinese0 = Label8[0];
        const int count = (ModeIndex == 4 ? Label6.count() : Label8.count()) - 1;
        for (int i = 1; (ModeIndex == 3 || ModeIndex == 4) && i <= count; ++i) {
            tk::Label *english = Label6.at(i);
            tk::Label *chinese = Label8.at(i);
            if (!english || !chinese)
                continue;
            const bool recallChinese = ModeIndex == 3;
            english->setForeColor(recallChinese ? english0.foreColor() : english0.backColor());
            chinese->setForeColor(recallChinese ? chinese0.backColor() : chinese0.foreColor());
            english->setMousePointer(recallChinese ? tk::DefaultPointer : tk::CustomPointer);
            chinese->setMousePointer(recallChinese ? tk::CustomPointer : tk::DefaultPointer);
            if (tk::Control *extra = recallChinese ? static_cast<tk::Control *>(Label12.at(i)) : Image2.at(i))
                extra->setVisible(true);
        }
    }
    Combo4.setFocus();
    Timer1.setEnabled(false);
    VoicePause();
    VScroll1.setValue(0);
}

} // namespace mini
