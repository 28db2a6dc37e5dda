// The five modes and the tab strip: what each mode shows and puts in force, the page coloured
// for it, the tab click's steps with its frames, and the mode applied again by every lesson
// load.
#include "core/paths.h"
#include "mini_fixture.h"
#include "toolkit/image.h"

namespace {

using minitest::MiniTest;
using minitest::record;
using minitest::S;

class ModesTest : public MiniTest {
protected:
    // A tab released over it, as the learner does.
    static void tab(mini::Form1 &f, int i) { f.Label14_MouseUp(i, tk::LeftButton, 0, 100, 100); }

    static bool hidden(const tk::Label &line, const tk::Label &proto) { return line.foreColor() == proto.backColor(); }
    static bool shown(const tk::Label &line, const tk::Label &proto) { return line.foreColor() == proto.foreColor(); }
};

TEST_F(ModesTest, EachModeShowsItsPanelAndPutsItsCountAndPauseInForce)
{
    // Mode 1 reads twice with 3 s between, mode 2 five times with 20 s.
    mini::Form1 &f = startIdle(1, {{4, S("2")}, {5, S("3")}, {6, S("5")}, {7, S("20")}});
    f.Timer1.setEnabled(false);
    const struct {
        int mode;
        const char *name;
        const char *hint;
        // Label13, Picture5, Picture4, the switches, Frame4, Command16, Frame1, Frame2, Frame3, Frame5
        const char *shows;
        const char *count;
        const char *pause;
        int interval;
    } cases[] = {
        {2, "全文浏览", "", "0100000110", "5", "20", 20010},
        {3, "回想中文", "点击英文句子下方的空行即可显示相对应的中文，按“重置”为恢复。", "0100010000", "1", "0", 10},
        {4, "回想英文", "点击中文句子上方的空行即可显示相对应的英文，按“重置”为恢复。", "0100010000", "1", "0", 10},
        {5, "跟读对比", "", "1010000000", "1", "0", 10},
        {1, "句子学习", "", "0001101101", "2", "3", 3010},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        // Each mode entered in the middle of a pause.
        f.Timer2.setEnabled(true);
        f.CurrentReadCount = 1;
        tab(f, c.mode);
        EXPECT_EQ(f.ModeIndex, c.mode);
        EXPECT_EQ(f.Label7[12].caption(), S(c.name));
        EXPECT_EQ(f.Label7[13].caption(), S(c.hint));
        const tk::Control *controls[] = {&f.Label13,   &f.Picture5, &f.Picture4, &f.Check1, &f.Frame4,
                                         &f.Command16, &f.Frame1,   &f.Frame2,   &f.Frame3, &f.Frame5};
        QString shows;
        for (const tk::Control *control : controls)
            shows += control->visible() ? QLatin1Char('1') : QLatin1Char('0');
        EXPECT_EQ(shows, QString::fromLatin1(c.shows));
        for (const tk::Control *together : std::initializer_list<const tk::Control *>{&f.Check2, &f.Frame7, &f.Frame8})
            EXPECT_EQ(together->visible(), f.Check1.visible());
        EXPECT_TRUE(f.Label7[6].visible()) << "the panel box stays from mode 1 on";
        EXPECT_EQ(f.Combo2.text(), S(c.count));
        EXPECT_EQ(f.Combo3.text(), S(c.pause));
        EXPECT_EQ(f.Timer2.interval(), c.interval);
        EXPECT_FALSE(f.Timer2.enabled());
        EXPECT_FALSE(f.Timer1.enabled());
        EXPECT_EQ(f.CurrentReadCount, 0);
        EXPECT_EQ(f.Command6.caption(), S(" 全文朗读(&R)"));
        EXPECT_EQ(f.Command7.caption(), S(" 暂停朗读(&P)"));
        EXPECT_FALSE(f.Command7.enabled());
    }
    // The modes' own settings survived the visits to modes 3 to 5.
    EXPECT_EQ(f.SenReadCount, 2);
    EXPECT_EQ(f.AllReadCount, 5);
    // Mode 5 leaves the panel box as it found it.
    f.Label7[6].setVisible(false);
    tab(f, 5);
    EXPECT_FALSE(f.Label7[6].visible());
}

TEST_F(ModesTest, TheTabsFrameTheCurrentOneAndTheHoverFrameFollowsThePointer)
{
    mini::Form1 &f = startIdle();
    const auto frameOf = [](const tk::Line &top, const tk::Line &left, const tk::Line &bottom, const tk::Line &right) {
        return QRectF(QPointF(left.x1(), top.y1()), QPointF(right.x1(), bottom.y1()));
    };
    const auto tabRect = [&](int i) {
        const tk::Label &t = f.Label14[i];
        return QRectF(t.left(), t.top(), t.width(), t.height());
    };
    EXPECT_EQ(frameOf(f.Line4, f.Line5, f.Line6, f.Line7), tabRect(1));
    EXPECT_FALSE(f.Label14[1].enabled());

    f.Label14_MouseMove(3, 0, 0, 10, 10);
    EXPECT_TRUE(f.Line28.visible());
    EXPECT_EQ(frameOf(f.Line28, f.Line29, f.Line30, f.Line31), tabRect(3));
    // Moves over the window, its labels and the page hide it again.
    f.Form1_MouseMove(0, 0, 10, 10);
    EXPECT_FALSE(f.Line31.visible());
    f.Label14_MouseMove(4, 0, 0, 10, 10);
    f.Picture2.raiseMouseMove(0, 0, 10, 10);
    EXPECT_FALSE(f.Line28.visible());

    f.Label14_MouseMove(4, 0, 0, 10, 10);
    tab(f, 4);
    EXPECT_FALSE(f.Line28.visible()) << "the click hides the hover frame";
    EXPECT_EQ(frameOf(f.Line4, f.Line5, f.Line6, f.Line7), tabRect(4));
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(f.Label14[i].enabled(), i != 4) << i;
    // The icons and captions under the tabs.
    EXPECT_EQ(f.Label7[17].caption(), S("跟读对比"));
    EXPECT_TRUE(f.Image1[0].visible());
}

TEST_F(ModesTest, ATabClickDuringAReadingPausesItAndTabOneShowsTheBarsSentenceAgain)
{
    folder.writeGbk(QStringLiteral("SETTING/mnset.dat"), minitest::mnset({{4, S("2")}}));
    mini::Form1 &f = start();
    clock().advance(300);
    ASSERT_TRUE(playing(f));
    tab(f, 2);
    EXPECT_FALSE(playing(f));
    EXPECT_FALSE(f.Timer1.enabled());
    EXPECT_FALSE(f.Timer2.enabled());
    clock().advance(5000);
    EXPECT_FALSE(playing(f)) << "nothing ticks on";
    EXPECT_EQ(f.Label3.caption(), S("1"));

    // Tabs 2 to 5 leave the bar as it is; tab 1 shows its sentence again.
    f.Label1.setCaption(S("changed"));
    tab(f, 3);
    EXPECT_EQ(f.Label1.caption(), S("changed"));
    tab(f, 1);
    EXPECT_EQ(f.Label1.caption(), S("Good morning"));
    EXPECT_EQ(f.Combo2.text(), S("2"));
    EXPECT_FALSE(f.Picture5.visible());
}

TEST_F(ModesTest, ThePageIsColouredForEachModeAndEveryLoadColoursItAgain)
{
    mini::Form1 &f = startIdle();
    const tk::Label &en0 = f.Label6[0];
    const tk::Label &cn0 = f.Label8[0];

    tab(f, 2);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(shown(f.Label6[i], en0));
        EXPECT_TRUE(shown(f.Label8[i], cn0));
        EXPECT_EQ(f.Label6[i].mousePointer(), tk::CustomPointer);
        EXPECT_EQ(f.Label8[i].mousePointer(), tk::DefaultPointer);
        EXPECT_FALSE(f.Label17[i].visible());
        EXPECT_FALSE(f.Label18[i].visible());
    }
    // The page shows the sentences as the learner reads them.
    EXPECT_EQ(f.Label6[2].caption(), S("How are you"));
    EXPECT_EQ(f.Label8[3].caption(), S("很好，谢谢"));

