// A book list, the lesson titles of the tree.
#include "core/book_catalog.h"
#include "core/richtext.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = tk::dataFileText(fuzz::bytesOf(data, size));
    const QStringList titles = ParseBookList(text);
    FUZZ_CHECK(titles.size() <= text.count(u'^'));
    qsizetype length = 0;
    for (const QString &t : titles) {
        FUZZ_CHECK(!t.contains(u'^'));
        length += t.size();
    }
    FUZZ_CHECK(length <= text.size());
    // A list written from the titles reads back the same titles.
    if (!titles.isEmpty())
        FUZZ_CHECK(ParseBookList(u'^' + titles.join(u'^') + u'^') == titles);
    return 0;
}
