// The dictation test: the input box over the current blank, the check of a submitted word, the
// two hints through the recall hint panel and their costs, redo, the panel's reading button
// and the scoring rules, and the progress strip under the panel.
#include "mainwindow/form1.h"

#include "core/dictation_rules.h"
#include "toolkit/modal.h"

#include <algorithm>

namespace {

void addOne(tk::Label &counter)
{
    counter.setCaption(QString::number(counter.caption().toInt() + 1));
}

} // namespace

namespace {

// A box needs its inner margins beside its text, or the last character typed wraps onto a line
// that the one-line-high box does not show.
constexpr double kInputBoxMargins = 60;

} // namespace

void Form1::SizeInputBox(tk::TextBox &box)
{
    // The probes stand in the box's font: one measures the text, the other holds "W", the
    // narrowest a box gets.
    tk::Label &probe = Label1[Label1Index::TypedTextProbe];
    probe.setCaption(box.text());
    box.setWidth(std::max(probe.width() + kInputBoxMargins, Label1[Label1Index::WordBoxProbe].width()));
}

void Form1::DeductScore(practice::Deduction event)
{
    const int points = practice::DeductionPoints(event, BlankCount);
    SenFractionLabel.setCaption(QString::number(SenFractionLabel.caption().toInt() - points));
}

void Form1::WriteWordText_Change()
{
    QString text = WriteWordText.text();
    if (text.isEmpty())
        return;
    // Taking leading blanks or the submit mark off below changes the text again; those edits
    // are the window's own and only size the box and sound the key.
    if (WriteWordEditing) {
        SizeInputBox(WriteWordText);
        PlayInterfaceSound(QStringLiteral("type.wav"));
        return;
    }
    bool keyHeard = false;
    const QString word = practice::WithoutLeadingBlanks(text);
    if (word.size() != text.size()) {
        WriteWordEditing = true;
        WriteWordText.setText(word);
        WriteWordText.setSelStart(static_cast<int>(word.size()));
        WriteWordEditing = false;
        // That edit sounded the key, unless it left the box empty.
        if (word.isEmpty()) {
            PlayInterfaceSound(QStringLiteral("type.wav"));
            return;
        }
        keyHeard = true;
        text = word;
    } else {
        SizeInputBox(WriteWordText);
    }
    const tk::Label *blank = WriteWordIndex > 0 ? WriteWordLabel.at(WriteWordIndex) : nullptr;
    const practice::TypedWord typed = practice::CheckTypedWord(text, blank ? blank->caption() : QString());
    if (!blank || !typed.submitted) {
        if (!keyHeard)
            PlayInterfaceSound(QStringLiteral("type.wav"));
        return;
    }
    WriteWordEditing = true;
    WriteWordText.setText(typed.typed);
    WriteWordEditing = false;
    WordCuePicture.setVisible(false);
    WordPicture.setVisible(false);
    if (typed.right) {
        // The sentence end may run from here and show another sentence; the box is emptied
        // for whatever blank it lies on then.
        NextWriteWord();
        WriteWordText.setText(QString());
        return;
    }
    // The next keystroke replaces the wrong part.
    WriteWordText.setSelStart(typed.wrongFrom - 1);
    WriteWordText.setSelLength(static_cast<int>(WriteWordText.text().size()) - (typed.wrongFrom - 1));
    DeductScore(practice::Deduction::WrongWord);
    addOne(WrongCountLabel);
    PlayInterfaceSound(QStringLiteral("wrong.wav"));
}

void Form1::NextWriteWord()
{
    // The blank just done shows its word, the last token of the sentence too.
    if (WriteWordIndex > 0) {
        if (tk::Label *done = WriteWordLabel.at(WriteWordIndex))
            done->setForeColor(tk::RGB(0, 0, 0));
        if (tk::Line *line = WriteWordLine.at(WriteWordIndex))
            line->setVisible(false);
    }

    for (int k = WriteWordIndex + 1; k <= SenWordCount; ++k) {
        const tk::Line *line = WriteWordLine.at(k);
        const tk::Label *label = WriteWordLabel.at(k);
        if (!line || !label || !line->visible())
            continue;
        const double narrowest = Label1[Label1Index::WordBoxProbe].width();
        WriteWordText.move(label->left(), label->top(), std::max(label->width(), narrowest), label->height());
        WriteWordIndex = k;
        return;
    }

    WriteWordText.setVisible(false);
    if (WriteWordIndex == 0) {
        // No blank at all: the sentence is judged once the step that showed it has finished,
        // and only if the learner is then in the dictation test on that sentence.
        BlanklessEndSen = SenIndex;
        BlanklessEndTimer.setEnabled(true);
        return;
    }
    EndSentenceDictation();
}

