// The word labels of the current sentence: one label per token, item k of every pool for token
// k, in the sentence study, recall, dictation, fill-in and subtitle panels.
#include "mainwindow/form1.h"

#include "core/lesson_format.h"
#include "mainwindow/check_pictures.h"

namespace {

constexpr int kRecallGrey = tk::RGB(240, 240, 240);
constexpr int kBlack = tk::RGB(0, 0, 0);

// A row ends before a token whose last character is a letter or a digit and which would reach
// past the margin: a number goes to the next row as a word does, a space or a punctuation mark
// that reaches past it stays on its row.
bool endsInLetterOrDigit(const QString &caption)
{
    if (caption.isEmpty())
        return false;
    const char16_t c = caption.back().unicode();
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

void underline(tk::Line &line, const tk::Label &label)
{
    const double y = label.top() + label.height();
    line.setPoints(label.left(), y, label.left() + label.width(), y);
}

// Places label k after label k-1 of its array (the template for k = 1) and starts a new row,
// rowStep below label k-1 at the Left of label 1, when it passes the margin.
void flow(tk::ControlArray<tk::Label> &labels, int k, double margin, double rowStep)
{
    tk::Label &label = labels[k];
    const tk::Label &prev = labels[k - 1];
    label.setTop(prev.top());
    label.setLeft(prev.left() + prev.width());
    if (label.left() + label.width() > margin && endsInLetterOrDigit(label.caption())) {
        label.setTop(prev.top() + prev.height() + rowStep);
        label.setLeft(labels[1].left());
    }
}

} // namespace

void Form1::SetSenWord()
{
    // Every pool item hidden; the sentence labels back to the template's colour, pointer and
    // size, so nothing of the last sentence stays.
    const tk::Label &senTemplate = SenWordLabel[0];
    for (int i = 1; i <= kWordPoolSize; ++i) {
        if (tk::Label *l = SenWordLabel.at(i)) {
            l->setVisible(false);
            l->setForeColor(senTemplate.foreColor());
            l->setMousePointer(tk::ArrowPointer);
            l->setFontSize(senTemplate.font().size);
        }
        for (auto *pool : {&ClickWordLabel, &WriteWordLabel, &VideoWordLabel, &CurrentWordSenLabel})
            if (tk::Label *l = pool->at(i))
                l->setVisible(false);
        for (auto *pool : {&ClickWordLine, &WriteWordLine, &CurrentWordSenLine})
            if (tk::Line *l = pool->at(i))
                l->setVisible(false);
    }

    // The tokens of the record's English part; the pools hold the first 200.
    const tk::Label *recordLabel = BasicLabel.at(SenIndex);
    const QString record = recordLabel ? recordLabel->caption() : QString();
    const QStringList tokens = lesson::SenPanelTokens(lesson::EnglishPartOf(record));
    const int invisible = ModeShape.exists(8) ? ModeShape[8].fillColor() : tk::RGB(255, 255, 255);
    const double senMargin = SenModePicture.width() - 300;
    const double videoMargin = Picture2.width() - 300;

    // Token by token.
    WordLabelIndex = 0;
    for (const QString &token : tokens) {
        const int k = WordLabelIndex + 1;
        if (!SenWordLabel.exists(k) || !ClickWordLabel.exists(k) || !WriteWordLabel.exists(k) ||
            !VideoWordLabel.exists(k) || !CurrentWordSenLabel.exists(k) || !ClickWordLine.exists(k) ||
            !WriteWordLine.exists(k) || !CurrentWordSenLine.exists(k))
            break;
        WordLabelIndex = k;

        // 3.1 The shown text; a key word in the key-word colour.
        tk::Label &sen = SenWordLabel[k];
        const lesson::SenToken t = lesson::ParseSenToken(token);
        if (t.keyColoured)
            sen.setForeColor(Label6.backColor());
        // A paragraph mark keeps its label and its place, showing nothing and taking no width.
        sen.setCaptionShown(!lesson::IsParagraphMark(token));
        sen.setCaption(t.ShowText);

        // 3.2 The sentence panel's flow.
        flow(SenWordLabel, k, senMargin, 60);
        sen.setVisible(true);
        sen.zOrder(0);

        // 3.3 The recall, fill-in and dictation copies stand where the sentence label stands.
        for (tk::Label *copy : {&ClickWordLabel[k], &CurrentWordSenLabel[k], &WriteWordLabel[k]}) {
            copy->setCaptionShown(sen.captionShown());
            copy->setCaption(sen.caption());
            copy->setWidth(sen.width());
            copy->setHeight(sen.height());
            copy->setLeft(sen.left());
            copy->setTop(sen.top());
            copy->setVisible(true);
            copy->zOrder(0);
            copy->setFontSize(sen.font().size);
        }

        // 3.4 The subtitle strip flows on its own width, its rows without a gap.
        tk::Label &video = VideoWordLabel[k];
        video.setCaptionShown(sen.captionShown());
        video.setCaption(sen.caption());
        video.setFontSize(sen.font().size);
        flow(VideoWordLabel, k, videoMargin, 0);
        video.setVisible(true);
        video.zOrder(0);

        // 3.5 The underlines, all three under the recall copy.
        ClickWordLine[k].setBorderColor(kRecallGrey);
        for (tk::Line *line : {&ClickWordLine[k], &WriteWordLine[k], &CurrentWordSenLine[k]}) {
            underline(*line, ClickWordLabel[k]);
            line->zOrder(0);
        }
        ClickWordLine[k].setVisible(true);
        WriteWordLine[k].setVisible(true);
        CurrentWordSenLine[k].setVisible(false);

        // 3.6 Words carry the word pointer; recall covers them, the dictation test blanks them.
        tk::Label &click = ClickWordLabel[k];
        tk::Label &write = WriteWordLabel[k];
        const bool word = lesson::IsWord(sen.caption());
        for (tk::Label *l : {&sen, &click, &write, &video})
            l->setMousePointer(word ? tk::CustomPointer : tk::ArrowPointer);
        if (word) {
            click.setForeColor(kRecallGrey);
            click.setBackColor(kRecallGrey);
            ClickWordLine[k].setVisible(true);
            write.setForeColor(invisible);
            WriteWordLine[k].setVisible(true);
        } else {
            click.setForeColor(kBlack);
            click.setBackColor(invisible);
            ClickWordLine[k].setVisible(false);
            write.setForeColor(kBlack);
            WriteWordLine[k].setVisible(false);
        }
    }

    SetEnglishSubtitleStrip();
    SenWordCount = WordLabelIndex;
}

void Form1::MoveSenWord()
{
    const double senMargin = SenModePicture.width() - 300;
    const double videoMargin = Picture2.width() - 300;
    WordLabelIndex = 0;
    for (int k = 1; k <= SenWordCount; ++k) {
        if (!SenWordLabel.exists(k) || !ClickWordLabel.exists(k) || !WriteWordLabel.exists(k) ||
            !VideoWordLabel.exists(k) || !CurrentWordSenLabel.exists(k) || !ClickWordLine.exists(k) ||
            !WriteWordLine.exists(k))
            break;
        WordLabelIndex = k;
        // After a size change the rows stand closer: 30 apart.
        flow(SenWordLabel, k, senMargin, 30);
        const tk::Label &sen = SenWordLabel[k];
        for (tk::Label *copy : {&ClickWordLabel[k], &WriteWordLabel[k], &CurrentWordSenLabel[k]}) {
            copy->setTop(sen.top());
            copy->setLeft(sen.left());
        }
        underline(ClickWordLine[k], ClickWordLabel[k]);
        underline(WriteWordLine[k], WriteWordLabel[k]);
        // Where the fill-in word's underline is taken from afterwards.
        underline(WriteWordLine[k], CurrentWordSenLabel[k]);
        flow(VideoWordLabel, k, videoMargin, 0);
        VideoWordLabel[k].setVisible(true);
        VideoWordLabel[k].zOrder(0);
    }
    SetEnglishSubtitleStrip();
}

void Form1::SetEnglishSubtitleStrip()
{
    const tk::Label *last = VideoWordLabel.at(WordLabelIndex);
    if (VideoEnglishCheck == 1) {
        loadCheckPicture(Image12, CheckPicture::EnglishCheck, true);
        if (last)
            Picture2.setHeight(last->top() + last->height() + 30);
    } else {
        loadCheckPicture(Image12, CheckPicture::EnglishCheck, false);
        Picture2.setHeight(15);
    }
    // With no lesson open the strip holds the hint to open one, whatever the switch says.
    if (!LessonLoaded && NoLessonLabel.container() == &Picture2)
        Picture2.setHeight(std::max(Picture2.height(), NoLessonLabel.top() + NoLessonLabel.height() + 30));
}

void Form1::GetSenWord()
{
    const tk::Label *recordLabel = BasicLabel.at(SenIndex);
    const QString record = recordLabel ? recordLabel->caption() : QString();
    WordTokenPos = static_cast<int>(lesson::TokenOpenPos(record, SenWordIndex));
    // A token the sentence does not have gives no word to look up.
    SenWord.clear();
    if (WordTokenPos == 0)
        return;
    const QStringList tokens = lesson::SplitTokens(lesson::EnglishPartOf(record), SenWordIndex);
    if (tokens.size() == SenWordIndex)
        SenWord = lesson::DictWord(tokens.back());
}
