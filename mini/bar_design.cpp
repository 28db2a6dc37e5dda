// The bar as it stands at design time: the title strip and the two lines, then the elements
// below the height the bar fits itself to, then the pop-up menu.
#include "mini/form1.h"

#include "artwork/artwork.h"
#include "core/mini_books.h"
#include "media/engines.h"
#include "toolkit/design.h"

#include <QPoint>
#include <QSize>

namespace mini {

namespace {

constexpr int kBarColor = tk::RGB(128, 128, 192);
constexpr int kGrey = tk::RGB(173, 173, 173);
constexpr int kWhite = tk::RGB(255, 255, 255);
constexpr double kDesignWidth = 17400;
constexpr double kDesignHeight = 1290;

const tk::FontSpec kEnglishFont{QStringLiteral("Times New Roman"), 14.25};
const tk::FontSpec kChineseFont{QStringLiteral("新宋体"), 10.5};
const tk::FontSpec kPanelFont{QStringLiteral("新宋体"), 9};

// A label that sizes itself to its caption and lets the bar's colour show through.
void textLabel(tk::Label &l, tk::Container &in, const tk::FontSpec &font)
{
    l.setContainer(&in);
    l.setFont(font);
    l.setBackStyle(0);
    l.setAutoSize(true);
}

QPixmap checkPicture(bool ticked)
{
    return tk::art::picture(ticked ? QStringLiteral("check.1") : QStringLiteral("check.0"));
}

} // namespace

VoiceFormWindow::VoiceFormWindow()
{
    setName(QStringLiteral("VoiceForm"));
    setBorderStyle(0);
    setShowInTaskbar(false);
    move(0, 0, 11730, 7110);
    WindowsMediaPlayer1 = media::createPlayer();
    if (!WindowsMediaPlayer1)
        return;
    WindowsMediaPlayer1->videoSurface().setContainer(this);
    WindowsMediaPlayer1->videoSurface().move(0, 0, 11580, 6975);
    WindowsMediaPlayer1->videoSurface().setVisible(true);
}

VoiceFormWindow::~VoiceFormWindow() = default;

Form1::Form1()
{
    setName(QStringLiteral("Form1"));
    setCaption(QStringLiteral("Velmari"));
    setBorderStyle(0);
    setShowInTaskbar(false);
    setKeyPreview(true);
    setBackColor(kBarColor);
    move(0, 0, kDesignWidth, kDesignHeight);
    setPicture(tk::art::picture(QStringLiteral("mini.title"), QSize(1160, 23)));

    MMControl1 = media::createMciDevice();
    MMControl2 = media::createMciDevice();

    DesignHiddenControls();
    DesignPage();
    DesignBar();
    DesignMenu();

    const std::pair<tk::Timer *, void (Form1::*)()> timers[] = {
        {&Timer1, &Form1::Timer1_Timer}, {&Timer2, &Form1::Timer2_Timer}, {&Timer3, &Form1::Timer3_Timer}};
    const char *names[] = {"Timer1", "Timer2", "Timer3"};
    int i = 0;
    for (const auto &[timer, handler] : timers) {
        timer->setName(QString::fromLatin1(names[i++]));
        timer->onTimer = [this, handler = handler] { (this->*handler)(); };
    }
}

Form1::~Form1()
{
    // The poll and the pause must not tick into a window that is going.
    for (tk::Timer *t : {&Timer1, &Timer2, &Timer3})
        t->setEnabled(false);
}

void Form1::DesignBar()
{
    Image24.setContainer(this);
    Image24.setStretch(true);
    Image24.move(0, 0, kDesignWidth, 345);
    Image23.setContainer(this);
    Image23.setPicture(tk::art::picture(QStringLiteral("mini.icon")));
    Image23.move(60, 75, 240, 240);
    textLabel(Label27, *this, {QStringLiteral("新宋体"), 9, true});
    Label27.setForeColor(kWhite);
    Label27.setCaption(QStringLiteral("Velmari"));
    Label27.move(345, 90, Label27.width(), Label27.height());

    Command17[0].setContainer(this);
    Command17[0].setPicture(tk::art::picture(QStringLiteral("mini.close")));
    Command17.load(1);
    Command17[1].setPicture(tk::art::picture(QStringLiteral("mini.min")));
    for (tk::CommandButton &b : Command17) {
        b.move(kDesignWidth - 360, 30, 285, 285);
        b.setVisible(true);
    }

    textLabel(Label1, *this, kEnglishFont);
    Label1.move(165, 405, 0, 0);
    textLabel(Label2, *this, kChineseFont);
    Label2.move(180, 750, 0, 0);

    Image24.events().mouseDown = tk::handler(this, &Form1::Image24_MouseDown);
    Image24.events().mouseMove = tk::handler(this, &Form1::Image24_MouseMove);
    Label27.events().mouseDown = tk::handler(this, &Form1::Label27_MouseDown);
    Label27.events().mouseMove = tk::handler(this, &Form1::Label27_MouseMove);
    Command17.events().click = tk::handler(this, &Form1::Command17_Click);
    Label1.events().mouseDown = tk::handler(this, &Form1::Label1_MouseDown);
    Label2.events().mouseDown = tk::handler(this, &Form1::Label2_MouseDown);
    events().mouseDown = tk::handler(this, &Form1::Form1_MouseDown);
    events().mouseMove = tk::handler(this, &Form1::Form1_MouseMove);
    events().keyDown = tk::handler(this, &Form1::Form1_KeyDown);
}

void Form1::DesignHiddenControls()
{
    // The sentence steps and the lesson status.
    for (tk::Control *c :
         std::initializer_list<tk::Control *>{&Frame5, &Frame1, &Frame7, &Frame8, &Frame4, &Frame2, &Frame3, &Frame10})
        c->setContainer(this);
    for (tk::Frame *f : {&Frame5, &Frame1, &Frame7, &Frame8, &Frame4, &Frame2, &Frame3, &Frame10})
        f->setBorderStyle(0);
    for (tk::CommandButton *b : {&Command3, &Command2, &Command1, &Command4})
        b->setContainer(&Frame5);
    tk::applyPlaces({
        {&Frame5, 2490, 7845, 7275, 455},
        {&Command3, 90, 35, 1335, 345, "首句(&F)", "快捷键：F1"},
        {&Command2, 1455, 30, 1335, 345, "上一句(&P)", "快捷键：PageUp"},
        {&Command1, 2820, 30, 1335, 345, "下一句(&N)", "快捷键：PageDown"},
        {&Command4, 4275, 30, 1335, 345, "朗读(&R)", "快捷键：F8"},
        {&Frame1, 2610, 8475, 4800, 285},
        {&Frame7, 2520, 8505, 2655, 225},
        {&Frame8, 2610, 11445, 2655, 225},
        {&Frame4, 6450, 13545, 4800, 285},
        {&Frame2, 11910, 7815, 4200, 375},
        {&Frame3, 2490, 7845, 7275, 455},
        {&Image21, 1140, 13170, 255, 270},
        {&Text2, 2700, 14955, 9000, 375},
        {&Text1, 2700, 15495, 9000, 375},
    });
    Command3.events().click = [this](int) { Command3_Click(); };
    Command2.events().click = [this](int) { Command2_Click(); };
    Command1.events().click = [this](int) { Command1_Click(); };
    Command4.events().click = [this](int) { Command4_Click(); };

    Label7[0].setContainer(this);
    Label7[0].setVisible(false);
    const struct {
        int index;
        double left;
        const char *caption;
    } status[] = {{3, 510, "本课共有"}, {4, 1500, "句，当前是第"}, {5, 3000, "句"}};
    for (const auto &s : status) {
        Label7.load(s.index);
        tk::Label &l = Label7[s.index];
        textLabel(l, Frame1, kPanelFont);
        l.setCaption(QString::fromUtf8(s.caption));
        l.move(s.left, 15, l.width(), l.height());
        l.setVisible(true);
    }
    for (tk::Label *l : {&Label4, &Label3}) {
        textLabel(*l, Frame1, kPanelFont);
        l->setCaption(QStringLiteral("0"));
        l->move(1290, 15, l->width(), l->height());
    }

    // The two show switches: a picture check over its check box.
    const struct {
        tk::Label *label;
        tk::Image *picture;
        tk::CheckBox *box;
        tk::Frame *frame;
        const char *caption;
        const char *boxCaption;
    } switches[] = {
        {&Label21, &Image10, &Check1, &Frame7, "   显示英文句子", "句子英文提示"},
        {&Label22, &Image11, &Check2, &Frame8, "    显示中文句子", "句子中文提示"},
    };
    for (const auto &s : switches) {
        s.box->setContainer(s.frame);
        s.box->setCaptionText(QString::fromUtf8(s.boxCaption));
        s.box->move(0, 0, 2655, 225);
        s.box->setValue(tk::CheckBox::Checked);
        textLabel(*s.label, *s.frame, kPanelFont);
        s.label->setBackStyle(1);
        s.label->setCaption(QString::fromUtf8(s.caption));
        s.picture->setContainer(s.frame);
        s.picture->setPicture(checkPicture(true));
        s.picture->move(15, 15, s.picture->width(), s.picture->height());
    }
    Check1.events().click = [this](int) { Check1_Click(); };
    Check2.events().click = [this](int) { Check2_Click(); };
    Label21.events().click = [this](int) { Label21_Click(); };
    Label22.events().click = [this](int) { Label22_Click(); };

    // The speed strip.
    textLabel(speedCaption, Frame4, kPanelFont);
    speedCaption.setCaption(QStringLiteral("语速调节："));
    Label20[0].setContainer(&Frame4);
    Image9[0].setContainer(&Frame4);
    const char *speeds[] = {"    慢速", "    常速", "    快速"};
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            Label20.load(i);
            Image9.load(i);
        }
        textLabel(Label20[i], Frame4, kPanelFont);
        Label20[i].setCaption(QString::fromUtf8(speeds[i]));
        Label20[i].move(1200 + i * 1000, 30, Label20[i].width(), Label20[i].height());
        Label20[i].setVisible(true);
        Image9[i].setPicture(
            tk::art::picture(i == 1 ? QStringLiteral("mini.speed.1") : QStringLiteral("mini.speed.0")));
        Image9[i].move(1200 + i * 1000, 45, Image9[i].width(), Image9[i].height());
        Image9[i].setVisible(true);
    }
    tk::OptionButton *options[] = {&Option1, &Option2, &Option3};
    const char *optionCaptions[] = {"慢速", "常速", "快速"};
    for (int i = 0; i < 3; ++i) {
        options[i]->setContainer(&Frame4);
        options[i]->setCaptionText(QString::fromUtf8(optionCaptions[i]));
        options[i]->move(1200 + i * 1000, 0, 900, 255);
        options[i]->zOrder(1);
    }
    Option2.setValue(true);
    Label20.events().click = tk::handler(this, &Form1::Label20_Click);
    Option1.events().click = [this](int) { Option1_Click(); };
    Option2.events().click = [this](int) { Option2_Click(); };
    Option3.events().click = [this](int) { Option3_Click(); };
    Image21.setContainer(this);
    Image21.setMousePointer(tk::HandPointer);
    Image21.events().click = [this](int) { Image21_Click(); };
    Text2.setContainer(this);
    Text1.setContainer(this);
    Text1.setVisible(false);

    // The read count and the pause in force, and the end lesson.
    for (tk::Label *l : {&readCountCaption, &readGapCaption})
        textLabel(*l, Frame2, kPanelFont);
    readCountCaption.setCaption(QStringLiteral("朗读次数"));
    readGapCaption.setCaption(QStringLiteral("间隔时间"));
    readGapCaption.setLeft(2100);
    Combo2.setContainer(&Frame2);
    Combo2.move(900, 0, 900, 300);
    Combo2.setCaptionText(QStringLiteral("1"));
    Combo3.setContainer(&Frame2);
    Combo3.move(3000, 0, 900, 300);
    Combo3.setCaptionText(QStringLiteral("0"));
    Combo2.events().click = [this](int) { Combo2_Click(); };
    Combo3.events().click = [this](int) { Combo3_Click(); };
    Combo6.setContainer(&Frame3);
    Combo6.move(5000, 30, 2000, 300);
    Frame3.setVisible(false);

    // The lesson.
    Combo1.setContainer(this);
    Combo1.move(2700, 16035, 3000, 300);
    for (const QString &book : miniBooks())
        Combo1.addItem(book);
    Combo1.events().click = [this](int) { Combo1_Click(); };
    List1.setContainer(this);
    List1.move(6000, 16035, 3000, 1500);
    List1.events().mouseUp = tk::handler(this, &Form1::List1_MouseUp);
    List1.events().mouseMove = [this](int, int, int, double, double) { Form1_MouseMove(0, 0, 0, 0); };
    Command22.setContainer(this);
    Command22.move(9300, 16035, 1335, 345);
    Command22.setVisible(false);
    Command22.events().click = [this](int) { Command22_Click(); };

    // The mode tabs, their frames and the panel box.
    Label14[0].setContainer(this);
    Label14[0].setVisible(false);
    Label14[0].setBackStyle(0);
    for (int i = 1; i <= 5; ++i) {
        Label14.load(i);
        Label14[i].move(270 + (i - 1) * 915, 13215, 900, 825);
        Label14[i].setVisible(true);
    }
    Label14[1].setEnabled(false);
    for (tk::Line *l : {&Line4, &Line5, &Line6, &Line7, &Line28, &Line29, &Line30, &Line31})
        l->setContainer(this);
    for (tk::Line *l : {&Line4, &Line5, &Line28, &Line29})
        l->setBorderColor(l == &Line4 || l == &Line5 ? kGrey : kWhite);
    for (tk::Line *l : {&Line6, &Line7, &Line30, &Line31})
        l->setBorderColor(l == &Line6 || l == &Line7 ? kWhite : kGrey);
    for (tk::Line *l : {&Line28, &Line29, &Line30, &Line31})
        l->setVisible(false);
    Label7.load(6);
    Label7[6].setBorderStyle(1);
    Label7[6].move(7200, 9180, 13095, 9525);
    Label7.load(12);
    Label7.load(13);
    textLabel(Label7[13], *this, kPanelFont);
    Label7[13].move(2670, 7965, 0, 0);
    Label7[13].setVisible(true);
    Label7.events().mouseMove = [this](int, int, int, double, double) { Form1_MouseMove(0, 0, 0, 0); };
    textLabel(Label13, *this, kPanelFont);
    Label13.setCaption(QStringLiteral("录音音量调节>>"));
    Label13.move(510, 10260, Label13.width(), Label13.height());
    Label13.setVisible(false);

    // The read-after panel; the backup engine shows its video here, out of sight.
    Picture4.setContainer(this);
    Picture4.setBorderStyle(0);
    Picture4.setBackColor(tk::RGB(240, 240, 240));
    Picture4.move(7230, 9210, 13065, 9405);
    Picture4.setVisible(false);
    Label7.load(11);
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
    Frame10.setContainer(&Picture4);
    Frame10.move(70, 8970, 2655, 225);
    Check4.setContainer(&Frame10);
    Check4.setCaptionText(QStringLiteral("句子中文提示"));
    Check4.move(70, 0, 2585, 225);
    Image13.setContainer(&Frame10);
    Image13.setPicture(checkPicture(false));
    Image13.move(15, 15, Image13.width(), Image13.height());
}

