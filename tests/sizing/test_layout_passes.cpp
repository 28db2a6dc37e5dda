// The maximised and the normal layout: the window's place, the panel frames of both layouts,
// the skin tiles, the way back to the start's layout, the double-click and the start-up entry.
#include "sizing_fixture.h"

#include <QImage>

namespace {

using sizing_test::SizingTest;

// One value of the layout: what it is, the value read and the value expected.
struct Expect {
    // Names the value in the failure message, so one long list can tell which of its entries is
    // wrong.
    const char *what;
    // The braces that fill this struct refuse narrowing: a constant such as 15360 converts, but a
    // value read at run time must already be a double, or the entry does not compile.
    double actual;
    double expected;
};

// Takes a braced list, so a test can state a whole layout in one call. The values are read while
// the list is built, before the first check; the action under test has to come before the call.
void expectAll(std::initializer_list<Expect> values)
{
    // EXPECT_EQ lets the loop run on after a mismatch, so a single run reports all the wrong
    // values in the list. The comparison is exact, with no tolerance: the layout has to give
    // precisely these numbers, halves already rounded off.
    for (const Expect &v : values)
        EXPECT_EQ(v.actual, v.expected) << v.what;
}

// ---- the window's place -------------------------------------------------------------------------

TEST_F(SizingTest, TheMaximisedWindowCoversTheWorkAreaWhereverThePanelIs)
{
    // The screen is 1024 x 768 pixels in all the rows and only the work area differs. The window
    // is measured in units of 15 to the pixel, so the full screen is 15360 x 11520 and a task bar
    // of 40 takes 40 * 15 = 600 off the height.
    const struct {
        const char *desktop;
        // The four numbers are edges, not a place and a size: left, top, right, bottom. {50, 0,
        // 1024, 768} is an area 974 pixels wide, which gives Left 750 and Width 15360 - 750 =
        // 14610.
        tk::PixelRect work;
        // What the window should have after the layout. An empty area, or one reaching below the
        // screen (800 against 768), expects the full screen, so a bad answer from the desktop
        // gives neither an empty window nor one too tall.
        double left, top, width, height;
    } cases[] = {
        {"task bar of 40 at the bottom", {0, 0, 1024, 728}, 0, 0, 15360, 11520 - 600},
        {"panel of 30 at the top", {0, 30, 1024, 768}, 0, 450, 15360, 11520 - 450},
        {"panel of 50 on the left", {50, 0, 1024, 768}, 750, 0, 15360 - 750, 11520},
        {"panel of 50 on the right", {0, 0, 974, 768}, 0, 0, 15360 - 750, 11520},
        {"no panel", {0, 0, 1024, 768}, 0, 0, 15360, 11520},
        {"a failed query", {0, 0, 0, 0}, 0, 0, 15360, 11520},
        {"an area below the screen", {0, 0, 1024, 800}, 0, 0, 15360, 11520},
    };
    // One form serves all the rows and is not restored between them. From the second row on, the
    // layout runs on a window already maximised and has to read the work area afresh.
    Form1 &f = startOn(textviews_test::generatedLesson(3), 2);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.desktop);
        env.screen.size = QSize(1024, 768);
        // Set directly, since setScreen only knows a bar along the bottom, while these rows also
        // need panels on the other sides and areas that make no sense. It has to stand before the
        // click, which reads it.
        env.screen.workArea = c.work;
        f.MaxCommand_Click();
        expectAll({{"Left", f.left(), c.left},
                   {"Top", f.top(), c.top},
                   {"Width", f.width(), c.width},
                   {"Height", f.height(), c.height}});
        // The height picks out the one row with a bar at the bottom, and the answer is in pixels,
        // 40 and not 600. A panel at the top or a side counts as 0, even though the top one
        // shortens the window too.
        EXPECT_EQ(f.GetTaskbarHeight(), c.height == 11520 - 600 ? 40 : 0);
    }
}

