#include "tests/harness/environment.h"

#include "toolkit/menu.h"
#include "toolkit/modal.h"
#include "toolkit/timers.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

using harness::HarnessTest;

class VirtualTimers : public HarnessTest {
protected:
    // Each tick appends "name@time" to the log.
    void logTicks(tk::Timer &t, const char *name)
    {
        t.onTimer = [this, &t, name] {
            log.push_back(QStringLiteral("%1@%2").arg(QLatin1String(name)).arg(clock().nowMs()));
            (void)t;
        };
    }
    QStringList log;
};

TEST_F(VirtualTimers, TicksComeInTimeOrderAndTiesInArmingOrder)
{
    tk::Timer a(30), b(20), c(30), d(10);
    logTicks(a, "A");
    logTicks(b, "B");
    logTicks(c, "C");
    logTicks(d, "D");
    a.setEnabled(true);
    b.setEnabled(true);
    c.setEnabled(true);
    d.setEnabled(true);

    clock().advance(5);
    EXPECT_TRUE(log.isEmpty());
    clock().advance(55);
    EXPECT_EQ(log, QStringList({"D@10", "B@20", "D@20", "A@30", "C@30", "D@30", "B@40", "D@40",
                                "D@50", "A@60", "B@60", "C@60", "D@60"}));
    EXPECT_EQ(clock().nowMs(), 60);
}

TEST_F(VirtualTimers, EnableIntervalAndRefusalRules)
{
    tk::Timer t(100);
    logTicks(t, "T");

    // Enabling starts a fresh period; enabling again while enabled does not restart it.
    clock().advance(50);
    t.setEnabled(true);
    clock().advance(60);
    t.setEnabled(true);
    clock().advance(40);
    EXPECT_EQ(log, QStringList({"T@150"}));

    // Disabled, nothing comes; re-enabled, the period starts from then.
    t.setEnabled(false);
    clock().advance(500);
    t.setEnabled(true);
    clock().advance(100);
    EXPECT_EQ(log.last(), "T@750");

    // Setting the interval while enabled restarts the period, even with the same value.
    clock().advance(60);
    EXPECT_TRUE(t.setInterval(100));
    clock().advance(60);
    EXPECT_EQ(log.last(), "T@750");
    clock().advance(40);
    EXPECT_EQ(log.last(), "T@910");

    // Interval 0 is off while Enabled stays true; a new interval starts it again.
    EXPECT_TRUE(t.setInterval(0));
    EXPECT_TRUE(t.enabled());
    EXPECT_FALSE(t.isRunning());
    clock().advance(1000);
    EXPECT_EQ(log.size(), 3);
    EXPECT_TRUE(t.setInterval(10));
    clock().advance(10);
    EXPECT_EQ(log.last(), "T@1920");

    // Values a timer cannot take are refused and leave the interval (and its period) alone.
    EXPECT_FALSE(t.setInterval(-1));
    EXPECT_FALSE(t.setInterval(tk::Timer::kMaxInterval + 1));
    EXPECT_EQ(t.interval(), 10);
    clock().advance(10);
    EXPECT_EQ(log.last(), "T@1930");
    EXPECT_TRUE(t.setInterval(tk::Timer::kMaxInterval));
    EXPECT_EQ(t.interval(), tk::Timer::kMaxInterval);

    // A disabled timer takes a new interval without starting.
    t.setEnabled(false);
    EXPECT_TRUE(t.setInterval(5));
    clock().advance(100);
    EXPECT_EQ(log.size(), 5);
}

// A wait held part-way through and taken up again: only what was left of it passes before the
// tick, and the ticks after it keep the timer's own interval.
TEST_F(VirtualTimers, AHeldPeriodResumesWithWhatWasLeft)
{
    tk::Timer t(1000);
    logTicks(t, "T");
    EXPECT_EQ(t.remainingMs(), std::nullopt);
    t.setEnabled(true);
    clock().advance(300);
    EXPECT_EQ(t.remainingMs(), 700);
    t.setEnabled(false);
    EXPECT_EQ(t.remainingMs(), std::nullopt);
    clock().advance(9000);
    t.resumeAfter(700);
    EXPECT_EQ(t.remainingMs(), 700);
    clock().advance(699);
    EXPECT_TRUE(log.isEmpty());
    clock().advance(1);
    clock().advance(1000);
    EXPECT_EQ(log, QStringList({"T@10000", "T@11000"}));

    // What is left is bounded by the period: never longer, never before now.
    t.resumeAfter(5000);
    EXPECT_EQ(t.remainingMs(), 1000);
    t.resumeAfter(-20);
    clock().advance(0);
    EXPECT_EQ(log.last(), "T@11000");
    EXPECT_EQ(log.size(), 3);
    EXPECT_EQ(t.remainingMs(), 1000);

    // With Interval 0 the timer is off, resumed or not.
    t.setInterval(0);
    t.resumeAfter(10);
    EXPECT_FALSE(t.isRunning());
}

