// The read-after view on the virtual clock, under both engines: the buttons' enabled states
// as the compare state through a whole record, compare and step cycle; the loop compare with
// the learner's recording played at each sentence's end and the standard reading after it;
// recording during the compare, without a microphone, and for longer than a minute.
#include "core/paths.h"
#include "mini_fixture.h"
#include "toolkit/image.h"

namespace {

using minitest::EachEngine;
using minitest::Engine;
using minitest::MiniTest;
using minitest::S;
using Kind = harness::ScriptedModalHost::Kind;
using Mode = media::MciDevice::Mode;

class ReadAfterTest : public MiniTest {
protected:
    mini::Form1 &startReadAfter(Engine e = Engine::Default)
    {
        mini::Form1 &f = startIdle(1, {}, e);
        f.Label14_MouseUp(5, tk::LeftButton, 0, 10, 10);
        return f;
    }
    media::FakeMciDevice &recorder(mini::Form1 &f) { return static_cast<media::FakeMciDevice &>(*f.MMControl1); }

    // 录音 标准发音 您的发音 循环对比 停止 首句 上一句 下一句, 1 for an enabled button.
    static QString buttons(mini::Form1 &f)
    {
        QString s;
        for (const tk::CommandButton *b : {&f.Command8, &f.Command11, &f.Command12, &f.Command9, &f.Command10,
                                           &f.Command15, &f.Command13, &f.Command14})
            s += b->enabled() ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    }
    int recorderPlays(mini::Form1 &f) { return static_cast<int>(recorder(f).calls.count(S("Command=play"))); }
};

class EachEngineReadAfter : public ReadAfterTest, public ::testing::WithParamInterface<Engine> {};

TEST_P(EachEngineReadAfter, TheButtonsCarryTheCompareStateThroughAWholeCycle)
{
    mini::Form1 &f = startReadAfter(GetParam());
    EXPECT_EQ(buttons(f), S("11000101")) << "at first sight: no recording";

    f.Command8_Click(); // 录音
    EXPECT_EQ(recorder(f).mode(), Mode::Recording);
    EXPECT_EQ(recorder(f).fileName(), tk::appPath(S("\\Recorder.wav")));
    EXPECT_EQ(buttons(f), S("11001101"));
    clock().advance(2000);
    f.Command10_Click(); // 停止
    EXPECT_EQ(buttons(f), S("11110101")) << "recorded";
    EXPECT_EQ(recorder(f).length(), 2000);

    f.Command12_Click(); // 您的发音
    EXPECT_EQ(recorder(f).mode(), Mode::Playing);
    EXPECT_EQ(recorder(f).position(), 0);
    clock().advance(2100);
    EXPECT_FALSE(playing(f)) << "outside the compare the end of the recording starts nothing";

    f.Command9_Click(); // 循环对比
    EXPECT_EQ(buttons(f), S("11101101")) << "loop compare";
    EXPECT_TRUE(f.loopComparing());
    f.Command10_Click();
    EXPECT_EQ(buttons(f), S("11110101")) << "停止 ends it";
    EXPECT_FALSE(f.loopComparing());

    // 首句 keeps the state; 下一句 and 上一句 go back to no recording.
    f.Command14_Click();
    EXPECT_EQ(f.Label3.caption(), S("2"));
    EXPECT_EQ(buttons(f), S("11000111"));
    f.Command8_Click();
    f.Command15_Click();
    EXPECT_EQ(f.Label3.caption(), S("1"));
    EXPECT_EQ(buttons(f), S("11001101"));
    f.Command14_Click(); // during a recording
    EXPECT_NE(recorder(f).mode(), Mode::Recording);
    EXPECT_EQ(buttons(f), S("11000111"));
    f.Command13_Click();
    EXPECT_EQ(f.Label3.caption(), S("1"));
    EXPECT_EQ(buttons(f), S("11000101"));

    // 标准发音 reads the sentence from its start.
    f.Command11_Click();
    EXPECT_TRUE(playing(f));
    EXPECT_EQ(f.Timer1.enabled(), true);
}

TEST_P(EachEngineReadAfter, TheLoopCompareAnswersEachReadingWithTheRecording)
{
    mini::Form1 &f = startReadAfter(GetParam());
    f.Command8_Click();
    clock().advance(1500);
    f.Command10_Click();
    const int before = recorderPlays(f);
    Trace t(*this, f);
    f.Command9_Click();
    t.look();
    t.run(6600);
    // Each standard reading is followed by the recording (1.5 s), then the next sentence's:
    // the view moves on after every reading, by the mode's count of 1 and pause of 0.
    EXPECT_EQ(t.events, QStringList({S("play 1.1 from 0.5 @0"), S("stop at 1.5 @1000"), S("play 1.2 from 2 @2500"),
                                     S("stop at 3 @3500"), S("play 1.3 from 3.5 @5000"), S("stop at 4.5 @6000")}));
    EXPECT_EQ(recorderPlays(f) - before, 3);
    EXPECT_EQ(recorder(f).mode(), Mode::Playing);

    // 停止 ends the cycle: the recording stops, nothing more is read.
    f.Command10_Click();
    EXPECT_NE(recorder(f).mode(), Mode::Playing);
    t.run(5000);
    EXPECT_EQ(t.events.size(), 6);
}

TEST_P(EachEngineReadAfter, RecordingDuringTheLoopCompareEndsIt)
{
    mini::Form1 &f = startReadAfter(GetParam());
    f.Command8_Click();
    clock().advance(1500);
    f.Command10_Click();
    f.Command9_Click();
    clock().advance(1200); // the recording plays after the first reading
    ASSERT_EQ(recorder(f).mode(), Mode::Playing);
    f.Command8_Click();
    EXPECT_EQ(recorder(f).mode(), Mode::Recording);
    EXPECT_FALSE(f.Command9.enabled()) << "循环对比 waits for 停止";
    // The poll never plays into a recording, and no standard reading follows any more.
    f.Command11_Click();
    const int plays = recorderPlays(f);
    Trace t(*this, f);
    t.run(6000);
    EXPECT_EQ(recorderPlays(f), plays);
    EXPECT_EQ(recorder(f).mode(), Mode::Recording);
    EXPECT_EQ(t.events, QStringList({S("play 1.2 from 2 @0"), S("stop at 3 @1000")}));
    f.Command10_Click();
    EXPECT_EQ(buttons(f), S("11110110"));
}

TEST_F(ReadAfterTest, WithoutAMicrophoneRecordingSaysSoAndChangesNothing)
{
    mini::Form1 &f = startReadAfter();
    f.Command8_Click();
    clock().advance(1500);
    f.Command10_Click();
    const QStringList calls = recorder(f).calls;
    // The microphone is gone: the last recording stays, and can still be heard.
    engines.noInputDevice = true;
    modal().answerBox(tk::vbOK);
    f.Command8_Click();
    ASSERT_EQ(modal().count(Kind::MessageBox), 1);
    EXPECT_TRUE(modal().last().prompt.contains(S("麦克风")));
    EXPECT_EQ(modal().last().title, S("Oravanta"));
    EXPECT_EQ(modal().last().buttons, tk::vbOKOnly);
    EXPECT_EQ(buttons(f), S("11110101"));
    EXPECT_EQ(recorder(f).calls, calls) << "the recorder was not touched";
    EXPECT_EQ(recorder(f).length(), 1500);
}

TEST_F(ReadAfterTest, ARecordingKeepsItsLastMinute)
{
    mini::Form1 &f = startReadAfter();
    f.Command8_Click();
    clock().advance(90000);
    EXPECT_EQ(recorder(f).mode(), Mode::Recording);
    f.Command10_Click();
    EXPECT_EQ(recorder(f).length(), media::kMaxRecordingMs);
    EXPECT_EQ(buttons(f), S("11110101"));
}

TEST_F(ReadAfterTest, TheChineseHintSwitch)
{
    mini::Form1 &f = startReadAfter();
    EXPECT_FALSE(f.Label11.visible());
    EXPECT_EQ(f.Label11.caption(), S("早上好"));
    const auto picture = [](const tk::Image &i, const char *file) {
        return i.picture().toImage() == tk::loadPictureFile(tk::appPath(S(file))).toImage();
    };
    f.Label24_Click();
    EXPECT_EQ(f.Check4.value(), 1);
    EXPECT_TRUE(f.Label11.visible());
    EXPECT_TRUE(picture(f.Image13, "\\bitmap\\1.jpg"));
    f.Label24_Click();
    EXPECT_EQ(f.Check4.value(), 0);
    EXPECT_FALSE(f.Label11.visible());
    EXPECT_TRUE(picture(f.Image13, "\\bitmap\\0.jpg"));
}

INSTANTIATE_TEST_SUITE_P(Engines, EachEngineReadAfter, ::testing::Values(Engine::Backup, Engine::Default),
                         [](const auto &info) { return std::string(minitest::engineName(info.param)); });

} // namespace
