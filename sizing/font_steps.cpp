// The seven font steps of the sentence texts: "+" and "-" on the media panel, and 放大字体 and
// 缩小字体 in the full text's menu, which only click them. A step changes the templates, the
// probes and every loaded element of the views by 3 points, shows the current sentence again
// and lays the full text and the translation view out anew. The level is not saved: a start
// is at the design sizes.
#include "mainwindow/form1.h"

#include "core/sizing_rules.h"
#include "sizing/pass_steps.h"

using sizing::step;

namespace {

void grow(tk::Control &c, double points)
{
    c.setFontSize(c.font().size + points);
}

void takeSize(tk::Control &c, const tk::Control &from)
{
    c.setFontSize(from.font().size);
}

// Where the first word of a panel's sentence stands once it is shown at the template's size:
// its flow starts at the template's right edge.
double firstWordLeft(const tk::ControlArray<tk::Label> &words)
{
    const tk::Label &t = words[0];
    return t.left() + t.width();
}

// A label of the views sized by the step, sizing itself to its text again.
void growAutoSized(tk::Label &l, double points)
{
    grow(l, points);
    l.setAutoSize(true);
}

} // namespace

void Form1::Command10_Click()
{
    FontStep(1);
}

void Form1::Command11_Click()
{
    FontStep(-1);
}

void Form1::FontStep(int direction)
{
    // At either end nothing changes, by the button or by the menu.
    const sizing::FontLevelStep level = sizing::StepFontLevel(FontLevel, direction);
    if (!level.changes)
        return;
    FontLevel = level.level;
    step([&] {
        Command10.setEnabled(level.growEnabled);
        Form2.BigFont.setEnabled(level.growEnabled);
    });
    step([&] {
        Command11.setEnabled(level.shrinkEnabled);
        Form2.SmallFont.setEnabled(level.shrinkEnabled);
    });
    const double points = direction > 0 ? sizing::kFontLevelStep : -sizing::kFontLevelStep;

    // The sentence panels' templates and the probes that measure their lines and input boxes.
    step([&] { grow(SenWordLabel[0], points); });
    step([&] { grow(SenChineseLabel, points); });
    for (int probe : {Label1Index::SubtitleLineProbe, Label1Index::ChineseLineProbe, Label1Index::EnglishLineProbe,
                      Label1Index::TypedTextProbe, Label1Index::WordBoxProbe})
        step([&] { grow(Label1[probe], points); });
    step([&] { grow(WriteSenEnglishLabel, points); });
    step([&] { grow(WriteText, points); });
    step([&] { grow(SenEnglishTextLabel, points); });

    // The Chinese line and the note box line up with the first word as the new size will show
    // it (the word labels still stand as the last size laid them out), so that they never lag
    // a step behind the words and are back at their design places at the smallest size.
    step([&] { SenChineseLabel.setLeft(firstWordLeft(SenWordLabel)); });
    step([&] { SenNoteText.setLeft(firstWordLeft(SenWordLabel)); });
    step([&] { SenNoteText.setWidth(sizing::size(SenModePicture.width() - SenChineseLabel.left() - 300)); });
    step([&] { NoneNotePicture.setLeft(SenNoteText.left()); });

    // What follows the templates.
    const tk::Label &words = SenWordLabel[0];
    for (tk::Control *c :
         {static_cast<tk::Control *>(&CurrentWordSenLabel[0]), static_cast<tk::Control *>(&CurrentWordWriteText),
          static_cast<tk::Control *>(&WriteWordText), static_cast<tk::Control *>(&ClickWordLabel[0])})
        step([&] { takeSize(*c, words); });
    for (tk::Label *chinese : {&ClickWordChineseLabel, &WriteWordChineseLabel})
        step([&] {
            takeSize(*chinese, SenChineseLabel);
            chinese->setLeft(SenChineseLabel.left());
        });
    step([&] { takeSize(WriteWordLabel[0], words); });
    step([&] { takeSize(VideoWordLabel[0], words); });
    for (int i = 1; i <= SenWordCount; ++i)
        for (tk::ControlArray<tk::Label> *pool :
             {&SenWordLabel, &CurrentWordSenLabel, &ClickWordLabel, &WriteWordLabel, &VideoWordLabel})
            step([&] { takeSize((*pool)[i], words); });
    step([&] { grow(VideoChineseLabel, points); });
    step([&] { VideoChineseLabel.setLeft(firstWordLeft(VideoWordLabel)); });
    step([&] { Picture7.setLeft(CurrentWordTextLabel[1].left() - 15); });

    // Showing the sentence again is no step to it: a sentence without blanks is not judged for
    // it (a judgement already due stays due), so a font step never writes the lesson.
    const bool endDue = BlanklessEndTimer.enabled();
    step([&] { ShowSen(); });
    step([&] { SetCurrentWord(); });
    if (!endDue)
        BlanklessEndTimer.setEnabled(false);

    // The views: each loaded element steps from its own size; elements loaded later take the
    // templates' size.
    {
        const tk::PaintBatch fullText(AllWordMainPicture);
        const tk::PaintBatch translation(MainPicture);
        for (tk::Label &w : AllWordTextLabel)
            step([&] { grow(w, points); });
        for (tk::ControlArray<tk::Label> *lines : {&AllChineseLabel, &ChineseTextLabel, &EnglishTextLabel})
            step([&] { growAutoSized((*lines)[0], points); });
        // The three arrays hold one element a sentence.
        const int sentences = AllChineseLabel.count() - 1;
        for (int i = 1; i <= sentences; ++i)
            for (tk::ControlArray<tk::Label> *lines : {&AllChineseLabel, &ChineseTextLabel, &EnglishTextLabel})
                step([&] { growAutoSized((*lines)[i], points); });
    }
    step([&] { Command13_Click(); });
}
