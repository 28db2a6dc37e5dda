// The lesson text format and its record edits, by tables. The edits are checked against exact
// record strings, because a lesson file is rewritten whole from these records after every edit.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <ostream>

#include "core/lesson_format.h"

using namespace lesson;

// Readable failure messages; internal, so another test file of this program may have its own.
static void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// Decodes a literal as UTF-8. The positions in these tests count QChars, not bytes, so "◆" takes
// one place although it is three bytes in the literal.
QString S(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// A well-formed record: seven tokens ("I" is a key word), a note with spaces, passed.
const char *const kRecord = "^Hello$hello$^, ^I$i$◆^'m^ ^fine$fine$^.^#你好，我很好。#1.5#3.25# a note #1#";
// Position (1-based) of the "^" that opens each token of kRecord.
constexpr qsizetype kHelloPos = 1;
// "Hello$hello$" fills places 2 to 13, so the "^" at 14 closes it and at the same time opens ", ".
// The later positions follow in the same way and must be recounted when kRecord changes.
constexpr qsizetype kCommaPos = 14;
constexpr qsizetype kIPos = 17;
// "I$i$◆" fills 18 to 22 with its mark counted as one place, "'m" fills 24 and 25 and the space is
// at 27, which puts this "^" at 28.
constexpr qsizetype kFinePos = 28;

// ---- records ---------------------------------------------------------------------------------

struct RecordCase {
    const char *record;
    // The expected count stops at six: the row ending in "tail#" holds seven "#" and still expects
    // 6.
    int hashCount;
    // A field counts only when its closing "#" is there. "^a^#b#1#" yields three fields and leaves
    // the others empty, and "^a^" without "#" has not even an English part.
    const char *english, *chinese, *start, *end, *note, *done;
};

TEST(ParseSenRecord, FieldsAndMissingTerminators)
{
    const RecordCase cases[] = {
        {kRecord, 6, "^Hello$hello$^, ^I$i$◆^'m^ ^fine$fine$^.^", "你好，我很好。", "1.5", "3.25",
         " a note ", "1"},
        {"^a$a$^#中#0#1###", 6, "^a$a$^", "中", "0", "1", "", ""},
        // Text after the sixth "#" belongs to no field.
        {"^a^#b#1#2#n#1#tail#", 6, "^a^", "b", "1", "2", "n", "1"},
        // "^" and "$" outside the first field are plain characters.
        {"^a^#x^y$z$^#1#2#^n$#1#", 6, "^a^", "x^y$z$^", "1", "2", "^n$", "1"},
        {"^a^#b#1#", 3, "^a^", "b", "1", "", "", ""},
        {"^a^", 0, "", "", "", "", "", ""},
        {"", 0, "", "", "", "", "", ""},
        {"######", 6, "", "", "", "", "", ""},
    };
    for (const RecordCase &c : cases) {
        SCOPED_TRACE(c.record);
        const SenRecord r = ParseSenRecord(S(c.record));
        EXPECT_EQ(r.hashCount, c.hashCount);
        // Having all six "#" is the whole meaning of complete. The result edits tested further
        // down refuse a record that lacks it.
        EXPECT_EQ(r.complete, c.hashCount == 6);
        EXPECT_EQ(r.EnglishPart, S(c.english));
        EXPECT_EQ(r.ChinesePart, S(c.chinese));
        EXPECT_EQ(r.StartTime, S(c.start));
        EXPECT_EQ(r.EndTime, S(c.end));
        EXPECT_EQ(r.NotePart, S(c.note));
        EXPECT_EQ(r.DoneFlag, S(c.done));
        for (int n = 0; n < 6; ++n) {
            // hashPos holds 0-based indexes, unlike the 1-based token positions. In "^a^#b#1#" the
            // "#" stand at 3, 5 and 7, and the three unused places must hold -1 so that they can't
            // be taken for the start of the record.
            if (n < r.hashCount)
                EXPECT_EQ(S(c.record).at(r.hashPos[n]), QChar(u'#'));
            else
                EXPECT_EQ(r.hashPos[n], -1);
        }
    }
}

// The flag is compared as a whole string: " 1", "11", "1 " and "0" all mean not done. With five
// "#" the "1" sits in the note field, so there is no flag to read.
TEST(SenRecordFacts, DoneFlagMustBeExactlyOne)
{
    const QStringList records = {
        S("^a^#b#1#2##1#"),   S("^a^#b#1#2## 1#"), S("^a^#b#1#2##11#"), S("^a^#b#1#2##1 #"),
        S("^a^#b#1#2###"),    S("^a^#b#1#2##0#"),  S("^a^#b#1#2#1#"), // five "#": no DoneFlag
        S("^a^#b#1#2##1#x#"), S(kRecord),
    };
    // These values pair with the records by index, and the loop runs to the number of records. A
    // new record therefore needs its value here too, or the loop reads past the array. Three are
    // true, which is the DoneCount expected below.
    const bool done[] = {true, false, false, false, false, false, false, true, true};
    for (int i = 0; i < records.size(); ++i)
        EXPECT_EQ(IsDone(records[i]), done[i]) << records[i].toStdString();
    EXPECT_EQ(DoneCount(records), 3);
    EXPECT_EQ(DoneCount({}), 0);
}

TEST(SenRecordFacts, NoteCountsOnlyWhenSomethingBesidesSpaces)
{
    struct {
        const char *note;
        bool hasNote;
    } const cases[] = {
        {"", false}, {" ", false}, {"     ", false}, {" x ", true}, {"　", true}, // full-width space
        {"\t", true}, // only spaces are trimmed
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.note);
        // The appended "##" closes the note and then an empty DoneFlag, bringing the record to six
        // "#", so each note in the table is a properly closed field.
        const SenRecord r = ParseSenRecord(S("^a^#b#1#2#") + S(c.note) + S("##"));
        EXPECT_EQ(HasNote(r), c.hasNote);
    }
    // Spaces go from both ends while the one inside stays. In the next line the tab and the line
    // feed stand outermost, so trimming stops at once and the text comes back unchanged.
    EXPECT_EQ(TrimSpaces(S("  a b  ")), S("a b"));
    EXPECT_EQ(TrimSpaces(S("\t a \n")), S("\t a \n"));
}

