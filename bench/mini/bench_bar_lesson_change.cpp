// How on time the bar's first reading after a lesson change is heard, against the readings
// inside a lesson: the bar reads the last five sentences of lesson 4 of the sample folder's
// book and the first three of lesson 5, once each with a pause of 1 s, through the real engine
// into a private sound server. Where each reading begins to be heard is found by matching the
// loudness of its sentence, millisecond by millisecond, in the recording; a reading is late by
// how much later it begins than the reading before it began, plus that sentence's length and
// the pause.
//
// Counters (ms, the median over the iterations): change_late (lesson 5's first reading),
// in_lesson_late (the median of the other readings, the first two aside), and
// change_minus_in_lesson (goal: 50 at most). Under each engine.
#include "mini/form1.h"

#include "bench/mini/silenced_bar.h"
#include "bench/playback/sound_server.h"
#include "core/lesson_format.h"
#include "core/paths.h"
#include "core/richtext.h"
#include "core/values.h"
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
constexpr double kPause = 1.010; // a pause of 1 s
const QString kBook = QStringLiteral("新英语900句");

struct Reading {
    int lesson;
    double start, end; // seconds
};

// The mean loudness of each millisecond (a millisecond is not a whole number of samples).
std::vector<double> loudness(const QVector<qint16> &s)
{
    std::vector<double> out(size_t(s.size()) * 1000 / kRate);
    for (size_t m = 0; m < out.size(); ++m) {
        const qsizetype first = qsizetype(m * kRate / 1000), last = qsizetype((m + 1) * kRate / 1000);
        double sum = 0;
        for (qsizetype i = first; i < last; ++i)
            sum += std::abs(double(s[i]));
        out[m] = sum / double(std::max<qsizetype>(last - first, 1));
    }
    return out;
}

// The millisecond of `heard` within [lo, hi) where ref[from, from + n) matches best (normalized
// correlation of at least 0.5), or -1.
int whereHeard(const std::vector<double> &heard, const std::vector<double> &ref, int from, int n, int lo, int hi)
{
    if (from < 0 || from + n > int(ref.size()))
        return -1;
    double mean = 0;
    for (int i = 0; i < n; ++i)
        mean += ref[from + i];
    mean /= n;
    std::vector<double> r(n);
    double rr = 0;
    for (int i = 0; i < n; ++i) {
        r[i] = ref[from + i] - mean;
        rr += r[i] * r[i];
    }
    double best = 0.5;
    int found = -1;
    for (int at = std::max(0, lo); at < hi && at + n <= int(heard.size()); ++at) {
        double hm = 0;
        for (int i = 0; i < n; ++i)
            hm += heard[at + i];
        hm /= n;
        double hh = 0, hr = 0;
        for (int i = 0; i < n; ++i) {
            const double h = heard[at + i] - hm;
            hh += h * h;
            hr += h * r[i];
        }
        const double c = hr / std::sqrt(hh * rr + 1e-9);
        if (c > best) {
            best = c;
            found = at;
        }
    }
    return found;
}

