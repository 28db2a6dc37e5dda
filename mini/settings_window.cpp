/*
 * Builds the window once, in the constructor, and reuses it: closing only hides it, and each
 * opening from hidden copies the bar's current values into the controls. From there choices take
 * two paths. Book, count and pause clicks call straight into the bar, while lessons and colours
 * wait in the controls until Command1_Click hands them over. The colour samples are their own
 * storage: a swatch press changes a sample's background, and that background is what the bar later
 * receives. ColorTarget links the palette to the sample that opened it, so it has to be set before
 * a swatch is pressed.
 */
#include "mini/form1.h"

#include "artwork/artwork.h"
#include "core/book_catalog.h"
#include "core/mini_books.h"
#include "core/mini_loop.h"
#include "mini/design_look.h"
#include "mini/settings_window.h"
#include "toolkit/design.h"
#include "toolkit/system.h"

namespace mini {

using namespace design;

namespace {

const tk::FontSpec kFont{QStringLiteral("新宋体"), 9};

// The palette's swatches: their index, row and column, and colour.
struct Swatch {
    int index;
    int row;
    int column;
    int color;
};
// The index is the element number in Label2, and row and column pick its place from the two tables
// below. The third row is numbered from right to left: index 11 has column 0 and lands at left
// 120, top 690.
constexpr Swatch kSwatches[] = {
    {0, 0, 0, tk::RGB(0, 0, 0)},        {1, 0, 1, tk::RGB(255, 255, 255)}, {2, 0, 2, tk::RGB(128, 128, 0)},
    {3, 0, 3, tk::RGB(192, 0, 0)},      {4, 1, 0, tk::RGB(0, 0, 128)},     {5, 1, 1, tk::RGB(29, 56, 91)},
    {6, 1, 2, tk::RGB(128, 128, 128)},  {7, 1, 3, tk::RGB(255, 255, 0)},   {11, 2, 0, tk::RGB(240, 247, 255)},
    {10, 2, 1, tk::RGB(128, 128, 192)}, {9, 2, 2, tk::RGB(255, 0, 255)},   {8, 2, 3, tk::RGB(192, 192, 192)},
    {12, 3, 0, tk::RGB(255, 0, 0)},     {13, 3, 1, tk::RGB(0, 0, 255)},    {14, 3, 2, tk::RGB(0, 128, 128)},
    {15, 3, 3, tk::RGB(0, 255, 0)},
};
constexpr double kSwatchTops[] = {120, 405, 690, 975};
constexpr double kSwatchLefts[] = {120, 480, 855, 1215};

// Measured on the window, not on Frame3. The palette is 1320 high and ends at 3765, 30 above the
// samples, whose top is 3405 + 390 = 3795. Moving Frame3 or the samples means changing this too.
constexpr double kPaletteTop = 2445;

} // namespace

// The bar is held by reference and must outlive this window.
Form2::Form2(Form1 &bar) : bar_(bar)
{
    design();
}

Form2::~Form2() = default;

void Form2::design()
{
    setName(QStringLiteral("Form2"));
    setCaption(QStringLiteral("设置"));
    setBorderStyle(0);
    setShowInTaskbar(false);
    setBackColor(tk::RGB(240, 240, 240));
    setPicture(tk::art::picture(QStringLiteral("mini.settings")));
    setFont(kFont);
    move(0, 0, 5220, 5100);

    textLabel(Label1, *this, {QStringLiteral("新宋体"), 9, true});
    Label1.setForeColor(kWhite);
    Label1.setCaption(QStringLiteral("设置"));
    Label1.move(165, 120, Label1.width(), Label1.height());

    const struct {
        tk::Frame *frame;
        double left, top, width, height;
        const char *caption;
    } frames[] = {
        {&Frame2, 165, 600, 4920, 1650, "课程设置"},
        {&Frame1, 165, 2370, 4920, 975, "播放设置"},
        {&Frame3, 165, 3405, 4920, 945, "界面设置"},
    };
    for (const auto &f : frames) {
        f.frame->setContainer(this);
        f.frame->setFont(kFont);
        f.frame->setBackColor(tk::RGB(240, 240, 240));
        f.frame->move(f.left, f.top, f.width, f.height);
        f.frame->setCaption(QString::fromUtf8(f.caption));
        // The frames cover most of the window, so each passes its click on; otherwise only a click
        // on the bare background would close the palette.
        f.frame->events().click = [this](int) { Form2_Click(); };
    }

    const struct {
        tk::Container *in;
        double left, top;
        const char *text;
    } fixed[] = {
        {&Frame2, 300, 375, "书本"},     {&Frame2, 165, 735, "起始课文"}, {&Frame2, 150, 1110, "结束课文"},
        {&Frame1, 330, 435, "每句朗读"}, {&Frame1, 1905, 435, "次"},      {&Frame1, 2415, 435, "间隔"},
        {&Frame1, 3690, 435, "秒"},      {&Frame3, 330, 390, "背景颜色"}, {&Frame3, 2280, 390, "字体颜色"},
    };
    for (const auto &f : fixed) {
        auto l = std::make_unique<tk::Label>();
        textLabel(*l, *f.in, kFont);
        l->setCaption(QString::fromUtf8(f.text));
        l->move(f.left, f.top, l->width(), l->height());
        // The vector owns the label. Without this the label would be destroyed at the end of each
        // pass.
        captions_.push_back(std::move(l));
    }

    // The lists look flat: each is a little larger than the white box it sits in, which clips
    // its border, and a thin line frames the box.
    const struct {
        tk::ComboBox *list;
        tk::Frame *in;
        double left, top, width, height;
        int frameColor;
    } lists[] = {
        {&Combo1, &Frame2, 1055, 350, 3600, 240, tk::RGB(173, 173, 173)},
        {&Combo2, &Frame2, 1055, 700, 3600, 240, tk::RGB(173, 173, 173)},
        {&Combo5, &Frame2, 1055, 1085, 3600, 240, tk::RGB(173, 173, 173)},
        {&Combo3, &Frame1, 1180, 390, 615, 225, tk::RGB(154, 154, 154)},
        {&Combo4, &Frame1, 2940, 390, 600, 225, tk::RGB(154, 154, 154)},
    };
    for (const auto &l : lists) {
        auto frame = std::make_unique<tk::Shape>();
        frame->setContainer(l.in);
        frame->setBorderColor(l.frameColor);
        // For Combo1 the box is 3600 by 240 at 1055, 350, so the line runs at 1040, 335 and
        // measures 3630 by 270, 15 outside the box on every side.
        frame->move(l.left - 15, l.top - 15, l.width + 30, l.height + 30);
        listFrames_.push_back(std::move(frame));
        auto box = std::make_unique<tk::PictureBox>();
        box->setContainer(l.in);
        box->setBorderStyle(0);
        box->setBackColor(kWhite);
        box->move(l.left, l.top, l.width, l.height);
        // The raw pointer stays good when the box is moved into listBoxes_ below: only the
        // ownership changes hands, not the address.
        l.list->setContainer(box.get());
        l.list->setFont(kFont);
        // Placed relative to the box: 30 hangs out on each side, which is the part that gets
        // clipped.
        l.list->move(-30, -30, l.width + 60, l.height + 60);
        listBoxes_.push_back(std::move(box));
    }
    Combo1.events().click = [this](int) { Combo1_Click(); };
    Combo2.events().click = [this](int) { Combo2_Click(); };
    Combo5.events().click = [this](int) { Combo5_Click(); };
    Combo3.events().click = [this](int) { Combo3_Click(); };
    Combo4.events().click = [this](int) { Combo4_Click(); };

    for (tk::PictureBox *sample : {&Picture6, &Picture8}) {
        sample->setContainer(&Frame3);
        sample->setBorderStyle(0);
        sample->setMousePointer(tk::HandPointer);
    }
    Picture6.move(1125, 390, 780, 195);
    Picture8.move(3090, 390, 765, 195);
    Picture6.events().click = [this](int) { Picture6_Click(); };
    Picture8.events().click = [this](int) { Picture8_Click(); };

    Picture7.setContainer(this);
    Picture7.setBorderStyle(1);
    Picture7.setBackColor(tk::RGB(240, 247, 255));
    Picture7.move(1290, kPaletteTop, 1680, 1320);
    Picture7.setVisible(false);
    // Element 0 is set up before the loop, which gives the further swatches only colour, place and
    // visibility. Container, border and pointer are set nowhere else.
    Label2[0].setContainer(&Picture7);
    Label2[0].setBorderStyle(1);
    Label2[0].setMousePointer(tk::HandPointer);
    for (const Swatch &s : kSwatches) {
        if (s.index != 0)
            Label2.load(s.index);
        tk::Label &swatch = Label2[s.index];
        swatch.setBackColor(s.color);
        swatch.move(kSwatchLefts[s.column], kSwatchTops[s.row], 315, 225);
        swatch.setVisible(true);
    }
    // One pair of handlers serves the whole array; Index tells them which swatch is meant.
    Label2.events().mouseMove = tk::handler(this, &Form2::Label2_MouseMove);
    Label2.events().mouseDown = tk::handler(this, &Form2::Label2_MouseDown);
    Shape6.setContainer(&Picture7);
    Shape6.setBorderColor(0);
    Shape6.move(0, 0, 360, 270);
    Shape6.setVisible(false);

    for (tk::CommandButton *b : {&Command1, &Command2, &Command3}) {
        b->setContainer(this);
        b->setFont(kFont);
    }
    tk::applyPlaces({
        {&Command1, 930, 4485, 1290, 435, "确定"},
        {&Command2, 2730, 4500, 1290, 435, "取消"},
        {&Command3, 4755, 0, 315, 285, nullptr, "关闭"},
    });
    Command3.setPicture(tk::art::picture(QStringLiteral("mini.settings.close")));
    Command1.events().click = [this](int) { Command1_Click(); };
    Command2.events().click = [this](int) { Command2_Click(); };
    Command3.events().click = [this](int) { Command3_Click(); };

    events().click = [this](int) { Form2_Click(); };
    events().mouseDown = tk::handler(this, &Form2::Form2_MouseDown);
    events().mouseMove = tk::handler(this, &Form2::Form2_MouseMove);
}

void Form2::open()
{
    if (visible()) {
        show();
        return;
    }
    // Loaded only when the window was hidden. Loading a visible window again would overwrite
    // lessons and colours picked but not yet confirmed.
    Form2_Load();
    move((tk::screenWidth() - width()) / 2, (tk::screenHeight() - height()) / 2, width(), height());
    show();
}

void Form2::unload()
{
    hidePalette();
    hide();
}

void Form2::Form2_Load()
{
    ColorTarget = 0;
    hidePalette();
    Picture6.setBackColor(bar_.backColor());
    // One sample stands for both text lines, since Command1_Click gives them the same colour.
    Picture8.setBackColor(bar_.Label1.foreColor());

    Combo1.clear();
    for (const QString &book : miniBooks())
        Combo1.addItem(book);
    Combo1.setText(bar_.Combo1.text());

    // The numbering differs between the windows: Combo3 here mirrors the bar's Combo2, Combo4 its
    // Combo3 and Combo5 its Combo6. The number lists repeat those Form1_Load puts into the bar, so
    // keep both in step, or the bar's text may have no entry here.
    Combo3.clear();
    for (int n = 0; n <= 10; ++n)
        Combo3.addItem(QString::number(n));
    Combo3.setText(bar_.Combo2.text());
    Combo4.clear();
    for (int s : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 30, 60})
        Combo4.addItem(QString::number(s));
    Combo4.setText(bar_.Combo3.text());

