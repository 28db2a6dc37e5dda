// The full-text page of mode 2: the lesson as a scrolling page of sentences, read aloud from
// its top sentence by sentence, paused and stopped; a click on a sentence or its speaker reads
// that one; the Chinese lines shown or hidden all at once. The reading loop reads each page
// sentence by the mode's count and pause and hands the finished one back to autoread.
#include "mini/form1.h"

#include "core/mini_bar.h"
#include "core/mini_page.h"
#include "core/paths.h"
#include "core/values.h"

namespace mini {

namespace {

const QString kReadingOff = QStringLiteral(" 全文朗读(&R)");
const QString kReadingOn = QStringLiteral(" 停止朗读(&S)");
const QString kPause = QStringLiteral(" 暂停朗读(&P)");
const QString kContinue = QStringLiteral(" 继续朗读(&A)");

} // namespace

void Form1::hideUnderlines()
{
    // At most one underline shows: the sentence being read.
    if (tk::Line *l = Line3.at(ShownUnderline))
        if (ShownUnderline > 0)
            l->setVisible(false);
    ShownUnderline = 0;
}

void Form1::showUnderline(int i)
{
    if (tk::Line *l = Line3.at(i); l && i > 0) {
        l->setVisible(true);
        ShownUnderline = i;
    }
}

void Form1::playPageSentence(int i)
{
    const tk::Label *record = Label5.at(i);
    if (!record || i < 1)
        return;
    // A record without its times reads from 0 to 0: the poll ends it at its first look.
    const BarSentence s = barSentenceOf(record->caption());
    const double unit = usesMediaPlayer() ? 1 : 1000;
    SenStart = tk::Val(s.startTime) * unit;
    SenEnd = tk::Val(s.endTime) * unit;
    startReading();
}

void Form1::autoread()
{
    CurrentReadCount = 0;
    hideUnderlines();
    if (AllReadIndex >= tk::Val(Label4.caption())) {
        resetFullTextButtons();
        return;
    }
    const int k = ++AllReadIndex;
    showUnderline(k);
    playPageSentence(k);
    if (const tk::Label *english = Label6.at(k)) {
        const double bottom = english->top() + english->height() + Picture2.top();
        VScroll1.setValue(followedPageValue(bottom, Picture5.height(), VScroll1.value(), VScroll1.max()));
    }
}

void Form1::Command6_Click()
{
    AllReadIndex = 0;
    if (Command6.caption() == kReadingOff) {
        Command6.setCaption(kReadingOn);
        Command7.setEnabled(true);
        autoread();
    } else {
        hideUnderlines();
        resetFullTextButtons();
        Timer1.setEnabled(false);
        // A stopped reading stays stopped: the pause after its last sentence ends nothing.
        Timer2.setEnabled(false);
        LoopHeld = false;
        VoicePause();
    }
    VScroll1.setValue(0);
    Combo4.setFocus();
}

void Form1::Command7_Click()
{
    if (Command7.caption() == kPause) {
        Command7.setCaption(kContinue);
        VoicePause();
        // The reading holds where it is: in its sentence, or in the pause after one.
        Timer1.setEnabled(false);
        holdPause();
    } else {
        Command7.setCaption(kPause);
        if (!resumeHeldPause()) {
            Timer1.setInterval(30);
            Timer1.setEnabled(true);
            VoicePlay();
        }
    }
    Combo4.setFocus();
}

void Form1::Check3_Click()
{
    const tk::PaintBatch batch(Picture2);
    const bool shown = Check3.value() == tk::CheckBox::Checked;
    const int colour = shown ? Label8[0].foreColor() : Label8[0].backColor();
    for (tk::Label &chinese : Label8)
        if (chinese.index() > 0)
            chinese.setForeColor(colour);
    Combo4.setFocus();
}

void Form1::Label23_Click()
{
    toggleSwitch(Check3, Image12);
}

void Form1::Label6_Click(int Index)
{
    if (ModeIndex == 2 && Label5.at(Index) && Index > 0) {
        CurrentReadCount = 0;
        AllReadIndex = Index;
        hideUnderlines();
        showUnderline(Index);
        playPageSentence(Index);
    }
    Combo4.setFocus();
}

void Form1::Image2_MouseUp(int Index, int, int, double, double)
{
    if (!Label5.at(Index) || Index < 1)
        return;
    CurrentReadCount = 0;
    playPageSentence(Index);
    hideUnderlines();
    showUnderline(Index);
}

void Form1::Picture2_Click()
{
    hideUnderlines();
    Timer1.setEnabled(false);
    Timer2.setEnabled(false);
    LoopHeld = false;
    VoicePause();
    resetFullTextButtons();
    Combo4.setFocus();
}

void Form1::Picture5_Click()
{
    Picture2_Click();
}

void Form1::VScroll1_Change()
{
    if (VScroll1.enabled())
        Picture2.setTop(-VScroll1.value());
}

void Form1::VScroll1_GotFocus()
{
    Combo4.setFocus();
}

void Form1::Combo4_KeyDown(int &KeyCode, int)
{
    if (!VScroll1.enabled())
        return;
    if (KeyCode == 38)
        VScroll1.setValue(pageValueUp(VScroll1.value()));
    else if (KeyCode == 40)
        VScroll1.setValue(pageValueDown(VScroll1.value(), VScroll1.max()));
}

} // namespace mini
