// The engine choice, the media and the read-after panels as they stand at design time.
#include "mainwindow/form1.h"

#include "artwork/artwork.h"
#include "toolkit/design.h"

#include <QPoint>

namespace {
// The two subtitle strips and both picture areas use this black, so they read as one dark screen
// with no visible seams, and the white Chinese subtitle stands out against it.
constexpr int kBlack = tk::RGB(0, 0, 0);
constexpr int kWhite = tk::RGB(255, 255, 255);
// Shared by the engine panel, its frame and options, and the media panel. The option buttons paint
// their own background, so they need the same colour as the panel or they would show as rectangles
// on it.
constexpr int kPanel = tk::RGB(231, 240, 249);
// The system's tooltip colour.
constexpr int kToolTip = tk::RGB(255, 255, 225);
} // namespace

void Form1::DesignPlayback()
{
    // The player windows keep to the main window.
    events().activate = tk::handler(this, &Form1::Form1_Activate);
    events().resize = tk::handler(this, &Form1::Form1_Resize);
    // They are windows of their own, above every panel: the two panels that open over them
    // would be covered, so they give way while one is open.
    VoiceForm.covered = [this](const QRectF &place) { return PanelOverPlayers(place); };
    VideoForm.covered = [this](const QRectF &place) { return PanelOverPlayers(place); };
    for (OverlayPanel *panel : {&ResultsPicture, &Picture14})
        panel->placeChanged = [this] { KeepPlayerWindowsUncovered(); };

    // The engine panel, shown only on request; the backup engine is the one selected. The
    // options switch on the mouse's release only: without the keyboard's focus they cannot be
    // selected without a switch.
    Picture14.setContainer(this);
    Picture14.move(8535, 1875, 2865, 1680);
    Picture14.setBackColor(kPanel);
    Picture14.setVisible(false);
    Label1.load(Label1Index::EngineTitle);
    tk::Label &title = Label1[Label1Index::EngineTitle];
    title.setContainer(&Picture14);
    title.setBackStyle(0);
    title.setAutoSize(true);
    title.setFont({QStringLiteral("宋体"), 9, true});
    title.setVisible(true);
    Frame1.setContainer(&Picture14);
    Option3.setContainer(&Frame1);
    Option4.setContainer(&Frame1);
    tk::applyPlaces({
        {&title, 150, 75, 0, 180, "选择发音引擎"},
        {&Frame1, 150, 390, 2565, 1140, "发音引擎"},
        {&Option4, 300, 330, 1800, 300, "默认引擎"},
        {&Option3, 300, 720, 1800, 300, "备用引擎"},
    });
    Frame1.setBackColor(kPanel);
    for (tk::OptionButton *o : {&Option3, &Option4}) {
        o->setBackColor(kPanel);
        o->setTabStop(false);
    }
    Option3.setValue(true);
    Option3.events().mouseUp = tk::handler(this, &Form1::Option3_MouseUp);
    Option4.events().mouseUp = tk::handler(this, &Form1::Option4_MouseUp);
    EngineLinkLabel.events().mouseDown = tk::handler(this, &Form1::EngineLinkLabel_MouseDown);
    EngineLinkLabel.events().mouseUp = tk::handler(this, &Form1::EngineLinkLabel_MouseUp);

    // The speed items, the speed help and the engine panel's opener of the option menus.
    Form2.NormalPlay.onClick = [this] { NormalPlay_Click(); };
    Form2.SlowPlay.onClick = [this] { SlowPlay_Click(); };
    Form2.NormalRate.onClick = [this] { NormalRate_Click(); };
    Form2.SlowRate.onClick = [this] { SlowRate_Click(); };
    Form2.RateSet.onClick = [this] { RateSet_Click(); };
    Form2.SelectPlayer.onClick = [this] { SelectPlayer_Click(); };

    // Media panel: video area (the backup engine's display centred in it), the English and the
    // Chinese subtitle strips under it, the transport bar centred at the bottom, where the
    // layouts put them.
    VideoModePicture.setContainer(this);
    VideoModePicture.move(2975, 1560, 9075, 7110);
    VideoModePicture.setBorderStyle(0);
    VideoModePicture.setBackColor(kPanel);
    VideoModePicture.setVisible(false);
    for (tk::PictureBox *p : {&Picture8, &Picture2, &Picture3, &Picture4})
        p->setContainer(&VideoModePicture);
    Picture9.setContainer(&Picture8);
    tk::applyPlaces({
        {&Picture8, 75, 360, 8955, 4575},
        {&Picture9, 2062, 1380, 4830, 3555},
        {&Picture2, 75, 4500, 8955, 930},
        {&Picture3, 75, 5385, 8955, 660},
        {&Picture4, 1530, 6365, 6015, 730},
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
    // Under the English subtitle's first word, which starts at the right edge of the word template.
    VideoChineseLabel.move(360, 30, 0, 300);

    Image12.setContainer(&Picture4);
    Image13.setContainer(&Picture4);
    for (tk::CommandButton *b : {&VideoBegainCommand, &VideoBackCommand, &VideoReadCommand, &VideoPauseCommand,
                                 &VideoNextCommand, &VideoPlayCommand})
        b->setContainer(&Picture4);
    tk::applyPlaces({
        {&Image12, 375, 255, 225, 240, nullptr, "显示/隐藏英文"},
        {&Image13, 855, 255, 225, 240, nullptr, "显示/隐藏中文"},
        {&VideoBegainCommand, 1335, 120, 630, 480, nullptr, "停止播放并回到首句"},
        {&VideoBackCommand, 1965, 120, 750, 480, nullptr, "上一句"},
        {&VideoReadCommand, 2715, 0, 660, 735, nullptr, "播放"},
        {&VideoPauseCommand, 2715, 0, 660, 735, nullptr, "暂停"},
        {&VideoNextCommand, 3360, 120, 750, 480, nullptr, "下一句"},
        {&VideoPlayCommand, 4110, 120, 555, 480, nullptr, "复读当前句子"},
    });
    Image12.setPicture(tk::art::picture(QStringLiteral("englishcheck.0")));
    Image13.setPicture(tk::art::picture(QStringLiteral("chinesecheck.0")));
    VideoBegainCommand.setPicture(tk::art::picture(QStringLiteral("media.first")));
    VideoBackCommand.setPicture(tk::art::picture(QStringLiteral("media.back")));
    VideoReadCommand.setPicture(tk::art::picture(QStringLiteral("media.play")));
    VideoPauseCommand.setPicture(tk::art::picture(QStringLiteral("media.pause")));
    VideoNextCommand.setPicture(tk::art::picture(QStringLiteral("media.next")));
    VideoPlayCommand.setPicture(tk::art::picture(QStringLiteral("media.replay")));
    VideoPauseCommand.setVisible(false);
    VideoReadCommand.events().click = tk::handler(this, &Form1::VideoReadCommand_Click);
    VideoPauseCommand.events().click = tk::handler(this, &Form1::VideoPauseCommand_Click);
    VideoPlayCommand.events().click = tk::handler(this, &Form1::VideoPlayCommand_Click);
    Image12.events().click = tk::handler(this, &Form1::Image12_Click);
    Image13.events().click = tk::handler(this, &Form1::Image13_Click);
    VideoWordLabel.events().click = tk::handler(this, &Form1::VideoWordLabel_Click);
    Picture2.events().click = tk::handler(this, &Form1::Picture2_Click);
    Picture3.events().click = tk::handler(this, &Form1::Picture3_Click);
    VideoChineseLabel.events().click = tk::handler(this, &Form1::VideoChineseLabel_Click);
    VideoModePicture.events().click = tk::handler(this, &Form1::VideoModePicture_Click);
    Picture2.events().mouseMove = tk::handler(this, &Form1::Picture2_MouseMove);
    Picture3.events().mouseMove = tk::handler(this, &Form1::Picture3_MouseMove);
    VideoModePicture.events().mouseMove = tk::handler(this, &Form1::VideoModePicture_MouseMove);
    Picture9.events().click = tk::handler(this, &Form1::Picture9_Click);
    Picture13.events().mouseDown = tk::handler(this, &Form1::Picture13_MouseDown);
    Picture13.events().mouseMove = tk::handler(this, &Form1::Picture13_MouseMove);
    Picture6.events().mouseUp = tk::handler(this, &Form1::Picture6_MouseUp);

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
    Label3.events().click = tk::handler(this, &Form1::Label3_Click);
    Label3.events().mouseMove = tk::handler(this, &Form1::Label3_MouseMove);

    // The markers' tip, in the tooltip colour, over the transport bar.
    Picture5.setContainer(&VideoModePicture);
    Picture5.setBorderStyle(1);
    Picture5.setBackColor(kToolTip);
    Picture5.move(0, Label3[0].top() + 230, 1200, 375);
    Picture5.setVisible(false);
    Picture5.zOrder(0);
    Label1.load(Label1Index::MarkerTip);
    tk::Label &tip = Label1[Label1Index::MarkerTip];
    tip.setContainer(&Picture5);
    tip.setBackStyle(0);
    tip.setAutoSize(true);
    tip.move(135, 75, 0, 180);
    tip.setVisible(true);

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
    for (tk::CommandButton *b : {&VoiceBegainCommand, &VoiceBackCommand1, &VoiceNextCommand, &SoftwareVoiceCommand,
                                 &RecordCommand, &RecordStopCommand, &UserVoiceCommand})
        b->setContainer(&VoiceModePicture);
    tk::applyPlaces({
        {&VoiceBegainCommand, 5235, 6660, 1200, 375, "首句"},
        {&VoiceBackCommand1, 6480, 6660, 1200, 375, "上一句"},
        {&VoiceNextCommand, 7725, 6660, 1200, 375, "下一句"},
        {&SoftwareVoiceCommand, 15, 30, 1200, 375, "标准读音", "快捷键：F7"},
        {&RecordCommand, 1230, 30, 1200, 375, "录音"},
        {&RecordStopCommand, 2445, 30, 1200, 375, "停止"},
        {&UserVoiceCommand, 3660, 30, 1200, 375, "您的读音"},
    });
    VoiceBegainCommand.setPicture(tk::art::picture(QStringLiteral("icon.first")));
    VoiceBackCommand1.setPicture(tk::art::picture(QStringLiteral("icon.back")));
    VoiceNextCommand.setPicture(tk::art::picture(QStringLiteral("icon.next")));
    SoftwareVoiceCommand.setPicture(tk::art::picture(QStringLiteral("icon.read")));
    RecordCommand.setPicture(tk::art::picture(QStringLiteral("icon.record")));
    RecordStopCommand.setPicture(tk::art::picture(QStringLiteral("icon.stop")));
    UserVoiceCommand.setPicture(tk::art::picture(QStringLiteral("icon.voice")));
    // Nothing to stop or to hear before the first recording.
    RecordStopCommand.setEnabled(false);
    UserVoiceCommand.setEnabled(false);
    SoftwareVoiceCommand.events().click = tk::handler(this, &Form1::SoftwareVoiceCommand_Click);
    RecordCommand.events().click = tk::handler(this, &Form1::RecordCommand_Click);
    RecordStopCommand.events().click = tk::handler(this, &Form1::RecordStopCommand_Click);
    UserVoiceCommand.events().click = tk::handler(this, &Form1::UserVoiceCommand_Click);

    // Sentence study's read button.
    SenPlayCommand.setContainer(&SenModePicture);
    tk::applyPlaces({{&SenPlayCommand, 3660, 30, 1200, 375, "朗读", "快捷键：F7"}});
    SenPlayCommand.setPicture(tk::art::picture(QStringLiteral("icon.read")));
    SenPlayCommand.events().click = tk::handler(this, &Form1::SenPlayCommand_Click);

    // A right press on a play button opens the speed menu.
    for (tk::CommandButton *b : {&SenPlayCommand, &WriteReadCommand, &VideoPlayCommand, &SoftwareVoiceCommand,
                                 &WriteSenPlayCommand, &WordReadCommand, &Command8})
        b->events().mouseDown = tk::handler(this, &Form1::PlayButton_MouseDown);
    Label1.load(11);
    Label1[Label1Index::ReadAfterStatus].setContainer(&VoiceModePicture);
    Label1[Label1Index::ReadAfterStatus].setBackStyle(0);
    Label1[Label1Index::ReadAfterStatus].setAutoSize(true);
    Label1[Label1Index::ReadAfterStatus].move(405, 6780, 0, 180);
    Label1[Label1Index::ReadAfterStatus].setVisible(true);
}
