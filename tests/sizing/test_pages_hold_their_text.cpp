// Lessons of the learner's own kind, laid out in the normal and the maximised window: long
// sentences of long words, numbers wherever a line may end, notes after full lines, paragraph
// marks, and a lesson of a thousand sentences. Every word, number, icon and line each mode shows
// stands whole inside its page, and a wrapped line is high enough for the lines it paints.
#include "sizing_fixture.h"

#include "core/lesson_format.h"
#include "toolkit/fonts.h"

#include <string>

namespace {

using sizing_test::SizingTest;
using textviews_test::tokenRecord;

const char *const kLongWords[] = {
    "internationalisation", "responsibilities", "extraordinarily",    "misunderstanding",  "characteristically",
    "telecommunications",   "incomprehensible", "disproportionately", "counterproductive", "environmentalists",
    "straightforwardly",    "accomplishments",  "recommendations",    "photographically",  "nevertheless",
};

// Sentence k: 20 to 30 long words (or as many as given), with a year, a time and a number among
// them wherever they fall, a note on every other sentence and a paragraph mark after every third.
QString longRecord(int k, int words = 0)
{
    QStringList tokens;
    words = words ? words : 20 + k % 11;
    for (int i = 0; i < words; ++i) {
        if (i > 0)
            tokens << QStringLiteral(" ");
        if ((i + k) % 7 == 3)
            tokens << QStringLiteral("in$in$") << QStringLiteral(" ") << QStringLiteral("2024") << QStringLiteral(",")
                   << QStringLiteral(" ");
        else if ((i + k) % 7 == 5)
            tokens << QStringLiteral("at$at$") << QStringLiteral(" ") << QStringLiteral("9:30") << QStringLiteral(" ");
        const QString w = QString::fromLatin1(kLongWords[(i * 3 + k) % std::size(kLongWords)]);
        tokens << (i == 0 ? w.left(1).toUpper() + w.mid(1) : w) + QLatin1Char('$') + w + QLatin1Char('$');
    }
    tokens << (k % 4 == 0 ? QStringLiteral("1,000") : QStringLiteral(".")) << QStringLiteral(" ");
    if (k % 3 == 0)
        tokens << QStringLiteral("|");
    return tokenRecord(tokens, QStringLiteral("第%1句很长，有许多很长的单词，还有数字二〇二四和九点半。").arg(k),
                       2.0 * k, 2.0 * k + 1, k % 2 == 0 ? QStringLiteral("注释") : QString());
}

// What does not fit, told once each.
class Misfits {
public:
    // Inside the page, or only between its left and right edges.
    void inside(const tk::Control &c, const tk::Control &page, const QString &what, bool across = false)
    {
        if (c.left() < 0 || c.left() + c.width() > page.width() ||
            (!across && (c.top() < 0 || c.top() + c.height() > page.height())))
            add(QStringLiteral("%1 at (%2, %3) %4 x %5 leaves its page of %6 x %7")
                    .arg(what)
                    .arg(c.left())
                    .arg(c.top())
                    .arg(c.width())
                    .arg(c.height())
                    .arg(page.width())
                    .arg(page.height()));
    }
    // The lines the label paints, each its font's line high, within its height.
    void linesFit(const tk::Label &l, const QString &what)
    {
        const double line = 15.0 * tk::lineMetricsFor(l.font()).height();
        if (l.paintedLines().size() * line > l.height())
            add(QStringLiteral("%1 paints %2 lines in %3 twips")
                    .arg(what)
                    .arg(l.paintedLines().size())
                    .arg(l.height()));
    }
    void add(const QString &m)
    {
        if (list_.size() < 12)
            list_ << m;
        ++count_;
    }
    int count() const { return count_; }
    std::string report() const { return list_.join(QLatin1Char('\n')).toStdString(); }

private:
    QStringList list_;
    int count_ = 0;
};

class PagesHoldTheirText : public SizingTest {
protected:
    // The full text in each of its three layouts.
    void checkFullText(Form1 &f, Misfits &m, const QString &where)
    {
        for (int layout = 0; layout < 3; ++layout) {
            const QString in = where + QStringLiteral(" layout %1").arg(layout);
            if (layout == 0) {
                f.AllChineseCheck = QStringLiteral("1");
                f.ApplyFullTextLayout();
            } else if (layout == 1) {
                f.AllChineseCheck = QStringLiteral("0");
                f.ApplyFullTextLayout();
            } else {
                f.ShowTextModeCommand_Click();
            }
            const tk::PictureBox &page = f.AllWordMainPicture;
            QList<int> firstTokens = {0, 1};
            for (int k = 1; k <= f.AllWordTextLabel.ubound(); ++k) {
                const tk::Label &w = f.AllWordTextLabel[k];
                if (w.visible())
                    m.inside(w, page, in + QStringLiteral(" full-text label %1 \"%2\"").arg(k).arg(w.caption()));
                if (w.caption().startsWith(QLatin1Char('#')))
                    firstTokens << k + 1;
            }
            // A number reaches no further into its sentence's first word than "100." does where
            // the text keeps its place: a few twips of the boxes, none of the ink.
            const double reach = f.SenNumLabel.ubound() < 100
                                     ? 0
                                     : std::max(0.0, f.SenNumLabel[0].left() - 210 + f.SenNumLabel[100].width() -
                                                         (420 + f.AllWordTextLabel[0].width()));
            for (int s = 1; layout < 2 && s <= f.SenNumLabel.ubound() && s < firstTokens.size(); ++s)
                if (const tk::Label &num = f.SenNumLabel[s];
                    num.visible() && right(num) > f.AllWordTextLabel[firstTokens[s]].left() + reach)
                    m.add(in + QStringLiteral(" number %1 ends at %2, over its first word at %3")
                                   .arg(s)
                                   .arg(right(num))
                                   .arg(f.AllWordTextLabel[firstTokens[s]].left()));
            for (int s = 1; s <= f.SenNumLabel.ubound(); ++s) {
                if (f.SenNumLabel[s].visible())
                    m.inside(f.SenNumLabel[s], page, in + QStringLiteral(" number %1").arg(s));
                if (f.AllVoiceImage[s].visible())
                    m.inside(f.AllVoiceImage[s], page, in + QStringLiteral(" speaker %1").arg(s));
                // The running text keeps its note icons off the page on purpose.
                if (layout < 2 && f.NoteImage[s].visible())
                    m.inside(f.NoteImage[s], page, in + QStringLiteral(" note %1").arg(s));
                if (const tk::Label &c = f.AllChineseLabel[s]; c.visible()) {
                    m.inside(c, page, in + QStringLiteral(" Chinese %1").arg(s));
                    m.linesFit(c, in + QStringLiteral(" Chinese %1").arg(s));
                }
                if (layout == 0 && f.NoteImage[s].visible() && f.NoteImage[s].left() == right(f.AllWordTextLabel[0]))
                    ++notesOnALineOfTheirOwn;
            }
        }
        f.AllChineseCheck = QStringLiteral("1");
        f.ApplyFullTextLayout();
    }

