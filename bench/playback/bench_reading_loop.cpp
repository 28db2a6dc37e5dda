// What a learner hears of the reading loop, measured from the sound itself: the window reads
// sentences of a sample lesson twice each (sentence study, count 2, interval 1 s) through the
// real engines into a private sound server, whose output is recorded and aligned, sample by
// sample, with the lesson's recording decoded on its own time line. Each reading runs from a
// start to an end inside the speech, so that both edges are heard; the starts lie on tenths of a
// second, where the sample's sentences start.
//
// Counters (ms): stop_late_* how long the sound ran on past the end time (goal: 15 worst);
// restart_late_* how long after the interval's end (the end time as heard plus the interval)
// the repeated reading's first sample was heard (goal: 20 worst); start_off_worst how far the
// first sample heard was from the start time. Under each engine, for an MP3 and a WMV lesson.
#include "bench/playback/sound_server.h"
#include "core/lesson_format.h"
#include "core/paths.h"
#include "core/recording.h"
#include "core/richtext.h"
#include "mainwindow/form1.h"
#include "tests/media/played.h"
#include "tests/media/sound_capture.h"

#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kRate = mediatest::SoundCapture::kRate;
constexpr int kInterval = 1000;

void runEventsFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Loud for 40 ms on both sides of t: a reading edge placed there is heard.
bool loudAround(const QVector<qint16> &s, double t, int level)
{
    const int from = int((t - 0.04) * kRate), to = int((t + 0.04) * kRate);
    if (from < 0 || to >= int(s.size()))
        return false;
    for (int a = from; a < to; a += kRate / 200) { // every 5 ms: its peak must be loud
        int peak = 0;
        for (int i = a; i < a + kRate / 200; ++i)
            peak = std::max(peak, std::abs(int(s[i])));
        if (peak < level)
            return false;
    }
    return true;
}

struct Reading {
    double start, end; // seconds
};

struct Figures {
    std::vector<double> stopLate, restartLate, startOff;
};

void analyse(const QVector<qint16> &heard, const QVector<qint16> &ref, const std::vector<Reading> &readings,
             int level, Figures &out)
{
    // The stretches of sound: the two readings of a sentence are a second apart, words within a
    // reading much less; a click of where the player stood before a reading is no reading.
    QVector<std::pair<int, int>> stretches;
    for (const auto &s : mediatest::soundStretches(heard, kRate, 60, level / 2)) {
        if (s.second - s.first < kRate / 20)
            continue;
        if (!stretches.isEmpty() && s.first - stretches.back().second < kRate / 2)
            stretches.back().second = s.second;
        else
            stretches.append(s);
    }
    // Each sentence was read twice, in order.
    const int skip = kRate / 50, window = kRate / 20;
    double previousEndHeardAt = -1;
    for (qsizetype k = 0; k < stretches.size() && k < qsizetype(readings.size()) * 2; ++k) {
        const Reading &r = readings[k / 2];
        const auto [c0, c1] = stretches[k];
        if (c1 - c0 < 2 * (skip + window))
            continue;
        const int at = mediatest::sourceIndexOf(heard, c0 + skip, window, ref, int(r.start * kRate) + skip, kRate / 5);
        if (at < 0)
            continue;
        const double from = double(at - skip) / kRate;         // source time of the first sample heard
        const double to = from + double(c1 - c0) / kRate;       // and of the last
        out.startOff.push_back(std::abs(from - r.start) * 1000);
        out.stopLate.push_back((to - r.end) * 1000);
        // The moment the end time was heard, in the recording's samples.
        const double endHeardAt = c0 + (r.end - from) * kRate;
        if (k % 2 == 1 && previousEndHeardAt >= 0) {
            const double startHeardAt = c0 - (from - r.start) * kRate;
            out.restartLate.push_back((startHeardAt - previousEndHeardAt) / kRate * 1000 - kInterval);
        }
        previousEndHeardAt = endHeardAt;
    }
}

