// The dictation's rules where a learner could feel them: the mark change and the reading of a
// book's results text (every completed lesson and every opening of the results panel), the
// letter check of free spelling on the longest sentence a lesson holds (every Enter), and the
// book clear over every lesson file of a book.
#include "core/dictation_rules.h"
#include "core/lesson_format.h"
#include "core/paths.h"
#include "core/results_file.h"
#include "core/richtext.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A book of n lessons, every other one completed; the lesson looked for stands last.
QString bookResults(int n)
{
    QString text = QStringLiteral("^");
    for (int k = 1; k <= n; ++k)
        text += (k % 2 ? QStringLiteral("★") : QStringLiteral("☆")) + QStringLiteral("第%1课 课文标题^").arg(k);
    return text;
}

void BM_ResultsMarkChange(benchmark::State &state)
{
    const int n = static_cast<int>(state.range(0));
    const QString text = bookResults(n);
    const QString title = QStringLiteral("第%1课 课文标题").arg(n);
    for (auto _ : state) {
        practice::ResultsText results = practice::ResultsText::parse(text);
        benchmark::DoNotOptimize(results.wellFormed());
        benchmark::DoNotOptimize(results.setCompleted(title, n % 2 == 0));
        benchmark::DoNotOptimize(results.text());
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_ResultsMarkChange)->Arg(60)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN);

void BM_ResultsBookPage(benchmark::State &state)
{
    const int n = static_cast<int>(state.range(0));
    const QString text = bookResults(n);
    for (auto _ : state)
        benchmark::DoNotOptimize(practice::ResultsText::parse(text).bookResults());
    state.SetComplexityN(n);
}
BENCHMARK(BM_ResultsBookPage)->Arg(60)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN);

// A sentence of the pools' 200 tokens, typed right but for its last letter.
void BM_SpellingCheck(benchmark::State &state)
{
    QString sentence;
    for (int k = 0; k < 100; ++k)
        sentence += QStringLiteral("Everybody ");
    QString typed = sentence.toLower();
    typed.back() = u'x';
    for (auto _ : state)
        benchmark::DoNotOptimize(practice::CheckSpelling(sentence, typed));
}
BENCHMARK(BM_SpellingCheck);

// A book of 60 lessons of 30 passed sentences each, cleared; the files are written passed again
// outside the timing.
void BM_BookClear(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString previous = tk::programFolder();
    tk::setProgramFolder(dir.path());
    const QString book = QStringLiteral("新英语900句");
    QStringList records;
    for (int k = 0; k < 30; ++k)
        records << QStringLiteral("^Good$good$^ ^morning$morning$^.^#早上好。#%1#%2#a note#1#").arg(k).arg(k + 1);
    tk::RichTextStore passed;
    passed.setText(lesson::JoinLessonText(records));
    const auto writeAll = [&] {
        for (int n = 1; n <= 60; ++n)
            passed.saveFile(tk::appPath(QStringLiteral("\\Book\\%1\\%2.dat").arg(book).arg(n)));
    };
    QDir().mkpath(dir.filePath(QStringLiteral("Book/") + book));
    for (auto _ : state) {
        state.PauseTiming();
        writeAll();
        state.ResumeTiming();
        benchmark::DoNotOptimize(practice::ClearBookLessonFiles(book, 60));
    }
    tk::setProgramFolder(previous);
}
BENCHMARK(BM_BookClear)->Unit(benchmark::kMillisecond);

} // namespace
