// Reading a big lesson text as the loader does before it builds anything: the check, the
// records, their fields and their tokens. 27,000 records of the usual shape, about 2 MB.
#include "core/lesson_format.h"

#include <benchmark/benchmark.h>

namespace {

QString bigLessonText(int records)
{
    QStringList r;
    r.reserve(records);
    for (int i = 0; i < records; ++i)
        r.append(QStringLiteral("^Could$could$^ ^you$you$^ ^tell$tell$◆^ ^me$me$^ ^the$the$^ ^way$way$^?^"
                                "#请问你能告诉我去第%1条街怎么走吗？#%2.5#%3.25#记住：way 的用法#1#")
                     .arg(i)
                     .arg(i * 3)
                     .arg(i * 3 + 2));
    return lesson::JoinLessonText(r);
}

void BM_ReadLessonText(benchmark::State &state)
{
    const QString text = bigLessonText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const lesson::LessonTextCheck check = lesson::CheckLessonText(text);
        const QStringList records = lesson::SplitLessonText(text);
        qsizetype tokens = 0;
        for (const QString &record : records) {
            const lesson::SenRecord rec = lesson::ParseSenRecord(record);
            tokens += lesson::SplitTokens(rec.EnglishPart).size();
        }
        benchmark::DoNotOptimize(check.labelCount + tokens);
    }
    state.SetBytesProcessed(state.iterations() * text.size() * 2);
    state.counters["records"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_ReadLessonText)->Arg(1000)->Arg(27000)->Unit(benchmark::kMillisecond);

} // namespace
