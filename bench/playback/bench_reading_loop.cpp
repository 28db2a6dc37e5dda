// How late the reading loop pauses the real default engine after a sentence's end time: the
// sample lesson is read sentence by sentence (sentence study, one reading each, moving on by
// itself) on libmpv with the machine's sound output, or none, and for every sentence the
// position at which the poll paused the player is compared with the end time. What a learner
// hears of the next sentence is that overshoot.
//
// Reported as counters: median_ms and worst_ms over the lesson (the poll runs every 10 ms, so
// about one tick is the best it can do) and the number of sentences.
#include "core/paths.h"
#include "core/recording.h"
#include "core/values.h"
#include "mainwindow/form1.h"

#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

void runEventsFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void BM_ReadingLoopPauseLateness(benchmark::State &state)
{
    std::vector<double> lateMs; // the position the poll paused at, past the end
    int sentences = 0;
    for (auto _ : state) {
        Form1 f;
        f.load();
        f.LoadVideoForm();
        if (f.WmpEnable != 1 || !f.mainPlayer()) {
            state.SkipWithError("the default engine cannot be created here");
            return;
        }
        f.Option4.setValue(true);
        f.VoiceFile = tk::appPath(lesson::RecordingOf(f.BookName, f.LessonNum));
        f.VoiceSet();
        f.VoiceOpen();
        f.ReadTimer.setEnabled(false);
        f.CloseTimer();
        f.VoicePause();
        runEventsFor(500); // the file opens
        sentences = static_cast<int>(tk::Val(f.SenCountLabel.caption()));
        if (sentences < 1) {
            state.SkipWithError("the sample lesson has no sentences");
            return;
        }

        f.ModeIndex = LearnMode::SentenceStudy;
        f.SenReadCount = 1;
        f.PlayMode = 1;
        f.Timer3.setInterval(10);
        f.SenIndex = 1;
        f.ShowSen();

        // Watches the poll from outside, far more often than it ticks: the end time is taken
        // when a reading starts, the position when the poll has paused the player.
        QEventLoop loop;
        QTimer watch;
        watch.setTimerType(Qt::PreciseTimer);
        bool reading = false;
        double end = 0;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            const bool now = f.ReadTimer.enabled();
            if (now && !reading)
                end = f.SenEnd;
            if (!now && reading) {
                lateMs.push_back((f.VoicePosition - end) * 1000.0);
                if (static_cast<int>(lateMs.size()) % sentences == 0)
                    loop.quit();
            }
            reading = now;
        });
        watch.start(1);
        QTimer::singleShot(600000, &loop, &QEventLoop::quit);
        f.SenPlaySound();
        loop.exec();
        f.ReadTimer.setEnabled(false);
        f.CloseTimer();
        f.VoicePause();
    }
    if (lateMs.empty())
        return;
    std::sort(lateMs.begin(), lateMs.end());
    state.counters["sentences"] = sentences;
    state.counters["median_ms"] = lateMs[lateMs.size() / 2];
    state.counters["worst_ms"] = lateMs.back();
}

BENCHMARK(BM_ReadingLoopPauseLateness)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