    Combo2.clear();
    Combo5.clear();
    // Both lists get the same titles in the same order. The click handlers rely on this when they
    // compare or copy indexes between them.
    for (const QString &title : ParseBookList(bar_.RichTextBox2.text())) {
        Combo2.addItem(title);
        Combo5.addItem(title);
    }
    // The start lesson may belong to a book picked and then cancelled: the list's first then.
    Combo2.setListIndex(clampToList(bar_.HN, Combo2.listCount()));
    // Set after the start lesson, because Combo2_Click, should it run on that selection, would put
    // the end lesson on the start.
    Combo5.setText(bar_.Combo6.text());
}

void Form2::Combo1_Click()
{
    bar_.fwa();
}

// A new start pulls the end along, giving a cycle of one lesson: start index 4 makes the end 4,
// and a later end can then be picked.
void Form2::Combo2_Click()
{
    Combo5.setListIndex(Combo2.listIndex());
}

// Keeps the end from lying before the start: with start 4, picking 2 puts the end back to 4.
// Should setting the index raise the click again, the test is false by then.
void Form2::Combo5_Click()
{
    if (Combo5.listIndex() < Combo2.listIndex())
        Combo5.setListIndex(Combo2.listIndex());
}

void Form2::Combo3_Click()
{
    bar_.setnum();
}

