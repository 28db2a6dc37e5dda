// A lesson file, read as the loader reads it: its records, fields and tokens, the record edits
// of notes, key words and dictation marks, and the save that writes it back.
#include "core/lesson_format.h"
#include "core/richtext.h"
#include "fuzz/fuzz_support.h"

#include <algorithm>

namespace {

using namespace lesson;

// Bounds the work one input may cost: the edits copy their record, so they are tried on the
// first tokens of the first records only.
constexpr int kRecordsEdited = 8;
constexpr int kTokensEdited = 8;

void checkTokens(const SenRecord &rec)
{
    const QStringList tokens = SplitTokens(rec.EnglishPart);
    FUZZ_CHECK(tokens.size() == TokenCount(rec.EnglishPart));
    const QStringList panel = SenPanelTokens(rec.EnglishPart);
    FUZZ_CHECK(panel.size() == std::min<qsizetype>(tokens.size(), kMaxSenTokens));
    for (qsizetype k = 0; k < panel.size(); ++k)
        FUZZ_CHECK(panel[k] == tokens[k]);
    for (const QString &t : tokens) {
        FUZZ_CHECK(!t.contains(kTokenMark));
        const SenToken st = ParseSenToken(t);
        FUZZ_CHECK(t.startsWith(st.ShowText));
        FUZZ_CHECK(!st.ShowText.contains(kDictMark) && !st.DictWord.contains(kDictMark));
        FUZZ_CHECK(!st.KeyWordFlag || st.keyColoured);
    }
}

// Marking a key word and taking the mark off again are each other's inverse, and touch
// nothing but the one mark.
void checkKeyWordEdits(const QString &record, int tokenCount)
{
    for (int k = 1; k <= std::min(tokenCount, kTokensEdited); ++k) {
        const qsizetype pos = TokenOpenPos(record, k);
        FUZZ_CHECK(pos >= 1 && pos <= record.size() && record[pos - 1] == kTokenMark);
        const std::optional<bool> marked = KeyWordState(record, pos);
        const RecordEdit mark = MarkKeyWord(record, pos);
        const RecordEdit unmark = UnmarkKeyWord(record, pos);
        FUZZ_CHECK(mark.applied == (marked == false));
        FUZZ_CHECK(unmark.applied == (marked == true));
        if (mark.applied) {
            FUZZ_CHECK(mark.record.size() == record.size() + 1);
            FUZZ_CHECK(KeyWordState(mark.record, pos) == true);
            FUZZ_CHECK(UnmarkKeyWord(mark.record, pos).record == record);
        } else {
            FUZZ_CHECK(mark.record == record);
        }
        if (unmark.applied) {
            FUZZ_CHECK(unmark.record.size() == record.size() - 1);
            FUZZ_CHECK(MarkKeyWord(unmark.record, pos).record == record);
        }
    }
    FUZZ_CHECK(TokenOpenPos(record, tokenCount + 1) == 0);
}

// A note saved as it stands changes nothing; clearing the result takes the done flag only.
void checkRecordEdits(const QString &record, const SenRecord &rec)
{
    const RecordEdit saved = SaveNote(record, rec.NotePart, rec.DoneFlag);
    const RecordEdit cleared = ClearResult(record);
    FUZZ_CHECK(saved.applied == rec.complete && cleared.applied == rec.complete);
    if (!rec.complete) {
        FUZZ_CHECK(saved.record == record && cleared.record == record);
        return;
    }
    if (!rec.NotePart.contains(kKeyWordMark) && !rec.DoneFlag.contains(kKeyWordMark))
        FUZZ_CHECK(saved.record == record);
    FUZZ_CHECK(cleared.record.size() == record.size() - rec.DoneFlag.size());
    const SenRecord after = ParseSenRecord(cleared.record);
    FUZZ_CHECK(after.complete && after.DoneFlag.isEmpty() && after.NotePart == rec.NotePart);
    const SenRecord passed = ParseSenRecord(PassDictation(record, QStringLiteral("note")).record);
    FUZZ_CHECK(passed.complete && IsDone(passed) && passed.EnglishPart == rec.EnglishPart);
}

void checkRecord(const QString &record, bool edit)
{
    FUZZ_CHECK(!record.contains(kRecordMark));
    const SenRecord rec = ParseSenRecord(record);
    FUZZ_CHECK(rec.hashCount >= 0 && rec.hashCount <= 6 && rec.complete == (rec.hashCount == 6));
    FUZZ_CHECK(EnglishPartOf(record) == rec.EnglishPart);
    if (rec.complete) {
        const QString fields = rec.EnglishPart + kFieldMark + rec.ChinesePart + kFieldMark + rec.StartTime +
                               kFieldMark + rec.EndTime + kFieldMark + rec.NotePart + kFieldMark + rec.DoneFlag +
                               kFieldMark;
        FUZZ_CHECK(record.left(rec.hashPos[5] + 1) == fields);
    }
    FUZZ_CHECK(SenEndMarkerText(record).startsWith(kFieldMark));
    checkTokens(rec);
    if (edit) {
        checkKeyWordEdits(record, static_cast<int>(TokenCount(rec.EnglishPart)));
        checkRecordEdits(record, rec);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = tk::dataFileText(fuzz::bytesOf(data, size));

    const LessonFrame frame = FrameLessonText(text);
    FUZZ_CHECK(frame.before + frame.body + frame.after == text);
    const QStringList records = SplitLessonText(text);
    const LessonTextCheck check = CheckLessonText(text);
    FUZZ_CHECK(check.sentenceCount == records.size());
    FUZZ_CHECK(SplitLessonText(JoinLessonText(records)) == records);
    qsizetype labels = records.size();
    for (qsizetype i = 0; i < records.size(); ++i) {
        checkRecord(records[i], i < kRecordsEdited);
        labels += TokenCount(EnglishPartOf(records[i]));
    }
    FUZZ_CHECK(check.labelCount == labels);
    FUZZ_CHECK(!check.accepted || (records.size() >= 1 && records.size() <= kMaxSentences));

    if (records.isEmpty())
        return 0;
    // A save without an edit writes the text back as it was read, and the file it writes
    // reads back the same records, however often it is saved: nothing grows.
    FUZZ_CHECK(JoinLessonText(records) == frame.body);
    const QString saved = frame.before + JoinLessonText(records) + frame.after;
    FUZZ_CHECK(saved == text);
    const QByteArray file = tk::plainTextToRtf(saved);
    const QString reread = tk::dataFileText(file);
    FUZZ_CHECK(reread == fuzz::crlfBreaks(saved));
    const QStringList rereadRecords = SplitLessonText(reread);
    FUZZ_CHECK(rereadRecords.size() == records.size());
    for (qsizetype i = 0; i < records.size(); ++i)
        FUZZ_CHECK(rereadRecords[i] == fuzz::crlfBreaks(records[i]));
    FUZZ_CHECK(tk::plainTextToRtf(reread) == file);

    const LessonEdit cleared = ClearLessonResults(text);
    FUZZ_CHECK(cleared.applied == check.accepted);
    if (cleared.applied) {
        const QStringList after = SplitLessonText(cleared.text);
        FUZZ_CHECK(after.size() == records.size() && DoneCount(after) == 0);
        FUZZ_CHECK(cleared.text.size() <= text.size());
    } else {
        FUZZ_CHECK(cleared.text == text);
    }
    return 0;
}
