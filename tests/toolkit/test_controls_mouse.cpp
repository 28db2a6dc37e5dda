#include "tests/harness/qt_printers.h"
#include "tests/toolkit/test_controls_support.h"
#include "toolkit/controlarray.h"
#include "toolkit/form.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/picturebox.h"
#include "toolkit/shape.h"

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <vector>

namespace {

using testsupport::click;
using testsupport::mouse;

// Two overlapping labels and a shape over both on a 300 x 200 px form; every event recorded.
struct HitFixture : ::testing::Test {
    tk::Form form;
    tk::Label bottom, top;
    tk::Shape shape;
    std::vector<QString> log;

    void record(tk::Control &c, const QString &name)
    {
        tk::Events &e = c.events();
        e.click = [this, name](int) { log.push_back(name + QStringLiteral(".Click")); };
        e.dblClick = [this, name](int) { log.push_back(name + QStringLiteral(".DblClick")); };
        e.mouseDown = [this, name](int, int b, int s, double x, double y) {
            log.push_back(QStringLiteral("%1.MouseDown(%2,%3,%4,%5)").arg(name).arg(b).arg(s).arg(x).arg(y));
        };
        e.mouseUp = [this, name](int, int b, int, double x, double y) {
            log.push_back(QStringLiteral("%1.MouseUp(%2,%3,%4)").arg(name).arg(b).arg(x).arg(y));
        };
        e.mouseMove = [this, name](int, int, int, double x, double y) {
            log.push_back(QStringLiteral("%1.MouseMove(%2,%3)").arg(name).arg(x).arg(y));
        };
    }

