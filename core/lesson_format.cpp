/*
 * Reads and edits the lesson text by searching for its marks: the text splits into records at "*",
 * a record into fields at "#", its first field into tokens at "^", and a token at its "$" pair.
 * Parsing cuts the fields out as strings, while the edits find a mark's index and build a new
 * string around it. Positions from TokenOpenPos are what KeyWordState, MarkKeyWord and
 * UnmarkKeyWord take, and they hold only for the record they were computed from. No state is kept
 * between calls.
 */
#include "core/lesson_format.h"

#include <QStringView>

namespace lesson {

namespace {

// 0-based index of the first "#", -1 when there is none.
qsizetype firstHash(QStringView record)
{
    return record.indexOf(kFieldMark);
}

// Cutting before the first "#" keeps a "^" or "$" in a later field, such as the note, from being
// read as part of a token.
QStringView englishPartView(QStringView record)
{
    const qsizetype h = firstHash(record);
    return h < 0 ? QStringView() : record.first(h);
}

// Calls f(from, to) for every token of an EnglishPart, as the half-open range between two
// successive "^"; stops early when f returns false.
template <typename F>
void forEachToken(QStringView englishPart, F &&f)
{
    qsizetype open = englishPart.indexOf(kTokenMark);
    while (open >= 0) {
        const qsizetype close = englishPart.indexOf(kTokenMark, open + 1);
        if (close < 0)
            return;
        if (!f(open + 1, close))
            return;
        // The closing "^" also opens the next token: "^a^b^" gives the ranges (1, 2) and (3, 4),
        // then the last "^" finds no partner and ends the walk.
        open = close;
    }
}

// The token of the record opened by the "^" at 0-based index open, with its two "$" found inside
// the token. Everything is bounded by the EnglishPart, so a token without its own "$" pair can
// never reach into the next token or field.
struct TokenMarks {
    qsizetype dollar2 = -1; // 0-based index of the token's second "$"
    bool found = false;
};

// Takes a 1-based position and works 0-based from there. For "^cat$cat$^#" and position 1, open is
// 0, close is 9 and the two "$" are at 4 and 8, so dollar2 is 8.
TokenMarks findTokenMarks(QStringView record, qsizetype wordTokenPos)
{
    TokenMarks m;
    const QStringView english = englishPartView(record);
    const qsizetype open = wordTokenPos - 1;
    // Position 0, TokenOpenPos's answer for no such token, becomes -1 here and has to be turned
    // away before at() is called.
    if (open < 0 || open >= english.size() || english.at(open) != kTokenMark)
        return m;
    const qsizetype close = english.indexOf(kTokenMark, open + 1);
    if (close < 0)
        return m;
    const qsizetype d1 = english.indexOf(kDictMark, open + 1);
    // A "$" beyond close belongs to a later token; accepting it would put the key-word mark on the
    // wrong word.
    if (d1 < 0 || d1 > close)
        return m;
    const qsizetype d2 = english.indexOf(kDictMark, d1 + 1);
    if (d2 < 0 || d2 > close)
        return m;
    m.dollar2 = d2; // d2 < close, so d2 + 1 is still inside the record
    m.found = true;
    return m;
}

// Needs a complete rec: hashPos is used unchecked, and a -1 in it would cut the record at the
// wrong place. Cleaning both new fields keeps a "#" or "*" in them from adding a field or a
// record.
QString rebuildNoteAndFlag(const QString &record, const SenRecord &rec, const QString &note,
                           const QString &doneFlag)
{
    return record.left(rec.hashPos[3] + 1) + CleanNoteText(note) + kFieldMark
        + CleanNoteText(doneFlag) + record.mid(rec.hashPos[5]);
}

} // namespace

// ---- records ---------------------------------------------------------------------------------

SenRecord ParseSenRecord(const QString &record)
{
    SenRecord rec;
    QString *fields[6] = {&rec.EnglishPart, &rec.ChinesePart, &rec.StartTime,
                          &rec.EndTime,     &rec.NotePart,    &rec.DoneFlag};
    qsizetype from = 0;
    for (int n = 0; n < 6; ++n) {
        const qsizetype h = record.indexOf(kFieldMark, from);
        // Text after the last "#" found is not stored: "a#b#c" fills EnglishPart and ChinesePart,
        // leaves StartTime empty and hashCount at 2.
        if (h < 0)
            break;
        rec.hashPos[n] = h;
        *fields[n] = record.mid(from, h - from);
        rec.hashCount = n + 1;
        from = h + 1;
    }
    rec.complete = rec.hashCount == 6;
    return rec;
}

QString EnglishPartOf(const QString &record)
{
    return englishPartView(record).toString();
}

QString SenEndMarkerText(const QString &record)
{
    const qsizetype h = firstHash(record);
    return h < 0 ? QString(kFieldMark) : record.mid(h);
}

bool IsDone(const SenRecord &rec)
{
    return rec.complete && rec.DoneFlag == u"1";
}

bool IsDone(const QString &record)
{
    return IsDone(ParseSenRecord(record));
}

int DoneCount(const QStringList &records)
{
    int count = 0;
    for (const QString &r : records)
        if (IsDone(r))
            ++count;
    return count;
}

QString TrimSpaces(const QString &text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text.at(from) == u' ')
        ++from;
    while (to > from && text.at(to - 1) == u' ')
        --to;
    return text.mid(from, to - from);
}