    void checkTranslationView(Form1 &f, Misfits &m, const QString &where)
    {
        for (int s = 1; s <= f.EnglishTextLabel.ubound(); ++s)
            for (const tk::Label *l : {&f.EnglishTextLabel[s], &f.ChineseTextLabel[s]}) {
                const QString what = where + QStringLiteral(" translation line of %1").arg(s);
                m.inside(*l, f.MainPicture, what);
                m.linesFit(*l, what);
            }
    }

    // The panels of the one-sentence modes, for the current sentence. The panels do not scroll:
    // the rows of a sentence that fills the word pools (200 tokens) may run below them, but
    // none past their sides.
    void checkPanels(Form1 &f, Misfits &m, const QString &where)
    {
        const QString in = where + QStringLiteral(" sentence %1").arg(f.SenIndex);
        const bool across = f.SenWordCount == lesson::kMaxSenTokens;
        const struct {
            const tk::ControlArray<tk::Label> *labels;
            const tk::Control *page;
            const char *mode;
        } pools[] = {
            {&f.SenWordLabel, &f.SenModePicture, "sentence study"},
            {&f.WriteWordLabel, &f.WriteWordModePicture, "dictation"},
            {&f.VideoWordLabel, &f.Picture2, "media"},
            {&f.ClickWordLabel, &f.ClickWordModePicture, "recall"},
            {&f.CurrentWordSenLabel, &f.CurrentWordModePicture, "fill-in"},
        };
        for (const auto &p : pools)
            for (int k = 1; k <= f.SenWordCount; ++k)
                m.inside((*p.labels)[k], *p.page,
                         in + QStringLiteral(" %1 token %2 \"%3\"")
                                  .arg(QLatin1String(p.mode))
                                  .arg(k)
                                  .arg((*p.labels)[k].caption()),
                         across);
        const struct {
            const tk::Label *line;
            const tk::Control *page;
            const char *what;
        } lines[] = {
            {&f.SenChineseLabel, &f.SenModePicture, "sentence study Chinese"},
            {&f.VoiceEnglishTextLabel, &f.VoiceModePicture, "read-after English"},
            {&f.VoiceChineseTextLabel, &f.VoiceModePicture, "read-after Chinese"},
            {&f.WriteSenEnglishLabel, &f.WriteModePicture, "free-spelling English"},
            {&f.WriteSenChineseLabel, &f.WriteModePicture, "free-spelling Chinese"},
            {&f.WriteWordChineseLabel, &f.WriteWordModePicture, "dictation Chinese"},
            {&f.ClickWordChineseLabel, &f.ClickWordModePicture, "recall Chinese"},
            {&f.VideoChineseLabel, &f.Picture3, "media subtitle"},
        };
        for (const auto &l : lines) {
            m.inside(*l.line, *l.page, in + QLatin1Char(' ') + QLatin1String(l.what), across);
            m.linesFit(*l.line, in + QLatin1Char(' ') + QLatin1String(l.what));
        }
        // What stands under a wrapped line stands under all of its lines.
        if (f.VoiceChineseTextLabel.top() < bottom(f.VoiceEnglishTextLabel))
            m.add(in + QStringLiteral(" read-after Chinese over the English"));
        if (f.WriteSenChineseLabel.top() < bottom(f.WriteSenEnglishLabel))
            m.add(in + QStringLiteral(" free-spelling Chinese over the English"));
        if (f.SenChineseLabel.top() < bottom(f.SenWordLabel[f.SenWordCount]))
            m.add(in + QStringLiteral(" sentence study Chinese over the words"));
    }