    void SetUp() override
    {
        form.setBorderStyle(0);
        form.move(0, 0, 4500, 3000);
        for (tk::Control *c : {static_cast<tk::Control *>(&bottom), static_cast<tk::Control *>(&top),
                               static_cast<tk::Control *>(&shape)})
            c->setContainer(&form);
        bottom.move(300, 300, 1500, 600); // px 20..120 x 20..60
        top.move(1200, 450, 1500, 600);   // px 80..180 x 30..70
        shape.move(0, 0, 4500, 3000);     // covers everything, takes no mouse
        record(form, QStringLiteral("Form"));
        record(bottom, QStringLiteral("Bottom"));
        record(top, QStringLiteral("Top"));
        form.show();
    }
    QWidget *w() { return form.widget(); }
};

TEST_F(HitFixture, TopmostVisibleChildGetsTheMouseShapesAreTransparent)
{
    EXPECT_EQ(form.windowlessAt(1350, 600), &top);    // overlap: the one created later
    EXPECT_EQ(form.windowlessAt(450, 600), &bottom);  // only the bottom label
    EXPECT_EQ(form.windowlessAt(4000, 2500), nullptr); // only the shape
    EXPECT_EQ(form.windowlessAt(1800, 450), &top);    // left/top edges belong to the label
    EXPECT_EQ(form.windowlessAt(2700, 600), nullptr); // right edge does not

    top.zOrder(1);
    EXPECT_EQ(form.windowlessAt(1350, 600), &bottom);
    top.zOrder(0);
    EXPECT_EQ(form.windowlessAt(1350, 600), &top);
    top.setVisible(false);
    EXPECT_EQ(form.windowlessAt(1350, 600), &bottom);
}

TEST_F(HitFixture, ClickSequenceWithCoordinatesRelativeToTheControl)
{
    click(w(), QPoint(90, 40)); // inside both: the top one, at (10, 10) px of it
    const std::vector<QString> expected = {QStringLiteral("Top.MouseDown(1,0,150,150)"),
                                           QStringLiteral("Top.MouseUp(1,150,150)"), QStringLiteral("Top.Click")};
    EXPECT_EQ(log, expected);

    log.clear();
    click(w(), QPoint(250, 150), Qt::RightButton); // on the form itself, through the shape
    const std::vector<QString> onForm = {QStringLiteral("Form.MouseDown(2,0,3750,2250)"),
                                         QStringLiteral("Form.MouseUp(2,3750,2250)"), QStringLiteral("Form.Click")};
    EXPECT_EQ(log, onForm);
}

TEST_F(HitFixture, TheControlPressedKeepsTheMouseUntilRelease)
{
    mouse(w(), QEvent::MouseButtonPress, QPoint(30, 30));
    mouse(w(), QEvent::MouseMove, QPoint(250, 150));
    mouse(w(), QEvent::MouseButtonRelease, QPoint(250, 150));
    const std::vector<QString> expected = {QStringLiteral("Bottom.MouseDown(1,0,150,150)"),
                                           QStringLiteral("Bottom.MouseMove(3450,1950)"),
                                           QStringLiteral("Bottom.MouseUp(1,3450,1950)")};
    EXPECT_EQ(log, expected); // released outside: no Click

    // A release that never arrives (a pop-up menu took it) does not keep the capture.
    log.clear();
    mouse(w(), QEvent::MouseButtonPress, QPoint(30, 30), Qt::RightButton);
    mouse(w(), QEvent::MouseButtonPress, QPoint(170, 60));
    mouse(w(), QEvent::MouseButtonRelease, QPoint(170, 60));
    EXPECT_EQ(log.back(), QStringLiteral("Top.Click"));
    EXPECT_TRUE(log[1].startsWith(QStringLiteral("Top.MouseDown")));
}

TEST_F(HitFixture, DisabledChildCoversWhatIsBeneathAndTheFormGetsTheEvent)
{
    top.setEnabled(false);
    click(w(), QPoint(90, 40));
    ASSERT_EQ(log.size(), 3u);
    EXPECT_TRUE(log[0].startsWith(QStringLiteral("Form.MouseDown")));
    EXPECT_EQ(log[2], QStringLiteral("Form.Click"));
    // A hidden one is not there at all.
    log.clear();
    top.setEnabled(true);
    top.setVisible(false);
    click(w(), QPoint(90, 40));
    EXPECT_EQ(log.back(), QStringLiteral("Bottom.Click"));
}

TEST_F(HitFixture, DoubleClickReplacesTheSecondMouseDown)
{
    mouse(w(), QEvent::MouseButtonPress, QPoint(30, 30));
    mouse(w(), QEvent::MouseButtonRelease, QPoint(30, 30));
    mouse(w(), QEvent::MouseButtonDblClick, QPoint(30, 30));
    mouse(w(), QEvent::MouseButtonRelease, QPoint(30, 30));
    const std::vector<QString> expected = {
        QStringLiteral("Bottom.MouseDown(1,0,150,150)"), QStringLiteral("Bottom.MouseUp(1,150,150)"),
        QStringLiteral("Bottom.Click"), QStringLiteral("Bottom.DblClick"), QStringLiteral("Bottom.MouseUp(1,150,150)")};
    EXPECT_EQ(log, expected);
}

TEST(Mouse, AHandlerMayUnloadTheElementItIsRunningFor)
{
    tk::Form form;
    form.setBorderStyle(0);
    form.move(0, 0, 3000, 3000);
    tk::ControlArray<tk::Label> words(QStringLiteral("Word"));
    words[0].setContainer(&form);
    words[0].move(0, 0, 1500, 1500);
    words[0].setVisible(false);
    ASSERT_TRUE(words.load(1));
    words[1].setVisible(true);
    int clicks = 0;
    words.events().mouseDown = [&](int i, int, int, double, double) { words.unload(i); };
    words.events().click = [&](int) { ++clicks; };
    form.show();
    click(form.widget(), QPoint(10, 10));
    EXPECT_FALSE(words.exists(1));
    EXPECT_EQ(clicks, 0);
}

TEST(Mouse, PointerFollowsTheChildUnderIt)
{
    tk::Form form;
    form.setBorderStyle(0);
    form.move(0, 0, 3000, 3000);
    tk::Label word;
    word.setContainer(&form);
    word.move(0, 0, 1500, 1500);
    QPixmap hand(32, 32);
    hand.fill(Qt::black);
    word.setMouseIcon(hand, QPoint(6, 0));
    word.setMousePointer(tk::CustomPointer);
    form.show();
    mouse(form.widget(), QEvent::MouseMove, QPoint(10, 10), Qt::NoButton);
    EXPECT_EQ(form.widget()->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(form.widget()->cursor().hotSpot(), QPoint(6, 0));
    mouse(form.widget(), QEvent::MouseMove, QPoint(150, 150), Qt::NoButton);
    EXPECT_EQ(form.widget()->cursor().shape(), Qt::ArrowCursor);
}

TEST(Geometry, TwipsArePixelsTimesFifteenForBothKinds)
{
    EXPECT_EQ(tk::toPixels(1500), 100);
    EXPECT_EQ(tk::toPixels(7), 0);
    EXPECT_EQ(tk::toPixels(8), 1);
    EXPECT_EQ(tk::toPixels(-1500), -100);
    EXPECT_EQ(tk::toPixels(-8), -1);
    EXPECT_EQ(tk::toTwips(13), 195);

    tk::Form form;
    form.move(1500, 750, 6000, 4500);
    EXPECT_EQ(form.widget()->geometry(), QRect(100, 50, 400, 300));
    EXPECT_EQ(form.scaleWidth(), 6000);

    tk::PictureBox box;
    box.setBorderStyle(0);
    box.setContainer(&form);
    box.move(1500, 750, 3000, 1500);
    EXPECT_EQ(box.widget()->parentWidget(), form.containerWidget());
    EXPECT_EQ(box.widget()->geometry(), QRect(100, 50, 200, 100));
    box.setBorderStyle(1);
    EXPECT_EQ(box.scaleWidth(), 3000 - 60); // two pixels of border each side

    tk::Label label;
    label.setContainer(&box);
    label.move(-150, 300, 1500, 225);
    EXPECT_EQ(label.pixelRect(), QRect(-10, 20, 100, 15));
    // Twips the program set are kept exactly, even where they are not whole pixels.
    label.setLeft(100);
    EXPECT_EQ(label.left(), 100);
}

TEST(Visibility, EffectiveVisibilityAsksEveryContainerAbove)
{
    tk::Form form;
    tk::PictureBox outer, inner;
    tk::Label label;
    outer.setContainer(&form);
    inner.setContainer(&outer);
    label.setContainer(&inner);
    EXPECT_FALSE(label.isEffectivelyVisible()); // the form is not shown yet
    form.show();
    EXPECT_TRUE(label.isEffectivelyVisible());
    outer.setVisible(false);
    EXPECT_TRUE(label.visible());
    EXPECT_FALSE(label.isEffectivelyVisible());
    EXPECT_FALSE(inner.isEffectivelyVisible());
    outer.setVisible(true);
    label.setVisible(false);
    EXPECT_FALSE(label.isEffectivelyVisible());
    EXPECT_TRUE(inner.isEffectivelyVisible());
    form.hide();
    EXPECT_FALSE(inner.isEffectivelyVisible());
}

// A view scrolls by moving an inner picture box to a negative Top inside an outer one: only
// what lies inside the outer box shows, windowed or windowless.
TEST(Containers, NestedPictureBoxAtNegativeOffsetIsClipped)
{
    tk::Form form;
    form.setBorderStyle(0);
    form.move(0, 0, 6000, 4500);
    form.setBackColor(tk::RGB(255, 255, 255));
    tk::PictureBox viewport, page;
    viewport.setContainer(&form);
    viewport.setBorderStyle(0);
    viewport.setBackColor(tk::RGB(0, 0, 255));
    viewport.move(150, 150, 3000, 1500); // px 10..210 x 10..110
    page.setContainer(&viewport);
    page.setBorderStyle(0);
    page.setBackColor(tk::RGB(255, 255, 0));
    page.move(0, -1500, 3000, 6000); // scrolled down by 100 px

    tk::Label above, straddling, below;
    for (tk::Label *l : {&above, &straddling, &below}) {
        l->setContainer(&page);
        l->setBackColor(tk::RGB(255, 0, 0));
    }
    above.move(0, 0, 1500, 750);          // page y 0..50: scrolled out of view
    straddling.move(0, 2700, 1500, 600);  // page y 180..220: viewport y 80..120, half shown
    below.move(0, 4500, 1500, 300);       // page y 300..320: below the viewport

    form.show();
    const QImage img = testsupport::grabbed(form.widget());
    EXPECT_EQ(img.pixelColor(50, 15), QColor(255, 255, 0));   // page, where `above` would be
    EXPECT_EQ(img.pixelColor(50, 100), QColor(255, 0, 0));    // the visible half of `straddling`
    EXPECT_EQ(img.pixelColor(50, 115), QColor(255, 255, 255)); // below the viewport: the form
    EXPECT_EQ(img.pixelColor(50, 215), QColor(255, 255, 255)); // `below` nowhere
    EXPECT_EQ(img.pixelColor(5, 5), QColor(255, 255, 255));

    // Scrolling moves what shows.
    page.setTop(0);
    const QImage scrolled = testsupport::grabbed(form.widget());
    EXPECT_EQ(scrolled.pixelColor(50, 15), QColor(255, 0, 0));
    EXPECT_EQ(scrolled.pixelColor(50, 100), QColor(255, 255, 0));
}

TEST(Containers, WindowedChildrenStayAboveWindowlessOnes)
{
    tk::Form form;
    form.setBorderStyle(0);
    form.move(0, 0, 3000, 3000);
    tk::PictureBox box;
    box.setContainer(&form);
    box.setBorderStyle(0);
    box.setBackColor(tk::RGB(0, 0, 255));
    box.move(0, 0, 1500, 1500);
    tk::Label label; // created later and brought to the front, yet under the box
    label.setContainer(&form);
    label.setBackColor(tk::RGB(255, 0, 0));
    label.move(0, 0, 3000, 3000);
    label.zOrder(0);
    form.show();
    const QImage img = testsupport::grabbed(form.widget());
    EXPECT_EQ(img.pixelColor(50, 50), QColor(0, 0, 255));
    EXPECT_EQ(img.pixelColor(150, 150), QColor(255, 0, 0));
}

TEST(Containers, ChildrenOutliveOrPrecedeTheirContainerSafely)
{
    auto label = std::make_unique<tk::Label>();
    auto box = std::make_unique<tk::PictureBox>();
    {
        tk::Form form;
        box->setContainer(&form);
        label->setContainer(box.get());
        EXPECT_EQ(form.children().size(), 1u);
    } // the form goes first: the box's widget is handed back, not deleted
    EXPECT_EQ(box->container(), nullptr);
    EXPECT_EQ(box->widget()->parentWidget(), nullptr);
    box.reset(); // then the box: the label forgets it
    EXPECT_EQ(label->container(), nullptr);
    label->setCaption(QStringLiteral("still fine"));
}

} // namespace

// A lesson loads, raises, lowers and unloads thousands of children in one container; the
// order painted and hit-tested must stay exactly the order of those calls, however the list
// keeps it.
TEST(Containers, ZOrderFollowsEveryChangeOfManyChildren)
{
    tk::Form form;
    form.setBorderStyle(0);
    form.move(0, 0, 3000, 3000);
    constexpr int kLabels = 400;
    std::vector<std::unique_ptr<tk::Label>> labels(kLabels);
    std::list<const tk::Control *> model; // back first
    unsigned seed = 12345;
    const auto next = [&seed](unsigned n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % n;
    };
    const auto expectSameOrder = [&](int step) {
        const std::vector<tk::Control *> children = form.children();
        ASSERT_EQ(std::vector<const tk::Control *>(children.begin(), children.end()),
                  std::vector<const tk::Control *>(model.begin(), model.end()))
            << "after step " << step;
        EXPECT_EQ(form.childCount(), model.size());
        // Every label covers the same spot: the topmost one gets the mouse.
        EXPECT_EQ(form.windowlessAt(100, 100), model.empty() ? nullptr : model.back()) << "after step " << step;
    };
    for (int step = 0; step < 20000; ++step) {
        auto &l = labels[next(kLabels)];
        if (!l || !l->container()) {
            if (!l) {
                l = std::make_unique<tk::Label>();
                l->move(0, 0, 1500, 1500);
            }
            l->setContainer(&form);
            model.push_back(l.get());
        } else {
            switch (next(5)) {
            case 0: // raised
                l->zOrder(0);
                model.remove(l.get());
                model.push_back(l.get());
                break;
            case 1: // lowered
                l->zOrder(1);
                model.remove(l.get());
                model.push_front(l.get());
                break;
            case 2: // moved out, and back in later
                l->setContainer(nullptr);
                model.remove(l.get());
                break;
            default: // unloaded, the commonest: the list fills with holes
                model.remove(l.get());
                l.reset();
                break;
            }
        }
        if (step % 97 == 0)
            expectSameOrder(step);
    }
    expectSameOrder(-1);
    for (auto &l : labels)
        l.reset();
    EXPECT_EQ(form.childCount(), 0u);
    EXPECT_EQ(form.windowlessAt(100, 100), nullptr);
}
