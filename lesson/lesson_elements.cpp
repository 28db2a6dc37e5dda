// The per-lesson display elements: the records, the translation view laid out sentence under
// sentence, the full text's labels in a first flow, and one media marker per sentence. Every
// lesson load removes the previous lesson's and builds them again from LessonText.
#include "mainwindow/form1.h"

#include "core/full_text_rules.h"
#include "core/lesson_format.h"
#include "lesson/wrap_label.h"

#include <algorithm>

namespace {

// A horizontal line under a label, from its left to its right edge at its bottom.
void underline(tk::Line &line, const tk::Label &label)
{
    const double y = label.top() + label.height();
    line.setPoints(label.left(), y, label.left() + label.width(), y);
}

} // namespace

void Form1::BuildLessonElements()
{
    // The previous lesson's elements go, every array alike, so that a build that stopped
    // half-way cannot leave elements behind that the next one would fail to load.
    BasicLabel.unloadAll();
    EnglishTextLabel.unloadAll();
    ChineseTextLabel.unloadAll();
    ChinesePointLabel.unloadAll();
    SenLine.unloadAll();
    HornImage.unloadAll();
    SenNumLabel.unloadAll();
    AllVoiceImage.unloadAll();
    AllChineseLabel.unloadAll();
    NoteImage.unloadAll();
    Label3.unloadAll();
    AllWordTextLabel.unloadAll();
    AllWordLine.unloadAll();
    LessonKeyWords.clear();

    const QStringList records = lesson::SplitLessonText(LessonText);
    const int n = static_cast<int>(std::min<qsizetype>(records.size(), lesson::kMaxSentences));
    int done = WriteCountLabel.caption().toInt();
    int j = 0;
    const double fullTextLimit = AllWordMainPicture.width() - 300;
    for (int i = 1; i <= n; ++i) {
        // The record, and the done count.
        const QString &record = records[i - 1];
        BasicLabel.load(i);
        BasicLabel[i].setCaption(record);
        const lesson::SenRecord rec = lesson::ParseSenRecord(record);
        if (rec.DoneFlag == QStringLiteral("1"))
            ++done;

        // The English line is every token's shown text joined.
        const QStringList tokens = lesson::SplitTokens(lesson::EnglishPartOf(record));
        const QString english = lesson::SentenceText(tokens);
        EnglishTextLabel.load(i);
        tk::Label &e = EnglishTextLabel[i];
        e.setAutoSize(true);
        e.setBackStyle(0);
        e.setCaption(english);
        Label3.load(i);

        // Under the previous sentence's Chinese line (the template's for sentence 1).
        const tk::Label &above = ChineseTextLabel[i - 1];
        e.setTop(above.top() + above.height() + 60);
        e.setVisible(true);
        if (WrapLabel(e, TextLineWidth, EnglishTextLabel[0]))
            e.zOrder(0);

        // One full-text label per token, flowing on from the label before it: the template
        // for the lesson's first token, the previous sentence's end marker after that.
        for (const QString &token : tokens) {
            if (j + 2 > lesson::kMaxFullTextLabels)
                break;
            ++j;
            AllWordTextLabel.load(j);
            tk::Label &w = AllWordTextLabel[j];
            w.setAutoSize(true);
            w.setCaptionShown(!lesson::IsParagraphMark(token));
            w.setCaption(token);
            // The fill-in steps go by the records' marks, label by label.
            if (lesson::KeyWordFlag(token))
                LessonKeyWords.append(j);
            if (token.contains(lesson::kDictMark)) {
                if (token.contains(lesson::kKeyWordMark))
                    w.setForeColor(Label6.backColor());
                w.setCaption(lesson::ShowText(token));
            }
            const tk::Label &p = AllWordTextLabel[j - 1];
            double top = p.top();
            double left = p.left() + p.width();
            if (left + w.width() > fullTextLimit && textviews::StartsWithLetterOrDigit(w.caption())) {
                top = p.top() + p.height() + 60;
                left = 360;
            }
            if (p.caption().contains(QLatin1Char('|'))) {
                top = p.top() + p.height() + 60;
                left = j == 1 ? left : AllWordTextLabel[1].left();
            }
            w.setLeft(left);
            w.setTop(top);
            w.zOrder(0);
            AllWordLine.load(j);
            underline(AllWordLine[j], w);
            AllWordLine[j].zOrder(0);
        }

        // The hidden end marker, overlapping the last 15 twips of the sentence's last token.
        ++j;
        AllWordTextLabel.load(j);
        tk::Label &marker = AllWordTextLabel[j];
        marker.setAutoSize(false);
        marker.setCaption(lesson::SenEndMarkerText(record));
        marker.setWidth(15);
        const tk::Label &last = AllWordTextLabel[j - 1];
        marker.setLeft(last.left() + last.width() - 15);
        marker.setTop(last.top());
        AllWordLine.load(j);
        underline(AllWordLine[j], marker);

        // The underline of the English line; the display shows the current one.
        SenLine.load(i);
        underline(SenLine[i], e);

        // The Chinese line under the English.
        ChineseTextLabel.load(i);
        tk::Label &c = ChineseTextLabel[i];
        c.setAutoSize(true);
        c.setCaption(rec.ChinesePart);
        c.setTop(e.top() + e.height() + 60);
        c.setVisible(true);
        WrapLabel(c, TextLineWidth, ChineseTextLabel[0]);

        // The full text's Chinese line, and the cover of the translation view's.
        AllChineseLabel.load(i);
        AllChineseLabel[i].setCaption(rec.ChinesePart);
        ChinesePointLabel.load(i);
        tk::Label &cover = ChinesePointLabel[i];
        cover.move(cover.left(), c.top() - 45, c.width(), c.height() + 90);
        cover.setVisible(true);

        // The page ends 90 below the last Chinese line.
        MainPicture.setHeight(c.top() + c.height() + 90);

        // The speaker icon, and the full text's per-sentence icons and number.
        HornImage.load(i);
        HornImage[i].setTop(e.top() + 15);
        HornImage[i].setVisible(true);
        NoteImage.load(i);
        SenNumLabel.load(i);
        AllVoiceImage.load(i);
        if (lesson::HasNote(rec)) {
            NoteImage[i].zOrder(0);
            NoteImage[i].setVisible(true);
        }
    }
    WriteCountLabel.setCaption(QString::number(done));
}
