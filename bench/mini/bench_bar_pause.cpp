// How late the bar pauses the real default engine after a sentence's end time: the bar starts on
// the sample program folder (its saved lesson, kolvane's engine choice naming libmpv), reads
// each sentence once with no pause between, and for every sentence the position at which the
// poll paused the player is compared with the end time. What a learner hears of the next
// sentence is that overshoot.
//
// Reported as counters: median_ms and worst_ms over the lesson (goal: 15 ms worst) and the
// number of sentences.
#include "mini/form1.h"

#include "bench/pause_lateness.h"
#include "core/values.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void BM_MiniBarPauseLateness(benchmark::State &state)
{
    std::vector<double> lateMs; // the position the poll paused at, past the end
    int sentences = 0;
    for (auto _ : state) {
        mini::Form1 f;
        f.load();
        if (!f.usesMediaPlayer() || !f.mediaPlayer()) {
            state.SkipWithError("the sample folder does not name the default engine, or it cannot start here");
            return;
        }
        sentences = static_cast<int>(tk::Val(f.Label4.caption()));
        if (sentences < 1) {
            state.SkipWithError("the saved lesson has no sentences");
            return;
        }
        // One reading a sentence, straight on.
        f.Combo2.setListIndex(1);
        f.Combo3.setListIndex(0);

        const auto alreadyReading = [] {};
        bench::watchPauses(f.Timer1, f.SenEnd, f.VoicePosition, sentences, alreadyReading, lateMs);
        f.Timer1.setEnabled(false);
        f.Timer2.setEnabled(false);
        f.VoicePause();
    }
    bench::reportLateness(state, lateMs, sentences);
}

BENCHMARK(BM_MiniBarPauseLateness)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
