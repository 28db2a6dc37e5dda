// The current sentence on the bar: its display and the fit of the bar to it, the first,
// previous and next sentence steps, the keys, the two show switches and the font steps.
#include "mini/form1.h"

#include "artwork/artwork.h"
#include "core/mini_bar.h"
#include "core/paths.h"
#include "core/values.h"
#include "toolkit/keys.h"
#include "toolkit/system.h"

#include <QSize>

namespace mini {

namespace {

// A caption that starts with no number counts as 0, which the callers treat as no sentence or no
// lesson.
int sentenceNumber(const tk::Label &l)
{
    return tk::CInt(tk::Val(l.caption()));
}

} // namespace

// Shows the record between RecStartPos and RecEndPos and fits the bar to it. Callers set both
// marks and the number in Label3 first, since the tooltip reads that caption. It plays nothing
// itself.
void Form1::ty()
{
    // The new sentence starts with its full number of readings. A font step also comes through
    // here, so it restarts the count too.
    CurrentReadCount = 0;
    const QString record = recordBetween(RichTextBox1.text(), RecStartPos, RecEndPos);
    Text1.setText(record);
    const BarSentence s = barSentenceOf(record);
    // The default engine counts in seconds, the backup engine in milliseconds.
    const double unit = usesMediaPlayer() ? 1 : 1000;
    SenStart = tk::Val(s.startTime) * unit;
    SenEnd = tk::Val(s.endTime) * unit;

    // Sizing itself again also undoes the two-line layout of a sentence wider than the screen.
    Label1.setWordWrap(false);
    Label1.setAutoSize(true);
    Label1.setCaption(s.english);
    Label2.setCaption(s.chinese);

    // The status line flows after the count.
    Label7[4].setLeft(Label4.left() + Label4.width() + 60);
    // Each label is placed from the right edge of the one before it, so the order from left to
    // right matters.
    Label3.setLeft(Label7[4].left() + Label7[4].width() + 60);
    Label7[5].setLeft(Label3.left() + Label3.width() + 60);

    // The read-after view's copy of the sentence wraps inside its box.
    const double room = Label7[11].left() + Label7[11].width() - 700;
    Label10.setWordWrap(false);
    Label10.setAutoSize(true);
    Label10.setCaption(s.english);
    if (Label10.width() > room) {
        const double lines = 1 + static_cast<double>(tk::IntDiv(Label10.width(), 0.95 * room));
        const double height = Label10.height() * lines;
        Label10.setAutoSize(false);
        Label10.setWordWrap(true);
        Label10.move(Label10.left(), Label10.top(), room, height);
    }
    // Label10 must have its final size by now, because the Chinese line takes both its width and
    // its top from it.
    Label11.setWidth(Label10.width());
    Label11.setCaption(s.chinese);
    Label11.setTop(Label10.top() + Label10.height() + 320);

    Label1.setVisible(Check1.value() == tk::CheckBox::Checked);
    // What was typed belonged to the sentence shown before.
    Text2.setText(QString());

    // Measured while Label1 still sizes itself on one line, so fitBar sees the sentence's full
    // width and can decide whether it needs two lines.
    BarLines lines;
    lines.englishLeft = Label1.left();
    lines.englishTop = Label1.top();
    lines.englishWidth = Label1.width();
    lines.englishHeight = Label1.height();
    lines.chineseLeft = Label2.left();
    lines.chineseWidth = Label2.width();
    lines.chineseHeight = Label2.height();
    lines.chineseShown = Check2.value() == tk::CheckBox::Checked;
    const BarFit fit = fitBar(lines, tk::screenWidth());

    const QString tip = barToolTip(List1.text(), Label4.caption(), Label3.caption());
    Label1.setToolTipText(tip);
    Label2.setToolTipText(tip);
    if (fit.englishTwoLines) {
        Label1.setAutoSize(false);
        Label1.setWordWrap(true);
        Label1.move(Label1.left(), Label1.top(), fit.englishWidth, fit.englishHeight);
    }
    Label2.setTop(fit.chineseTop);
    Label2.setVisible(lines.chineseShown);
    Command17[0].setLeft(fit.closeLeft);
    Command17[1].setLeft(fit.minimiseLeft);
    Image24.setWidth(fit.width);
    // width() is still the old width here because the window is moved last. The title picture is
    // replaced only when the width in whole pixels changes.
    if (tk::toPixels(fit.width) != tk::toPixels(width()))
        setPicture(tk::art::picture(QStringLiteral("mini.title"), QSize(tk::toPixels(fit.width), 23)));
    // The bar's Top never changes here.
    move(fit.left.value_or(left()), top(), fit.width, fit.height);
}

// ---- the sentence steps ------------------------------------------------------------------

void Form1::setPreviousEnabled(bool on)
{
    Command2.setEnabled(on);
    AR2.setEnabled(on);
    Command13.setEnabled(on);
}

// Command1's state is more than looks: Timer2_Timer passes it to repeatStep, and the PageDown key
// tests it.
void Form1::setNextEnabled(bool on)
{
    Command1.setEnabled(on);
    AR3.setEnabled(on);
    Command14.setEnabled(on);
}

// With a read count of 0, or in another mode, a step shows the sentence without reading it.
void Form1::readIfStudying()
{
    if (ModeIndex == 1 && tk::Val(Combo2.text()) > 0)
        Command4_Click();
}

void Form1::showNextRecord()
{
    const int k = sentenceNumber(Label3);
    const int count = sentenceNumber(Label4);
    const int next = nextRecordMark(RichTextBox1.text(), RecEndPos);
    if (k >= count || RecEndPos < 1 || next == 0)
        return;
    // Neighbouring records share a mark: from 100..160 with the next mark at 230, the pair becomes
    // 160..230.
    RecStartPos = RecEndPos;
    RecEndPos = next;
    Label3.setCaption(QString::number(k + 1));
    ty();
    if (k + 1 == count)
        setNextEnabled(false);
    setPreviousEnabled(true);
}

void Form1::Command1_Click()
{
    const int k = sentenceNumber(Label3);
    showNextRecord();
    // The number changes only if a step was made, so a refused step does not start the old
    // sentence again.
    if (sentenceNumber(Label3) != k)
        readIfStudying();
}

void Form1::Command2_Click()
{
    const int k = sentenceNumber(Label3);
    if (k <= 1)
        return;
    // The old start must be saved as the end before it is overwritten: 100..160 with an earlier
    // mark at 40 becomes 40..100.
    RecEndPos = RecStartPos;
    RecStartPos = previousRecordMark(RichTextBox1.text(), RecEndPos);
    Label3.setCaption(QString::number(k - 1));
    ty();
    if (k - 1 == 1)
        setPreviousEnabled(false);
    setNextEnabled(true);
    readIfStudying();
}

void Form1::Command3_Click()
{
    const int count = sentenceNumber(Label4);
    if (count < 1)
        return;
    // Puts the bar just before the first record, as sentence 0, so that the ordinary next step
    // shows sentence 1 and reads it when studying.
    RecEndPos = nextRecordMark(RichTextBox1.text(), 0);
    Label3.setCaption(QStringLiteral("0"));
    Command1_Click();
    // The step has just turned the previous buttons on, so this has to come after it. The next
    // buttons may still be off from the last sentence.
    setPreviousEnabled(false);
    setNextEnabled(count > 1);
}

void Form1::Form1_KeyDown(int &KeyCode, int)
{
    switch (KeyCode) {
    case tk::vk::PageUp:
        if (Command2.enabled())
            Command2_Click();
        break;
    case tk::vk::PageDown:
        if (Command1.enabled())
            Command1_Click();
        break;
    case tk::vk::F1:
        Command3_Click();
        break;
    case tk::vk::F1 + 7: // F8
        Command4_Click();
        break;
    case tk::vk::F1 + 8: // F9
        Command5_Click();
        break;
    default:
        break;
    }
}

// ---- the show switches -------------------------------------------------------------------

void Form1::ar9_click()
{
    const bool show = !AR9.checked();
    AR9.setChecked(show);
    Check2.setValue(show ? tk::CheckBox::Checked : tk::CheckBox::Unchecked);
    // Also when the box already held the value, which raised nothing.
    Check2_Click();
}

// Everything here follows from Check2's value, so a second run straight after the first, as
// ar9_click can cause, changes nothing.
void Form1::Check2_Click()
{
    // The menu's mark follows the switch whichever way it was changed, so the two always agree
    // with what the bar shows.
    AR9.setChecked(Check2.value() == tk::CheckBox::Checked);
    if (Check2.value() == tk::CheckBox::Checked) {
        Label1.setTop(405);
        setHeight(Label2.top() + Label2.height() + 110);
        Label2.setVisible(true);
    } else {
        // Without the Chinese line the English one sits lower and sets the height alone: 480 high
        // gives 450 + 480 + 130 = 1060.
        Label1.setTop(450);
        setHeight(Label1.top() + Label1.height() + 130);
        Label2.setVisible(false);
    }
}

void Form1::Check1_Click()
{
    Label1.setVisible(Check1.value() == tk::CheckBox::Checked);
}

void Form1::toggleSwitch(tk::CheckBox &box, tk::Image &picture)
{
    const bool on = box.value() != tk::CheckBox::Checked;
    picture.loadPicture(tk::appPath(on ? QStringLiteral("\\bitmap\\1.jpg") : QStringLiteral("\\bitmap\\0.jpg")));
    // The box's own click handler does the actual showing or hiding; this only flips the value and
    // the picture drawn for it.
    box.setValue(on ? tk::CheckBox::Checked : tk::CheckBox::Unchecked);
}

void Form1::Label21_Click()
{
    toggleSwitch(Check1, Image10);
}

void Form1::Label22_Click()
{
    toggleSwitch(Check2, Image11);
}

// ---- the font steps ------------------------------------------------------------------------

bool Form1::stepFonts(double points)
{
    // Both sizes are tested before either is set, so the two lines change together or not at all:
    // 12 and 3 with a step of -3 would give 9 and 0, and both stay.
    const double english = Label1.font().size + points;
    const double chinese = Label2.font().size + points;
    if (english <= 0 || chinese <= 0)
        return false;
    Label1.setFontSize(english);
    Label2.setFontSize(chinese);
    Label2.setLeft(Label1.left());
    // The new sizes change every measurement, so the sentence is laid out again from its record.
    ty();
    return true;
}

void Form1::BigFont_click()
{
    stepFonts(3);
}

void Form1::smallfont_click()
{
    stepFonts(-3);
}

} // namespace mini
