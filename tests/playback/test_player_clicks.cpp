// The mouse on the pictures of the video: a left click on the big video (or on the backup
// engine's display) plays or pauses, a right press on the big video opens the speed menu and
// nothing else, a move over it closes the markers' tip, and the backup engine's floating box is
// dragged with the left button alone.
#include "tests/playback/media_fixture.h"

namespace {

using harness::ScriptedModalHost;
using media_test::Engine;
using media_test::MediaModeTest;

class PlayerClicksTest : public MediaModeTest {
protected:
    // A press and release on the big video with one button.
    void clickVideo(Form1 &f, int button)
    {
        tk::Events &e = f.VoiceForm->WindowsMediaPlayer1->videoSurface().events();
        e.mouseDown(-1, button, 0, 300, 300);
        if (e.mouseUp)
            e.mouseUp(-1, button, 0, 300, 300);
        e.click(-1);
    }
};

TEST_F(PlayerClicksTest, ALeftClickOnTheBigVideoPlaysOrPauses)
{
    Form1 &f = startInMedia(Engine::Default);
    ASSERT_TRUE(f.AllReadTimer.enabled());
    f.WordPicture.setVisible(true);
    clickVideo(f, tk::LeftButton);
    EXPECT_FALSE(playing(f));
    EXPECT_FALSE(f.AllReadTimer.enabled());
    EXPECT_TRUE(f.VideoReadCommand.visible());
    EXPECT_FALSE(f.WordPicture.visible());
    clock().advance(500);
    clickVideo(f, tk::LeftButton);
    EXPECT_TRUE(playing(f));
    EXPECT_TRUE(f.AllReadTimer.enabled());
    EXPECT_TRUE(f.VideoPauseCommand.visible());
}

// A click on the video must not take the keyboard from the main window, or F11 and the sentence
// keys would stop working until the learner clicked the main window; the windows made anew by
// the way back from the backup engine are no different.
TEST_F(PlayerClicksTest, ThePlayerWindowsLeaveTheKeysWithTheMainWindow)
{
    Form1 &f = startInMedia(Engine::Default);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        for (tk::Form *w : {static_cast<tk::Form *>(f.VoiceForm.get()), static_cast<tk::Form *>(f.VideoForm.get())}) {
            ASSERT_NE(w, nullptr);
            EXPECT_TRUE(w->widget()->windowFlags() & Qt::WindowDoesNotAcceptFocus) << w->name().toStdString();
        }
        for (tk::OptionButton *option : {&f.Option3, &f.Option4}) {
            option->setValue(true);
            option->events().mouseUp(-1, tk::LeftButton, 0, 30, 30);
        }
    }
}

TEST_F(PlayerClicksTest, ARightPressOnTheBigVideoOpensTheSpeedMenuOnly)
{
    Form1 &f = startInMedia(Engine::Default);
    modal().chooseItem(QStringLiteral("SlowPlay"));
    clickVideo(f, tk::RightButton);
    ASSERT_EQ(modal().count(ScriptedModalHost::Kind::PopupMenu), 1);
    EXPECT_EQ(modal().last(ScriptedModalHost::Kind::PopupMenu).menuName, QStringLiteral("RightMenu"));
    EXPECT_EQ(f.mainPlayer()->rate(), 0.5);
    EXPECT_TRUE(playing(f)) << "the right button neither plays nor pauses";
    EXPECT_TRUE(f.AllReadTimer.enabled());
}

TEST_F(PlayerClicksTest, AMoveOverTheBigVideoClosesTheMarkersTip)
{
    Form1 &f = startInMedia(Engine::Default);
    f.Label3_MouseMove(2, 0, 0, 10, 10);
    ASSERT_TRUE(f.Picture5.visible());
    f.VoiceForm->WindowsMediaPlayer1->videoSurface().events().mouseMove(-1, 0, 0, 50, 50);
    EXPECT_FALSE(f.Picture5.visible());
}

TEST_F(PlayerClicksTest, AClickOnTheBackupDisplayPlaysOrPauses)
{
    Form1 &f = startInMedia(Engine::Backup);
    f.Picture9.events().click(-1);
    EXPECT_FALSE(playing(f));
    EXPECT_TRUE(f.VideoReadCommand.visible());
    f.Picture9.events().click(-1);
    EXPECT_TRUE(playing(f));
    EXPECT_TRUE(f.VideoPauseCommand.visible());
}

TEST_F(PlayerClicksTest, TheFloatingBoxIsDraggedWithTheLeftButtonAlone)
{
    Form1 &f = startWith(Engine::Backup);
    const double left = f.Picture13.left();
    const double top = f.Picture13.top();
    f.Picture13.events().mouseDown(-1, tk::RightButton, 0, 300, 200);
    f.Picture13.events().mouseMove(-1, tk::RightButton, 0, 900, 500);
    EXPECT_EQ(f.Picture13.left(), left);
    EXPECT_EQ(f.Picture13.top(), top);
    f.Picture13.events().mouseDown(-1, tk::LeftButton, 0, 300, 200);
    f.Picture13.events().mouseMove(-1, tk::LeftButton, 0, 900, 500);
    EXPECT_EQ(f.Picture13.left(), left + 600);
    EXPECT_EQ(f.Picture13.top(), top + 300);
    // Two buttons held move nothing either.
    f.Picture13.events().mouseMove(-1, tk::LeftButton | tk::RightButton, 0, 1500, 500);
    EXPECT_EQ(f.Picture13.left(), left + 600);
}

} // namespace
