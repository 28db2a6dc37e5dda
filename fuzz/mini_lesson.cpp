// A lesson file as mini reads it: the count, the walk from "*" to "*" that its sentence steps
// and its full-text page take, the record between two marks and the two lines shown of it.
// Whatever the text and whatever positions the steps are given, every result stays inside the
// text, the walk visits every "*" once in each direction, and mini reads the same sentences as
// kolvane.
#include "core/lesson_format.h"
#include "core/mini_bar.h"
#include "core/richtext.h"
#include "fuzz/fuzz_support.h"

#include <algorithm>
#include <climits>
#include <vector>

using namespace mini;

namespace {

// The display of an English field stated character by character: blanks at both ends
// dropped, then of the text between the first and the last "^" every character but the "^"
// themselves, a "$" ending what is shown of its token until the next "^", and a token whose
// shown text is "|" between blanks (a paragraph mark) showing nothing.
QString shownEnglish(const QString &field)
{
    const QString e = lesson::TrimSpaces(field);
    const qsizetype first = e.indexOf(lesson::kTokenMark);
    const qsizetype last = e.lastIndexOf(lesson::kTokenMark);
    QString shown;
    QString token;
    bool inDictPart = false;
    const auto endToken = [&] {
        if (lesson::TrimSpaces(token) != QStringLiteral("|"))
            shown += token;
        token.clear();
        inDictPart = false;
    };
    for (qsizetype i = first + 1; first >= 0 && i < last; ++i) {
        const QChar c = e[i];
        if (c == lesson::kTokenMark)
            endToken();
        else if (c == lesson::kDictMark)
            inDictPart = true;
        else if (!inDictPart)
            token += c;
    }
    endToken();
    return shown;
}

// Field k (0-based) of a record: the text before its "#" number k + 1, empty when that "#" is
// missing.
QString fieldOf(const QString &record, const std::vector<qsizetype> &hashes, std::size_t k)
{
    if (k >= hashes.size())
        return {};
    const qsizetype from = k == 0 ? 0 : hashes[k - 1] + 1;
    return record.mid(from, hashes[k] - from);
}

void checkSentence(const QString &record)
{
    std::vector<qsizetype> hashes;
    for (qsizetype i = record.indexOf(lesson::kFieldMark); i >= 0 && hashes.size() < 4;
         i = record.indexOf(lesson::kFieldMark, i + 1))
        hashes.push_back(i);
    const BarSentence s = barSentenceOf(record);
    FUZZ_CHECK(s.english == shownEnglish(fieldOf(record, hashes, 0)));
    FUZZ_CHECK(s.chinese == lesson::TrimSpaces(fieldOf(record, hashes, 1)));
    FUZZ_CHECK(s.startTime == fieldOf(record, hashes, 2));
    FUZZ_CHECK(s.endTime == fieldOf(record, hashes, 3));
}

// The positions a step can be handed beside the marks themselves: the ends of the text and
// the extremes of an int.
std::vector<int> edgePositions(int size)
{
    return {INT_MIN, INT_MIN + 1, -1, 0, 1, 2, size - 1, size, size + 1, INT_MAX - 1, INT_MAX};
}

void checkBetween(const QString &text, int from, int to)
{
    const qsizetype length = text.size();
    const bool frames = from >= 1 && to <= length && static_cast<long long>(to) - from > 1;
    FUZZ_CHECK(recordBetween(text, from, to) == (frames ? text.mid(from, to - from - 1) : QString()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = tk::dataFileText(fuzz::bytesOf(data, size));
    const int length = static_cast<int>(text.size());
    const int count = lessonSentenceCount(text);
    FUZZ_CHECK(count >= 0);

    // Forward, as the load and the next-sentence step walk it: from the first "*" to the last,
    // every "*" of the text once, in order, each record strictly between two of them.
    std::vector<int> marks;
    QStringList records;
    for (int m = nextRecordMark(text, 0); m != 0; m = nextRecordMark(text, m)) {
        FUZZ_CHECK(m >= 1 && m <= length && text[m - 1] == lesson::kRecordMark);
        if (!marks.empty()) {
            FUZZ_CHECK(m > marks.back());
            const QString record = recordBetween(text, marks.back(), m);
            FUZZ_CHECK(record.size() == m - marks.back() - 1);
            records.append(record);
        }
        marks.push_back(m);
    }
    FUZZ_CHECK(static_cast<qsizetype>(marks.size()) == text.count(lesson::kRecordMark));
    FUZZ_CHECK(count == std::max(0, static_cast<int>(marks.size()) - 1));
    FUZZ_CHECK(records.size() == count);
    // Both programs show the same sentences of the same file.
    FUZZ_CHECK(records == lesson::SplitLessonText(text));
    if (!marks.empty())
        FUZZ_CHECK(lesson::JoinLessonText(records) == text.mid(marks.front() - 1, marks.back() - marks.front() + 1));

    // Backward, as the previous-sentence step walks it: the same marks in reverse.
    std::size_t back = marks.size();
    for (int m = marks.empty() ? 0 : marks.back(); m != 0; m = previousRecordMark(text, m)) {
        FUZZ_CHECK(back > 0 && marks[--back] == m);
    }
    FUZZ_CHECK(back == 0);

    // Any position at all: the next mark is the first "*" after it, the previous one the last
    // "*" before it, and a record is only ever text between two positions inside the text.
    // (Each mark is tried with its neighbours, against those of the next mark only: the work
    // stays linear in the text.)
    std::vector<int> probes = edgePositions(length);
    for (const int m : marks)
        probes.insert(probes.end(), {m - 1, m, m + 1});
    for (const int p : probes) {
        const auto after = std::upper_bound(marks.begin(), marks.end(), p);
        FUZZ_CHECK(nextRecordMark(text, p) == (after == marks.end() ? 0 : *after));
        const auto before = std::lower_bound(marks.begin(), marks.end(), p);
        FUZZ_CHECK(previousRecordMark(text, p) == (before == marks.begin() ? 0 : *(before - 1)));
    }
    const std::vector<int> edges = edgePositions(length);
    for (const int from : edges)
        for (const int to : edges)
            checkBetween(text, from, to);
    for (std::size_t i = 0; i + 1 < marks.size(); ++i)
        for (const int from : {marks[i] - 1, marks[i], marks[i] + 1})
            for (const int to : {marks[i + 1] - 1, marks[i + 1], marks[i + 1] + 1})
                checkBetween(text, from, to);

    for (const QString &record : std::as_const(records))
        checkSentence(record);
    return 0;
}
