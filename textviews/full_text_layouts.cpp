// The three layouts of the full text, each laying out the whole page from scratch with the page
// back at its top: 英汉对照 (a sentence to its own lines, its Chinese line beneath, its number or
// speaker icon in the margin, its note icon after its last token), 仅显示英文 (the same without
// the Chinese) and 原文模式 (running paragraphs, a token holding "|" ending one).
//
// Every position comes from the labels' own measured sizes in the current font: the text
// margin is the right edge of the template, whose caption is "r", so a font step moves it.
#include "mainwindow/form1.h"

#include "core/full_text_rules.h"
#include "lesson/wrap_label.h"

#include <algorithm>

namespace {

using textviews::FullTextLayout;

bool isMarker(const tk::Label &l)
{
    return l.caption().startsWith(QLatin1Char('#'));
}

// One run of a layout over the page's labels.
class FullTextFlow {
public:
    FullTextFlow(Form1 &f, FullTextLayout layout) : f_(f), layout_(layout), words_(f.AllWordTextLabel) {}

    void run()
    {
        commonStart();
        const int count = labelCount();
        if (count == 0)
            return;
        if (layout_ != FullTextLayout::TextMode)
            head(1, 140, words_[1]);
        for (int k = 1; k <= count; ++k) {
            switch (layout_) {
            case FullTextLayout::EnglishChinese: englishChinese(k); break;
            case FullTextLayout::OnlyEnglish: onlyEnglish(k); break;
            case FullTextLayout::TextMode: textMode(k); break;
            }
            tk::Label &w = words_[k];
            underline(k);
            if (isMarker(w))
                w.setVisible(false);
        }
        // The page's height is what its last label leaves; setting it once spares the page a
        // resize per label.
        const tk::Label &last = words_[count];
        double lastLineTop = last.top();
        if (layout_ == FullTextLayout::OnlyEnglish && count >= 2)
            lastLineTop = noteIcon(sentences(), lastShownToken(count - 1), last.top());
        if (layout_ == FullTextLayout::EnglishChinese) {
            const tk::Label &chinese = f_.AllChineseLabel[f_.AllChineseLabel.exists(chineseCount_) ? chineseCount_ : 0];
            setPageHeight(chinese.top() + chinese.height() + 180);
        } else {
            setPageHeight(lastLineTop + 880);
        }
        if (layout_ != FullTextLayout::TextMode)
            showNumbersOrIcons();
    }

private:
    void commonStart()
    {
        f_.Form2.ShowIndex.setEnabled(layout_ != FullTextLayout::TextMode);
        f_.AllWordMainPicture.move(0, 0, f_.AllWordTextPicture.width() - 300, f_.AllWordMainPicture.height());
        f_.AllWordMoveImage.setTop(255);
        // A number too long for the margin pushes the whole text right, so that it stands whole
        // on the page and clear of its first word.
        const double shift = layout_ == FullTextLayout::TextMode ? 0 : placeNumbers();
        tk::Label &templ = words_[0];
        templ.move(layout_ == FullTextLayout::TextMode ? 855 : 420 + shift, 140, templ.width(), templ.height());
        margin_ = templ.left() + templ.width();
        limit_ = f_.AllWordMainPicture.width() - 300;
        if (layout_ == FullTextLayout::EnglishChinese)
            f_.TextLineWidth = static_cast<float>(f_.MainPicture.width() - f_.EnglishTextLabel[0].left() - 60);
        // The Chinese lines start at the margin, so they give up what it moved.
        chineseWidth_ = f_.TextLineWidth - shift;
        if (labelCount() == 0)
            return;
        for (int s = 1; s <= sentences(); ++s) {
            if (tk::Label *c = f_.AllChineseLabel.at(s))
                c->setVisible(false);
            if (layout_ != FullTextLayout::TextMode)
                continue;
            if (tk::Image *note = f_.NoteImage.at(s))
                note->setLeft(-580);
            if (tk::Label *num = f_.SenNumLabel.at(s))
                num->setVisible(false);
            if (tk::Image *icon = f_.AllVoiceImage.at(s))
                icon->setVisible(false);
        }
    }

    // A lesson without sentences has nothing on the page; labels past the last sentence's
    // marker (which a well-formed lesson never has) are left where they are.
    int labelCount() const { return sentences() == 0 ? 0 : words_.ubound(); }
    int sentences() const { return std::min(f_.EnglishTextLabel.ubound(), f_.ChineseTextLabel.ubound()); }

    // Label k takes the line of label k-1, right after it, and is shown.
    void placeAfter(int k)
    {
        const tk::Label &prev = words_[k - 1];
        tk::Label &w = words_[k];
        w.move(prev.left() + prev.width(), prev.top(), w.width(), w.height());
        w.setVisible(true);
    }

