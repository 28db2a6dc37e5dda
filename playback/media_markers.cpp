// The media panel's sentence markers: one per sentence, side by side under the Chinese
// subtitle strip, across the width of the video area.
#include "mainwindow/form1.h"

void Form1::SetPos()
{
    Label3[0].setTop(Picture3.top() + Picture3.height());
    const int n = Label3.ubound();
    if (n < 1)
        return;
    const double width = Picture8.width() / n + 15;
    for (int i = 1; i <= n; ++i) {
        tk::Label *marker = Label3.at(i);
        const tk::Label *prev = Label3.at(i - 1);
        if (!marker || !prev)
            return;
        // Neighbours overlap by 15 twips, so no gap shows between them.
        marker->move(prev->left() + prev->width() - 15, prev->top(), width, marker->height());
        marker->setVisible(true);
    }
    tk::Label &last = Label3[n];
    last.setWidth(Picture8.left() + Picture8.width() - last.left());
}
