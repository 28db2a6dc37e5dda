// What a learner hears of a reading loop, measured from the sound itself: a program reads
// sentences of a sample lesson twice each with an interval between, through a real engine into
// the private sound server, whose output is recorded and aligned, sample by sample, with the
// lesson's recording decoded on its own time line. Each reading runs from a start to an end
// inside the speech, so that both edges are heard; the starts lie on tenths of a second, where
// the sample's sentences start.
//
// Counters (ms): stop_late_* how long the sound ran on past the end time; restart_late_* how
// long after the interval's end (the end time as heard plus the interval) the repeated reading's
// first sample was heard; start_off_worst how far the first sample heard was from the start
// time; late_readings how many readings came more than 100 ms late at either edge.
#pragma once

#include "bench/pinned_load.h"
#include "bench/playback/sound_server.h"
#include "core/lesson_format.h"
#include "core/paths.h"
#include "core/richtext.h"
#include "media/qtmcidevice.h"
#include "tests/media/played.h"
#include "tests/media/sound_capture.h"

#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bench {

inline constexpr int kHeardRate = mediatest::SoundCapture::kRate;

inline void runEventsFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until done() holds, looked at every 5 ms, or for timeoutMs.
inline void runEventsUntil(const std::function<bool()> &done, int timeoutMs)
{
    QEventLoop loop;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (done())
            loop.quit();
    });
    watch.start(5);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
}

// A variant's arguments: range(0) 1 the backup engine (else the default one), range(1) 1 a WMV
// lesson (else an MP3 one), range(2) 1 on a busy machine. False, with the error set, when no
// sound server runs.
struct HeardVariant {
    bool backup = false, video = false, loaded = false;
};

inline bool heardVariant(benchmark::State &state, HeardVariant &v)
{
    v = {state.range(0) == 1, state.range(1) == 1, state.range(2) == 1};
    if (benchsound::privateSoundServerRuns())
        return true;
    state.SkipWithError("no sound server could be started (pulseaudio)");
    return false;
}

// The busy machine, made when the variant asks for it; false, with the error set, when it
// cannot be made.
inline bool busyIfAsked(benchmark::State &state, const HeardVariant &v, std::unique_ptr<PinnedLoad> &load)
{
    if (!v.loaded)
        return true;
    load = std::make_unique<PinnedLoad>();
    if (load->running())
        return true;
    state.SkipWithError("the busy machine could not be made (two CPUs and six helpers)");
    return false;
}

struct Reading {
    double start, end; // seconds
};

// A sample lesson's recording decoded on its own times, and the readings cut from its sentences.
struct HeardLesson {
    QString recording;
    QVector<qint16> ref;
    int level = 0; // what counts as loud
    std::vector<Reading> readings;
};

namespace detail {

// Loud for 40 ms on both sides of t: a reading edge placed there is heard.
inline bool loudAround(const QVector<qint16> &s, double t, int level)
{
    const int from = int((t - 0.04) * kHeardRate), to = int((t + 0.04) * kHeardRate);
    if (from < 0 || to >= int(s.size()))
        return false;
    for (int a = from; a < to; a += kHeardRate / 200) { // every 5 ms: its peak must be loud
        int peak = 0;
        for (int i = a; i < a + kHeardRate / 200; ++i)
            peak = std::max(peak, std::abs(int(s[i])));
        if (peak < level)
            return false;
    }
    return true;
}

} // namespace detail

// Lesson 1 of the book, with the recording the program names (a path in the program folder):
// up to six readings of up to 0.8 s whose both edges lie in loud speech. Empty readings, with
// state's error set, when the lesson or its recording cannot be read.
inline HeardLesson heardLesson(benchmark::State &state, const QString &book, const QString &recording)
{
    HeardLesson l;
    l.recording = tk::appPath(recording);
    l.ref = mediatest::decodedOnItsTimes(l.recording, kHeardRate);
    tk::RichTextStore store;
    if (l.ref.empty() || !store.loadFile(tk::appPath(QStringLiteral("\\Book\\%1\\1.dat").arg(book)))) {
        state.SkipWithError("the sample lesson or its recording cannot be read (ffmpeg)");
        return l;
    }
    int peak = 0;
    for (qint16 v : l.ref)
        peak = std::max(peak, std::abs(int(v)));
    l.level = peak / 20;
    for (const QString &record : lesson::SplitLessonText(store.text())) {
        const lesson::SenRecord rec = lesson::ParseSenRecord(record);
        const double s = rec.StartTime.toDouble(), e = rec.EndTime.toDouble();
        // Starts on the tenths of a second, as the sample's sentences start (the pictures of a
        // video fall on them).
        for (double a = std::ceil((s + 0.1) * 10) / 10; a < e - 0.5 && l.readings.size() < 6; a += 0.1) {
            if (!detail::loudAround(l.ref, a, l.level))
                continue;
            for (double b = a + 0.8; b > a + 0.3; b -= 0.01)
                if (b < e - 0.05 && detail::loudAround(l.ref, b, l.level)) {
                    l.readings.push_back({a, b});
                    a = e;
                    break;
                }
        }
    }
    if (l.readings.empty())
        state.SkipWithError("no sentence has loud speech at both ends of a reading");
    return l;
}

