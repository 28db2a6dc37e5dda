// The bar's modes on lessons of growing size, with the fake engines: a tab click between the
// two recall views (each colours every line of the page again) and a full-text reading's step
// down a long page, with the bar made tall enough for its page to be painted, as a learner who
// looks at it sees it; and a lesson load in the full text (the page built anew and coloured),
// after which the bar fits itself to its sentence again.
//
// Goals: a tab click and a step of the reading under 100 ms at 5,000 sentences (a click that
// feels immediate); the figures grow no faster than the lesson.
#include "mini/form1.h"

#include "bench/silent_modal.h"
#include "core/paths.h"
#include "core/richtext.h"
#include "media/fakes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const QString kBook = QStringLiteral("新英语900句");

bool writeText(const QString &relative, const QString &text)
{
    tk::RichTextStore store;
    store.setText(text);
    const QString path = tk::appPath(relative);
    return QDir().mkpath(QFileInfo(path).path()) && store.saveFile(path);
}

// A program folder of its own: lesson 1 of the book holds n sentences, lesson 2 one.
class BarFolder {
public:
    explicit BarFolder(int n) : previous_(tk::programFolder())
    {
        tk::setProgramFolder(dir_.path());
        QString lesson = QStringLiteral("*");
        for (int i = 0; i < n; ++i)
            lesson += QStringLiteral("^Sentence$sentence$^ ^%1$%1$^ ^of$of$^ ^the$the$^ ^page$page$^.^ ^"
                                     "#第%1句，一个不长的句子。#%2#%3###*")
                          .arg(i + 1)
                          .arg(2 * i + 1)
                          .arg(2 * i + 2);
        ok_ = dir_.isValid() && writeText(QStringLiteral("\\SETTING\\Set.dat"), setDat()) &&
              writeText(QStringLiteral("\\SETTING\\mnset.dat"),
                        QStringLiteral("0\\1\\1\\0\\0\\1\\0\\第2课\\0\\%1\\12615808\\0\\").arg(kBook)) &&
              writeText(QStringLiteral("\\SETTING\\BookList\\%1.dat").arg(kBook), QStringLiteral("^第1课^第2课^")) &&
              writeText(QStringLiteral("\\Book\\%1\\1.dat").arg(kBook), lesson) &&
              writeText(QStringLiteral("\\Book\\%1\\2.dat").arg(kBook), QStringLiteral("*^Bye$bye$^#再见#0.5#1###*")) &&
              recording(1) && recording(2);
    }
    ~BarFolder() { tk::setProgramFolder(previous_); }
    bool ok() const { return ok_; }

private:
    static QString setDat()
    {
        QString s;
        for (int i = 1; i <= 35; ++i)
            s += (i == 34 ? QStringLiteral("2") : QStringLiteral("0")) + u'/';
        return s;
    }
    bool recording(int n)
    {
        QFile f(tk::appPath(QStringLiteral("\\Sound\\%1\\%2.mp3").arg(kBook).arg(n)));
        return QDir().mkpath(QFileInfo(f).path()) && f.open(QIODevice::WriteOnly) && f.write("ID3", 3) == 3;
    }

    QTemporaryDir dir_;
    QString previous_;
    bool ok_ = true;
};

void paintNow()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

struct Bar {
    explicit Bar(int n) : folder(n)
    {
        tk::setModalHost(&modal);
        form = std::make_unique<mini::Form1>();
        form->load();
        form->Timer1.setEnabled(false);
        form->VoicePause();
        form->move(form->left(), form->top(), 21000, 19000);
        paintNow();
    }
    ~Bar()
    {
        form.reset();
        tk::setModalHost(previousModal);
    }
    // The bar keeps the height it was given: its sentence does not change in these steps.
    void tab(int i)
    {
        form->Label14_MouseUp(i, tk::LeftButton, 0, 10, 10);
        paintNow();
    }

    BarFolder folder;
    bench::SilentModalHost modal;
    tk::ModalHost *previousModal = &tk::modalHost();
    media::FakeEngines engines;
    std::unique_ptr<mini::Form1> form;
};

void BM_MiniRecallTabClick(benchmark::State &state)
{
    Bar bar(static_cast<int>(state.range(0)));
    if (!bar.folder.ok()) {
        state.SkipWithError("cannot write the bench folder");
        return;
    }
    bar.tab(3);
    int mode = 3;
    for (auto _ : state) {
        mode = mode == 3 ? 4 : 3;
        bar.tab(mode);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_MiniRecallTabClick)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_MiniFullTextLessonLoad(benchmark::State &state)
{
    Bar bar(static_cast<int>(state.range(0)));
    if (!bar.folder.ok()) {
        state.SkipWithError("cannot write the bench folder");
        return;
    }
    bar.tab(2);
    for (auto _ : state) {
        bar.form->List1.setListIndex(0);
        bar.form->loadlesson();
        paintNow();
        state.PauseTiming();
        bar.form->List1.setListIndex(1);
        bar.form->loadlesson();
        paintNow();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_MiniFullTextLessonLoad)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_MiniFullTextReadingStep(benchmark::State &state)
{
    const int n = static_cast<int>(state.range(0));
    Bar bar(n);
    if (!bar.folder.ok()) {
        state.SkipWithError("cannot write the bench folder");
        return;
    }
    bar.tab(2);
    bar.form->Command6_Click();
    for (auto _ : state) {
        // Down the page; back at its top once the reading has passed the last sentence.
        if (bar.form->AllReadIndex >= n) {
            state.PauseTiming();
            bar.form->Command6_Click();
            bar.form->Command6_Click();
            paintNow();
            state.ResumeTiming();
        } else {
            bar.form->autoread();
        }
        paintNow();
    }
    bar.form->Timer1.setEnabled(false);
    state.SetComplexityN(n);
}
BENCHMARK(BM_MiniFullTextReadingStep)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
