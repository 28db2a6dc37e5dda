// What a learner hears of kolvane's reading loop (sentence study, count 2, interval 1 s), under
// each engine, for an MP3 and a WMV lesson, on a quiet machine and on a busy one
// (bench/pinned_load.h). The figures are those of bench/playback/heard_readings.h; goals, worst
// over a run: quiet, the end 15 ms and the repeat 20 ms; busy, the end and the repeat 40 ms under
// the default engine and 45 ms under the backup engine, no reading more than 100 ms late and no
// player restarted by the backup engine's stall guard (stall_restarts).
#include "mainwindow/form1.h"

#include "bench/playback/heard_readings.h"
#include "core/recording.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kInterval = 1000;

// The arguments: bench::HeardVariant.
void BM_HeardReadingLoop(benchmark::State &state)
{
    bench::HeardVariant v;
    if (!bench::heardVariant(state, v))
        return;
    const bool backup = v.backup;
    const QString book = v.video ? QStringLiteral("走遍美国") : QStringLiteral("新英语900句");
    const bench::HeardLesson lesson = bench::heardLesson(state, book, lesson::RecordingOf(book, 1));
    if (lesson.readings.empty())
        return;

    bench::HeardFigures figures;
    for (auto _ : state) {
        std::unique_ptr<bench::PinnedLoad> load;
        if (!bench::busyIfAsked(state, v, load))
            return;
        Form1 f;
        f.load();
        f.LoadVideoForm();
        if (!backup && (f.WmpEnable != 1 || !f.mainPlayer())) {
            state.SkipWithError("the default engine cannot be created here");
            return;
        }
        // The start has begun reading the saved lesson on the default engine: silenced first.
        f.Option4.setValue(true);
        f.ReadTimer.setEnabled(false);
        f.CloseTimer();
        f.VoicePause();
        if (backup)
            f.Option3.setValue(true);
        f.VoiceFile = lesson.recording;
        f.VoiceSet();
        f.VoiceOpen();
        bench::runEventsFor(800); // the file opens
        f.ModeIndex = LearnMode::SentenceStudy;
        f.SenReadCount = 2;
        f.PlayMode = 0;
        f.Timer3.setInterval(kInterval);

        const auto readTwice = [&](const bench::Reading &r) {
            const double unit = backup ? 1000 : 1;
            f.SenStart = r.start * unit;
            f.SenEnd = r.end * unit;
            f.SenPlaySound();
            bench::runEventsUntil([&] { return f.CurrentReadCount >= 2 && !f.ReadTimer.enabled(); }, 20000);
        };
        const auto stop = [&] {
            f.ReadTimer.setEnabled(false);
            f.CloseTimer();
            f.VoicePause();
        };
        if (!bench::hearReadings(state, lesson, kInterval, figures, readTwice, stop))
            return;
    }
    bench::reportHeard(state, figures);
}

BENCHMARK(BM_HeardReadingLoop)
    ->ArgNames({"backup", "wmv", "loaded"})
    ->ArgsProduct({{0, 1}, {0, 1}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace
