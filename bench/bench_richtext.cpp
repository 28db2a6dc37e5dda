// Loading and saving a lesson file of about 200 KB: the store reads every data file, and a
// lesson is read at every lesson change and written at every note, key word or dictation mark.
#include "core/paths.h"
#include "core/richtext.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A lesson of the usual shape: English tokens with dictionary words and key-word marks, a
// Chinese translation, times, a note, the done flag.
QString lessonText()
{
    QString text = QStringLiteral("*");
    // Measured every hundred records: converting the whole text after each one would make the
    // set-up quadratic.
    for (int i = 1; i % 100 != 1 || tk::plainTextToRtf(text).size() < 200 * 1024; ++i) {
        text += QStringLiteral("^Could^$could$^you^$you$^tell^$tell$◆^me^$me$^the^$the$^way^$way$◆^?^"
                               "#请问你能告诉我去第%1条街怎么走吗？#%2.5#%3.25#记住：way 的用法#1#*")
                    .arg(i).arg(i * 3).arg(i * 3 + 2);
    }
    return text;
}

struct Lesson {
    QTemporaryDir dir;
    QString text = lessonText();
    QByteArray rtf = tk::plainTextToRtf(text);
    QString path = dir.filePath(QStringLiteral("1.dat"));
    Lesson()
    {
        tk::RichTextStore store;
        store.setText(text);
        save(store);
    }
    // Saves are made into the program folder only.
    bool save(const tk::RichTextStore &store) const
    {
        const QString folder = tk::programFolder();
        tk::setProgramFolder(dir.path());
        const bool saved = store.saveFile(path);
        tk::setProgramFolder(folder);
        return saved;
    }
};

const Lesson &lesson()
{
    static const Lesson l;
    return l;
}

void BM_RtfToPlainText(benchmark::State &state)
{
    const QByteArray &rtf = lesson().rtf;
    for (auto _ : state)
        benchmark::DoNotOptimize(tk::rtfToPlainText(rtf));
    state.SetBytesProcessed(state.iterations() * rtf.size());
}
BENCHMARK(BM_RtfToPlainText);

void BM_PlainTextToRtf(benchmark::State &state)
{
    const QString &text = lesson().text;
    for (auto _ : state)
        benchmark::DoNotOptimize(tk::plainTextToRtf(text));
    state.SetBytesProcessed(state.iterations() * lesson().rtf.size());
}
BENCHMARK(BM_PlainTextToRtf);

void BM_LoadLessonFile(benchmark::State &state)
{
    tk::RichTextStore store;
    for (auto _ : state) {
        if (!store.loadFile(lesson().path))
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(store.text().size());
    }
    state.SetBytesProcessed(state.iterations() * lesson().rtf.size());
}
BENCHMARK(BM_LoadLessonFile);

// Includes the flush to disk that makes the save safe.
void BM_SaveLessonFile(benchmark::State &state)
{
    tk::RichTextStore store;
    store.setText(lesson().text);
    for (auto _ : state) {
        if (!lesson().save(store))
            state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(state.iterations() * lesson().rtf.size());
}
BENCHMARK(BM_SaveLessonFile)->Unit(benchmark::kMillisecond);

} // namespace
