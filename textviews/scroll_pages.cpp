// The scroll pages of the full text and the translation view: one mechanism for both. A page
// moves by its Top inside its viewport, 500 twips a step by the buttons and the arrow keys, or
// with the thumb dragged along its track; the thumb shows the offset in whole percent. The
// centring procedures bring the current sentence to the middle of a view after a layout or a
// sentence change. The views' own clicks and moves hand the keyboard focus to the view's
// combo box, so that the arrow keys scroll the view the learner is using.
#include "mainwindow/form1.h"

#include "core/scroll_rules.h"
#include "toolkit/keys.h"
#include "toolkit/menu.h"

namespace {

textviews::ThumbTrack trackOf(const ScrollPage &p)
{
    return {p.up.top(), p.down.top(), p.thumb.height()};
}

void upStep(const ScrollPage &p)
{
    p.page.setTop(textviews::UpStep(p.page.top()));
}

void downStep(const ScrollPage &p)
{
    p.page.setTop(textviews::DownStep(p.page.top(), p.page.height(), p.view.height()));
}

void centreOn(Form1 &f, const ScrollPage &p, const tk::Label *target)
{
    double top = 0;
    if (target && textviews::CentredPageTop(target->top(), p.page.height(), p.view.height(), &top)) {
        p.page.setTop(top);
        f.PlaceScrollThumb(p);
    }
}

// The column while the page is taller than its viewport, the idle pictures otherwise. A page
// that fits stands at its top: an offset kept from a taller page (a saved one, or one from
// before a larger window or a smaller font) would hide its first lines with nothing left to
// scroll them back.
void showColumn(const ScrollPage &p)
{
    const bool scrolls = p.page.height() > p.view.height();
    if (!scrolls && p.page.top() != 0)
        p.page.setTop(0);
    for (tk::Control *c : {static_cast<tk::Control *>(&p.up), static_cast<tk::Control *>(&p.down),
                           static_cast<tk::Control *>(&p.thumb), static_cast<tk::Control *>(&p.track)})
        c->setVisible(scrolls);
    p.idleColumn.setVisible(!scrolls);
    p.idleFoot.setVisible(!scrolls);
}

// Whether any part of the band from top to bottom (page coordinates) shows in the viewport.
bool inView(const ScrollPage &p, double top, double bottom)
{
    return bottom + p.page.top() > 0 && top + p.page.top() < p.view.height();
}

} // namespace

ScrollPage Form1::allWordPage()
{
    return {AllWordModePicture, AllWordTextPicture, AllWordMainPicture, AllWordUpCommand, AllWordDownCommand,
            AllWordMoveImage,   AllWordVScrollImage, IconImage[9],      IconImage[10],    Combo2,
            AllHoverCount};
}

ScrollPage Form1::textPage()
{
    return {TextModePicture, TextPicture,  MainPicture,   UpCommand, DownCommand, MoveImage,
            VScrollImage,    IconImage[12], IconImage[11], Combo1,    TextHoverCount};
}

void Form1::PlaceScrollThumb(const ScrollPage &p)
{
    p.thumb.setTop(textviews::ThumbTopFor(p.page.top(), p.page.height(), p.view.height(), trackOf(p)));
}

void Form1::UpdateScrollBars()
{
    showColumn(allWordPage());
    showColumn(textPage());
}

void Form1::TextScrollToSen()
{
    centreOn(*this, textPage(), EnglishTextLabel.at(SenIndex));
}

void Form1::AllWordScrollToWord()
{
    centreOn(*this, allWordPage(), AllWordTextLabel.at(SenLabelBase));
}

// The view on screen keeps its place when a sentence is chosen in it, but a step by key to a
// sentence out of sight brings the view along.
void Form1::KeepSentenceInView()
{
    if (ModeIndex == 3) {
        const tk::Label *e = EnglishTextLabel.at(SenIndex);
        if (e && !inView(textPage(), e->top(), e->top() + e->height()))
            TextScrollToSen();
    } else if (ModeIndex == 1) {
        // The sentence runs from its first token to its end marker, which stands on its last
        // line.
        int marker = SenLabelBase + 1;
        while (AllWordTextLabel.exists(marker) && !AllWordTextLabel[marker].caption().startsWith(QLatin1Char('#')))
            ++marker;
        const tk::Label *first = AllWordTextLabel.at(SenLabelBase + 1);
        const tk::Label *last = AllWordTextLabel.at(marker);
        if (first && last && !inView(allWordPage(), first->top(), last->top() + last->height()))
            AllWordScrollToWord();
    }
}

// ---- the scroll buttons, the thumb and the arrow keys ------------------------------------------

void Form1::AllWordUpCommand_Click()
{
    ScrollButton_Click(allWordPage(), upStep);
}

void Form1::AllWordDownCommand_Click()
{
    ScrollButton_Click(allWordPage(), downStep);
}

void Form1::UpCommand_Click()
{
    ScrollButton_Click(textPage(), upStep);
}

