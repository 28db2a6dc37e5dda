// The text views' elements as they stand at design time.
#include "mainwindow/form1.h"

#include "artwork/artwork.h"
#include "toolkit/design.h"

#include <QPoint>

namespace {
// The colour of a covered sentence in the translation view: text and back alike.
constexpr int kCover = tk::RGB(241, 241, 241);
} // namespace

void Form1::DesignTextViews()
{
    const QPixmap hand = tk::art::picture(QStringLiteral("cursor.hand"));

    TextModePicture.setContainer(this);
    TextModePicture.move(3005, 1560, 9045, 7110);
    TextModePicture.setBorderStyle(0);
    TextModePicture.setVisible(false);
    TextPicture.setContainer(&TextModePicture);
    TextPicture.move(60, 360, 8865, 6210);
    TextPicture.setBackColor(tk::RGB(255, 255, 255));
    MainPicture.setContainer(&TextPicture);
    MainPicture.setBorderStyle(0);
    MainPicture.move(0, 0, 8565, 6210);
    MoveImage.setContainer(&TextModePicture);
    MoveImage.move(8610, 255, 240, 555);

    AllWordModePicture.setContainer(this);
    AllWordModePicture.move(3005, 1560, 9045, 7110);
    AllWordModePicture.setBorderStyle(0);
    AllWordModePicture.setVisible(false);
    AllWordTextPicture.setContainer(&AllWordModePicture);
    AllWordTextPicture.move(60, 360, 8865, 6210);
    AllWordTextPicture.setBackColor(tk::RGB(255, 255, 255));
    AllWordMainPicture.setContainer(&AllWordTextPicture);
    AllWordMainPicture.setBorderStyle(0);
    AllWordMainPicture.setBackColor(tk::RGB(255, 255, 255));
    AllWordMainPicture.move(0, 0, 8565, 6210);
    AllWordMoveImage.setContainer(&AllWordModePicture);
    AllWordMoveImage.move(8610, 255, 240, 555);

    // The translation view's templates stand above the page: sentence 1 starts 60 below the
    // Chinese template's bottom. Their heights are one line of each font.
    for (tk::Label *l : {&EnglishTextLabel[0], &ChineseTextLabel[0], &ChinesePointLabel[0]}) {
        l->setContainer(&MainPicture);
        l->setBackColor(kCover);
        l->setBackStyle(0);
        l->setMouseIcon(hand, QPoint(6, 0));
        l->setVisible(false);
    }
    EnglishTextLabel[0].setFont({QStringLiteral("Times New Roman"), 14.25});
    EnglishTextLabel[0].setCaption(QStringLiteral("what"));
    EnglishTextLabel[0].setAutoSize(true);
    EnglishTextLabel[0].move(515, -345, EnglishTextLabel[0].width(), EnglishTextLabel[0].height());
    ChineseTextLabel[0].setFont({QStringLiteral("宋体"), 10.5});
    ChineseTextLabel[0].setCaption(QStringLiteral("点击"));
    ChineseTextLabel[0].setAutoSize(true);
    ChineseTextLabel[0].move(515, -135, ChineseTextLabel[0].width(), ChineseTextLabel[0].height());
    ChinesePointLabel[0].move(515, -180, 1000, 300);
    SenLine[0].setContainer(&MainPicture);
    SenLine[0].setBorderColor(tk::RGB(0, 0, 192));
    SenLine[0].setVisible(false);
    HornImage[0].setContainer(&MainPicture);
    HornImage[0].setPicture(tk::art::picture(QStringLiteral("icon.horn")));
    HornImage[0].move(150, -345, 270, 270);
    HornImage[0].setMousePointer(tk::CustomPointer);
    HornImage[0].setMouseIcon(hand, QPoint(6, 0));
    HornImage[0].setVisible(false);

    // The full text's templates: the first token label starts at the right edge of the word
    // template.
    AllWordTextLabel[0].setContainer(&AllWordMainPicture);
    AllWordTextLabel[0].setFont({QStringLiteral("Times New Roman"), 14.25});
    AllWordTextLabel[0].setBackStyle(0);
    AllWordTextLabel[0].setCaption(QStringLiteral("r"));
    AllWordTextLabel[0].setAutoSize(true);
    AllWordTextLabel[0].move(420, 140, AllWordTextLabel[0].width(), AllWordTextLabel[0].height());
    AllWordTextLabel[0].setVisible(false);
    AllWordLine[0].setContainer(&AllWordMainPicture);
    AllWordLine[0].setBorderColor(tk::RGB(128, 128, 128));
    AllWordLine[0].setVisible(false);
    AllChineseLabel[0].setContainer(&AllWordMainPicture);
    AllChineseLabel[0].setFont({QStringLiteral("新宋体"), 10.5});
    AllChineseLabel[0].setBackStyle(0);
    AllChineseLabel[0].setAutoSize(true);
    AllChineseLabel[0].setVisible(false);
    SenNumLabel[0].setContainer(&AllWordMainPicture);
    SenNumLabel[0].setFont({QStringLiteral("Times New Roman"), 14.25});
    SenNumLabel[0].setBackStyle(0);
    SenNumLabel[0].setCaption(QStringLiteral("1."));
    SenNumLabel[0].setAutoSize(true);
    SenNumLabel[0].setLeft(230);
    SenNumLabel[0].setVisible(false);
    AllVoiceImage[0].setContainer(&AllWordMainPicture);
    AllVoiceImage[0].setPicture(tk::art::picture(QStringLiteral("icon.horn")));
    AllVoiceImage[0].setLeft(30);
    AllVoiceImage[0].setMousePointer(tk::CustomPointer);
    AllVoiceImage[0].setMouseIcon(hand, QPoint(6, 0));
    AllVoiceImage[0].setVisible(false);
    NoteImage[0].setContainer(&AllWordMainPicture);
    NoteImage[0].setPicture(tk::art::picture(QStringLiteral("icon.note")));
    NoteImage[0].setToolTipText(QStringLiteral("查看注释"));
    NoteImage[0].setVisible(false);

    // The translation panel's hint line, written by the reveal modes.
    Label1.load(8);
    Label1[Label1Index::RevealHint].setContainer(&TextModePicture);
    Label1[Label1Index::RevealHint].setBackStyle(0);
    Label1[Label1Index::RevealHint].setAutoSize(true);
    Label1[Label1Index::RevealHint].move(405, 6780, 0, 180);
    Label1[Label1Index::RevealHint].setVisible(true);
}