void report(benchmark::State &state, const char *name, std::vector<double> v)
{
    if (v.empty())
        return;
    std::sort(v.begin(), v.end());
    state.counters[std::string(name) + "_median"] = v[v.size() / 2];
    state.counters[std::string(name) + "_worst"] = v.back();
}

// state.range(0): 0 the default engine, 1 the backup engine; range(1): 0 an MP3 lesson, 1 a
// WMV lesson.
void BM_HeardReadingLoop(benchmark::State &state)
{
    const bool backup = state.range(0) == 1;
    const bool video = state.range(1) == 1;
    if (!benchsound::privateSoundServerRuns()) {
        state.SkipWithError("no sound server could be started (pulseaudio)");
        return;
    }
    const QString book = video ? QStringLiteral("走遍美国") : QStringLiteral("新英语900句");
    const QString recording = tk::appPath(lesson::RecordingOf(book, 1));
    const QVector<qint16> ref = mediatest::decodedOnItsTimes(recording, kRate);
    tk::RichTextStore store;
    if (ref.empty() || !store.loadFile(tk::appPath(QStringLiteral("\\Book\\%1\\1.dat").arg(book)))) {
        state.SkipWithError("the sample lesson or its recording cannot be read (ffmpeg)");
        return;
    }
    int peak = 0;
    for (qint16 v : ref)
        peak = std::max(peak, std::abs(int(v)));
    const int level = peak / 20;
    // Readings of up to 0.8 s whose both edges lie in loud speech.
    std::vector<Reading> readings;
    for (const QString &record : lesson::SplitLessonText(store.text())) {
        const lesson::SenRecord rec = lesson::ParseSenRecord(record);
        const double s = rec.StartTime.toDouble(), e = rec.EndTime.toDouble();
        // Starts on the tenths of a second, as the sample's sentences start (the pictures of a
        // video fall on them).
        for (double a = std::ceil((s + 0.1) * 10) / 10; a < e - 0.5 && readings.size() < 6; a += 0.1) {
            if (!loudAround(ref, a, level))
                continue;
            for (double b = a + 0.8; b > a + 0.3; b -= 0.01)
                if (b < e - 0.05 && loudAround(ref, b, level)) {
                    readings.push_back({a, b});
                    a = e;
                    break;
                }
        }
    }
    if (readings.empty()) {
        state.SkipWithError("no sentence has loud speech at both ends of a reading");
        return;
    }

    Figures figures;
    for (auto _ : state) {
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
        f.VoiceFile = recording;
        f.VoiceSet();
        f.VoiceOpen();
        runEventsFor(800); // the file opens
        f.ModeIndex = LearnMode::SentenceStudy;
        f.SenReadCount = 2;
        f.PlayMode = 0;
        f.Timer3.setInterval(kInterval);

        mediatest::SoundCapture capture;
        if (!capture.start()) {
            state.SkipWithError("nothing can be recorded from the sound server");
            return;
        }
        runEventsFor(300);
        for (const Reading &r : readings) {
            const double unit = backup ? 1000 : 1;
            f.SenStart = r.start * unit;
            f.SenEnd = r.end * unit;
            f.SenPlaySound();
            // Both readings and the interval between them, then a pause before the next.
            QEventLoop loop;
            QTimer watch;
            QObject::connect(&watch, &QTimer::timeout, [&] {
                if (f.CurrentReadCount >= 2 && !f.ReadTimer.enabled())
                    loop.quit();
            });
            watch.start(5);
            QTimer::singleShot(20000, &loop, &QEventLoop::quit);
            loop.exec();
            runEventsFor(700);
        }
        f.ReadTimer.setEnabled(false);
        f.CloseTimer();
        f.VoicePause();
        analyse(capture.stop(), ref, readings, level, figures);
    }
    state.counters["readings"] = double(figures.stopLate.size());
    report(state, "stop_late_ms", figures.stopLate);
    report(state, "restart_late_ms", figures.restartLate);
    if (!figures.startOff.empty())
        state.counters["start_off_worst_ms"] = *std::max_element(figures.startOff.begin(), figures.startOff.end());
}

BENCHMARK(BM_HeardReadingLoop)
    ->ArgNames({"backup", "wmv"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace
