// The main window's own elements as they stand at design time.
#include "mainwindow/form1.h"

#include "toolkit/artwork.h"
#include "toolkit/design.h"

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
    Label1[51].move(75, 1560, 2885, 7115);
    Label1[51].setBackStyle(1);
    Label1[51].setBackColor(0xEFDDCB);
    Label1[51].setVisible(true);
    Label1[51].zOrder(1);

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
