// The input controls drawn offscreen, laid out as a panel of the programs: the grab shows
// them (written to the temporary folder for a look) and the button states differ visibly.
#include "tests/toolkit/test_inputs_events.h"

#include "artwork/artwork.h"
#include "tests/harness/image_ink.h"
#include "toolkit/checkbox.h"
#include "toolkit/combobox.h"
#include "toolkit/commandbutton.h"
#include "toolkit/form.h"
#include "toolkit/frame.h"
#include "toolkit/label.h"
#include "toolkit/listbox.h"
#include "toolkit/optionbutton.h"
#include "toolkit/picturebox.h"
#include "toolkit/textbox.h"
#include "toolkit/treeview.h"
#include "toolkit/vscrollbar.h"

#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// How many pixels of a rectangle differ between two images of the same size.
int differingPixels(const QImage &a, const QImage &b, const QRect &r)
{
    // The rectangle must lie inside both images, since every one of its pixels is read from each.
    // QRect's bottom and right are the last row and column inside it, hence the inclusive loops: a
    // rectangle 80 wide from 0 runs x from 0 to 79.
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                ++n;
    return n;
}

TEST(InputsLook, PanelOfControlsGrabsOffscreen)
{
    // The form and the image list are declared ahead of the controls that take their addresses, so
    // they are destroyed after them.
    tk::Form form;
    form.setBorderStyle(0);
    // Measures are in units of 15 to the pixel: 9600 by 6300 becomes the 640 by 420 expected of
    // the grab below.
    form.move(0, 0, 9600, 6300);
    form.setBackColor(tk::RGB(236, 242, 250));

    // The nodes below name these pictures by position counted from one, so the order of adding
    // matters: 1 is the lesson, 2 the book.
    tk::ImageList images;
    images.add(tk::art::picture(QStringLiteral("tree.lesson")));
    images.add(tk::art::picture(QStringLiteral("tree.book")));
    tk::TreeView tree;
    tree.setContainer(&form);
    tree.move(75, 75, 2885, 6150);
    tree.setFontName(QStringLiteral("新宋体"));
    tree.setImageList(&images);
    const char *books[] = {"新英语900句", "英语900句经典版", "常用英语会话", "英语口语8000句"};
    for (const char *b : books) {
        const QString name = QString::fromUtf8(b);
        // The book's name is both its key and its text. The lessons then pass that key as their
        // parent and have no key of their own.
        tree.nodes().add({}, name, name, 2);
        for (int k = 1; k <= 4; ++k)
            tree.nodes().add(name, {}, QStringLiteral("Lesson %1 问候与介绍").arg(k), 1);
    }
    tree.setBackColor(tk::RGB(255, 255, 255));
    // Each book adds five nodes, itself and four lessons. Counted from one in that order, 6 is the
    // second book and 8 its Lesson 2, the lesson named in the title.
    tree.setSelectedItem(8);

    tk::PictureBox panel;
    panel.setContainer(&form);
    panel.move(3060, 75, 6450, 6150);
    panel.setBackColor(tk::RGB(255, 255, 255));

    tk::Label title;
    title.setContainer(&panel);
    title.move(150, 120, 5000, 300);
    title.setCaption(QStringLiteral("Lesson 2 问候与介绍"));
    title.setFontSize(10.5);
    title.setFontBold(true);

    tk::TextBox line;
    line.setContainer(&panel);
    line.move(150, 540, 4200, 360);
    line.setFontName(QStringLiteral("Times New Roman"));
    line.setFontSize(14.25);
    line.setText(QStringLiteral("I'm fine, thank you."));
    // Offsets count from zero: I, apostrophe, m and the space take 0 to 3, so start 4 with length
    // 4 selects "fine".
    line.setSelStart(4);
    line.setSelLength(4);

    tk::TextBox note(true);
    note.setContainer(&panel);
    note.move(150, 1020, 4200, 900);
    note.setForeColor(tk::RGB(128, 128, 128));
    note.setText(QStringLiteral("笔记：注意 fine 的读音。\r\n第二行笔记"));

    tk::ComboBox combo;
    combo.setContainer(&panel);
    combo.move(4500, 540, 1650, 330);
    for (int i = 0; i <= 10; ++i)
        combo.addItem(QString::number(i));
    combo.setListIndex(3);

    tk::ListBox list;
    list.setContainer(&panel);
    list.move(4500, 1020, 1650, 900);
    for (const char *s : {"第一课", "第二课", "第三课", "第四课"})
        list.addItem(QString::fromUtf8(s));
    list.setListIndex(1);

    tk::CheckBox check;
    check.setContainer(&panel);
    check.move(150, 2040, 1800, 300);
    check.setCaption(QStringLiteral("显示中文"));
    check.setValue(1);

    tk::Frame frame;
    frame.setContainer(&panel);
    frame.move(2100, 2040, 2250, 1080);
    frame.setCaption(QStringLiteral("发音引擎"));
    // The option buttons sit in the frame, so their positions count from its corner and not the
    // panel's. The lower one ends at 660 + 300 = 960, within the frame's 1080.
    tk::OptionButton opt4, opt3;
    opt4.setContainer(&frame);
    opt4.move(150, 300, 1800, 300);
    opt4.setCaption(QStringLiteral("默认引擎"));
    opt3.setContainer(&frame);
    opt3.move(150, 660, 1800, 300);
    opt3.setCaption(QStringLiteral("备用引擎"));
    opt3.setValue(true);

    tk::VScrollBar scroll;
    scroll.setContainer(&panel);
    scroll.move(6150, 0, 255, 6150);
    scroll.setMax(100);
    scroll.setValue(30);

    struct ButtonLook {
        const char *caption;
        const char *icon;
        double left;
        bool enabled;
    };
    // Lefts step by 1275, a button's width of 1200 and a gap of 75. The second entry must stay the
    // disabled one, because the checks at the end pick it by index.
    const ButtonLook looks[] = {
        {"首句", "icon.first", 150, true},
        {"上一句", "icon.back", 1425, false},
        {"下一句", "icon.next", 2700, true},
        {"朗读", "icon.read", 3975, true},
    };
    std::vector<std::unique_ptr<tk::CommandButton>> buttons;
    for (const ButtonLook &s : looks) {
        auto b = std::make_unique<tk::CommandButton>();
        b->setContainer(&panel);
        b->move(s.left, 3420, 1200, 375);
        b->setCaption(QString::fromUtf8(s.caption));
        b->setPicture(tk::art::picture(QString::fromLatin1(s.icon)));
        b->setEnabled(s.enabled);
        buttons.push_back(std::move(b));
    }
    tk::CommandButton plain, iconOnly, tinted;
    plain.setContainer(&panel);
    plain.move(150, 3960, 1200, 375);
    plain.setCaption(QStringLiteral(" 全文朗读(&R)"));
    iconOnly.setContainer(&panel);
    iconOnly.move(1425, 3960, 375, 375);
    iconOnly.setPicture(tk::art::picture(QStringLiteral("icon.play")));
    iconOnly.setToolTipText(QStringLiteral("复读当前句子"));
    // The same size as the plain button, so that one position can be compared in both faces at the
    // end.
    tinted.setContainer(&panel);
    tinted.move(1875, 3960, 1200, 375);
    tinted.setBackColor(tk::RGB(250, 225, 200));
    tinted.setCaption(QStringLiteral("确定"));

    form.show();
    // Handles the events that showing the form has queued, so the grab finds the panel laid out.
    QApplication::processEvents();
    const QImage shot = form.widget()->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.size(), QSize(640, 420));
    const QString path = QDir::temp().filePath(QStringLiteral("tk_inputs.png"));
    EXPECT_TRUE(shot.save(path));

    // The disabled button is drawn differently from its enabled neighbours, its picture and
    // caption included, and a tinted button differs from the skinned face.
    const QImage enabledFace = buttons[0]->widget()->grab().toImage();
    // Must be grabbed before the button is enabled again. Comparing one button with itself leaves
    // its state as the difference, where a neighbour would also differ in caption and picture.
    const QImage disabledFace = buttons[1]->widget()->grab().toImage();
    buttons[1]->setEnabled(true);
    const QImage reenabledFace = buttons[1]->widget()->grab().toImage();
    // The pixel count reads both images over one rectangle, so unequal sizes have to stop the test
    // first.
    ASSERT_EQ(disabledFace.size(), reenabledFace.size());
    EXPECT_GT(differingPixels(disabledFace, reenabledFace, disabledFace.rect()), 100);
    EXPECT_EQ(enabledFace.size(), reenabledFace.size());
    const QImage plainFace = plain.widget()->grab().toImage();
    const QImage tintedFace = tinted.widget()->grab().toImage();
    // Samples a point near the lower left corner, a few pixels in from the edges: row 21 of a face
    // 25 pixels high.
    EXPECT_NE(plainFace.pixel(3, plainFace.height() - 4), tintedFace.pixel(3, tintedFace.height() - 4));
}

