// Read-after: the buttons' enabled states through recordings, what the recorder is told, the
// recording kept in the recorder at most a minute long, 停止 silencing the lesson, and a machine
// without a microphone.
#include "tests/playback/media_fixture.h"

namespace {

using harness::ScriptedModalHost;
using media_test::Engine;
using media_test::MediaModeTest;

class ReadAfterTest : public MediaModeTest {
protected:
    media::FakeMciDevice &recorder(Form1 &f) { return static_cast<media::FakeMciDevice &>(*f.MMControl1); }
    struct Buttons {
        bool record, stop, userVoice;
        bool operator==(const Buttons &) const = default;
    };
    static Buttons buttons(const Form1 &f)
    {
        return {f.RecordCommand.enabled(), f.RecordStopCommand.enabled(), f.UserVoiceCommand.enabled()};
    }
    Form1 &startReadAfter(Engine engine)
    {
        Form1 &f = startWith(engine);
        show(f, LearnMode::ReadAfter, 1);
        return f;
    }
};

// 您的读音 waits for the first 停止 of the run; 录音 never closes; a change of sentence leaves
// the buttons as they are.
TEST_F(ReadAfterTest, TheButtonsFollowTheRecordings)
{
    Form1 &f = startReadAfter(Engine::Backup);
    EXPECT_EQ(buttons(f), (Buttons{true, false, false}));
    f.RecordCommand_Click();
    EXPECT_EQ(buttons(f), (Buttons{true, true, false}));
    f.SenNextCommand_Click();
    EXPECT_EQ(buttons(f), (Buttons{true, true, false}));
    f.RecordStopCommand_Click();
    EXPECT_EQ(buttons(f), (Buttons{true, false, true}));
    f.RecordCommand_Click();
    EXPECT_EQ(buttons(f), (Buttons{true, true, true}));
    f.RecordStopCommand_Click();
    EXPECT_EQ(buttons(f), (Buttons{true, false, true}));
}

// Each recording opens the recorder anew on \Recorder.wav and records into it while the lesson
// plays on; 您的读音 plays it from its start, as often as wanted; a second recording replaces the
// first.
TEST_F(ReadAfterTest, ARecordingLivesInTheRecorderAndIsHeardFromItsStart)
{
    Form1 &f = startReadAfter(Engine::Default);
    f.SoftwareVoiceCommand_Click();
    ASSERT_TRUE(playing(f));
    recorder(f).calls.clear();
    f.RecordCommand_Click();
    EXPECT_EQ(
        recorder(f).calls,
        QStringList({"Notify=false", "Wait=true", "Shareable=false", "DeviceType=WaveAudio", "Command=close",
                     "FileName=" + folder.filePath(QStringLiteral("Recorder.wav")), "Command=open", "Command=record"}));
    EXPECT_TRUE(playing(f)) << "the lesson is not paused by 录音";
    clock().advance(2000);
    f.RecordStopCommand_Click();
    EXPECT_EQ(recorder(f).length(), 2000);
    recorder(f).calls.clear();
    for (int i = 0; i < 2; ++i) {
        f.UserVoiceCommand_Click();
        EXPECT_EQ(recorder(f).mode(), media::MciDevice::Mode::Playing);
        EXPECT_EQ(recorder(f).position(), 0);
        clock().advance(2100);
        EXPECT_EQ(recorder(f).mode(), media::MciDevice::Mode::Stopped);
    }
    EXPECT_EQ(recorder(f).calls, QStringList({"From=0", "Command=play", "From=0", "Command=play"}));

    f.RecordCommand_Click();
    clock().advance(500);
    f.RecordStopCommand_Click();
    EXPECT_EQ(recorder(f).length(), 500);
}

// 停止 also silences the lesson: the reading ends where it is, uncounted; 标准读音 then reads the
// sentence again from its start, once.
class ReadAfterEachEngine : public media_test::EachEngineInMedia {};

TEST_P(ReadAfterEachEngine, StopSilencesTheLessonAndStandardVoiceReadsAgain)
{
    Form1 &f = startWith(GetParam());
    show(f, LearnMode::ReadAfter, 2);
    Trace t(*this, f);
    f.SoftwareVoiceCommand_Click();
    t.look();
    t.run(400);
    f.RecordCommand_Click();
    f.RecordStopCommand_Click();
    t.look();
    EXPECT_FALSE(f.ReadTimer.enabled());
    EXPECT_EQ(f.CurrentReadCount, 0);
    t.run(200);
    f.SoftwareVoiceCommand_Click();
    t.look();
    t.run(1200);
    EXPECT_EQ(t.events,
              QStringList({"play 2 from 2 @0", "stop at 2.4 @400", "play 2 from 2 @600", "stop at 3.001 @1601"}))
        << t.events.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(f.CurrentReadCount, 1);
}

INSTANTIATE_TEST_SUITE_P(Engines, ReadAfterEachEngine, ::testing::Values(Engine::Backup, Engine::Default),
                         [](const auto &info) { return std::string(fixture::engineName(info.param)); });

// A recording left running keeps its last minute only.
TEST_F(ReadAfterTest, ARecordingKeepsItsLastMinute)
{
    Form1 &f = startReadAfter(Engine::Backup);
    f.RecordCommand_Click();
    clock().advance(90000);
    EXPECT_EQ(recorder(f).length(), media::kMaxRecordingMs);
    f.RecordStopCommand_Click();
    EXPECT_EQ(recorder(f).length(), media::kMaxRecordingMs);
}

// Without a microphone 录音 says so and changes nothing: the last recording can still be heard.
TEST_F(ReadAfterTest, WithoutAMicrophoneNothingChanges)
{
    Form1 &f = startReadAfter(Engine::Backup);
    f.RecordCommand_Click();
    clock().advance(1000);
    f.RecordStopCommand_Click();
    engines.noInputDevice = true;
    recorder(f).calls.clear();
    modal().answerBox(tk::vbOK);
    f.RecordCommand_Click();
    const auto &box = modal().last(ScriptedModalHost::Kind::MessageBox);
    EXPECT_EQ(box.title, QStringLiteral("提示"));
    EXPECT_TRUE(box.prompt.contains(QStringLiteral("麦克风"))) << box.prompt.toStdString();
    EXPECT_EQ(box.buttons, tk::vbOKOnly | tk::vbInformation);
    EXPECT_TRUE(recorder(f).calls.isEmpty()) << recorder(f).calls.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(buttons(f), (Buttons{true, false, true}));
    EXPECT_EQ(recorder(f).length(), 1000);
}

} // namespace
