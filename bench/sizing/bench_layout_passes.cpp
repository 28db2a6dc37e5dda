// One maximise pass and one font step on the main window as the program builds it, shown, with
// the sample's 150-sentence lesson open (and that lesson's sentences repeated to 1,000), on a
// 1920 x 1080 screen: the whole window laid out again, the full text and the translation view
// included.
//
// Goals on this machine: each within 50 ms on the 150-sentence lesson, and the cost growing no
// faster than the sentence count (the complexity line should read O(N)).
#include "mainwindow/form1.h"

#include "bench/sample_window.h"
#include "toolkit/system.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <optional>

namespace {

// A full-HD desktop with a task bar of 40 along its bottom.
class FullHdScreen : public tk::RealScreen {
public:
    QSize sizePixels() const override { return {1920, 1080}; }
    tk::PixelRect workAreaPixels() const override { return {0, 0, 1920, 1040}; }
};

// The window on that desktop, at the lesson's middle sentence.
struct Window {
    FullHdScreen screen;
    std::optional<bench::SampleWindow> sample;
    Form1 *form = nullptr;

    Window(benchmark::State &state, int mode)
    {
        tk::setScreenService(&screen);
        sample.emplace(state, mode);
        if (!sample->ready)
            return;
        form = sample->form.get();
        form->SenIndex = static_cast<int>(state.range(0)) / 2;
        form->ShowSen();
    }
    ~Window()
    {
        sample.reset();
        tk::setScreenService(nullptr);
    }
};

// From the normal layout each time: the first pass makes the skin's tiles, the later ones keep
// them, as in a run.
void BM_MaximisePass(benchmark::State &state)
{
    Window w(state, LearnMode::FullText);
    if (!w.form)
        return;
    w.form->MaxCommand_Click();
    for (auto _ : state) {
        state.PauseTiming();
        w.form->NormalCommand_Click();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        w.form->MaxCommand_Click();
        // What the learner waits for ends with the window painted.
        QCoreApplication::processEvents();
    }
}

BENCHMARK(BM_MaximisePass)
    ->Name("Sizing/MaximisePass")
    ->Arg(150)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// Up and down by turns, from the middle of the levels.
void BM_FontStep(benchmark::State &state)
{
    Window w(state, LearnMode::FullText);
    if (!w.form)
        return;
    for (int i = 0; i < 3; ++i)
        w.form->Command10_Click();
    bool up = false;
    for (auto _ : state) {
        up = !up;
        if (up)
            w.form->Command10_Click();
        else
            w.form->Command11_Click();
        QCoreApplication::processEvents();
    }
}

BENCHMARK(BM_FontStep)
    ->Name("Sizing/FontStep")
    ->Arg(150)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
