// The recall views: a click on a covered line or its strip uncovers it and a second covers it
// again, only for the language the mode covers; 重置 covers everything again by the mode.
#include "mini_fixture.h"

namespace {

using minitest::MiniTest;
using minitest::S;

// The tests look at covering through colours alone: they enter a mode, click lines or strips, and
// compare each line's text colour with the background.
class RecallTest : public MiniTest {
protected:
    // Index 2 of Label14 shows the full text, 3 covers the Label8 lines and 4 the Label6 lines.
    // The bar starts idle, so a reading heard later was started by the test itself.
    mini::Form1 &startIn(int mode, int lesson = 1)
    {
        mini::Form1 &f = startIdle(lesson);
        f.Label14_MouseUp(mode, tk::LeftButton, 0, 10, 10);
        return f;
    }
    static bool covered(const tk::ControlArray<tk::Label> &lines, int i)
    {
        // A covered line is still visible as a control; its text is painted in the background
        // colour. Element 0 supplies that colour, and the sentences count from 1.
        return lines[i].foreColor() == lines[0].backColor();
    }
};

TEST_F(RecallTest, EachModeUncoversOnlyTheLanguageItCovers)
{
    // The two modes mirror each other: what mode 3 does to Label8 and its strip Label17, mode 4
    // does to Label6 and its strip Label18. Member pointers let one loop body check both.
    const struct {
        int mode;
        // the covered language's line and strip, the other language's line and strip
        void (mini::Form1::*coveredLine)(int, int, int, double, double);
        void (mini::Form1::*coveredStrip)(int, int, int, double, double);
        void (mini::Form1::*otherLine)(int, int, int, double, double);
        void (mini::Form1::*otherStrip)(int, int, int, double, double);
    } cases[] = {
        {3, &mini::Form1::Label8_MouseUp, &mini::Form1::Label17_MouseUp, &mini::Form1::Label6_MouseUp,
         &mini::Form1::Label18_MouseUp},
        {4, &mini::Form1::Label6_MouseUp, &mini::Form1::Label18_MouseUp, &mini::Form1::Label8_MouseUp,
         &mini::Form1::Label17_MouseUp},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        mini::Form1 &f = startIn(c.mode);
        const tk::ControlArray<tk::Label> &lines = c.mode == 3 ? f.Label8 : f.Label6;
        const tk::ControlArray<tk::Label> &others = c.mode == 3 ? f.Label6 : f.Label8;
        // The clicks below toggle, so each later expectation depends on starting from covered; if
        // this does not hold, the test ends here.
        ASSERT_TRUE(covered(lines, 2));
        (f.*c.coveredLine)(2, tk::LeftButton, 0, 5, 5);
        EXPECT_FALSE(covered(lines, 2));
        EXPECT_TRUE(covered(lines, 1)) << "only that sentence";
        (f.*c.coveredStrip)(2, tk::RightButton, 0, 5, 5);
        // Line and strip act on one shared state: the line uncovered sentence 2 and the strip
        // covers it again.
        EXPECT_TRUE(covered(lines, 2)) << "a second click covers it again, any button";
        (f.*c.coveredStrip)(3, tk::LeftButton, 0, 5, 5);
        EXPECT_FALSE(covered(lines, 3));
        // The other language does not react.
        (f.*c.otherLine)(1, tk::LeftButton, 0, 5, 5);
        (f.*c.otherStrip)(1, tk::LeftButton, 0, 5, 5);
        EXPECT_FALSE(covered(others, 1));
        // Nor does anything in the full text.
        f.Label14_MouseUp(2, tk::LeftButton, 0, 10, 10);
        (f.*c.coveredLine)(1, tk::LeftButton, 0, 5, 5);
        (f.*c.coveredStrip)(1, tk::LeftButton, 0, 5, 5);
        // Sentence 1 of the covered language was still covered when mode 2 was chosen, so finding
        // it readable here also shows that the full text lifts the cover.
        EXPECT_FALSE(covered(f.Label6, 1));
        EXPECT_FALSE(covered(f.Label8, 1));
        // This destroys the bar, so f, lines and others must not be used after it; the next round
        // builds its own.
        form.reset();
    }
}

TEST_F(RecallTest, ResetCoversAgainByTheModeStopsTheReadingAndGoesToTheTop)
{
    // Sentences 1 and 3 get uncovered while 2 stays covered. From that mix a reset that toggled
    // the lines would cover 1 and 3 but uncover 2, and the loop below would fail at 2.
    mini::Form1 &f = startIn(3);
    f.Label17_MouseUp(1, tk::LeftButton, 0, 5, 5);
    f.Label17_MouseUp(3, tk::LeftButton, 0, 5, 5);
    f.Image2_MouseUp(2, tk::LeftButton, 0, 5, 5);
    // Without a reading under way here, the later check that nothing plays would prove nothing.
    ASSERT_TRUE(playing(f));
    EXPECT_FALSE(f.Label12[1].visible()) << "the numbers show from the first 重置 on";
    f.Command16_Click();
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(covered(f.Label8, i)) << i;
        EXPECT_FALSE(covered(f.Label6, i)) << i;
        // The pointer follows the mode too: lines that answer a click get the custom pointer, the
        // other language's lines the default one.
        EXPECT_EQ(f.Label8[i].mousePointer(), tk::CustomPointer);
        EXPECT_EQ(f.Label6[i].mousePointer(), tk::DefaultPointer);
        EXPECT_TRUE(f.Label12[i].visible());
    }
    EXPECT_FALSE(playing(f));
    EXPECT_FALSE(f.Timer1.enabled());
    EXPECT_EQ(f.VScroll1.value(), 0);

    f.Label14_MouseUp(4, tk::LeftButton, 0, 10, 10);
    f.Label18_MouseUp(2, tk::LeftButton, 0, 5, 5);
    // Hidden by hand, so that the loop below shows the reset making it visible again.
    f.Image2[1].setVisible(false);
    f.Command16_Click();
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(covered(f.Label6, i)) << i;
        EXPECT_FALSE(covered(f.Label8, i)) << i;
        EXPECT_EQ(f.Label6[i].mousePointer(), tk::CustomPointer);
        EXPECT_TRUE(f.Image2[i].visible());
    }

    // A lesson of one sentence: the loops run once.
    f.List1.setListIndex(2);
    // List index 2 is lesson 3. The load keeps mode 4, as the click on the Label18 strip still
    // uncovers a Label6 line.
    f.loadlesson();
    f.Label18_MouseUp(1, tk::LeftButton, 0, 5, 5);
    EXPECT_FALSE(covered(f.Label6, 1));
    f.Command16_Click();
    EXPECT_TRUE(covered(f.Label6, 1));
}

} // namespace
