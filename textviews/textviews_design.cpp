// The text views' elements as they stand at design time.
#include "mainwindow/form1.h"

void Form1::DesignTextViews()
{
    TextModePicture.setContainer(this);
    TextModePicture.move(3005, 1560, 9045, 7110);
    TextModePicture.setVisible(false);
    TextPicture.setContainer(&TextModePicture);
    TextPicture.move(60, 360, 8865, 6210);
    TextPicture.setBackColor(tk::RGB(255, 255, 255));
    MainPicture.setContainer(&TextPicture);
    MainPicture.move(0, 0, 8565, 6210);
    MoveImage.setContainer(&TextModePicture);
    MoveImage.move(8610, 255, 240, 555);

    AllWordModePicture.setContainer(this);
    AllWordModePicture.move(3005, 1560, 9045, 7110);
    AllWordModePicture.setVisible(false);
    AllWordTextPicture.setContainer(&AllWordModePicture);
    AllWordTextPicture.move(60, 360, 8865, 6210);
    AllWordMainPicture.setContainer(&AllWordTextPicture);
    AllWordMainPicture.move(0, 0, 8565, 6210);

    EnglishTextLabel[0].setContainer(&MainPicture);
    EnglishTextLabel[0].setLeft(515);
    for (tk::Label *l : {&EnglishTextLabel[0], &ChineseTextLabel[0], &ChinesePointLabel[0]}) {
        if (!l->container())
            l->setContainer(&MainPicture);
        l->setVisible(false);
    }
    SenLine[0].setContainer(&MainPicture);
    SenLine[0].setVisible(false);
    HornImage[0].setContainer(&MainPicture);
    HornImage[0].setVisible(false);

    for (tk::Label *l : {&AllWordTextLabel[0], &AllChineseLabel[0], &SenNumLabel[0]}) {
        l->setContainer(&AllWordMainPicture);
        l->setVisible(false);
    }
    AllWordLine[0].setContainer(&AllWordMainPicture);
    AllWordLine[0].setVisible(false);
    AllVoiceImage[0].setContainer(&AllWordMainPicture);
    AllVoiceImage[0].setVisible(false);
    NoteImage[0].setContainer(&AllWordMainPicture);
    NoteImage[0].setVisible(false);
}
