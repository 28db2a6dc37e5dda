// Play speed under the default engine: normal (1.0) or slow (0.5, the pitch kept), chosen in the
// right-click menu 右键菜单 or in 播放速度 of the full text's menu, or by F11. The four marks of the
// two menus always agree; the mark of NormalRate is the speed the next recording opens at. A
// change of speed changes the speed only: the reading in progress still pauses at its sentence's
// end, and continuous play still follows the position.
#include "mainwindow/form1.h"

#include "playback/player_rules.h"
#include "toolkit/menu.h"
#include "toolkit/modal.h"

void Form1::ApplyPlayRate(double rate)
{
    const bool slow = rate == playback::kSlowRate;
    Form2.NormalPlay.setChecked(!slow);
    Form2.SlowPlay.setChecked(slow);
    Form2.NormalRate.setChecked(!slow);
    Form2.SlowRate.setChecked(slow);
    // The muted small video follows, so its picture stays with the sound.
    if (media::Player *p = mainPlayer())
        p->setRate(rate);
    if (media::Player *p = smallVideoPlayer())
        p->setRate(rate);
}

void Form1::NormalPlay_Click()
{
    ApplyPlayRate(playback::kNormalRate);
}

void Form1::SlowPlay_Click()
{
    ApplyPlayRate(playback::kSlowRate);
}

void Form1::NormalRate_Click()
{
    ApplyPlayRate(playback::kNormalRate);
}

void Form1::SlowRate_Click()
{
    ApplyPlayRate(playback::kSlowRate);
}

void Form1::RateSet_Click()
{
    tk::MsgBox(QStringLiteral("鼠标右键点击页面空白处，在弹出的菜单中可进行调节，其他界面可鼠标右键点击“朗读”按钮，"
                              "听写界面中可直接按F11键。"),
               tk::vbOKOnly | tk::vbInformation, QStringLiteral("提示"));
}

// The button's own click (the reading) has nothing to do with it; the backup engine has no speed.
void Form1::PlayButton_MouseDown(int Button, int, double, double)
{
    if (Button == tk::RightButton && !Option3.value())
        tk::popupMenu(Form2.RightMenu);
}
