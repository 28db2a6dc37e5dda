// Play speed: the four marks of 右键菜单 and 播放速度 agree whichever item or F11 changed them, both
// lesson players follow, a change leaves the reading loop running, the next recording opens at
// the chosen speed, and the speed menu opens on the play buttons only under the default engine.
#include "tests/playback/media_fixture.h"
#include "toolkit/keys.h"

namespace {

using harness::ScriptedModalHost;
using media_test::Engine;
using media_test::MediaModeTest;

class PlaySpeedTest : public MediaModeTest {
protected:
    void expectSpeed(Form1 &f, double rate)
    {
        const bool slow = rate == 0.5;
        EXPECT_EQ(f.Form2.NormalPlay.checked(), !slow);
        EXPECT_EQ(f.Form2.NormalRate.checked(), !slow);
        EXPECT_EQ(f.Form2.SlowPlay.checked(), slow);
        EXPECT_EQ(f.Form2.SlowRate.checked(), slow);
        EXPECT_EQ(f.mainPlayer()->rate(), rate);
        EXPECT_EQ(f.smallVideoPlayer()->rate(), rate);
    }
    void pressF11(Form1 &f)
    {
        int key = tk::vk::F1 + 10;
        f.Form1_KeyDown(key, 0);
    }
};

TEST_F(PlaySpeedTest, TheMarksOfBothMenusAndF11AlwaysAgree)
{
    Form1 &f = startWith(Engine::Default);
    expectSpeed(f, 1.0);
    const struct {
        const char *what;
        std::function<void()> act;
        double rate;
    } steps[] = {
        {"慢速 of 右键菜单", [&] { f.Form2.SlowPlay.click(); }, 0.5},
        {"F11", [&] { pressF11(f); }, 1.0},
        {"慢速 of 播放速度", [&] { f.Form2.SlowRate.click(); }, 0.5},
        {"常速 of 右键菜单", [&] { f.Form2.NormalPlay.click(); }, 1.0},
        {"F11", [&] { pressF11(f); }, 0.5},
        {"常速 of 播放速度", [&] { f.Form2.NormalRate.click(); }, 1.0},
        {"常速 again", [&] { f.Form2.NormalRate.click(); }, 1.0},
    };
    for (const auto &s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        expectSpeed(f, s.rate);
    }
}

// Changing the speed mid-sentence: the rest of the sentence is heard at the new speed and the
// loop still pauses at its end, from either menu; continuous play still follows the position.
TEST_F(PlaySpeedTest, AChangeOfSpeedLeavesTheReadingLoopRunning)
{
    for (auto item : {&Form2::SlowPlay, &Form2::SlowRate}) {
        Form1 &f = startWith(Engine::Default);
        f.Form2.NormalRate.click();
        show(f, LearnMode::Translation, 1);
        Trace t(*this, f);
        f.SenPlayCommand_Click();
        t.look();
        t.run(500);
        (f.Form2.*item).click();
        EXPECT_TRUE(f.ReadTimer.enabled());
        t.run(2000);
        EXPECT_EQ(t.events, QStringList({"play 1 from 0.5 @0", "stop at 1.5005 @1501"}))
            << t.events.join(QLatin1Char('\n')).toStdString();
        form.reset();
    }

    Form1 &f = startInMedia(Engine::Default);
    Watch w(*this, f);
    w.run(500);
    f.Form2.SlowPlay.click();
    EXPECT_TRUE(f.AllReadTimer.enabled());
    w.run(2000);
    // The second half of sentence 1 lasts a second now.
    EXPECT_EQ(w.events, QStringList({"sen 2 @1501"})) << w.events.join(QLatin1Char('\n')).toStdString();
}

// The next recording opens at the chosen speed on the main player; word sounds stay at normal
// speed; a new run starts at normal speed.
TEST_F(PlaySpeedTest, TheNextLessonOpensAtTheChosenSpeed)
{
    Form1 &f = startWith(Engine::Default);
    f.Form2.SlowRate.click();
    f.TreeView1.setSelectedItem(3);
    f.TreeView1_NodeClick(*f.TreeView1.nodes().item(3));
    ASSERT_EQ(f.LessonNum, 2);
    EXPECT_EQ(f.mainPlayer()->rate(), 0.5);
    EXPECT_EQ(f.wordPlayer()->rate(), 1.0);
    form.reset();
    Form1 &again = startWith(Engine::Default);
    EXPECT_TRUE(again.Form2.NormalRate.checked());
    EXPECT_FALSE(again.Form2.SlowPlay.checked());
}

// The player windows are made anew by the way back from the backup engine: the small video
// opens the recording at the chosen speed too, or its picture would run ahead of the sound.
TEST_F(PlaySpeedTest, BothPlayersOpenAtTheChosenSpeedAfterAnEngineRoundTrip)
{
    Form1 &f = startWith(Engine::Default);
    f.Form2.SlowRate.click();
    for (tk::OptionButton *option : {&f.Option3, &f.Option4}) {
        option->setValue(true);
        option->events().mouseUp(-1, tk::LeftButton, 0, 30, 30);
    }
    ASSERT_FALSE(f.Option3.value());
    expectSpeed(f, 0.5);
}

// A right press on a play button opens 右键菜单 under the default engine only, and never plays
// or pauses; another button opens nothing.
TEST_F(PlaySpeedTest, ARightPressOnAPlayButtonOpensTheSpeedMenu)
{
    for (Engine engine : {Engine::Default, Engine::Backup}) {
        Form1 &f = startWith(engine);
        for (tk::CommandButton *b :
             {&f.SenPlayCommand, &f.WriteReadCommand, &f.VideoPlayCommand, &f.SoftwareVoiceCommand,
              &f.WriteSenPlayCommand, &f.WordReadCommand, &f.Command8}) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(fixture::engineName(engine), b->caption()).toStdString());
            modal().clearRecord();
            b->events().mouseDown(-1, tk::LeftButton, 0, 10, 10);
            EXPECT_EQ(modal().count(ScriptedModalHost::Kind::PopupMenu), 0);
            b->events().mouseDown(-1, tk::RightButton, 0, 10, 10);
            const bool menu = engine == Engine::Default;
            ASSERT_EQ(modal().count(ScriptedModalHost::Kind::PopupMenu), menu ? 1 : 0);
            if (menu) {
                EXPECT_EQ(modal().last(ScriptedModalHost::Kind::PopupMenu).menuName, QStringLiteral("RightMenu"));
                EXPECT_EQ(modal().last(ScriptedModalHost::Kind::PopupMenu).checkedItems(),
                          QStringList{QStringLiteral("NormalPlay")});
            }
            EXPECT_FALSE(playing(f));
        }
        form.reset();
    }
}

TEST_F(PlaySpeedTest, TheShortcutItemTellsWhereTheSpeedIsChosen)
{
    Form1 &f = startWith(Engine::Default);
    f.Form2.RateSet.click();
    const auto &box = modal().last(ScriptedModalHost::Kind::MessageBox);
    EXPECT_EQ(box.title, QStringLiteral("提示"));
    EXPECT_EQ(box.prompt,
              QStringLiteral("鼠标右键点击页面空白处，在弹出的菜单中可进行调节，其他界面可鼠标右键点击“朗读”按钮，"
                             "听写界面中可直接按F11键。"));
    EXPECT_EQ(box.buttons, tk::vbOKOnly | tk::vbInformation);
    expectSpeed(f, 1.0);
}

} // namespace