TEST_F(SizingTest, TheNormalWindowStandsNearTheScreenCentreAtItsOwnSize)
{
    // In window units the screen is 28800 x 16200, with its centre at 14400, 8100. The task bar of
    // 40 is there to show that it has no part in the normal window's place: the expected top is
    // worked from the full height.
    setScreen(1920, 1080, 40);
    Form1 &f = startOn(textviews_test::generatedLesson(3), 2);
    f.MaxCommand_Click();
    f.NormalCommand_Click();
    // Half of the window would be 6060 x 4537.5, but the offsets are 6000 and 4275. The window
    // therefore stands at 8400, 3825, which is 60 to the right of the exact centre and 262.5 below
    // it.
    expectAll({{"Left", f.left(), 14400 - 6000},
               {"Top", f.top(), 8100 - 4275},
               {"Width", f.width(), 12120},
               {"Height", f.height(), 9075}});
    // The state is kept as text, "0" for normal and "1" for maximised. The two buttons take turns
    // at showing, so the visible one is the one that leads to the other layout.
    EXPECT_EQ(f.MaxState, QStringLiteral("0"));
    EXPECT_TRUE(f.MaxCommand.visible());
    EXPECT_FALSE(f.NormalCommand.visible());
}

// ---- the frames -----------------------------------------------------------------------------------

