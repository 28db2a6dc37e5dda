// Laying out the full text of a whole lesson in each of the three layouts, and covering the
// translation view by a reveal mode, on the main window as the program builds it, shown, with
// the view on screen and the fake engines. The lessons are of the sample's kind: its
// 150-sentence lesson, and that lesson's sentences repeated to 500 and 1,000.
//
// Goals on this machine: 150 sentences within 30 ms, 1,000 within 200 ms, and the cost growing
// no faster than the sentence count (the complexity line should read O(N)).
#include "core/lesson_format.h"
#include "core/paths.h"
#include "core/richtext.h"
#include "mainwindow/form1.h"
#include "media/fakes.h"
#include "toolkit/modal.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

namespace {

// No box may wait for a click that never comes.
class SilentModalHost : public tk::ModalHost {
public:
    int msgBox(const QString &, int, const QString &) override { return tk::vbOK; }
    std::optional<int> chooseColor(int) override { return std::nullopt; }

protected:
    tk::Menu *choose(tk::Menu &, std::optional<QPoint>) override { return nullptr; }
};

// The sample's longest lesson, its records repeated until there are n.
QString sampleLesson(int n)
{
    tk::RichTextStore store;
    if (!store.loadFile(tk::appPath(QStringLiteral("\\Book\\新英语900句\\5.dat"))))
        return {};
    const QStringList records = lesson::SplitLessonText(store.text());
    if (records.isEmpty())
        return {};
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << records[i % records.size()];
    return lesson::JoinLessonText(out);
}

// The window, started on the sample folder (it only reads there) and shown, with the lesson
// of the run's size built into it and the view of the mode on screen.
struct Window {
    SilentModalHost modal;
    tk::ModalHost *previousModal = &tk::modalHost();
    media::FakeEngines engines;
    std::unique_ptr<Form1> form;
    bool ready = false;

    Window(benchmark::State &state, int mode)
    {
        tk::setModalHost(&modal);
        form = std::make_unique<Form1>();
        form->load();
        form->show();
        form->LessonText = sampleLesson(static_cast<int>(state.range(0)));
        if (form->LessonText.isEmpty()) {
            state.SkipWithError("the sample folder has no lesson 5 of 新英语900句");
            return;
        }
        form->BuildLessonElements();
        form->TabImage_Click(mode);
        const tk::Control &view = mode == LearnMode::FullText ? static_cast<tk::Control &>(form->AllWordMainPicture)
                                                               : form->MainPicture;
        if (!view.isEffectivelyVisible()) {
            state.SkipWithError("the view is not on screen");
            return;
        }
        state.SetComplexityN(state.range(0));
        ready = true;
    }
    ~Window()
    {
        form.reset();
        tk::setModalHost(previousModal);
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
