/*
 * Exercises the control array, which grows indexed controls from a template at element 0. Loading
 * an index makes a hidden copy of the template's present state, unloading takes it out again, and
 * one set of event handlers serves the elements and is told the index. The fixture builds a form,
 * a panel in it and a styled label template in the panel, and its tests compare loaded copies with
 * that template. The last test applies the same copying to lines, images and picture boxes, which
 * carry other properties.
 */
#include "tests/harness/qt_printers.h"
#include "tests/toolkit/test_controls_support.h"

#include "toolkit/controlarray.h"
#include "toolkit/form.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/line.h"
#include "toolkit/picturebox.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using testsupport::font;

// A word template as the sentence panels have them: placed, styled, hidden.
struct ArrayFixture : ::testing::Test {
    // Members are destroyed in reverse order, so the labels go before the panel that holds them,
    // and the panel before the form.
    tk::Form form;
    tk::PictureBox panel;
    tk::ControlArray<tk::Label> words{QStringLiteral("SenWordLabel")};

    void SetUp() override
    {
        form.setBorderStyle(0);
        form.move(0, 0, 6000, 4500);
        panel.setContainer(&form);
        panel.move(0, 0, 6000, 4500);
        tk::Label &t = words[0];
        t.setContainer(&panel);
        // The zero size is only a start: with auto-size on, the caption set below decides width
        // and height.
        t.move(135, 675, 0, 0);
        t.setBackStyle(0);
        t.setForeColor(tk::RGB(0, 0, 0));
        t.setFont(font("Arial", 18));
        t.setAutoSize(true);
        t.setCaption(QStringLiteral("w"));
        QPixmap hand(32, 32);
        hand.fill(Qt::black);
        t.setMouseIcon(hand, QPoint(6, 0));
        t.setMousePointer(tk::CustomPointer);
        t.setToolTipText(QStringLiteral("点击查词"));
        t.setVisible(false);
    }
};

TEST_F(ArrayFixture, LoadCopiesElementZeroAsItIsAtThatMoment)
{
    words[0].setVisible(true); // a shown template still gives hidden copies
    ASSERT_TRUE(words.load(1));
    const tk::Label &t = words[0];
    const tk::Label &e = words[1];
    EXPECT_FALSE(e.visible());
    EXPECT_EQ(e.index(), 1);
    EXPECT_EQ(e.name(), QStringLiteral("SenWordLabel"));
    EXPECT_EQ(e.container(), &panel);
    EXPECT_EQ(e.caption(), t.caption());
    EXPECT_EQ(e.font(), t.font());
    EXPECT_EQ(e.left(), t.left());
    EXPECT_EQ(e.top(), t.top());
    EXPECT_EQ(e.width(), t.width());
    EXPECT_EQ(e.height(), t.height());
    EXPECT_EQ(e.foreColor(), t.foreColor());
    EXPECT_EQ(e.backStyle(), 0);
    EXPECT_TRUE(e.autoSize());
    EXPECT_EQ(e.mousePointer(), tk::CustomPointer);
    ASSERT_NE(e.mouseIcon(), nullptr);
    EXPECT_EQ(e.mouseIconHotSpot(), QPoint(6, 0));
    EXPECT_EQ(e.toolTipText(), t.toolTipText());

    // A later change of the template reaches only elements loaded after it.
    words[0].setFontName(QStringLiteral("Times New Roman"));
    words[0].setCaption(QStringLiteral("x"));
    ASSERT_TRUE(words.load(2));
    EXPECT_EQ(words[1].font().name, QStringLiteral("Arial"));
    EXPECT_EQ(words[2].font().name, QStringLiteral("Times New Roman"));
    EXPECT_EQ(words[2].caption(), QStringLiteral("x"));
    // Each element is its own control afterwards.
    words[2].setCaption(QStringLiteral("hello"));
    // Auto-size was copied too, so the longer caption widens this element alone.
    EXPECT_GT(words[2].width(), words[1].width());
    EXPECT_EQ(words[1].caption(), QStringLiteral("w"));
}