// A 1024 x 768 screen with a task bar of 30: the window is 15360 x 11070.
TEST_F(SizingTest, MaximisedFramesFollowTheWindowsEdges)
{
    // The height comes from 768 * 15 = 11520 less 30 * 15 = 450. A bar of another height would
    // shift the expected heights and bottom rows below.
    setScreen(1024, 768, 30);
    Form1 &f = startOn(textviews_test::generatedLesson(3), 2);
    f.MaxCommand_Click();
    EXPECT_EQ(f.MaxState, QStringLiteral("1"));
    EXPECT_FALSE(f.MaxCommand.visible());
    EXPECT_TRUE(f.NormalCommand.visible());
    // The counter is aligned by its right edge, 270 inside the panel's 12190. Its expected left is
    // therefore worked from the width it has at that moment, and the recall counter has to share
    // that left.
    const tk::Label &counter = f.Label1[Label1Index::SentenceCounter];
    // Many numbers hang on one another, so one wrong panel shows up as several failures. The text
    // page is 11070 - 400 - 1560 = 9110 high and its viewport 920 less, 8190; the viewport's width
    // of 12130 leaves 11830 for the page and 11255 for a line. Centred frames start from a half
    // rounded down: 12175 / 2 gives 6087, less 2415 for Picture9.
    expectAll({
        {"Form1.Width", f.width(), 15360},
        {"Form1.Height", f.height(), 11070},
        {"ExitCommand.Left", f.ExitCommand.left(), 14955},
        {"MaxCommand.Left", f.MaxCommand.left(), 14700},
        {"NormalCommand.Left", f.NormalCommand.left(), 14700},
        {"MiniCommand.Left", f.MiniCommand.left(), 14400},
        // The translation view and the full text, which copies it.
        {"TextModePicture.Height", f.TextModePicture.height(), 9110},
        {"TextModePicture.Width", f.TextModePicture.width(), 12235},
        {"TextPicture.Height", f.TextPicture.height(), 8190},
        {"TextPicture.Width", f.TextPicture.width(), 12130},
        {"AllWordTextPicture.Width", f.AllWordTextPicture.width(), 12130},
        {"AllWordTextPicture.Height", f.AllWordTextPicture.height(), 8190},
        {"MainPicture.Width", f.MainPicture.width(), 11830},
        {"AllWordMainPicture.Width", f.AllWordMainPicture.width(), 11830},
        {"TextLineWidth", f.TextLineWidth, 11255},
        {"VScrollImage.Left", f.VScrollImage.left(), 11860},
        {"IconImage(9).Left", f.IconImage[9].left(), 11860},
        {"IconImage(11).Left", f.IconImage[11].left(), 11860},
        {"IconImage(10).Top", f.IconImage[10].top(), 7410},
        {"IconImage(11).Top", f.IconImage[11].top(), 7410},
        {"UpCommand.Left", f.UpCommand.left(), 11875},
        {"DownCommand.Left", f.DownCommand.left(), 11875},
        {"DownCommand.Top", f.DownCommand.top(), 7935},
        {"AllWordDownCommand.Top", f.AllWordDownCommand.top(), 7935},
        {"AllWordMoveImage.Left", f.AllWordMoveImage.left(), 11875},
        {"TextModeShape.Width", f.TextModeShape.width(), 12160},
        {"TextModeShape.Height", f.TextModeShape.height(), 8220},
        {"AllWordModeShape.Height", f.AllWordModeShape.height(), 8220},
        {"AllWordModePicture.Width", f.AllWordModePicture.width(), 12235},
        // Their bottom rows.
        {"AllReadCommand.Top", f.AllReadCommand.top(), 8645},
        {"AllReadCommand.Left", f.AllReadCommand.left(), 9505},
        {"PauseReadCommand.Left", f.PauseReadCommand.left(), 10750},
        {"AllChineseCheckLabel.Top", f.AllChineseCheckLabel.top(), 8750},
        {"TipPicture.Top", f.TipPicture.top(), 8705},
        {"AllChineseCheckImage.Top", f.AllChineseCheckImage.top(), 8735},
        {"Label1(8).Top", f.Label1[Label1Index::RevealHint].top(), 8750},
        {"IconImage(4).Top", f.IconImage[4].top(), 8705},
        {"ResetCommand.Left", f.ResetCommand.left(), 10750},
        {"OptionCommand.Left", f.OptionCommand.left(), 9505},
        {"OptionCommand.Top", f.OptionCommand.top(), 8645},
        // The sentence-type panels and their rows.
        {"SenModePicture.Width", f.SenModePicture.width(), 12190},
        {"SenModePicture.Height", f.SenModePicture.height(), 9110},
        {"SenModeShape.Width", f.SenModeShape.width(), 12160},
        {"SenModeShape.Height", f.SenModeShape.height(), 8150},
        {"ClickWordModePicture.Width", f.ClickWordModePicture.width(), 12190},
        {"WriteWordModePicture.Height", f.WriteWordModePicture.height(), 9110},
        {"CurrentWordModePicture.Width", f.CurrentWordModePicture.width(), 12190},
        {"ModeShape(0).Height", f.ModeShape[0].height(), 8150},
        {"ModeShape(8).Width", f.ModeShape[8].width(), 12160},
        {"VoiceModePicture.Width", f.VoiceModePicture.width(), 12190},
        {"ModeShape(3).Height", f.ModeShape[3].height(), 8150},
        {"WriteModePicture.Height", f.WriteModePicture.height(), 9110},
        {"ModeShape(1).Width", f.ModeShape[1].width(), 12160},
        {"WriteText.Width", f.WriteText.width(), 10302},
        {"SenNoteText.Width", f.SenNoteText.width(), 11485},
        {"Label1(9).Left", counter.left(), 12190 - counter.width() - 270},
        {"Label1(43).Left", f.Label1[Label1Index::RecallCounter].left(), counter.left()},
        {"Label1(43).Top", f.Label1[Label1Index::RecallCounter].top(), 8750},
        {"Label1(9).Top", counter.top(), 8750},
        {"Label1(11).Top", f.Label1[Label1Index::ReadAfterStatus].top(), 8745},
        {"IconImage(2).Top", f.IconImage[2].top(), 8700},
        {"Label1(38).Top", f.Label1[Label1Index::SentenceHint].top(), 8740},
        {"Label1(41).Top", f.Label1[Label1Index::RecallHint].top(), 8740},
        {"Label1(42).Top", f.Label1[Label1Index::DictationHint].top(), 8740},
        {"Label1(14).Top", f.Label1[Label1Index::SpellingHint].top(), 8740},
        {"IconImage(1).Top", f.IconImage[1].top(), 8695},
        {"IconImage(3).Top", f.IconImage[3].top(), 8695},
        {"IconImage(6).Top", f.IconImage[6].top(), 8695},
        {"VoiceBegainCommand.Left", f.VoiceBegainCommand.left(), 8520},
        {"VoiceNextCommand.Left", f.VoiceNextCommand.left(), 10980},
        {"VoiceNextCommand.Top", f.VoiceNextCommand.top(), 8645},
        {"SenChineseCheckImage.Top", f.SenChineseCheckImage.top(), 8710},
        {"SenChineseCheckImage.Left", f.SenChineseCheckImage.left(), 10990},
        {"SenShowChineseLabel.Left", f.SenShowChineseLabel.left(), 11300},
        {"SenModeSetImage.Left", f.SenModeSetImage.left(), 11565},
        {"Image3.Left", f.Image3.left(), 11565},
        {"WriteDoneCuePicture.Top", f.WriteDoneCuePicture.top(), 8010},
        {"ShowResultsPicture.Top", f.ShowResultsPicture.top(), 8600},
        {"ShowResultsPicture.Left", f.ShowResultsPicture.left(), 12190 - f.ShowResultsPicture.width() - 90},
        {"WriteSetLabel.Left", f.WriteSetLabel.left(), 11370},
        // The media panel.
        {"VideoModePicture.Width", f.VideoModePicture.width(), 12295},
        {"VideoModePicture.Height", f.VideoModePicture.height(), 9110},
        {"Picture8.Width", f.Picture8.width(), 12175},
        {"Picture9.Left", f.Picture9.left(), 6087 - 2415},
        {"Picture2.Width", f.Picture2.width(), 12175},
        {"Picture3.Width", f.Picture3.width(), 12175},
        {"Label1(50).Width", f.Label1[Label1Index::MediaRule].width(), 12175},
        {"Picture4.Top", f.Picture4.top(), 9110 - 730 - 30},
        {"Picture4.Left", f.Picture4.left(), 6147 - 3007},
        {"Command10.Left", f.Command10.left(), 11445},
        {"Command11.Left", f.Command11.left(), 11805},
        // The window's own elements.
        {"mailLabel.Top", f.mailLabel.top(), 10795},
        {"Picture1.Left", f.Picture1.left(), 12881},
        {"Picture13.Left", f.Picture13.left(), 9950},
        {"Picture13.Top", f.Picture13.top(), 1800},
        {"Picture14.Left", f.Picture14.left(), 11895},
        {"TreeView1.Height", f.TreeView1.height(), 9110},
        {"Label1(51).Height", f.Label1[Label1Index::TreeBacking].height(), 9125},
    });
}

