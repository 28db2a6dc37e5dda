// The current sentence in every panel: the lesson's display elements, the word labels of the
// sentence panels, and the display of one sentence with its counters, buttons and layout.
#include "form1_fixture.h"

#include "core/lesson_format.h"
#include "lesson/wrap_label.h"
#include "toolkit/modal.h"

namespace {

const QString kKey = QString(lesson::kKeyWordMark);

QString rec(const QStringList &tokens, const QString &chinese, const QString &start, const QString &end,
            const QString &note = QString(), const QString &done = QString())
{
    return QLatin1Char('^') + tokens.join(QLatin1Char('^')) + QStringLiteral("^#") + chinese + QLatin1Char('#') + start +
           QLatin1Char('#') + end + QLatin1Char('#') + note + QLatin1Char('#') + done + QLatin1Char('#');
}

// Words and spaces by turns, every word ending in a letter: the sentence flows into rows.
QStringList longTokens(int n)
{
    QStringList t;
    for (int i = 0; i < n; ++i)
        t << (i % 2 == 0 ? QStringLiteral("word$word$") : QStringLiteral(" "));
    return t;
}

const QStringList kSentence1 = {QStringLiteral("Good$good$"), QStringLiteral(" "),
                                QStringLiteral("morning$morning$") + kKey, QStringLiteral(","),
                                QStringLiteral(" "), QStringLiteral("Mr.$mr.$"),
                                QStringLiteral(" "), QStringLiteral("Brown$brown$"),
                                QStringLiteral(".")};

// Five sentences: one with a key word, one of punctuation only (whose Chinese holds the
// paragraph mark), 150 tokens, 20 tokens (passed, with a note), 210 tokens.
const QStringList kRecords = {
    rec(kSentence1, QStringLiteral("早上好，布朗先生。"), QStringLiteral("12.5"), QStringLiteral("15")),
    rec({QStringLiteral("!"), QStringLiteral("?")}, QStringLiteral("！|？"), QStringLiteral("16"), QStringLiteral("17")),
    rec(longTokens(150), QStringLiteral("长句"), QStringLiteral("18"), QStringLiteral("30"), QStringLiteral("   ")),
    rec(longTokens(20), QStringLiteral("短句"), QStringLiteral("31"), QStringLiteral("33"), QStringLiteral("笔记"),
        QStringLiteral("1")),
    rec(longTokens(210), QStringLiteral("很长"), QStringLiteral("34"), QStringLiteral("60")),
};
const QString kLessonFile = QStringLiteral("Book/新英语900句/1.dat");

class SentenceDisplayTest : public fixture::Form1Test {
protected:
    void SetUp() override
    {
        fixture::Form1Test::SetUp();
        folder.writeGbk(kLessonFile, fixture::lessonText(kRecords));
        folder.writeGbk(QStringLiteral("SETTING/Set.dat"), fixture::setDat({{2, "1"}}));
    }

    // Sentence i shown in mode m, as a sentence step shows it.
    Form1 &show(int i, int mode = 2)
    {
        if (!form)
            start();
        form->ModeIndex = mode;
        form->SenIndex = i;
        form->ShowSen();
        return *form;
    }