std::vector<Reading> sentencesOf(int lesson)
{
    tk::RichTextStore store;
    std::vector<Reading> out;
    if (!store.loadFile(tk::appPath(QStringLiteral("\\Book\\%1\\%2.dat").arg(kBook).arg(lesson))))
        return out;
    for (const QString &record : lesson::SplitLessonText(store.text())) {
        const lesson::SenRecord rec = lesson::ParseSenRecord(record);
        out.push_back({lesson, rec.StartTime.toDouble(), rec.EndTime.toDouble()});
    }
    return out;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// state.range(0): 0 the default engine, 1 the backup engine.
void BM_MiniLessonChangeHeard(benchmark::State &state)
{
    const bool backup = state.range(0) == 1;
    if (!benchsound::privateSoundServerRuns()) {
        state.SkipWithError("no sound server could be started (pulseaudio)");
        return;
    }
    const std::vector<Reading> four = sentencesOf(4), five = sentencesOf(5);
    std::vector<double> ref[2];
    for (int k = 0; k < 2; ++k)
        ref[k] = loudness(mediatest::decodedOnItsTimes(
            tk::appPath(QStringLiteral("\\Sound\\%1\\%2.mp3").arg(kBook).arg(4 + k)), kRate));
    if (four.size() < 6 || five.size() < 3 || ref[0].empty() || ref[1].empty()) {
        state.SkipWithError("lessons 4 and 5 of the sample book or their recordings cannot be read (ffmpeg)");
        return;
    }
    // Two readings first that are not measured: the engine's first readings of a run may come
    // late while it warms up.
    constexpr int kWarmUp = 2, kBefore = 3;
    std::vector<Reading> readings(four.end() - (kWarmUp + kBefore), four.end());
    readings.insert(readings.end(), five.begin(), five.begin() + 3);

    std::vector<double> changeLate, inLessonLate;
    for (auto _ : state) {
        mini::Form1 f;
        if (!bench::startSilencedBar(f, backup, state))
            return;
        if (f.Combo1.text() != kBook || f.List1.listCount() < 5) {
            state.SkipWithError("the sample folder's saved book is not the one measured");
            return;
        }
        // Lesson 4 shown at the first sentence measured, without reading on the way there; then
        // one reading a sentence, a pause of 1 s, and lesson 5 after lesson 4.
        f.Combo2.setListIndex(0);
        f.Combo3.setListIndex(1);
        f.Combo6.setText(f.List1.list(4));
        f.List1.setListIndex(3);
        f.loadlesson();
        while (tk::Val(f.Label3.caption()) < double(four.size() - (kWarmUp + kBefore) + 1))
            f.Command1_Click();
        f.Combo2.setListIndex(1);

        mediatest::SoundCapture capture;
        if (!capture.start()) {
            state.SkipWithError("nothing can be recorded from the sound server");
            return;
        }
        f.Command4_Click();
        QEventLoop loop;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (f.List1.listIndex() == 4 && f.Label3.caption() == QStringLiteral("3") && f.Timer2.enabled())
                loop.quit();
        });
        watch.start(5);
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        loop.exec();
        f.Timer1.setEnabled(false);
        f.Timer2.setEnabled(false);
        f.VoicePause();
        const std::vector<double> heard = loudness(capture.stop());

        // The first reading anywhere in the first seconds, each later one near where it is due.
        std::vector<double> late;
        int previous = -1;
        for (size_t j = 0; j < readings.size(); ++j) {
            const Reading &r = readings[j];
            const int n = int(std::min(r.end - r.start, 0.8) * 1000);
            const int from = int(r.start * 1000);
            const std::vector<double> &source = ref[r.lesson - 4];
            if (previous < 0) {
                previous = whereHeard(heard, source, from, n, 0, 8000);
                continue;
            }
            const Reading &before = readings[j - 1];
            const double due = previous + (before.end - before.start + kPause) * 1000;
            const int at = whereHeard(heard, source, from, n, int(due) - 600, int(due) + 600);
            if (at < 0)
                break;
            late.push_back(at - due);
            previous = at;
        }
        if (late.size() != readings.size() - 1) {
            state.SkipWithError("the readings could not all be found in what was heard");
            return;
        }
        // late[i] is reading i + 1's; lesson 5's first is reading kWarmUp + kBefore.
        const int change = kWarmUp + kBefore - 1;
        changeLate.push_back(late[change]);
        late.erase(late.begin() + change);
        late.erase(late.begin(), late.begin() + kWarmUp);
        inLessonLate.push_back(median(late));
    }
    std::vector<double> difference;
    for (size_t i = 0; i < changeLate.size(); ++i)
        difference.push_back(changeLate[i] - inLessonLate[i]);
    state.counters["change_late_ms"] = median(changeLate);
    state.counters["in_lesson_late_ms"] = median(inLessonLate);
    state.counters["change_minus_in_lesson_ms"] = median(difference);
}

BENCHMARK(BM_MiniLessonChangeHeard)->ArgName("backup")->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kSecond);

} // namespace
