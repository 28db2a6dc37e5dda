// The bar's start-up, in its fixed order, and mnset.dat written back at every close.
#include "mini/form1.h"

#include "core/mini_books.h"
#include "core/mini_loop.h"
#include "core/mnset_record.h"
#include "core/paths.h"

namespace mini {

namespace {

QString checkPicturePath(bool ticked)
{
    return tk::appPath(ticked ? QStringLiteral("\\bitmap\\1.jpg") : QStringLiteral("\\bitmap\\0.jpg"));
}

} // namespace

void Form1::Form1_Load()
{
    // Only the engine is taken from kolvane's settings; a missing file gives the backup engine.
    RichTextBox6.loadFile(tk::appPath(QStringLiteral("\\SETTING\\Set.dat")));
    VoiceEngine = voiceEngineField(RichTextBox6.text());

    setBackColor(tk::RGB(128, 128, 192));
    setStayOnTop(true);
    move(90, 60, width(), height());

    // The selection frame round the first mode tab.
    const tk::Label &tab = Label14[1];
    const double L = tab.left(), T = tab.top(), W = tab.width(), H = tab.height();
    Line4.setPoints(L, T, L + W, T);
    Line5.setPoints(L, T, L, T + H);
    Line6.setPoints(L, T + H, L + W, T + H);
    Line7.setPoints(L + W, T, L + W, T + H);

    // A missing, empty or short file reads as the design values.
    RichTextBox3.loadFile(mnsetPath());
    const MiniSetRecord saved = parseMnset(RichTextBox3.text());
    ModeIndex = 1;
    Combo1.setText(saved.bookName);
    setBackColor(saved.barColor);
    Label1.setForeColor(saved.textColor);
    Label2.setForeColor(Label1.foreColor());

    for (int n = 0; n <= 10; ++n)
        Combo2.addItem(QString::number(n));
    for (int s : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 30, 60})
        Combo3.addItem(QString::number(s));
    CurrentReadCount = 0;

    Check1.setValue(saved.showEnglish);
    Check2.setValue(saved.showChinese);
    const bool english = Check1.value() == tk::CheckBox::Checked;
    Label1.setVisible(english);
    Image10.loadPicture(checkPicturePath(english));
    const bool chinese = Check2.value() == tk::CheckBox::Checked;
    Label2.setVisible(chinese);
    Label1.setTop(chinese ? 405 : 450);
    Image11.loadPicture(checkPicturePath(chinese));
    AR9.setChecked(chinese);

    SenReadCount = saved.senReadCount;
    SenReadGap = saved.senReadGap;
    AllReadCount = saved.allReadCount;
    AllReadGap = saved.allReadGap;

    // The panels of the other views stand against the panel box.
    const tk::Label &box = Label7[6];
    Picture5.move(box.left() + 30, box.top() + 525, Picture5.width(), Picture5.height());
    Picture2.move(0, 0, Picture5.width(), Picture5.height());
    Picture4.move(Picture5.left(), box.top() + 30, Picture4.width(), Picture4.height());

    RichTextBox2.loadFile(tk::appPath(miniBookListPath(Combo1.text())));
    FillLessonList();
    List1.setListIndex(clampToList(saved.lessonIndex, List1.listCount()));
    HN = clampToList(saved.startLessonIndex, List1.listCount());
    Combo6.setText(saved.endLessonTitle.value_or(List1.list(List1.listCount() - 1)));

    show();
    // The lists still hold "1" and "0" here, so the first sentence is read once whatever the
    // saved count; the load's mode step then puts the saved count and pause in force.
    loadlesson();

    media::openWaveRecorder(*MMControl1, tk::appPath(QStringLiteral("\\Recorder.wav")));

    const bool hint = Check4.value() == tk::CheckBox::Checked;
    Label11.setVisible(hint);
    Image13.loadPicture(checkPicturePath(hint));

    SlowPlay.setChecked(false);
    // Under the backup engine the two rates would only move their marks.
    PlayRate.setVisible(usesMediaPlayer());
}

void Form1::Form1_Unload()
{
    MiniSetRecord r;
    r.lessonIndex = List1.listIndex();
    r.showEnglish = Check1.value();
    r.showChinese = Check2.value();
    r.senReadCount = SenReadCount;
    r.senReadGap = SenReadGap;
    r.allReadCount = AllReadCount;
    r.allReadGap = AllReadGap;
    r.endLessonTitle = Combo6.text();
    r.startLessonIndex = HN;
    r.bookName = Combo1.text();
    r.barColor = backColor();
    r.textColor = Label1.foreColor();
    RichTextBox3.setText(mnsetText(r));
    RichTextBox3.saveFile(mnsetPath());
}

} // namespace mini