void Form1::BlanklessEndTimer_Timer()
{
    BlanklessEndTimer.setEnabled(false);
    if (!LessonLoaded || ModeIndex != LearnMode::DictationTest || SenIndex != BlanklessEndSen ||
        WriteWordIndex != 0 || WriteWordText.visible() || BlankCount != 0)
        return;
    // A passed sentence without blanks has nothing to go on to by itself.
    if (practice::IsPassedFlag(SenWriteDone))
        return;
    EndSentenceDictation();
}

void Form1::WriteRestCommand_Click()
{
    const int hidden = ModeShape.exists(8) ? ModeShape[8].fillColor() : tk::RGB(255, 255, 255);
    for (int i = 1; i <= SenWordCount; ++i) {
        tk::Label *label = WriteWordLabel.at(i);
        tk::Line *line = WriteWordLine.at(i);
        if (!label || !line)
            continue;
        const bool word = label->mousePointer() == tk::CustomPointer;
        label->setForeColor(word ? hidden : tk::RGB(0, 0, 0));
        line->setVisible(word);
    }
    CueLevel = 0;
    WriteWordIndex = 0;
    LastCueWord.clear();
    WriteWordText.setVisible(true);
    SetFocusTimer.setEnabled(true);
    NextWriteWord();
    WordCuePicture.setVisible(false);
    WordPicture.setVisible(false);
    WriteWordText.setText(QString());
}

// Both hints cost their points on every press, also one that shows nothing new and one after
// the sentence end (the score is then reset or no longer judged).
void Form1::Command2_Click()
{
    if (WriteWordIndex == 0)
        return;
    CueWordIndex = WriteWordIndex;
    ClickWordCue();
    DeductScore(practice::Deduction::ProgressiveHint);
    addOne(NextCueCountLabel);
}

void Form1::Command3_Click()
{
    if (WriteWordIndex == 0)
        return;
    CueWordIndex = WriteWordIndex;
    // Covered on the recall panel, so that the reveal always uncovers and shows every row.
    if (tk::Label *label = ClickWordLabel.at(CueWordIndex)) {
        label->setForeColor(kCoveredWord);
        label->setBackColor(kCoveredWord);
    }
    ShowClickWord();
    DeductScore(practice::Deduction::DirectHint);
    addOne(WordCueCountLabel);
}

void Form1::WriteReadCommand_Click()
{
    SenPlayCommand_Click();
    FocusDictationBox();
}

void Form1::FocusDictationBox()
{
    if (ModeIndex == LearnMode::DictationTest && WriteWordText.visible())
        WriteWordText.setFocus();
}

void Form1::WriteSet6_Click()
{
    VoicePause();
    tk::MsgBox(QStringLiteral("听写中使用渐进提示一次扣除1-3分(根据句长而定)，使用直接提示一次扣除5-15分(根据句长而定)，"
                              "错误一次扣除3-10分(根据句长而定)，最后得分高于设定的过关分数即可完成本句听写。"),
               tk::vbOKOnly | tk::vbInformation, QStringLiteral("评分标准"));
}

// ---- the progress strip ---------------------------------------------------------------------

void Form1::RefreshWriteProgress()
{
    const int done = WriteCountLabel.caption().toInt();
    const int total = SenCountLabel.caption().toInt();
    Label1[Label1Index::DictationProgress].setCaption(QStringLiteral("%1 / %2").arg(done).arg(total));
    SetProgressPos();
    WidthPicture.setLeft(practice::BarFillLeft(ProgressPicture.width(), WidthPicture.width(), done, total));
    // The icon follows the bar, which moves with the width of the count.
    Image1.setLeft(ProgressPicture.left() + ProgressPicture.width() + 120);
}

void Form1::SetProgressPos()
{
    const tk::Label &progress = Label1[Label1Index::DictationProgress];
    const double afterCount = progress.left() + progress.width();
    ProgressImage.setLeft(afterCount + 150);
    ProgressPicture.setLeft(afterCount + 180);
    ShowResultsPicture.setWidth(ProgressPicture.left() + ProgressPicture.width() + 390);
    ShowResultsPicture.setLeft(WriteWordModePicture.width() - ShowResultsPicture.width() - 90);
}