void Form2::Combo4_Click()
{
    bar_.settime();
}

void Form2::Command1_Click()
{
    bar_.Combo1.setText(Combo1.text());
    // The start lesson becomes the bar's selected entry before loadlesson runs, so that it is the
    // one loaded.
    bar_.List1.setListIndex(Combo2.listIndex());
    bar_.loadlesson();
    // The lesson is loaded once more after this window has gone.
    bar_.Timer3.setEnabled(true);
    bar_.Combo6.setText(Combo5.text());
    // Limited by the bar's own list count rather than by Combo2's. Form1_Unload later saves this
    // value, the end title and the colours from the bar.
    bar_.HN = clampToList(Combo2.listIndex(), bar_.List1.listCount());
    bar_.setBackColor(Picture6.backColor());
    bar_.Label1.setForeColor(Picture8.backColor());
    bar_.Label2.setForeColor(Picture8.backColor());
    unload();
}

// Unconfirmed lessons and colours are dropped by the next load. A book, count or pause already
// passed to the bar is not taken back here.
void Form2::Command2_Click()
{
    unload();
}

void Form2::Command3_Click()
{
    Command2_Click();
}

void Form2::openPalette(int target, double left)
{
    ColorTarget = target;
    Picture7.move(left, kPaletteTop, Picture7.width(), Picture7.height());
    // The palette overlaps Frame1 and Frame3, so it is raised above them before it shows.
    Picture7.zOrder(0);
    Picture7.setVisible(true);
    Shape6.setVisible(false);
}