bool HasNote(const SenRecord &rec)
{
    return !TrimSpaces(rec.NotePart).isEmpty();
}

// ---- lesson text ----------------------------------------------------------------------------

QStringList SplitLessonText(const QString &text)
{
    QStringList records;
    qsizetype open = text.indexOf(kRecordMark);
    while (open >= 0) {
        const qsizetype close = text.indexOf(kRecordMark, open + 1);
        if (close < 0)
            break;
        records.append(text.mid(open + 1, close - open - 1));
        open = close;
    }
    return records;
}

QString JoinLessonText(const QStringList &records)
{
    qsizetype size = 1;
    for (const QString &r : records)
        size += r.size() + 1;
    QString text;
    text.reserve(size);
    text += kRecordMark;
    for (const QString &r : records) {
        text += r;
        text += kRecordMark;
    }
    return text;
}

LessonTextCheck CheckLessonText(const QString &text)
{
    LessonTextCheck check;
    const QStringView all(text);

    const qsizetype stars = all.count(kRecordMark);
    check.sentenceCount = stars > 0 ? stars - 1 : 0;

    // Counted even for a refused text, so the caller can say why.
    qsizetype open = all.indexOf(kRecordMark);
    while (open >= 0) {
        const qsizetype close = all.indexOf(kRecordMark, open + 1);
        if (close < 0)
            break;
        const QStringView record = all.sliced(open + 1, close - open - 1);
        qsizetype hashes = 0;
        for (qsizetype h = record.indexOf(kFieldMark); h >= 0 && hashes < 6;
             h = record.indexOf(kFieldMark, h + 1))
            ++hashes;
        if (hashes < 6)
            ++check.damagedRecords;
        qsizetype tokens = 0;
        forEachToken(englishPartView(record), [&](qsizetype, qsizetype) {
            ++tokens;
            return true;
        });
        check.labelCount += tokens;
        open = close;
    }
    // One label more per sentence: two sentences of 3 and 4 tokens need 9.
    check.labelCount += check.sentenceCount;

    // Without a "*" sentenceCount is 0 too, so this case has to be tested ahead of NoSentence.
    if (stars == 0)
        check.problem = LessonTextProblem::NotFramed;
    else if (check.sentenceCount < 1)
        check.problem = LessonTextProblem::NoSentence;
    else if (check.sentenceCount > kMaxSentences)
        check.problem = LessonTextProblem::TooManySentences;
    else if (check.labelCount > kMaxFullTextLabels)
        check.problem = LessonTextProblem::TooManyLabels;
    else
        check.problem = LessonTextProblem::None;
    check.accepted = check.problem == LessonTextProblem::None;
    return check;
}

