// How late the current sentence follows the position in media mode's continuous play: the
// sample lesson is played from its first sentence to its end on a real engine with the
// machine's sound output (or none), and a watch far quicker than the 10 ms poll notes, for every
// sentence that becomes current, how far the recording has gone past the previous sentence's
// end by the time the new sentence is shown in every panel (the step's own work included), and
// for the end of the lesson, how far past the last sentence's end the play was stopped.
//
// Reported as counters: median_ms and worst_ms over the lesson, and the number of steps watched
// (one a sentence: the last one is the stop at the end).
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

// The engine's position, in its own unit, read afresh.
double positionNow(const Form1 &f)
{
    if (f.Option3.value())
        return static_cast<double>(f.MMControl2->position());
    return f.mainPlayer() ? f.mainPlayer()->currentPosition() : 0;
}

void continuousPlayLateness(benchmark::State &state, bool backup)
{
    std::vector<double> lateMs;
    int steps = 0;
    for (auto _ : state) {
        Form1 f;
        f.load();
        if (backup) {
            f.Option3.setValue(true);
        } else {
            f.LoadVideoForm();
            if (f.WmpEnable != 1 || !f.mainPlayer()) {
                state.SkipWithError("the default engine cannot be created here");
                return;
            }
            f.Option4.setValue(true);
        }
        const double msPerUnit = backup ? 1.0 : 1000.0;
        f.VoiceFile = tk::appPath(lesson::RecordingOf(f.BookName, f.LessonNum));
        f.VoiceSet();
        f.VoiceOpen();
        f.ReadTimer.setEnabled(false);
        f.AllReadTimer.setEnabled(false);
        f.CloseTimer();
        f.VoicePause();
        runEventsFor(500); // the file opens
        const int sentences = static_cast<int>(tk::Val(f.SenCountLabel.caption()));
        if (sentences < 1) {
            state.SkipWithError("the sample lesson has no sentences");
            return;
        }

        // Media mode from the first sentence, as the lesson opens there.
        f.ModeIndex = LearnMode::Media;
        f.SenIndex = 1;
        f.ShowSen();
        const lesson::MediaRange range = lesson::MediaRangeOf(
            f.LessonText, f.SenStart, backup ? lesson::EngineUnit::Milliseconds : lesson::EngineUnit::Seconds);
        f.MediaStart = range.MediaStart;
        f.MediaLength = range.MediaLength;
        f.VoicePosition = f.MediaStart;
        f.VoiceSetPosition();

        QEventLoop loop;
        QTimer watch;
        watch.setTimerType(Qt::PreciseTimer);
        int shown = 1;
        double endBefore = f.SenEnd;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (f.SenIndex != shown) {
                lateMs.push_back((positionNow(f) - endBefore) * msPerUnit);
                ++steps;
                shown = f.SenIndex;
                endBefore = f.SenEnd;
            }
            if (!f.AllReadTimer.enabled()) {
                // Stopped at the media end: where the poll saw the position pass it.
                lateMs.push_back((f.VoicePosition - (f.MediaStart + f.MediaLength)) * msPerUnit);
                ++steps;
                loop.quit();
            }
        });
        watch.start(1);
        QTimer::singleShot(600000, &loop, &QEventLoop::quit);
        f.VideoReadCommand_Click();
        loop.exec();
        f.AllReadTimer.setEnabled(false);
        f.VoicePause();
    }
    bench::reportLateness(state, lateMs, steps);
}

void BM_ContinuousPlayFollowsThePosition(benchmark::State &state)
{
    continuousPlayLateness(state, false);
}

void BM_ContinuousPlayFollowsThePositionBackupEngine(benchmark::State &state)
{
    continuousPlayLateness(state, true);
}

BENCHMARK(BM_ContinuousPlayFollowsThePosition)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_ContinuousPlayFollowsThePositionBackupEngine)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