    tab(f, 3);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(shown(f.Label6[i], en0));
        EXPECT_TRUE(hidden(f.Label8[i], cn0));
        EXPECT_EQ(f.Label6[i].mousePointer(), tk::DefaultPointer);
        EXPECT_EQ(f.Label8[i].mousePointer(), tk::CustomPointer);
        EXPECT_TRUE(f.Label17[i].visible());
        EXPECT_FALSE(f.Label18[i].visible());
        EXPECT_FALSE(f.Line3[i].visible());
    }
    // A lesson loaded in mode 3 comes up with its Chinese covered.
    f.List1.setListIndex(1);
    f.loadlesson();
    EXPECT_EQ(f.Label8.count(), 3);
    EXPECT_TRUE(hidden(f.Label8[1], cn0));
    EXPECT_TRUE(hidden(f.Label8[2], cn0));
    EXPECT_EQ(f.Label8[2].mousePointer(), tk::CustomPointer);
    EXPECT_EQ(f.Combo2.text(), S("1"));

    tab(f, 4);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_TRUE(hidden(f.Label6[i], en0));
        EXPECT_TRUE(shown(f.Label8[i], cn0));
        EXPECT_EQ(f.Label6[i].mousePointer(), tk::CustomPointer);
        EXPECT_FALSE(f.Label17[i].visible());
        EXPECT_TRUE(f.Label18[i].visible());
        EXPECT_TRUE(f.Image2[i].visible());
    }

    // Mode 2 with the Chinese switched off: the page comes up without it, the picture cleared.
    f.Label23_Click();
    tab(f, 2);
    EXPECT_EQ(f.Check3.value(), 0);
    EXPECT_TRUE(hidden(f.Label8[1], cn0));
    EXPECT_TRUE(shown(f.Label6[1], en0));
    EXPECT_EQ(f.Image12.picture().toImage(), tk::loadPictureFile(tk::appPath(S("\\bitmap\\0.jpg"))).toImage());
}

TEST_F(ModesTest, ALessonWithoutSentencesStillSetsThePanelsAndTheCounts)
{
    folder.writeGbk(QStringLiteral("Book/新英语900句/2.dat"), S("*"));
    mini::Form1 &f = startIdle(2, {{6, S("4")}, {7, S("2")}});
    for (int mode : {2, 3, 4, 5, 1}) {
        SCOPED_TRACE(mode);
        tab(f, mode);
        EXPECT_EQ(f.Label8.count(), 1);
        EXPECT_EQ(f.Picture5.visible(), mode >= 2 && mode <= 4);
        EXPECT_FALSE(f.Timer2.enabled());
    }
    tab(f, 2);
    EXPECT_EQ(f.Combo2.text(), S("4"));
    EXPECT_EQ(f.Timer2.interval(), 2010);
}

} // namespace
