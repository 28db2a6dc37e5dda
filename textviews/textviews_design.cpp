// The text views' elements as they stand at design time.
#include "mainwindow/form1.h"

#include "artwork/artwork.h"
#include "toolkit/design.h"

#include <QPoint>

namespace {
// The colour of a covered sentence in the translation view: text and back alike.
constexpr int kCover = tk::RGB(241, 241, 241);
// The outline round a view.
constexpr int kFrame = tk::RGB(210, 210, 210);
} // namespace

// Builds both text views in their starting state: panels and pages first, then the scroll columns,
// the handlers, the templates and the bottom row. Element 0 of each control array here is a hidden
// template rather than a sentence or token of its own; ApplyRevealMode, for instance, starts at 1
// and takes its colours from element 0.
void Form1::DesignTextViews()
{
    // One hand picture serves the sentence labels and both kinds of speaker icon, with the hot
    // spot at (6, 0) each time.
    const QPixmap hand = tk::art::picture(QStringLiteral("cursor.hand"));

    // These icons are only loaded here. Unlike icon 4 further down, they get no picture, container
    // or place in this method.
    for (int i : {9, 10, 11, 12})
        IconImage.load(i);
    // The two views are built alike: a panel, a framed viewport, the page inside it 300 twips
    // narrower so that the scroll column on the viewport's right edge stays uncovered.
    const struct {
        // The rows below fill these pointers by position, so the order of the members must match
        // the order within each row.
        tk::PictureBox *panel;
        tk::Shape *frame;
        tk::PictureBox *view;
        tk::PictureBox *page;
    } views[] = {
        {&TextModePicture, &TextModeShape, &TextPicture, &MainPicture},
        {&AllWordModePicture, &AllWordModeShape, &AllWordTextPicture, &AllWordMainPicture},
    };
    for (const auto &v : views) {
        v.panel->setContainer(this);
        v.panel->move(3005, 1560, 9045, 7110);
        v.panel->setBorderStyle(0);
        // Both panels start hidden, which keeps everything inside them off the screen even where a
        // child is set visible, such as the hint icon and its line.
        v.panel->setVisible(false);
        v.frame->setContainer(v.panel);
        v.frame->move(45, 345, 8895, 6240);
        v.frame->setFillStyle(1);
        v.frame->setBorderColor(kFrame);
        v.view->setContainer(v.panel);
        // The viewport lies 15 twips inside the frame on every side: the frame spans 45 to 8940
        // across and 345 to 6585 down, the viewport 60 to 8925 and 360 to 6570. Moving one without
        // the other hides or detaches the outline.
        v.view->move(60, 360, 8865, 6210);
        v.view->setBorderStyle(0);
        v.view->setBackColor(tk::RGB(255, 255, 255));
        v.page->setContainer(v.view);
        v.page->setBorderStyle(0);
        v.page->setBackColor(tk::RGB(255, 255, 255));
        // The page's coordinates are relative to the viewport, so Top 0 shows the start of the
        // text. ResetCommand_Click returns to this same position.
        v.page->move(0, 0, 8565, 6210);
    }
    // The full text's track starts a little higher than the translation view's.
    DesignScrollColumn(textPage(), -75);
    DesignScrollColumn(allWordPage(), -15);

    TextModePicture.events().mouseMove = tk::handler(this, &Form1::TextModePicture_MouseMove);
    TextPicture.events().click = tk::handler(this, &Form1::TextPicture_Click);
    TextPicture.events().mouseDown = tk::handler(this, &Form1::TextPicture_MouseDown);
    MainPicture.events().click = tk::handler(this, &Form1::MainPicture_Click);
    MainPicture.events().mouseDown = tk::handler(this, &Form1::MainPicture_MouseDown);
    MainPicture.events().mouseMove = tk::handler(this, &Form1::MainPicture_MouseMove);
    UpCommand.events().click = tk::handler(this, &Form1::UpCommand_Click);
    DownCommand.events().click = tk::handler(this, &Form1::DownCommand_Click);
    MoveImage.events().mouseDown = tk::handler(this, &Form1::MoveImage_MouseDown);
    MoveImage.events().mouseMove = tk::handler(this, &Form1::MoveImage_MouseMove);
    AllWordModePicture.events().click = tk::handler(this, &Form1::AllWordModePicture_Click);
    AllWordModePicture.events().mouseMove = tk::handler(this, &Form1::AllWordModePicture_MouseMove);
    AllWordTextPicture.events().click = tk::handler(this, &Form1::AllWordTextPicture_Click);
    AllWordTextPicture.events().mouseDown = tk::handler(this, &Form1::AllWordTextPicture_MouseDown);
    AllWordMainPicture.events().click = tk::handler(this, &Form1::AllWordMainPicture_Click);
    AllWordMainPicture.events().mouseDown = tk::handler(this, &Form1::AllWordMainPicture_MouseDown);
    AllWordMainPicture.events().mouseMove = tk::handler(this, &Form1::AllWordMainPicture_MouseMove);
    AllWordUpCommand.events().click = tk::handler(this, &Form1::AllWordUpCommand_Click);
    AllWordDownCommand.events().click = tk::handler(this, &Form1::AllWordDownCommand_Click);
    AllWordMoveImage.events().mouseDown = tk::handler(this, &Form1::AllWordMoveImage_MouseDown);
    AllWordMoveImage.events().mouseMove = tk::handler(this, &Form1::AllWordMoveImage_MouseMove);
    // The arrow keys reach the views through these combo boxes, so scrolling by keyboard depends
    // on one of them holding the focus. That is why ResetCommand_Click and
    // EnglishTextLabel_MouseUp end by giving it to Combo1.
    Combo1.events().keyDown = tk::handler(this, &Form1::Combo1_KeyDown);
    Combo2.events().keyDown = tk::handler(this, &Form1::Combo2_KeyDown);

    // The translation view's templates stand above the page: sentence 1 starts 60 below the
    // Chinese template's bottom. Their heights are one line of each font.
    for (tk::Label *l : {&EnglishTextLabel[0], &ChineseTextLabel[0], &ChinesePointLabel[0]}) {
        l->setContainer(&MainPicture);
        // The back colour is stored although back style 0 keeps it from showing: setLook paints a
        // covered line's text and back with it. It must differ from the template's text colour,
        // because isUncovered compares a line with that colour alone and would otherwise take a
        // covered line for an uncovered one.
        l->setBackColor(kCover);
        l->setBackStyle(0);
        // This only supplies the cursor picture. The labels show it once setPointer switches them
        // to the custom pointer, which happens only for lines the reveal mode makes clickable.
        l->setMouseIcon(hand, QPoint(6, 0));
        l->setVisible(false);
    }
    EnglishTextLabel[0].setFont({QStringLiteral("Times New Roman"), 14.25});
    EnglishTextLabel[0].setCaption(QStringLiteral("what"));
    // Font and caption come before the measuring: with auto size on, the label takes the size of
    // that text, and the move below passes the measured width and height back unchanged. Moving
    // first would freeze a size taken from another font.
    EnglishTextLabel[0].setAutoSize(true);
    EnglishTextLabel[0].move(515, -345, EnglishTextLabel[0].width(), EnglishTextLabel[0].height());
    ChineseTextLabel[0].setFont({QStringLiteral("宋体"), 10.5});
    ChineseTextLabel[0].setCaption(QStringLiteral("点击"));
    ChineseTextLabel[0].setAutoSize(true);
    ChineseTextLabel[0].move(515, -135, ChineseTextLabel[0].width(), ChineseTextLabel[0].height());
    // The top is the Chinese template's -135 less the 45 twips by which the cover reaches above
    // its line, giving -180. The height of 300 leaves 210 for the line between the two margins.
    ChinesePointLabel[0].move(515, -180, 1000, 300);
    SenLine[0].setContainer(&MainPicture);
    SenLine[0].setBorderColor(tk::RGB(0, 0, 192));
    SenLine[0].setVisible(false);
    HornImage[0].setContainer(&MainPicture);
    HornImage[0].setPicture(tk::art::picture(QStringLiteral("icon.horn")));
    HornImage[0].move(150, -345, 270, 270);
    // The speaker icon is clickable in every reveal mode, so its hand is switched on here for good
    // and not by setPointer.
    HornImage[0].setMousePointer(tk::CustomPointer);
    HornImage[0].setMouseIcon(hand, QPoint(6, 0));
    HornImage[0].setVisible(false);

    // The full text's templates: the first token label starts at the right edge of the word
    // template.
    AllWordTextLabel[0].setContainer(&AllWordMainPicture);
    AllWordTextLabel[0].setFont({QStringLiteral("Times New Roman"), 14.25});
    AllWordTextLabel[0].setBackStyle(0);
    AllWordTextLabel[0].setCaption(QStringLiteral("r"));
    AllWordTextLabel[0].setAutoSize(true);
    // The template's right edge is 420 plus the measured width of its one letter, so a change of
    // font or caption here also shifts where the first token starts.
    AllWordTextLabel[0].move(420, 140, AllWordTextLabel[0].width(), AllWordTextLabel[0].height());
    AllWordTextLabel[0].setVisible(false);
    AllWordLine[0].setContainer(&AllWordMainPicture);
    AllWordLine[0].setBorderColor(tk::RGB(128, 128, 128));
    AllWordLine[0].setVisible(false);
    AllChineseLabel[0].setContainer(&AllWordMainPicture);
    AllChineseLabel[0].setFont({QStringLiteral("新宋体"), 10.5});
    AllChineseLabel[0].setBackStyle(0);
    AllChineseLabel[0].setAutoSize(true);
    AllChineseLabel[0].setVisible(false);
    SenNumLabel[0].setContainer(&AllWordMainPicture);
    SenNumLabel[0].setFont({QStringLiteral("Times New Roman"), 14.25});
    SenNumLabel[0].setBackStyle(0);
    SenNumLabel[0].setCaption(QStringLiteral("1."));
    SenNumLabel[0].setAutoSize(true);
    // Only the left edge is fixed at this point. The same holds for the speaker icon below, which
    // stands further left at 30.
    SenNumLabel[0].setLeft(230);
    SenNumLabel[0].setVisible(false);
    AllVoiceImage[0].setContainer(&AllWordMainPicture);
    AllVoiceImage[0].setPicture(tk::art::picture(QStringLiteral("icon.horn")));
    AllVoiceImage[0].setLeft(30);
    AllVoiceImage[0].setMousePointer(tk::CustomPointer);
    AllVoiceImage[0].setMouseIcon(hand, QPoint(6, 0));
    AllVoiceImage[0].setVisible(false);
    NoteImage[0].setContainer(&AllWordMainPicture);
    NoteImage[0].setPicture(tk::art::picture(QStringLiteral("icon.note")));
    NoteImage[0].setToolTipText(QStringLiteral("查看注释"));
    NoteImage[0].setVisible(false);

    // The translation panel's bottom row: its hint icon and line, written by the reveal modes,
    // and 重置.
    IconImage.load(4);
    IconImage[4].setContainer(&TextModePicture);
    IconImage[4].setPicture(tk::art::picture(QStringLiteral("icon.tip")));
    IconImage[4].move(120, 6735, 240, 240);
    IconImage[4].setVisible(true);
    Label1.load(Label1Index::RevealHint);
    // The reference is taken after the load above, since the element has to exist first.
    // PointChinese, PointEnglish and PointEnglishChinese write their captions to this same
    // element.
    tk::Label &hint = Label1[Label1Index::RevealHint];
    hint.setContainer(&TextModePicture);
    hint.setBackStyle(0);
    hint.setAutoSize(true);
    // A width of 0 is enough because auto size fits the label to its caption, and the caption is
    // still to come from the reveal mode.
    hint.move(405, 6780, 0, 180);
    hint.setVisible(true);
    ResetCommand.setContainer(&TextModePicture);
    // The row gives left, top, width, height and caption in that order.
    tk::applyPlaces({{&ResetCommand, 7485, 6660, 1200, 375, "重置"}});
    ResetCommand.setPicture(tk::art::picture(QStringLiteral("icon.reset")));
    ResetCommand.events().click = tk::handler(this, &Form1::ResetCommand_Click);

    // The sentence elements of the translation view; their copies share the handlers.
    ChinesePointLabel.events().mouseDown = tk::handler(this, &Form1::ChinesePointLabel_MouseDown);
    ChinesePointLabel.events().mouseUp = tk::handler(this, &Form1::ChinesePointLabel_MouseUp);
    // The Chinese text and the cover behind it lead to the same ChineseLine methods, so a click on
    // the cover's 45-twip margin acts like a click on the text.
    ChineseTextLabel.events().mouseDown = tk::handler(this, &Form1::ChineseTextLabel_MouseDown);
    ChineseTextLabel.events().mouseUp = tk::handler(this, &Form1::ChineseTextLabel_MouseUp);
    EnglishTextLabel.events().mouseDown = tk::handler(this, &Form1::EnglishTextLabel_MouseDown);
    EnglishTextLabel.events().mouseUp = tk::handler(this, &Form1::EnglishTextLabel_MouseUp);
    EnglishTextLabel.events().dblClick = tk::handler(this, &Form1::EnglishTextLabel_DblClick);
    HornImage.events().mouseDown = tk::handler(this, &Form1::HornImage_MouseDown);
    // Press and release belong together: the press shifts the icon by 15 twips and the release
    // shifts it back before the reading starts. Without this handler a pressed icon would stay
    // displaced and silent.
    HornImage.events().mouseUp = tk::handler(this, &Form1::HornImage_MouseUp);
}