TEST(SenRecordFacts, EndMarkerAlwaysBeginsWithHash)
{
    // The marker is the record from its first "#" to its end. A record without any "#", even a
    // null string, still gives a single "#".
    EXPECT_EQ(SenEndMarkerText(S(kRecord)), S("#你好，我很好。#1.5#3.25# a note #1#"));
    EXPECT_EQ(SenEndMarkerText(S("^a^#b#")), S("#b#"));
    EXPECT_EQ(SenEndMarkerText(S("^a^")), S("#"));
    EXPECT_EQ(SenEndMarkerText(QString()), S("#"));
}

// ---- tokens ---------------------------------------------------------------------------------

TEST(SenTokenParts, Table)
{
    struct {
        // The shown text runs up to the first "$" and the dictionary word lies between the first
        // and the second. With one "$" the dictionary word is empty, and any "$" after the second
        // is ignored: "a$b$c$d$" gives "a" and "b".
        const char *token, *show, *dict;
        // The flag needs "◆" directly after the second "$", while colouring accepts it later in
        // the token too. In these rows a word is a token whose shown text begins with an
        // unaccented Latin letter, so "9th" and "Émile" are none although both have a dictionary
        // word.
        bool flag, coloured, word;
    } const cases[] = {
        {"Hello$hello$", "Hello", "hello", false, false, true},
        {"I$i$◆", "I", "i", true, true, true},
        {" ", " ", "", false, false, false},
        {", ", ", ", "", false, false, false},
        {"◆", "◆", "", false, false, false},           // a mark without "$" is no key word
        {"zoo$zoo$x◆", "zoo", "zoo", false, true, true}, // coloured by "◆" anywhere, not flagged
        {"$x$◆", "", "x", true, true, false},           // empty ShowText is no word
        {"one$only", "one", "", false, false, true},     // a single "$": no DictWord
        {"a$b$c$d$", "a", "b", false, false, true},
        {"Zebra", "Zebra", "", false, false, true},
        {"9th$ninth$", "9th", "ninth", false, false, false},
        {"中文", "中文", "", false, false, false},
        {"Émile$emile$", "Émile", "emile", false, false, false},
        {"", "", "", false, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.token);
        const QString token = S(c.token);
        EXPECT_EQ(ShowText(token), S(c.show));
        EXPECT_EQ(DictWord(token), S(c.dict));
        EXPECT_EQ(KeyWordFlag(token), c.flag);
        EXPECT_EQ(IsKeyColoured(token), c.coloured);
        EXPECT_EQ(IsWord(token), c.word);
        // The parsed struct must agree with the five single readers above, since both ways of
        // reading a token are open to callers.
        const SenToken t = ParseSenToken(token);
        EXPECT_EQ(t.ShowText, S(c.show));
        EXPECT_EQ(t.DictWord, S(c.dict));
        EXPECT_EQ(t.KeyWordFlag, c.flag);
        EXPECT_EQ(t.keyColoured, c.coloured);
        EXPECT_EQ(t.isWord, c.word);
    }
}

