// The five modes and the tab strip that picks one. Applying a mode shows its panel, puts its
// own read count and pause in force and colours the page of the full-text and recall views
// for it; every lesson load applies the current mode again.
#include "mini/form1.h"

#include "core/mini_loop.h"
#include "core/paths.h"

namespace mini {

namespace {

// What each mode shows. The panel box stays as it stood in mode 5.
struct ModeLook {
    const char *name;
    const char *hint;
    bool recordingVolume; // Label13
    bool page;            // Picture5
    bool readAfter;       // Picture4
    bool switches;        // Check1, Check2, Frame7, Frame8
    bool speed;           // Frame4
    bool reset;           // Command16
    bool box;             // Label7(6), left alone when false
    bool counts;          // Frame1
    bool countAndPause;   // Frame2
    bool fullText;        // Frame3
    bool steps;           // Frame5
};

// One row per mode, in mode order, since cc() picks row mode - 1. The values are positional, so a
// field added to or moved in ModeLook has to be matched in all five rows.
const ModeLook kModes[] = {
    {"句子学习", "", false, false, false, true, true, false, true, true, true, false, true},
    {"全文浏览", "", false, true, false, false, false, false, true, false, true, true, false},
    {"回想中文", "点击英文句子下方的空行即可显示相对应的中文，按“重置”为恢复。", false, true, false, false, false, true,
     true, false, false, false, false},
    {"回想英文", "点击中文句子上方的空行即可显示相对应的英文，按“重置”为恢复。", false, true, false, false, false, true,
     true, false, false, false, false},
    {"跟读对比", "", true, false, true, false, false, false, false, false, false, false, false},
};

void showText(tk::Label &line, const tk::Label &proto)
{
    line.setForeColor(proto.foreColor());
}

// Hiding only paints the text in its template's background colour. The label keeps its place, size
// and caption, so the page layout built for the lesson stays valid and showText() can bring the
// line back.
void hideText(tk::Label &line, const tk::Label &proto)
{
    line.setForeColor(proto.backColor());
}

} // namespace

// Serves both the selection frame and the hover frame. The lines are taken in the order top, left,
// bottom, right: a tab at 100, 50 sized 200 by 30 gets its right line from 300, 50 to 300, 80.
void Form1::frameTab(tk::Line &top, tk::Line &left, tk::Line &bottom, tk::Line &right, const tk::Label &tab)
{
    const double L = tab.left(), T = tab.top(), W = tab.width(), H = tab.height();
    top.setPoints(L, T, L + W, T);
    left.setPoints(L, T, L, T + H);
    bottom.setPoints(L, T + H, L + W, T + H);
    right.setPoints(L + W, T, L + W, T + H);
}

// The captions are also the state: Command6_Click and Command7_Click compare them with their own
// constants to choose between start and stop, pause and continue. The texts here must match those
// constants exactly, leading blank included.
void Form1::resetFullTextButtons()
{
    Command6.setCaption(QStringLiteral(" 全文朗读(&R)"));
    Command7.setCaption(QStringLiteral(" 暂停朗读(&P)"));
    Command7.setEnabled(false);
}

void Form1::cc()
{
    CurrentReadCount = 0;
    resetFullTextButtons();

    // A ModeIndex outside the table falls to its nearest row, 0 to mode 1 and 7 to mode 5. Neither
    // of those rows shows the page, so pagePass(), which reads ModeIndex unclamped, runs for 2 to
    // 4 only.
    const int mode = std::clamp(ModeIndex, 1, 5);
    const ModeLook &look = kModes[mode - 1];
    Label7[12].setCaption(QString::fromUtf8(look.name));
    Label7[13].setCaption(QString::fromUtf8(look.hint));
    Label13.setVisible(look.recordingVolume);
    Picture5.setVisible(look.page);
    Picture4.setVisible(look.readAfter);
    for (tk::Control *c : std::initializer_list<tk::Control *>{&Check1, &Check2, &Frame7, &Frame8})
        c->setVisible(look.switches);
    Frame4.setVisible(look.speed);
    Command16.setVisible(look.reset);
    if (look.box)
        Label7[6].setVisible(true);
    Frame1.setVisible(look.counts);
    Frame2.setVisible(look.countAndPause);
    Frame3.setVisible(look.fullText);
    Frame5.setVisible(look.steps);
    if (mode == 1) {
        Combo2.setText(QString::number(SenReadCount));
        Combo3.setText(QString::number(SenReadGap));
    } else if (mode == 2) {
        Combo2.setText(QString::number(AllReadCount));
        Combo3.setText(QString::number(AllReadGap));
    } else {
        // Modes 3 to 5 have no stored settings of their own: one reading, no pause.
        Combo2.setText(QStringLiteral("1"));
        Combo3.setText(QStringLiteral("0"));
    }
    if (look.page)
        pagePass();

    // The loop stays idle with the mode's pause armed.
    Timer2.setInterval(pauseInterval(Combo3.text()));
    Timer2.setEnabled(false);
    // A hold left over from the old mode would make the next continue start the pause timer
    // instead of resuming the sentence.
    LoopHeld = false;
}

void Form1::pagePass()
{
    const tk::PaintBatch batch(Picture2);
    const tk::Label &english0 = Label6[0];
    const tk::Label &chinese0 = Label8[0];
    const bool chineseShown = Check3.value() == tk::CheckBox::Checked;
    // Both arrays hold the template and one element per sentence.
    const int count = (ModeIndex == 4 ? Label6.count() : Label8.count()) - 1;
    // Index 0 is the template, so a lesson of 12 sentences has 13 elements and the loop runs from
    // 1 to 12.
    for (int i = 1; i <= count; ++i) {
        tk::Label *english = Label6.at(i);
        tk::Label *chinese = Label8.at(i);
        if (!english || !chinese)
            continue;
        switch (ModeIndex) {
        case 2:
            showText(*english, english0);
            chineseShown ? showText(*chinese, chinese0) : hideText(*chinese, chinese0);
            english->setMousePointer(tk::CustomPointer);
            chinese->setMousePointer(tk::DefaultPointer);
            // With both strips gone, a click reaches the English label itself, whose handler reads
            // the sentence in this mode. The underline is left as it is.
            Label17[i].setVisible(false);
            Label18[i].setVisible(false);
            break;
        case 3:
            showText(*english, english0);
            hideText(*chinese, chinese0);
            english->setMousePointer(tk::DefaultPointer);
            chinese->setMousePointer(tk::CustomPointer);
            Label17[i].setVisible(true);
            Label18[i].setVisible(false);
            Line3[i].setVisible(false);
            break;
        default:
            // Mode 4 mirrors mode 3: the Chinese is readable and the strip over the English takes
            // the clicks.
            hideText(*english, english0);
            showText(*chinese, chinese0);
            english->setMousePointer(tk::CustomPointer);
            chinese->setMousePointer(tk::DefaultPointer);
            Label17[i].setVisible(false);
            Label18[i].setVisible(true);
            Line3[i].setVisible(false);
            Image2[i].setVisible(true);
            break;
        }
    }
    // Modes 3 and 4 have just hidden the underlines directly, so the remembered index is cleared
    // to agree with them.
    if (ModeIndex != 2)
        ShownUnderline = 0;
    else
        Image12.loadPicture(
            tk::appPath(chineseShown ? QStringLiteral("\\bitmap\\1.jpg") : QStringLiteral("\\bitmap\\0.jpg")));
}

void Form1::Label14_MouseUp(int Index, int, int, double, double)
{
    if (Index < 1 || Index > 5)
        return;
    for (int i = 1; i <= 5; ++i)
        Label14[i].setEnabled(true);
    // The current tab is the one disabled, so all five are enabled first to release the previous
    // one.
    Label14[Index].setEnabled(false);
    for (tk::Line *l : {&Line28, &Line29, &Line30, &Line31})
        l->setVisible(false);
    frameTab(Line4, Line5, Line6, Line7, Label14[Index]);
    // Set ahead of cc(), which reads it to choose the row.
    ModeIndex = Index;
    if (Index == 1)
        ty();
    VoicePause();
    Combo4.setFocus();
    // cc() stops only the pause timer, so the recording and the sentence-end poll are stopped here
    // before the new mode is applied.
    Timer1.setEnabled(false);
    cc();
}

void Form1::Label14_MouseMove(int Index, int, int, double, double)
{
    const tk::Label *tab = Label14.at(Index);
    if (!tab)
        return;
    frameTab(Line28, Line29, Line30, Line31, *tab);
    for (tk::Line *l : {&Line28, &Line29, &Line30, &Line31})
        l->setVisible(true);
}

} // namespace mini
