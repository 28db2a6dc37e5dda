// The end of a sentence's dictation, once its last blank is done: the score judged against the
// pass mark, a passed sentence marked in its record and the lesson saved at once, the progress
// recounted, and the lesson marked completed in the book's results when its last open sentence
// is passed.
//
// Everything that is saved or counted is complete before a message opens: the reading loop's
// timers keep ticking under it. What follows the learner's answer (the next sentence, the score
// back to 100, the redo) comes after it closes.
#include "mainwindow/form1.h"

#include "core/dictation_rules.h"
#include "core/lesson_format.h"
#include "toolkit/modal.h"

void Form1::EndSentenceDictation()
{
    const int score = SenFractionLabel.caption().toInt();
    switch (practice::JudgeSentenceEnd(SenWriteDone, score, SetFraction)) {
    case practice::SentenceEnd::AlreadyPassed:
        WriteNextCommand_Click();
        return;
    case practice::SentenceEnd::Failed:
        tk::MsgBox(QStringLiteral("您的本句得分为%1分，低于设定的过关分数%2分，您未能过关，请按空格键重做当前句子")
                       .arg(SenFractionLabel.caption(), SetFraction),
                   tk::vbOKOnly | tk::vbInformation, QStringLiteral("未过关"));
        WriteWordText.setText(QString());
        SenFractionLabel.setCaption(QStringLiteral("100"));
        WriteRestCommand_Click();
        SenPlaySound();
        return;
    case practice::SentenceEnd::Passed:
        break;
    }

    // The note is the one the sentence panel shows, filtered as the note box filters it.
    // A record without its six fields takes no mark: it stays open.
    if (tk::Label *record = BasicLabel.at(SenIndex)) {
        const lesson::RecordEdit passed =
            lesson::PassDictation(record->caption(), lesson::NoteBoxText(SenNoteText.text()));
        if (passed.applied) {
            SenWriteDone = QStringLiteral("1");
            WriteDoneCuePicture.setVisible(true);
            record->setCaption(passed.record);
            // The note box's text is in the record now: nothing of it is left to commit.
            if (NoteBoundSen == SenIndex)
                NoteFilledText = SenNoteText.text();
            SaveLesson();
        }
    }
    CountWriteDone();
    RefreshWriteProgress();

    if (WriteCountLabel.caption() != SenCountLabel.caption()) {
        tk::MsgBox(QStringLiteral("您的得分为%1分，恭喜您已完成本句听写，请按空格键进入下一句").arg(SenFractionLabel.caption()),
                   tk::vbOKOnly | tk::vbInformation, QStringLiteral("已过关"));
        WriteNextCommand_Click();
        SenFractionLabel.setCaption(QStringLiteral("100"));
        return;
    }
    tk::MsgBox(QStringLiteral("本课已听写完成！"), tk::vbOKOnly | tk::vbInformation, QStringLiteral("提示"));
    SetLessonResult(true);
    ShowResults();
}

void Form1::CountWriteDone()
{
    int done = 0;
    for (int i = 1; i <= BasicLabel.ubound(); ++i)
        if (const tk::Label *r = BasicLabel.at(i); r && lesson::IsDone(r->caption()))
            ++done;
    WriteCountLabel.setCaption(QString::number(done));
}