    static double bottom(const tk::Control &c) { return c.top() + c.height(); }
};

// ---- the wrap rule ------------------------------------------------------------------------------

TEST(WrapRule, LinesFromTheOneLineWidth)
{
    const struct {
        double width, wrap;
        int lines;
    } cases[] = {
        {999, 1000, 1},  {1000, 1000, 1}, {1001, 1000, 2}, {1954, 1000, 2}, {1955, 1000, 3},
        {2000, 1000, 3}, {2954, 1000, 3}, {2955, 1000, 4},
        // Both values are taken to whole twips, a half to the even neighbour: 1045.5 is 1046.
        {1000.5, 1000, 2}, {1954.5, 1000, 3}, {1953.5, 1000, 2},
        // No usable width: one line, never a division by nothing.
        {500, 0, 1}, {500, -30, 1}, {500, 0.4, 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(WrappedLineCount(c.width, c.wrap), c.lines) << c.width << " in " << c.wrap;
}

TEST_F(SentenceDisplayTest, WrapLabelKeepsOneLineUpToTheWidthAndWrapsOneTwipPast)
{
    Form1 &f = start();
    tk::Label &label = f.SenEnglishTextLabel;
    label.setCaption(QStringLiteral("Nice to meet you too. Where are you from?"));
    ASSERT_TRUE(WrapLabel(label, 100000, f.Label1[Label1Index::EnglishLineProbe]) == false);
    const double w = label.width();
    const double h = label.height();
    const tk::Label &probe = f.Label1[Label1Index::ChineseLineProbe]; // a probe of another height than the line's own
    ASSERT_NE(probe.height(), h);

    EXPECT_FALSE(WrapLabel(label, w, probe));
    EXPECT_EQ(label.width(), w);
    EXPECT_EQ(label.height(), h);
    EXPECT_TRUE(label.autoSize());

    EXPECT_TRUE(WrapLabel(label, w - 1, probe));
    EXPECT_EQ(label.width(), w - 1);
    EXPECT_EQ(label.height(), 2 * probe.height());
    EXPECT_FALSE(label.autoSize());
    // The text breaks inside the label once the width loses a whole pixel.
    EXPECT_TRUE(WrapLabel(label, w - 15, probe));
    EXPECT_GE(label.paintedLines().size(), 2);

    // Measured afresh each time: wide again, it is back on one line.
    EXPECT_FALSE(WrapLabel(label, w + 1, probe));
    EXPECT_EQ(label.width(), w);
    EXPECT_EQ(label.height(), h);
    EXPECT_EQ(label.paintedLines().size(), 1);

    EXPECT_FALSE(WrapLabel(label, 0, probe));
    EXPECT_EQ(label.width(), w);
    EXPECT_EQ(label.paintedLines().size(), 1);
}

// Letters run together until a label in like's font is at least twips wide: a word too long to
// share a line with another.
QString wordOfWidth(const tk::Label &like, double twips)
{
    tk::Label l;
    l.setFont(like.font());
    l.setAutoSize(true);
    QString word = QStringLiteral("Un");
    for (int i = 0; l.width() < twips; ++i) {
        word += QChar(u'a' + i % 26);
        l.setCaption(word);
    }
    return word;
}

// Four words, each a little over half the wrap width, and "yesterday.": the widths give three
// lines, but no two of the words share one, so the text takes four.
QStringList fourLongWordsAndYesterday(const tk::Label &like, double wrapWidth)
{
    QStringList tokens;
    for (int i = 0; i < 4; ++i) {
        const QString w = wordOfWidth(like, wrapWidth * 0.52) + QChar(u'a' + i);
        tokens << w + QLatin1Char('$') + w.toLower() + QLatin1Char('$') << QStringLiteral(" ");
    }
    return tokens << QStringLiteral("yesterday$yesterday$") << QStringLiteral(".");
}

// Words that have to move down whole can need a line more than the one-line width gives: the
// label then takes the lines its text paints; where the estimate holds, it keeps the estimate.
TEST_F(SentenceDisplayTest, WrapLabelTakesTheLinesItsWordsNeed)
{
    Form1 &f = start();
    tk::Label &label = f.SenEnglishTextLabel;
    const tk::Label &probe = f.Label1[Label1Index::EnglishLineProbe];
    const double wrap = 6000;
    const QStringList tokens = fourLongWordsAndYesterday(label, wrap);
    const QString shortWords =
        QStringLiteral("I'd like to book a table for two at seven o'clock this evening, please.");
    label.setCaption(shortWords);
    WrapLabel(label, 1e6, probe);
    const double shortWidth = label.width();
    const double line = label.height();
    ASSERT_EQ(line, probe.height());
    const struct {
        QString text;
        double wrap;
        int estimate, painted;
    } cases[] = {
        {lesson::SentenceText(tokens), wrap, 3, 4},
        {shortWords, shortWidth / 2, WrappedLineCount(shortWidth, shortWidth / 2), 0},
        {shortWords, shortWidth / 2.5, WrappedLineCount(shortWidth, shortWidth / 2.5), 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        label.setCaption(c.text);
        label.setWordWrap(false);
        label.setAutoSize(true);
        ASSERT_EQ(WrappedLineCount(label.width(), c.wrap), c.estimate);
        EXPECT_TRUE(WrapLabel(label, c.wrap, probe));
        const QStringList lines = label.paintedLines();
        if (c.painted) {
            EXPECT_EQ(lines.size(), c.painted);
        }
        EXPECT_EQ(label.width(), c.wrap);
        EXPECT_EQ(label.height(), std::max<qsizetype>(lines.size(), c.estimate) * line);
        EXPECT_TRUE(lines.last().endsWith(c.text.right(7)));
    }
}

// The read-after panel as the learner sees it: the wrapped line that needs more lines than the
// estimate paints its last one ("yesterday."), and the Chinese line stands under it.
TEST_F(SentenceDisplayTest, ReadAfterPaintsTheLastLineOfAWrappedSentence)
{
    Form1 &f = start();
    const QStringList tokens = fourLongWordsAndYesterday(f.SenEnglishTextLabel, f.TextPicture.width() - 800);
    folder.writeGbk(kLessonFile, fixture::lessonText(
                                     {rec(tokens, QString(), QStringLiteral("1"), QStringLiteral("2")),
                                      rec(tokens, QStringLiteral("昨天"), QStringLiteral("3"), QStringLiteral("4"))}));
    f.LoadLesson();
    f.show();
    f.TabImage_Click(LearnMode::ReadAfter);
    f.SenIndex = 1;
    f.ShowSen();
    const tk::Label &english = f.VoiceEnglishTextLabel;
    const QStringList lines = english.paintedLines();
    ASSERT_EQ(lines.size(), 4);
    ASSERT_TRUE(lines.last().endsWith(QStringLiteral("yesterday.")));
    const double line = f.Label1[Label1Index::EnglishLineProbe].height();
    EXPECT_GE(english.height(), 4 * line);
    // The last line's band, inside the label's column, holds the text's ink; the Chinese line of
    // this sentence is empty, so nothing else can paint there.
    const QImage panel = f.VoiceModePicture.widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect band(tk::toPixels(english.left()), tk::toPixels(english.top() + 3 * line),
                     tk::toPixels(english.width()), tk::toPixels(line));
    int ink = 0;
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x)
            if (qGray(panel.pixel(x, y)) < 96)
                ++ink;
    EXPECT_GT(ink, 20) << "the last line is not drawn";
    // With its Chinese the sentence's Chinese line stands under all four lines.
    f.SenIndex = 2;
    f.ShowSen();
    EXPECT_EQ(f.VoiceChineseTextLabel.top(), bottom(english) + 110);
    EXPECT_GE(bottom(english), english.top() + 4 * line);
}

// ---- the lesson's display elements ----------------------------------------------------------

TEST_F(SentenceDisplayTest, TranslationViewStacksEverySentence)
{
    Form1 &f = start();
    const int n = kRecords.size();
    ASSERT_EQ(f.EnglishTextLabel.ubound(), n);
    ASSERT_EQ(f.Label3.ubound(), n);
    ASSERT_EQ(f.ChineseTextLabel[0].height(), 210);
    EXPECT_EQ(f.TextLineWidth, f.MainPicture.width() - 515 - 60);
    // Sentence 1 begins 60 below the Chinese template, which stands above the page.
    EXPECT_EQ(f.EnglishTextLabel[1].top(), -135 + 210 + 60);
    for (int i = 1; i <= n; ++i) {
        const tk::Label &e = f.EnglishTextLabel[i];
        const tk::Label &c = f.ChineseTextLabel[i];
        const tk::Label &cover = f.ChinesePointLabel[i];
        EXPECT_EQ(f.BasicLabel[i].caption(), kRecords[i - 1]) << i;
        EXPECT_EQ(e.top(), bottom(f.ChineseTextLabel[i - 1]) + 60) << i;
        EXPECT_EQ(c.top(), bottom(e) + 60) << i;
        EXPECT_LE(e.width(), f.TextLineWidth) << i;
        EXPECT_EQ(cover.top(), c.top() - 45) << i;
        EXPECT_EQ(cover.height(), c.height() + 90) << i;
        EXPECT_EQ(cover.width(), c.width()) << i;
        EXPECT_EQ(f.HornImage[i].top(), e.top() + 15) << i;
        EXPECT_EQ(f.SenLine[i].y1(), bottom(e)) << i;
        EXPECT_EQ(f.SenLine[i].x2(), e.left() + e.width()) << i;
        EXPECT_EQ(f.AllChineseLabel[i].caption(), c.caption()) << i;
    }
    EXPECT_EQ(f.EnglishTextLabel[1].caption(), QStringLiteral("Good morning, Mr. Brown."));
    // The 210-token sentence is far wider than the view: a whole number of template lines.
    const tk::Label &wide = f.EnglishTextLabel[5];
    EXPECT_EQ(wide.width(), f.TextLineWidth);
    EXPECT_EQ(static_cast<int>(wide.height()) % static_cast<int>(f.EnglishTextLabel[0].height()), 0);
    EXPECT_GE(wide.height(), 3 * f.EnglishTextLabel[0].height());
    EXPECT_EQ(f.MainPicture.height(), bottom(f.ChineseTextLabel[n]) + 90);
    // A note of spaces hides the note icon; a real note shows it. One sentence is passed.
    EXPECT_FALSE(f.NoteImage[3].visible());
    EXPECT_TRUE(f.NoteImage[4].visible());
    EXPECT_EQ(f.WriteCountLabel.caption(), QStringLiteral("1"));
}

TEST_F(SentenceDisplayTest, FullTextFirstFlowJoinsSentencesAndFollowsTheParagraphMark)
{
    Form1 &f = start();
    // The elements as the build leaves them, before a layout places them.
    f.BuildLessonElements();
    const tk::ControlArray<tk::Label> &w = f.AllWordTextLabel;
    int labels = 0;
    for (const QString &r : kRecords)
        labels += lesson::SplitTokens(lesson::EnglishPartOf(r)).size() + 1;
    ASSERT_EQ(w.ubound(), labels);
    ASSERT_EQ(f.AllWordLine.ubound(), labels);
    // The first token starts at the template's right edge, on its Top.
    EXPECT_EQ(w[1].left(), w[0].left() + w[0].width());
    EXPECT_EQ(w[1].top(), w[0].top());
    // The key word is in the key-word colour, shown by its text.
    EXPECT_EQ(w[3].caption(), QStringLiteral("morning"));
    EXPECT_EQ(w[3].foreColor(), f.Label6.backColor());
    EXPECT_EQ(w[1].foreColor(), w[0].foreColor());
    // Sentence 1's marker (label 10) overlaps its last token by 15; sentence 2 starts at that
    // token's right edge.
    const tk::Label &marker = w[10];
    EXPECT_TRUE(marker.caption().startsWith(QLatin1Char('#')));
    EXPECT_FALSE(marker.visible());
    EXPECT_EQ(marker.width(), 15);
    EXPECT_EQ(marker.left(), w[9].left() + w[9].width() - 15);
    EXPECT_EQ(w[11].left(), w[9].left() + w[9].width());
    EXPECT_EQ(w[11].top(), w[9].top());
    // Sentence 2's marker holds its Chinese with "|": sentence 3 starts a new line at the Left
    // of label 1.
    ASSERT_TRUE(w[13].caption().contains(QLatin1Char('|')));
    EXPECT_EQ(w[14].left(), w[1].left());
    EXPECT_EQ(w[14].top(), w[13].top() + w[13].height() + 60);
    // The tokens stay hidden for the layouts; every underline lies under its label.
    for (int k = 1; k <= labels; ++k) {
        EXPECT_FALSE(w[k].visible()) << k;
        EXPECT_EQ(f.AllWordLine[k].y1(), bottom(w[k])) << k;
        EXPECT_EQ(f.AllWordLine[k].x1(), w[k].left()) << k;
    }
}

TEST_F(SentenceDisplayTest, FullTextFirstFlowBreaksBeforeALetterAtTheLimit)
{
    // Label 6 is "Mr.", a word that ends with its point; label 4 is ",". The build alone, as
    // the load runs it, before a layout places the labels again.
    Form1 &f = start();
    f.BuildLessonElements();
    const double mrRight = f.AllWordTextLabel[6].left() + f.AllWordTextLabel[6].width();
    const double commaRight = f.AllWordTextLabel[4].left() + f.AllWordTextLabel[4].width();
    const double rowTop = f.AllWordTextLabel[1].top();
    const struct {
        double limit;
        bool mrOnNewRow;
        bool commaOnNewRow;
    } cases[] = {
        {mrRight, false, false},
        {mrRight - 1, true, false}, // the first character decides, not the last
        {commaRight - 1, true, false},
    };
    for (const auto &c : cases) {
        // The limit lies 300 inside the page.
        f.AllWordMainPicture.setWidth(c.limit + 300);
        f.BuildLessonElements();
        const tk::Label &comma = f.AllWordTextLabel[4];
        const tk::Label &mr = f.AllWordTextLabel[6];
        EXPECT_EQ(comma.top() != rowTop, c.commaOnNewRow) << c.limit;
        EXPECT_EQ(mr.top() != rowTop, c.mrOnNewRow) << c.limit;
        if (c.mrOnNewRow) {
            EXPECT_EQ(mr.left(), 360) << c.limit;
            EXPECT_EQ(mr.top(), f.AllWordTextLabel[5].top() + f.AllWordTextLabel[5].height() + 60) << c.limit;
        }
    }
}

// ---- the word labels --------------------------------------------------------------------------

TEST_F(SentenceDisplayTest, SentenceRowBreaksExactlyPastTheMargin)
{
    Form1 &f = show(1);
    const tk::ControlArray<tk::Label> &s = f.SenWordLabel;
    // The first label starts at the template's right edge, on its Top.
    ASSERT_EQ(s[0].left(), 135);
    ASSERT_EQ(s[0].top(), 675);
    EXPECT_EQ(s[1].left(), 135 + s[0].width());
    EXPECT_EQ(s[1].top(), 675);
    for (int k = 2; k <= 9; ++k)
        EXPECT_EQ(s[k].left(), s[k - 1].left() + s[k - 1].width()) << k;
    const auto right = [&](int k) { return s[k].left() + s[k].width(); };
    const double brown = right(8), period = right(9), mr = right(6), comma = right(4);
    // margin: the panel's width - 300. Which labels then start the second row.
    const double morning = right(3);
    const double row2 = 675 + s[0].height() + 60;
    // margin: the panel's width - 300. The first label that then starts the second row.
    const struct {
        double margin;
        int firstOnRow2; // 0: none
    } cases[] = {
        {brown, 0},      // exactly on the margin: stays
        {brown - 1, 8},  // one twip past: a new row
        {period - 1, 0}, // "." past the margin stays
        {mr - 1, 8},     // "Mr." ends in its point: stays, and "Brown" breaks
        {comma - 1, 8},  // ",", " " and "Mr." all stay
        {morning - 1, 3},
    };
    for (const auto &c : cases) {
        f.SenModePicture.setWidth(c.margin + 300);
        f.ShowSen();
        int first = 0;
        for (int k = 1; k <= 9 && !first; ++k)
            if (s[k].top() != 675)
                first = k;
        EXPECT_EQ(first, c.firstOnRow2) << c.margin;
        if (first) {
            EXPECT_EQ(s[first].top(), row2) << c.margin;
            EXPECT_EQ(s[first].left(), s[1].left()) << c.margin;
        }
        // Every copy stands on its sentence label.
        for (int k = 1; k <= 9; ++k) {
            for (const auto *copy : {&f.ClickWordLabel, &f.WriteWordLabel, &f.CurrentWordSenLabel}) {
                EXPECT_EQ((*copy)[k].left(), s[k].left()) << k;
                EXPECT_EQ((*copy)[k].top(), s[k].top()) << k;
                EXPECT_EQ((*copy)[k].width(), s[k].width()) << k;
            }
        }
    }
    // Label 1 itself past the margin: one row down, its Left kept.
    f.SenModePicture.setWidth(300);
    f.ShowSen();
    EXPECT_EQ(s[1].top(), row2);
    EXPECT_EQ(s[1].left(), 135 + s[0].width());

    // After a size change the same labels flow again with rows 30 apart.
    f.SenModePicture.setWidth(brown - 1 + 300);
    f.ShowSen();
    ASSERT_EQ(s[8].top(), 675 + s[7].height() + 60);
    f.MoveSenWord();
    EXPECT_EQ(s[8].top(), 675 + s[7].height() + 30);
    EXPECT_EQ(f.WordLabelIndex, f.SenWordCount);
}

TEST_F(SentenceDisplayTest, SubtitleRowsFollowTheStripWidthWithoutAGap)
{
    Form1 &f = start();
    f.VideoEnglishCheck = 1;
    show(1, 5);
    const tk::ControlArray<tk::Label> &v = f.VideoWordLabel;
    ASSERT_EQ(v[1].left(), 90 + v[0].width());
    ASSERT_EQ(v[1].top(), 45);
    const double brown = v[8].left() + v[8].width();
    f.Picture2.setWidth(brown - 1 + 300);
    f.ShowSen();
    EXPECT_EQ(v[8].top(), 45 + v[7].height());
    EXPECT_EQ(v[8].left(), v[1].left());
    EXPECT_EQ(v[7].top(), 45);
    // The strip ends 30 below the last label; switched off, it is 15 high.
    EXPECT_EQ(f.Picture2.height(), bottom(v[9]) + 30);
    f.VideoEnglishCheck = 0;
    f.ShowSen();
    EXPECT_EQ(f.Picture2.height(), 15);
    EXPECT_TRUE(v[9].visible());
}

// A number at a row's end goes to the next row as a word does, in the sentence panel and in the
// subtitle strip alike; the punctuation after it keeps to its row.
TEST_F(SentenceDisplayTest, NumbersStartARowAsWordsDo)
{
    const QStringList tokens = {QStringLiteral("in$in$"), QStringLiteral(" "),    QStringLiteral("2024"),
                                QStringLiteral(","),      QStringLiteral(" "),    QStringLiteral("at$at$"),
                                QStringLiteral(" "),      QStringLiteral("9:30"), QStringLiteral(".")};
    folder.writeGbk(kLessonFile, fixture::lessonText({rec(tokens, QStringLiteral("二〇二四年，九点半。"),
                                                          QStringLiteral("1"), QStringLiteral("2"))}));
    Form1 &f = show(1);
    f.VideoEnglishCheck = 1;
    const tk::ControlArray<tk::Label> &s = f.SenWordLabel;
    const tk::ControlArray<tk::Label> &v = f.VideoWordLabel;
    const auto right = [](const tk::Label &l) { return l.left() + l.width(); };
    const struct {
        int label;
        const char *what;
        bool breaks;
    } cases[] = {{3, "a year", true}, {4, "its comma", false}, {8, "a time", true}, {9, "its full stop", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        f.SenModePicture.setWidth(100000);
        f.Picture2.setWidth(100000);
        f.ShowSen();
        const double senEdge = right(s[c.label]), videoEdge = right(v[c.label]);
        const double senTop = s[1].top(), videoTop = v[1].top();
        f.SenModePicture.setWidth(senEdge + 300);
        f.Picture2.setWidth(videoEdge + 300);
        f.ShowSen();
        EXPECT_EQ(s[c.label].top(), senTop) << "exactly on the margin";
        EXPECT_EQ(v[c.label].top(), videoTop) << "exactly on the margin";
        f.SenModePicture.setWidth(senEdge - 1 + 300);
        f.Picture2.setWidth(videoEdge - 1 + 300);
        f.ShowSen();
        if (c.breaks) {
            EXPECT_EQ(s[c.label].left(), s[1].left());
            EXPECT_EQ(s[c.label].top(), senTop + s[0].height() + 60);
            EXPECT_EQ(v[c.label].left(), v[1].left());
            EXPECT_EQ(v[c.label].top(), videoTop + v[0].height());
            EXPECT_EQ(f.ClickWordLabel[c.label].top(), s[c.label].top());
        } else {
            EXPECT_EQ(s[c.label].top(), senTop);
            EXPECT_EQ(v[c.label].top(), videoTop);
        }
        // A window-size change flows the same way.
        f.MoveSenWord();
        EXPECT_EQ(s[c.label].top(), c.breaks ? senTop + s[0].height() + 30 : senTop);
    }
}

// "…seat. |": the paragraph mark keeps its label and its place among the tokens in every panel
// and in the full text, where the running text still starts a paragraph after it, but shows
// nothing and takes no width; the sentence as one line and every copy leave it out. A "|" inside
// other text is text.
TEST_F(SentenceDisplayTest, AParagraphMarkKeepsItsLabelButShowsNothing)
{
    folder.writeGbk(
        kLessonFile,
        fixture::lessonText(
            {rec({QStringLiteral("Seat$seat$"), QStringLiteral("."), QStringLiteral(" "), QStringLiteral("|")},
                 QStringLiteral("座位。"), QStringLiteral("1"), QStringLiteral("2")),
             rec({QStringLiteral("a|b"), QStringLiteral(" "), QStringLiteral("Go$go$"), QStringLiteral(".")},
                 QStringLiteral("走。"), QStringLiteral("3"), QStringLiteral("4"))}));
    Form1 &f = show(1);
    f.WriteEnglishCheck = 1;
    f.ShowSen();
    ASSERT_EQ(f.SenWordCount, 4);
    for (const auto *pool :
         {&f.SenWordLabel, &f.ClickWordLabel, &f.WriteWordLabel, &f.CurrentWordSenLabel, &f.VideoWordLabel}) {
        const tk::Label &mark = (*pool)[4];
        EXPECT_EQ(mark.caption(), QStringLiteral("|"));
        EXPECT_FALSE(mark.captionShown());
        EXPECT_EQ(mark.width(), 0);
        EXPECT_TRUE((*pool)[3].captionShown());
    }
    EXPECT_EQ(f.SenWordLabel[4].left(), f.SenWordLabel[3].left() + f.SenWordLabel[3].width());
    for (const tk::Label *line :
         {&f.EnglishTextLabel[1], &f.SenEnglishTextLabel, &f.VoiceEnglishTextLabel, &f.WriteSenEnglishLabel})
        EXPECT_EQ(line->caption(), QStringLiteral("Seat. "));

    // The full text: label 4 is the mark, 5 the end marker; the running text's next paragraph
    // starts on a line of its own.
    const auto &w = f.AllWordTextLabel;
    EXPECT_EQ(w[4].caption(), QStringLiteral("|"));
    EXPECT_EQ(w[4].width(), 0);
    f.ShowTextModeCommand_Click();
    EXPECT_EQ(w[5].top(), w[4].top() + w[4].height() + 60);
    EXPECT_EQ(w[6].top(), w[5].top());
    EXPECT_TRUE(w[6].captionShown());

    f.SenCopyTo();
    EXPECT_TRUE(env.clipboard.contents.startsWith(QStringLiteral("Seat. \r\n")))
        << env.clipboard.contents.toStdString();
    f.CopyTo();
    EXPECT_FALSE(env.clipboard.contents.contains(QStringLiteral(" |"))) << env.clipboard.contents.toStdString();
    EXPECT_TRUE(env.clipboard.contents.contains(QStringLiteral("a|b Go."))) << env.clipboard.contents.toStdString();

    show(2);
    EXPECT_TRUE(f.SenWordLabel[1].captionShown());
    EXPECT_GT(f.SenWordLabel[1].width(), 0);
    EXPECT_EQ(f.EnglishTextLabel[2].caption(), QStringLiteral("a|b Go."));
}

TEST_F(SentenceDisplayTest, EachPanelGivesWordsAndOtherTokensTheirLooks)
{
    Form1 &f = show(1);
    const int white = f.ModeShape[8].fillColor();
    ASSERT_EQ(white, tk::RGB(255, 255, 255));
    ASSERT_EQ(f.SenWordCount, 9);
    for (int k = 1; k <= 9; ++k) {
        const QString token = kSentence1[k - 1];
        const bool word = lesson::IsWord(token);
        EXPECT_EQ(f.SenWordLabel[k].caption(), lesson::ShowText(token)) << k;
        for (const auto *pool : {&f.SenWordLabel, &f.ClickWordLabel, &f.WriteWordLabel, &f.VideoWordLabel})
            EXPECT_EQ((*pool)[k].mousePointer(), word ? tk::CustomPointer : tk::ArrowPointer) << k;
        EXPECT_EQ(f.ClickWordLabel[k].foreColor(), word ? tk::RGB(240, 240, 240) : tk::RGB(0, 0, 0)) << k;
        EXPECT_EQ(f.ClickWordLabel[k].backColor(), word ? tk::RGB(240, 240, 240) : white) << k;
        EXPECT_EQ(f.WriteWordLabel[k].foreColor(), word ? white : tk::RGB(0, 0, 0)) << k;
        EXPECT_EQ(f.ClickWordLine[k].visible(), word) << k;
        EXPECT_EQ(f.WriteWordLine[k].visible(), word) << k;
        EXPECT_FALSE(f.CurrentWordSenLine[k].visible()) << k;
        EXPECT_EQ(f.WriteWordLine[k].y1(), bottom(f.ClickWordLabel[k])) << k;
        // Only the sentence panel shows the key-word colour.
        const bool key = k == 3;
        EXPECT_EQ(f.SenWordLabel[k].foreColor(), key ? f.Label6.backColor() : f.SenWordLabel[0].foreColor()) << k;
        EXPECT_EQ(f.CurrentWordSenLabel[k].foreColor(), f.CurrentWordSenLabel[0].foreColor()) << k;
    }
    EXPECT_TRUE(f.SenWordLabel[1].mouseIcon() != nullptr);
    EXPECT_EQ(f.BlankCount, 4);
}

TEST_F(SentenceDisplayTest, AShorterSentenceHidesTheRestOfEveryPool)
{
    Form1 &f = show(3);
    ASSERT_EQ(f.SenWordCount, 150);
    show(4);
    EXPECT_EQ(f.SenWordCount, 20);
    EXPECT_EQ(f.WordLabelIndex, 20);
    for (int k = 1; k <= kWordPoolSize; ++k) {
        const bool used = k <= 20;
        for (const auto *pool : {&f.SenWordLabel, &f.ClickWordLabel, &f.WriteWordLabel, &f.VideoWordLabel,
                                 &f.CurrentWordSenLabel})
            EXPECT_EQ((*pool)[k].visible(), used) << pool->name().toStdString() << k;
        const bool blank = used && k % 2 == 1;
        EXPECT_EQ(f.ClickWordLine[k].visible(), blank) << k;
        EXPECT_EQ(f.WriteWordLine[k].visible(), blank) << k;
        EXPECT_FALSE(f.CurrentWordSenLine[k].visible()) << k;
    }
    EXPECT_EQ(f.BlankCount, 10);
}

TEST_F(SentenceDisplayTest, ASentencePastThePoolsShowsItsFirstTwoHundredTokens)
{
    Form1 &f = show(5);
    EXPECT_EQ(f.SenWordCount, kWordPoolSize);
    EXPECT_EQ(f.WordLabelIndex, kWordPoolSize);
    EXPECT_TRUE(f.SenWordLabel[kWordPoolSize].visible());
    EXPECT_EQ(f.BlankCount, 100);
    // It flowed into rows inside the panel, the Chinese line under the last of them.
    EXPECT_GT(f.SenWordLabel[kWordPoolSize].top(), 675);
    EXPECT_EQ(f.SenChineseLabel.top(), bottom(f.SenWordLabel[kWordPoolSize]) + 135);
    // The translation view and the full text keep the whole sentence.
    EXPECT_EQ(f.EnglishTextLabel[5].caption().count(QStringLiteral("word")), 105);
}

TEST_F(SentenceDisplayTest, GetSenWordReadsTheDictionaryWordOfToken)
{
    Form1 &f = show(1);
    const struct {
        int k;
        int pos;
        const char *word;
    } cases[] = {
        {1, 1, "good"}, {3, 14, "morning"}, // no key-word mark
        {6, 36, "mr."}, {4, 32, ""},        // "," has no word
        {0, 0, ""},     {10, 0, ""},
    };
    for (const auto &c : cases) {
        f.SenWordIndex = c.k;
        f.GetSenWord();
        EXPECT_EQ(f.WordTokenPos, c.pos) << c.k;
        EXPECT_EQ(f.SenWord, QString::fromUtf8(c.word)) << c.k;
    }
}

// ---- the sentence display ---------------------------------------------------------------------

TEST_F(SentenceDisplayTest, CountersButtonsAndMarkersFollowTheIndex)
{
    const int n = kRecords.size();
    const struct {
        int index, shown;
    } cases[] = {{1, 1}, {3, 3}, {n, n}, {0, 1}, {n + 1, 1}, {-7, 1}};
    for (const auto &c : cases) {
        Form1 &f = show(c.index);
        EXPECT_EQ(f.SenIndex, c.shown) << c.index;
        EXPECT_EQ(f.LastSenIndex, c.shown) << c.index;
        const QString position = QStringLiteral("%1 / %2").arg(c.shown).arg(n);
        EXPECT_EQ(f.Label1[Label1Index::SentenceCounter].caption(), position) << c.index;
        EXPECT_EQ(f.Label1[Label1Index::SpellingCounter].caption(), position) << c.index;
        EXPECT_EQ(f.Label1[Label1Index::RecallCounter].caption(), position) << c.index;
        EXPECT_EQ(f.Label1[Label1Index::ReadAfterStatus].caption(),
                  QStringLiteral("本课共有%1句，当前是第%2句").arg(n).arg(c.shown))
            << c.index;
        const tk::Label &counter = f.Label1[Label1Index::SentenceCounter];
        EXPECT_EQ(counter.left(), f.SenModePicture.width() - counter.width() - 270) << c.index;
        EXPECT_EQ(f.Label1[Label1Index::RecallCounter].left(), counter.left()) << c.index;
        for (tk::CommandButton *b : f.backButtons())
            EXPECT_EQ(b->enabled(), c.shown > 1) << c.index;
        for (tk::CommandButton *b : f.nextButtons())
            EXPECT_EQ(b->enabled(), c.shown < n) << c.index;
        EXPECT_EQ(f.VideoBackCommand.enabled(), c.shown > 1) << c.index;
        EXPECT_EQ(f.VideoNextCommand.enabled(), c.shown < n) << c.index;
        // Only the markers up to the sentence shown are blue.
        for (int i = 1; i <= n; ++i)
            EXPECT_EQ(f.Label3[i].backColor(), i <= c.shown ? tk::RGB(1, 76, 182) : tk::RGB(172, 193, 223))
                << c.index << " marker " << i;
        for (int i = 1; i <= n; ++i)
            EXPECT_EQ(f.SenLine[i].visible(), i == c.shown) << c.index;
        EXPECT_EQ(f.SenFractionLabel.caption(), QStringLiteral("100"));
        EXPECT_EQ(f.WrongCountLabel.caption(), QStringLiteral("0"));
        form.reset();
    }
}

TEST_F(SentenceDisplayTest, AOneSentenceLessonHasNoStepButton)
{
    folder.writeGbk(kLessonFile, fixture::lessonText({kRecords[0]}));
    Form1 &f = show(1);
    for (tk::CommandButton *b : f.backButtons())
        EXPECT_FALSE(b->enabled());
    for (tk::CommandButton *b : f.nextButtons())
        EXPECT_FALSE(b->enabled());
    EXPECT_FALSE(f.VideoBackCommand.enabled());
    EXPECT_FALSE(f.VideoNextCommand.enabled());
    EXPECT_EQ(f.Label1[Label1Index::SentenceCounter].caption(), QStringLiteral("1 / 1"));
}

TEST_F(SentenceDisplayTest, SentenceTimesAreInTheUnitOfTheEngineInUse)
{
    Form1 &f = start();
    ASSERT_TRUE(f.Option3.value()); // the backup engine at design
    show(1);
    EXPECT_EQ(f.SenStart, 12500);
    EXPECT_EQ(f.SenEnd, 15000);
    f.Option4.setValue(true);
    ASSERT_FALSE(f.Option3.value());
    show(1);
    EXPECT_EQ(f.SenStart, 12.5);
    EXPECT_EQ(f.SenEnd, 15);
    // Under the default engine the player window lies over the video area.
    EXPECT_EQ(f.VoiceForm.Left, f.left() + f.VideoModePicture.left() + 75);
    EXPECT_EQ(f.VoiceForm.Top, f.top() + 1920);
    EXPECT_EQ(f.VoiceForm.Width, f.Picture8.width());
    EXPECT_EQ(f.VoiceForm.Height, f.Picture8.height());
}

TEST_F(SentenceDisplayTest, FullTextLabelOfTokenKIsTheBasePlusK)
{
    Form1 &f = start();
    for (int i = 1; i <= kRecords.size(); ++i) {
        show(i);
        const QStringList tokens = lesson::SplitTokens(lesson::EnglishPartOf(kRecords[i - 1]));
        const int base = f.SenLabelBase;
        if (i == 1)
            EXPECT_EQ(base, 0);
        else
            EXPECT_TRUE(f.AllWordTextLabel[base].caption().startsWith(QLatin1Char('#'))) << i;
        for (int k = 1; k <= tokens.size(); ++k)
            ASSERT_EQ(f.AllWordTextLabel[base + k].caption(), lesson::ShowText(tokens[k - 1])) << i << " token " << k;
        const int marker = base + tokens.size() + 1;
        EXPECT_TRUE(f.AllWordTextLabel[marker].caption().startsWith(QLatin1Char('#'))) << i;
        // Underlined: the sentence's tokens and the marker before them, nothing else.
        for (int k = 1; k <= f.AllWordLine.ubound(); ++k) {
            const bool underlined = k < marker && (k > base || (k == base && base > 0));
            ASSERT_EQ(f.AllWordLine[k].visible(), underlined) << i << " label " << k;
        }
    }
}

TEST_F(SentenceDisplayTest, PanelsStackUnderTheSentence)
{
    Form1 &f = start();
    f.VideoEnglishCheck = 1;
    f.VideoChineseCheck = 1;
    for (int i : {1, 3, 5}) {
        show(i);
        EXPECT_EQ(f.SenLineWidth, f.TextPicture.width() - 800);
        EXPECT_EQ(f.WriteLineWidth, f.TextPicture.width() - 1500);
        EXPECT_EQ(f.SenChineseLabel.top(), bottom(f.SenWordLabel[f.WordLabelIndex]) + 135) << i;
        EXPECT_EQ(f.SenNoteText.top(), bottom(f.SenChineseLabel) + 185) << i;
        EXPECT_EQ(f.NoneNotePicture.top(), f.SenNoteText.top()) << i;
        // The note box fills the panel down to 690 above its bottom, or has no room at all.
        EXPECT_EQ(f.SenNoteText.height(), std::max(0.0, f.SenModePicture.height() - f.SenNoteText.top() - 690)) << i;
        EXPECT_EQ(f.WriteWordChineseLabel.top(), f.SenChineseLabel.top() + 60) << i;
        EXPECT_EQ(f.ClickWordChineseLabel.top(), f.SenChineseLabel.top()) << i;
        EXPECT_EQ(f.VoiceChineseTextLabel.top(), bottom(f.VoiceEnglishTextLabel) + 110) << i;
        EXPECT_EQ(f.VoiceEnglishTextLabel.width(), f.SenEnglishTextLabel.width()) << i;
        EXPECT_EQ(f.WriteSenChineseLabel.top(), bottom(f.WriteSenEnglishLabel) + 180) << i;
        EXPECT_EQ(f.WriteSenEnglishLabel.width(), f.WriteLineWidth) << i;
        EXPECT_EQ(f.WriteText.top(), bottom(f.WriteSenChineseLabel) + 180) << i;
        EXPECT_EQ(f.Label1[Label1Index::SpellingMark].top(), f.Label1[Label1Index::SpellingCaption].top() - 60) << i;
        // The media strips sit on the 880 twips of play controls; the video area takes the rest.
        EXPECT_EQ(bottom(f.Picture3), f.VideoModePicture.height() - 880) << i;
        EXPECT_EQ(f.Picture3.top(), bottom(f.Picture2)) << i;
        EXPECT_EQ(f.Picture3.height(), bottom(f.VideoChineseLabel) + 90) << i;
        EXPECT_EQ(f.Picture2.height(), bottom(f.VideoWordLabel[f.WordLabelIndex]) + 30) << i;
        EXPECT_EQ(f.Picture8.height(), std::max(0.0, f.Picture2.top() - f.Picture8.top())) << i;
    }
    // The long sentence's English is wider than the line: wrapped to the line, probe lines high.
    EXPECT_EQ(f.SenEnglishTextLabel.width(), f.SenLineWidth);
    const int lineHeight = static_cast<int>(f.Label1[Label1Index::EnglishLineProbe].height());
    EXPECT_EQ(static_cast<int>(f.SenEnglishTextLabel.height()) % lineHeight, 0);
    // Chinese subtitles off: the strip collapses and the video area takes its room.
    f.VideoChineseCheck = 0;
    f.VideoEnglishCheck = 0;
    f.ShowSen();
    EXPECT_EQ(f.Picture3.height(), 15);
    EXPECT_EQ(f.Picture2.height(), 15);
    EXPECT_EQ(bottom(f.Picture8), f.VideoModePicture.height() - 880 - 30);
}

TEST_F(SentenceDisplayTest, TextsAndResetsOfEveryPanel)
{
    Form1 &f = start();
    f.WriteEnglishCheck = 1;
    f.WriteChineseCheck = 0;
    f.WordCuePicture.setVisible(true);
    f.CueFristLabel.setCaption(QStringLiteral("g"));
    f.CueLevel = 3;
    f.LastCueWord = QStringLiteral("Good");
    f.WriteText.setText(QStringLiteral("typed"));
    show(4);
    EXPECT_EQ(f.SenEnglishTextLabel.caption(), f.EnglishTextLabel[4].caption());
    EXPECT_EQ(f.VoiceEnglishTextLabel.caption(), f.EnglishTextLabel[4].caption());
    EXPECT_EQ(f.SenChineseLabel.caption(), QStringLiteral("短句"));
    EXPECT_EQ(f.VoiceChineseTextLabel.caption(), QStringLiteral("短句"));
    EXPECT_EQ(f.VideoChineseLabel.caption(), QStringLiteral("短句"));
    EXPECT_EQ(f.WriteWordChineseLabel.caption(), QStringLiteral("短句"));
    EXPECT_EQ(f.WriteSenEnglishLabel.caption(), f.EnglishTextLabel[4].caption());
    EXPECT_EQ(f.WriteSenChineseLabel.caption(), QStringLiteral("已关闭"));
    EXPECT_EQ(f.SenNoteText.text(), QStringLiteral("笔记"));
    EXPECT_FALSE(f.NoneNotePicture.visible());
    EXPECT_EQ(f.SenWriteDone, QStringLiteral("1"));
    EXPECT_TRUE(f.WriteDoneCuePicture.visible());
    EXPECT_FALSE(f.WordCuePicture.visible());
    EXPECT_EQ(f.CueFristLabel.caption(), QString());
    EXPECT_EQ(f.CueLevel, 0);
    EXPECT_EQ(f.LastCueWord, QString());
    // The free-spelling input is not the display's to clear.
    EXPECT_EQ(f.WriteText.text(), QStringLiteral("typed"));
    // The dictation box lies on the first blank.
    EXPECT_TRUE(f.WriteWordText.visible());
    EXPECT_EQ(f.WriteWordIndex, 1);
    EXPECT_EQ(f.WriteWordText.left(), f.WriteWordLabel[1].left());
    EXPECT_EQ(f.WriteWordText.top(), f.WriteWordLabel[1].top());
    EXPECT_GE(f.WriteWordText.width(), f.Label1[Label1Index::WordBoxProbe].width());

    // A note of spaces: empty box and, with the Chinese shown, the placeholder.
    f.SenChineseCheck = 1;
    show(3);
    EXPECT_EQ(f.SenNote, QStringLiteral("   "));
    EXPECT_EQ(f.SenNoteText.text(), QString());
    EXPECT_TRUE(f.NoneNotePicture.visible());
    EXPECT_TRUE(f.SenChineseLabel.visible());
    EXPECT_FALSE(f.WriteDoneCuePicture.visible());
    f.SenChineseCheck = 0;
    f.ShowSen();
    EXPECT_FALSE(f.NoneNotePicture.visible());
    EXPECT_FALSE(f.SenChineseLabel.visible());
    // The masked English line in free spelling.
    f.WriteEnglishCheck = 0;
    show(1);
    EXPECT_EQ(f.WriteSenEnglishLabel.caption(), QStringLiteral("____ _______, __. _____."));
    // The two views follow the sentence except the one on screen: with viewports too low for
    // their pages, a view that follows leaves the offset it was given.
    f.TextPicture.setHeight(300);
    f.AllWordTextPicture.setHeight(300);
    for (int mode : {1, 2, 3}) {
        f.MainPicture.setTop(-1);
        f.AllWordMainPicture.setTop(-1);
        show(2, mode);
        EXPECT_EQ(f.MainPicture.top() != -1, mode != LearnMode::Translation) << mode;
        EXPECT_EQ(f.AllWordMainPicture.top() != -1, mode != LearnMode::FullText) << mode;
    }
}

TEST_F(SentenceDisplayTest, ASentenceWithoutBlanksEndsItsDictationOnlyInTheDictationTest)
{
    const QByteArray before = folder.readBytes(kLessonFile);
    {
        // In any other mode the dictation panel is only reset: nothing is passed or written.
        Form1 &f = show(2, 2);
        EXPECT_EQ(f.BlankCount, 0);
        EXPECT_FALSE(f.WriteWordText.visible());
        EXPECT_EQ(f.SenWriteDone, QString());
        EXPECT_FALSE(f.WriteDoneCuePicture.visible());
        EXPECT_TRUE(f.BasicLabel[2].caption().endsWith(QStringLiteral("##")));
        for (int mode : {1, 3, 5, 6, 7, 8, 9}) {
            show(2, mode);
            clock().advance(10);
        }
        EXPECT_EQ(folder.readBytes(kLessonFile), before);
        EXPECT_EQ(f.WriteCountLabel.caption(), QStringLiteral("1"));
        EXPECT_TRUE(modal().shown().empty());
        form.reset();
    }
    // In the dictation test the sentence is passed with the full score and saved, once the
    // display has finished: never from inside it.
    Form1 &f = start();
    f.SetFraction = QStringLiteral("80");
    show(2, 4);
    EXPECT_EQ(f.SenWriteDone, QString());
    EXPECT_EQ(folder.readBytes(kLessonFile), before);
    clock().advance(10);
    EXPECT_TRUE(lesson::IsDone(f.BasicLabel[2].caption()));
    // Announced, and the next sentence follows.
    EXPECT_EQ(f.SenIndex, 3);
    EXPECT_EQ(f.WriteCountLabel.caption(), QStringLiteral("2"));
    EXPECT_EQ(f.Label1[Label1Index::DictationProgress].caption(), QStringLiteral("2 / 5"));
    EXPECT_EQ(modal().last().title, QStringLiteral("已过关"));
    const QString saved = folder.readText(kLessonFile);
    EXPECT_EQ(lesson::ParseSenRecord(lesson::SplitLessonText(saved)[1]).DoneFlag, QStringLiteral("1"));
    EXPECT_EQ(lesson::SplitLessonText(saved)[0], kRecords[0]);
    // Shown again, a passed sentence writes nothing more and says nothing.
    const QByteArray after = folder.readBytes(kLessonFile);
    const std::size_t boxes = modal().shown().size();
    show(2, 4);
    clock().advance(10);
    EXPECT_EQ(folder.readBytes(kLessonFile), after);
    EXPECT_EQ(modal().shown().size(), boxes);
}

TEST_F(SentenceDisplayTest, ShowingTheSameSentenceTwiceGivesTheSameDisplay)
{
    Form1 &f = show(3);
    const auto snapshot = [&] {
        QStringList s;
        for (int k = 1; k <= kWordPoolSize; ++k)
            s << QStringLiteral("%1,%2,%3").arg(f.SenWordLabel[k].left()).arg(f.SenWordLabel[k].top()).arg(
                     f.SenWordLabel[k].visible());
        s << QString::number(f.SenChineseLabel.top()) << QString::number(f.SenNoteText.top())
          << QString::number(f.Picture8.height()) << QString::number(f.SenLabelBase)
          << QString::number(f.WriteWordText.left());
        return s;
    };
    const QStringList first = snapshot();
    f.ShowSen();
    EXPECT_EQ(snapshot(), first);
}

TEST_F(SentenceDisplayTest, LoadShowsTheSavedSentenceAndPlacesTheMarkers)
{
    folder.writeGbk(QStringLiteral("SETTING/Set.dat"), fixture::setDat({{2, "3"}}));
    Form1 &f = start();
    EXPECT_EQ(f.SenIndex, 3);
    EXPECT_EQ(f.SenWordCount, 150);
    EXPECT_EQ(f.Label1[Label1Index::SentenceCounter].caption(), QStringLiteral("3 / 5"));
    // The markers hang under the Chinese strip across the video area, 15 twips overlapping.
    EXPECT_EQ(f.Label3[0].top(), bottom(f.Picture3));
    EXPECT_EQ(f.Label3[1].left(), f.Picture8.left());
    for (int i = 1; i <= 5; ++i) {
        EXPECT_TRUE(f.Label3[i].visible()) << i;
        EXPECT_EQ(f.Label3[i].top(), f.Label3[0].top()) << i;
    }
    EXPECT_EQ(f.Label3[2].left(), f.Label3[1].left() + f.Label3[1].width() - 15);
    EXPECT_EQ(f.Label3[5].left() + f.Label3[5].width(), f.Picture8.left() + f.Picture8.width());
    // A start sentence past the lesson shows sentence 1.
    form.reset();
    folder.writeGbk(QStringLiteral("SETTING/Set.dat"), fixture::setDat({{2, "9"}}));
    Form1 &g = start();
    EXPECT_EQ(g.SenIndex, 1);
    EXPECT_EQ(g.LastSenIndex, 1);
    EXPECT_FALSE(g.SenBackCommand.enabled());
    EXPECT_TRUE(g.SenNextCommand.enabled());
}

TEST_F(SentenceDisplayTest, ANewLessonReplacesEveryElementOfTheLastOne)
{
    Form1 &f = show(3);
    f.TreeView1.setSelectedItem(3);
    f.TreeView1_NodeClick(*f.TreeView1.nodes().item(3));
    ASSERT_EQ(f.LessonNum, 2);
    for (const auto *array : {&f.BasicLabel, &f.EnglishTextLabel, &f.ChineseTextLabel, &f.ChinesePointLabel,
                              &f.AllChineseLabel, &f.SenNumLabel, &f.Label3})
        EXPECT_EQ(array->ubound(), 1) << array->name().toStdString();
    EXPECT_EQ(f.SenLine.ubound(), 1);
    EXPECT_EQ(f.HornImage.ubound(), 1);
    EXPECT_EQ(f.NoteImage.ubound(), 1);
    EXPECT_EQ(f.AllVoiceImage.ubound(), 1);
    // "See you": two words and a space, and the marker.
    EXPECT_EQ(f.AllWordTextLabel.ubound(), 4);
    EXPECT_EQ(f.AllWordLine.ubound(), 4);
    EXPECT_EQ(f.SenWordCount, 3);
    EXPECT_EQ(f.WriteCountLabel.caption(), QStringLiteral("0"));
    EXPECT_EQ(f.Label1[Label1Index::SentenceCounter].caption(), QStringLiteral("1 / 1"));
}

} // namespace