void Form2::hidePalette()
{
    Picture7.setVisible(false);
    Shape6.setVisible(false);
}

void Form2::Picture6_Click()
{
    openPalette(1, Frame3.left() + Picture6.left());
}

void Form2::Picture8_Click()
{
    // Sample positions are relative to Frame3, the palette's to the window, hence the sum: 165 +
    // 3090 = 3255. With its width of 1680 the palette ends at 4935, inside the 5220 wide window.
    openPalette(2, Frame3.left() + Picture8.left());
}

void Form2::Label2_MouseMove(int Index, int, int, double, double)
{
    const tk::Label *swatch = Label2.at(Index);
    if (!swatch)
        return;
    // The frame is 360 by 270 against a swatch of 315 by 225, so it stands out 30 at the left and
    // top and 15 at the right and bottom.
    Shape6.move(swatch->left() - 30, swatch->top() - 30, Shape6.width(), Shape6.height());
    Shape6.setVisible(true);
}

void Form2::Label2_MouseDown(int Index, int, int, double, double)
{
    const tk::Label *swatch = Label2.at(Index);
    if (!swatch)
        return;
    (ColorTarget == 1 ? Picture6 : Picture8).setBackColor(swatch->backColor());
    // Changes the sample only; the bar keeps its colour until 确定.
    hidePalette();
}

void Form2::Form2_Click()
{
    // Shape6 may stay marked visible here; it lies inside the palette, and openPalette hides it
    // before the next showing.
    Picture7.setVisible(false);
}

void Form2::Form2_MouseDown(int Button, int, double X, double Y)
{
    DragX = 0;
    DragY = 0;
    if (Button != tk::LeftButton)
        return;
    // The grabbed point, in the window's own coordinates; it stays fixed for the whole drag.
    DragX = float(X);
    DragY = float(Y);
}

void Form2::Form2_MouseMove(int Button, int, double X, double Y)
{
    if (Button != tk::LeftButton)
        return;
    // Shifts the window by the pointer's distance from the grabbed point: left 3000, grabbed at
    // 200, pointer now at 260 gives 3060. The pointer is then over 200 again, so DragX needs no
    // update.
    move(float(left()) + float(X) - DragX, float(top()) + float(Y) - DragY, width(), height());
}

} // namespace mini
