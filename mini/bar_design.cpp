// The bar as it stands at design time: the title strip and the two lines, then the elements
// below the height the bar fits itself to, then the pop-up menu.
#include "mini/form1.h"

#include "artwork/artwork.h"
#include "core/mini_books.h"
#include "media/engines.h"
#include "mini/design_look.h"
#include "mini/settings_window.h"
#include "toolkit/design.h"

#include <QPoint>
#include <QSize>

namespace mini {

using namespace design;

namespace {

// Width and height in twips. At 15 twips to a pixel (96 dpi) 17400 is 1160 pixels. The controls
// that DesignHiddenControls puts straight on the bar have tops well beyond 1290, so they fall
// outside the window at this height.
constexpr double kDesignWidth = 17400;
constexpr double kDesignHeight = 1290;

// No control of the bar takes the focus from Tab or from the window's activation: those below
// its visible part would take it unseen, and a Space there would step, read or switch the
// English line off for good (no visible switch gives it back); the close button, first in
// line, would end the bar on a Space just after the start. The keys reach the bar itself, and
// the program still gives the focus where it means to (the hint into the typing box).
void keepTabOffTheBar(const tk::Container &in)
{
    // Walks the tree depth first. The two casts are separate tests, not alternatives, so a control
    // that is both an input control and a container loses its own tab stop and still has its
    // children visited.
    for (tk::Control *c : in.children()) {
        if (auto *input = dynamic_cast<tk::InputControl *>(c))
            input->setTabStop(false);
        if (auto *inner = dynamic_cast<tk::Container *>(c))
            keepTabOffTheBar(*inner);
    }
}

} // namespace

// Leaves the label without a caption. Callers set the caption next and only then call move() with
// the label's own width() and height(), so that the size the caption gave it is kept; moving first
// would fix the size of an empty label.
void design::textLabel(tk::Label &l, tk::Container &in, const tk::FontSpec &font)
{
    l.setContainer(&in);
    l.setFont(font);
    l.setBackStyle(0);
    l.setAutoSize(true);
}

QPixmap design::checkPicture(bool ticked)
{
    return tk::art::picture(ticked ? QStringLiteral("check.1") : QStringLiteral("check.0"));
}

// Box and frame are siblings in the same container, and the frame must end up on top. With left
// 2520 the frame spans 2520 to 5175 and the box 2590 to 5175, at the same top and height, so the
// box is wholly covered. The learner's click therefore lands on the caption, whose handler has to
// pass it on to the box.
void design::pictureCheck(const PictureCheck &c, tk::Container &in, double left, double top, const QString &caption,
                          const QString &boxCaption, bool ticked)
{
    c.box.setContainer(&in);
    c.box.setCaptionText(boxCaption);
    c.box.move(left + 70, top, 2585, 225);
    // The box's value and the picture are both derived from ticked here, but nothing ties them
    // together afterwards: code that changes one must change the other. The callers attach the
    // box's click handler after this call, so setting the value cannot run it.
    c.box.setValue(ticked ? tk::CheckBox::Checked : tk::CheckBox::Unchecked);
    c.frame.setContainer(&in);
    c.frame.setBorderStyle(0);
    c.frame.move(left, top, 2655, 225);
    // Brings the frame in front of the box, which was put into the container first.
    c.frame.zOrder(0);
    textLabel(c.caption, c.frame, kPanelFont);
    // Overrides the transparent style textLabel has just set.
    c.caption.setBackStyle(1);
    c.caption.setCaption(caption);
    c.caption.move(0, 0, c.caption.width(), c.caption.height());
    // The picture goes into the frame after the caption and lies over the caption's leading
    // blanks; a caption without them would have its first characters covered.
    c.picture.setContainer(&c.frame);
    c.picture.setPicture(checkPicture(ticked));
    c.picture.move(15, 15, c.picture.width(), c.picture.height());
}

// The window is complete even when no player can be made: WindowsMediaPlayer1 is then null, and
// whoever uses it has to test for that.
VoiceFormWindow::VoiceFormWindow()
{
    setName(QStringLiteral("VoiceForm"));
    setBorderStyle(0);
    setShowInTaskbar(false);
    move(0, 0, 11730, 7110);
    WindowsMediaPlayer1 = media::createPlayer();
    if (!WindowsMediaPlayer1)
        return;
    // The surface belongs to the player, but it needs a form to sit in; this window is that form,
    // so the player must not outlive it.
    WindowsMediaPlayer1->videoSurface().setContainer(this);
    WindowsMediaPlayer1->videoSurface().move(0, 0, 11580, 6975);
    WindowsMediaPlayer1->videoSurface().setVisible(true);
}

// The player is a member and so is destroyed before the tk::Form base: the form its surface was
// placed in is still there while the player goes.
VoiceFormWindow::~VoiceFormWindow() = default;

// Builds and wires the controls but loads no lesson and reads no settings; that is left to load(),
// which runs Form1_Load. Each control is given its container before anything is loaded from it or
// laid out inside it.
Form1::Form1()
{
    setName(QStringLiteral("Form1"));
    setCaption(QStringLiteral("Velmari"));
    setBorderStyle(0);
    setShowInTaskbar(false);
    // Lets the form see keys before the focused control does, so that Form1_KeyDown, wired in
    // DesignBar, gets the shortcuts wherever the focus is.
    setKeyPreview(true);
    setBackColor(kBarColor);
    move(0, 0, kDesignWidth, kDesignHeight);
    // The size asked for is that of the title strip in pixels: 17400 / 15 = 1160 and 345 / 15 =
    // 23. If kDesignWidth or the strip's height changes, this has to change with it.
    setPicture(tk::art::picture(QStringLiteral("mini.title"), QSize(1160, 23)));

    MMControl1 = media::createMciDevice();
    MMControl2 = media::createMciDevice();

    DesignHiddenControls();
    DesignTabs();
    DesignPage();
    DesignFullText();
    DesignReadAfter();
    DesignTyping();
    DesignBar();
    DesignMenu();
    // Has to follow all the Design calls, since it visits just the controls that are in their
    // containers by now. A control added later keeps its tab stop.
    keepTabOffTheBar(*this);

    const std::pair<tk::Timer *, void (Form1::*)()> timers[] = {
        {&Timer1, &Form1::Timer1_Timer}, {&Timer2, &Form1::Timer2_Timer}, {&Timer3, &Form1::Timer3_Timer}};
    // In the same order as timers above; i runs through both in step, so a timer added to one list
    // needs its name in the other.
    const char *names[] = {"Timer1", "Timer2", "Timer3"};
    int i = 0;
    for (const auto &[timer, handler] : timers) {
        timer->setName(QString::fromLatin1(names[i++]));
        // The handler pointer is copied into the lambda, because the array it comes from is gone
        // when the constructor returns, long before the first tick.
        timer->onTimer = [this, handler = handler] { (this->*handler)(); };
    }
}

Form1::~Form1()
{
    // The poll and the pause must not tick into a window that is going.
    for (tk::Timer *t : {&Timer1, &Timer2, &Timer3})
        t->setEnabled(false);
    // Members are destroyed in reverse order, so the timers, VoiceForm and form2 go before the
    // recorder does. With the callback cleared, the recorder cannot call into a window that is
    // already half gone.
    MMControl1->done = nullptr;
}

void Form1::DesignBar()
{
    Image24.setContainer(this);
    Image24.setStretch(true);
    // Given no picture here: the strip's artwork is the form's own picture, and this image lies
    // over it to take the mouse for dragging.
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
    // Element 0 has its container before element 1 is loaded from it, as element 1 is given none
    // of its own here. Command17_Click tells them apart by index: 0 exits, anything else
    // minimises.
    Command17.load(1);
    Command17[1].setPicture(tk::art::picture(QStringLiteral("mini.min")));
    for (tk::CommandButton &b : Command17) {
        b.move(kDesignWidth - 360, 30, 285, 285);
        b.setVisible(true);
    }

    textLabel(Label1, *this, kEnglishFont);
    // The zero size is only a start, as the label sizes itself once it gets a caption; the same
    // goes for Label2.
    Label1.move(165, 405, 0, 0);
    textLabel(Label2, *this, kChineseFont);
    Label2.move(180, 750, 0, 0);

    Image24.events().mouseDown = tk::handler(this, &Form1::Image24_MouseDown);
    Image24.events().mouseMove = tk::handler(this, &Form1::Image24_MouseMove);
    // The title lies on the strip and takes the mouse there, so it needs drag handlers of its own,
    // or the bar could not be dragged by its name.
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
    for (tk::Frame *f : {&Frame5, &Frame1, &Frame4, &Frame2}) {
        f->setContainer(this);
        f->setBorderStyle(0);
    }
    // Done before the places are applied, because the buttons' coordinates count from Frame5:
    // Command3 at 90, 35 in a frame at 2490, 7845 stands at 2580, 7880 on the bar.
    for (tk::CommandButton *b : {&Command3, &Command2, &Command1, &Command4, &Command5})
        b->setContainer(&Frame5);
    tk::applyPlaces({
        {&Frame5, 2490, 7845, 7275, 455},
        {&Command3, 90, 35, 1335, 345, "首句(&F)", "快捷键：F1"},
        {&Command2, 1455, 30, 1335, 345, "上一句(&P)", "快捷键：PageUp"},
        {&Command1, 2820, 30, 1335, 345, "下一句(&N)", "快捷键：PageDown"},
        {&Command4, 4275, 30, 1335, 345, "朗读(&R)", "快捷键：F8"},
        {&Command5, 5640, 30, 1335, 345, "提示(&H)", "快捷键：F9"},
        // Beside the English switch rather than under it, so that both can be read.
        {&Frame1, 5310, 8475, 4800, 285},
        {&Frame4, 6450, 13545, 4800, 285},
        {&Frame2, 11910, 7815, 4200, 375},
        {&Image21, 1140, 13170, 255, 270},
        {&Text1, 2700, 15495, 9000, 375},
    });
    Command3.events().click = [this](int) { Command3_Click(); };
    Command2.events().click = [this](int) { Command2_Click(); };
    Command1.events().click = [this](int) { Command1_Click(); };
    Command4.events().click = [this](int) { Command4_Click(); };
    Command5.events().click = [this](int) { Command5_Click(); };

    // Element 0 stays hidden and serves only to load the others from. The elements in use are 3, 4
    // and 5; 1 and 2 are not created here, so the indices have a gap.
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

    // The two show switches.
    pictureCheck({Frame7, Label21, Image10, Check1}, *this, 2520, 8505, QStringLiteral("   显示英文句子"),
                 QStringLiteral("句子英文提示"), true);
    pictureCheck({Frame8, Label22, Image11, Check2}, *this, 2610, 11445, QStringLiteral("    显示中文句子"),
                 QStringLiteral("句子中文提示"), true);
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
    // The index is the speed in all three places: Label20[i], Image9[i] and options[i] belong
    // together, and Label20_Click relies on it. Their lefts are 1200, 2200 and 3200. Element 0
    // exists already, so only 1 and 2 are loaded.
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
        // The options hold the choice; the learner sees and clicks the marks over them.
        options[i]->setVisible(false);
    }
    // Matches the mark drawn on Image9[1] above. It comes before the click handlers are attached,
    // so that it cannot run Option2_Click, which moves the focus.
    Option2.setValue(true);
    Label20.events().click = tk::handler(this, &Form1::Label20_Click);
    Option1.events().click = [this](int) { Option1_Click(); };
    Option2.events().click = [this](int) { Option2_Click(); };
    Option3.events().click = [this](int) { Option3_Click(); };
    Image21.setContainer(this);
    Image21.setMousePointer(tk::HandPointer);
    Image21.events().click = [this](int) { Image21_Click(); };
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
    // Attached after the starting texts are set, so that these cannot be taken for a choice by the
    // learner.
    Combo2.events().click = [this](int) { Combo2_Click(); };
    Combo3.events().click = [this](int) { Combo3_Click(); };

