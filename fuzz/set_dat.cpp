// Set.dat read as the start reads it, every field through the readings the start applies, and
// the record written back by the exit.
#include "core/richtext.h"
#include "core/set_record.h"
#include "fuzz/fuzz_support.h"

#include <cmath>

using namespace mainwindow;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = tk::dataFileText(fuzz::bytesOf(data, size));
    const SetRecord read = parseSetRecord(text);
    FUZZ_CHECK(read.setCount() <= std::min<qsizetype>(text.count(kSetFieldMark), kSetFieldCount));

    for (int k = 1; k <= kSetFieldCount; ++k) {
        const SetField &f = read.field(k);
        FUZZ_CHECK(!f.text().contains(kSetFieldMark));
        FUZZ_CHECK(!std::isnan(f.number()));
        (void)f.wholeNumber();
        (void)f.flag();
        (void)f.equalsNumber(1);
        if (const auto item = readCountItem(f.number()))
            FUZZ_CHECK(*item >= 0 && *item < static_cast<int>(kReadCountItems.size()));
        if (const auto item = readIntervalItem(f.wholeNumber()))
            FUZZ_CHECK(*item >= 0 && *item < static_cast<int>(kReadIntervalItems.size()));
        if (const auto item = passMarkItem(f))
            FUZZ_CHECK(*item >= 0 && *item < static_cast<int>(kPassMarkItems.size()));
        if (const auto item = revealItem(f))
            FUZZ_CHECK(*item >= 0 && *item < static_cast<int>(kRevealItems.size()));
        (void)advanceItem(f.number());
        if (const auto interval = timerInterval(f.wholeNumber()))
            FUZZ_CHECK(*interval >= 0);
        (void)labelColor(f.wholeNumber());
        if (const auto position = controlPosition(f.number()))
            FUZZ_CHECK(std::isfinite(*position));
        if (const auto index = elementIndex(f.number(), 1, 9))
            FUZZ_CHECK(*index >= 1 && *index <= 9);
        (void)dictationKind(f);
        (void)showsSentenceNumbers(f);
    }
    (void)maximisesAtStart(read);

    // Written back, every field keeps its text, an unread one becomes empty, and the record
    // always has its 35 places; read and written again it is the same record, through the
    // file too.
    const QString written = setRecordText(read);
    FUZZ_CHECK(written.count(kSetFieldMark) == kSetFieldCount);
    const SetRecord again = parseSetRecord(written);
    FUZZ_CHECK(again.setCount() == kSetFieldCount);
    for (int k = 1; k <= kSetFieldCount; ++k)
        FUZZ_CHECK(again.field(k).text() == read.field(k).text());
    FUZZ_CHECK(setRecordText(again) == written);
    const QString saved = tk::dataFileText(tk::plainTextToRtf(written));
    FUZZ_CHECK(saved == fuzz::crlfBreaks(written));
    FUZZ_CHECK(setRecordText(parseSetRecord(saved)) == saved);
    return 0;
}
