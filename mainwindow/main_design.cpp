// The main window's own elements as they stand at design time.
#include "mainwindow/form1.h"

#include "artwork/artwork.h"
#include "mainwindow/keys.h"
#include "toolkit/design.h"

#include <tuple>

namespace {
// Tab index and its Left, in the order the tabs stand from left to right; 4 and 7 share a place.
constexpr struct { int index; double left; } kTabs[] = {
    {1, 135}, {3, 1035}, {2, 1950}, {8, 2865}, {6, 3765}, {9, 4665}, {4, 5580}, {7, 5580}, {5, 6495},
};
// The tab captions: Label1 element, caption, the tab it stands under.
constexpr struct { int index; const char *caption; double left; } kTabCaptions[] = {
    {17, "全文浏览", 135}, {18, "英汉互译", 1035}, {21, "句子学习", 1950}, {40, "句子回想", 2865},
    {22, "跟读对比", 3765}, {47, "单词填空", 4665}, {15, "听写练习", 5580}, {44, "媒体播放", 6495},
};
} // namespace

void Form1::DesignMainWindow()
{
    SoftPicture.setContainer(this);
    SoftPicture.move(0, 0, 3000, 600);
    SoftPicture.setVisible(false);

    Label1[0].setContainer(this);
    Label1[0].setVisible(false);
    Label1[0].setBackStyle(0);

    TabImage[0].setContainer(this);
    TabImage[0].setVisible(false);
    for (const auto &t : kTabs) {
        TabImage.load(t.index);
        tk::Image &tab = TabImage[t.index];
        tab.move(t.left, 480, 870, 915);
        // The tabs carry their own art: the two dictation tabs swap in one place.
        tab.setPicture(tk::art::picture(QStringLiteral("tab.%1").arg(t.index)));
        tab.setMousePointer(tk::HandPointer);
        tab.setVisible(true);
    }
    for (const auto &c : kTabCaptions) {
        Label1.load(c.index);
        tk::Label &l = Label1[c.index];
        l.setAlignment(2);
        l.setCaption(QString::fromUtf8(c.caption));
        l.setForeColor(tk::RGB(29, 56, 91));
        l.move(c.left, 1200, 870, 255);
        l.setMousePointer(tk::HandPointer);
        l.setVisible(true);
    }
    CurrentSelectImage.setContainer(this);
    CurrentSelectImage.move(1950, 525, 915, 915);
    CurrentSelectImage.setPicture(tk::art::picture(QStringLiteral("tab.marker")));
    CurrentSelectImage.zOrder(1);
    Image10.setContainer(this);
    Image10.move(1950, 525, 915, 915);
    Image10.setPicture(tk::art::picture(QStringLiteral("tab.hover")));
    Image10.setVisible(false);
    Image10.zOrder(1);

    // The left column's backing label behind the lesson tree.
    Label1.load(51);
    Label1[Label1Index::TreeBacking].move(75, 1560, 2885, 7115);
    Label1[Label1Index::TreeBacking].setBackStyle(1);
    Label1[Label1Index::TreeBacking].setBackColor(0xEFDDCB);
    Label1[Label1Index::TreeBacking].setVisible(true);
    Label1[Label1Index::TreeBacking].zOrder(1);

    // Hidden probes whose one-line heights measure the lines they stand for: the sentence
    // panel's Chinese line, the media subtitle, the English sentence lines, and the two that
    // size the input boxes ("W" is the narrowest box).
    const struct { int index; double size; const char *caption; } probes[] = {
        {53, 10.5, "点击"}, {55, 15, "点击"}, {57, 14.25, "点击"}, {59, 15, "点击"}, {60, 15, "W"},
    };
    for (const auto &p : probes) {
        Label1.load(p.index);
        tk::Label &l = Label1[p.index];
        l.setContainer(&SoftPicture);
        l.setFont({QStringLiteral("新宋体"), p.size});
        l.setAutoSize(true);
        l.setCaption(QString::fromUtf8(p.caption));
    }

    SetFocusTimer.setName(QStringLiteral("SetFocusTimer"));
    SetFocusTimer.setInterval(100);
    SetFocusTimer.onTimer = [this] { SetFocusTimer_Timer(); };
    WinTimer.setName(QStringLiteral("WinTimer"));
    WinTimer.setInterval(10);
    WinTimer.onTimer = [this] { WinTimer_Timer(); };
}

