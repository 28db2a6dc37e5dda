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
    form.move(0, 0, 6000, 4500);
    tk::Label label;
    label.setContainer(&form);
    label.setCaption(QStringLiteral("hello"));
    label.move(1500, 1500, 1500, 300);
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

} // namespace