    // The lesson.
    Combo1.setContainer(this);
    Combo1.move(2700, 17400, 3000, 300);
    for (const QString &book : miniBooks())
        Combo1.addItem(book);
    // Attached once the books are in, so that filling the list cannot run the handler.
    Combo1.events().click = [this](int) { Combo1_Click(); };
    List1.setContainer(this);
    List1.move(6000, 17400, 3000, 1500);
    List1.events().mouseUp = tk::handler(this, &Form1::List1_MouseUp);
    // Form1_MouseMove ignores its arguments and just hides the four hover lines, so zeros will do.
    // The list takes the mouse itself, and without this the hover frame would stay when the
    // pointer moves from a tab onto it.
    List1.events().mouseMove = [this](int, int, int, double, double) { Form1_MouseMove(0, 0, 0, 0); };
    Command22.setContainer(this);
    Command22.move(9300, 17400, 1335, 345);
    Command22.setVisible(false);
    Command22.events().click = [this](int) { Command22_Click(); };
}

// Picture5 is the viewport and Picture2 the page inside it, at first of equal size. The scroll bar
// is in the viewport, not the page, so that it stays put when the page moves; 12690 + 315 = 13005
// sets it flush with the right edge.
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
    Picture2.events().click = [this](int) { Picture2_Click(); };
    Picture5.events().click = [this](int) { Picture5_Click(); };
    VScroll1.setContainer(&Picture5);
    VScroll1.move(12690, 0, 315, 8865);
    VScroll1.setSmallChange(500);
    // A long lesson's page is taller than a 16-bit range of twips.
    VScroll1.setWideRange(true);
    VScroll1.events().change = [this](int) { VScroll1_Change(); };
    VScroll1.events().gotFocus = [this](int) { VScroll1_GotFocus(); };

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
    // The page's columns are set by the templates: number at 360, horn at 600, text at 900. The
    // tops are 0 here and depend on the sentence.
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
        // Reads Label6[0]'s left, so it must come after the move to 900 above; the strips then
        // start where the text does.
        l->setLeft(Label6[0].left());
    }
    Line3[0].setContainer(&Picture2);
    Line3[0].setBorderColor(tk::RGB(128, 128, 128));
    Line3[0].setVisible(false);
    Image2[0].setContainer(&Picture2);
    Image2[0].setPicture(tk::art::picture(QStringLiteral("icon.horn")));
    Image2[0].move(600, 0, Image2[0].width(), Image2[0].height());
    Image2[0].setVisible(false);
    Image2[0].setMousePointer(tk::HandPointer);

    // Set on the arrays rather than on element 0, and handed the element's index, so the sentences
    // loaded later need no wiring of their own.
    Label6.events().click = [this](int i) { Label6_Click(i); };
    Label6.events().mouseUp = tk::handler(this, &Form1::Label6_MouseUp);
    Label8.events().mouseUp = tk::handler(this, &Form1::Label8_MouseUp);
    Label17.events().mouseUp = tk::handler(this, &Form1::Label17_MouseUp);
    Label18.events().mouseUp = tk::handler(this, &Form1::Label18_MouseUp);
    Image2.events().mouseUp = tk::handler(this, &Form1::Image2_MouseUp);
}

// The rows are added to AR1 in table order, which is the order the learner sees. A null handler
// marks a row that does nothing itself: the "-" separators, and PlayRate, which opens the submenu
// filled below.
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
        {&AR5, "AR5", "选课/设置(&S)", &Form1::ar5_click},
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
    // Agrees with Check2, which DesignHiddenControls ticks: the Chinese line starts switched on in
    // both places.
    AR9.setChecked(true);
}

} // namespace mini
