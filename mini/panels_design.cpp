// The bar's mode panels as they stand at design time, all below the height the bar fits itself
// to: the tab strip with its frames, the full-text buttons, the read-after panel and the
// typing area.
#include "mini/form1.h"

#include "artwork/artwork.h"
#include "mini/design_look.h"
#include "toolkit/design.h"

namespace mini {

using namespace design;

void Form1::DesignTabs()
{
    // Element 0 is the first tab's caption: the other elements are loaded from the plain
    // template before it becomes one.
    for (int i : {1, 2, 6, 11, 12, 13, 15, 16, 17})
        Label7.load(i);

    // The icons and captions under the tabs; the tabs themselves are transparent hit areas
    // over them.
    const struct {
        int icon;
        double iconLeft, iconTop;
        int caption;
        double captionLeft;
        const char *text;
    } tabs[] = {
        {1, 510, 13275, 0, 330, "句子学习"},    {2, 1380, 13275, 1, 1290, "全文浏览"},
        {3, 2250, 13305, 15, 2190, "回想中文"}, {5, 3240, 13275, 16, 3120, "回想英文"},
        {0, 4020, 13245, 17, 4020, "跟读对比"},
    };
    Image1[0].setContainer(this);
    int mode = 1;
    for (const auto &t : tabs) {
        if (t.icon != 0)
            Image1.load(t.icon);
        tk::Image &icon = Image1[t.icon];
        icon.setPicture(tk::art::picture(QStringLiteral("mini.tab.%1").arg(mode++)));
        icon.move(t.iconLeft, t.iconTop, icon.width(), icon.height());
        icon.setVisible(true);
        tk::Label &caption = Label7[t.caption];
        textLabel(caption, *this, kPanelFont);
        caption.setForeColor(kWhite);
        caption.setCaption(QString::fromUtf8(t.text));
        caption.move(t.captionLeft, 13815, caption.width(), caption.height());
        caption.setVisible(true);
    }

    Label14[0].setContainer(this);
    Label14[0].setVisible(false);
    Label14[0].setBackStyle(0);
    for (int i = 1; i <= 5; ++i) {
        Label14.load(i);
        Label14[i].move(270 + (i - 1) * 915, 13215, 900, 825);
        Label14[i].setVisible(true);
    }
    Label14[1].setEnabled(false);
    Label14.events().mouseUp = tk::handler(this, &Form1::Label14_MouseUp);
    Label14.events().mouseMove = tk::handler(this, &Form1::Label14_MouseMove);

    for (tk::Line *l : {&Line4, &Line5, &Line6, &Line7, &Line28, &Line29, &Line30, &Line31})
        l->setContainer(this);
    // The selection frame lies sunk, the hover frame raised.
    for (tk::Line *l : {&Line4, &Line5, &Line30, &Line31})
        l->setBorderColor(kGrey);
    for (tk::Line *l : {&Line6, &Line7, &Line28, &Line29})
        l->setBorderColor(kWhite);
    for (tk::Line *l : {&Line28, &Line29, &Line30, &Line31})
        l->setVisible(false);

    // The panel box, the mode's name and its hint.
    Label7[6].setBackStyle(0);
    Label7[6].setBorderStyle(1);
    Label7[6].move(7200, 9180, 13095, 9525);
    Label7[6].setVisible(false);
    textLabel(Label7[13], *this, kPanelFont);
    Label7[13].move(2670, 7965, 0, 0);
    Label7[13].setVisible(true);
    Label7.events().mouseMove = [this](int, int, int, double, double) { Form1_MouseMove(0, 0, 0, 0); };
    textLabel(Label13, *this, kPanelFont);
    Label13.setCaption(QStringLiteral("录音音量调节>>"));
    Label13.move(510, 10260, Label13.width(), Label13.height());
    Label13.setVisible(false);
}

void Form1::DesignFullText()
{
    Frame3.setContainer(this);
    Frame3.setBorderStyle(0);
    Frame3.move(2490, 7845, 7275, 455);
    Frame3.setVisible(false);
    for (tk::CommandButton *b : {&Command6, &Command7})
        b->setContainer(&Frame3);
    tk::applyPlaces({
        {&Command6, 90, 30, 1335, 345, " 全文朗读(&R)"},
        {&Command7, 1455, 30, 1335, 345, " 暂停朗读(&P)"},
    });
    Command7.setEnabled(false);
    pictureCheck({chineseSwitch, Label23, Image12, Check3}, Frame3, 2910, 90, QStringLiteral("   显示中文"),
                 QStringLiteral("显示中文"), true);
    // Only the holder of the end lesson's title: nothing to pick from.
    Combo6.setContainer(&Frame3);
    Combo6.move(5000, 30, 2000, 300);
    Combo6.setVisible(false);
    Command6.events().click = [this](int) { Command6_Click(); };
    Command7.events().click = [this](int) { Command7_Click(); };
    Check3.events().click = [this](int) { Check3_Click(); };
    Label23.events().click = [this](int) { Label23_Click(); };

    Command16.setContainer(this);
    tk::applyPlace({&Command16, 13845, 7875, 1335, 345, " 重置(&R)"});
    Command16.setVisible(false);
    Command16.events().click = [this](int) { Command16_Click(); };
}

void Form1::DesignReadAfter()
{
    // The backup engine also shows its video here, out of sight.
    Picture4.setContainer(this);
    Picture4.setBorderStyle(0);
    Picture4.setBackColor(kPanelColor);
    Picture4.move(7230, 9210, 13065, 9405);
    Picture4.setVisible(false);
    const struct {
        tk::CommandButton *button;
        const char *caption;
        bool enabled;
        void (Form1::*click)();
    } buttons[] = {
        {&Command8, "录音", true, &Form1::Command8_Click},
        {&Command11, "标准发音", true, &Form1::Command11_Click},
        {&Command12, "您的发音", false, &Form1::Command12_Click},
        {&Command9, "循环对比", false, &Form1::Command9_Click},
        {&Command10, "停止", false, &Form1::Command10_Click},
        {&Command15, "首句", true, &Form1::Command15_Click},
        {&Command13, "上一句", true, &Form1::Command13_Click},
        {&Command14, "下一句", true, &Form1::Command14_Click},
    };
    double left = 150;
    for (const auto &b : buttons) {
        b.button->setContainer(&Picture4);
        b.button->setFont(kPanelFont);
        b.button->setCaption(QString::fromUtf8(b.caption));
        b.button->move(left, 75, 1335, 330);
        b.button->setEnabled(b.enabled);
        b.button->events().click = [this, click = b.click](int) { (this->*click)(); };
        left += 1365;
    }

    Label7[11].setContainer(&Picture4);
    Label7[11].setBackStyle(0);
    Label7[11].setBorderStyle(1);
    Label7[11].move(120, 480, 12660, 8280);
    Label7[11].setVisible(true);
    textLabel(Label10, Picture4, {QStringLiteral("Times New Roman"), 21.75});
    Label10.move(600, 1050, 0, 0);
    textLabel(Label11, Picture4, kChineseFont);
    // It takes the English line's width and grows downwards to its text.
    Label11.setWordWrap(true);
    Label11.move(660, 3330, 12000, 0);
    pictureCheck({Frame10, Label24, Image13, Check4}, Picture4, 70, 8970, QStringLiteral("    句子中文提示"),
                 QStringLiteral("句子中文提示"), false);
    Check4.events().click = [this](int) { Check4_Click(); };
    Label24.events().click = [this](int) { Label24_Click(); };
    MMControl1->done = [this] { MMControl1_Done(); };
}

void Form1::DesignTyping()
{
    textLabel(Label7[2], *this, kPanelFont);
    Label7[2].setCaption(QStringLiteral("请在此拼写，按回车键检查："));
    Label7[2].move(2925, 14445, Label7[2].width(), Label7[2].height());
    Label7[2].setVisible(true);
    Shape3.setContainer(this);
    Shape3.move(2610, 14805, 12735, 2460);
    Shape3.setBorderColor(kGrey);
    Text2.setContainer(this);
    Text2.setBorderStyle(0);
    Text2.setFont(kEnglishFont);
    Text2.move(2700, 14955, 9795, 1875);
    Text2.events().keyPress = tk::handler(this, &Form1::Text2_KeyPress);

    // The page's key sink takes the focus in every mode, and lies under the typing box, where
    // it is never seen.
    Combo4.setContainer(this);
    Combo4.move(2700, 14955, 300, 300);
    Combo4.zOrder(1);
    Combo4.events().keyDown = tk::handler(this, &Form1::Combo4_KeyDown);
    // The panels of the other modes lie over the typing area and the lesson's lists.
    Picture5.zOrder(0);
    Picture4.zOrder(0);
}

} // namespace mini
