// The engine choice, the media and the read-after panels as they stand at design time.
#include "mainwindow/form1.h"

#include "artwork/artwork.h"
#include "toolkit/design.h"

#include <QPoint>

namespace {
constexpr int kBlack = tk::RGB(0, 0, 0);
constexpr int kWhite = tk::RGB(255, 255, 255);
} // namespace

void Form1::DesignPlayback()
{
    // The player windows keep to the main window.
    events().activate = tk::handler(this, &Form1::Form1_Activate);
    events().resize = tk::handler(this, &Form1::Form1_Resize);

    // The engine panel, shown only on request; the backup engine is the one selected.
    Picture14.setContainer(this);
    Picture14.move(8535, 1875, 2865, 1680);
    Picture14.setVisible(false);
    Option3.setContainer(&Picture14);
    Option4.setContainer(&Picture14);
    tk::applyPlaces({
        {&Option3, 450, 450, 1800, 300, "备用引擎"},
        {&Option4, 450, 900, 1800, 300, "默认引擎"},
    });
    Option3.setValue(true);

    // Media panel: video area, the English and the Chinese subtitle strips under it, the
    // transport bar at the bottom.
    VideoModePicture.setContainer(this);
    VideoModePicture.move(2975, 1560, 9075, 7110);
    VideoModePicture.setBorderStyle(0);
    VideoModePicture.setBackColor(tk::RGB(231, 240, 249));
    VideoModePicture.setVisible(false);
    for (tk::PictureBox *p : {&Picture8, &Picture2, &Picture3, &Picture4})
        p->setContainer(&VideoModePicture);
    Picture9.setContainer(&Picture8);
    tk::applyPlaces({
        {&Picture8, 75, 360, 8955, 4575},
        {&Picture9, 2520, 1380, 4830, 3555},
        {&Picture2, 75, 4500, 8955, 930},
        {&Picture3, 75, 5385, 8955, 660},
        {&Picture4, 1515, 6375, 6015, 730},
    });
    for (tk::PictureBox *p : {&Picture8, &Picture9, &Picture2, &Picture3}) {
        p->setBorderStyle(0);
        p->setBackColor(kBlack);
    }
    Picture4.setBorderStyle(0);
    Picture4.setPicture(tk::art::picture(QStringLiteral("media.bar"), QSize(401, 49)));
    VideoChineseLabel.setContainer(&Picture3);
    VideoChineseLabel.setFont({QStringLiteral("新宋体"), 15});
    VideoChineseLabel.setForeColor(kWhite);
    VideoChineseLabel.setBackStyle(0);
    VideoChineseLabel.setAutoSize(true);
    VideoChineseLabel.move(315, 30, 0, 300);

    Image12.setContainer(&Picture4);
    Image13.setContainer(&Picture4);
    for (tk::CommandButton *b : {&VideoBegainCommand, &VideoBackCommand, &VideoReadCommand, &VideoPauseCommand,
                                 &VideoNextCommand})
        b->setContainer(&Picture4);
    tk::applyPlaces({
        {&Image12, 375, 255, 225, 240, nullptr, "显示/隐藏英文"},
        {&Image13, 855, 255, 225, 240, nullptr, "显示/隐藏中文"},
        {&VideoBegainCommand, 1335, 120, 630, 480, nullptr, "停止播放并回到首句"},
        {&VideoBackCommand, 1965, 120, 750, 480, nullptr, "上一句"},
        {&VideoReadCommand, 2715, 0, 660, 735, nullptr, "播放"},
        {&VideoPauseCommand, 2715, 0, 660, 735, nullptr, "暂停"},
        {&VideoNextCommand, 3360, 120, 750, 480, nullptr, "下一句"},
    });
    Image12.setPicture(tk::art::picture(QStringLiteral("englishcheck.0")));
    Image13.setPicture(tk::art::picture(QStringLiteral("chinesecheck.0")));
    VideoBegainCommand.setPicture(tk::art::picture(QStringLiteral("media.first")));
    VideoBackCommand.setPicture(tk::art::picture(QStringLiteral("media.back")));
    VideoReadCommand.setPicture(tk::art::picture(QStringLiteral("media.play")));
    VideoPauseCommand.setPicture(tk::art::picture(QStringLiteral("media.pause")));
    VideoNextCommand.setPicture(tk::art::picture(QStringLiteral("media.next")));
    VideoPauseCommand.setVisible(false);

    // The title over the video, and the rule line between them.
    for (int i : {45, 50}) {
        Label1.load(i);
        Label1[i].setContainer(&VideoModePicture);
        Label1[i].setVisible(true);
    }
    Label1[Label1Index::MediaTitle].setBackStyle(0);
    Label1[Label1Index::MediaTitle].setAutoSize(true);
    Label1[Label1Index::MediaTitle].move(210, 90, 0, 180);
    Label1[50].setBackStyle(1);
    Label1[50].setBackColor(tk::RGB(192, 192, 192));
    Label1[50].move(75, 345, 8955, 15);

    // The sentence markers under the Chinese strip: the template has the colour of a sentence
    // not reached yet.
    Label3[0].setContainer(&VideoModePicture);
    Label3[0].setBackStyle(1);
    Label3[0].setBackColor(tk::RGB(172, 193, 223));
    Label3[0].move(-45, 6045, 135, 45);
    Label3[0].setMousePointer(tk::CustomPointer);
    Label3[0].setMouseIcon(tk::art::picture(QStringLiteral("cursor.hand")), QPoint(6, 0));
    Label3[0].setVisible(false);

    // Read-after panel: the sentence over its Chinese, the step buttons at the bottom right.
    VoiceModePicture.setContainer(this);
    VoiceModePicture.move(3020, 1560, 8985, 7110);
    VoiceModePicture.setBorderStyle(0);
    VoiceModePicture.setBackColor(tk::RGB(245, 245, 245));
    VoiceModePicture.setVisible(false);
    ModeShape[3].setContainer(&VoiceModePicture);
    ModeShape[3].move(15, 435, 8925, 6165);
    ModeShape[3].zOrder(1);
    ModeShape[3].setVisible(true);
    VoiceEnglishTextLabel.setContainer(&VoiceModePicture);
    VoiceEnglishTextLabel.setFont({QStringLiteral("Times New Roman"), 14.25});
    VoiceChineseTextLabel.setContainer(&VoiceModePicture);
    VoiceChineseTextLabel.setFont({QStringLiteral("新宋体"), 10.5});
    for (tk::Label *l : {&VoiceEnglishTextLabel, &VoiceChineseTextLabel}) {
        l->setBackStyle(0);
        l->setWordWrap(true);
    }
    VoiceEnglishTextLabel.move(405, 900, 8065, 330);
    VoiceChineseTextLabel.move(405, 1340, 8065, 210);
    for (tk::CommandButton *b : {&VoiceBegainCommand, &VoiceBackCommand1, &VoiceNextCommand})
        b->setContainer(&VoiceModePicture);
    tk::applyPlaces({
        {&VoiceBegainCommand, 5235, 6660, 1200, 375, "首句"},
        {&VoiceBackCommand1, 6480, 6660, 1200, 375, "上一句"},
        {&VoiceNextCommand, 7725, 6660, 1200, 375, "下一句"},
    });
    VoiceBegainCommand.setPicture(tk::art::picture(QStringLiteral("icon.first")));
    VoiceBackCommand1.setPicture(tk::art::picture(QStringLiteral("icon.back")));
    VoiceNextCommand.setPicture(tk::art::picture(QStringLiteral("icon.next")));
    Label1.load(11);
    Label1[Label1Index::ReadAfterStatus].setContainer(&VoiceModePicture);
    Label1[Label1Index::ReadAfterStatus].setBackStyle(0);
    Label1[Label1Index::ReadAfterStatus].setAutoSize(true);
    Label1[Label1Index::ReadAfterStatus].move(405, 6780, 0, 180);
    Label1[Label1Index::ReadAfterStatus].setVisible(true);
}