// Only a token that is "|" and spaces ends a paragraph; a "|" inside text is text.
TEST(ParagraphMarks, AreLeftOutOfTheSentenceText)
{
    struct {
        const char *token;
        // "|$bar$" counts as a mark because its shown text is just "|". A tab beside the bar, or a
        // second bar, makes the token ordinary text.
        bool mark;
    } const cases[] = {
        {"|", true},   {" | ", true},  {"|  ", true}, {"|$bar$", true}, {"||", false}, {"a|b", false},
        {"|.", false}, {"\t|", false}, {"", false},   {" ", false},     {"｜", false}, // the full-width bar is text
    };
    for (const auto &c : cases)
        EXPECT_EQ(IsParagraphMark(S(c.token)), c.mark) << c.token;
    EXPECT_EQ(SentenceText({S("Seat$seat$"), S("."), S(" "), S("|")}), S("Seat. "));
    // The mark is dropped together with its own spaces, so "A" and "B" meet without a gap, while
    // the bar inside "x|y" stays.
    EXPECT_EQ(SentenceText({S("A$a$"), S(" | "), S("B"), S("x|y")}), S("ABx|y"));
    EXPECT_EQ(SentenceText({S("|")}), QString());
}

// An inner "^" closes one token and opens the next, so n carets give n - 1 tokens. "^a^^b^" has
// four and gives "a", an empty token and "b".
TEST(SplitTokens, BetweenSuccessiveCarets)
{
    struct {
        const char *english;
        QStringList tokens;
    } const cases[] = {
        {"^Hello$hello$^, ^I$i$◆^'m^ ^fine$fine$^.^",
         {S("Hello$hello$"), S(", "), S("I$i$◆"), S("'m"), S(" "), S("fine$fine$"), S(".")}},
        {"^one^", {S("one")}},
        {"^^", {S("")}},
        {"^a^^b^", {S("a"), S(""), S("b")}},
        {"^a^b", {S("a")}},      // no closing "^"
        {"x^a^y", {S("a")}},     // nothing before the first "^" or after the last
        {"no carets", {}},
        {"^", {}},
        {"", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.english);
        EXPECT_EQ(SplitTokens(S(c.english)), c.tokens);
        // TokenCount must give the same number as the split list, also for the empty token and for
        // text without carets.
        EXPECT_EQ(TokenCount(S(c.english)), c.tokens.size());
    }
}

TEST(SplitTokens, SentencePanelsShowTheFirst200)
{
    QString english = S("^");
    for (int i = 1; i <= 250; ++i)
        english += QString::number(i) + u'^';
    EXPECT_EQ(TokenCount(english), 250);
    const QStringList shown = SenPanelTokens(english);
    // This has to be an ASSERT: first() and last() below need a list that is not empty. The last
    // token being "200" also ties kMaxSenTokens to 200.
    ASSERT_EQ(shown.size(), kMaxSenTokens);
    EXPECT_EQ(shown.first(), S("1"));
    EXPECT_EQ(shown.last(), S("200"));
    // The second argument is an upper limit: 0 gives no token, and a limit above the number
    // present gives all of them.
    EXPECT_EQ(SplitTokens(english, 0).size(), 0);
    EXPECT_EQ(SplitTokens(S("^a^b^"), 200).size(), 2);
}