// The normal layout's own numbers, whatever size the maximised window had.
TEST_F(SizingTest, NormalNumbersComeBackAfterAMaximisedLayout)
{
    // The screens differ in width and height, yet the list below is the same for all three. A
    // number still depending on the maximised size would pass on one screen at most and fail on
    // the others.
    for (QSize screen : {QSize(1024, 768), QSize(1920, 1080), QSize(1280, 1024)}) {
        SCOPED_TRACE(screen.width());
        setScreen(screen.width(), screen.height(), 30);
        // Started anew in each round, so the layout is tested as the first maximise and restore of
        // a fresh form, not as a later one.
        Form1 &f = startOn(textviews_test::generatedLesson(3), 2);
        f.MaxCommand_Click();
        f.NormalCommand_Click();
        // These are not the maximised sums with a smaller window put in. Picture4 stands 15 above
        // its panel's bottom here but 30 when maximised, and TreeView1 is 9075 - 400 - 1560 = 7115
        // high beside a text page of 7110, where the maximised layout gives both 9110. A change to
        // one layout's figures cannot simply be carried over to the other.
        expectAll({
            {"ExitCommand.Left", f.ExitCommand.left(), 11655},
            {"MaxCommand.Left", f.MaxCommand.left(), 11400},
            {"MiniCommand.Left", f.MiniCommand.left(), 11085},
            {"FaceImage(0).Left", f.FaceImage[0].left(), 10320},
            {"TextModePicture.Height", f.TextModePicture.height(), 7110},
            {"TextModePicture.Width", f.TextModePicture.width(), 9045},
            {"TextPicture.Height", f.TextPicture.height(), 6210},
            {"TextPicture.Width", f.TextPicture.width(), 8865},
            {"MainPicture.Width", f.MainPicture.width(), 8565},
            {"TextLineWidth", f.TextLineWidth, 7990},
            {"VScrollImage.Left", f.VScrollImage.left(), 8595},
            {"IconImage(10).Top", f.IconImage[10].top(), 5430},
            {"DownCommand.Top", f.DownCommand.top(), 5940},
            {"AllWordDownCommand.Top", f.AllWordDownCommand.top(), 5940},
            {"TextModeShape.Width", f.TextModeShape.width(), 8895},
            {"TextModeShape.Height", f.TextModeShape.height(), 6240},
            {"AllReadCommand.Left", f.AllReadCommand.left(), 6240},
            {"AllReadCommand.Top", f.AllReadCommand.top(), 6660},
            {"PauseReadCommand.Left", f.PauseReadCommand.left(), 7485},
            {"AllChineseCheckLabel.Top", f.AllChineseCheckLabel.top(), 6750},
            {"AllChineseCheckImage.Top", f.AllChineseCheckImage.top(), 6735},
            {"Label1(8).Top", f.Label1[Label1Index::RevealHint].top(), 6780},
            {"ResetCommand.Left", f.ResetCommand.left(), 7485},
            {"SenModePicture.Width", f.SenModePicture.width(), 8985},
            {"SenModeShape.Height", f.SenModeShape.height(), 6165},
            {"VoiceModePicture.Width", f.VoiceModePicture.width(), 8985},
            {"VoiceBegainCommand.Left", f.VoiceBegainCommand.left(), 5235},
            {"VoiceNextCommand.Left", f.VoiceNextCommand.left(), 7725},
            {"Label1(11).Top", f.Label1[Label1Index::ReadAfterStatus].top(), 6780},
            {"IconImage(1).Top", f.IconImage[1].top(), 6735},
            {"WriteText.Width", f.WriteText.width(), 7275},
            {"mailLabel.Top", f.mailLabel.top(), 8280},
            {"Picture1.Left", f.Picture1.left(), 9495},
            {"SenChineseCheckImage.Left", f.SenChineseCheckImage.left(), 8055},
            {"SenShowChineseLabel.Left", f.SenShowChineseLabel.left(), 8385},
            {"VideoModePicture.Width", f.VideoModePicture.width(), 9075},
            {"Picture8.Width", f.Picture8.width(), 8955},
            {"WriteDoneCuePicture.Top", f.WriteDoneCuePicture.top(), 6060},
            {"ShowResultsPicture.Top", f.ShowResultsPicture.top(), 6615},
            {"WriteSetLabel.Left", f.WriteSetLabel.left(), 8265},
            {"SenModeSetImage.Left", f.SenModeSetImage.left(), 8355},
            {"ClickWordSetImage.Left", f.ClickWordSetImage.left(), 8355},
            {"Label1(43).Top", f.Label1[Label1Index::RecallCounter].top(), 6735},
            {"Picture4.Top", f.Picture4.top(), 7110 - 730 - 15},
            {"Command10.Left", f.Command10.left(), 8225},
            {"Command11.Left", f.Command11.left(), 8585},
            {"Picture13.Left", f.Picture13.left(), 12120 - 4710 - 700},
            {"TreeView1.Height", f.TreeView1.height(), 9075 - 400 - 1560},
        });
        // Ends this round's form before the next screen is set and the next form started. The
        // reference f must not be used after this.
        form.reset();
    }
}

