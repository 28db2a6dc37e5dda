// The dictation results: the book's results file read and written, and the results panel with
// its two pages (the sentences of the lesson passed and open, the lessons of the book completed
// and open), the jump to a sentence and the two clears.
//
// The panel is rebuilt from the lesson in memory and the results file every time it opens. A
// results file that could not be read, or that is no results list (cut off, of another kind),
// is never written: the panel shows what could be read of it and the file stays as it is.
#include "mainwindow/form1.h"

#include "core/book_catalog.h"
#include "core/dictation_rules.h"
#include "core/lesson_format.h"
#include "core/paths.h"
#include "core/results_file.h"
#include "core/values.h"
#include "toolkit/modal.h"

#include <QFileInfo>

namespace {

const QString kAllSentencesDone = QStringLiteral("本课已听写完成");
const QString kNoSentenceDone = QStringLiteral("没有听写完成的句子");
const QString kResultsNotSaved = QStringLiteral("本册成绩无法保存，请检查磁盘空间以及成绩文件是否为只读。");

int lessonCountOf(const QString &book)
{
    for (const BookEntry &b : BookCatalog())
        if (b.BookName == book)
            return b.count;
    return 0;
}

} // namespace

void Form1::LoadResultsText()
{
    ResultsTextRead = LessonResultsRichTextBox.loadFile(tk::appPath(practice::ResultsFilePath(BookName)));
}

bool Form1::SaveResultsText(const practice::ResultsText &results, bool tellFailure)
{
    LessonResultsRichTextBox.setText(results.text());
    const QString path = tk::appPath(practice::ResultsFilePath(BookName));
    const bool saved = !path.isEmpty() && LessonResultsRichTextBox.saveFile(path);
    if (!saved && tellFailure)
        tk::MsgBox(kResultsNotSaved, tk::vbOKOnly | tk::vbExclamation, QStringLiteral("提示"));
    return saved;
}

bool Form1::ResultsWritable(const practice::ResultsText &results) const
{
    return ResultsTextRead && results.wellFormed();
}

bool Form1::ResultsFileExists() const
{
    const QString path = tk::appPath(practice::ResultsFilePath(BookName));
    return !path.isEmpty() && QFileInfo::exists(path);
}

void Form1::SetLessonResult(bool completed)
{
    // A lesson shown by its number alone has no entry of its own to mark.
    if (!LessonTitleListed)
        return;
    practice::ResultsText results = practice::ResultsText::parse(LessonResultsRichTextBox.text());
    if (!ResultsWritable(results)) {
        // A book without a results file simply keeps no results; one whose file is there but
        // is no results list is told of, since the mark it should take is lost.
        if (ResultsFileExists())
            tk::MsgBox(QStringLiteral("本册的成绩文件已损坏，无法读取，本课的听写成绩未能记入其中。"),
                       tk::vbOKOnly | tk::vbExclamation, QStringLiteral("提示"));
        return;
    }
    // A lesson without an entry changes nothing, and nothing changed is nothing to write.
    if (results.setCompleted(Label1[Label1Index::LessonTitle].caption(), completed) > 0)
        SaveResultsText(results);
}

void Form1::ShowResults()
{
    // The lesson page: every sentence by its done flag; a flag that is neither open nor passed
    // lists it nowhere.
    List1.clear();
    List2.clear();
    const int n = SenCountLabel.caption().toInt();
    for (int i = 1; i <= n; ++i) {
        const tk::Label *record = BasicLabel.at(i);
        const tk::Label *english = EnglishTextLabel.at(i);
        if (!record)
            continue;
        const QString item = practice::SentenceItem(i, english ? english->caption() : QString());
        const QString flag = lesson::ParseSenRecord(record->caption()).DoneFlag;
        if (flag.isEmpty())
            List1.addItem(item);
        else if (practice::IsPassedFlag(flag))
            List2.addItem(item);
    }
    if (List1.listCount() == 0)
        List1.addItem(kAllSentencesDone);
    if (List2.listCount() == 0)
        List2.addItem(kNoSentenceDone);

    // The book page, from the file as it is now.
    BookLessonCountLabel.setCaption(QStringLiteral("0"));
    WriteLessonCountLabel.setCaption(QStringLiteral("0"));
    List3.clear();
    List4.clear();
    LoadResultsText();
    const practice::BookResults book = practice::ResultsText::parse(LessonResultsRichTextBox.text()).bookResults();
    for (const QString &lesson : book.completed)
        List3.addItem(lesson);
    for (const QString &lesson : book.open)
        List4.addItem(lesson);
    BookLessonCountLabel.setCaption(QString::number(book.total));
    WriteLessonCountLabel.setCaption(QString::number(List3.listCount()));
    const int completed = List3.listCount();
    BookWidthPicture.setLeft(
        practice::BarFillLeft(BookProgressPicture.width(), BookWidthPicture.width(), completed, book.total));
    Label1[34].setCaption(QStringLiteral("本册共有%1课，已听写完成%2课").arg(book.total).arg(completed));
    if (List3.listCount() == 0)
        List3.addItem(QStringLiteral("没有听写完成的课程"));
    if (List4.listCount() == 0)
        List4.addItem(QStringLiteral("本册已听写完成"));

    CentreResults();
    ResultsPicture.zOrder(0);
    ResultsPicture.setVisible(true);
}