// The borderless window's own buttons and links, the option menus' openers on the panels,
// and the wiring of the main window's keys and mouse. Runs last, once every panel it puts
// elements on stands.
void Form1::DesignWindowHandling()
{
    Form2.attach(*this);

    // Title strip.
    FaceImage[0].setContainer(this);
    FaceImage[0].move(10815, 0, 1170, 1560);
    FaceImage[0].setPicture(tk::art::picture(QStringLiteral("skin.face")));
    FaceImage.events().dblClick = tk::handler(this, &Form1::FaceImage_DblClick);
    const struct { tk::CommandButton *button; double left, top, width, height; const char *art; } titleButtons[] = {
        {&MiniCommand, 11085, 90, 300, 300, "button.min"},
        {&MaxCommand, 11400, 120, 255, 270, "button.max"},
        {&NormalCommand, 11400, 120, 255, 270, "button.restore"},
        {&ExitCommand, 11655, 90, 300, 300, "button.close"},
    };
    for (const auto &b : titleButtons) {
        b.button->setContainer(this);
        b.button->move(b.left, b.top, b.width, b.height);
        b.button->setPicture(tk::art::picture(QString::fromLatin1(b.art)));
        b.button->zOrder(0);
    }
    NormalCommand.setVisible(false);
    MiniCommand.events().click = tk::handler(this, &Form1::MiniCommand_Click);
    MaxCommand.events().click = tk::handler(this, &Form1::MaxCommand_Click);
    NormalCommand.events().click = tk::handler(this, &Form1::NormalCommand_Click);
    ExitCommand.events().click = tk::handler(this, &Form1::ExitCommand_Click);

    // The close boxes of the floating video box and of the engine panel.
    Command12[0].setContainer(&Picture14);
    Command12[0].setVisible(false);
    Command12[0].setPicture(tk::art::picture(QStringLiteral("button.closebox")));
    Command12[0].move(0, -15, 645, 315);
    for (const auto &[index, box, left] :
         {std::tuple{1, &Picture13, 4050.0}, std::tuple{4, static_cast<tk::PictureBox *>(&Picture14), 2205.0}}) {
        Command12.load(index);
        Command12[index].setContainer(box);
        Command12[index].move(left, -15, 645, 315);
        Command12[index].setVisible(true);
        Command12[index].zOrder(0);
    }
    Command12.events().click = tk::handler(this, &Form1::Command12_Click);

    // The support mail hot spot, and the strip of links that no step shows.
    mailLabel.setContainer(this);
    mailLabel.move(2550, 8280, 90, 180);
    mailLabel.setBackStyle(0);
    mailLabel.setMousePointer(tk::HandPointer);
    mailLabel.events().click = tk::handler(this, &Form1::mailLabel_Click);
    Picture1.setContainer(this);
    Picture1.move(3135, 9765, 2389, 420);
    Picture1.setBorderStyle(0);
    Picture1.setVisible(false);
    const struct { tk::Label *label; double left; const char *caption; } links[] = {
        {&EngineLinkLabel, 1335, "语音选项"},
        {&MiniLabel, 435, "迷你模式"},
    };
    for (const auto &l : links) {
        l.label->setContainer(&Picture1);
        l.label->move(l.left, 135, 720, 180);
        l.label->setCaption(QString::fromUtf8(l.caption));
        l.label->setBackStyle(0);
        l.label->setForeColor(0x5B381D);
        l.label->setMousePointer(tk::HandPointer);
    }
    MiniLabel.events().mouseDown = tk::handler(this, &Form1::MiniLabel_MouseDown);
    MiniLabel.events().mouseUp = tk::handler(this, &Form1::MiniLabel_MouseUp);

    // The option menus' openers.
    const struct {
        tk::Image *image;
        tk::Container *panel;
        double left, top;
        void (Form1::*click)();
    } settings[] = {
        {&SenModeSetImage, &SenModePicture, 8355, 120, &Form1::SenModeSetImage_Click},
        {&WriteSetImage, &WriteWordModePicture, 8355, 120, &Form1::WriteSetImage_Click},
        {&PrintSetImage, &WriteModePicture, 8355, 120, &Form1::PrintSetImage_Click},
        {&ClickWordSetImage, &ClickWordModePicture, 8355, 120, &Form1::ClickWordSetImage_Click},
        {&Image3, &CurrentWordModePicture, 8355, 120, &Form1::Image3_Click},
        // The full text's own place; SetAllSetPos keeps it at the right of the frame.
        {&AllSetImage, &AllWordModePicture, 8285, 75, &Form1::AllSetImage_Click},
    };
    for (const auto &s : settings) {
        s.image->setContainer(s.panel);
        s.image->move(s.left, s.top, 390, 225);
        s.image->setPicture(tk::art::picture(QStringLiteral("icon.settings")));
        s.image->setMousePointer(tk::HandPointer);
        s.image->events().click = tk::handler(this, s.click);
    }
    WriteSetLabel.setContainer(&WriteWordModePicture);
    WriteSetLabel.setCaption(QStringLiteral("设置"));
    WriteSetLabel.setBackStyle(0);
    WriteSetLabel.setAutoSize(true);
    WriteSetLabel.move(-875, 6675, 360, 180);
    WriteSetLabel.setVisible(false);
    WriteSetLabel.events().click = tk::handler(this, &Form1::WriteSetLabel_Click);
    tk::applyPlaces({{&OptionCommand, 6240, 6660, 1200, 375, "选项"}});
    OptionCommand.setContainer(&TextModePicture);
    OptionCommand.setPicture(tk::art::picture(QStringLiteral("icon.options")));
    OptionCommand.events().click = tk::handler(this, &Form1::OptionCommand_Click);

    // The window's own mouse and keys.
    events().mouseDown = tk::handler(this, &Form1::Form1_MouseDown);
    events().mouseMove = tk::handler(this, &Form1::Form1_MouseMove);
    events().dblClick = tk::handler(this, &Form1::Form1_DblClick);
    SenModePicture.events().mouseMove = tk::handler(this, &Form1::SenModePicture_MouseMove);
    events().keyDown = tk::handler(this, &Form1::Form1_KeyDown);
    events().keyUp = tk::handler(this, &Form1::Form1_KeyUp);
    CtrlWatcher = mainwindow::watchCtrlModifier(*this);
}
