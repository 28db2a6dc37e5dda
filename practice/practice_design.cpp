// The practice panels' elements as they stand at design time.
#include "mainwindow/form1.h"

void Form1::DesignPractice()
{
    for (auto [panel, left] : {std::pair{&SenModePicture, 3020.0}, {&WriteWordModePicture, 3020.0},
                               {&WriteModePicture, 3020.0}, {&ClickWordModePicture, 3020.0},
                               {&CurrentWordModePicture, 3020.0}}) {
        panel->setContainer(this);
        panel->move(left, 1560, 8985, 7110);
        panel->setVisible(false);
    }
    SenEnglishTextLabel.setContainer(&SenModePicture);
    SenEnglishTextLabel.setVisible(false);
    SenNoteText.setContainer(&SenModePicture);
    SenNoteText.move(405, 4200, 8000, 1200);

    WriteWordText.setContainer(&WriteWordModePicture);
    WriteWordText.setVisible(false);
    WriteSenEnglishLabel.setContainer(&WriteModePicture);
    WriteSenEnglishLabel.move(405, 600, 8000, 600);
    WriteSenChineseLabel.setContainer(&WriteModePicture);
    WriteSenChineseLabel.move(405, 1500, 8000, 600);
    EnglishCheckImage.setContainer(&WriteModePicture);
    EnglishCheckImage.move(150, 650, 195, 195);
    ChineseCheckImage.setContainer(&WriteModePicture);
    ChineseCheckImage.move(150, 1550, 195, 195);

    CueWordTextLabel.setContainer(&ClickWordModePicture);
    CueWordTextLabel.setVisible(false);

    CurrentWordTextLabel[0].setContainer(&CurrentWordModePicture);
    CurrentWordTextLabel[0].setVisible(false);
    CurrentWordWriteText.setContainer(&CurrentWordModePicture);
    CurrentWordWriteText.setVisible(false);

    WordPicture.setContainer(this);
    WordPicture.move(3500, 3000, 4500, 1500);
    WordPicture.setVisible(false);
    for (tk::Label *l : {&WordEnglishTextLabel, &WordPronTextLabel, &WordChineseTextLabel})
        l->setContainer(&WordPicture);
}
