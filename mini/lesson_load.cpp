// Loading a lesson: its recording chosen by the bar's book table and opened, its text read and
// counted, its first sentence shown (and read), the page of the other views built, the mode
// applied again. And the book list walk that fills the lesson list.
#include "mini/form1.h"

#include "core/book_catalog.h"
#include "core/lesson_format.h"
#include "core/mini_bar.h"
#include "core/mini_books.h"
#include "core/mini_loop.h"
#include "core/mnset_record.h"
#include "core/paths.h"
#include "core/recording.h"
#include "core/values.h"
#include "mini/settings_window.h"
#include "toolkit/modal.h"

#include <QFileInfo>

#include <algorithm>
#include <climits>

namespace mini {

namespace {

// The page's wrap rule: a line that comes out wider than the page's text width stops sizing
// itself and takes as many lines of its template's height as the width needs.
void fitPageLine(tk::Label &line, const tk::Label &proto, double width)
{
    if (line.width() <= width)
        return;
    const long long lines = 1 + tk::IntDiv(line.width(), width);
    line.setAutoSize(false);
    line.setWordWrap(true);
    line.move(line.left(), line.top(), width, static_cast<double>(lines) * proto.height());
}

} // namespace

void Form1::FillLessonList()
{
    List1.clear();
    for (const QString &title : ParseBookList(RichTextBox2.text()))
        List1.addItem(title);
}

void Form1::fwa()
{
    if (!form2)
        return;
    const QString book = form2->Combo1.text();
    if (!isMiniBook(book))
        return;
    Combo1.setText(book);
    RichTextBox2.loadFile(tk::appPath(miniBookListPath(book)));
    List1.clear();
    form2->Combo2.clear();
    form2->Combo5.clear();
    for (const QString &title : ParseBookList(RichTextBox2.text())) {
        List1.addItem(title);
        form2->Combo2.addItem(title);
        form2->Combo5.addItem(title);
    }
    if (List1.listCount() == 0)
        return;
    List1.setListIndex(0);
    form2->Combo2.setListIndex(0);
    form2->Combo5.setListIndex(0);
}

void Form1::Combo1_Click()
{
    const QString book = Combo1.text();
    if (!isMiniBook(book))
        return;
    RichTextBox2.loadFile(tk::appPath(miniBookListPath(book)));
    FillLessonList();
    List1.setListIndex(List1.listCount() > 0 ? 0 : -1);
    Timer3.setEnabled(true);
}

void Form1::Timer3_Timer()
{
    Timer3.setEnabled(false);
    loadlesson();
}

void Form1::List1_MouseUp(int, int, double, double)
{
    if (List1.listIndex() < 0)
        return;
    loadlesson();
    List1.setToolTipText(QStringLiteral("当前课程：") + List1.text());
}

void Form1::Command22_Click()
{
    const int next = List1.listIndex() + 1;
    if (next >= List1.listCount())
        return;
    List1.setListIndex(next);
    loadlesson();
}

void Form1::loadlesson()
{
    // A load asked for while the missing-recording box of another one is open (a deferred load
    // coming due) runs once that load has finished, so two loads never interleave.
    if (Loading) {
        LoadAgain = true;
        return;
    }
    Loading = true;
    // Nothing of the old lesson may tick while the box is open.
    Timer1.setEnabled(false);
    Timer2.setEnabled(false);
    VoicePause();

    const QString book = Combo1.text();
    const int n = List1.listIndex() + 1;
    // A lesson without a recording of its own (a grouped book's lesson outside its ranges, no
    // lesson selected) plays nothing, never the recording of the lesson before.
    const QString recording = miniRecordingOf(book, n);
    const QString file = recording.isEmpty() ? QString() : tk::appPath(recording);
    if (VoicePrepared && PreparedVoiceFile == file) {
        VoiceFile = file;
        VoicePrepared = false;
    } else {
        VoiceSet();
        VoiceFile = file;
        VoiceOpen();
    }
    if (!recording.isEmpty() && recordingKind(book) == RecordingKind::Ordinary && !QFileInfo(VoiceFile).isFile())
        tk::MsgBox(lesson::MissingRecordingText(), tk::vbOKOnly, QStringLiteral("Oravanta"));

    const QString lessonPath = miniLessonPath(book, n);
    if (lessonPath.isEmpty())
        RichTextBox1.setText(QString());
    else
        RichTextBox1.loadFile(tk::appPath(lessonPath));
    const QString text = RichTextBox1.text();
    const int count = lessonSentenceCount(text);
    Label4.setCaption(QString::number(count));
    Label3.setCaption(QStringLiteral("0"));

    RecEndPos = nextRecordMark(text, 0);
    RecStartPos = 0;
    if (count > 0) {
        Command1_Click();
    } else {
        // No sentence: empty lines, nothing to read and nowhere to step.
        RecEndPos = 0;
        ty();
    }
    setPreviousEnabled(false);
    setNextEnabled(count > 1);

    BuildPage();
    cc();

    Loading = false;
    if (LoadAgain) {
        LoadAgain = false;
        loadlesson();
    }
}

int Form1::lessonAfterThis() const
{
    const bool endLesson = mnsetTitle(List1.text()) == mnsetTitle(Combo6.text());
    return nextLessonIndex(List1.listIndex(), List1.listCount(), endLesson, HN);
}

void Form1::prepareLessonAfterPause()
{
    const bool fullTextReading = Command6.caption() == QStringLiteral(" 停止朗读(&S)");
    const int readCount = tk::CInt(tk::Val(Combo2.text()));
    if (fullTextReading || repeatStep(CurrentReadCount, readCount, Command1.enabled()) != RepeatStep::NextLesson)
        return;
    const int next = lessonAfterThis();
    if (next < 0)
        return;
    const QString recording = miniRecordingOf(Combo1.text(), next + 1);
    const QString file = recording.isEmpty() ? QString() : tk::appPath(recording);
    // Lessons that share one recording keep it open.
    if (file != VoiceFile) {
        VoiceSet();
        openRecording(file);
    }
    PreparedVoiceFile = file;
    VoicePrepared = true;
}

void Form1::BuildPage()
{
    Label5.unloadAll();
    Label6.unloadAll();
    Label12.unloadAll();
    Label8.unloadAll();
    Line3.unloadAll();
    Image2.unloadAll();
    Label17.unloadAll();
    Label18.unloadAll();
    ShownUnderline = 0;

    const QString text = RichTextBox1.text();
    const int count = std::min(lessonSentenceCount(text), tk::ControlArray<tk::Label>::kMaxIndex);
    const double W = Picture2.width() - 1100;
    double bottom = Label8[0].top() + Label8[0].height();
    Picture2.setHeight(Picture5.height());
    int from = nextRecordMark(text, 0);
    for (int i = 1; i <= count; ++i) {
        const int to = nextRecordMark(text, from);
        const QString record = recordBetween(text, from, to);
        from = to;

        Label5.load(i);
        Label5[i].setCaption(record);

        Label6.load(i);
        tk::Label &english = Label6[i];
        // The sentence as the learner reads it, as on the bar: each token's text, without the
        // separators and look-up words the lesson file keeps around them.
        const BarSentence sentence = barSentenceOf(record);
        english.setCaption(sentence.english);
        english.setTop(bottom + 115);
        fitPageLine(english, Label6[0], W);
        english.setVisible(true);
        const double englishBottom = english.top() + english.height();

        Label18.load(i);
        Label18[i].move(Label18[0].left(), english.top() - 100, W, english.height() + 200);
        Label18[i].setVisible(true);

        Label12.load(i);
        Label12[i].setCaption(QString::number(i) + QLatin1Char('.'));
        Label12[i].move(i > 9 ? Label12[0].left() - 120 : Label12[0].left(), english.top(), Label12[i].width(),
                        Label12[i].height());

        Line3.load(i);
        Line3[i].setPoints(english.left(), englishBottom + 30, english.left() + english.width(), englishBottom + 30);

        Image2.load(i);
        Image2[i].setTop(english.top() + 30);
        Image2[i].setVisible(true);

        Label8.load(i);
        tk::Label &chinese = Label8[i];
        chinese.setCaption(sentence.chinese);
        chinese.setTop(englishBottom + 115);
        fitPageLine(chinese, Label8[0], W);
        chinese.setVisible(true);

        Label17.load(i);
        Label17[i].move(Label17[0].left(), englishBottom, W, chinese.height() + 270);
        Label17[i].setVisible(true);

        bottom = chinese.top() + chinese.height();
        Picture2.setHeight(bottom + 130);
    }

    VScroll1.setEnabled(true);
    VScroll1.setMin(0);
    const long long max = tk::roundHalfEven(Picture2.height() - Picture5.height());
    VScroll1.setMax(static_cast<int>(std::clamp<long long>(max, INT_MIN, INT_MAX)));
    VScroll1.setValue(0);
    if (VScroll1.max() < 1)
        VScroll1.setEnabled(false);
}

} // namespace mini
