// The word look-up in a dictionary of 50,000 entries: every word click looks a word up, with up
// to four fall-back probes, and the dictionary is read and indexed once at every start.
#include "core/dictionary.h"
#include "core/paths.h"
#include "core/richtext.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Distinct lower-case words of 3 to 12 letters, none ending in "s", each with an IPA
// transcription as long as the word and a meaning of the sample dictionary's shape (a part of
// speech and about ten characters); "make" stands at the very end, so the fall-back hit of
// "making" finds the last entry.
struct Generated {
    QString text;
    QStringList words;
    explicit Generated(int entries)
    {
        QRandomGenerator rng(14);
        QSet<QString> seen{QStringLiteral("make"), QStringLiteral("mak")};
        const QString ipa = QStringLiteral("ˈæɪəʊʌɔːŋθðʃʒ");
        const QString meanings[] = {QStringLiteral("n. 机场"), QStringLiteral("prep. 关于；adv. 大约"),
                                    QStringLiteral("adj. 害怕的；恐怕"), QStringLiteral("v. 同意，赞成")};
        while (words.size() < entries - 1) {
            QString w;
            const int n = 3 + int(rng.bounded(10));
            for (int i = 0; i < n; ++i)
                w += QChar(u'a' + rng.bounded(26));
            if (w.endsWith(QLatin1Char('s')) || seen.contains(w))
                continue;
            seen.insert(w);
            words << w;
        }
        words << QStringLiteral("make");
        for (const QString &w : words) {
            QString phonetic;
            for (int i = 0; i < w.size(); ++i)
                phonetic += ipa[int(rng.bounded(ipa.size()))];
            text += QStringLiteral("$%1[%2]%3").arg(w, phonetic, meanings[rng.bounded(4)]);
        }
    }
};

// The sample dictionary's size and the size the look-up is made for.
const Generated &generated(int entries)
{
    static const Generated small(600);
    static const Generated large(50000);
    return entries == 600 ? small : large;
}

const practice::Dictionary &dictionary(int entries)
{
    static const practice::Dictionary small = practice::Dictionary::parse(generated(600).text);
    static const practice::Dictionary large = practice::Dictionary::parse(generated(50000).text);
    return entries == 600 ? small : large;
}

void BM_LookUpHit(benchmark::State &state)
{
    const practice::Dictionary &d = dictionary(int(state.range(0)));
    const QStringList &words = generated(int(state.range(0))).words;
    const QString word = words[words.size() / 2].toUpper();
    for (auto _ : state)
        benchmark::DoNotOptimize(practice::LookUp(d, word));
}
BENCHMARK(BM_LookUpHit)->Arg(600)->Arg(50000)->Unit(benchmark::kMicrosecond);

// "making" misses, then tries "mak" and finds "make".
void BM_LookUpFallBackHit(benchmark::State &state)
{
    const practice::Dictionary &d = dictionary(int(state.range(0)));
    const QString word = QStringLiteral("making");
    for (auto _ : state)
        benchmark::DoNotOptimize(practice::LookUp(d, word));
}
BENCHMARK(BM_LookUpFallBackHit)->Arg(600)->Arg(50000)->Unit(benchmark::kMicrosecond);

// The longest miss: the exact probe and all four fall-backs of the "er" row.
void BM_LookUpMiss(benchmark::State &state)
{
    const practice::Dictionary &d = dictionary(int(state.range(0)));
    const QString word = QStringLiteral("qqqqqqqqqqqqer");
    for (auto _ : state)
        benchmark::DoNotOptimize(practice::LookUp(d, word));
}
BENCHMARK(BM_LookUpMiss)->Arg(600)->Arg(50000)->Unit(benchmark::kMicrosecond);

void BM_DictionaryIndex(benchmark::State &state)
{
    const QString &text = generated(50000).text;
    for (auto _ : state)
        benchmark::DoNotOptimize(practice::Dictionary::parse(text));
}
BENCHMARK(BM_DictionaryIndex)->Unit(benchmark::kMillisecond);

// What the start does: lib.dll (RTF in code page 936) read through the rich-text store, then
// indexed.
void BM_DictionaryLoad(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lib.dll"));
    const QString folder = tk::programFolder();
    // Saves are made into the program folder only.
    tk::setProgramFolder(dir.path());
    {
        tk::RichTextStore store;
        store.setText(generated(50000).text);
        store.saveFile(path);
    }
    tk::setProgramFolder(folder);
    for (auto _ : state) {
        tk::RichTextStore store;
        store.loadFile(path);
        benchmark::DoNotOptimize(practice::Dictionary::parse(store.text()));
    }
}
BENCHMARK(BM_DictionaryLoad)->Unit(benchmark::kMillisecond);

} // namespace