TEST(InputsLook, PressedAndHoverFacesDifferFromTheNormalOne)
{
    tk::CommandButton b;
    // The three components differ, so a disabled face that merely kept this colour would fail the
    // grey check below.
    b.setBackColor(tk::RGB(200, 220, 240));
    using S = tk::CommandButton;
    const S::Face normal = b.faceFor(S::Normal), hover = b.faceFor(S::Hover), pressed = b.faceFor(S::Pressed),
                  disabled = b.faceFor(S::Disabled);
    EXPECT_NE(normal.border, hover.border);
    EXPECT_NE(normal.top, pressed.top);
    EXPECT_NE(normal.text, disabled.text);
    // A disabled face is grey whatever the back colour.
    EXPECT_EQ(disabled.top.red(), disabled.top.green());
    EXPECT_EQ(disabled.top.green(), disabled.top.blue());
}

// A one-line box taller than its line centres the line, unless it is to draw it at its top; a
// multi-line box starts at its top either way.
TEST(InputsLook, AOneLineBoxDrawsItsLineCentredOrAtItsTop)
{
    tk::Form form;
    form.setBorderStyle(0);
    form.move(0, 0, 6000, 3000);
    tk::TextBox centred, atTop, several(true);
    double top = 0;
    for (tk::TextBox *box : {&centred, &atTop, &several}) {
        box->setContainer(&form);
        // A height of 990 is 66 pixels, and the step of 1000 keeps the boxes from overlapping.
        box->move(0, top, 6000, 990);
        // Without a border, the rows of ink found below belong to the text.
        box->setBorderStyle(0);
        box->setFont({QStringLiteral("Times New Roman"), 14.25});
        box->setText(QStringLiteral("Hello"));
        top += 1000;
    }
    atTop.setTextAtTop(true);
    several.setTextAtTop(true);
    form.show();
    QApplication::processEvents();
    const int line = QFontMetrics(centred.widget()->font()).height();
    const auto inkRows = [](const tk::TextBox &box) {
        const QImage shot = box.widget()->grab().toImage();
        return harness::inkRows(shot, shot.rect());
    };
    const auto [cFirst, cLast] = inkRows(centred);
    const auto [tFirst, tLast] = inkRows(atTop);
    const auto [mFirst, mLast] = inkRows(several);
    const int height = centred.widget()->height();
    // In a box hardly taller than its line, centred and top-aligned text would fall on nearly the
    // same rows and the checks could not tell them apart.
    ASSERT_GT(height, 2 * line);
    ASSERT_GE(cFirst, 0);
    // The middle of the ink is not quite that of the line, as "Hello" has tall letters but none
    // reaching below the baseline, so a few pixels are allowed.
    EXPECT_NEAR((cFirst + cLast) / 2.0, height / 2.0, 3);
    EXPECT_GE(tFirst, 0);
    EXPECT_LT(tLast, line + 3);
    EXPECT_EQ(tFirst, mFirst);
    EXPECT_EQ(tLast, mLast);
}

