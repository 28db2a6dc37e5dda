// The rich-text reader on any bytes, and the writer on any text: every data file goes through
// them both ways.
#include "core/codepage.h"
#include "core/richtext.h"
#include "fuzz/fuzz_support.h"

#include <algorithm>

namespace {

// The most bytes the writer spends on one UTF-16 unit: "\u-32768?".
constexpr qsizetype kMaxBytesPerUnit = 9;

// Written and read back, a text comes back with its line breaks as CR LF and nothing else
// changed; writing that again gives the same document, so a file that is saved again and
// again never grows.
void checkWritten(const QString &text)
{
    const QByteArray rtf = tk::plainTextToRtf(text);
    FUZZ_CHECK(rtf.startsWith("{\\rtf"));
    FUZZ_CHECK(rtf.size() <= tk::plainTextToRtf(QString()).size() + kMaxBytesPerUnit * text.size());
    const QString back = tk::rtfToPlainText(rtf);
    FUZZ_CHECK(back == fuzz::crlfBreaks(text));
    FUZZ_CHECK(tk::dataFileText(rtf) == back);
    FUZZ_CHECK(tk::plainTextToRtf(back) == rtf);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    // Read as either kind of data file, whatever the bytes begin with.
    const QString fromRtf = tk::rtfToPlainText(bytes);
    FUZZ_CHECK(fromRtf.size() <= bytes.size());
    checkWritten(fromRtf);
    const QString fromGbk = tk::decodeGbk(bytes);
    checkWritten(fromGbk);
    FUZZ_CHECK(tk::dataFileText(bytes) == (bytes.startsWith("{\\rtf") ? fromRtf : fromGbk));
    // Any text at all, lone surrogates and control characters included (its first units: the
    // writer's cases show in a few thousand).
    checkWritten(fuzz::unitsOf(data, std::min<std::size_t>(size, 8192)));
    return 0;
}