TEST(TokenOpenPos, PositionOfTheOpeningCaret)
{
    const QString r = S(kRecord);
    EXPECT_EQ(TokenOpenPos(r, 1), kHelloPos);
    EXPECT_EQ(TokenOpenPos(r, 2), kCommaPos);
    EXPECT_EQ(TokenOpenPos(r, 3), kIPos);
    EXPECT_EQ(TokenOpenPos(r, 6), kFinePos);
    EXPECT_EQ(TokenOpenPos(r, 7), 39);
    // Positions start at 1 and QString::at at 0, hence the minus 1. Seven tokens are all the first
    // field has: the "^" at 41 only closes the last one, so asking for token 8 gives 0.
    for (int k = 1; k <= 7; ++k)
        EXPECT_EQ(r.at(TokenOpenPos(r, k) - 1), QChar(u'^'));
    // Only the tokens of the first field count, even when later fields hold "^".
    EXPECT_EQ(TokenOpenPos(r, 8), 0);
    // The second "^" that opens something stands after the first "#", in the translation, so the
    // English part has one token and the answer is 0, the value for "no such token".
    EXPECT_EQ(TokenOpenPos(S("^a^#^b^#1#2###"), 2), 0);
    EXPECT_EQ(TokenOpenPos(r, 0), 0);
    EXPECT_EQ(TokenOpenPos(S("^a^"), 1), 0); // no "#": no EnglishPart
}

// ---- lesson text ----------------------------------------------------------------------------

TEST(LessonText, SplitIntoRecords)
{
    struct {
        const char *text;
        QStringList records;
    } const cases[] = {
        {"*r1*r2*", {S("r1"), S("r2")}},
        {"***", {S(""), S("")}}, // three "*": two sentences, the first from the second character
        {"*^a^#b#1#2###*", {S("^a^#b#1#2###")}},
        {"*r1*r2", {S("r1")}},   // a record without its final "*" is no record
        {"junk*r1*", {S("r1")}},
        {"*", {}},
        {"", {}},
        {"no stars", {}},
    };
    // As with carets, n "*" enclose n - 1 records. Text before the first or after the last "*" is
    // left out without spoiling the records between them.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SplitLessonText(S(c.text)), c.records);
    }
}

TEST(LessonText, JoinThenSplitGivesTheRecordsBack)
{
    const QList<QStringList> lists = {
        {S(kRecord)},
        {S(kRecord), S("^Bye$bye$^#再见#3.25#4##1#"), S("^x^#y#4#5# #0#")},
        {S(""), S("")},
        {S("#"), S("^^"), S("")},
    };
    for (const QStringList &records : lists) {
        const QString text = JoinLessonText(records);
        EXPECT_TRUE(text.startsWith(u'*') && text.endsWith(u'*'));
        // Neighbouring records share one "*", so n records need n + 1. This and the round trip
        // hold because no record here contains a "*", which would cut it in two.
        EXPECT_EQ(text.count(u'*'), records.size() + 1);
        EXPECT_EQ(SplitLessonText(text), records);
        EXPECT_EQ(JoinLessonText(SplitLessonText(text)), text);
    }
    // No records still give one "*", which SplitLessonText reads back as an empty list.
    EXPECT_EQ(JoinLessonText({}), S("*"));
    EXPECT_EQ(JoinLessonText({S("a"), S("b")}), S("*a*b*"));
}

// Takes the character first, the reverse of QString's constructor. A run of n "*" is a lesson of n
// - 1 empty records, a cheap way to reach the sentence limit.
QString repeated(QChar c, int n)
{
    return QString(n, c);
}