// The reading loop's shape: a 10 ms poll that, at the sentence end, disables itself and arms a
// one-shot repeat timer, whose tick disables itself and starts the poll again; a menu changes
// the repeat interval in the middle, which counts from the next pause on.
TEST_F(VirtualTimers, HandlersDisableEnableAndRearmEachOther)
{
    tk::Timer poll(10), repeat(1000);
    int polls = 0, pauses = 0;
    poll.onTimer = [&] {
        ++polls;
        log << QStringLiteral("poll@%1").arg(clock().nowMs());
        if (polls % 3 == 0) {
            poll.setEnabled(false);
            repeat.setEnabled(true);
        }
    };
    repeat.onTimer = [&] {
        repeat.setEnabled(false);
        ++pauses;
        log << QStringLiteral("repeat@%1").arg(clock().nowMs());
        if (pauses == 1)
            repeat.setInterval(2000); // the next pause is the new length
        poll.setEnabled(true);
    };
    poll.setEnabled(true);
    clock().advance(3060);
    EXPECT_EQ(log, QStringList({"poll@10", "poll@20", "poll@30", "repeat@1030", "poll@1040", "poll@1050",
                                "poll@1060", "repeat@3060"}));
    EXPECT_FALSE(repeat.enabled());
    EXPECT_TRUE(poll.enabled());
}

TEST_F(VirtualTimers, OneShotsAndSelfChangingHandlers)
{
    // A one-shot that disables itself fires once however long the clock runs.
    tk::Timer once(10);
    int onceCount = 0;
    once.onTimer = [&] {
        once.setEnabled(false);
        ++onceCount;
    };
    once.setEnabled(true);

    // A timer that lengthens its own interval on its first tick: 10, then every 25.
    tk::Timer grow(10);
    logTicks(grow, "G");
    grow.onTimer = [&, inner = grow.onTimer] {
        inner();
        if (grow.interval() == 10)
            grow.setInterval(25);
    };
    grow.setEnabled(true);

    // A timer whose handler destroys it.
    auto doomed = std::make_unique<tk::Timer>(5, true);
    int doomedCount = 0;
    doomed->onTimer = [&] {
        ++doomedCount;
        doomed.reset();
    };

    clock().advance(60);
    EXPECT_EQ(onceCount, 1);
    EXPECT_EQ(log, QStringList({"G@10", "G@35", "G@60"}));
    EXPECT_EQ(doomedCount, 1);
    EXPECT_EQ(clock().armedCount(), 1); // only grow is left
}

TEST_F(VirtualTimers, TicksKeepComingWhileAScriptedBoxIsOpen)
{
    tk::Timer poll(10, true);
    int polls = 0;
    poll.onTimer = [&] { ++polls; };

    // A periodic timer whose handler opens a box and keeps it open for 100 ms: the poll ticks
    // under the box, the opener is not re-entered although its own ticks fall due meanwhile.
    tk::Timer opener(20, true);
    int openings = 0;
    int pollsWhileOpen = -1;
    opener.onTimer = [&] {
        ++openings;
        const int before = polls;
        EXPECT_EQ(tk::MsgBox(QStringLiteral("已完成！"), tk::vbOKOnly, QStringLiteral("提示")), tk::vbOK);
        pollsWhileOpen = polls - before;
        opener.setEnabled(false);
    };
    modal().answerBox(tk::vbOK, 100).whileOpen([&] { EXPECT_EQ(modal().openCount(), 1); });

    clock().advance(20);
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(pollsWhileOpen, 10);
    EXPECT_EQ(clock().nowMs(), 120); // the box kept the clock running past the outer target
    ASSERT_EQ(modal().count(harness::ScriptedModalHost::Kind::MessageBox), 1);
    EXPECT_EQ(modal().last().atMs, 20);
    EXPECT_EQ(modal().last().prompt, QStringLiteral("已完成！"));
    EXPECT_EQ(modal().openCount(), 0);

    clock().advance(100);
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(polls, 22);
}