// Every element a learner sees lies inside its panel, in both layouts and on any screen;
// only elements parked out of sight above or left of their panel are let be.
TEST_F(SizingTest, NoShownElementStandsOutOfItsPanel)
{
    for (QSize screen : {QSize(1024, 768), QSize(1920, 1080)}) {
        setScreen(screen.width(), screen.height());
        Form1 &f = startOn(textviews_test::generatedLesson(12), 2);
        // Maximised comes first, so the normal layout is checked as one returned to, where an
        // element left at its maximised place would stick out.
        for (bool max : {true, false}) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(screen.width()).arg(max ? "maximised" : "normal").toStdString());
            max ? f.MaxCommand_Click() : f.NormalCommand_Click();
            // The list can hold null entries, for which there is nothing to check. Only a panel's
            // direct children are compared with it, since their places are relative to that panel.
            for (const tk::PictureBox *panel : fixture::panelsByMode(f)) {
                if (!panel)
                    continue;
                for (const tk::Control *c : panel->children()) {
                    // Parked means wholly outside above or to the left. An element at top -10 with
                    // height 20 still reaches 10 into the panel, so it is not skipped and fails
                    // the check below; one beyond the right or bottom edge is not skipped either.
                    if (!c->visible() || c->top() + c->height() <= 0 || c->left() + c->width() <= 0)
                        continue;
                    EXPECT_TRUE(c->left() >= 0 && c->top() >= 0 && c->left() + c->width() <= panel->width() &&
                                c->top() + c->height() <= panel->height())
                        << c->name().toStdString() << "(" << c->index() << ") at " << c->left() << "," << c->top()
                        << " " << c->width() << "x" << c->height() << " in a panel of " << panel->width() << "x"
                        << panel->height();
                }
                // The panels themselves must end inside the window, or an element could fit its
                // panel and still be cut off.
                EXPECT_LE(panel->left() + panel->width(), f.width());
                EXPECT_LE(panel->top() + panel->height(), f.height());
            }
        }
        form.reset();
    }
}