// The column stands on the viewport's right edge: the track picture (or, with nothing to
// scroll, the idle pictures) under the buttons and the thumb.
void Form1::DesignScrollColumn(const ScrollPage &p, double trackTop)
{
    // The members of the page are references to the form's own controls, so this one method lays
    // out either view and a const page still lets them be changed.
    p.track.setContainer(&p.view);
    p.track.setPicture(tk::art::picture(QStringLiteral("scroll.track")));
    // Left 8595 plus width 270 ends at 8865, exactly the viewport's right edge. The height far
    // exceeds the viewport's 6210, and the viewport clips the rest, so a track starting slightly
    // above 0 still fills the column.
    p.track.move(8595, trackTop, 270, 21000);
    p.idleColumn.setContainer(&p.view);
    p.idleColumn.setPicture(tk::art::picture(QStringLiteral("scroll.idle")));
    p.idleColumn.move(8595, 0, 255, 21000);
    p.idleFoot.setContainer(&p.view);
    p.idleFoot.setPicture(tk::art::picture(QStringLiteral("scroll.idlefoot")));
    // The foot ends at 5430 + 765 = 6195, the same bottom edge as the down button's 5940 + 255.
    p.idleFoot.move(8595, 5430, 255, 765);
    p.thumb.setContainer(&p.view);
    p.thumb.setPicture(tk::art::picture(QStringLiteral("thumb")));
    // Top 255 is the up button's height, so the thumb rests directly beneath it;
    // ResetCommand_Click uses the same number. Between the buttons lie 5685 twips, which leaves
    // 5130 of travel for a thumb 555 high.
    p.thumb.move(8610, 255, 240, 555);
    for (tk::CommandButton *b : {&p.up, &p.down}) {
        b->setContainer(&p.view);
        // The buttons stay out of the tab order, so tabbing does not take the focus from the combo
        // box that receives the arrow keys.
        b->setTabStop(false);
    }
    p.up.setPicture(tk::art::picture(QStringLiteral("scroll.up")));
    p.up.move(8610, 0, 240, 255);
    p.down.setPicture(tk::art::picture(QStringLiteral("scroll.down")));
    p.down.move(8610, 5940, 240, 255);
}
