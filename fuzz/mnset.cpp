// mini's settings file mnset.dat: read as the bar's start reads it and written back as it
// closes; the bar only ever takes values it can use, and a record written and read again is
// the same record.
#include "core/mini_books.h"
#include "core/mnset_record.h"
#include "core/richtext.h"
#include "fuzz/fuzz_support.h"

#include <algorithm>

using namespace mini;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = tk::dataFileText(fuzz::bytesOf(data, size));
    const MiniSetRecord r = parseMnset(text);
    FUZZ_CHECK(isMiniBook(r.bookName));
    FUZZ_CHECK(isReadCount(r.senReadCount) && isReadCount(r.allReadCount));
    FUZZ_CHECK(isReadGap(r.senReadGap) && isReadGap(r.allReadGap));
    FUZZ_CHECK((r.showEnglish == 0 || r.showEnglish == 1) && (r.showChinese == 0 || r.showChinese == 1));
    // The paths it leads to stay inside the program folder's own folders.
    // (The indexes are bounded by the lesson list before the bar uses them.)
    for (int lesson : {std::clamp(r.lessonIndex, -1, 9999) + 1, std::clamp(r.startLessonIndex, -1, 9999) + 1}) {
        const QString path = miniLessonPath(r.bookName, lesson);
        FUZZ_CHECK(path.isEmpty() || path.startsWith(QStringLiteral("\\Book\\") + r.bookName + u'\\'));
        const QString recording = miniRecordingOf(r.bookName, lesson);
        FUZZ_CHECK(recording.isEmpty() || recording.startsWith(QStringLiteral("\\Sound\\") + r.bookName + u'\\'));
    }

    const QString written = mnsetText(r);
    FUZZ_CHECK(written.count(kMnsetFieldMark) == kMnsetFieldCount);
    MiniSetRecord expected = r;
    expected.endLessonTitle = mnsetTitle(r.endLessonTitle.value_or(QString()));
    FUZZ_CHECK(parseMnset(written) == expected);
    FUZZ_CHECK(mnsetText(parseMnset(written)) == written);
    const QString saved = tk::dataFileText(tk::plainTextToRtf(written));
    FUZZ_CHECK(saved == fuzz::crlfBreaks(written));
    FUZZ_CHECK(mnsetText(parseMnset(saved)) == saved);
    return 0;
}