// A screen too small for the layout: a size that would come out negative keeps the one it had,
// and the pass still runs to its end.
TEST_F(SizingTest, AScreenTooSmallLeavesTheSizesThatWouldTurnNegative)
{
    // In window units this is 3000 x 2250, narrower than the space the normal panels take.
    setScreen(200, 150);
    Form1 &f = startOn(textviews_test::generatedLesson(3), 2);
    f.MaxCommand_Click();
    EXPECT_EQ(f.width(), 3000);
    // This comes to 290, small but still positive, so it is applied. The viewport inside it would
    // be 290 - 920 = -630, so that one keeps the 6210 it had.
    EXPECT_EQ(f.TextModePicture.height(), 2250 - 400 - 1560);
    EXPECT_EQ(f.TextPicture.height(), 6210);
    // The panel kept its width; the frame in it follows the width kept.
    EXPECT_EQ(f.SenModePicture.width(), 8985);
    EXPECT_EQ(f.SenModeShape.width(), 8985 - 30);
    // The expected place is worked from the panel's width as it now is, kept or changed, because
    // the button has to stay with its panel's right edge.
    EXPECT_EQ(f.Command10.left(), f.VideoModePicture.width() - 850);
    // This comes to -2410. Only sizes are held back from turning negative; a position may do so,
    // which puts the element out of sight.
    EXPECT_EQ(f.Picture13.left(), 3000 - 4710 - 700);
    // The normal layout has to work from this state too. SenModeShape goes from 8955 to its normal
    // 8925, so nothing of the small screen's pass remains in it.
    f.NormalCommand_Click();
    EXPECT_EQ(f.TextPicture.height(), 6210);
    EXPECT_EQ(f.SenModeShape.width(), 8925);
}

// ---- back to the start --------------------------------------------------------------------------

