// Applying the mode to the bar after every lesson load. Sentence study is the bar's one mode
// so far: its panel, its switches and its own read count and pause in force.
#include "mini/form1.h"

#include "core/mini_loop.h"

namespace mini {

void Form1::cc()
{
    CurrentReadCount = 0;
    Label7[12].setCaption(QStringLiteral("句子学习"));
    Label7[13].setCaption(QString());
    for (tk::Control *c : std::initializer_list<tk::Control *>{&Label13, &Picture5, &Picture4, &Frame3})
        c->setVisible(false);
    for (tk::Control *c : std::initializer_list<tk::Control *>{&Check1, &Check2, &Frame7, &Frame8, &Frame4, &Label7[6],
                                                               &Frame1, &Frame2, &Frame5})
        c->setVisible(true);
    Combo2.setText(QString::number(SenReadCount));
    Combo3.setText(QString::number(SenReadGap));
    // The loop stays idle with the mode's pause armed.
    Timer2.setInterval(pauseInterval(Combo3.text()));
    Timer2.setEnabled(false);
}

} // namespace mini
