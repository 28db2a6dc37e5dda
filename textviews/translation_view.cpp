// The translation view's click-to-reveal: by the reveal mode the Chinese, the English or both
// lines of every sentence are covered by light grey blocks (the text drawn in its own back
// colour), a click on a covered line uncovers it and a second click covers it again, and a
// speaker icon reads its sentence once. Whether a line is uncovered is read from its colour:
// there is no other reveal state, so applying a mode undoes every reveal.
#include "mainwindow/form1.h"

#include "core/values.h"
#include "toolkit/modal.h"

#include <algorithm>

namespace {

enum class Look { Plain, Covered };

// A line drawn plain (its template's text colour, nothing behind it) or covered (its template's
// back colour on that colour). The Chinese line's cover reaches 45 twips above and below it.
void setLook(tk::Label &line, const tk::Label &templ, tk::Label *cover, Look look)
{
    const bool covered = look == Look::Covered;
    line.setForeColor(covered ? templ.backColor() : templ.foreColor());
    line.setBackStyle(covered ? 1 : 0);
    if (cover)
        cover->setBackStyle(covered ? 1 : 0);
}

// Only what the mode makes clickable shows the hand.
void setPointer(tk::Label &l, bool clickable)
{
    l.setMousePointer(clickable ? tk::CustomPointer : tk::DefaultPointer);
}

bool isUncovered(const tk::Label &line, const tk::Label &templ)
{
    return line.foreColor() == templ.foreColor();
}

} // namespace

bool Form1::RevealModeIs(int a, int b) const
{
    return tk::textEqualsNumber(PointMode, a) || tk::textEqualsNumber(PointMode, b);
}

void Form1::ApplyRevealMode(int mode)
{
    const tk::PaintBatch batch(MainPicture);
    const bool englishCovered = mode == 2 || mode == 3;
    const bool chineseCovered = mode == 1 || mode == 3;
    const int n = std::min(EnglishTextLabel.ubound(), ChineseTextLabel.ubound());
    for (int i = 1; i <= n; ++i) {
        tk::Label &e = EnglishTextLabel[i];
        tk::Label &c = ChineseTextLabel[i];
        tk::Label *cover = ChinesePointLabel.at(i);
        setLook(e, EnglishTextLabel[0], nullptr, englishCovered ? Look::Covered : Look::Plain);
        setPointer(e, englishCovered);
        setLook(c, ChineseTextLabel[0], cover, chineseCovered ? Look::Covered : Look::Plain);
        setPointer(c, chineseCovered);
        c.setVisible(true);
        if (cover) {
            setPointer(*cover, chineseCovered);
            cover->setVisible(true);
        }
    }
}

void Form1::PointChinese()
{
    Label1[Label1Index::RevealHint].setCaption(QStringLiteral("点击遮挡的中文可显示或隐藏，按重置恢复界面"));
    ApplyRevealMode(1);
    PointMode = QStringLiteral("1");
}

void Form1::PointEnglish()
{
    Label1[Label1Index::RevealHint].setCaption(QStringLiteral("点击遮挡的英文可显示或隐藏，按重置恢复界面"));
    ApplyRevealMode(2);
    PointMode = QStringLiteral("2");
}

void Form1::PointEnglishChinese()
{
    Label1[Label1Index::RevealHint].setCaption(QStringLiteral("点击喇叭图标朗读句子，点击遮挡的英文和中文可显示或隐藏"));
    ApplyRevealMode(3);
    PointMode = QStringLiteral("3");
}

// A mode other than 1, 2 or 3 (a damaged Set.dat) covers nothing; the page still goes back to
// its top.
void Form1::ResetCommand_Click()
{
    for (int mode : {1, 2, 3})
        if (tk::textEqualsNumber(PointMode, mode))
            ApplyRevealMode(mode);
    MainPicture.setTop(0);
    MoveImage.setTop(255);
    Combo1.setFocus();
}

// ---- the sentence elements ------------------------------------------------------------------------

void Form1::ChineseLine_MouseDown()
{
    if (RevealModeIs(1, 3))
        PlayInterfaceSound(QStringLiteral("MouDown.wav"));
}

// Revealing leaves the current sentence as it is and plays nothing.
void Form1::ChineseLine_MouseUp(int Index)
{
    if (!RevealModeIs(1, 3))
        return;
    PlayInterfaceSound(QStringLiteral("MouUp.wav"));
    tk::Label &c = ChineseTextLabel[Index];
    const bool cover = isUncovered(c, ChineseTextLabel[0]);
    setLook(c, ChineseTextLabel[0], ChinesePointLabel.at(Index), cover ? Look::Covered : Look::Plain);
}

void Form1::ChinesePointLabel_MouseDown(int, int, int, double, double)
{
    ChineseLine_MouseDown();
}

void Form1::ChinesePointLabel_MouseUp(int Index, int, int, double, double)
{
    ChineseLine_MouseUp(Index);
}

void Form1::ChineseTextLabel_MouseDown(int, int, int, double, double)
{
    ChineseLine_MouseDown();
}

void Form1::ChineseTextLabel_MouseUp(int Index, int, int, double, double)
{
    ChineseLine_MouseUp(Index);
}

void Form1::EnglishTextLabel_MouseDown(int, int, int, double, double)
{
    if (RevealModeIs(2, 3))
        PlayInterfaceSound(QStringLiteral("MouDown.wav"));
}

// The sentence becomes current (its underline, the other panels) without being read.
void Form1::EnglishTextLabel_MouseUp(int Index, int, int, double, double)
{
    if (!RevealModeIs(2, 3))
        return;
    SenIndex = Index;
    PlayInterfaceSound(QStringLiteral("MouUp.wav"));
    tk::Label &e = EnglishTextLabel[Index];
    setLook(e, EnglishTextLabel[0], nullptr, isUncovered(e, EnglishTextLabel[0]) ? Look::Covered : Look::Plain);
    ShowSen();
    SetCurrentWord();
    Combo1.setFocus();
}

void Form1::EnglishTextLabel_DblClick(int Index)
{
    if (!tk::textEqualsNumber(AllChineseCheck, 0))
        return;
    VoicePause();
    tk::MsgBox(ChineseTextLabel[Index].caption(), tk::vbOKOnly | tk::vbInformation, QStringLiteral("中文"));
}

// The icon looks pressed from its press to its release. A double click brings a release
// without a press of its own, which must not move the icon a second time.
void Form1::HornImage_MouseDown(int Index, int, int, double, double)
{
    tk::Image &horn = HornImage[Index];
    if (HornPressed != Index) {
        HornPressed = Index;
        horn.move(horn.left() + 15, horn.top() + 15, horn.width(), horn.height());
    }
    PlayInterfaceSound(QStringLiteral("MouDown.wav"));
}

// Mode 3 has no repeat timer: the reading loop stops the sentence at its end, once.
void Form1::HornImage_MouseUp(int Index, int, int, double, double)
{
    tk::Image &horn = HornImage[Index];
    if (HornPressed == Index) {
        HornPressed = 0;
        horn.move(horn.left() - 15, horn.top() - 15, horn.width(), horn.height());
    }
    PlayInterfaceSound(QStringLiteral("MouUp.wav"));
    SenIndex = Index;
    ShowSen();
    SetCurrentWord();
    StartReading();
    CloseTimer();
}