QImage grab(Form1 &f)
{
    // Renders the widget with its children as they now stand. The pixmap is turned into an image
    // because QImage can be compared by its pixels with ==.
    return f.widget()->grab().toImage();
}

// What the learner sees in every mode is the start's again, pixel for pixel, after a maximised
// layout and back, and after seven font steps up and seven down.
TEST_F(SizingTest, RestoreAndFontStepsGiveBackTheStartsLayoutInEveryMode)
{
    setScreen(1024, 768);
    Form1 &f = startOn(textviews_test::generatedLesson(30), 2);
    f.show();
    const int modes[] = {1, 2, 3, 4, 5, 6, 8, 9};
    // Filled in the order of modes, so start[i] is the picture of modes[i]. The pictures have to
    // be taken before the first layout or font step, as they are the measure for all that follows.
    QList<QImage> start;
    for (int mode : modes) {
        f.TabImage_Click(mode);
        start << grab(f);
    }
    // Goes through the modes in the same order as the first round and compares each picture. The
    // text passed in tells which of the three round trips left a difference.
    auto expectTheStart = [&](const char *after) {
        for (int i = 0; i < int(std::size(modes)); ++i) {
            f.TabImage_Click(modes[i]);
            EXPECT_TRUE(grab(f) == start[i]) << "mode " << modes[i] << " after " << after;
        }
    };
    f.MaxCommand_Click();
    f.NormalCommand_Click();
    expectTheStart("maximise and restore");
    f.Form1_DblClick();
    // Shows that the first double-click really maximised. Without this, two double-clicks that did
    // nothing would pass the comparison after them.
    EXPECT_EQ(f.width(), 15360);
    f.Form1_DblClick();
    expectTheStart("two double-clicks");
    // Seven is the top level, so the steps run the whole range. A text of 14.25 grows by 3 a step
    // to 35.25 and has to come back to 14.25, with the views laid out as they were.
    for (int i = 0; i < 7; ++i)
        f.Command10_Click();
    for (int i = 0; i < 7; ++i)
        f.Command11_Click();
    expectTheStart("seven font steps up and seven down");
}

// ---- the skin -------------------------------------------------------------------------------------

TEST_F(SizingTest, TheFirstMaximisedLayoutTilesTheEdgesOnce)
{
    setScreen(1024, 768, 30);
    Form1 &f = startOn(textviews_test::generatedLesson(3), 2);
    f.MaxCommand_Click();
    // The arrays are held by reference, so the same table serves again after the second maximised
    // layout and reads the counts of that moment. The count is of tiles added; the checks take one
    // off for element 0, which is there from the design.
    const struct {
        const char *row;
        const tk::ControlArray<tk::Image> &tiles;
        int count;
    } rows[] = {
        {"FaceImage", f.FaceImage, 5}, {"Image6", f.Image6, 2},  {"Image8", f.Image8, 16},
        {"Image14", f.Image14, 16},    {"Image5", f.Image5, 15},
    };
    for (const auto &r : rows)
        EXPECT_EQ(r.tiles.count() - 1, r.count) << r.row;
    // Each tile 60 over the one before; the last is the first past the edge.
    const int faces = f.FaceImage.ubound();
    // The overlap makes the step 1110, not the tile's own 1170. With five tiles added, the fourth
    // must still start within 15360 and the fifth beyond it.
    EXPECT_EQ(f.FaceImage[2].left(), f.FaceImage[1].left() + 1170 - 60);
    EXPECT_GT(f.FaceImage[faces].left(), 15360);
    EXPECT_LE(f.FaceImage[faces - 1].left(), 15360);
    // The sixteenth tile stands at 18390, far below this window's 11070 and also below 16200, the
    // full height of the larger screen used further down.
    EXPECT_EQ(f.Image8[16].top(), 8070 + 16 * 645);
    EXPECT_EQ(f.Image14[1].left(), 15360 - 105);
    EXPECT_EQ(f.Image5[1].top(), 11070 - 450);
    expectAll({{"Image9(0).Top", f.Image9[0].top(), 11070 - 750},
               {"Image9(1).Top", f.Image9[1].top(), 11070 - 465},
               {"Image9(1).Left", f.Image9[1].left(), 15360 - 1515},
               {"Image9(2).Left", f.Image9[2].left(), 15360 - 375}});

    // Back to normal: the first tiles that would show inside the window are hidden, the title's
    // end moves left; maximised again (on a larger screen now), no tile is added.
    f.NormalCommand_Click();
    // At the spacing of 645, Image8[1] stands at 8070 + 645 = 8715, inside the normal height of
    // 9075, while Image8[2] at 9360 is already outside. That is why hiding the first tile is
    // enough for this row.
    for (const tk::Image *tile : {&f.FaceImage[1], &f.Image6[1], &f.Image8[1]})
        EXPECT_FALSE(tile->visible()) << tile->name().toStdString();
    setScreen(1920, 1080);
    f.MaxCommand_Click();
    for (const auto &r : rows)
        EXPECT_EQ(r.tiles.count() - 1, r.count) << r.row << " after a second maximised layout";
    // The tiles hidden by the normal layout have to be shown again, since no new ones are made to
    // take their place.
    for (const tk::Image *tile : {&f.FaceImage[1], &f.Image6[1], &f.Image8[1], &f.Image14[1]})
        EXPECT_TRUE(tile->visible()) << tile->name().toStdString();
    // 10320 is the place the normal layout gave the title's end, and the second maximised layout
    // leaves it there. Image14[0] does move, to 28800 - 105 = 28695: existing tiles follow the new
    // edge though none is added.
    EXPECT_EQ(f.FaceImage[0].left(), 10320);
    EXPECT_EQ(f.Image14[0].left(), 28800 - 105);
}

