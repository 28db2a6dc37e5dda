// The dictionary "\lib.dll": every entry that has a word can be looked up by it, the earliest
// of a word wins, and what a look-up reports is exactly that entry of the text.
#include "core/dictionary.h"

#include "core/richtext.h"
#include "fuzz/fuzz_support.h"

using namespace practice;

namespace {

// The look-ups copy their entry: the first entries of a big input are enough to check.
constexpr int kEntriesLookedUp = 64;

void checkFound(const QString &text, const QString &word, qsizetype dollar, const DictEntry &e)
{
    FUZZ_CHECK(e.word.toCaseFolded() == word.toCaseFolded());
    FUZZ_CHECK(e.DictPos >= 1 && e.DictPos <= dollar + 1);
    FUZZ_CHECK(e.DictEntryText.startsWith(kEntryMark) && e.DictEntryText.count(kEntryMark) == 1);
    FUZZ_CHECK(QStringView(text).mid(e.DictPos - 1, e.DictEntryText.size()) == e.DictEntryText);
    if (e.DictEndPos == 0)
        FUZZ_CHECK(e.DictPos - 1 + e.DictEntryText.size() == text.size());
    else
        FUZZ_CHECK(e.DictEndPos - e.DictPos == e.DictEntryText.size() && text[e.DictEndPos - 1] == kEntryMark);
    FUZZ_CHECK(e.DictEntryText.startsWith(kEntryMark + e.word + kPhoneticOpen + e.phonetic));
    FUZZ_CHECK(e.DictEntryText.endsWith(e.meaning));
    FUZZ_CHECK(!e.word.contains(kPhoneticOpen));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = tk::dataFileText(fuzz::bytesOf(data, size));
    const Dictionary d = Dictionary::parse(text);
    FUZZ_CHECK(d.size() <= text.count(kEntryMark));

    qsizetype dollar = text.indexOf(kEntryMark);
    for (int n = 0; dollar >= 0 && n < kEntriesLookedUp; ++n) {
        qsizetype end = text.indexOf(kEntryMark, dollar + 1);
        if (end < 0)
            end = text.size();
        const qsizetype open = text.indexOf(kPhoneticOpen, dollar + 1);
        if (open >= 0 && open < end) {
            const QString word = text.mid(dollar + 1, open - dollar - 1);
            const std::optional<DictEntry> e = d.LookUpEntry(word);
            FUZZ_CHECK(e.has_value() == !word.isEmpty());
            if (e) {
                checkFound(text, word, dollar, *e);
                const LookUpResult r = LookUp(d, word);
                FUZZ_CHECK(r.entry && !r.fallBack && r.entry->DictPos == e->DictPos);
            }
        }
        dollar = end < text.size() ? end : -1;
    }

    // A probe that holds a mark is none; the fall-backs only ever shorten the word.
    const QString probe = text.left(40);
    FUZZ_CHECK(!d.LookUpEntry(probe + kEntryMark) && !d.LookUpEntry(kPhoneticOpen + probe));
    for (const QString &c : FallBackCandidates(probe))
        FUZZ_CHECK(c.size() < probe.size());
    if (const LookUpResult r = LookUp(d, probe); r.entry)
        FUZZ_CHECK(!r.entry->word.isEmpty());
    FUZZ_CHECK(WebDictionaryPrefix(text.left(300)).startsWith(QStringLiteral("https://")));
    return 0;
}
