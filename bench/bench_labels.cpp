// The costs a lesson pays in labels: the start-up pools (8 arrays x 200 elements), a sentence
// filling 200 auto-size labels, and painting a page of them.
#include "toolkit/controlarray.h"
#include "toolkit/form.h"
#include "toolkit/label.h"
#include "toolkit/line.h"
#include "toolkit/picturebox.h"

#include <QPainter>
#include <QPixmap>
#include <benchmark/benchmark.h>

namespace {

// Sets up element 0 of a label array: hidden, zero-sized until auto-size applies, in Arial 18.
// Each benchmark here calls it before loading elements 1 and up.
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
    tk::Form form;
    tk::PictureBox panel;
    panel.setContainer(&form);
    // The arrays are declared inside the loop, so each iteration starts with fresh ones and its
    // time includes destroying them as well as filling them.
    for (auto _ : state) {
        tk::ControlArray<tk::Label> a(QStringLiteral("SenWordLabel")), b(QStringLiteral("ClickWordLabel")),
            c(QStringLiteral("WriteWordLabel")), d(QStringLiteral("VideoWordLabel")), e(QStringLiteral("CurrentWordSenLabel"));
        tk::ControlArray<tk::Line> f(QStringLiteral("ClickWordLine")), g(QStringLiteral("WriteWordLine")),
            h(QStringLiteral("CurrentWordSenLine"));
        for (auto *l : {&a, &b, &c, &d, &e})
            template0((*l)[0], &panel);
        for (auto *l : {&f, &g, &h})
            (*l)[0].setContainer(&panel);
        // The braced list is evaluated left to right before its body runs, so each pass loads
        // index i in all eight arrays, labels and lines interleaved.
        for (int i = 1; i <= 200; ++i)
            for (bool ok : {a.load(i), b.load(i), f.load(i), c.load(i), g.load(i), d.load(i), e.load(i), h.load(i)})
                benchmark::DoNotOptimize(ok);
    }
    // 200 indices times 8 arrays; the elements 0 are not counted.
    state.SetItemsProcessed(state.iterations() * 1600);
}
BENCHMARK(BM_LoadWordPools)->Unit(benchmark::kMillisecond);

void BM_FillSentenceLabels(benchmark::State &state)
{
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
            // The 17 tokens shift by one each round, so label 1 gets "," in round 1 and "could" in
            // round 2. Neighbouring tokens differ, even across the wrap, so no round repeats a
            // label's previous caption.
            words[i].setCaption(tokens[(i + round) % tokens.size()]);
            words[i].setVisible(true);
        }
    }
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_FillSentenceLabels)->Unit(benchmark::kMicrosecond);

void BM_PaintPage(benchmark::State &state)
{
    tk::Form form;
    form.setBorderStyle(0);
    // At 15 units a pixel this is 800 by 600, the size of the pixmap and the painted rectangle.
    form.move(0, 0, 12000, 9000);
    tk::ControlArray<tk::Label> words(QStringLiteral("AllWordTextLabel"));
    template0(words[0], &form);
    for (int i = 1; i <= 2000; ++i) {
        words.load(i);
        words[i].setCaption(QStringLiteral("word%1").arg(i));
        // Ten columns 80 pixels apart and rows 28 apart, wrapped at 600 so that every label starts
        // within the page: i = 257 gives x = 560 and y = 700 % 600 = 100 pixels. Rows past the
        // wrap overlap earlier ones.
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
