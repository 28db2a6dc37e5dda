// The main window as the program builds it, shown, with the fake engines, a modal host that
// answers every box at once, and a lesson of the sample's kind in it: the sample's longest
// lesson (150 sentences), its records repeated to the size a benchmark asks for.
#pragma once

#include "mainwindow/form1.h"

#include "bench/silent_modal.h"
#include "core/lesson_format.h"
#include "core/paths.h"
#include "core/richtext.h"
#include "media/fakes.h"
#include "toolkit/modal.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

namespace bench {

// The sample's longest lesson, its records repeated until there are n.
inline QString sampleLesson(int n)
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

// The window with a lesson of state.range(0) sentences built into it, in the mode given; ready
// unless the sample folder lacks the lesson (the benchmark is skipped with an error then).
struct SampleWindow {
    SilentModalHost modal;
    tk::ModalHost *previousModal = &tk::modalHost();
    media::FakeEngines engines;
    std::unique_ptr<Form1> form;
    bool ready = false;

    SampleWindow(benchmark::State &state, int mode)
    {
        tk::setModalHost(&modal);
        form = std::make_unique<Form1>();
        form->load();
        form->show();
        const int n = static_cast<int>(state.range(0));
        form->LessonText = sampleLesson(n);
        if (form->LessonText.isEmpty()) {
            state.SkipWithError("the sample folder has no lesson 5 of 新英语900句");
            return;
        }
        form->SenCountLabel.setCaption(QString::number(n));
        form->BuildLessonElements();
        form->TabImage_Click(mode);
        state.SetComplexityN(n);
        ready = true;
    }
    ~SampleWindow()
    {
        form.reset();
        tk::setModalHost(previousModal);
    }
};

} // namespace bench