TEST(CheckLessonText, AcceptsOrRefuses)
{
    // The labels of a lesson are its tokens plus one for each sentence. Here that is 7 + 1 for
    // kRecord and 1 + 1 for the second record, the 10 expected in the table.
    const QString good = JoinLessonText({S(kRecord), S("^Bye$bye$^#再见#3.25#4###")});
    // One sentence of n tokens: n + 1 full-text labels.
    const auto wide = [](int n) {
        QString text = S("*^");
        for (int i = 0; i < n; ++i)
            text += S("a^");
        // This ending supplies all six "#", so the record is not damaged and only the number of
        // labels decides whether the text is accepted.
        return text + S("#b#1#2###*");
    };

    struct {
        QString text;
        bool accepted;
        LessonTextProblem problem;
        // The counts are filled in even when the text is refused: 40000 "*" report 39999
        // sentences. A record without six "#" counts as damaged but doesn't cause a refusal, so
        // "***" is accepted with two damaged records.
        qsizetype sentences, labels, damaged;
    } const cases[] = {
        {good, true, LessonTextProblem::None, 2, 10, 0},
        {good + S("\r\n"), true, LessonTextProblem::None, 2, 10, 0},
        {S("\uFEFF") + good, true, LessonTextProblem::None, 2, 10, 0},
        {S("***"), true, LessonTextProblem::None, 2, 2, 2},
        {S("*^a^#b#1#*"), true, LessonTextProblem::None, 1, 2, 1}, // three "#": read as far as it goes
        {S("*#b#1#2###*"), true, LessonTextProblem::None, 1, 1, 0}, // empty EnglishPart
        // Text outside the first and the last "*" is no record: read as far as it goes.
        {good.chopped(1), true, LessonTextProblem::None, 1, 8, 0}, // no final "*"
        {S("x") + good, true, LessonTextProblem::None, 2, 10, 0},
        {good + S("x"), true, LessonTextProblem::None, 2, 10, 0},
        {S("a note\r\n") + good + S("\r\n(end)"), true, LessonTextProblem::None, 2, 10, 0},
        {S("x*y"), false, LessonTextProblem::NoSentence, 0, 0, 0},
        {S(""), false, LessonTextProblem::NotFramed, 0, 0, 0},
        {S("  \n"), false, LessonTextProblem::NotFramed, 0, 0, 0},
        {S("*"), false, LessonTextProblem::NoSentence, 0, 0, 0},
        {S(" * "), false, LessonTextProblem::NoSentence, 0, 0, 0},
        {repeated(u'*', kMaxSentences + 1), true, LessonTextProblem::None, kMaxSentences,
         kMaxSentences, kMaxSentences},
        {repeated(u'*', kMaxSentences + 2), false, LessonTextProblem::TooManySentences,
         kMaxSentences + 1, kMaxSentences + 1, kMaxSentences + 1},
        {repeated(u'*', 40000), false, LessonTextProblem::TooManySentences, 39999, 39999, 39999},
        {wide(kMaxFullTextLabels), false, LessonTextProblem::TooManyLabels, 1,
         kMaxFullTextLabels + 1, 0},
        {wide(kMaxFullTextLabels - 1), true, LessonTextProblem::None, 1, kMaxFullTextLabels, 0},
    };
    for (const auto &c : cases) {
        // One text is 40000 characters long, so the trace shows just its beginning.
        SCOPED_TRACE(c.text.left(60).toStdString());
        const LessonTextCheck check = CheckLessonText(c.text);
        EXPECT_EQ(check.accepted, c.accepted);
        EXPECT_EQ(check.problem, c.problem);
        EXPECT_EQ(check.sentenceCount, c.sentences);
        EXPECT_EQ(check.labelCount, c.labels);
        EXPECT_EQ(check.damagedRecords, c.damaged);
        if (check.accepted) {
            EXPECT_EQ(SplitLessonText(c.text).size(), check.sentenceCount);
        }
    }
}

