// The scroll pages of the full text and the translation view on the window: the scroll column
// shown only while there is something to scroll, the buttons, the arrow keys and the thumb,
// centring on the current sentence, the hover focus and the views' own clicks.
#include "textviews_fixture.h"

#include "toolkit/keys.h"

#include <QApplication>
#include <QWidget>

namespace {

using fixture::Engine;
using textviews_test::TextViewsTest;
using textviews_test::generatedLesson;
using Kind = harness::ScriptedModalHost::Kind;

// Shared helpers for the scroll tests. A ScrollPage bundles one view's controls and reaches the
// form's own ones even when copied, so heights and tops set through it are what the form's
// procedures then read.
class ScrollPageTest : public TextViewsTest {
protected:
    // Focus needs a shown, active window.
    static void showActive(Form1 &f)
    {
        // The window has to exist on screen before it is activated, and the events are handled
        // last so that a later hasFocus() sees the finished activation.
        f.show();
        QWidget *w = f.widget()->window();
        w->activateWindow();
        QApplication::setActiveWindow(w);
        QApplication::processEvents();
    }
    // Recomputes the thumb's place from the page's offset. The share scrolled is cut to a whole
    // percent first: with a range of 4000 and the page at -500, 12.5 becomes 12, and the thumb
    // stands 12% of its run below 255.
    static double thumbFor(const ScrollPage &p)
    {
        // The range is a divisor, so this holds for a page taller than its viewport.
        const double range = p.page.height() - p.view.height();
        const double percent = std::floor(-p.page.top() * 100 / range);
        return percent * (p.down.top() - p.up.top() - p.thumb.height() - 255) / 100 + 255;
    }
    static void key(Form1 &f, void (Form1::*sink)(int &, int), int code)
    {
        // The handlers take the key code by reference, so they need a variable, and a handler that
        // changes it does not touch the caller's constant.
        int k = code;
        (f.*sink)(k, 0);
    }
};

TEST_F(ScrollPageTest, TheColumnShowsOnlyForAPageTallerThanItsViewport)
{
    Form1 &f = startOn(generatedLesson(3));
    for (ScrollPage p : {f.textPage(), f.allWordPage()}) {
        // Fitting pages are put to top 0, so the check at the end of the loop also relies on the
        // page standing at 0 here.
        const double keep = p.page.top();
        // Equal heights are the boundary that still counts as fitting. One unit more, further
        // down, is enough to swap the idle pieces for the scroll column.
        p.page.setHeight(p.view.height());
        f.UpdateScrollBars();
        EXPECT_FALSE(p.up.visible());
        EXPECT_FALSE(p.down.visible());
        EXPECT_FALSE(p.thumb.visible());
        EXPECT_FALSE(p.track.visible());
        EXPECT_TRUE(p.idleColumn.visible());
        EXPECT_TRUE(p.idleFoot.visible());
        p.page.setHeight(p.view.height() + 1);
        f.UpdateScrollBars();
        EXPECT_TRUE(p.up.visible());
        EXPECT_TRUE(p.down.visible());
        EXPECT_TRUE(p.thumb.visible());
        EXPECT_TRUE(p.track.visible());
        EXPECT_FALSE(p.idleColumn.visible());
        EXPECT_FALSE(p.idleFoot.visible());
        EXPECT_EQ(p.page.top(), keep) << "the offset is not touched";
    }
}

// A learner who left a long page scrolled (at a larger font, or in a smaller window) and comes
// back to a page that fits would otherwise see it cut at the top with no column to scroll by.
TEST_F(ScrollPageTest, APageThatFitsItsViewportStandsAtItsTop)
{
    Form1 &f = startOn(generatedLesson(3));
    for (ScrollPage p : {f.textPage(), f.allWordPage()}) {
        // Three viewport heights leave a range of two, so an offset of one viewport height lies
        // halfway and is a legal place that must survive the update.
        p.page.setHeight(p.view.height() * 3);
        p.page.setTop(-p.view.height());
        f.UpdateScrollBars();
        EXPECT_EQ(p.page.top(), -p.view.height()) << "a page that scrolls keeps its offset";
        p.page.setHeight(p.view.height());
        f.UpdateScrollBars();
        EXPECT_EQ(p.page.top(), 0);
        EXPECT_TRUE(p.idleColumn.visible());
    }
}

TEST_F(ScrollPageTest, ButtonsAndArrowKeysStepThePageAndPlaceTheThumb)
{
    Form1 &f = startOn(generatedLesson(60), 3);
    // Pairs each view with its own handlers, so that the same steps and the same numbers are
    // checked on both.
    const struct {
        ScrollPage page;
        void (Form1::*up)();
        void (Form1::*down)();
        void (Form1::*sink)(int &, int);
    } views[] = {
        {f.textPage(), &Form1::UpCommand_Click, &Form1::DownCommand_Click, &Form1::Combo1_KeyDown},
        {f.allWordPage(), &Form1::AllWordUpCommand_Click, &Form1::AllWordDownCommand_Click, &Form1::Combo2_KeyDown},
    };
    for (const auto &v : views) {
        const ScrollPage &p = v.page;
        SCOPED_TRACE(&v == &views[0] ? "translation view" : "full text");
        // The key handlers do nothing while the thumb is hidden, so without a visible column the
        // steps below would prove nothing.
        ASSERT_TRUE(p.thumb.visible());
        // The lowest top the page may take, a negative number: a viewport of 6000 and a page of
        // 10000 give -4000.
        const double end = p.view.height() - p.page.height();
        p.page.setTop(0);
        (f.*v.down)();
        EXPECT_EQ(p.page.top(), -500);
        // The page's top was set directly, without moving the thumb, so this place is the work of
        // the step itself.
        EXPECT_EQ(p.thumb.top(), thumbFor(p));
        key(f, v.sink, tk::vk::Down);
        EXPECT_EQ(p.page.top(), -1000);
        // One step up by key and one by button undo the two steps down: -1000, -500, 0.
        key(f, v.sink, tk::vk::Up);
        (f.*v.up)();
        EXPECT_EQ(p.page.top(), 0);
        EXPECT_EQ(p.thumb.top(), 255);
        // Down to the end, and no further.
        for (int i = 0; i < 100; ++i)
            (f.*v.down)();
        // A hundred steps ask for 50000, far past the range. The last one is cut short where the
        // range is no multiple of 500.
        EXPECT_EQ(p.page.top(), end);
        // At 100 percent the 255 added and the 255 taken off the run cancel out, which leaves this
        // shorter form.
        EXPECT_EQ(p.thumb.top(), p.down.top() - p.up.top() - p.thumb.height());
        // Any other key only puts the thumb right.
        p.thumb.setTop(1000);
        key(f, v.sink, tk::vk::KeyA);
        EXPECT_EQ(p.page.top(), end);
        // Leaves out the up button's top, so it agrees with the place checked after the last step
        // down just when that button stands at 0.
        EXPECT_EQ(p.thumb.top(), p.down.top() - p.thumb.height());
        // While the thumb is hidden the keys do nothing at all.
        p.thumb.setVisible(false);
        // The thumb is put out of place and Up is pressed at the page's end, where it would
        // otherwise move the page by 500. Either change would show.
        p.thumb.setTop(1000);
        key(f, v.sink, tk::vk::Up);
        EXPECT_EQ(p.page.top(), end);
        EXPECT_EQ(p.thumb.top(), 1000);
        // The page is still taller than its viewport, so this brings the hidden thumb back.
        f.UpdateScrollBars();
    }
}

TEST_F(ScrollPageTest, TheThumbFollowsALeftDragAndThePageFollowsTheThumb)
{
    Form1 &f = startOn(generatedLesson(60), 3);
    const struct {
        ScrollPage page;
        void (Form1::*down)(int, int, double, double);
        void (Form1::*move)(int, int, double, double);
    } views[] = {
        {f.textPage(), &Form1::MoveImage_MouseDown, &Form1::MoveImage_MouseMove},
        {f.allWordPage(), &Form1::AllWordMoveImage_MouseDown, &Form1::AllWordMoveImage_MouseMove},
    };
    for (const auto &v : views) {
        const ScrollPage &p = v.page;
        SCOPED_TRACE(&v == &views[0] ? "translation view" : "full text");
        // The distance the thumb can travel, from 255 down to its lowest place, so a quarter of it
        // stands for 25 percent of the page's range.
        const double run = p.down.top() - p.up.top() - p.thumb.height() - 255;
        const double range = p.page.height() - p.view.height();
        p.page.setTop(0);
        p.thumb.setTop(255);
        (f.*v.down)(tk::LeftButton, 0, 120, 100);
        // The press keeps the height at which the thumb was taken hold of. Later moves count from
        // it, so the thumb does not jump to the pointer.
        EXPECT_EQ(f.DragY, 100);
        // Held 100 below its top, moved to 100 + a quarter of the run: the page follows.
        (f.*v.move)(tk::LeftButton, 0, 120, 100 + run / 4);
        // The thumb moves by the difference to the grab point: 255 + (100 + run / 4) - 100.
        EXPECT_EQ(p.thumb.top(), 255 + run / 4);
        // Compared with a tolerance, since the page's top comes out of a division by the run.
        EXPECT_DOUBLE_EQ(p.page.top(), -25 * range / 100);
        // Other buttons, both buttons or none: nothing moves.
        for (int button : {0, int(tk::RightButton), int(tk::LeftButton | tk::RightButton)}) {
            (f.*v.move)(button, 0, 120, 900);
            EXPECT_EQ(p.thumb.top(), 255 + run / 4) << button;
        }
        // Above the track: at its top with the page at the top; below: on the down button.
        (f.*v.move)(tk::LeftButton, 0, 120, -9000);
        // Both ends are clamped, so a pointer far outside the track still leaves the thumb and the
        // page on matching ends.
        EXPECT_EQ(p.thumb.top(), 255);
        EXPECT_EQ(p.page.top(), 0);
        (f.*v.move)(tk::LeftButton, 0, 120, 90000);
        EXPECT_EQ(p.thumb.top(), p.down.top() - p.thumb.height());
        EXPECT_EQ(p.page.top(), -range);
    }
}

TEST_F(ScrollPageTest, CentringPutsTheSentenceInTheMiddleWithinThePage)
{
    Form1 &f = startOn(generatedLesson(60), 2);
    const ScrollPage text = f.textPage();
    const ScrollPage all = f.allWordPage();
    // The first, a middle and the last sentence: the two ends meet the clamps, the middle one can
    // be centred freely.
    for (int sen : {1, 30, 60}) {
        f.SenIndex = sen;
        f.ShowSen(); // mode 2: both views follow
        const double textTarget = f.EnglishTextLabel[sen].top();
        // The full text is split into several labels a sentence, so its target is the label at the
        // sentence's base, not the one at the sentence's number.
        const double allTarget = f.AllWordTextLabel[f.SenLabelBase].top();
        // Half the viewport less the sentence's top, held between the page's end and 0. With a
        // viewport of 6000 and a page of 20000, a target of 10000 gives -7000, one of 1000 gives 0
        // instead of 2000, and one of 19000 gives -14000 instead of -16000.
        const auto expected = [](const ScrollPage &p, double target) {
            return std::min(0.0, std::max(p.view.height() - p.page.height(), p.view.height() / 2 - target));
        };
        EXPECT_EQ(text.page.top(), expected(text, textTarget)) << sen;
        EXPECT_EQ(all.page.top(), expected(all, allTarget)) << sen;
        EXPECT_EQ(text.thumb.top(), thumbFor(text)) << sen;
        EXPECT_EQ(all.thumb.top(), thumbFor(all)) << sen;
    }
    // The last generated sentence has ten labels after its base.
    EXPECT_EQ(f.SenLabelBase, f.AllWordTextLabel.ubound() - 10) << "the last sentence's base is the marker before it";
    EXPECT_EQ(text.page.top(), text.view.height() - text.page.height());
    // Sentence 1 of the full text centres on the template: the page stays at its top.
    f.SenIndex = 1;
    f.ShowSen();
    EXPECT_EQ(f.SenLabelBase, 0);
    EXPECT_EQ(all.page.top(), 0);
    // A page as tall as its viewport is not centred.
    text.page.setHeight(text.view.height());
    // An offset that centring would not produce. TextScrollToSen leaves it alone, whereas
    // UpdateScrollBars would put a fitting page back to 0.
    text.page.setTop(-40);
    f.TextScrollToSen();
    EXPECT_EQ(text.page.top(), -40);
}

TEST_F(ScrollPageTest, PageStepsByKeyBringTheViewOnScreenAlongWithTheSentence)
{
    // Mode 1 steps through the full text and mode 3 through the translation view, each on a form
    // of its own.
    for (int mode : {1, 3}) {
        Form1 &f = startOn(generatedLesson(60), mode);
        const ScrollPage p = mode == 3 ? f.textPage() : f.allWordPage();
        // The start at 0 is also what lastTop assumes, so the first real move is counted as one.
        ASSERT_EQ(p.page.top(), 0);
        double lastTop = 0;
        int moves = 0;
        for (int sen = 2; sen <= 60; ++sen) {
            int k = tk::vk::PageDown;
            f.Form1_KeyDown(k, 0);
            ASSERT_EQ(f.SenIndex, sen);
            // The full text's base is the marker, so the sentence's first own label is the one
            // after it.
            const tk::Label &first = mode == 3 ? f.EnglishTextLabel[sen] : f.AllWordTextLabel[f.SenLabelBase + 1];
            // Adding the page's top turns a place on the page into one in the viewport. With the
            // page at -5000, a label from 5200 to 5500 shows at 200 to 500. The two checks ask for
            // some part of it to be in sight, not the whole.
            EXPECT_GT(bottom(first) + p.page.top(), 0) << mode << " " << sen;
            EXPECT_LT(first.top() + p.page.top(), p.view.height()) << mode << " " << sen;
            moves += p.page.top() != lastTop;
            lastTop = p.page.top();
        }
        // The view only moves when the sentence would leave it, not at every step.
        EXPECT_GT(moves, 0) << mode;
        // There are 59 steps, so centring at each one would go well past this bound.
        EXPECT_LT(moves, 20) << mode;
        int k = tk::vk::Home;
        f.Form1_KeyDown(k, 0);
        EXPECT_EQ(p.page.top(), 0) << mode;
        // The form is released before the next round starts another one.
        form.reset();
    }
}

TEST_F(ScrollPageTest, TheFirstFourMovesAfterTheTreeTakeTheFocus)
{
    Form1 &f = startOn(generatedLesson(3), 3);
    showActive(f);
    const struct {
        int mode; // whose panel is shown: a box on a hidden panel takes no focus
        void (Form1::*move)(int, int, double, double);
        tk::ComboBox *sink;
        int *count;
    } views[] = {
        {3, &Form1::MainPicture_MouseMove, &f.Combo1, &f.TextHoverCount},
        {3, &Form1::TextModePicture_MouseMove, &f.Combo1, &f.TextHoverCount},
        {1, &Form1::AllWordMainPicture_MouseMove, &f.Combo2, &f.AllHoverCount},
        {1, &Form1::AllWordModePicture_MouseMove, &f.Combo2, &f.AllHoverCount},
    };
    for (const auto &v : views) {
        f.TabImage_Click(v.mode);
        // A move over the tree sets the counts back to 0, which opens a new series of four moves
        // for the view.
        f.TreeView1_MouseMove(0, 0, 10, 10);
        ASSERT_EQ(*v.count, 0);
        for (int move = 1; move <= 6; ++move) {
            // The focus goes back to the tree before each move, so hasFocus() tells whether this
            // very move took it and not an earlier one.
            f.TreeView1.setFocus();
            QApplication::processEvents();
            (f.*v.move)(0, 0, 100, 100);
            QApplication::processEvents();
            EXPECT_EQ(f.TreeHoverCount, 0);
            // The count goes on rising after the fourth move, which is how the fifth and sixth are
            // told apart from the first four.
            EXPECT_EQ(*v.count, move);
            EXPECT_EQ(v.sink->hasFocus(), move <= 4) << move;
        }
    }
    // Moving between the views resets nothing; only the tree does.
    f.MainPicture_MouseMove(0, 0, 100, 100);
    f.AllWordMainPicture_MouseMove(0, 0, 100, 100);
    f.MainPicture_MouseMove(0, 0, 100, 100);
    // The tree cleared both counts before the last series. The translation view has had two moves
    // since, the full text six in the loop and one here.
    EXPECT_EQ(f.TextHoverCount, 2);
    EXPECT_EQ(f.AllHoverCount, 7);
}

TEST_F(ScrollPageTest, ARightPressOpensTheSpeedMenuOnlyUnderTheDefaultEngine)
{
    for (Engine engine : {Engine::Default, Engine::Backup}) {
        Form1 &f = startOn(generatedLesson(3), 1, engine);
        for (auto press : {&Form1::AllWordTextPicture_MouseDown, &Form1::AllWordMainPicture_MouseDown,
                           &Form1::TextPicture_MouseDown, &Form1::MainPicture_MouseDown}) {
            // The host keeps its records from one press to the next, so the menus are counted as a
            // difference.
            const int before = modal().count(Kind::PopupMenu);
            (f.*press)(tk::RightButton, 0, 10, 10);
            (f.*press)(tk::LeftButton, 0, 10, 10);
            // Covers both presses: a total of 1 under the default engine means that the left one
            // adds no menu.
            const int shown = modal().count(Kind::PopupMenu) - before;
            EXPECT_EQ(shown, engine == Engine::Default ? 1 : 0) << fixture::engineName(engine);
            if (shown) {
                EXPECT_EQ(modal().last(Kind::PopupMenu).menuName, QStringLiteral("RightMenu"));
            }
        }
        form.reset();
    }
}

TEST_F(ScrollPageTest, TheViewsClicksAndMovesHideThePopUpsTheyCover)
{
    Form1 &f = startOn(generatedLesson(3), 1);
    // Shows all three pop-ups again before each handler, so that one hidden by an earlier call is
    // not credited to the next.
    const auto reset = [&] {
        f.WordPicture.setVisible(true);
        f.TipPicture.setVisible(true);
        f.Image10.setVisible(true);
    };
    reset();
    f.AllWordMainPicture_Click();
    EXPECT_FALSE(f.WordPicture.visible());
    EXPECT_FALSE(f.TipPicture.visible());
    reset();
    // Differs from the click on the page itself: the look-up goes, the tip stays.
    f.AllWordTextPicture_Click();
    EXPECT_FALSE(f.WordPicture.visible());
    EXPECT_TRUE(f.TipPicture.visible());
    reset();
    // The page's moves hide the tip and leave Image10; those over the mode panel below do the
    // reverse.
    f.AllWordMainPicture_MouseMove(0, 0, 1, 1);
    EXPECT_FALSE(f.TipPicture.visible());
    EXPECT_TRUE(f.Image10.visible());
    reset();
    f.AllWordModePicture_MouseMove(0, 0, 1, 1);
    EXPECT_FALSE(f.Image10.visible());
    EXPECT_TRUE(f.TipPicture.visible());
    reset();
    // In the translation view the mode panel's moves hide both.
    f.TextModePicture_MouseMove(0, 0, 1, 1);
    EXPECT_FALSE(f.Image10.visible());
    EXPECT_FALSE(f.TipPicture.visible());
    reset();
    f.TextPicture_Click();
    f.MainPicture_Click();
    EXPECT_TRUE(f.WordPicture.visible()) << "the translation view's clicks leave the look-up";
}

TEST_F(ScrollPageTest, ALayoutPassCoversAgainAndComesBackToTheSentence)
{
    Form1 &f = startOn(generatedLesson(60), 3);
    f.PointChinese();
    f.SenIndex = 40;
    f.ShowSen();
    // Sentence 40 gets the template's text colour, as a reveal would give it, so the layout pass
    // has a cover to put back.
    f.ChineseTextLabel[40].setForeColor(f.ChineseTextLabel[0].foreColor()); // revealed
    // A place the layout would not choose, so the check on 5940 shows that the button was really
    // moved.
    f.DownCommand.setTop(777);
    f.NormalCommand_Click();
    EXPECT_EQ(f.DownCommand.top(), 5940);
    EXPECT_EQ(f.AllWordDownCommand.top(), 5940);
    // Covered text has the colour of the template's background.
    EXPECT_EQ(f.ChineseTextLabel[40].foreColor(), f.ChineseTextLabel[0].backColor());
    EXPECT_LT(f.MainPicture.top(), 0);
    // Sentence 40 of 60 lies far enough from both ends for plain centring, so no clamp appears
    // here.
    EXPECT_EQ(f.MainPicture.top(), f.TextPicture.height() / 2 - f.EnglishTextLabel[40].top());
    // The full text is off its top as well, although the form was started on the translation view.
    EXPECT_LT(f.AllWordMainPicture.top(), 0);
}

} // namespace