void Form1::DesignPage()
{
    Picture5.setContainer(this);
    Picture5.setBorderStyle(0);
    Picture5.setBackColor(kWhite);
    Picture5.move(7230, 9705, 13005, 8865);
    Picture5.setVisible(false);
    Picture2.setContainer(&Picture5);
    Picture2.setBorderStyle(0);
    Picture2.setBackColor(kWhite);
    Picture2.move(0, 0, 13005, 8865);
    Picture2.events().mouseMove = [this](int, int, int, double, double) { Form1_MouseMove(0, 0, 0, 0); };
    VScroll1.setContainer(&Picture5);
    VScroll1.move(12690, 0, 315, 8865);
    VScroll1.setSmallChange(500);

    // The templates of the page's per-sentence elements.
    for (tk::Label *l : {&Label5[0], &Label6[0], &Label18[0], &Label12[0], &Label8[0], &Label17[0]}) {
        l->setContainer(&Picture2);
        l->setVisible(false);
    }
    Label5[0].setAutoSize(false);
    Label6[0].setFont(kEnglishFont);
    Label6[0].setAutoSize(true);
    Label6[0].setBackColor(kWhite);
    Label6[0].setForeColor(0);
    Label6[0].setMousePointer(tk::HandPointer);
    Label6[0].move(900, 0, 0, 0);
    Label8[0].setFont(kChineseFont);
    Label8[0].setAutoSize(true);
    Label8[0].setBackColor(kWhite);
    Label8[0].setForeColor(0);
    Label8[0].move(900, 0, 0, 0);
    Label12[0].setFont(kPanelFont);
    Label12[0].setAutoSize(true);
    Label12[0].setBackStyle(0);
    Label12[0].move(360, 0, 0, 0);
    for (tk::Label *l : {&Label17[0], &Label18[0]}) {
        l->setBackStyle(0);
        l->setLeft(Label6[0].left());
    }
    Line3[0].setContainer(&Picture2);
    Line3[0].setBorderColor(tk::RGB(128, 128, 128));
    Line3[0].setVisible(false);
    Image2[0].setContainer(&Picture2);
    Image2[0].setPicture(tk::art::picture(QStringLiteral("icon.horn")));
    Image2[0].move(600, 0, Image2[0].width(), Image2[0].height());
    Image2[0].setVisible(false);
}

