// How long the window stops answering while a learner works with a video lesson on a real
// engine (the default one, or the backup one with its accurate moves): the lesson is opened from the tree in media mode, played, paused, moved to
// the next sentence (a seek) and read, and left for a lesson of another book. A timer far quicker
// than the screen's frames notes every gap in the GUI thread's event loop; the longest is the
// figure (goal: none over 16 ms, one frame). The pictures are rendered all the while.
#include "mainwindow/form1.h"

#include "core/atomicfile.h"
#include "core/book_catalog.h"
#include "core/paths.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QScopeGuard>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>

namespace {

// Runs the event loop for ms and returns the longest gap between two 1 ms ticks in it, with
// step() (if any) called first, inside the watch.
double longestGap(int ms, const std::function<void()> &step = {})
{
    QEventLoop loop;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QElapsedTimer clock;
    double last = 0, longest = 0;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const double now = clock.nsecsElapsed() / 1e6;
        longest = std::max(longest, now - last);
        last = now;
    });
    clock.start();
    tick.start(1);
    if (step)
        QTimer::singleShot(0, step);
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    return std::max(longest, clock.nsecsElapsed() / 1e6 - last);
}

int nodeOf(const QString &book, int lesson)
{
    for (const BookEntry &b : BookCatalog())
        if (b.BookName == book)
            return b.root + lesson;
    return -1;
}

void BM_VideoLessonLongestBlock(benchmark::State &state)
{
    const bool backup = state.range(0) != 0;
    // The engine switch saves itself in the build's settings, which the other benchmarks and the
    // tests after them start from: they are given back as they were.
    const QString settings = tk::programFolder() + QStringLiteral("/SETTING/Set.dat");
    QFile saved(settings);
    const QByteArray before = saved.open(QIODevice::ReadOnly) ? saved.readAll() : QByteArray();
    const auto giveBack = qScopeGuard([&] {
        if (!before.isEmpty())
            tk::writeFileAtomically(settings, before);
    });
    double open = 0, play = 0, pause = 0, step = 0, leave = 0;
    for (auto _ : state) {
        Form1 f;
        f.load();
        f.show();
        if (!f.Option4.value() || !f.mainPlayer()) {
            state.SkipWithError("the default engine cannot be created here");
            return;
        }
        if (backup) {
            f.Option3.setValue(true);
            f.Option3_MouseUp(tk::LeftButton, 0, 0, 0);
        }
        const int video = nodeOf(QStringLiteral("走遍美国"), 1), other = nodeOf(QStringLiteral("新英语900句"), 2);
        longestGap(500);
        f.TabImage_Click(5);
        longestGap(500);
        // Each step runs from the event loop, as the learner's click does; its own time counts.
        open = std::max(open, longestGap(1500, [&] { f.TreeView1_NodeClick(*f.TreeView1.nodes().item(video)); }));
        const qint64 from = backup ? f.MMControl2->position() : 0;
        play = std::max(play, longestGap(2000, [&] {
                            if (f.VideoReadCommand.visible())
                                f.VideoReadCommand_Click();
                        }));
        if (backup && f.MMControl2->position() <= from) {
            state.SkipWithError("the backup engine did not play the video");
            return;
        }
        pause = std::max(pause, longestGap(500, [&] {
                             f.AllReadTimer.setEnabled(false);
                             f.VoicePause();
                         }));
        step = std::max(step, longestGap(1500, [&] { f.VideoNextCommand_Click(); }));
        leave = std::max(leave, longestGap(1000, [&] { f.TreeView1_NodeClick(*f.TreeView1.nodes().item(other)); }));
        f.ReadTimer.setEnabled(false);
        f.AllReadTimer.setEnabled(false);
        f.CloseTimer();
        f.VoicePause();
    }
    state.counters["open_ms"] = open;
    state.counters["play_ms"] = play;
    state.counters["pause_ms"] = pause;
    state.counters["next_ms"] = step;
    state.counters["leave_ms"] = leave;
    state.counters["longest_ms"] = std::max({open, play, pause, step, leave});
}

BENCHMARK(BM_VideoLessonLongestBlock)->ArgName("backup")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
