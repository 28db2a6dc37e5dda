// The default engine's player windows on the main window: owned by it as tool windows, placed
// once the main window has its place on the screen and again when it is activated or moved,
// and shown again by the rule of mode and book after a minimise.
#include "form1_fixture.h"

#include "core/book_catalog.h"

#include <QCoreApplication>
#include <QWindow>

namespace {

using fixture::Form1Test;
using fixture::lessonText;
using fixture::record;
using fixture::setDat;

int firstLessonNode(const QString &book)
{
    for (const BookEntry &b : BookCatalog())
        if (b.BookName == book)
            return b.root + 1;
    return 0;
}

// Which window shows, by the book (video or not) and the mode.
struct ShownWindows {
    bool video;
    int mode;
    bool voiceForm, videoForm;
};
const ShownWindows kShownWindows[] = {
    {true, 2, false, true}, {true, 5, true, false}, {false, 5, true, false}, {false, 2, false, false}};

class PlayerWindowsTest : public Form1Test {
protected:
    void SetUp() override
    {
        Form1Test::SetUp();
        folder.writeGbk(QStringLiteral("Book/走遍美国/1.dat"),
                        lessonText({record("Hi Richard", "你好，理查德", 1, 2)}));
        folder.writeBytes(QStringLiteral("Sound/走遍美国/1.wmv"), QByteArrayLiteral("0&"));
    }
    // The default engine, a lesson of the video book or of the first book, in a mode.
    Form1 &startIn(bool video, int mode)
    {
        const int node = video ? firstLessonNode(QStringLiteral("走遍美国")) : 2;
        folder.writeGbk(QStringLiteral("SETTING/Set.dat"),
                        setDat({{1, QString::number(node)}, {2, "1"}, {3, QString::number(mode)}, {34, "2"}}));
        Form1 &f = start();
        EXPECT_FALSE(f.Option3.value());
        EXPECT_TRUE(f.LessonLoaded);
        return f;
    }
    static bool onScreen(const tk::Form *w) { return w && w->widget()->isVisible(); }
    static void expectPlaced(Form1 &f)
    {
        EXPECT_EQ(f.VideoForm->left(), f.left() + 90);
        EXPECT_EQ(f.VideoForm->top(), f.top() + 1560);
        EXPECT_EQ(f.VoiceForm->left(), f.left() + f.VideoModePicture.left() + 75);
        EXPECT_EQ(f.VoiceForm->top(), f.top() + 1920);
        EXPECT_EQ(f.VoiceForm->width(), f.Picture8.width());
        EXPECT_EQ(f.VoiceForm->height(), f.Picture8.height());
    }
};

TEST_F(PlayerWindowsTest, BothAreToolWindowsOwnedByTheMainWindow)
{
    Form1 &f = startIn(true, 2);
    ASSERT_TRUE(f.VoiceForm.exists() && f.VideoForm.exists());
    f.show();
    for (tk::Form *w : {static_cast<tk::Form *>(f.VoiceForm.get()), static_cast<tk::Form *>(f.VideoForm.get())}) {
        SCOPED_TRACE(w->name().toStdString());
        EXPECT_EQ(w->owner(), &f);
        EXPECT_FALSE(w->showInTaskbar());
        EXPECT_EQ(w->borderStyle(), 0);
        EXPECT_EQ(w->widget()->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    }
    ASSERT_NE(f.VideoForm->widget()->windowHandle(), nullptr);
    EXPECT_EQ(f.VideoForm->widget()->windowHandle()->transientParent(), f.widget()->windowHandle());
    // The switch to the backup engine takes them away with the main window still there.
    f.UnloadPlayerWindows();
    EXPECT_TRUE(f.visible());
}

// The start arranges the windows for the saved mode while the main window still stands where
// it was built; they appear over their panels once it has its place on the screen.
TEST_F(PlayerWindowsTest, TheStartShowsThemWithTheMainWindowInTheirPlaces)
{
    for (const ShownWindows &c : kShownWindows) {
        SCOPED_TRACE(QStringLiteral("video %1 mode %2").arg(c.video).arg(c.mode).toStdString());
        Form1 &f = startIn(c.video, c.mode);
        // Nothing on the screen before the main window.
        EXPECT_FALSE(onScreen(f.VoiceForm.get()));
        EXPECT_FALSE(onScreen(f.VideoForm.get()));
        EXPECT_EQ(f.VoiceForm.visible(), c.voiceForm);
        EXPECT_EQ(f.VideoForm.visible(), c.videoForm);
        f.move(4500, 3000, f.width(), f.height()); // where the first show centres it
        f.show();
        EXPECT_EQ(onScreen(f.VoiceForm.get()), c.voiceForm);
        EXPECT_EQ(onScreen(f.VideoForm.get()), c.videoForm);
        expectPlaced(f);
        form.reset();
    }
}

TEST_F(PlayerWindowsTest, TheyFollowEveryMoveAndArePlacedOnActivation)
{
    Form1 &f = startIn(true, 2);
    f.show();
    QCoreApplication::processEvents();
    clock().advance(100);
    // Moved by the window manager: the windows go along.
    f.widget()->move(f.widget()->x() + 40, f.widget()->y() + 30);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.VideoForm->left(), f.left() + 90);
    EXPECT_EQ(f.VideoForm->top(), f.top() + 1560);
    EXPECT_EQ(f.VoiceForm->left(), f.left() + f.VideoModePicture.left() + 75);
    // Put off their places by anything else: the next activation puts them back, the big one
    // with the video area's size.
    f.VideoForm.move(0, 0);
    f.VoiceForm.move(0, 0, 300, 300);
    f.Form1_Activate();
    expectPlaced(f);
}

// After a minimise the rule of mode and book shows the right window again, at once and once
// more 100 ms later, for a book without video too.
TEST_F(PlayerWindowsTest, ARestoreShowsTheRightWindowAgain)
{
    for (const ShownWindows &c : kShownWindows) {
        SCOPED_TRACE(QStringLiteral("video %1 mode %2").arg(c.video).arg(c.mode).toStdString());
        Form1 &f = startIn(c.video, c.mode);
        f.show();
        clock().advance(100); // the show's own resize
        ASSERT_FALSE(f.Timer8.enabled());
        f.MiniCommand_Click();
        EXPECT_FALSE(f.VoiceForm.visible());
        EXPECT_FALSE(f.VideoForm.visible());
        EXPECT_FALSE(f.Timer8.enabled());
        f.setWindowState(tk::Form::Normal);
        EXPECT_EQ(f.VoiceForm.visible(), c.voiceForm);
        EXPECT_EQ(f.VideoForm.visible(), c.videoForm);
        expectPlaced(f);
        EXPECT_TRUE(f.Timer8.enabled());
        f.VoiceForm.hide();
        f.VideoForm.hide();
        clock().advance(100);
        EXPECT_FALSE(f.Timer8.enabled());
        EXPECT_EQ(f.VoiceForm.visible(), c.voiceForm);
        EXPECT_EQ(f.VideoForm.visible(), c.videoForm);
        form.reset();
    }
}

// A minimise that does not come from the window's own button hides them too.
TEST_F(PlayerWindowsTest, AMinimiseFromOutsideHidesThem)
{
    Form1 &f = startIn(true, 2);
    f.show();
    clock().advance(100);
    ASSERT_TRUE(onScreen(f.VideoForm.get()));
    f.setWindowState(tk::Form::Minimized);
    EXPECT_FALSE(f.VideoForm.visible());
    EXPECT_FALSE(f.Timer8.enabled());
}

// The results panel and the engine panel lie in the main window, under the player windows: a
// window that one of them meets gives way while the panel is open, its player playing on, and
// comes back where the mode puts it once the panel closes.
TEST_F(PlayerWindowsTest, AnOpenPanelHidesTheWindowsItMeetsAndTheirPlayersPlayOn)
{
    Form1 &f = startIn(true, LearnMode::DictationTest);
    f.show();
    clock().advance(100);
    ASSERT_TRUE(onScreen(f.VideoForm.get()));
    media::Player *small = f.smallVideoPlayer();
    ASSERT_NE(small, nullptr);
    f.VoicePlay();
    const double from = small->currentPosition();

    f.ShowResults();
    EXPECT_FALSE(onScreen(f.VideoForm.get()));
    clock().advance(300);
    EXPECT_TRUE(small->isPlaying());
    EXPECT_GT(small->currentPosition(), from);
    // Whatever shows or places it meanwhile, it waits: an activation, the resize timer, a move.
    f.Form1_Activate();
    f.Timer8_Timer();
    f.widget()->move(f.widget()->x() + 40, f.widget()->y() + 30);
    QCoreApplication::processEvents();
    EXPECT_FALSE(onScreen(f.VideoForm.get()));
    // The panel stays open over a change of mode: the big video of media mode waits as well.
    f.TabImage_Click(LearnMode::Media);
    EXPECT_FALSE(onScreen(f.VoiceForm.get()));
    EXPECT_FALSE(onScreen(f.VideoForm.get()));
    f.CloseResults();
    EXPECT_TRUE(onScreen(f.VoiceForm.get()));
    EXPECT_FALSE(onScreen(f.VideoForm.get()));
    expectPlaced(f);

    // The engine panel over the big video hides it until its close box.
    f.SelectPlayer_Click();
    EXPECT_FALSE(onScreen(f.VoiceForm.get()));
    f.Command12_Click(4);
    EXPECT_TRUE(onScreen(f.VoiceForm.get()));
    // Away from the small video it leaves that one alone; the results panel does not.
    f.TabImage_Click(LearnMode::SentenceStudy);
    ASSERT_TRUE(onScreen(f.VideoForm.get()));
    f.SelectPlayer_Click();
    EXPECT_TRUE(onScreen(f.VideoForm.get()));
    f.Command12_Click(4);
    f.Image1_Click();
    EXPECT_FALSE(onScreen(f.VideoForm.get()));
    f.ExitResultsCommand.raiseClick();
    EXPECT_TRUE(onScreen(f.VideoForm.get()));
    expectPlaced(f);
}

TEST_F(PlayerWindowsTest, UnderTheBackupEngineNothingShowsAWindow)
{
    folder.writeGbk(QStringLiteral("SETTING/Set.dat"),
                    setDat({{1, QString::number(firstLessonNode(QStringLiteral("走遍美国")))}, {3, "5"}, {34, "1"}}));
    Form1 &f = start();
    ASSERT_TRUE(f.Option3.value());
    f.show();
    f.Form1_Activate();
    f.MiniCommand_Click();
    f.setWindowState(tk::Form::Normal);
    clock().advance(100);
    EXPECT_FALSE(f.VoiceForm.exists());
    EXPECT_FALSE(f.VideoForm.exists());
    EXPECT_EQ(f.VoiceForm.Left, 0);
    EXPECT_FALSE(f.Timer8.enabled());
}

} // namespace
