// Laying out the full text of a whole lesson in each of the three layouts, and covering the
// translation view by a reveal mode, on the main window as the program builds it, shown, with
// the view on screen and the fake engines. The lessons are of the sample's kind: its
// 150-sentence lesson, and that lesson's sentences repeated to 500 and 1,000.
//
// Goals on this machine: 150 sentences within 30 ms, 1,000 within 200 ms, and the cost growing
// no faster than the sentence count (the complexity line should read O(N)).
#include "bench/sample_window.h"

#include <benchmark/benchmark.h>

namespace {

// The window with the view of the mode on screen.
struct Window : bench::SampleWindow {
    Window(benchmark::State &state, int mode) : SampleWindow(state, mode)
    {
        if (!ready)
            return;
        const tk::Control &view = mode == LearnMode::FullText ? static_cast<tk::Control &>(form->AllWordMainPicture)
                                                               : form->MainPicture;
        if (!view.isEffectivelyVisible()) {
            state.SkipWithError("the view is not on screen");
            ready = false;
        }
    }
};

template <void (Form1::*Layout)()>
void BM_FullTextLayout(benchmark::State &state)
{
    Window w(state, LearnMode::FullText);
    if (!w.ready)
        return;
    for (auto _ : state)
        ((*w.form).*Layout)();
    state.counters["labels"] = w.form->AllWordTextLabel.ubound();
}

BENCHMARK_TEMPLATE(BM_FullTextLayout, &Form1::ShowEnglishChineseCommand_Click)
    ->Name("FullTextLayout/EnglishChinese")->Arg(150)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK_TEMPLATE(BM_FullTextLayout, &Form1::OnlyShowEnglishCommand_Click)
    ->Name("FullTextLayout/OnlyEnglish")->Arg(150)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK_TEMPLATE(BM_FullTextLayout, &Form1::ShowTextModeCommand_Click)
    ->Name("FullTextLayout/TextMode")->Arg(150)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// Every lesson load, 重置 and reveal-menu choice covers the whole translation view again.
void BM_RevealMode(benchmark::State &state)
{
    Window w(state, LearnMode::Translation);
    if (!w.ready)
        return;
    // By turns, so that every run changes every English line.
    bool both = false;
    for (auto _ : state) {
        both = !both;
        if (both)
            w.form->PointEnglishChinese();
        else
            w.form->PointChinese();
    }
}

BENCHMARK(BM_RevealMode)->Name("RevealMode")->Arg(150)->Arg(1000)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