LessonFrame FrameLessonText(const QString &text)
{
    const qsizetype first = text.indexOf(kRecordMark);
    if (first < 0)
        return {text, QString(), QString()};
    // "x*a*y" is cut into "x", "*a*" and "y"; with a single "*" first equals last and body has
    // length 1. The three parts joined in order give the text back.
    const qsizetype last = text.lastIndexOf(kRecordMark);
    return {text.left(first), text.mid(first, last - first + 1), text.mid(last + 1)};
}

// ---- tokens ---------------------------------------------------------------------------------

QStringList SplitTokens(const QString &englishPart, int limit)
{
    QStringList tokens;
    // The callback appends before it compares, so a limit of 0 would still let one token in.
    if (limit == 0)
        return tokens;
    const QStringView view(englishPart);
    forEachToken(view, [&](qsizetype from, qsizetype to) {
        tokens.append(view.sliced(from, to - from).toString());
        return limit < 0 || tokens.size() < limit;
    });
    return tokens;
}

qsizetype TokenCount(const QString &englishPart)
{
    qsizetype count = 0;
    forEachToken(QStringView(englishPart), [&](qsizetype, qsizetype) {
        ++count;
        return true;
    });
    return count;
}

QString ShowText(const QString &token)
{
    const qsizetype d1 = token.indexOf(kDictMark);
    return d1 < 0 ? token : token.left(d1);
}

// Empty also for "a$$", so an empty result does not prove that the "$" pair is missing.
QString DictWord(const QString &token)
{
    const qsizetype d1 = token.indexOf(kDictMark);
    if (d1 < 0)
        return QString();
    const qsizetype d2 = token.indexOf(kDictMark, d1 + 1);
    if (d2 < 0)
        return QString();
    return token.mid(d1 + 1, d2 - d1 - 1);
}

bool KeyWordFlag(const QString &token)
{
    const qsizetype d1 = token.indexOf(kDictMark);
    if (d1 < 0)
        return false;
    const qsizetype d2 = token.indexOf(kDictMark, d1 + 1);
    return d2 >= 0 && d2 + 1 < token.size() && token.at(d2 + 1) == kKeyWordMark;
}

// Looser than KeyWordFlag: "a◆$b$" is coloured here although no "◆" follows its second "$".
bool IsKeyColoured(const QString &token)
{
    return token.contains(kDictMark) && token.contains(kKeyWordMark);
}

