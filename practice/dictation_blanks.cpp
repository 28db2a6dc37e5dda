// The dictation test's input box moving from blank to blank, and the end of a sentence's
// dictation once no blank is left.
#include "mainwindow/form1.h"

#include "core/lesson_format.h"
#include "core/values.h"
#include "toolkit/modal.h"

#include <algorithm>
#include <optional>

void Form1::NextWriteWord()
{
    // The blank just done shows its word.
    if (tk::Label *done = WriteWordLabel.at(WriteWordIndex))
        done->setForeColor(tk::RGB(0, 0, 0));
    if (tk::Line *line = WriteWordLine.at(WriteWordIndex))
        line->setVisible(false);

    for (int k = WriteWordIndex + 1; k <= SenWordCount; ++k) {
        const tk::Line *line = WriteWordLine.at(k);
        const tk::Label *label = WriteWordLabel.at(k);
        if (!line || !label || !line->visible())
            continue;
        const tk::Label *probe = Label1.at(Label1Index::WordBoxProbe);
        const double narrowest = probe ? probe->width() : 0;
        WriteWordText.move(label->left(), label->top(), std::max(label->width(), narrowest), label->height());
        WriteWordIndex = k;
        return;
    }

    WriteWordText.setVisible(false);
    // A sentence is judged only in the dictation test: showing a sentence without blanks in
    // any other mode must not pass it, nor write the lesson file.
    if (!SenWriteDone.isEmpty() || ModeIndex != LearnMode::DictationTest)
        return;
    const double score = tk::Val(SenFractionLabel.caption());
    const std::optional<double> passMark = tk::textAsNumber(SetFraction);
    if (passMark && score < *passMark) {
        tk::MsgBox(QStringLiteral("您的本句得分为%1分，低于设定的过关分数%2分，您未能过关，请按空格键重做当前句子")
                       .arg(SenFractionLabel.caption(), SetFraction),
                   tk::vbOKOnly | tk::vbInformation, QStringLiteral("未过关"));
        WriteWordText.setText(QString());
        SenFractionLabel.setCaption(QStringLiteral("100"));
        WriteRestCommand_Click();
        return;
    }
    tk::Label *record = BasicLabel.at(SenIndex);
    if (!record)
        return;
    const lesson::RecordEdit passed = lesson::PassDictation(record->caption(), SenNoteText.text());
    // A record that lacks its marks is not rewritten: the file keeps what it holds.
    if (!passed.applied)
        return;
    SenWriteDone = QStringLiteral("1");
    WriteDoneCuePicture.setVisible(true);
    record->setCaption(passed.record);
    SaveLesson();
    int done = 0;
    for (int i = 1; i <= BasicLabel.ubound(); ++i)
        if (const tk::Label *r = BasicLabel.at(i); r && lesson::IsDone(r->caption()))
            ++done;
    WriteCountLabel.setCaption(QString::number(done));
    RefreshWriteProgress();
}