TEST_F(ArrayFixture, ErrorsAreAnswersAndLeaveTheArrayAsItWas)
{
    // Element 0 is the template and can be neither unloaded nor loaded; 3 is not loaded yet, and
    // -1 and 40000 are refused as indexes.
    EXPECT_FALSE(words.unload(0));
    EXPECT_FALSE(words.unload(3));
    EXPECT_FALSE(words.load(0));
    EXPECT_FALSE(words.load(-1));
    EXPECT_FALSE(words.load(40000));
    EXPECT_FALSE(words.lastError().isEmpty());
    EXPECT_EQ(words.ubound(), 0);
    EXPECT_EQ(words.count(), 1);
    // For a missing element operator[] throws, while at() returns null for the caller to test.
    EXPECT_THROW(words[1], tk::MissingElement);
    EXPECT_EQ(words.at(1), nullptr);

    ASSERT_TRUE(words.load(1));
    EXPECT_FALSE(words.load(1));
    ASSERT_TRUE(words.load(3)); // gaps are allowed
    // Both numbers are 3 for different reasons: ubound() is the highest index, count() the number
    // of elements, here 0, 1 and 3.
    EXPECT_EQ(words.ubound(), 3);
    EXPECT_FALSE(words.exists(2));
    EXPECT_EQ(words.count(), 3);
    std::vector<int> seen;
    // Iteration goes up by index and steps over the gap at 2.
    for (tk::Label &l : words)
        seen.push_back(l.index());
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 3}));

    // Unloading takes the element out of its container; loading it again makes a fresh copy.
    const size_t children = panel.children().size();
    words[3].setCaption(QStringLiteral("changed"));
    ASSERT_TRUE(words.unload(3));
    EXPECT_EQ(panel.children().size(), children - 1);
    // The highest index drops past the gap, from 3 to 1.
    EXPECT_EQ(words.ubound(), 1);
    ASSERT_TRUE(words.load(3));
    EXPECT_EQ(words[3].caption(), QStringLiteral("w"));
    words.unloadAll();
    EXPECT_EQ(words.ubound(), 0);
    EXPECT_EQ(words.count(), 1);
    EXPECT_EQ(panel.children().size(), 1u);
}

TEST_F(ArrayFixture, HandlersAreSharedAndReceiveTheIndex)
{
    std::vector<int> clicked;
    words.events().click = [&](int i) { clicked.push_back(i); };
    for (int i = 1; i <= 3; ++i)
        ASSERT_TRUE(words.load(i));
    // Side by side, shown; a click on the third one.
    for (int i = 1; i <= 3; ++i) {
        words[i].move(1500.0 * i, 1500, 1500, 600);
        words[i].setVisible(true);
    }
    form.show();
    // At 15 twips a pixel, element 3 starts at x 4500, pixel 300, and y 1500 is pixel 100, so the
    // click at (310, 105) lands just inside it.
    testsupport::click(panel.containerWidget(), QPoint(3 * 100 + 10, 105));
    words[1].raiseClick();
    EXPECT_EQ(clicked, (std::vector<int>{3, 1}));
    // The elements hand out the array's own Events object, so a handler set through one of them is
    // set for them all.
    EXPECT_EQ(&words[2].events(), &words.events());
}

TEST(Arrays, LinesImagesAndWindowedElementsCopyTheirOwnProperties)
{
    tk::Form form;
    tk::ControlArray<tk::Line> lines(QStringLiteral("SenLine"));
    lines[0].setContainer(&form);
    lines[0].setPoints(300, 900, 45, 600); // drawn right to left, upwards
    lines[0].setBorderColor(tk::RGB(128, 128, 128));
    lines[0].setBorderWidth(2);
    ASSERT_TRUE(lines.load(1));
    // The end points must come across unsorted; a copy of the bounding box alone would lose the
    // line's direction.
    EXPECT_EQ(lines[1].x1(), 300);
    EXPECT_EQ(lines[1].y1(), 900);
    EXPECT_EQ(lines[1].x2(), 45);
    EXPECT_EQ(lines[1].y2(), 600);
    EXPECT_EQ(lines[1].borderColor(), tk::RGB(128, 128, 128));
    EXPECT_EQ(lines[1].borderWidth(), 2);
    EXPECT_FALSE(lines[1].visible());

    QPixmap horn(20, 16);
    horn.fill(Qt::red);
    tk::ControlArray<tk::Image> icons(QStringLiteral("HornImage"));
    icons[0].setContainer(&form);
    icons[0].setPicture(horn);
    ASSERT_TRUE(icons.load(1));
    EXPECT_EQ(icons[1].picture().cacheKey(), horn.cacheKey()); // shared, not copied
    // The image took the size of its picture: 20 pixels are 300 twips.
    EXPECT_EQ(icons[1].width(), 300);

    tk::ControlArray<tk::PictureBox> boxes(QStringLiteral("Picture"));
    boxes[0].setContainer(&form);
    boxes[0].move(150, 150, 1500, 750);
    boxes[0].setBackColor(tk::RGB(1, 2, 3));
    ASSERT_TRUE(boxes.load(1));
    // A picture box has a widget of its own, so the copy needs a second one under the same parent,
    // at the same place: 150 twips are 10 pixels, 1500 x 750 are 100 x 50.
    EXPECT_EQ(boxes[1].widget()->parentWidget(), form.containerWidget());
    EXPECT_EQ(boxes[1].widget()->geometry(), QRect(10, 10, 100, 50));
    EXPECT_EQ(boxes[1].backColor(), tk::RGB(1, 2, 3));
    // isHidden() is asked because the form was never shown, and isVisible() would be false for a
    // shown box as well.
    EXPECT_TRUE(boxes[1].widget()->isHidden());
}

} // namespace