void Form1::CentreResults()
{
    ResultsPicture.move(static_cast<double>(tk::IntDiv(width(), 2) - tk::IntDiv(ResultsPicture.width(), 2)),
                        static_cast<double>(tk::IntDiv(height(), 2) - tk::IntDiv(ResultsPicture.height(), 2)),
                        ResultsPicture.width(), ResultsPicture.height());
}

void Form1::Image1_Click()
{
    ShowResults();
}

void Form1::CloseResults()
{
    ResultsPicture.setVisible(false);
    FocusDictationBox();
}

void Form1::SenList_MouseUp(tk::ListBox &list, const QString &emptyText)
{
    if (list.listIndex() < 0 || list.text() == emptyText)
        return;
    SenIndex = practice::SentenceItemNumber(list.text());
    ShowSen();
    SetCurrentWord();
    SenPlaySound();
    ApplyMode();
    RefreshWriteProgress();
    CloseResults();
}

void Form1::List1_MouseUp(int, int, double, double)
{
    SenList_MouseUp(List1, kAllSentencesDone);
}

void Form1::List2_MouseUp(int, int, double, double)
{
    SenList_MouseUp(List2, kNoSentenceDone);
}

void Form1::ClearResultsCommand_Click()
{
    ClearLessonResults(true);
}

void Form1::ClearLessonResults(bool markEntry)
{
    bool changed = false;
    for (int i = 1; i <= BasicLabel.ubound(); ++i) {
        tk::Label *record = BasicLabel.at(i);
        if (!record)
            continue;
        const lesson::RecordEdit cleared = lesson::ClearResult(record->caption());
        if (cleared.applied && cleared.record != record->caption()) {
            record->setCaption(cleared.record);
            changed = true;
        }
    }
    // Nothing passed in the lesson: its file stays as it is.
    if (changed)
        SaveLesson();
    if (markEntry)
        SetLessonResult(false);
    ShowResults();
    CountWriteDone();
    RefreshWriteProgress();
    // The current sentence is scored again the next time it is dictated.
    SenWriteDone.clear();
    WriteDoneCuePicture.setVisible(false);
    CloseResults();
}

void Form1::ClearBookResultsCommand_Click()
{
    // The current lesson's entry is opened with every other one below, in one write of the
    // file: one box tells how the book's clear went, never a second one for its first step.
    ClearLessonResults(false);
    const practice::BookLessonsCleared lessons = practice::ClearBookLessonFiles(BookName, lessonCountOf(BookName));
    practice::ResultsText results = practice::ResultsText::parse(LessonResultsRichTextBox.text());
    // A book without a results file has nothing there to clear; a file that could not be
    // changed is never reported cleared.
    QString message = QStringLiteral("本册成绩清除完毕");
    int icon = tk::vbInformation;
    if (!ResultsWritable(results)) {
        if (ResultsFileExists()) {
            message = QStringLiteral("本册的成绩文件已损坏，无法清除。");
            icon = tk::vbExclamation;
        }
    } else if (results.clearAll() > 0 && !SaveResultsText(results, false)) {
        message = kResultsNotSaved;
        icon = tk::vbExclamation;
    }
    if (!lessons.notCleared.isEmpty()) {
        QStringList names;
        for (int n : lessons.notCleared)
            names << QStringLiteral("第%1课").arg(n);
        message += QStringLiteral("\r\n以下课程的课文文件无法读取或保存，其成绩未能清除：") + names.join(u'、');
    }
    tk::MsgBox(message, tk::vbOKOnly | icon, QStringLiteral("提示"));
}

void Form1::Option1_Click()
{
    BookPicture.setVisible(true);
}

void Form1::Option2_Click()
{
    BookPicture.setVisible(false);
}
