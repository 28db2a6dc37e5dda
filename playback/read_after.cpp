// Read-after: the learner hears the sentence (标准读音), records their own voice (录音, 停止) and
// hears it back (您的读音). The recorder works on \Recorder.wav, reopened for every recording:
// the file only gives the recording its wave format, and the recording lives in the recorder,
// so the file is never written. The lesson sound and a recording may run at the same time.
#include "mainwindow/form1.h"

#include "core/paths.h"
#include "media/engines.h"
#include "toolkit/modal.h"

void Form1::OpenRecorder()
{
    media::openWaveRecorder(*MMControl1, tk::appPath(QStringLiteral("\\Recorder.wav")));
}

// A new recording replaces the last one. Without a microphone nothing changes at all: the last
// recording can still be heard.
void Form1::RecordCommand_Click()
{
    if (!media::audioInputAvailable()) {
        tk::MsgBox(QStringLiteral("没有找到麦克风，无法录音。请连接麦克风后再点击“录音”。"),
                   tk::vbOKOnly | tk::vbInformation, QStringLiteral("提示"));
        return;
    }
    OpenRecorder();
    MMControl1->command(QStringLiteral("record"));
    RecordStopCommand.setEnabled(true);
}

// Also silences the lesson: a reading under way ends where it is, uncounted.
void Form1::RecordStopCommand_Click()
{
    RecordStopCommand.setEnabled(false);
    UserVoiceCommand.setEnabled(true);
    MMControl1->command(QStringLiteral("stop"));
    ReadTimer.setEnabled(false);
    VoicePause();
}

void Form1::UserVoiceCommand_Click()
{
    MMControl1->setFrom(0);
    MMControl1->command(QStringLiteral("play"));
}

void Form1::SoftwareVoiceCommand_Click()
{
    SenPlayCommand_Click();
}
