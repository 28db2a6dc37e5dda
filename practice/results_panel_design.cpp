// The results panel as it stands at design time: the lesson page on the panel itself, the book
// page over it, shown at start.
#include "mainwindow/form1.h"

#include "artwork/artwork.h"
#include "toolkit/design.h"

namespace {

// The panel's colour is also given to the two option buttons, and the book page's to its progress
// frame, so these blend into what they lie on.
constexpr int kPanelBack = tk::RGB(240, 247, 255);
constexpr int kBookBack = tk::RGB(251, 251, 251);
constexpr int kGrey = tk::RGB(128, 128, 128);
const tk::FontSpec kPanelFont{QStringLiteral("新宋体"), 9};

} // namespace

// Containers are set before places, because every left and top counts from the control's
// container. The click handlers are connected last, so nothing set up here can reach them.
void Form1::DesignResultsPanel()
{
    ResultsPicture.setContainer(this);
    ResultsPicture.move(0, 0, 11145, 7500);
    ResultsPicture.setBorderStyle(0);
    ResultsPicture.setBackColor(kPanelBack);
    ResultsPicture.setPicture(tk::art::picture(QStringLiteral("panel.results")));
    ResultsPicture.setVisible(false);
    BookPicture.setContainer(&ResultsPicture);
    BookPicture.setBorderStyle(0);
    BookPicture.setBackColor(kBookBack);

    // Each row names a Label1 element, the page that holds it, its text and its place on that
    // page. Element 34 starts without text.
    const struct {
        int index;
        tk::Container *page;
        const char *caption;
        double left, top;
    } captions[] = {
        {33, &ResultsPicture, "听写成绩", 150, 180},
        {32, &ResultsPicture, "本课已听写完成的句子：", 255, 945},
        {30, &ResultsPicture, "本课未听写完成的句子：", 5595, 945},
        {31, &ResultsPicture, "点击句子即可听写该句", 585, 6925},
        {36, &BookPicture, "本册已听写完成的课程：", 90, 75},
        {37, &BookPicture, "本册未听写完成的课程：", 5280, 75},
        {34, &BookPicture, "", 105, 5310},
    };
    // An element is loaded before it is used. The table gives no sizes, as each label fits itself
    // to its caption.
    for (const auto &c : captions) {
        Label1.load(c.index);
        tk::Label &l = Label1[c.index];
        l.setContainer(c.page);
        l.setFont(kPanelFont);
        l.setBackStyle(0);
        l.setAutoSize(true);
        l.setCaption(QString::fromUtf8(c.caption));
        l.setLeft(c.left);
        l.setTop(c.top);
        l.setVisible(true);
    }
    Label1[33].setFontBold(true);
    Label1[33].setForeColor(tk::RGB(255, 255, 255));

    for (tk::Control *c : std::initializer_list<tk::Control *>{
             &ExitResultsCommand, &Option1, &Option2, &List1, &List2, &Image2, &ClearResultsCommand,
             &CloseResultsCommand})
        c->setContainer(&ResultsPicture);
    for (tk::Control *c : std::initializer_list<tk::Control *>{&List3, &List4, &BookProgressPicture,
                                                               &ClearBookResultsCommand, &Command4})
        c->setContainer(&BookPicture);
    // The fill lies inside the progress frame, which shows only the part within its own edges. At
    // left -10575 with width 10575 its right edge is at 0, so the bar starts empty; at left
    // -5287.5 half of it would show.
    BookWidthPicture.setContainer(&BookProgressPicture);
    // A row gives left, top, width and height. The option buttons end at 630 + 240 = 870, just
    // where the book page begins, so they and the close box stay in reach over either page. The
    // book page reaches down to 870 + 6510 = 7380 and covers the lesson page's lists and lower
    // buttons.
    tk::applyPlaces({
        {&ExitResultsCommand, 10485, 0, 645, 315, nullptr, "关闭"},
        {&Option1, 240, 630, 1215, 240, "本册成绩"},
        {&Option2, 1545, 630, 1215, 240, "本课成绩"},
        {&List2, 210, 1230, 5220, 5460},
        {&List1, 5565, 1230, 5220, 5460},
        {&Image2, 225, 6885, 240, 240},
        {&ClearResultsCommand, 7560, 6915, 1545, 375, "清除本课成绩"},
        {&CloseResultsCommand, 9225, 6915, 1545, 375, "关闭"},
        {&BookPicture, 180, 870, 10770, 6510},
        {&List3, 30, 345, 4800, 4830},
        {&List4, 5220, 345, 5385, 4830},
        {&BookProgressPicture, 30, 5595, 10575, 270},
        {&BookWidthPicture, -10575, 0, 10575, 210},
        {&ClearBookResultsCommand, 7380, 6045, 1545, 375, "清除本册成绩"},
        {&Command4, 9045, 6045, 1545, 375, "关闭"},
    });
    ExitResultsCommand.setPicture(tk::art::picture(QStringLiteral("button.closebox")));
    for (tk::OptionButton *o : {&Option1, &Option2}) {
        o->setFont({QStringLiteral("新宋体"), 9, true});
        o->setBackColor(kPanelBack);
    }
    // Matches the book page lying in front at start.
    Option1.setValue(true);
    for (tk::ListBox *l : {&List1, &List2, &List3, &List4})
        l->setFont(kPanelFont);
    // Grey marks the lists under the captions for unfinished work: List1 for sentences, List4 for
    // lessons.
    for (tk::ListBox *l : {&List1, &List4})
        l->setForeColor(kGrey);
    Image2.setPicture(tk::art::picture(QStringLiteral("icon.tip")));
    ClearResultsCommand.setPicture(tk::art::picture(QStringLiteral("icon.clear")));
    // Takes the picture set just above, so it must stay after that line.
    ClearBookResultsCommand.setPicture(ClearResultsCommand.picture());
    for (tk::CommandButton *b : {&CloseResultsCommand, &Command4})
        b->setPicture(tk::art::picture(QStringLiteral("icon.close")));
    for (tk::CommandButton *b : {&ClearBookResultsCommand, &Command4})
        b->setFont({QStringLiteral("宋体"), 9});
    BookProgressPicture.setBorderStyle(1);
    BookProgressPicture.setBackColor(kBookBack);
    BookWidthPicture.setBorderStyle(0);
    BookWidthPicture.setBackColor(tk::RGB(0, 0, 192));
    // The book page lies over the lesson page's lists and buttons.
    BookPicture.zOrder(0);
    // Hidden labels that hold the book's counts as text; they sit outside the results panel.
    for (tk::Label *l : {&BookLessonCountLabel, &WriteLessonCountLabel}) {
        l->setContainer(&SoftPicture);
        l->setVisible(false);
    }

    // The book page covers the lesson page's close button and so has its own, Command4; all three
    // ways out run the same method.
    ExitResultsCommand.events().click = tk::handler(this, &Form1::CloseResults);
    CloseResultsCommand.events().click = tk::handler(this, &Form1::CloseResults);
    Command4.events().click = tk::handler(this, &Form1::CloseResults);
    Option1.events().click = tk::handler(this, &Form1::Option1_Click);
    Option2.events().click = tk::handler(this, &Form1::Option2_Click);
    // Only the lesson page's lists answer the mouse here; List3 and List4 are given no handler.
    List1.events().mouseUp = tk::handler(this, &Form1::List1_MouseUp);
    List2.events().mouseUp = tk::handler(this, &Form1::List2_MouseUp);
    ClearResultsCommand.events().click = tk::handler(this, &Form1::ClearResultsCommand_Click);
    ClearBookResultsCommand.events().click = tk::handler(this, &Form1::ClearBookResultsCommand_Click);
}
