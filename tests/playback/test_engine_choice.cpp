// The engine choice: both switches (during continuous play too), what each leaves behind (the
// option, VoiceEngine and Set.dat field 34 in agreement, the players that exist, sentence 1 in
// the new unit, continuous play measured in it), the failed switch with its message and help
// page, and the panel's openers.
#include "tests/playback/media_fixture.h"

namespace {

using harness::ScriptedModalHost;
using media_test::EachEngineInMedia;
using media_test::Engine;
using media_test::MediaModeTest;
using media_test::setDat;

QString field(const QString &setDatText, int n)
{
    return setDatText.split(QLatin1Char('/')).value(n - 1);
}

class EngineChoiceTest : public MediaModeTest {
protected:
    // The learner's release on an option: the click selects it, then the release arrives.
    void release(tk::OptionButton &option, int button = tk::LeftButton)
    {
        if (button == tk::LeftButton)
            option.setValue(true);
        option.events().mouseUp(-1, button, 0, 30, 30);
    }
    QString savedEngine() { return field(folder.readText(QStringLiteral("SETTING/Set.dat")), 34); }
    qsizetype logIndex(const QString &call) { return engines.log.indexOf(call); }
};

// A switch during continuous play stops it first, as a change of mode does; the default players
// are paused before the backup engine opens the recording; sentence 1 is then read once in
// milliseconds, and play goes on from there measured in milliseconds.
TEST_F(EngineChoiceTest, ToTheBackupEngineDuringContinuousPlay)
{
    Form1 &f = startInMedia(Engine::Default, 2);
    clock().advance(300);
    ASSERT_TRUE(f.AllReadTimer.enabled());
    f.Picture14.setVisible(true);
    engines.log.clear();
    release(f.Option3);

    // player1 is the small video's, player2 the main one.
    const qsizetype opened = logIndex(QStringLiteral("mci1.Command=Open"));
    ASSERT_GE(opened, 0);
    for (const char *player : {"player1", "player2"}) {
        const qsizetype paused = logIndex(QString::fromLatin1(player) + QStringLiteral(".pause()"));
        ASSERT_GE(paused, 0) << player;
        EXPECT_LT(paused, opened) << engines.log.join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_FALSE(f.VoiceForm.exists());
    EXPECT_FALSE(f.VideoForm.exists());
    EXPECT_EQ(f.VoiceEngine, QStringLiteral("1"));
    EXPECT_EQ(savedEngine(), QStringLiteral("1"));
    EXPECT_FALSE(f.Picture14.visible());
    EXPECT_FALSE(f.Form2.PlayRate.visible());
    EXPECT_EQ(f.SenIndex, 1);
    EXPECT_EQ(f.SenStart, 500);
    EXPECT_EQ(f.SenEnd, 1500);
    EXPECT_EQ(f.MediaStart, 500);
    EXPECT_EQ(f.MediaLength, 4000);
    EXPECT_FALSE(f.AllReadTimer.enabled());
    EXPECT_TRUE(f.ReadTimer.enabled()) << "media mode reads the sentence shown";
    EXPECT_TRUE(f.VideoReadCommand.visible());

    Watch w(*this, f);
    w.run(1100);
    EXPECT_EQ(w.events, QStringList({"sound off @1001"})) << w.events.join(QLatin1Char('\n')).toStdString();
    f.VideoReadCommand_Click();
    EXPECT_EQ(f.SenIndex, 1) << "the end of sentence 1 is not the end of the lesson";
    w.look();
    w.events.clear();
    w.run(3200);
    // From where sentence 1 was paused, just past its end, to the end of the lesson.
    EXPECT_EQ(w.events, QStringList({"sen 2 @1110", "sen 3 @2600", "pause @4100", "sound off @4100"}))
        << w.events.join(QLatin1Char('\n')).toStdString();
}

TEST_F(EngineChoiceTest, ToTheDefaultEngineDuringContinuousPlay)
{
    Form1 &f = startInMedia(Engine::Backup, 2);
    clock().advance(300);
    ASSERT_TRUE(f.AllReadTimer.enabled());
    f.Picture14.setVisible(true);
    engines.log.clear();
    release(f.Option4);

    ASSERT_TRUE(f.VoiceForm.exists());
    ASSERT_TRUE(f.VideoForm.exists());
    EXPECT_EQ(f.WmpEnable, 1);
    EXPECT_TRUE(f.VoiceForm.visible()) << "the big player over the video area";
    const qsizetype stopped = logIndex(QStringLiteral("mci1.Command=stop"));
    const qsizetype closed = logIndex(QStringLiteral("mci1.Command=close"));
    ASSERT_GE(stopped, 0);
    EXPECT_LT(stopped, closed);
    EXPECT_LT(closed, logIndex(QStringLiteral("player2.setUrl(") + recording() + QLatin1Char(')')));
    EXPECT_EQ(f.VoiceEngine, QStringLiteral("2"));
    EXPECT_EQ(savedEngine(), QStringLiteral("2"));
    EXPECT_FALSE(f.Picture14.visible());
    EXPECT_TRUE(f.Form2.PlayRate.visible());
    EXPECT_EQ(f.SenIndex, 1);
    EXPECT_EQ(f.SenStart, 0.5);
    EXPECT_EQ(f.SenEnd, 1.5);
    EXPECT_EQ(f.MediaStart, 0.5);
    EXPECT_EQ(f.MediaLength, 4.0);
    EXPECT_EQ(f.VoicePosition, 0);
    EXPECT_FALSE(f.AllReadTimer.enabled());
    EXPECT_TRUE(playing(f));
    EXPECT_EQ(seconds(f), 0.5);
    EXPECT_EQ(mci(f).mode(), media::MciDevice::Mode::NotOpen);
}

// A video book: under the backup engine its picture is drawn in the video area in media mode and
// in the floating box in any other mode.
TEST_F(EngineChoiceTest, TheBackupEngineDrawsAVideoBookWhereTheModeWantsIt)
{
    folder.writeGbk(QStringLiteral("Book/走遍美国/1.dat"), fixture::lessonText({fixture::record("Hi", "你好", 1, 2)}));
    folder.writeBytes(QStringLiteral("Sound/走遍美国/1.wmv"), QByteArrayLiteral("0&"));
    int node = 0;
    for (const BookEntry &b : BookCatalog())
        if (b.BookName == QStringLiteral("走遍美国"))
            node = b.root + 1;
    for (int mode : {5, 2}) {
        SCOPED_TRACE(mode);
        folder.writeGbk(QStringLiteral("SETTING/Set.dat"),
                        setDat({{1, QString::number(node)}, {2, "1"}, {3, QString::number(mode)}, {34, "2"}}));
        Form1 &f = start();
        ASSERT_FALSE(f.Option3.value());
        release(f.Option3);
        EXPECT_EQ(f.MMControl2->displayWindow(), mode == 5 ? &f.Picture9 : &f.Picture12);
        EXPECT_EQ(f.Picture13.visible(), mode != 5);
        EXPECT_FALSE(f.Picture6.visible());
        form.reset();
    }
}

// The default engine cannot start: the backup engine stays in use with its recording, sentence
// and reading as they were, the panel stays open, the learner is told and shown the help page,
// and Set.dat is written with the unchanged choice.
TEST_F(EngineChoiceTest, AFailedSwitchKeepsTheBackupEngine)
{
    engines.playerCreatable = false;
    Form1 &f = startWith(Engine::Backup);
    show(f, LearnMode::SentenceStudy, 3);
    f.SenPlayCommand_Click();
    clock().advance(300);
    f.Picture14.setVisible(true);
    folder.remove(QStringLiteral("SETTING/Set.dat"));
    engines.log.clear();
    modal().answerBox(tk::vbOK);
    release(f.Option4);

    EXPECT_TRUE(f.Option3.value());
    EXPECT_FALSE(f.Option4.value());
    EXPECT_FALSE(f.VoiceForm.exists());
    EXPECT_FALSE(f.VideoForm.exists());
    const auto &box = modal().last(ScriptedModalHost::Kind::MessageBox);
    EXPECT_EQ(box.title, QStringLiteral("提示"));
    EXPECT_EQ(box.prompt,
              QStringLiteral("您系统中的mpv播放库（libmpv）发音引擎出现问题，默认发音引擎无法使用，您可以在点击“确定”"
                             "后查看修复方法，完成修复后再点击“默认引擎”选项。"));
    EXPECT_EQ(box.buttons, tk::vbOKOnly | tk::vbInformation);
    ASSERT_EQ(env.shell.calls.size(), 1u);
    EXPECT_EQ(env.shell.calls[0].url, QUrl(QStringLiteral("https://www.kolvane.org/help/engine.html")));
    EXPECT_TRUE(f.Picture14.visible());
    EXPECT_FALSE(f.Form2.PlayRate.visible());
    EXPECT_EQ(f.SenIndex, 3);
    EXPECT_TRUE(f.ReadTimer.enabled());
    EXPECT_TRUE(playing(f));
    for (const QString &call : engines.log)
        EXPECT_FALSE(call.startsWith(QStringLiteral("mci1."))) << call.toStdString();
    EXPECT_EQ(savedEngine(), QStringLiteral("1"));
}

// The help page is the built-in one unless \SETTING\EngineHelp.dat names another https page.
TEST_F(EngineChoiceTest, TheHelpPageCanOnlyBeAnotherHttpsPage)
{
    engines.playerCreatable = false;
    const struct {
        const char *setting;
        const char *opened;
    } cases[] = {
        {"https://help.example.org/engine", "https://help.example.org/engine"},
        {"  https://help.example.org/a?b=1 \n", "https://help.example.org/a?b=1"},
        {"file:///etc/passwd", "https://www.kolvane.org/help/engine.html"},
        {"http://help.example.org/", "https://www.kolvane.org/help/engine.html"},
        {"", "https://www.kolvane.org/help/engine.html"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.setting);
        folder.writeGbk(QStringLiteral("SETTING/EngineHelp.dat"), QString::fromUtf8(c.setting));
        Form1 &f = startWith(Engine::Backup);
        env.shell.calls.clear();
        modal().answerBox(tk::vbOK);
        release(f.Option4);
        ASSERT_EQ(env.shell.calls.size(), 1u);
        EXPECT_EQ(env.shell.calls[0].url, QUrl(QString::fromUtf8(c.opened)));
        form.reset();
    }
}

// A release over the option already selected runs that switch again: the recording is opened
// again, sentence 1 shown and read, the settings written. A release of another button, which
// selects nothing, switches nothing.
class SwitchAgain : public EachEngineInMedia {};

TEST_P(SwitchAgain, AReleaseOverTheSelectedOptionSwitchesAgain)
{
    Form1 &f = startInMedia(GetParam(), 3);
    tk::OptionButton &selected = GetParam() == Engine::Backup ? f.Option3 : f.Option4;
    folder.remove(QStringLiteral("SETTING/Set.dat"));
    selected.events().mouseUp(-1, tk::RightButton, 0, 30, 30);
    EXPECT_EQ(f.SenIndex, 3);
    EXPECT_FALSE(folder.exists(QStringLiteral("SETTING/Set.dat")));
    engines.log.clear();
    selected.events().mouseUp(-1, tk::LeftButton, 0, 30, 30);
    EXPECT_EQ(f.SenIndex, 1);
    EXPECT_TRUE(f.ReadTimer.enabled());
    EXPECT_TRUE(folder.exists(QStringLiteral("SETTING/Set.dat")));
    const QString open = GetParam() == Engine::Backup
                             ? QStringLiteral("mci1.Command=Open")
                             : QStringLiteral("player2.setUrl(") + recording() + QLatin1Char(')');
    EXPECT_TRUE(engines.log.contains(open)) << engines.log.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(f.Option3.value(), GetParam() == Engine::Backup);
    EXPECT_EQ(f.VoiceForm.exists(), GetParam() == Engine::Default);
}

INSTANTIATE_TEST_SUITE_P(Engines, SwitchAgain, ::testing::Values(Engine::Backup, Engine::Default),
                         [](const auto &info) { return std::string(fixture::engineName(info.param)); });

// The panel opens from 选择发音引擎 of the full text's menu and from the link 语音选项, which gives way
// under the press and, over the media panel, takes the big player window out of the panel's way;
// the close box brings it back.
TEST_F(EngineChoiceTest, ThePanelsOpenersAndCloseBox)
{
    Form1 &f = startInMedia(Engine::Default);
    f.Form2.SelectPlayer.click();
    EXPECT_TRUE(f.Picture14.visible());
    f.Command12_Click(4);
    EXPECT_FALSE(f.Picture14.visible());

    ASSERT_TRUE(f.VoiceForm.visible());
    const double left = f.EngineLinkLabel.left();
    const double top = f.EngineLinkLabel.top();
    f.EngineLinkLabel_MouseDown(1, 0, 10, 10);
    EXPECT_EQ(f.EngineLinkLabel.left(), left + 15);
    EXPECT_EQ(f.EngineLinkLabel.top(), top + 15);
    f.EngineLinkLabel_MouseUp(1, 0, 10, 10);
    EXPECT_EQ(f.EngineLinkLabel.left(), left);
    EXPECT_EQ(f.EngineLinkLabel.top(), top);
    EXPECT_FALSE(f.VoiceForm.visible());
    EXPECT_TRUE(f.Picture14.visible());
    f.Command12_Click(4);
    EXPECT_TRUE(f.VoiceForm.visible());
}

TEST_F(EngineChoiceTest, DebugPanelAfterSwitch)
{
    Form1 &f = startInMedia(Engine::Default);
    f.show();
    f.Form2.SelectPlayer.click();
    release(f.Option3);
    f.Form2.SelectPlayer.click();
    EXPECT_TRUE(f.Picture14.visible());
    EXPECT_TRUE(f.Picture14.widget()->isVisible());
    EXPECT_TRUE(f.Picture14.widget()->isVisibleTo(f.widget()));
    qDebug() << f.Picture14.widget()->geometry() << f.Picture14.widget()->parentWidget();
}

} // namespace