TEST_F(VirtualTimers, ListenersSeeTheClockBeforeTheTicksAndAdvanceUntilStops)
{
    qint64 position = -1;
    const int id = clock().addAdvanceListener([&](qint64 now) { position = now; });
    tk::Timer poll(10, true);
    int ticks = 0;
    bool listening = true;
    poll.onTimer = [&] {
        ++ticks;
        if (listening) {
            EXPECT_EQ(position, clock().nowMs()); // a fake engine has already moved to this time
        }
    };

    EXPECT_TRUE(clock().advanceUntil([&] { return ticks == 7; }, 1000));
    EXPECT_EQ(clock().nowMs(), 70);
    EXPECT_FALSE(clock().advanceUntil([] { return false; }, 35));
    EXPECT_EQ(clock().nowMs(), 105);
    EXPECT_EQ(position, 105);

    clock().removeAdvanceListener(id);
    listening = false;
    clock().advance(10);
    EXPECT_EQ(position, 105);
    EXPECT_EQ(clock().nextTickMs(), 120);
}

TEST(SchedulerInstallation, TimersStayOnTheSchedulerTheyArmedOn)
{
    auto first = std::make_unique<tk::VirtualScheduler>();
    tk::VirtualScheduler second;
    tk::setScheduler(first.get());
    tk::Timer t(10, true);
    int ticks = 0;
    t.onTimer = [&] { ++ticks; };

    tk::setScheduler(&second);
    second.advance(100);
    EXPECT_EQ(ticks, 0);
    first->advance(20);
    EXPECT_EQ(ticks, 2);

    // Re-arming moves it to the installed one; a destroyed scheduler strands nothing.
    t.setEnabled(false);
    t.setEnabled(true);
    second.advance(10);
    EXPECT_EQ(ticks, 3);
    tk::Timer other(10, false);
    tk::setScheduler(first.get());
    other.setEnabled(true);
    first.reset();
    EXPECT_FALSE(other.isRunning());
    tk::setScheduler(nullptr);
}

// ---- the real scheduler under real modal loops ----

// Runs the given action once a modal widget or a pop-up is up, from a real timer, and closes
// whatever is left open after a few seconds so a broken test cannot hang.
class RealModalLoops : public ::testing::Test {
protected:
    void SetUp() override { tk::setScheduler(nullptr); }
    void whenOpen(std::function<bool()> act)
    {
        closer = std::make_unique<tk::Timer>(20, true);
        closer->onTimer = [this, act] {
            if (act())
                closer->setEnabled(false);
        };
        watchdog = std::make_unique<QTimer>();
        watchdog->setSingleShot(true);
        QObject::connect(watchdog.get(), &QTimer::timeout, [] {
            if (QWidget *w = QApplication::activePopupWidget())
                w->close();
            if (QWidget *w = QApplication::activeModalWidget())
                w->close();
        });
        watchdog->start(5000);
    }
    std::unique_ptr<tk::Timer> closer;
    std::unique_ptr<QTimer> watchdog;
};

// On QTimer a shortened first period must not become the period: after the first tick the
// next one is a whole interval away.
TEST_F(RealModalLoops, AResumedQTimerGoesBackToItsIntervalAfterTheFirstTick)
{
    tk::Timer t(tk::Timer::kMaxInterval);
    int ticks = 0;
    std::optional<qint64> leftAfterTick;
    t.onTimer = [&] {
        ++ticks;
        leftAfterTick = t.remainingMs();
    };
    t.setEnabled(true);
    ASSERT_TRUE(t.remainingMs().has_value());
    EXPECT_GT(*t.remainingMs(), 30000);
    t.resumeAfter(1);
    QElapsedTimer waited;
    waited.start();
    while (ticks == 0 && waited.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    ASSERT_EQ(ticks, 1);
    ASSERT_TRUE(leftAfterTick.has_value());
    EXPECT_GT(*leftAfterTick, 30000);
}

TEST_F(RealModalLoops, QTimerTicksWhileAMessageBoxIsOpen)
{
    tk::Timer counter(10, true);
    int ticks = 0;
    counter.onTimer = [&] { ++ticks; };
    QStringList buttons;
    int ticksWhenClosed = -1;
    whenOpen([&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || ticks < 5)
            return false;
        QPushButton *cancel = nullptr;
        for (QAbstractButton *b : box->buttons()) {
            buttons << b->text();
            if (b->text() == QStringLiteral("取消"))
                cancel = qobject_cast<QPushButton *>(b);
        }
        ticksWhenClosed = ticks;
        if (cancel)
            cancel->click();
        else
            box->close();
        return true;
    });

    tk::QtModalHost host;
    const int answer = host.msgBox(QStringLiteral("第一行\r\n第二行"), tk::vbOKCancel | tk::vbQuestion, QStringLiteral("提示"));
    EXPECT_EQ(answer, tk::vbCancel);
    EXPECT_GE(ticksWhenClosed, 5);
    buttons.sort();
    EXPECT_EQ(buttons, QStringList({QStringLiteral("取消"), QStringLiteral("确定")}));
}

