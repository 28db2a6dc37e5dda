// Key words: a token of the current sentence marked with "◆" right after its second "$", in
// the record and at once in the lesson file. Whether a token is marked is read from its record;
// the labels' colours only show it.
#include "mainwindow/form1.h"

#include "core/lesson_format.h"

void Form1::ToggleKeyWord(int k)
{
    tk::Label *recordLabel = BasicLabel.at(SenIndex);
    if (!recordLabel)
        return;
    const QString record = recordLabel->caption();
    // A token without its own "$" pair has no place for the mark: nothing changes.
    const std::optional<bool> marked = lesson::KeyWordState(record, WordTokenPos);
    if (!marked)
        return;
    const lesson::RecordEdit edit =
        *marked ? lesson::UnmarkKeyWord(record, WordTokenPos) : lesson::MarkKeyWord(record, WordTokenPos);
    if (!edit.applied)
        return;
    if (tk::Label *full = AllWordTextLabel.at(SenLabelBase + k)) {
        full->setForeColor(*marked ? AllWordTextLabel[0].foreColor() : Label6.backColor());
        LessonKeyWords.setKeyWord(SenLabelBase + k, !*marked);
    }
    if (tk::Label *sen = SenWordLabel.at(k))
        sen->setForeColor(*marked ? SenWordLabel[0].foreColor() : Label6.backColor());
    // In memory first: the change stays even when the file cannot be written.
    recordLabel->setCaption(edit.record);
    SaveLesson();
}