TEST_F(SizingTest, ADoubleClickOnATitleTileTogglesTheLayout)
{
    Form1 &f = startOn(textviews_test::generatedLesson(3), 2);
    // Has to come first: FaceImage[3] is one of the tiles the first maximised layout adds. The
    // test thus also shows that a tile made at run time answers a double-click as the form does.
    f.MaxCommand_Click();
    f.FaceImage[3].raiseDblClick();
    EXPECT_EQ(f.MaxState, QStringLiteral("0"));
    EXPECT_EQ(f.width(), 12120);
    // The same tile is used again after the restore, so tiles have to outlive the normal layout
    // and keep their handler.
    f.FaceImage[3].raiseDblClick();
    EXPECT_EQ(f.MaxState, QStringLiteral("1"));
}

// ---- the start ------------------------------------------------------------------------------------

TEST_F(SizingTest, ASavedMaximisedLayoutComesBackAtStart)
{
    // Screen, lesson and settings all have to be in place before start(), which is used here so
    // that the form begins from a settings file of the test's own. Entry 6 with the value "1" is
    // the saved maximised state.
    setScreen(1280, 1024, 40);
    folder.writeGbk(QString::fromUtf8(kLesson), textviews_test::generatedLesson(3));
    folder.writeGbk(QStringLiteral("SETTING/Set.dat"), fixture::setDat({{6, "1"}}));
    Form1 &f = start();
    // The form first comes up at its normal width. The saved layout is applied only when the clock
    // moves on, so a check straight after start() would still find the normal window.
    EXPECT_EQ(f.width(), 12120);
    clock().advance(10);
    EXPECT_EQ(f.MaxState, QStringLiteral("1"));
    // 1280 * 15 = 19200 across, and 1024 * 15 = 15360 less 40 * 15 = 600 for the task bar, which
    // leaves 14760 down.
    EXPECT_EQ(f.width(), 19200);
    EXPECT_EQ(f.height(), 15360 - 600);
    // The timer has to stop once it has done its work; if it kept running, it could act again
    // after the learner has gone back to the normal layout.
    EXPECT_FALSE(f.WinTimer.enabled());
}

} // namespace