TEST_F(RealModalLoops, QTimerTicksWhileAPopupMenuRunsAndTheChoiceRunsAfterItCloses)
{
    tk::Menu top(QStringLiteral("SenModeSet"));
    top.add(QStringLiteral("SenModeChinese"), QStringLiteral("显示中文"));
    top.addSeparator();
    tk::Menu &counts = top.add(QStringLiteral("SenModeRead"), QStringLiteral("朗读次数"));
    counts.add(QStringLiteral("SenModeRead0"), QStringLiteral("不朗读")).setChecked(true);
    counts.add(QStringLiteral("SenModeRead1"), QStringLiteral("1次"));
    top.add(QStringLiteral("Hidden"), QStringLiteral("隐藏项")).setVisible(false);
    top.add(QStringLiteral("Off"), QStringLiteral("停用项")).setEnabled(false);
    tk::Menu &automatic = top.add(QStringLiteral("SetPlayMode2"), QStringLiteral("自动进入下一句"));

    tk::Timer counter(10, true);
    int ticks = 0;
    counter.onTimer = [&] { ++ticks; };
    bool menuOpenDuringClick = true;
    int clicks = 0;
    automatic.onClick = [&] {
        ++clicks;
        menuOpenDuringClick = QApplication::activePopupWidget() != nullptr;
    };

    QStringList topTexts, subTexts;
    bool firstChecked = false, secondCheckable = true, offEnabled = true;
    whenOpen([&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu || ticks < 5)
            return false;
        QAction *choice = nullptr;
        for (QAction *a : menu->actions()) {
            topTexts << (a->isSeparator() ? QStringLiteral("-") : a->text());
            if (a->text() == QStringLiteral("停用项"))
                offEnabled = a->isEnabled();
            if (a->text() == QStringLiteral("自动进入下一句"))
                choice = a;
            if (QMenu *sub = a->menu()) {
                for (QAction *s : sub->actions()) {
                    subTexts << s->text();
                    if (s->text() == QStringLiteral("不朗读"))
                        firstChecked = s->isChecked();
                    if (s->text() == QStringLiteral("1次"))
                        secondCheckable = s->isCheckable();
                }
            }
        }
        // Choose it as the keyboard does, so that exec() returns it.
        menu->setActiveAction(choice);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(menu, &enter);
        return true;
    });

    tk::QtModalHost host;
    EXPECT_TRUE(host.popupMenu(top, QPoint(10, 10)));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(menuOpenDuringClick);
    EXPECT_GE(ticks, 5);
    EXPECT_EQ(topTexts, QStringList({QStringLiteral("显示中文"), QStringLiteral("-"), QStringLiteral("朗读次数"),
                                     QStringLiteral("停用项"), QStringLiteral("自动进入下一句")}));
    EXPECT_EQ(subTexts, QStringList({QStringLiteral("不朗读"), QStringLiteral("1次")}));
    EXPECT_TRUE(firstChecked);
    EXPECT_FALSE(secondCheckable);
    EXPECT_FALSE(offEnabled);
}

TEST_F(RealModalLoops, DismissedPopupRunsNothing)
{
    tk::Menu top(QStringLiteral("YL"));
    int clicks = 0;
    top.add(QStringLiteral("RS1"), QStringLiteral("点出中文")).onClick = [&] { ++clicks; };
    whenOpen([&] {
        QWidget *menu = QApplication::activePopupWidget();
        if (!menu)
            return false;
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(menu, &escape);
        return true;
    });
    tk::QtModalHost host;
    EXPECT_FALSE(host.popupMenu(top, std::nullopt));
    EXPECT_EQ(clicks, 0);
}

TEST_F(RealModalLoops, ColourDialogAnswersInBgr)
{
    whenOpen([&] {
        auto *dialog = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return false;
        EXPECT_EQ(dialog->currentColor(), QColor(192, 192, 255)); // &H00FFC0C0
        dialog->setCurrentColor(QColor(0x12, 0x34, 0x56));
        dialog->accept();
        return true;
    });
    tk::QtModalHost host;
    EXPECT_EQ(host.chooseColor(0xFFC0C0), std::optional<int>(0x563412));
}

} // namespace
