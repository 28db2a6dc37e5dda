#include "toolkit/controlarray.h"
#include "toolkit/form.h"
#include "toolkit/label.h"
#include "toolkit/line.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Collects the regions the container is asked to repaint.
class PaintSpy : public QObject {
public:
    QRegion painted;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(e)->region();
        return false;
    }
};

// A form of 400 x 300 pixels with a label at (100, 100).
void helloOn(tk::Form &form, tk::Label &label)
{
    form.move(0, 0, 6000, 4500);
    label.setContainer(&form);
    label.setCaption(QStringLiteral("hello"));
    label.move(1500, 1500, 1500, 300);
}

void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// A windowless control that goes away, or a line that moves, must have the area it covered
// painted again, or its old picture stays on the screen.
TEST(Repaint, HidingOrMovingAWindowlessControlRepaintsWhereItWas)
{
    tk::Form form;
    tk::Label label;
    helloOn(form, label);
    tk::Line line;
    line.setContainer(&form);
    line.setX1(300);
    line.setY1(3000);
    line.setX2(3000);
    line.setY2(3000);
    form.show();
    settle();

    PaintSpy spy;
    form.containerWidget()->installEventFilter(&spy);
    label.setVisible(false);
    settle();
    EXPECT_TRUE(spy.painted.intersects(QRect(110, 110, 80, 10))) << "the hidden label's area";

    spy.painted = QRegion();
    line.setY1(3600);
    line.setY2(3600);
    settle();
    EXPECT_TRUE(spy.painted.intersects(QRect(30, 199, 150, 3))) << "where the line stood";
    EXPECT_TRUE(spy.painted.intersects(QRect(30, 239, 150, 3))) << "where it stands now";
}

// A batch paints nothing while it lasts and everything it changed once it ends, also when
// batches nest.
TEST(Repaint, APaintBatchRepaintsOnceWhenItEnds)
{
    tk::Form form;
    tk::Label label;
    helloOn(form, label);
    form.show();
    settle();

    PaintSpy spy;
    form.containerWidget()->installEventFilter(&spy);
    {
        const tk::PaintBatch outer(form);
        {
            const tk::PaintBatch inner(form);
            label.move(300, 300, 1500, 300);
        }
        settle();
        EXPECT_TRUE(spy.painted.isEmpty()) << "the outer batch still holds the painting";
        label.setCaption(QStringLiteral("world"));
    }
    settle();
    EXPECT_TRUE(spy.painted.intersects(QRect(100, 100, 100, 20))) << "where it stood";
    EXPECT_TRUE(spy.painted.intersects(QRect(20, 20, 100, 20))) << "where it stands now";
}

} // namespace

namespace {

// Unloading an element that shows takes its picture off the screen too, one at a time or
// the whole array at once; hidden ones leave nothing to repaint.
TEST(Repaint, UnloadingShownElementsRepaintsWhereTheyWere)
{
    tk::Form form;
    form.setBorderStyle(0);
    form.move(0, 0, 6000, 4500);
    tk::ControlArray<tk::Label> words(QStringLiteral("AllWordTextLabel"));
    words[0].setContainer(&form);
    words[0].setVisible(false);
    for (int i = 1; i <= 3; ++i) {
        ASSERT_TRUE(words.load(i));
        words[i].setCaption(QStringLiteral("word"));
        words[i].move(300.0 + 1500 * (i - 1), 300.0 * i, 1200, 300); // px 20/120/220, y 20/40/60
        words[i].setVisible(true);
    }
    form.show();
    settle();

    PaintSpy spy;
    form.containerWidget()->installEventFilter(&spy);
    ASSERT_TRUE(words.unload(2));
    settle();
    EXPECT_TRUE(spy.painted.intersects(QRect(125, 45, 70, 10))) << "the unloaded element's area";

    spy.painted = QRegion();
    words.unloadAll();
    settle();
    EXPECT_TRUE(spy.painted.intersects(QRect(25, 25, 70, 10))) << "element 1";
    EXPECT_TRUE(spy.painted.intersects(QRect(225, 65, 70, 10))) << "element 3";
}

// Thousands of changes between two paints are repainted as one area; none of them may be
// left out of it, the first ones included.
TEST(Repaint, EveryAreaOfManyChangesBetweenPaintsIsRepainted)
{
    tk::Form form;
    form.setBorderStyle(0);
    form.move(0, 0, 6000, 4500); // 400 x 300 px
    tk::ControlArray<tk::Label> words(QStringLiteral("EnglishTextLabel"));
    words[0].setContainer(&form);
    words[0].setVisible(false);
    for (int i = 1; i <= 200; ++i) {
        ASSERT_TRUE(words.load(i));
        words[i].move(300.0 * (i % 20), 300.0 * (i / 20), 300, 300); // a 20 x 10 grid of 20 px cells
        words[i].setVisible(true);
    }
    form.show();
    settle();

    PaintSpy spy;
    form.containerWidget()->installEventFilter(&spy);
    for (int i = 1; i <= 200; ++i)
        words[i].setCaption(QStringLiteral("w%1").arg(i));
    settle();
    for (int i = 1; i <= 200; ++i)
        EXPECT_TRUE(spy.painted.contains(words[i].pixelRect())) << "element " << i;
}

} // namespace
