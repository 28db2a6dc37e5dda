// The engine field of kolvane's Set.dat as mini reads it at its start: for any file, the text
// between its 33rd and 34th "/" or nothing; and whatever the file held before, once kolvane has
// chosen an engine and saved the record, mini plays with the engine kolvane chose.
#include "core/mini_loop.h"
#include "core/richtext.h"
#include "core/set_record.h"
#include "fuzz/fuzz_support.h"

using namespace mainwindow;

namespace {

constexpr int kEngineField = 34;

// The field stated by its marks: the text after the 33rd "/" up to the 34th.
QString engineFieldByMarks(const QString &text)
{
    qsizetype from = 0;
    for (int k = 1; k < kEngineField; ++k) {
        const qsizetype mark = text.indexOf(kSetFieldMark, from);
        if (mark < 0)
            return {};
        from = mark + 1;
    }
    const qsizetype end = text.indexOf(kSetFieldMark, from);
    return end < 0 ? QString() : text.mid(from, end - from);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = tk::dataFileText(fuzz::bytesOf(data, size));
    const QString field = mini::voiceEngineField(text);
    FUZZ_CHECK(field == engineFieldByMarks(text));
    FUZZ_CHECK(!field.contains(kSetFieldMark));
    // Both programs take "2" for the default engine: kolvane keeps it when the engine can be
    // created.
    const SetRecord read = parseSetRecord(text);
    if (mini::isMediaPlayerEngine(field))
        FUZZ_CHECK(chooseVoiceEngine(read.VoiceEngine, [] { return true; }) == QStringLiteral("2"));

    for (const bool defaultEngineWorks : {true, false}) {
        SetRecord saved = read;
        const QString chosen = chooseVoiceEngine(read.VoiceEngine, [=] { return defaultEngineWorks; });
        saved.VoiceEngine = SetField::fromText(chosen);
        const QString file = tk::dataFileText(tk::plainTextToRtf(setRecordText(saved)));
        const QString seen = mini::voiceEngineField(file);
        FUZZ_CHECK(seen == chosen);
        FUZZ_CHECK(mini::isMediaPlayerEngine(seen) == (chosen == QStringLiteral("2")));
    }
    return 0;
}