struct HeardFigures {
    std::vector<double> stopLate, restartLate, startOff;
    // Players the backup engine's stall guard gave their file again: a starved player must not be.
    int stallRestartsBefore = media::QtMciDevice::stallRestarts();
};

// Each reading of the lesson was read twice, in order, intervalMs apart.
inline void analyseHeard(const QVector<qint16> &heard, const HeardLesson &l, int intervalMs, HeardFigures &out)
{
    // The stretches of sound: the two readings of a sentence are a second apart, words within a
    // reading much less; a click of where the player stood before a reading is no reading.
    QVector<std::pair<int, int>> stretches;
    for (const auto &s : mediatest::soundStretches(heard, kHeardRate, 60, l.level / 2)) {
        if (s.second - s.first < kHeardRate / 20)
            continue;
        if (!stretches.isEmpty() && s.first - stretches.back().second < kHeardRate / 2)
            stretches.back().second = s.second;
        else
            stretches.append(s);
    }
    const int skip = kHeardRate / 50, window = kHeardRate / 20;
    double previousEndHeardAt = -1;
    for (qsizetype k = 0; k < stretches.size() && k < qsizetype(l.readings.size()) * 2; ++k) {
        const Reading &r = l.readings[k / 2];
        const auto [c0, c1] = stretches[k];
        if (c1 - c0 < 2 * (skip + window))
            continue;
        const int at =
            mediatest::sourceIndexOf(heard, c0 + skip, window, l.ref, int(r.start * kHeardRate) + skip, kHeardRate / 5);
        if (at < 0)
            continue;
        const double from = double(at - skip) / kHeardRate;    // source time of the first sample heard
        const double to = from + double(c1 - c0) / kHeardRate; // and of the last
        out.startOff.push_back(std::abs(from - r.start) * 1000);
        out.stopLate.push_back((to - r.end) * 1000);
        // The moment the end time was heard, in the recording's samples.
        const double endHeardAt = c0 + (r.end - from) * kHeardRate;
        if (k % 2 == 1 && previousEndHeardAt >= 0) {
            const double startHeardAt = c0 - (from - r.start) * kHeardRate;
            out.restartLate.push_back((startHeardAt - previousEndHeardAt) / kHeardRate * 1000 - intervalMs);
        }
        previousEndHeardAt = endHeardAt;
    }
}

inline void reportHeard(benchmark::State &state, const HeardFigures &f)
{
    const auto report = [&](const char *name, std::vector<double> v) {
        if (v.empty())
            return;
        std::sort(v.begin(), v.end());
        state.counters[std::string(name) + "_median"] = v[v.size() / 2];
        state.counters[std::string(name) + "_worst"] = v.back();
    };
    state.counters["readings"] = double(f.stopLate.size());
    report("stop_late_ms", f.stopLate);
    report("restart_late_ms", f.restartLate);
    if (!f.startOff.empty())
        state.counters["start_off_worst_ms"] = *std::max_element(f.startOff.begin(), f.startOff.end());
    const auto late = [](const std::vector<double> &v) {
        return std::count_if(v.begin(), v.end(), [](double ms) { return ms > 100; });
    };
    state.counters["late_readings"] = double(late(f.stopLate) + late(f.restartLate));
    state.counters["stall_restarts"] = media::QtMciDevice::stallRestarts() - f.stallRestartsBefore;
}

// Records what is heard while readTwice(r) reads each reading of the lesson twice (returning
// once both readings and the interval between them are done), then stop(); adds the figures.
// False, with the error set, when nothing can be recorded.
inline bool hearReadings(benchmark::State &state, const HeardLesson &l, int intervalMs, HeardFigures &out,
                         const std::function<void(const Reading &)> &readTwice, const std::function<void()> &stop)
{
    mediatest::SoundCapture capture;
    if (!capture.start()) {
        state.SkipWithError("nothing can be recorded from the sound server");
        return false;
    }
    runEventsFor(300);
    for (const Reading &r : l.readings) {
        readTwice(r);
        runEventsFor(700);
    }
    stop();
    analyseHeard(capture.stop(), l, intervalMs, out);
    return true;
}

} // namespace bench