    // The underline of label k along its bottom edge.
    void underline(int k)
    {
        const tk::Label &w = words_[k];
        const double y = w.top() + w.height();
        if (tk::Line *line = f_.AllWordLine.at(k))
            line->setPoints(w.left(), y, w.left() + w.width(), y);
    }

    bool passesLimit(const tk::Label &w) const { return w.left() + w.width() > limit_; }

    // The end marker m of a sentence is underlined with the sentence after it, so its underline
    // lies just in front of that sentence's first token, on its line, wherever the marker itself
    // stands: left under the sentence before, it would stay there as a stray dot.
    void underlineBefore(int m, const tk::Label &first)
    {
        const double y = first.top() + first.height();
        if (tk::Line *line = f_.AllWordLine.at(m))
            line->setPoints(first.left() - 15, y, first.left(), y);
    }

    // The last token of the sentence ending at label k that shows something: a paragraph mark
    // after it shows nothing, and the note icon goes where it would stand without it.
    const tk::Label &lastShownToken(int k) const
    {
        while (k > 1 && !words_[k].captionShown() && !isMarker(words_[k - 1]))
            --k;
        return words_[k];
    }

    // A word or number that would run past the right edge starts the next line, right under the
    // line before; spaces and punctuation stay on their line.
    void wrapBeforeWord(int k)
    {
        tk::Label &w = words_[k];
        if (textviews::StartsWithLetterOrDigit(w.caption()) && passesLimit(w)) {
            const tk::Label &prev = words_[k - 1];
            w.move(margin_, prev.top() + prev.height(), w.width(), w.height());
        }
    }

    // Every sentence's number, its digits and "." at its place in the margin; a number whose
    // place would lie left of the page stands at its edge instead. Answers how far that puts the
    // longest number past where "100." ends: how far the text has to move right.
    double placeNumbers()
    {
        const int n = labelCount() == 0 ? 0 : sentences();
        const double templateLeft = f_.SenNumLabel[0].left();
        double hundredWidth = 0;
        if (tk::Label *hundred = f_.SenNumLabel.at(100)) {
            hundred->setCaption(QStringLiteral("100."));
            hundredWidth = hundred->width();
        }
        double lowest = 0;
        for (int s = 1; s <= n; ++s) {
            tk::Label *num = f_.SenNumLabel.at(s);
            if (!num)
                continue;
            num->setCaption(QString::number(s) + QLatin1Char('.'));
            const double left = textviews::SenNumLeft(s, templateLeft, num->width(), hundredWidth);
            lowest = std::min(lowest, left);
            num->setLeft(std::max(0.0, left));
        }
        return -lowest;
    }

    // The number or speaker icon of sentence n in front of its first line (top t, first
    // label first), centred on the line.
    void head(int n, double t, const tk::Label &first)
    {
        tk::Label *num = f_.SenNumLabel.at(n);
        tk::Image *icon = f_.AllVoiceImage.at(n);
        if (!num || !icon)
            return;
        icon->setTop(t + (first.height() - icon->height()) / 2 - 15);
        num->setTop(icon->top() - 15);
    }

    // The note icon of sentence s after its last token z, on the sentence's last line. A shown
    // icon that would pass the limit starts a line of its own at the margin, which becomes the
    // sentence's last. Answers the top of the sentence's last line.
    double noteIcon(int s, const tk::Label &z, double lastLineTop)
    {
        tk::Image *note = f_.NoteImage.at(s);
        if (!note)
            return lastLineTop;
        double left = z.left() + z.width() + textviews::NoteIconOffset(z.caption());
        if (note->visible() && left + note->width() > limit_) {
            lastLineTop += z.height();
            left = margin_;
        }
        note->move(left, lastLineTop + 15, note->width(), note->height());
        return lastLineTop;
    }

    void englishChinese(int k)
    {
        if (isMarker(words_[k - 1])) {
            ++sentence_;
            tk::Label &marker = words_[k - 1];
            const tk::Label &chinese = chineseLine(chineseCount_);
            marker.move(margin_ - 15, chinese.top() + chinese.height() + 60, marker.width(), marker.height());
            head(sentence_, marker.top(), words_[k]);
        }
        placeAfter(k);
        wrapBeforeWord(k);
        if (isMarker(words_[k - 1]))
            underlineBefore(k - 1, words_[k]);
        if (isMarker(words_[k])) {
            ++chineseCount_;
            const tk::Label &prev = words_[k - 1];
            const double lastLineTop = noteIcon(chineseCount_, lastShownToken(k - 1), prev.top());
            if (tk::Label *c = f_.AllChineseLabel.at(chineseCount_)) {
                c->setLeft(margin_);
                c->setTop(lastLineTop + prev.height() + 60);
                WrapLabel(*c, chineseWidth_, f_.AllChineseLabel[0]);
                c->setVisible(true);
            }
        }
    }

