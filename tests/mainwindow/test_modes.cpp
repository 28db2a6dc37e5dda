// The mode tabs: one panel shown per mode, the reading stopped and the player paused by every
// switch, the video display and the lesson tree arranged for engine, book and mode, the hover
// marker, and the control each mode gives the keyboard focus to.
#include "playback_fixture.h"

#include "core/book_catalog.h"

#include <QApplication>
#include <QWidget>

namespace {

using fixture::EachEngine;
using fixture::Engine;
using fixture::Form1Test;
using fixture::PlaybackTest;
using fixture::panelsByMode;

// Opens a lesson as a click in the tree does: selection first, then the handler. A failed ASSERT
// returns from this helper alone, so the calling test runs on and its own checks fail after it.
void open(Form1 &f, int node)
{
    ASSERT_TRUE(f.TreeView1.setSelectedItem(node));
    f.TreeView1_NodeClick(*f.TreeView1.nodes().item(node));
}

// Clicks through the nine tabs and compares all nine panels after each click, so a panel left over
// from the previous mode is noticed. The order jumps about, and the repeated 5 covers a click on
// the tab that is already current.
TEST_F(Form1Test, EachTabShowsItsPanelAloneUnderItsMarker)
{
    Form1 &f = start();
    const auto panels = panelsByMode(f);
    for (int tab : {1, 3, 2, 8, 6, 9, 4, 7, 5, 5}) {
        // Both looks are set opposite to what tabs 4 and 8 must produce, so the checks below can
        // pass for those tabs only through the switch itself.
        f.WriteWordText.setVisible(false);
        f.SetRecallLook(1, false);
        f.TabImage_Click(tab);
        EXPECT_EQ(f.ModeIndex, tab);
        EXPECT_EQ(f.CurrentSelectImage.left(), f.TabImage[tab].left()) << tab;
        for (int m = 1; m <= 9; ++m)
            EXPECT_EQ(panels[m]->visible(), m == tab) << "tab " << tab << " panel " << m;
        // The dictation test starts its sentence again, recall hides its words again.
        EXPECT_EQ(f.WriteWordText.visible(), tab == 4) << tab;
        // A recall word is hidden by giving it the colour of its background; equal colours
        // therefore mean hidden.
        EXPECT_EQ(f.ClickWordLabel[1].foreColor() == f.ClickWordLabel[1].backColor(), tab == 8) << tab;
    }
    // Dictation test and free spelling share one place.
    EXPECT_EQ(f.WriteWordModePicture.left(), f.WriteModePicture.left());
    EXPECT_EQ(f.WriteWordModePicture.top(), f.WriteModePicture.top());
    EXPECT_EQ(f.TabImage[4].left(), f.TabImage[7].left());
    // The tree column's backing reaches the panels' bottom.
    EXPECT_EQ(f.Label1[Label1Index::TreeBacking].height(), f.AllWordModePicture.height() + 15);

    // A mode outside the tabs changes no panel, but the rest of the switch still runs.
    f.ModeIndex = 0;
    // A running timer and a visible word box give the rest of the switch something to undo, while
    // the panel of tab 5, the last one clicked, has to stay.
    f.Timer3.setEnabled(true);
    f.WordPicture.setVisible(true);
    f.ApplyMode();
    EXPECT_TRUE(f.VideoModePicture.visible());
    EXPECT_FALSE(f.WordPicture.visible());
    EXPECT_FALSE(f.Timer3.enabled());
}

// Runs once for each engine. Before every switch the whole reading state is set up by hand, so a
// timer or button that the switch forgets stays as it was and fails its check.
TEST_P(EachEngine, ASwitchStopsEveryReadingTimerAndPausesWithoutPlaying)
{
    Form1 &f = startWith(GetParam());
    f.SenReadCount = 3;
    show(f, 2, 2);
    // The second 3 switches to the mode that is already current, which must stop the reading just
    // the same.
    for (int tab : {3, 3, 2, 5}) {
        f.SenPlayCommand_Click();
        ASSERT_TRUE(playing(f));
        // ReadTimer is missing from this list because it is left as the play command put it; the
        // loop after the switch checks it with the others.
        for (tk::Timer *t : {&f.AllReadTimer, &f.Timer3, &f.Timer4, &f.Timer5, &f.Timer6, &f.Timer7})
            t->setEnabled(true);
        f.CurrentReadCount = 2;
        // Puts the two buttons in their playing state, the pause button in place of the read
        // button.
        f.VideoReadCommand.setVisible(false);
        f.VideoPauseCommand.setVisible(true);

        f.TabImage_Click(tab);

        for (tk::Timer *t : {&f.ReadTimer, &f.AllReadTimer, &f.Timer3, &f.Timer4, &f.Timer5, &f.Timer6, &f.Timer7})
            EXPECT_FALSE(t->enabled()) << tab << " " << t->name().toStdString();
        EXPECT_EQ(f.CurrentReadCount, 0) << tab;
        EXPECT_FALSE(playing(f)) << tab;
        EXPECT_TRUE(f.VideoReadCommand.visible()) << tab;
        EXPECT_FALSE(f.VideoPauseCommand.visible()) << tab;
        // Nothing starts later either, in a mode that reads every sentence it enters.
        clock().advance(3000);
        EXPECT_FALSE(playing(f)) << tab;
        EXPECT_EQ(f.SenIndex, 2) << tab;
    }
}

// The captions themselves hold the reading state: 停止朗读 on the first button means a full-text
// reading is under way, and 继续朗读 on the second means it is paused.
TEST_F(Form1Test, ASwitchDuringFullTextReadingLeavesItPaused)
{
    Form1 &f = start();
    f.AllReadCommand.setCaption(QStringLiteral("停止朗读"));
    f.PauseReadCommand.setCaption(QStringLiteral("暂停朗读"));
    f.TabImage_Click(2);
    EXPECT_EQ(f.AllReadCommand.caption(), QStringLiteral("停止朗读"));
    EXPECT_EQ(f.PauseReadCommand.caption(), QStringLiteral("继续朗读"));
    // With 全文朗读 showing no reading is under way, so the switch has nothing to pause and the second
    // caption stays.
    f.AllReadCommand.setCaption(QStringLiteral("全文朗读"));
    f.PauseReadCommand.setCaption(QStringLiteral("暂停朗读"));
    f.TabImage_Click(1);
    EXPECT_EQ(f.PauseReadCommand.caption(), QStringLiteral("暂停朗读"));
}

// Walks a table of engine, kind of book and mode. The start, the opening of the lesson and the tab
// click come in that order for each row, since the arrangement depends on all three.
TEST_F(PlaybackTest, TheVideoDisplayAndTheTreeFollowEngineBookAndMode)
{
    folder.writeGbk(QStringLiteral("Book/走遍美国/1.dat"),
                    fixture::lessonText({fixture::record("Hi Richard", "你好，理查德", 1, 2)}));
    folder.writeBytes(QStringLiteral("Sound/走遍美国/1.wmv"), QByteArrayLiteral("0&"));
    // Searches the catalogue for the book's root, because the node number depends on the lengths
    // of the books before it; its first lesson is the node after the root.
    int videoNode = 0;
    for (const BookEntry &b : BookCatalog())
        if (b.BookName == QStringLiteral("走遍美国"))
            videoNode = b.root + 1;
    struct Case {
        Engine engine;
        bool video;
        int mode;
        bool box, voiceForm, videoForm, smallPanel;
        // The tree's top in twips: 1560 normally, 3885 when the small panel takes the 2325 twips
        // above it.
        double treeTop;
    };
    const Case cases[] = {
        {Engine::Backup, false, 2, false, false, false, false, 1560},
        {Engine::Backup, false, 5, false, false, false, false, 1560},
        {Engine::Backup, true, 5, false, false, false, false, 1560},
        {Engine::Backup, true, 2, true, false, false, false, 1560},
        {Engine::Default, false, 5, false, true, false, false, 1560},
        {Engine::Default, false, 2, false, false, false, false, 1560},
        {Engine::Default, true, 5, false, true, false, false, 1560},
        {Engine::Default, true, 2, false, false, true, true, 3885},
    };
    for (const Case &c : cases) {
        const std::string where = std::string(fixture::engineName(c.engine)) + (c.video ? " video" : " audio") +
                                  " mode " + std::to_string(c.mode);
        Form1 &f = startWith(c.engine);
        open(f, c.video ? videoNode : 2);
        f.TabImage_Click(c.mode);
        EXPECT_EQ(f.Picture13.visible(), c.box) << where;
        EXPECT_EQ(f.VoiceForm.visible(), c.voiceForm) << where;
        EXPECT_EQ(f.VideoForm.visible(), c.videoForm) << where;
        EXPECT_EQ(f.Picture6.visible(), c.smallPanel) << where;
        EXPECT_EQ(f.TreeView1.top(), c.treeTop) << where;
        // The bottom edge stays 400 above the form's height, so a tree starting 2325 lower is also
        // 2325 shorter.
        EXPECT_EQ(f.TreeView1.height(), f.height() - 400 - c.treeTop) << where;
        if (c.engine == Engine::Backup && c.video) {
            // One player draws into either of two boxes, and the mode decides which; an audio
            // lesson leaves the target unchecked.
            EXPECT_EQ(f.MMControl2->displayWindow(), c.mode == LearnMode::Media ? &f.Picture9 : &f.Picture12) << where;
        }
        if (c.voiceForm) {
            // Laid over the media panel's video area.
            EXPECT_EQ(f.VoiceForm.Left, f.left() + f.VideoModePicture.left() + 75) << where;
            EXPECT_EQ(f.VoiceForm.Top, f.top() + 1920) << where;
            EXPECT_EQ(f.VoiceForm.Width, f.Picture8.width()) << where;
            EXPECT_EQ(f.VoiceForm.Height, f.Picture8.height()) << where;
        }
        if (c.engine == Engine::Default && c.mode == LearnMode::Media) {
            // In these rows the video form is hidden, yet its position is still kept up to date.
            EXPECT_EQ(f.VideoForm.Left, f.left() + 90) << where;
            EXPECT_EQ(f.VideoForm.Top, f.top() + 1560) << where;
        }
        form.reset();
    }
}

TEST_F(Form1Test, TheHoverMarkerFollowsTheTabsAndShowsItself)
{
    Form1 &f = start();
    ASSERT_FALSE(f.Image10.visible());
    f.TabImage_MouseMove(3, 0, 0, 100, 100);
    EXPECT_TRUE(f.Image10.visible());
    EXPECT_EQ(f.Image10.left(), 1035);
    // Hiding the marker by hand and moving again on the same tab shows that an unchanged place
    // does not keep it hidden.
    f.Image10.setVisible(false);
    f.TabImage_MouseMove(3, 0, 0, 200, 100);
    EXPECT_TRUE(f.Image10.visible());
    EXPECT_EQ(f.Image10.left(), 1035);
    // The two dictation tabs share one place, so one marker place serves both.
    f.TabImage_MouseMove(7, 0, 0, 0, 0);
    EXPECT_EQ(f.Image10.left(), 5580);
    f.TabImage_MouseMove(5, 0, 0, 0, 0);
    EXPECT_EQ(f.Image10.left(), 6495);
    EXPECT_EQ(f.Image10.top(), 525);
}

// Focus needs a shown, active window.
void showActive(Form1 &f)
{
    f.show();
    QWidget *w = f.widget()->window();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    // Activation arrives through the event queue, so without this the focus checks could run
    // before the window is active.
    QApplication::processEvents();
}

TEST_F(Form1Test, EachModeFocusesItsOwnControlAndOnlyWhenItIsThere)
{
    Form1 &f = start();
    showActive(f);
    // Proves that focus can be granted here at all; without it the rows that expect no change
    // could pass for the wrong reason.
    ASSERT_TRUE(f.TreeView1.setFocus());
    QApplication::processEvents();
    ASSERT_TRUE(f.TreeView1.hasFocus());
    struct Case {
        int mode;
        bool boxShown;
        tk::InputControl *focused; // nullptr: the focus stays on the tree
    };
    const Case cases[] = {
        {1, true, &f.Combo2},        {3, true, &f.Combo1},         {7, true, &f.WriteText},
        // Entering the dictation test starts the sentence again, with the box shown.
        {4, true, &f.WriteWordText}, {4, false, &f.WriteWordText}, {9, true, &f.CurrentWordWriteText},
        {9, false, nullptr},         {2, true, nullptr},           {5, true, nullptr},
        {6, true, nullptr},          {8, true, nullptr},
    };
    for (const Case &c : cases) {
        // Each row begins with the focus on the tree, so nullptr in the table can be checked as
        // the tree still having it.
        f.TreeView1.setFocus();
        // Both boxes follow the one flag. In mode 9 a hidden box gets no focus, whereas mode 4
        // shows its box again and then focuses it.
        f.WriteWordText.setVisible(c.boxShown);
        f.CurrentWordWriteText.setVisible(c.boxShown);
        f.TabImage_Click(c.mode);
        QApplication::processEvents();
        tk::InputControl *expected = c.focused ? c.focused : &f.TreeView1;
        EXPECT_TRUE(expected->hasFocus()) << c.mode << (c.boxShown ? " shown" : " hidden");
    }
}

TEST_F(Form1Test, TheStartsFocusTimerFocusesTheSavedModesControlOnce)
{
    // Field 3 is the mode; saved as 3, it makes Combo1 the control to focus.
    folder.writeGbk(QStringLiteral("SETTING/Set.dat"), fixture::setDat({{3, "3"}}));
    Form1 &f = start();
    showActive(f);
    // Showing the window alone must not move the focus there; that waits for the timer.
    EXPECT_FALSE(f.Combo1.hasFocus());
    clock().advance(100);
    QApplication::processEvents();
    EXPECT_TRUE(f.Combo1.hasFocus());
    EXPECT_FALSE(f.SetFocusTimer.enabled());
    // A refused request (the window hidden) is ignored and the timer still ends.
    f.hide();
    f.SetFocusTimer.setEnabled(true);
    clock().advance(100);
    EXPECT_FALSE(f.SetFocusTimer.enabled());
}

} // namespace
