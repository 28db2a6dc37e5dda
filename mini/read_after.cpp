// The read-after view of mode 5: the standard reading of the sentence, the learner's own voice
// recorded into the recorder (in memory, never to disk) and played back, and the loop compare
// that lets the two alternate. The buttons' enabled states are the view's compare state.
#include "mini/form1.h"

#include "core/paths.h"
#include "toolkit/modal.h"

namespace mini {

bool Form1::loopComparing() const
{
    return !Command9.enabled() && Command12.enabled();
}

void Form1::endRecording()
{
    RecordLimit.setEnabled(false);
    Command10.setEnabled(false);
    Command9.setEnabled(true);
    Command12.setEnabled(true);
    MMControl1->command(QStringLiteral("stop"));
}

void Form1::Command8_Click()
{
    // A recording made during the loop compare ends the compare first: the learner's earlier
    // recording stops, and 循环对比 waits for 停止.
    if (loopComparing())
        MMControl1->command(QStringLiteral("stop"));
    openRecorder();
    if (MMControl1->error() != 0) {
        tk::MsgBox(QStringLiteral("无法打开录音设备：程序文件夹中的 Recorder.wav 缺失或已损坏。"), tk::vbOKOnly,
                   QStringLiteral("Oravanta"));
        return;
    }
    MMControl1->command(QStringLiteral("record"));
    if (MMControl1->error() != 0 || MMControl1->mode() != media::MciDevice::Mode::Recording) {
        tk::MsgBox(QStringLiteral("没有找到麦克风，无法录音。"), tk::vbOKOnly, QStringLiteral("Oravanta"));
        return;
    }
    Command10.setEnabled(true);
    // Kept to its first minute: the recording lives in memory.
    RecordLimit.setEnabled(false);
    RecordLimit.setEnabled(true);
}

void Form1::RecordLimit_Timer()
{
    RecordLimit.setEnabled(false);
    if (MMControl1->mode() == media::MciDevice::Mode::Recording)
        endRecording();
}

void Form1::Command10_Click()
{
    endRecording();
    Timer1.setEnabled(false);
    VoicePause();
}

void Form1::Command11_Click()
{
    Command4_Click();
}

void Form1::Command12_Click()
{
    MMControl1->setFrom(0);
    MMControl1->command(QStringLiteral("play"));
}

void Form1::Command9_Click()
{
    Command9.setEnabled(false);
    Command10.setEnabled(true);
    Command4_Click();
}

void Form1::MMControl1_Done()
{
    // The learner's recording has been heard: the standard reading follows, while the view
    // is still comparing.
    if (ModeIndex == 5 && loopComparing())
        Command4_Click();
}

namespace {

void leaveCompare(Form1 &f)
{
    f.Command9.setEnabled(false);
    f.Command10.setEnabled(false);
    f.Command12.setEnabled(false);
    f.RecordLimit.setEnabled(false);
    f.MMControl1->command(QStringLiteral("stop"));
    f.Timer1.setEnabled(false);
    f.VoicePause();
}

} // namespace

void Form1::Command13_Click()
{
    Command2_Click();
    leaveCompare(*this);
}

void Form1::Command14_Click()
{
    Command1_Click();
    leaveCompare(*this);
}

void Form1::Command15_Click()
{
    Command3_Click();
}

void Form1::Check4_Click()
{
    Label11.setVisible(Check4.value() == tk::CheckBox::Checked);
}

void Form1::Label24_Click()
{
    toggleSwitch(Check4, Image13);
}

} // namespace mini