// A single "*" is both the first and the last, so "x*y" has the body "*" and no record. Without
// any "*" the whole text goes into before, and body and after stay empty.
TEST(FrameLessonText, CutsAtTheFirstAndTheLastRecordMark)
{
    struct {
        const char *text, *before, *body, *after;
    } const cases[] = {
        {"*a*b*", "", "*a*b*", ""},
        {"\xEF\xBB\xBF*a*\r\n", "\xEF\xBB\xBF", "*a*", "\r\n"},
        {"note: *a*b* and * more", "note: ", "*a*b* and *", " more"},
        {"*a*half a record", "", "*a*", "half a record"},
        {"x*y", "x", "*", "y"},
        {"no mark at all", "no mark at all", "", ""},
        {"", "", "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const LessonFrame frame = FrameLessonText(S(c.text));
        EXPECT_EQ(frame.before, S(c.before));
        EXPECT_EQ(frame.body, S(c.body));
        EXPECT_EQ(frame.after, S(c.after));
        // The three parts put together must give the text back exactly, so that a caller can
        // change the body and keep whatever surrounds it.
        EXPECT_EQ(frame.before + frame.body + frame.after, S(c.text));
        // The body's records are the text's.
        EXPECT_EQ(SplitLessonText(frame.body), SplitLessonText(S(c.text)));
    }
}

// Every reader on texts that break the format: bounded results, nothing read outside the text.
TEST(LessonText, OddTextsStayBounded)
{
    const QString odd[] = {
        S("*^Hello$hello$^#a#1#2###"), // no final "*"
        S("*^a^#b#1#*"),               // a record with three "#"
        S("*#b#1#2###*"),              // empty EnglishPart
        S("*^a$a#b#1#2###*"),          // no closing "^", one "$"
        S("*^a$$^#b#1#2###*"),         // an empty DictWord
        S(""),
        S("*"),
        repeated(u'*', 40000),
        S("$$$^^^###***◆◆◆"),
    };
    for (const QString &text : odd) {
        SCOPED_TRACE(text.left(40).toStdString());
        const LessonTextCheck check = CheckLessonText(text);
        const QStringList records = SplitLessonText(text);
        // SplitLessonText may not return more records than CheckLessonText counted. For the run of
        // 40000 "*" the list is long, yet bounded by the text.
        EXPECT_LE(records.size(), check.sentenceCount);
        qsizetype tokens = 0;
        for (const QString &r : records) {
            const SenRecord rec = ParseSenRecord(r);
            const QStringList toks = SplitTokens(rec.EnglishPart);
            tokens += toks.size();
            for (const QString &t : toks)
                (void)ParseSenToken(t);
            // Goes one past the last token on purpose. TokenOpenPos then has no token to find, and
            // the two key word edits must cope with whatever position it returns. Their results
            // are dropped, since the point is that the calls come back.
            for (int k = 1; k <= toks.size() + 1; ++k) {
                const qsizetype pos = TokenOpenPos(r, k);
                (void)MarkKeyWord(r, pos);
                (void)UnmarkKeyWord(r, pos);
            }
            // Whether a result edit is applied depends on the six "#" alone, however odd the
            // English part is.
            EXPECT_EQ(SaveNote(r, S("n"), S("")).applied, rec.complete);
            EXPECT_EQ(ClearResult(r).applied, rec.complete);
            EXPECT_TRUE(SenEndMarkerText(r).startsWith(u'#'));
        }
        // Checks the label rule by a second route: tokens summed record by record, plus one label
        // per sentence, must equal what CheckLessonText counted by itself.
        EXPECT_EQ(tokens + check.sentenceCount, check.labelCount);
    }
}

// ---- record edits ---------------------------------------------------------------------------

TEST(KeyWordEdits, MarkInsertsOneMarkAfterTheSecondDollar)
{
    const QString r = S(kRecord);
    struct {
        qsizetype pos;
        const char *marked;
    } const cases[] = {
        {kHelloPos, "^Hello$hello$◆^, ^I$i$◆^'m^ ^fine$fine$^.^#你好，我很好。#1.5#3.25# a note #1#"},
        {kFinePos, "^Hello$hello$^, ^I$i$◆^'m^ ^fine$fine$◆^.^#你好，我很好。#1.5#3.25# a note #1#"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pos);
        // The state has three values: true for marked, false for a word that could be marked, and
        // empty where the position opens no token with a dictionary word.
        EXPECT_EQ(KeyWordState(r, c.pos), std::optional<bool>(false));
        const RecordEdit marked = MarkKeyWord(r, c.pos);
        ASSERT_TRUE(marked.applied);
        EXPECT_EQ(marked.record, S(c.marked));
        EXPECT_EQ(KeyWordState(marked.record, c.pos), std::optional<bool>(true));
        // The same position still fits, because the mark goes in behind the "^" that opens the
        // token. Positions of later tokens move by one: with "Hello" marked, ", " opens at 15
        // instead of 14, so they must be looked up again.
        const RecordEdit back = UnmarkKeyWord(marked.record, c.pos);
        ASSERT_TRUE(back.applied);
        EXPECT_EQ(back.record, r);
    }
    // Unmark then mark the word that came marked gives it back too.
    const RecordEdit unmarked = UnmarkKeyWord(r, kIPos);
    ASSERT_TRUE(unmarked.applied);
    EXPECT_EQ(unmarked.record, S("^Hello$hello$^, ^I$i$^'m^ ^fine$fine$^.^#你好，我很好。#1.5#3.25# a note #1#"));
    EXPECT_EQ(MarkKeyWord(unmarked.record, kIPos).record, r);
}

// The search for "$" has to stop at the end of the token and of the first field. Otherwise a
// position on one word could change its neighbour, or text in the translation that merely looks
// like a token.
TEST(KeyWordEdits, RefusedWithoutTheMarksOfTheWordsOwnToken)
{
    const QString r = S(kRecord);
    // A token with a single "$" must not borrow the "$" of the next token.
    const QString oneDollar = S("^one$^two$two$^#a#1#2###");
    // A "^" that opens nothing in the first field: the closing one, or one in the translation.
    const QString caretInChinese = S("^a$a$^#x^y$y$^#1#2###");
    // The character after the second "$" is no mark: unmarking must not eat the closing "^".
    const QString noMark = S("^a$a$^#b#1#2###");
    struct {
        QString record;
        qsizetype pos;
        bool mark; // else unmark
    } const cases[] = {
        {r, kCommaPos, true},   // a token without "$"
        {r, kCommaPos, false},
        {r, kIPos, true},       // already marked: one mark per token
        {r, kHelloPos, false},  // not marked
        {r, 2, true},           // not a "^"
        {r, 0, true},
        {r, -5, false},
        {r, r.size() + 1, true},
        {r, 1000, false},
        {r, 41, true},          // the closing "^" of the first field
        {oneDollar, 1, true},
        {caretInChinese, 9, true},
        {noMark, 1, false},
        {S("^a$a$^"), 1, true}, // no "#": no first field at all
        {S(""), 1, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.record.toStdString() + " @" + std::to_string(c.pos));
        const RecordEdit e = c.mark ? MarkKeyWord(c.record, c.pos) : UnmarkKeyWord(c.record, c.pos);
        // A refused edit hands the record back unchanged, so using its result without looking at
        // applied does no damage to the lesson.
        EXPECT_FALSE(e.applied);
        EXPECT_EQ(e.record, c.record);
    }
    EXPECT_FALSE(KeyWordState(r, kCommaPos).has_value());
    // Empty rather than false: false would claim that this token can be marked, although
    // MarkKeyWord refuses it.
    EXPECT_FALSE(KeyWordState(oneDollar, 1).has_value());
    EXPECT_FALSE(KeyWordState(caretInChinese, 9).has_value());
}

TEST(ResultEdits, ExactRecords)
{
    const QString r = S("^a$a$^#中#1.5#3.25#old#1#");
    // Text after the sixth "#" belongs to no field, yet the edits have to carry it over, because
    // the lesson is written from these records.
    const QString tail = S("^a$a$^#中#1.5#3.25#old#1#after#sixth");
    struct {
        const char *name;
        // SaveNote replaces both the note and the flag, PassDictation replaces the note and sets
        // the flag to "1", and ClearResult empties the flag but keeps the note. An empty note
        // argument erases the old note, as "pass tail" shows.
        RecordEdit edit;
        const char *expected;
    } const cases[] = {
        {"note", SaveNote(r, S("new note"), S("1")), "^a$a$^#中#1.5#3.25#new note#1#"},
        {"empty note", SaveNote(r, S(""), S("")), "^a$a$^#中#1.5#3.25###"},
        {"spaces kept", SaveNote(r, S("  "), S("1")), "^a$a$^#中#1.5#3.25#  #1#"},
        {"line break", SaveNote(r, S("a\nb"), S("")), "^a$a$^#中#1.5#3.25#a\nb##"},
        {"cleaned", SaveNote(r, S("*#◆x"), S("")), "^a$a$^#中#1.5#3.25#＊＃x##"},
        {"note tail", SaveNote(tail, S("n"), S("")), "^a$a$^#中#1.5#3.25#n##after#sixth"},
        {"pass", PassDictation(S("^a$a$^#中#1.5#3.25#old##"), S("old")),
         "^a$a$^#中#1.5#3.25#old#1#"},
        {"pass tail", PassDictation(tail, S("")), "^a$a$^#中#1.5#3.25##1#after#sixth"},
        {"clear", ClearResult(r), "^a$a$^#中#1.5#3.25#old##"},
        {"clear tail", ClearResult(tail), "^a$a$^#中#1.5#3.25#old##after#sixth"},
        {"clear not done", ClearResult(S("^a^#b#1#2#n#0#")), "^a^#b#1#2#n##"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.edit.applied);
        EXPECT_EQ(c.edit.record, S(c.expected));
        // Emptied fields keep their separators: an empty note and flag after "3.25" leave "###".
        // If one were lost, the next result edit would refuse the record.
        EXPECT_EQ(ParseSenRecord(c.edit.record).hashCount, 6);
    }
}

TEST(ResultEdits, RefusedOnRecordsWithoutSixHashes)
{
    // These have five, three, no and again no "#". Even five is too few, though the note itself is
    // closed, because the flag has no end.
    for (const char *bad : {"^a^#b#1#2#n#", "^a^#b#1#", "^a^", ""}) {
        SCOPED_TRACE(bad);
        const QString r = S(bad);
        for (const RecordEdit &e : {SaveNote(r, S("x"), S("1")), PassDictation(r, S("x")), ClearResult(r)}) {
            EXPECT_FALSE(e.applied);
            EXPECT_EQ(e.record, r);
        }
    }
}

TEST(ResultEdits, NoteSaveRebuildsTheLessonAroundOneRecord)
{
    const QStringList records = {S(kRecord), S("^Bye$bye$^#再见#3.25#4###"), S("^x^#y#4#5# #0#")};
    QStringList edited = records;
    const SenRecord before = ParseSenRecord(edited[1]);
    // SaveNote writes the flag it is given, so the old one is read first and passed back in.
    // Passing an empty string for a finished sentence would drop its pass.
    edited[1] = SaveNote(edited[1], S("记住"), before.DoneFlag).record;
    const QString text = JoinLessonText(edited);
    // The neighbouring records must come through character for character, the middle one gaining
    // just the note between its fifth and sixth separators' fields.
    EXPECT_EQ(text, S("*") + records[0] + S("*^Bye$bye$^#再见#3.25#4#记住##*") + records[2] + S("*"));
    const SenRecord after = ParseSenRecord(SplitLessonText(text)[1]);
    EXPECT_EQ(after.EnglishPart, before.EnglishPart);
    EXPECT_EQ(after.ChinesePart, before.ChinesePart);
    EXPECT_EQ(after.StartTime, before.StartTime);
    EXPECT_EQ(after.EndTime, before.EndTime);
    EXPECT_EQ(after.NotePart, S("记住"));
    EXPECT_TRUE(HasNote(after));
}

TEST(CleanNoteText, KeepsTheSeparatorsOut)
{
    // "*" and "#" would split the lesson or the record, so they become their full-width forms, and
    // "◆" is dropped. "^", "$" and "|" may stay, since they have no special meaning outside the
    // English part.
    EXPECT_EQ(CleanNoteText(S("a*b#c◆d")), S("a＊b＃cd"));
    EXPECT_EQ(CleanNoteText(S("^$ plain |")), S("^$ plain |"));
    EXPECT_EQ(CleanNoteText(S("◆◆")), S(""));
    // Cleaning twice changes nothing more, because the full-width forms are not replaced again. A
    // note that was saved before can thus be saved again as it is.
    EXPECT_EQ(CleanNoteText(CleanNoteText(S("*#"))), S("＊＃"));
    // The note box takes the three out altogether.
    EXPECT_EQ(NoteBoxText(S("a*b#c◆d ^$|")), S("abcd ^$|"));
    EXPECT_EQ(NoteBoxText(S("*#◆")), S(""));
}

// Passed flags are emptied in each complete record while notes and trailing text stay. The third
// record has just two "#": it is copied unchanged and doesn't keep the edit from being applied.
TEST(ClearLessonResults, EveryRecordOrNothing)
{
    const LessonEdit e = ClearLessonResults(S("*^a^#b#1#2#n#1#*^c^#d#2#3##1#x*^e^#f#*"));
    EXPECT_TRUE(e.applied);
    EXPECT_EQ(e.text, S("*^a^#b#1#2#n##*^c^#d#2#3###x*^e^#f#*"));
    EXPECT_EQ(DoneCount(SplitLessonText(e.text)), 0);

    // The text around the records is kept as it is.
    const LessonEdit framed = ClearLessonResults(S("\uFEFFnote*^a^#b#1#2#n#1#*^c^#d#2#3##1#\r\n"));
    EXPECT_TRUE(framed.applied);
    // The second sentence has no closing "*", so it is no record but text after the last one, and
    // its "1" remains.
    EXPECT_EQ(framed.text, S("\uFEFFnote*^a^#b#1#2#n##*^c^#d#2#3##1#\r\n"));

    // None of these holds a whole record, so there is nothing to clear: the edit reports that it
    // was not applied and returns the text as it came.
    for (const char *bad : {"*^a^#b#1#2#n#1#", "", "*", "x*y"}) {
        const LessonEdit refused = ClearLessonResults(S(bad));
        EXPECT_FALSE(refused.applied) << bad;
        EXPECT_EQ(refused.text, S(bad));
    }
}

} // namespace