void Form1::DownCommand_Click()
{
    ScrollButton_Click(textPage(), downStep);
}

// A scroll button steps its page, and the keyboard goes back to the page's combo box.
void Form1::ScrollButton_Click(const ScrollPage &p, void (*step)(const ScrollPage &))
{
    step(p);
    PlaceScrollThumb(p);
    p.sink.setFocus();
}

void Form1::ScrollThumb_MouseDown(double X, double Y)
{
    DragX = float(X);
    DragY = float(Y);
}

// Y is the pointer's height on the thumb: the thumb follows the pointer, the page the thumb.
void Form1::ScrollThumb_MouseMove(const ScrollPage &p, int Button, double Y)
{
    if (Button != tk::LeftButton)
        return;
    const textviews::ThumbDrag d =
        textviews::DragThumb(p.thumb.top() - DragY + Y, p.page.height(), p.view.height(), trackOf(p));
    p.thumb.setTop(d.thumbTop);
    p.page.setTop(d.pageTop);
}

void Form1::AllWordMoveImage_MouseDown(int, int, double X, double Y)
{
    ScrollThumb_MouseDown(X, Y);
}

void Form1::AllWordMoveImage_MouseMove(int Button, int, double, double Y)
{
    ScrollThumb_MouseMove(allWordPage(), Button, Y);
}

void Form1::MoveImage_MouseDown(int, int, double X, double Y)
{
    ScrollThumb_MouseDown(X, Y);
}

void Form1::MoveImage_MouseMove(int Button, int, double, double Y)
{
    ScrollThumb_MouseMove(textPage(), Button, Y);
}

// Only while there is something to scroll; every key, arrow or not, puts the thumb right.
void Form1::ScrollKeySink_KeyDown(const ScrollPage &p, int KeyCode)
{
    if (!p.thumb.visible())
        return;
    if (KeyCode == tk::vk::Up)
        upStep(p);
    else if (KeyCode == tk::vk::Down)
        downStep(p);
    PlaceScrollThumb(p);
}

void Form1::Combo1_KeyDown(int &KeyCode, int)
{
    ScrollKeySink_KeyDown(textPage(), KeyCode);
}

void Form1::Combo2_KeyDown(int &KeyCode, int)
{
    ScrollKeySink_KeyDown(allWordPage(), KeyCode);
}

// ---- the views' clicks and moves ------------------------------------------------------------------

// The first four moves after the mouse was last over the lesson tree take the focus to the view
// under the mouse; later ones leave it where the learner has put it.
void Form1::ScrollPage_Hover(const ScrollPage &p)
{
    TreeHoverCount = 0;
    ++p.hoverCount;
    if (p.hoverCount < 5)
        p.sink.setFocus();
}

// The speed menu is the default engine's: with the backup engine a right press only moves the
// focus.
void Form1::ScrollPage_MouseDown(const ScrollPage &p, int Button)
{
    if (Button == tk::RightButton && !Option3.value())
        tk::popupMenu(Form2.RightMenu);
    p.sink.setFocus();
}

void Form1::AllWordModePicture_Click()
{
    Combo2.setFocus();
}

void Form1::AllWordModePicture_MouseMove(int, int, double, double)
{
    ScrollPage_Hover(allWordPage());
    if (Image10.visible())
        Image10.setVisible(false);
}

void Form1::AllWordTextPicture_Click()
{
    WordPicture.setVisible(false);
    Combo2.setFocus();
}

void Form1::AllWordTextPicture_MouseDown(int Button, int, double, double)
{
    ScrollPage_MouseDown(allWordPage(), Button);
}

void Form1::AllWordMainPicture_Click()
{
    WordPicture.setVisible(false);
    TipPicture.setVisible(false);
    Combo2.setFocus();
}

void Form1::AllWordMainPicture_MouseDown(int Button, int, double, double)
{
    ScrollPage_MouseDown(allWordPage(), Button);
}

void Form1::AllWordMainPicture_MouseMove(int, int, double, double)
{
    TipPicture.setVisible(false);
    ScrollPage_Hover(allWordPage());
}

void Form1::TextModePicture_MouseMove(int, int, double, double)
{
    ScrollPage_Hover(textPage());
    if (Image10.visible())
        Image10.setVisible(false);
    if (TipPicture.visible())
        TipPicture.setVisible(false);
}

void Form1::TextPicture_Click()
{
    Combo1.setFocus();
}

void Form1::TextPicture_MouseDown(int Button, int, double, double)
{
    ScrollPage_MouseDown(textPage(), Button);
}

void Form1::MainPicture_Click()
{
    Combo1.setFocus();
}

void Form1::MainPicture_MouseDown(int Button, int, double, double)
{
    ScrollPage_MouseDown(textPage(), Button);
}

void Form1::MainPicture_MouseMove(int, int, double, double)
{
    ScrollPage_Hover(textPage());
}
