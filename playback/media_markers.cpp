// The media panel's sentence markers: one per sentence, side by side under the Chinese
// subtitle strip, across the width of the video area. Coloured up to the current sentence they
// read as the lesson's progress; a click plays on from a marker's sentence, the pointer over one
// shows its sentence in a tip.
#include "mainwindow/form1.h"

void Form1::SetPos()
{
    Label3[0].setTop(Picture3.top() + Picture3.height());
    Picture5.setTop(Label3[0].top() + 230);
    // Without a sentence there is no marker to lay out, and the template keeps its size.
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

void Form1::Label3_Click(int Index)
{
    VideoReadCommand.setVisible(false);
    VideoPauseCommand.setVisible(true);
    ReadTimer.setEnabled(false);
    SenIndex = Index;
    ShowSen();
    SetCurrentWord();
    VoiceSetPosition();
    VoicePlay();
    AllReadTimer.setEnabled(true);
}

// The tip is filled and placed when the pointer comes to another marker; near the panel's right
// edge it ends 60 twips inside it.
void Form1::Label3_MouseMove(int Index, int, int, double, double)
{
    Picture5.setVisible(true);
    if (Index == TipSenIndex)
        return;
    const tk::Label *marker = Label3.at(Index);
    if (!marker)
        return;
    TipSenIndex = Index;
    tk::Label &text = Label1[Label1Index::MarkerTip];
    const tk::Label *english = EnglishTextLabel.at(Index);
    text.setCaption(english ? english->caption() : QString());
    Picture5.setWidth(text.width() + 210);
    Picture5.setLeft(marker->left());
    if (Picture5.left() + Picture5.width() > VideoModePicture.width())
        Picture5.setLeft(VideoModePicture.width() - Picture5.width() - 60);
}
