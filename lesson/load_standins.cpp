// What opening a lesson and switching modes call of the subsystems that have not arrived yet:
// each is recorded in StandInCalls and does no more than its callers rely on.
#include "mainwindow/form1.h"

// The dictation progress strip stays right-aligned on the dictation panel and grows with its
// count label.
void Form1::SetProgressPos()
{
    StandInCalls << QStringLiteral("SetProgressPos");
    const double afterCount = Label1[27].left() + Label1[27].width();
    ProgressImage.setLeft(afterCount + 150);
    ProgressPicture.setLeft(afterCount + 180);
    ShowResultsPicture.setWidth(ProgressPicture.left() + ProgressPicture.width() + 390);
    ShowResultsPicture.setLeft(WriteWordModePicture.width() - ShowResultsPicture.width() - 90);
}

namespace {

// Covers the Chinese, the English or both lines of every sentence of the translation view: a
// covered line is painted in its own back colour, so only its box shows.
void cover(tk::ControlArray<tk::Label> &lines, bool covered)
{
    const tk::Label &templ = lines[0];
    for (int i = 1; i <= lines.ubound(); ++i) {
        tk::Label *l = lines.at(i);
        if (!l)
            continue;
        l->setForeColor(covered ? templ.backColor() : templ.foreColor());
        l->setBackStyle(covered ? 1 : 0);
        l->setMousePointer(covered ? tk::CustomPointer : tk::DefaultPointer);
    }
}

} // namespace

void Form1::PointChinese()
{
    StandInCalls << QStringLiteral("PointChinese");
    Label1[8].setCaption(QStringLiteral("点击遮挡的中文可显示或隐藏，按重置恢复界面"));
    cover(ChineseTextLabel, true);
    cover(EnglishTextLabel, false);
    PointMode = QStringLiteral("1");
}

void Form1::PointEnglish()
{
    StandInCalls << QStringLiteral("PointEnglish");
    cover(EnglishTextLabel, true);
    cover(ChineseTextLabel, false);
    PointMode = QStringLiteral("2");
}

void Form1::PointEnglishChinese()
{
    StandInCalls << QStringLiteral("PointEnglishChinese");
    cover(EnglishTextLabel, true);
    cover(ChineseTextLabel, true);
    PointMode = QStringLiteral("3");
}

// Continuous play in media mode from the current sentence; once play had run past the end of
// the lesson it starts again at the first sentence. The poll that follows it is media mode's.
void Form1::VideoReadCommand_Click()
{
    StandInCalls << QStringLiteral("VideoReadCommand_Click");
    VideoReadCommand.setVisible(false);
    VideoPauseCommand.setVisible(true);
    ReadTimer.setEnabled(false);
    if (VoicePosition - MediaStart > MediaLength) {
        SenIndex = 1;
        ShowSen();
        SetCurrentWord();
        VoiceSetPosition();
    }
    ShowSen();
    SetCurrentWord();
    VoicePlay();
    AllReadTimer.setEnabled(true);
}

// Recall's reset: every word of the sentence hidden again.
void Form1::WordRestCommand_Click()
{
    StandInCalls << QStringLiteral("WordRestCommand_Click");
}
