// Making sentence SenIndex the current sentence in every panel: its texts, word labels and the
// panels' vertical layout around them, its marks in the translation view, the full text and on
// the media timeline, the practice modes' per-sentence state, and the step buttons.
#include "mainwindow/form1.h"

#include "core/lesson_format.h"
#include "core/values.h"
#include "lesson/wrap_label.h"

namespace {

constexpr int kMarkerReached = tk::RGB(1, 76, 182);

double bottom(const tk::Control &c)
{
    return c.top() + c.height();
}

// A layout that runs out of room gives a control no size rather than a negative one.
double atLeastZero(double v)
{
    return v < 0 ? 0 : v;
}

} // namespace

std::array<tk::CommandButton *, 5> Form1::backButtons()
{
    return {&SenBackCommand, &VoiceBackCommand1, &WriteSenBackCommand, &WordBackCommand, &WriteBackCommand};
}

std::array<tk::CommandButton *, 5> Form1::nextButtons()
{
    return {&SenNextCommand, &VoiceNextCommand, &WriteSenNextCommand, &WordNextCommand, &WriteNextCommand};
}

void Form1::ShowSen()
{
    // The count the range and the Next buttons go by, and the one the counters show; the load
    // keeps the two equal.
    const int n = SenCountLabel.caption().toInt();
    const int shownCount = EnglishTextLabel.count() - 1;
    // Nothing to show without a sentence: the panels keep what they show.
    if (n < 1 || !BasicLabel.exists(1))
        return;
    // Before the record is read: an edit of the sentence shown so far reaches its record (the
    // very one, when the same sentence is shown again).
    CommitSenNote();

    // An index outside the lesson shows sentence 1; repaired first, so that only the markers
    // up to the sentence shown turn blue.
    if (SenIndex < 1 || SenIndex > n)
        SenIndex = 1;

    // The media timeline.
    const int pending = Label3[0].backColor();
    for (int i = 1; i <= n; ++i)
        if (tk::Label *m = Label3.at(i))
            m->setBackColor(pending);
    for (int i = 1; i <= SenIndex; ++i)
        if (tk::Label *m = Label3.at(i))
            m->setBackColor(kMarkerReached);

    LastCueWord.clear();

    // Only the current sentence is underlined in the translation view.
    for (int i = 1; i <= n; ++i)
        if (tk::Line *l = SenLine.at(i))
            l->setVisible(false);
    if (tk::Line *l = SenLine.at(SenIndex))
        l->setVisible(true);

    // The record; times in the unit of the engine in use.
    const tk::Label *recordLabel = BasicLabel.at(SenIndex);
    const lesson::SenRecord rec = lesson::ParseSenRecord(recordLabel ? recordLabel->caption() : QString());
    const double unit = Option3.value() ? 1000.0 : 1.0;
    SenStart = tk::Val(rec.StartTime) * unit;
    SenEnd = tk::Val(rec.EndTime) * unit;
    SenNote = rec.NotePart;
    SenWriteDone = rec.DoneFlag;

    // The texts of every one-sentence panel.
    const tk::Label *english = EnglishTextLabel.at(SenIndex);
    const tk::Label *chinese = ChineseTextLabel.at(SenIndex);
    SenEnglishTextLabel.setCaption(english ? english->caption() : QString());
    SetSenWord();
    SenChineseLabel.setCaption(chinese ? chinese->caption() : QString());
    VoiceEnglishTextLabel.setCaption(SenEnglishTextLabel.caption());
    VoiceChineseTextLabel.setCaption(SenChineseLabel.caption());
    if (WriteEnglishCheck == 0)
        MaskSentence();
    else
        WriteSenEnglishLabel.setCaption(SenEnglishTextLabel.caption());
    WriteSenChineseLabel.setCaption(WriteChineseCheck == 0 ? QStringLiteral("已关闭") : SenChineseLabel.caption());
    FillSenNote(lesson::TrimSpaces(SenNote));
    NoneNotePicture.setVisible(SenChineseCheck == 1 && SenNoteText.text().isEmpty());

    // The hint state starts afresh.
    WriteWordText.setText(QString());
    WordCuePicture.setVisible(false);
    CueLevel = 0;
    for (tk::Label *l : {&CueFristLabel, &CueChineseLabel, &WordReadLabel, &CuePronLabel, &CueWordTextLabel})
        l->setCaption(QString());
    LastSenIndex = SenIndex;
    WriteDoneCuePicture.setVisible(SenWriteDone == QStringLiteral("1"));

    // Wrap widths, wrapping and the vertical layout; each step reads sizes the ones
    // before it set.
    SenLineWidth = static_cast<float>(TextPicture.width() - 800);
    WrapLabel(SenEnglishTextLabel, SenLineWidth, Label1[Label1Index::EnglishLineProbe]);
    VoiceEnglishTextLabel.setWidth(SenEnglishTextLabel.width());
    VoiceEnglishTextLabel.setHeight(SenEnglishTextLabel.height());
    VoiceEnglishTextLabel.setFontSize(SenEnglishTextLabel.font().size);
    WriteLineWidth = static_cast<float>(TextPicture.width() - 1500);
    WrapLabel(WriteSenEnglishLabel, WriteLineWidth, Label1[Label1Index::EnglishLineProbe]);
    const tk::Label &lastWord = SenWordLabel[SenWordLabel.exists(WordLabelIndex) ? WordLabelIndex : 0];
    SenChineseLabel.setTop(bottom(lastWord) + 135);
    WrapLabel(SenChineseLabel, SenLineWidth, Label1[Label1Index::ChineseLineProbe]);
    VoiceChineseTextLabel.setWidth(SenChineseLabel.width());
    VoiceChineseTextLabel.setHeight(SenChineseLabel.height());
    VoiceChineseTextLabel.setFontSize(SenChineseLabel.font().size);
    PlaceNoteRow();
    VoiceChineseTextLabel.setTop(bottom(VoiceEnglishTextLabel) + 110);
    WriteSenChineseLabel.setTop(bottom(WriteSenEnglishLabel) + 180);
    SenNoteText.setHeight(atLeastZero(SenModePicture.height() - SenNoteText.top() - 690));
    PlaceSpellingRows();

    // Counters, the dictation score and the Chinese copies.
    const QString position = QStringLiteral("%1 / %2").arg(SenIndex).arg(shownCount);
    for (int i : {Label1Index::SentenceCounter, Label1Index::SpellingCounter, Label1Index::RecallCounter})
        Label1[i].setCaption(position);
    Label1[Label1Index::ReadAfterStatus].setCaption(
        QStringLiteral("本课共有%1句，当前是第%2句").arg(shownCount).arg(SenIndex));
    SenChineseLabel.setVisible(SenChineseCheck != 0);
    WriteSenEnglishLabel.setWidth(WriteLineWidth);
    for (tk::Label *l : {&WrongCountLabel, &NextCueCountLabel, &WordCueCountLabel})
        l->setCaption(QStringLiteral("0"));
    SenFractionLabel.setCaption(QStringLiteral("100"));
    WordPicture.setVisible(false);
    CopySenChineseLine();

    // The full text: the sentence's labels are those after the previous sentence's end
    // marker up to its own; they are underlined, that marker included.
    const int m = AllWordTextLabel.ubound();
    for (int k = 1; k <= m; ++k)
        if (tk::Line *l = AllWordLine.at(k))
            l->setVisible(false);
    SenLabelBase = 0;
    int markers = 0;
    for (int k = 1; k <= m; ++k) {
        const tk::Label *label = AllWordTextLabel.at(k);
        if (!label || !label->caption().startsWith(QLatin1Char('#')))
            continue;
        if (++markers != SenIndex)
            continue;
        int back = k - 1;
        for (; back >= 1; --back) {
            if (tk::Line *l = AllWordLine.at(back))
                l->setVisible(true);
            const tk::Label *before = AllWordTextLabel.at(back);
            if (before && before->caption().startsWith(QLatin1Char('#')))
                break;
        }
        SenLabelBase = back < 1 ? 0 : back;
        break;
    }

    // The dictation box on the first blank; the views follow the sentence except the
    // one the learner is looking at.
    WriteWordIndex = 0;
    WriteWordText.setVisible(true);
    NextWriteWord();
    if (ModeIndex != LearnMode::Translation)
        TextScrollToSen();
    if (ModeIndex != LearnMode::FullText)
        AllWordScrollToWord();

    // The media panel: the Chinese subtitle, then the strips stacked under the video area.
    VideoChineseLabel.setCaption(SenChineseLabel.caption());
    WrapLabel(VideoChineseLabel, SenLineWidth, Label1[Label1Index::SubtitleLineProbe]);
    SetChineseSubtitleStrip();
    StackMediaPanel();

    // The step buttons follow the index; the media pair copies the sentence panel's.
    for (tk::CommandButton *b : backButtons())
        b->setEnabled(SenIndex > 1);
    for (tk::CommandButton *b : nextButtons())
        b->setEnabled(SenIndex != n);
    VideoNextCommand.setEnabled(SenNextCommand.enabled());
    VideoBackCommand.setEnabled(SenBackCommand.enabled());
    tk::Label &counter = Label1[Label1Index::SentenceCounter];
    counter.setLeft(SenModePicture.width() - counter.width() - 270);
    Label1[Label1Index::RecallCounter].setLeft(counter.left());
    Label1[Label1Index::SpellingCounter].setLeft(counter.left());

    // The default engine's player window lies over the video area.
    if (!Option3.value())
        VoiceForm.move(left() + VideoModePicture.left() + 75, top() + 1920, Picture8.width(), Picture8.height());

    PlaceEnglishSwitch();
    BlankCount = 0;
    for (int k = 1; k <= SenWordCount; ++k)
        if (const tk::Line *l = WriteWordLine.at(k); l && l->visible())
            ++BlankCount;
}