    void onlyEnglish(int k)
    {
        placeAfter(k);
        wrapBeforeWord(k);
        if (isMarker(words_[k - 1])) {
            ++sentence_;
            tk::Label &w = words_[k];
            const double lastLineTop = noteIcon(sentence_ - 1, lastShownToken(k - 2), words_[k - 1].top());
            w.move(margin_, lastLineTop + w.height() + 165, w.width(), w.height());
            head(sentence_, w.top(), w);
            underlineBefore(k - 1, w);
        }
    }

    void textMode(int k)
    {
        placeAfter(k);
        tk::Label &w = words_[k];
        if (textviews::EndsWithLetterOrDigit(w.caption()) && passesLimit(w))
            w.move(360, w.top() + w.height() + 60, w.width(), w.height());
        // The 15-wide marker overlaps the sentence's last 15 twips, so the next sentence's first
        // token follows right after its last one.
        if (isMarker(w)) {
            const tk::Label &prev = words_[k - 1];
            w.setLeft(prev.left() + prev.width() - 15);
        }
        if (words_[k - 1].caption().contains(QLatin1Char('|')))
            w.move(margin_, w.top() + w.height() + 60, w.width(), w.height());
        if (isMarker(words_[k - 1]))
            underlineBefore(k - 1, w);
    }

    // The Chinese line placed last, the template before the first.
    const tk::Label &chineseLine(int c) const
    {
        const tk::Label *l = f_.AllChineseLabel.at(c);
        return l ? *l : f_.AllChineseLabel[0];
    }

    void setPageHeight(double h)
    {
        f_.AllWordMainPicture.move(0, 0, f_.AllWordMainPicture.width(), h);
    }

    // Numbers on ("隐藏句子序号" offers to hide them): each sentence shows its number, else its
    // speaker icon.
    void showNumbersOrIcons()
    {
        const bool numbers = f_.Form2.ShowIndex.caption() == QStringLiteral("隐藏句子序号");
        for (int s = 1; s <= sentences(); ++s) {
            if (tk::Label *num = f_.SenNumLabel.at(s))
                num->setVisible(numbers);
            if (tk::Image *icon = f_.AllVoiceImage.at(s))
                icon->setVisible(!numbers);
        }
    }

    Form1 &f_;
    FullTextLayout layout_;
    tk::ControlArray<tk::Label> &words_;
    double margin_ = 0;
    double limit_ = 0;
    double chineseWidth_ = 0;
    int sentence_ = 1;
    int chineseCount_ = 0;
};

} // namespace

// The page is painted once, when the whole layout stands.
void Form1::ShowEnglishChineseCommand_Click()
{
    const tk::PaintBatch batch(AllWordMainPicture);
    FullTextFlow(*this, FullTextLayout::EnglishChinese).run();
}

void Form1::OnlyShowEnglishCommand_Click()
{
    const tk::PaintBatch batch(AllWordMainPicture);
    FullTextFlow(*this, FullTextLayout::OnlyEnglish).run();
}

void Form1::ShowTextModeCommand_Click()
{
    const tk::PaintBatch batch(AllWordMainPicture);
    FullTextFlow(*this, FullTextLayout::TextMode).run();
}

void Form1::ApplyFullTextLayout()
{
    // A look-up pop-up over the page would point at whatever the new layout puts there.
    WordPicture.setVisible(false);
    switch (textviews::FullTextLayoutFor(AllChineseCheck, BookName)) {
    case FullTextLayout::EnglishChinese:
        AllChineseCheck = QStringLiteral("1");
        ShowEnglishChineseCommand_Click();
        break;
    case FullTextLayout::OnlyEnglish:
        OnlyShowEnglishCommand_Click();
        break;
    case FullTextLayout::TextMode:
        ShowTextModeCommand_Click();
        break;
    }
}

void Form1::ShowNoteIcon(int s, bool shown)
{
    tk::Image *note = NoteImage.at(s);
    if (!note || note->visible() == shown)
        return;
    note->setVisible(shown);
    // The layouts place every icon, shown or not, after its sentence's last token, and only a
    // shown one that passes the limit on a line of its own at the margin (the running text puts
    // them all off the page).
    const tk::Label &templ = AllWordTextLabel[0];
    const bool linePassed = note->left() + note->width() > AllWordMainPicture.width() - 300;
    const bool lineOfItsOwn = note->left() == templ.left() + templ.width();
    if (shown ? !linePassed : !lineOfItsOwn)
        return;
    ApplyFullTextLayout();
    UpdateScrollBars();
    AllWordScrollToWord();
}
