// A book's results file: the entries listed at a lesson load and on the results panel, and the
// mark changes of a passed dictation and of clearing the book.
#include "core/results_file.h"
#include "core/richtext.h"
#include "fuzz/fuzz_support.h"

using namespace practice;

namespace {

// A change of marks swaps one character for another of the same length: the file never grows
// or shrinks, and keeps its entries.
void checkSameShape(const ResultsText &changed, const QString &text, qsizetype entries)
{
    const QString t = changed.text();
    FUZZ_CHECK(t.size() == text.size());
    const ResultsText again = ResultsText::parse(t);
    FUZZ_CHECK(again.text() == t);
    FUZZ_CHECK(again.entries().size() == entries);
}

constexpr int kTitlesChanged = 4;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = tk::dataFileText(fuzz::bytesOf(data, size));
    const ResultsText results = ResultsText::parse(text);
    FUZZ_CHECK(results.text() == text);
    const QList<ResultEntry> entries = results.entries();
    for (const ResultEntry &e : entries)
        FUZZ_CHECK(e.Mark == kOpenMark || e.Mark == kCompletedMark);
    FUZZ_CHECK(results.lessonLoadLines().size() == entries.size());
    const BookResults book = results.bookResults();
    FUZZ_CHECK(book.total == entries.size());
    FUZZ_CHECK(book.completed.size() + book.open.size() == book.total);

    for (qsizetype i = 0; i < std::min<qsizetype>(entries.size(), kTitlesChanged); ++i) {
        const ResultEntry &e = entries[i];
        const std::optional<ResultEntry> found = results.find(e.LessonTitle);
        FUZZ_CHECK(found && found->LessonTitle == e.LessonTitle);
        ResultsText changed = results;
        FUZZ_CHECK(changed.setCompleted(e.LessonTitle, !e.completed()) >= 1);
        FUZZ_CHECK(changed.find(e.LessonTitle).has_value());
        FUZZ_CHECK(changed.wellFormed() == results.wellFormed());
        checkSameShape(changed, text, entries.size());
    }

    // Clearing the book opens every completed entry and touches nothing else.
    ResultsText cleared = results;
    FUZZ_CHECK(cleared.clearAll() == book.completed.size());
    checkSameShape(cleared, text, entries.size());
    for (const ResultEntry &e : cleared.entries())
        FUZZ_CHECK(!e.completed());
    FUZZ_CHECK(cleared.bookResults().completed.isEmpty());
    FUZZ_CHECK(cleared.wellFormed() == results.wellFormed());
    return 0;
}
