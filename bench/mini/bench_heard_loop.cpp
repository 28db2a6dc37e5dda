// What a learner hears of mini's reading loop (count 2, pause 1 s, so 1,010 ms between the two
// readings), under each engine, for an MP3 and a WMV lesson, on a quiet machine and on a busy
// one (bench/pinned_load.h). The figures and goals are those of kolvane's loop
// (bench/playback/bench_reading_loop.cpp).
#include "mini/form1.h"

#include "bench/mini/silenced_bar.h"
#include "bench/playback/heard_readings.h"
#include "core/mini_books.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kPauseItem = 1; // 1 s
constexpr int kCountItem = 2; // twice

// The arguments: bench::HeardVariant.
void BM_HeardMiniLoop(benchmark::State &state)
{
    bench::HeardVariant v;
    if (!bench::heardVariant(state, v))
        return;
    const bool backup = v.backup;
    const QString book = v.video ? QStringLiteral("新概念英语第一册") : QStringLiteral("新英语900句");
    const bench::HeardLesson lesson = bench::heardLesson(state, book, mini::miniRecordingOf(book, 1));
    if (lesson.readings.empty())
        return;

    bench::HeardFigures figures;
    int interval = 0;
    for (auto _ : state) {
        std::unique_ptr<bench::PinnedLoad> load;
        if (!bench::busyIfAsked(state, v, load))
            return;
        mini::Form1 f;
        if (!bench::startSilencedBar(f, backup, state))
            return;
        f.VoiceFile = lesson.recording;
        f.VoiceSet();
        f.VoiceOpen();
        bench::runEventsFor(800); // the file opens
        f.Combo2.setListIndex(kCountItem);
        f.Combo3.setListIndex(kPauseItem);
        interval = f.Timer2.interval();

        const auto readTwice = [&](const bench::Reading &r) {
            const double unit = backup ? 1000 : 1;
            f.SenStart = r.start * unit;
            f.SenEnd = r.end * unit;
            f.CurrentReadCount = 0;
            f.Command4_Click();
            // The pause after the second reading would move the bar on, and is stopped.
            bench::runEventsUntil(
                [&] {
                    if (f.CurrentReadCount < 2 || f.Timer1.enabled())
                        return false;
                    f.Timer2.setEnabled(false);
                    return true;
                },
                20000);
        };
        const auto stop = [&] {
            f.Timer1.setEnabled(false);
            f.Timer2.setEnabled(false);
            f.VoicePause();
        };
        if (!bench::hearReadings(state, lesson, interval, figures, readTwice, stop))
            return;
    }
    bench::reportHeard(state, figures);
}

BENCHMARK(BM_HeardMiniLoop)
    ->ArgNames({"backup", "wmv", "loaded"})
    ->ArgsProduct({{0, 1}, {0, 1}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace
