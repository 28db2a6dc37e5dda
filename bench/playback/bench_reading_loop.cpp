// How late the reading loop pauses the real default engine after a sentence's end time: the
// sample lesson is read sentence by sentence (sentence study, one reading each, moving on by
// itself) on libmpv with the machine's sound output, or none, and for every sentence the
// position at which the poll paused the player is compared with the end time. What a learner
// hears of the next sentence is that overshoot.
//
// Reported as counters: median_ms and worst_ms over the lesson (the poll runs every 10 ms, so
// about one tick is the best it can do) and the number of sentences.
#include "mainwindow/form1.h"

#include "bench/pause_lateness.h"
#include "core/paths.h"
#include "core/recording.h"
#include "core/values.h"

#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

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

        bench::watchPauses(
            f.ReadTimer, f.SenEnd, f.VoicePosition, sentences, [&] { f.SenPlaySound(); }, lateMs);
        f.ReadTimer.setEnabled(false);
        f.CloseTimer();
        f.VoicePause();
    }
    bench::reportLateness(state, lateMs, sentences);
}

BENCHMARK(BM_ReadingLoopPauseLateness)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
