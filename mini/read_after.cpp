// The read-after view of mode 5: the standard reading of the sentence, the learner's own voice
// recorded into the recorder (in memory, never to disk) and played back, and the loop compare
// that lets the two alternate. The buttons' enabled states are the view's compare state.
#include "mini/form1.h"

#include "core/paths.h"
#include "media/engines.h"
#include "toolkit/modal.h"

namespace mini {

bool Form1::loopComparing() const
{
    return !Command9.enabled() && Command12.enabled();
}

// A new recording replaces the last one. Without a microphone nothing changes at all: the last
// recording can still be heard.
void Form1::Command8_Click()
{
    if (!media::audioInputAvailable()) {
        tk::MsgBox(QStringLiteral("没有找到麦克风，无法录音。请连接麦克风后再点击“录音”。"), tk::vbOKOnly,
                   QStringLiteral("Oravanta"));
        return;
    }
    // A recording made during the loop compare ends the compare first: the learner's earlier
    // recording stops, and 循环对比 waits for 停止.
    if (loopComparing())
        MMControl1->command(QStringLiteral("stop"));
    // The recorder keeps the last minute of what it hears, in memory only.
    media::openWaveRecorder(*MMControl1, tk::appPath(QStringLiteral("\\Recorder.wav")));
    MMControl1->command(QStringLiteral("record"));
    Command10.setEnabled(true);
}

void Form1::Command10_Click()
{
    Command10.setEnabled(false);
    Command9.setEnabled(true);
    Command12.setEnabled(true);
    MMControl1->command(QStringLiteral("stop"));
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
