// The three full-text layouts on the window: where sentences, numbers, icons, notes and
// Chinese lines stand, where lines break at the page's right margin, the running text's
// paragraphs, and switching between the layouts.
#include "textviews_fixture.h"

namespace {

using textviews_test::TextViewsTest;
using textviews_test::generatedLesson;
using textviews_test::tokenRecord;

// The values match the three layout commands of the form, so a test can loop over the layouts and
// share one set of checks.
enum class Layout { EnglishChinese, OnlyEnglish, TextMode };

// The click handlers are called directly, so each call lays out the page again even when that
// layout is already shown. Tests depend on this after changing a width, a font or a caption.
void layOut(Form1 &f, Layout l)
{
    switch (l) {
    case Layout::EnglishChinese: f.ShowEnglishChineseCommand_Click(); break;
    case Layout::OnlyEnglish: f.OnlyShowEnglishCommand_Click(); break;
    case Layout::TextMode: f.ShowTextModeCommand_Click(); break;
    }
}

// The names serve only as failure messages, to tell which pass of a loop went wrong. Whatever is
// not one of the first two values is named as the running text.
const char *nameOf(Layout l)
{
    return l == Layout::EnglishChinese ? "英汉对照" : l == Layout::OnlyEnglish ? "仅显示英文" : "原文模式";
}

// The tests compute expected positions from neighbouring labels and the template at index 0, not
// from fixed pixel values, so they hold for any font metrics. Only the gaps and offsets that the
// layouts themselves add are written as numbers.
class FullTextLayoutTest : public TextViewsTest {
protected:
    // The index of the end marker of sentence s.
    static int markerOf(const Form1 &f, int s)
    {
        // A marker is recognised by its caption, which starts with "#", so sentences may have any
        // number of tokens. Sentences count from 1. The result is -1 when there are fewer than s
        // markers, and since callers use it as an index at once, s must exist. No test token may
        // start with "#".
        int seen = 0;
        for (int k = 1; k <= f.AllWordTextLabel.ubound(); ++k)
            if (f.AllWordTextLabel[k].caption().startsWith(QLatin1Char('#')) && ++seen == s)
                return k;
        return -1;
    }
    // The text margin: the right edge of the template, where a sentence's first token starts.
    static double margin(const Form1 &f) { return right(f.AllWordTextLabel[0]); }
    // Lays the page out again with its wrap limit (the page's width - 300) at limit.
    static void withLimit(Form1 &f, double limit, Layout l)
    {
        // The page is 300 narrower than the picture around it, and the wrap limit is another 300
        // inside the page, which makes 600 in all. For a limit of 20000 the picture is 20600 wide
        // and the page 20300.
        f.AllWordTextPicture.setWidth(limit + 600);
        layOut(f, l);
    }
};

TEST_F(FullTextLayoutTest, EnglishChineseSentencesStandUnderEachOtherWithTheirChineseLines)
{
    Form1 &f = startOn(generatedLesson(3));
    // The caption names the next action, so "隐藏句子序号" means that numbers are on. The layout reads
    // it while placing the sentences, so it has to be set before the command.
    f.Form2.ShowIndex.setCaption(QStringLiteral("隐藏句子序号"));
    f.ShowEnglishChineseCommand_Click();
    const auto &w = f.AllWordTextLabel;
    EXPECT_TRUE(f.Form2.ShowIndex.enabled());
    EXPECT_EQ(f.AllWordTextLabel[0].left(), 420);
    EXPECT_EQ(f.AllWordTextLabel[0].top(), 140);
    EXPECT_EQ(f.TextLineWidth, f.MainPicture.width() - f.EnglishTextLabel[0].left() - 60);
    for (int s = 1; s <= 3; ++s) {
        // A sentence starts on the label after the previous sentence's marker, and the first one
        // on label 1, because label 0 is the template.
        const int first = s == 1 ? 1 : markerOf(f, s - 1) + 1;
        const int marker = markerOf(f, s);
        const tk::Label &chinese = f.AllChineseLabel[s];
        SCOPED_TRACE(s);
        // The first token at the margin: the first sentence at Top 140, each later one 60 below
        // the Chinese line before it.
        EXPECT_EQ(w[first].left(), margin(f));
        EXPECT_EQ(w[first].top(), s == 1 ? 140 : bottom(f.AllChineseLabel[s - 1]) + 60);
        // Every token starts where the one before it ends, without a gap, since blanks are tokens
        // of their own. The marker is left out of this loop because it is not shown.
        for (int k = first + 1; k < marker; ++k) {
            EXPECT_TRUE(w[k].visible()) << k;
            EXPECT_EQ(w[k].left(), right(w[k - 1])) << k;
        }
        EXPECT_FALSE(w[marker].visible());
        // The Chinese line 60 under the last line, at the margin, on one line.
        EXPECT_TRUE(chinese.visible());
        EXPECT_EQ(chinese.left(), margin(f));
        EXPECT_EQ(chinese.top(), bottom(w[marker - 1]) + 60);
        EXPECT_EQ(chinese.height(), f.AllChineseLabel[0].height());
        // The number (on) in front of the line, centred on it like the hidden icon.
        const tk::Image &icon = f.AllVoiceImage[s];
        EXPECT_TRUE(f.SenNumLabel[s].visible());
        EXPECT_FALSE(icon.visible());
        EXPECT_EQ(f.SenNumLabel[s].caption(), QStringLiteral("%1.").arg(s));
        // The icon is centred on the first line and then raised by 15, and the number stands
        // another 15 higher. With a label 300 high and an icon of 240 the icon lies 15 below the
        // line's top and the number level with it. The icon is placed even while hidden, because
        // the number's position is derived from it.
        EXPECT_EQ(icon.top(), w[first].top() + (w[first].height() - icon.height()) / 2 - 15);
        EXPECT_EQ(f.SenNumLabel[s].top(), icon.top() - 15);
        // Every underline lies under its label, a marker's too (the display shows it with the
        // next sentence's).
        for (int k = first; k <= marker; ++k) {
            EXPECT_EQ(f.AllWordLine[k].x1(), w[k].left()) << k;
            EXPECT_EQ(f.AllWordLine[k].x2(), right(w[k])) << k;
            EXPECT_EQ(f.AllWordLine[k].y1(), bottom(w[k])) << k;
        }
    }
    // The page ends 180 below the last Chinese line, so its height depends on the sentences and
    // must be worked out after all of them have been placed.
    EXPECT_EQ(f.AllWordMainPicture.height(), bottom(f.AllChineseLabel[3]) + 180);
    EXPECT_EQ(f.AllWordMainPicture.top(), 0);
    EXPECT_EQ(f.AllWordMainPicture.width(), f.AllWordTextPicture.width() - 300);
    // Numbers off: the speaker icons stand in their place.
    f.Form2.ShowIndex.setCaption(QStringLiteral("显示句子序号"));
    f.ShowEnglishChineseCommand_Click();
    EXPECT_FALSE(f.SenNumLabel[2].visible());
    EXPECT_TRUE(f.AllVoiceImage[2].visible());
}

TEST_F(FullTextLayoutTest, SentenceNumbersAlignTheirDotsForOneTwoAndThreeDigits)
{
    // A hundred sentences are the fewest that include a three-digit number. The running text is
    // left out of the loop because it shows no numbers.
    Form1 &f = startOn(generatedLesson(100));
    for (Layout l : {Layout::EnglishChinese, Layout::OnlyEnglish}) {
        layOut(f, l);
        const double left = f.SenNumLabel[0].left();
        EXPECT_EQ(f.SenNumLabel[9].left(), left) << nameOf(l);
        // The shift to the left makes room for the extra digits: 120 for the second and 90 more
        // for the third, 210 in all. It is not the same amount per digit, so it cannot be replaced
        // by one multiplication.
        EXPECT_EQ(f.SenNumLabel[10].left(), left - 120) << nameOf(l);
        EXPECT_EQ(f.SenNumLabel[99].left(), left - 120) << nameOf(l);
        EXPECT_EQ(f.SenNumLabel[100].left(), left - 210) << nameOf(l);
        EXPECT_EQ(f.SenNumLabel[100].caption(), QStringLiteral("100.")) << nameOf(l);
    }
}

// "1000." ends where "100." ends, which would put it past the page's left edge: it stands at the
// edge, and the whole text moves right by what it stood past, so that it overlaps no word.
// 1 to 999 keep their places; the running text shows no numbers and keeps its margin.
TEST_F(FullTextLayoutTest, FourDigitNumbersEndWhereAHundredEndsAndPushTheTextRight)
{
    Form1 &f = startOn(generatedLesson(1005));
    f.Form2.ShowIndex.setCaption(QStringLiteral("隐藏句子序号"));
    const auto &num = f.SenNumLabel;
    const auto &w = f.AllWordTextLabel;
    for (Layout l : {Layout::EnglishChinese, Layout::OnlyEnglish}) {
        SCOPED_TRACE(nameOf(l));
        layOut(f, l);
        const double left = num[0].left();
        const double thousandLeft = left - 210 + num[100].width() - num[1000].width();
        ASSERT_LT(thousandLeft, 0);
        const double shift = -thousandLeft;
        EXPECT_EQ(num[9].left(), left);
        EXPECT_EQ(num[10].left(), left - 120);
        EXPECT_EQ(num[999].left(), left - 210);
        EXPECT_EQ(w[0].left(), 420 + shift);
        for (int s : {1000, 1001, 1005}) {
            EXPECT_EQ(num[s].caption(), QStringLiteral("%1.").arg(s));
            EXPECT_EQ(num[s].left(), 0) << s;
            EXPECT_TRUE(num[s].visible()) << s;
        }
        // Each sentence's first token at the moved margin, as far from the end of "1000." as
        // it stands from the end of "100.".
        for (int s : {1, 100, 999, 1000, 1005}) {
            const int first = s == 1 ? 1 : markerOf(f, s - 1) + 1;
            EXPECT_EQ(w[first].left(), margin(f)) << s;
        }
        EXPECT_EQ(margin(f) - right(num[1000]), margin(f) - shift - right(num[100]));
        if (l == Layout::EnglishChinese) {
            EXPECT_EQ(f.AllChineseLabel[1000].left(), margin(f));
        }
    }
    layOut(f, Layout::TextMode);
    EXPECT_EQ(w[0].left(), 855);
}

TEST_F(FullTextLayoutTest, OnlyEnglishLeaves165BetweenSentencesAndNoChinese)
{
    Form1 &f = startOn(generatedLesson(3));
    f.OnlyShowEnglishCommand_Click();
    const auto &w = f.AllWordTextLabel;
    EXPECT_TRUE(f.Form2.ShowIndex.enabled());
    for (int s = 2; s <= 3; ++s) {
        const int m = markerOf(f, s - 1);
        EXPECT_EQ(w[m + 1].left(), margin(f)) << s;
        // The gap is measured from the previous sentence's marker, which stays on that sentence's
        // last line although it is hidden. A sentence that wraps therefore still pushes the next
        // one down correctly.
        EXPECT_EQ(w[m + 1].top(), w[m].top() + w[m + 1].height() + 165) << s;
    }
    for (int s = 1; s <= 3; ++s)
        EXPECT_FALSE(f.AllChineseLabel[s].visible()) << s;
    // The last label is the final marker, so the page's end is 880 below the top of the last line.
    // The layout with Chinese measures from the last Chinese line instead.
    EXPECT_EQ(f.AllWordMainPicture.height(), w[w.ubound()].top() + 880);
}

TEST_F(FullTextLayoutTest, NoteIconsFollowTheLastTokenAndPullBackOverItsBlanks)
{
    const QStringList word = {QStringLiteral("Hello$hello$")};
    Form1 &f = startOn(fixture::lessonText({
        tokenRecord(word + QStringList{QStringLiteral(".")}, QStringLiteral("你好"), 1, 2, QStringLiteral("记")),
        tokenRecord(word + QStringList{QStringLiteral(". ")}, QStringLiteral("你好"), 3, 4, QStringLiteral("记")),
        tokenRecord(word + QStringList{QStringLiteral(".  ")}, QStringLiteral("你好"), 5, 6, QStringLiteral("记")),
        tokenRecord(word + QStringList{QStringLiteral(".   ")}, QStringLiteral("你好"), 7, 8, QStringLiteral("记")),
        tokenRecord(word, QStringLiteral("你好"), 9, 10, QStringLiteral("  ")),
    }));
    // The four offsets belong to last tokens with no, one, two and three trailing blanks. The
    // blanks widen the label, so the icon is pulled back over them to stay near the visible full
    // stop. Two blanks already give the largest pull, and a third one adds nothing.
    const double offsets[] = {30, -45, -135, -135};
    for (Layout l : {Layout::EnglishChinese, Layout::OnlyEnglish}) {
        layOut(f, l);
        for (int s = 1; s <= 4; ++s) {
            // The label before the marker is the sentence's last real token. For a sentence with
            // one word and a full stop, that is the full stop together with its blanks.
            const tk::Label &last = f.AllWordTextLabel[markerOf(f, s) - 1];
            EXPECT_EQ(f.NoteImage[s].left(), right(last) + offsets[s - 1]) << nameOf(l) << s;
            EXPECT_EQ(f.NoteImage[s].top(), last.top() + 15) << nameOf(l) << s;
            EXPECT_TRUE(f.NoteImage[s].visible()) << nameOf(l) << s;
        }
        // A note of blanks has no icon; the layouts never show one.
        EXPECT_FALSE(f.NoteImage[5].visible()) << nameOf(l);
    }
}

// A shown note icon that would pass the limit after a full last line takes a line of its own at
// the margin, one line below: the Chinese line, or the next sentence, goes under it. A sentence
// without a note keeps its lines, and a note added or removed later moves its lines too.
TEST_F(FullTextLayoutTest, ANoteIconPastTheLimitStartsALineOfItsOwn)
{
    const QStringList tokens = {QStringLiteral("Hello$hello$"), QStringLiteral(" "), QStringLiteral("world$world$"),
                                QStringLiteral(".")};
    Form1 &f = startOn(fixture::lessonText({
        tokenRecord(tokens, QStringLiteral("你好"), 1, 2, QStringLiteral("记")),
        tokenRecord(tokens, QStringLiteral("你好"), 3, 4),
        tokenRecord(tokens, QStringLiteral("你好"), 5, 6, QStringLiteral("记")),
    }));
    const auto &w = f.AllWordTextLabel;
    const double iconWidth = f.NoteImage[0].width();
    for (Layout l : {Layout::EnglishChinese, Layout::OnlyEnglish}) {
        SCOPED_TRACE(nameOf(l));
        // The layout the option chooses is the one laid out again after a note.
        f.AllChineseCheck = QString::number(l == Layout::EnglishChinese ? 1 : 0);
        withLimit(f, 20000, l);
        // The icon's place after "." (30 to its right) ends exactly on the limit, then one past.
        const double fits = right(w[4]) + 30 + iconWidth;
        withLimit(f, fits, l);
        EXPECT_EQ(f.NoteImage[1].top(), w[4].top() + 15);
        EXPECT_EQ(f.NoteImage[1].left(), right(w[4]) + 30);
        withLimit(f, fits - 1, l);
        const double h = w[4].height();
        for (int s : {1, 3}) {
            const tk::Label &last = w[markerOf(f, s) - 1];
            EXPECT_EQ(f.NoteImage[s].left(), margin(f)) << s;
            EXPECT_EQ(f.NoteImage[s].top(), last.top() + h + 15) << s;
            EXPECT_LE(right(f.NoteImage[s]), fits - 1) << s;
        }
        const double below1 = w[4].top() + 2 * h;
        const double below2 = w[markerOf(f, 2) - 1].top() + h;
        if (l == Layout::EnglishChinese) {
            EXPECT_EQ(f.AllChineseLabel[1].top(), below1 + 60);
            EXPECT_EQ(f.AllChineseLabel[2].top(), below2 + 60) << "no note: no line of its own";
        } else {
            EXPECT_EQ(w[markerOf(f, 1) + 1].top(), below1 + 165);
            EXPECT_EQ(w[markerOf(f, 2) + 1].top(), below2 + 165);
            EXPECT_EQ(f.AllWordMainPicture.height(), w[markerOf(f, 3) - 1].top() + h + 880);
        }
        EXPECT_FALSE(f.NoteImage[2].visible());
        EXPECT_EQ(f.NoteImage[2].left(), right(w[markerOf(f, 2) - 1]) + 30);

        // A note written for sentence 2 gives it its line; sentence 1's note cleared takes its
        // line away.
        f.ModeIndex = LearnMode::SentenceStudy;
        f.SenIndex = 2;
        f.ShowSen();
        f.SenNoteText.setText(QStringLiteral("新"));
        f.SenIndex = 1;
        f.ShowSen();
        EXPECT_TRUE(f.NoteImage[2].visible());
        EXPECT_EQ(f.NoteImage[2].left(), margin(f));
        f.SenNoteText.setText(QString());
        f.SenIndex = 2;
        f.ShowSen();
        EXPECT_FALSE(f.NoteImage[1].visible());
        const double top2 = l == Layout::EnglishChinese ? f.AllChineseLabel[1].top() : w[markerOf(f, 1) + 1].top();
        EXPECT_EQ(top2, w[4].top() + h + (l == Layout::EnglishChinese ? 60 : 165));
        // Back as the lesson was, for the next layout.
        f.SenNoteText.setText(QString());
        f.SenIndex = 1;
        f.ShowSen();
        f.SenNoteText.setText(QStringLiteral("记"));
        f.SenIndex = 3;
        f.ShowSen();
    }
}

// "Alpha beta , 42 Gamma": the first row before the test word, which then passes the limit
// by one twip or ends exactly on it.
TEST_F(FullTextLayoutTest, SentenceLayoutsBreakOnlyBeforeAWordOrNumberPastTheLimit)
{
    const QStringList tokens = {QStringLiteral("Alpha$alpha$"),
                                QStringLiteral(" "),
                                QStringLiteral("beta$beta$"),
                                QStringLiteral(","),
                                QStringLiteral(" "),
                                QStringLiteral("42"),
                                QStringLiteral(" "),
                                QStringLiteral("Gamma$gamma$"),
                                QStringLiteral(" "),
                                QStringLiteral("9:30"),
                                QStringLiteral(".")};
    Form1 &f = startOn(fixture::lessonText({tokenRecord(tokens, QStringLiteral("阿尔法"), 1, 2)}));
    const struct {
        int label;
        const char *what;
        bool breaks; // when it passes the limit
    } cases[] = {
        {3, "a word", true},    {4, "a comma", false}, {5, "a space", false},      {6, "a number", true},
        {8, "a capital", true}, {10, "a time", true},  {11, "a full stop", false},
    };
    for (Layout l : {Layout::EnglishChinese, Layout::OnlyEnglish}) {
        for (const auto &c : cases) {
            withLimit(f, 20000, l);
            const auto &w = f.AllWordTextLabel;
            const double edge = right(w[c.label]);
            const double rowTop = w[1].top();
            SCOPED_TRACE(std::string(nameOf(l)) + " " + c.what);
            withLimit(f, edge, l);
            EXPECT_EQ(w[c.label].top(), rowTop) << "exactly on the limit";
            withLimit(f, edge - 1, l);
            if (c.breaks) {
                EXPECT_EQ(w[c.label].left(), margin(f));
                EXPECT_EQ(w[c.label].top(), bottom(w[c.label - 1])) << "the next line, no gap";
                EXPECT_EQ(w[c.label + 1].top(), w[c.label].top()) << "the rest follows on it";
            } else {
                EXPECT_EQ(w[c.label].top(), rowTop);
                EXPECT_EQ(w[c.label].left(), right(w[c.label - 1]));
            }
        }
    }
}

TEST_F(FullTextLayoutTest, RunningTextBreaksBeforeATokenEndingInALetterOrDigit)
{
    const QStringList tokens = {
        QStringLiteral("Alpha$alpha$"), QStringLiteral(" "), QStringLiteral("Mr.$mr.$"), QStringLiteral(" "),
        QStringLiteral("2nd"),          QStringLiteral(" "), QStringLiteral("42"),       QStringLiteral(" "),
        QStringLiteral("gamma$gamma$"), QStringLiteral(" "), QStringLiteral("2024.")};
    Form1 &f = startOn(fixture::lessonText({tokenRecord(tokens, QStringLiteral("阿尔法"), 1, 2)}));
    const struct {
        int label;
        const char *what;
        bool breaks;
    } cases[] = {
        {3, "a word ending in its point", false},
        {4, "a space", false},
        {5, "a number ending in letters", true},
        {7, "a number", true},
        {9, "a word", true},
        {11, "a year with its point", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        withLimit(f, 20000, Layout::TextMode);
        const auto &w = f.AllWordTextLabel;
        const double edge = right(w[c.label]);
        const double rowTop = w[1].top();
        withLimit(f, edge - 1, Layout::TextMode);
        if (c.breaks) {
            EXPECT_EQ(w[c.label].left(), 360);
            EXPECT_EQ(w[c.label].top(), rowTop + w[c.label].height() + 60);
        } else {
            EXPECT_EQ(w[c.label].top(), rowTop);
        }
    }
}

TEST_F(FullTextLayoutTest, RunningTextJoinsSentencesAndStartsParagraphsAfterTheMark)
{
    const QStringList a = {QStringLiteral("One$one$"), QStringLiteral(".")};
    const QStringList b = {QStringLiteral("Two$two$"), QStringLiteral("."), QStringLiteral("|")};
    Form1 &f = startOn(fixture::lessonText({
        tokenRecord(a, QStringLiteral("一"), 1, 2),
        tokenRecord(b, QStringLiteral("二"), 3, 4),
        tokenRecord(a, QStringLiteral("三|"), 5, 6), // a mark in the Chinese ends the paragraph too
        tokenRecord(a, QStringLiteral("四"), 7, 8),
    }));
    f.ShowTextModeCommand_Click();
    const auto &w = f.AllWordTextLabel;
    EXPECT_FALSE(f.Form2.ShowIndex.enabled());
    // The template stands at 855 here and at 420 in the sentence layouts. The paragraph margin is
    // its right edge, so the template has to be placed before any sentence.
    EXPECT_EQ(w[0].left(), 855);
    const double first = margin(f);
    EXPECT_EQ(w[1].left(), first);
    // Sentence 2 follows sentence 1 on its line, right after its full stop.
    const int m1 = markerOf(f, 1);
    // The hidden marker is pulled back by 15, but the next sentence starts at the full stop's
    // right edge, so the marker leaves no visible gap between the two sentences.
    EXPECT_EQ(w[m1].left(), right(w[m1 - 1]) - 15);
    EXPECT_EQ(w[m1 + 1].left(), right(w[m1 - 1]));
    EXPECT_EQ(w[m1 + 1].top(), w[1].top());
    // The "|" token ends the paragraph: its marker starts the next line at the margin, and
    // sentence 3 follows the marker.
    const int m2 = markerOf(f, 2);
    // The mark is a token before the marker here, so the marker itself already moves to the new
    // line. With the mark inside the Chinese text, as in sentence 3, the marker stays on the old
    // line and only the next sentence moves.
    EXPECT_EQ(w[m2].left(), first);
    EXPECT_EQ(w[m2].top(), w[m2 - 1].top() + w[m2].height() + 60);
    EXPECT_EQ(w[m2 + 1].top(), w[m2].top());
    // The marker of sentence 3 holds "三|": sentence 4 starts a paragraph.
    const int m3 = markerOf(f, 3);
    EXPECT_EQ(w[m3 + 1].left(), first);
    EXPECT_EQ(w[m3 + 1].top(), w[m3].top() + w[m3 + 1].height() + 60);
    EXPECT_EQ(f.AllWordMainPicture.height(), w[w.ubound()].top() + 880);
}

TEST_F(FullTextLayoutTest, AWrappedTokenAfterTheMarkLeavesAnEmptyLineBeforeItsParagraph)
{
    const QStringList tokens = {QStringLiteral("One$one$"), QStringLiteral("|"), QStringLiteral("Twelve$twelve$"),
                                QStringLiteral(".")};
    Form1 &f = startOn(fixture::lessonText({tokenRecord(tokens, QStringLiteral("一"), 1, 2)}));
    f.ShowTextModeCommand_Click();
    const auto &w = f.AllWordTextLabel;
    // One step is the label's height plus 60, the distance between two lines of the running text.
    // The mark alone moves the next token by one step.
    const double step = w[3].height() + 60;
    EXPECT_EQ(w[3].left(), margin(f));
    EXPECT_EQ(w[3].top(), w[2].top() + step);
    // "Twelve" would end one twip past the limit right after the mark: it wraps, and then the
    // paragraph rule moves it down once more.
    withLimit(f, right(w[2]) + w[3].width() - 1, Layout::TextMode);
    EXPECT_EQ(w[3].left(), margin(f));
    EXPECT_EQ(w[3].top(), w[2].top() + 2 * step);
}

// Step by step through a lesson whose sentences wrap and whose running text has paragraphs:
// every underline shown lies under a line of the current sentence (the end marker's just in
// front of its first token), never under another sentence, in any layout.
TEST_F(FullTextLayoutTest, OnlyTheCurrentSentenceIsUnderlined)
{
    QStringList records;
    for (int k = 1; k <= 72; ++k) {
        QStringList tokens = {QStringLiteral("Sentence$sentence$"),
                              QStringLiteral(" "),
                              QString::number(k),
                              QStringLiteral(" "),
                              QStringLiteral("is$is$"),
                              QStringLiteral(" "),
                              QStringLiteral("here$here$"),
                              QStringLiteral("."),
                              QStringLiteral(" ")};
        if (k % 5 == 0)
            tokens << QStringLiteral("|");
        records << tokenRecord(tokens, QStringLiteral("第%1句").arg(k), 2.0 * k, 2.0 * k + 1);
    }
    Form1 &f = startOn(fixture::lessonText(records));
    const auto &w = f.AllWordTextLabel;
    for (Layout l : {Layout::EnglishChinese, Layout::OnlyEnglish, Layout::TextMode}) {
        SCOPED_TRACE(nameOf(l));
        // Two sentences and a bit to a line in the running text.
        withLimit(f, 20000, l);
        withLimit(f, 2.4 * (right(w[markerOf(f, 1)]) - w[1].left()), l);
        for (int s = 1; s <= 72; ++s) {
            f.SenIndex = s;
            f.ShowSen();
            const int first = f.SenLabelBase + 1;
            const int marker = markerOf(f, s);
            for (int k = 1; k <= f.AllWordLine.ubound(); ++k) {
                const tk::Line &line = f.AllWordLine[k];
                if (!line.visible())
                    continue;
                double lineLeft = 1e9, lineRight = -1e9;
                for (int j = first; j < marker; ++j)
                    if (bottom(w[j]) == line.y1()) {
                        lineLeft = std::min(lineLeft, w[j].left());
                        lineRight = std::max(lineRight, right(w[j]));
                    }
                ASSERT_TRUE(line.x1() >= lineLeft - 15 && line.x2() <= lineRight)
                    << "sentence " << s << ": the underline of label " << k << " lies under no line of it";
            }
        }
    }
}

TEST_F(FullTextLayoutTest, AChineseLineWiderThanTheWrapWidthBecomesABoxOfWholeLines)
{
    Form1 &f = startOn(generatedLesson(2));
    f.ShowEnglishChineseCommand_Click();
    const double natural = f.AllChineseLabel[1].width();
    const double line = f.AllChineseLabel[0].height();
    // This is the part of MainPicture's width that the wrap width leaves out, so adding it to the
    // wanted wrap width gives the picture width to set.
    const double pageLeft = f.EnglishTextLabel[0].left() + 60;
    const struct {
        double wrap;
        double height; // in lines; 0: one auto-sized line
    } cases[] = {
        {natural, 0},
        {natural - 1, 2},              // one twip wider than the wrap width
        {natural / 2, 3},              // twice as wide: (W + 45) \ W/2 + 1
    };
    for (const auto &c : cases) {
        f.MainPicture.setWidth(c.wrap + pageLeft);
        f.ShowEnglishChineseCommand_Click();
        // TextLineWidth is compared after rounding the wanted width to float, because halving the
        // natural width may give a value that single precision cannot hold exactly.
        ASSERT_DOUBLE_EQ(f.TextLineWidth, float(c.wrap)) << c.wrap;
        const tk::Label &chinese = f.AllChineseLabel[1];
        if (c.height == 0) {
            EXPECT_EQ(chinese.width(), natural) << c.wrap;
            EXPECT_EQ(chinese.height(), line) << c.wrap;
        } else {
            EXPECT_EQ(chinese.width(), float(c.wrap)) << c.wrap;
            EXPECT_EQ(chinese.height(), c.height * line) << c.wrap;
        }
        // The next sentence keeps its 60 below the box.
        EXPECT_EQ(f.AllWordTextLabel[markerOf(f, 1) + 1].top(), bottom(chinese) + 60) << c.wrap;
    }
}

TEST_F(FullTextLayoutTest, SwitchingLayoutsHidesAndRestoresWhatEachShows)
{
    const QStringList a = {QStringLiteral("One$one$"), QStringLiteral(".")};
    Form1 &f = startOn(fixture::lessonText({tokenRecord(a, QStringLiteral("一"), 1, 2, QStringLiteral("记")),
                                            tokenRecord(a, QStringLiteral("二"), 3, 4)}));
    f.Form2.ShowIndex.setCaption(QStringLiteral("显示句子序号")); // numbers off: the icons
    f.ShowEnglishChineseCommand_Click();
    // The position is kept from the first layout, because the running text moves the note icons
    // away and the way back has to restore exactly this place.
    const double noteLeft = f.NoteImage[1].left();
    f.OnlyShowEnglishCommand_Click();
    EXPECT_FALSE(f.AllChineseLabel[1].visible());
    EXPECT_TRUE(f.AllVoiceImage[1].visible());
    f.ShowTextModeCommand_Click();
    for (int s = 1; s <= 2; ++s) {
        EXPECT_FALSE(f.AllChineseLabel[s].visible()) << s;
        EXPECT_FALSE(f.SenNumLabel[s].visible()) << s;
        EXPECT_FALSE(f.AllVoiceImage[s].visible()) << s;
        // The icon is moved off the left edge of the page instead of being hidden, so its visible
        // flag still tells which sentences have a note. Sentence 2 has none, and its icon is moved
        // all the same.
        EXPECT_EQ(f.NoteImage[s].left(), -580) << s;
    }
    EXPECT_TRUE(f.NoteImage[1].visible()) << "out of sight, not hidden";
    f.ShowEnglishChineseCommand_Click();
    EXPECT_TRUE(f.AllChineseLabel[1].visible());
    EXPECT_TRUE(f.AllVoiceImage[1].visible());
    EXPECT_FALSE(f.SenNumLabel[1].visible());
    EXPECT_EQ(f.NoteImage[1].left(), noteLeft);
    EXPECT_EQ(f.AllWordTextLabel[1].left(), margin(f));
}

TEST_F(FullTextLayoutTest, EveryLayoutPutsThePageBackAtItsTop)
{
    Form1 &f = startOn(generatedLesson(60));
    for (Layout l : {Layout::EnglishChinese, Layout::OnlyEnglish, Layout::TextMode}) {
        // All three positions are displaced before each layout, so a layout that leaves one of
        // them alone is caught even when the previous layout had set it right.
        f.AllWordMainPicture.setTop(-2000);
        f.AllWordMainPicture.setLeft(-15);
        f.AllWordMoveImage.setTop(3000);
        layOut(f, l);
        EXPECT_EQ(f.AllWordMainPicture.top(), 0) << nameOf(l);
        EXPECT_EQ(f.AllWordMainPicture.left(), 0) << nameOf(l);
        EXPECT_EQ(f.AllWordMoveImage.top(), 255) << nameOf(l);
        // The page must be higher than the viewport, or it could not be scrolled at all and a top
        // of 0 would prove little.
        EXPECT_GT(f.AllWordMainPicture.height(), f.AllWordTextPicture.height()) << nameOf(l);
    }
}

TEST_F(FullTextLayoutTest, WithoutSentencesOnlyThePageAndTheTemplateAreSet)
{
    Form1 &f = startOn(generatedLesson(2));
    // A lesson text of a single "*" holds no sentence record, so rebuilding leaves only the
    // template label at index 0. The page and the template are still placed, but there is no last
    // line from which a page height could be taken.
    f.LessonText = QStringLiteral("*");
    f.BuildLessonElements();
    ASSERT_EQ(f.AllWordTextLabel.ubound(), 0);
    f.AllWordMainPicture.setTop(-100);
    // The odd height cannot come from any layout rule by chance, so finding 4321 again shows that
    // the height was left alone by both commands.
    f.AllWordMainPicture.setHeight(4321);
    f.MainPicture.setWidth(5000);
    f.ShowTextModeCommand_Click();
    EXPECT_EQ(f.AllWordMainPicture.top(), 0);
    EXPECT_EQ(f.AllWordMainPicture.height(), 4321);
    EXPECT_EQ(f.AllWordTextLabel[0].left(), 855);
    EXPECT_FALSE(f.Form2.ShowIndex.enabled());
    f.ShowEnglishChineseCommand_Click();
    EXPECT_EQ(f.TextLineWidth, 5000 - f.EnglishTextLabel[0].left() - 60);
    EXPECT_EQ(f.AllWordMainPicture.height(), 4321);
}

TEST_F(FullTextLayoutTest, AFontChangeMovesTheMarginByTheWidthOfR)
{
    Form1 &f = startOn(generatedLesson(3));
    f.ShowEnglishChineseCommand_Click();
    const double before = f.AllWordTextLabel[1].left();
    const double rBefore = f.AllWordTextLabel[0].width();
    // The template at index 0 must get the new font as well, since the margin is its right edge.
    // Its left edge stays the same, so the first token moves by exactly the growth of the
    // template's width.
    for (tk::Label &l : f.AllWordTextLabel)
        l.setFontSize(20.25);
    f.ShowEnglishChineseCommand_Click();
    EXPECT_GT(f.AllWordTextLabel[0].width(), rBefore);
    EXPECT_EQ(f.AllWordTextLabel[1].left(), before + f.AllWordTextLabel[0].width() - rBefore);
}

} // namespace