// A button without its focus frame looks the same focused and not.
TEST(InputsLook, AFocusedButtonShowsItsFrameUnlessItHasNone)
{
    tk::Form form;
    form.setBorderStyle(0);
    form.move(0, 0, 3000, 1500);
    tk::CommandButton framed, frameless;
    frameless.setFocusFrame(false);
    double left = 0;
    for (tk::CommandButton *b : {&framed, &frameless}) {
        b->setContainer(&form);
        b->move(left, 0, 1200, 375);
        b->setCaption(QStringLiteral("+"));
        left += 1500;
    }
    // Gives the focus somewhere to go, so that both buttons can be grabbed without it.
    tk::TextBox elsewhere;
    elsewhere.setContainer(&form);
    elsewhere.move(0, 600, 1200, 375);
    form.show();
    QApplication::processEvents();
    for (tk::CommandButton *b : {&framed, &frameless}) {
        SCOPED_TRACE(b->focusFrame() ? "framed" : "frameless");
        // On the second pass the framed button still has the focus from the first, so it is moved
        // away before the unfocused grab.
        ASSERT_TRUE(elsewhere.setFocus());
        QApplication::processEvents();
        ASSERT_FALSE(b->hasFocus());
        const QImage unfocused = b->widget()->grab().toImage();
        ASSERT_TRUE(b->setFocus());
        QApplication::processEvents();
        ASSERT_TRUE(b->hasFocus());
        const QImage focused = b->widget()->grab().toImage();
        // Checks both ways: the framed button's images must differ (false equals false), and the
        // frameless one's must match in every pixel (true equals true).
        EXPECT_EQ(focused == unfocused, !b->focusFrame());
    }
}

} // namespace
