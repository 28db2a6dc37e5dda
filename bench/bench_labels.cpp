// The costs a lesson pays in labels: the start-up pools (8 arrays x 200 elements), a sentence
// filling 200 auto-size labels, and painting a page of them.
#include "toolkit/controlarray.h"
#include "toolkit/fonts.h"
#include "toolkit/form.h"
#include "toolkit/label.h"
#include "toolkit/line.h"
#include "toolkit/picturebox.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>

namespace {

void ensureApplication()
{
    static std::unique_ptr<QApplication> app;
    if (QCoreApplication::instance())
        return;
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "kolvane_bench";
    static char *argv[] = {name, nullptr};
    app = std::make_unique<QApplication>(argc, argv);
    tk::installFontSubstitutions();
}

void template0(tk::Label &t, tk::Container *c)
{
    t.setContainer(c);
    t.move(135, 675, 0, 0);
    t.setFont(tk::FontSpec{QStringLiteral("Arial"), 18});
    t.setBackStyle(0);
    t.setAutoSize(true);
    t.setCaption(QStringLiteral("w"));
    t.setVisible(false);
}

void BM_LoadWordPools(benchmark::State &state)
{
    ensureApplication();
    tk::Form form;
    tk::PictureBox panel;
    panel.setContainer(&form);
    for (auto _ : state) {
        tk::ControlArray<tk::Label> a(QStringLiteral("SenWordLabel")), b(QStringLiteral("ClickWordLabel")),
            c(QStringLiteral("WriteWordLabel")), d(QStringLiteral("VideoWordLabel")), e(QStringLiteral("CurrentWordSenLabel"));
        tk::ControlArray<tk::Line> f(QStringLiteral("ClickWordLine")), g(QStringLiteral("WriteWordLine")),
            h(QStringLiteral("CurrentWordSenLine"));
        for (auto *l : {&a, &b, &c, &d, &e})
            template0((*l)[0], &panel);
        for (auto *l : {&f, &g, &h})
            (*l)[0].setContainer(&panel);
        for (int i = 1; i <= 200; ++i)
            for (bool ok : {a.load(i), b.load(i), f.load(i), c.load(i), g.load(i), d.load(i), e.load(i), h.load(i)})
                benchmark::DoNotOptimize(ok);
    }
    state.SetItemsProcessed(state.iterations() * 1600);
}
BENCHMARK(BM_LoadWordPools)->Unit(benchmark::kMillisecond);

void BM_FillSentenceLabels(benchmark::State &state)
{
    ensureApplication();
    tk::Form form;
    tk::ControlArray<tk::Label> words(QStringLiteral("SenWordLabel"));
    template0(words[0], &form);
    for (int i = 1; i <= 200; ++i)
        words.load(i);
    const QStringList tokens = QStringLiteral("Excuse me , could you tell me the way to the station ? 请问 车站 怎么 走").split(QChar(u' '));
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (int i = 1; i <= 200; ++i) {
            words[i].setCaption(tokens[(i + round) % tokens.size()]);
            words[i].setVisible(true);
        }
    }
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_FillSentenceLabels)->Unit(benchmark::kMicrosecond);

void BM_PaintPage(benchmark::State &state)
{
    ensureApplication();
    tk::Form form;
    form.setBorderStyle(0);
    form.move(0, 0, 12000, 9000);
    tk::ControlArray<tk::Label> words(QStringLiteral("AllWordTextLabel"));
    template0(words[0], &form);
    for (int i = 1; i <= 2000; ++i) {
        words.load(i);
        words[i].setCaption(QStringLiteral("word%1").arg(i));
        words[i].move(15.0 * ((i % 10) * 80), 15.0 * ((i / 10) * 28 % 600), words[i].width(), words[i].height());
        words[i].setVisible(true);
    }
    QPixmap target(800, 600);
    for (auto _ : state) {
        QPainter p(&target);
        form.paintWindowless(p, QRect(0, 0, 800, 600));
    }
}
BENCHMARK(BM_PaintPage)->Unit(benchmark::kMillisecond);

} // namespace

// The benchmark program's entry; weak, so that a shared main elsewhere in bench/ wins.
__attribute__((weak)) int main(int argc, char **argv)
{
    ensureApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