// ---- what the layout passes share with the display ------------------------------------------

void Form1::PlaceNoteRow()
{
    SenNoteText.setTop(bottom(SenChineseLabel) + 185);
    NoneNotePicture.setTop(SenNoteText.top());
    Label1[Label1Index::NoteCaption].setTop(SenNoteText.top());
    SenNoteCheckImage.setTop(SenNoteText.top());
}

void Form1::PlaceSpellingRows()
{
    WrapLabel(WriteSenChineseLabel, WriteLineWidth, ChineseTextLabel[0]);
    Label1[Label1Index::ChineseRowCaption].setTop(WriteSenChineseLabel.top());
    ChineseCheckImage.setTop(WriteSenChineseLabel.top());
    WriteText.setTop(bottom(WriteSenChineseLabel) + 180);
    tk::Label &spelling = Label1[Label1Index::SpellingCaption];
    spelling.setTop(WriteText.top() + Label1[Label1Index::EnglishLineProbe].height() / 2 - spelling.height() / 2);
    Label1[Label1Index::SpellingMark].setTop(spelling.top() - 60);
}

void Form1::CopySenChineseLine()
{
    WriteWordChineseLabel.setCaption(SenChineseLabel.caption());
    WriteWordChineseLabel.setWidth(SenChineseLabel.width());
    WriteWordChineseLabel.setHeight(SenChineseLabel.height());
    WriteWordChineseLabel.setTop(SenChineseLabel.top() + 60);
    ClickWordChineseLabel.setCaption(SenChineseLabel.caption());
    ClickWordChineseLabel.setWidth(SenChineseLabel.width());
    ClickWordChineseLabel.setHeight(SenChineseLabel.height());
    ClickWordChineseLabel.setTop(SenChineseLabel.top());
}

void Form1::PlaceEnglishSwitch()
{
    EnglishCheckImage.setTop(670 + Label1[Label1Index::EnglishLineProbe].height() / 2 - EnglishCheckImage.height() / 2);
    Label1[Label1Index::EnglishRowCaption].setTop(EnglishCheckImage.top());
}