bool IsWord(const QString &token)
{
    if (token.isEmpty())
        return false;
    // ShowText begins with the token's first character; a token opening with "$" has an empty
    // ShowText, and "$" is no letter either. ASCII only: the two non-ASCII letters whose lower
    // case falls in a..z (the Kelvin sign, the dotted capital I) begin no English word.
    const char16_t c = token.at(0).unicode();
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool IsParagraphMark(const QString &token)
{
    return TrimSpaces(ShowText(token)) == QStringLiteral("|");
}

QString SentenceText(const QStringList &tokens)
{
    QString text;
    for (const QString &t : tokens)
        if (!IsParagraphMark(t))
            text += ShowText(t);
    return text;
}

SenToken ParseSenToken(const QString &token)
{
    SenToken t;
    t.ShowText = ShowText(token);
    t.DictWord = DictWord(token);
    t.KeyWordFlag = KeyWordFlag(token);
    t.keyColoured = IsKeyColoured(token);
    t.isWord = IsWord(token);
    return t;
}

qsizetype TokenOpenPos(const QString &record, int k)
{
    if (k < 1)
        return 0;
    qsizetype pos = 0;
    int n = 0;
    // For "^I^am^#" and k = 2 the second token starts at index 3, so pos is 3, the 1-based place
    // of the "^" at index 2.
    forEachToken(englishPartView(record), [&](qsizetype from, qsizetype) {
        if (++n < k)
            return true;
        pos = from; // from is one past the opening "^": exactly its 1-based position
        return false;
    });
    return pos;
}

// ---- record edits ---------------------------------------------------------------------------

std::optional<bool> KeyWordState(const QString &record, qsizetype wordTokenPos)
{
    const TokenMarks m = findTokenMarks(record, wordTokenPos);
    if (!m.found)
        return std::nullopt;
    return record.at(m.dollar2 + 1) == kKeyWordMark;
}

RecordEdit MarkKeyWord(const QString &record, qsizetype wordTokenPos)
{
    const TokenMarks m = findTokenMarks(record, wordTokenPos);
    if (!m.found || record.at(m.dollar2 + 1) == kKeyWordMark)
        return {record, false};
    QString r = record;
    // Every token after this one moves up by one character, so positions computed for them earlier
    // have to be fetched again; this token's own position stays valid.
    r.insert(m.dollar2 + 1, kKeyWordMark);
    return {r, true};
}

RecordEdit UnmarkKeyWord(const QString &record, qsizetype wordTokenPos)
{
    const TokenMarks m = findTokenMarks(record, wordTokenPos);
    if (!m.found || record.at(m.dollar2 + 1) != kKeyWordMark)
        return {record, false};
    QString r = record;
    r.remove(m.dollar2 + 1, 1);
    return {r, true};
}

QString CleanNoteText(const QString &note)
{
    QString out;
    out.reserve(note.size());
    // Each character yields one or none, so the reserved size suffices. "^" and "$" pass through,
    // as tokens are read only from before the first "#".
    for (const QChar c : note) {
        if (c == kRecordMark)
            out += u'\uFF0A'; // "＊"
        else if (c == kFieldMark)
            out += u'\uFF03'; // "＃"
        else if (c != kKeyWordMark)
            out += c;
    }
    return out;
}

bool IsRefusedInNote(QChar c)
{
    return c == kRecordMark || c == kFieldMark || c == kKeyWordMark;
}

// Drops what CleanNoteText would replace: "a*b" becomes "ab" here and "a＊b" there.
QString NoteBoxText(const QString &note)
{
    QString text = note;
    text.removeIf(IsRefusedInNote);
    return text;
}

// The flag is written anew each time, so a caller that changes just the note has to pass the
// present DoneFlag along or the passed state is lost.
RecordEdit SaveNote(const QString &record, const QString &note, const QString &doneFlag)
{
    const SenRecord rec = ParseSenRecord(record);
    if (!rec.complete)
        return {record, false};
    return {rebuildNoteAndFlag(record, rec, note, doneFlag), true};
}

RecordEdit PassDictation(const QString &record, const QString &note)
{
    return SaveNote(record, note, QStringLiteral("1"));
}

RecordEdit ClearResult(const QString &record)
{
    const SenRecord rec = ParseSenRecord(record);
    if (!rec.complete)
        return {record, false};
    // "e#c#0#1#n#1#" becomes "e#c#0#1#n##": the note stays, and all six "#" remain, so the record
    // can still be passed again.
    return {record.left(rec.hashPos[4] + 1) + record.mid(rec.hashPos[5]), true};
}

LessonEdit ClearLessonResults(const QString &lessonText)
{
    if (!CheckLessonText(lessonText).accepted)
        return {lessonText, false};
    const LessonFrame frame = FrameLessonText(lessonText);
    QStringList records = SplitLessonText(frame.body);
    // ClearResult hands a damaged record back unchanged, so its applied value is not consulted.
    // The number of records stays the same and JoinLessonText puts each back in its place.
    for (QString &r : records)
        r = ClearResult(r).record;
    return {frame.before + JoinLessonText(records) + frame.after, true};
}

} // namespace lesson