void Form1::DesignMenu()
{
    const struct {
        tk::Menu *item;
        const char *name;
        const char *caption;
        void (Form1::*handler)();
    } items[] = {
        {&AR2, "AR2", "上一句(&B)", &Form1::ar2_click},
        {&AR3, "AR3", "下一句(&N)", &Form1::ar3_click},
        {&AR6, "AR6", "朗读(&R)", &Form1::ar6_click},
        {&PlayRate, "PlayRate", "播放速度", nullptr},
        {&AR10, "AR10", "暂停", &Form1::ar10_click},
        {&AR7, "AR7", "-", nullptr},
        {&AR9, "AR9", "中文(&C)", &Form1::ar9_click},
        {&AR5, "AR5", "选课/设置(&S)", nullptr},
        {&AR11, "AR11", "-", nullptr},
        {&BigFont, "BigFont", "放大字体", &Form1::BigFont_click},
        {&SmallFont, "SmallFont", "缩小字体", &Form1::smallfont_click},
        {&AR8, "AR8", "-", nullptr},
        {&AR4, "AR4", "退出(&E)", &Form1::ar4_click},
    };
    AR1.setName(QStringLiteral("AR1"));
    for (const auto &i : items) {
        i.item->setName(QString::fromLatin1(i.name));
        i.item->setCaption(QString::fromUtf8(i.caption));
        if (i.handler)
            i.item->onClick = [this, h = i.handler] { (this->*h)(); };
        AR1.add(*i.item);
    }
    NormalPlay.setName(QStringLiteral("NormalPlay"));
    NormalPlay.setCaption(QStringLiteral("常速"));
    NormalPlay.onClick = [this] { NormalPlay_click(); };
    SlowPlay.setName(QStringLiteral("SlowPlay"));
    SlowPlay.setCaption(QStringLiteral("慢速"));
    SlowPlay.onClick = [this] { SlowPlay_click(); };
    PlayRate.add(NormalPlay);
    PlayRate.add(SlowPlay);
    // Both carry the mark at design; the start-up leaves it on 常速 alone.
    NormalPlay.setChecked(true);
    SlowPlay.setChecked(true);
    AR9.setChecked(true);
    // Book and lesson choice belong to the settings window, which the bar does not have yet.
    AR5.setVisible(false);
}

} // namespace mini