    // Every check, in the normal and in the maximised layout.
    void checkBothLayouts(Form1 &f, const QList<int> &sentences, Misfits &m)
    {
        f.VideoEnglishCheck = 1;
        f.VideoChineseCheck = 1;
        f.WriteEnglishCheck = 1;
        for (bool maximised : {false, true}) {
            const QString where = QLatin1String(maximised ? "maximised" : "normal");
            if (maximised)
                f.MaxCommand_Click();
            checkFullText(f, m, where);
            checkTranslationView(f, m, where);
            for (int s : sentences) {
                f.SenIndex = s;
                f.ShowSen();
                checkPanels(f, m, where);
            }
        }
        f.NormalCommand_Click();
    }

    int notesOnALineOfTheirOwn = 0;
};

TEST_F(PagesHoldTheirText, LongSentencesOfLongWordsWithNumbersAndNotes)
{
    setScreen(1920, 1080, 40);
    QStringList records;
    for (int k = 1; k <= 40; ++k)
        records << longRecord(k);
    // And one past the word pools: the panels show its first 200 tokens, the views all of it.
    records << longRecord(41, 110);
    Form1 &f = startOn(fixture::lessonText(records), LearnMode::SentenceStudy);
    Misfits m;
    checkBothLayouts(f, {1, 2, 3, 10, 17, 24, 40, 41}, m);
    EXPECT_EQ(m.count(), 0) << m.report();
    // The lesson does what it is there for: some notes follow a full line.
    EXPECT_GT(notesOnALineOfTheirOwn, 0);
}

TEST_F(PagesHoldTheirText, AThousandSentences)
{
    setScreen(1920, 1080, 40);
    QStringList records;
    for (int k = 1; k <= 1000; ++k)
        records << tokenRecord({QStringLiteral("Sentence$sentence$"), QStringLiteral(" "), QString::number(k),
                                QStringLiteral(" "), QStringLiteral("is$is$"), QStringLiteral(" "),
                                QStringLiteral("here$here$"), QStringLiteral("."), QStringLiteral(" ")},
                               QStringLiteral("第%1句在这里。").arg(k), 2.0 * k, 2.0 * k + 1,
                               k % 3 == 0 ? QStringLiteral("注释") : QString());
    Form1 &f = startOn(fixture::lessonText(records), LearnMode::FullText);
    Misfits m;
    for (const char *numbers : {"隐藏句子序号", "显示句子序号"}) {
        f.Form2.ShowIndex.setCaption(QString::fromUtf8(numbers));
        checkBothLayouts(f, {1, 999, 1000}, m);
    }
    EXPECT_EQ(m.count(), 0) << m.report();
}

} // namespace
