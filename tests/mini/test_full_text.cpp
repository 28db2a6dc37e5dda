// The full-text page on the virtual clock, under both engines: the reading from the top with
// the mode's count and pause, its pause and stop, the page following the reading, the click
// reads, the Chinese switch and the scrolling, also of a page taller than a 16-bit range.
#include "core/paths.h"
#include "mini_fixture.h"
#include "toolkit/image.h"

namespace {

using minitest::EachEngine;
using minitest::Engine;
using minitest::MiniTest;
using minitest::record;
using minitest::S;

const QString kOff = QStringLiteral(" 全文朗读(&R)");
const QString kOn = QStringLiteral(" 停止朗读(&S)");
const QString kPause = QStringLiteral(" 暂停朗读(&P)");
const QString kContinue = QStringLiteral(" 继续朗读(&A)");

class FullTextTest : public MiniTest {
protected:
    // The full text of lesson n, with its own count and pause.
    mini::Form1 &startPage(int lesson, int count, int pause, Engine e = Engine::Default)
    {
        mini::Form1 &f = startIdle(lesson, {{6, QString::number(count)}, {7, QString::number(pause)}}, e);
        f.Label14_MouseUp(2, tk::LeftButton, 0, 10, 10);
        return f;
    }
    // A lesson of n sentences, each 1 s long with 1 s between.
    void writeLongLesson(int lesson, int n)
    {
        QStringList records;
        for (int i = 0; i < n; ++i)
            records << record(QStringLiteral("Sentence %1 of the page").arg(i + 1), S("一句"), 2 * i + 1, 2 * i + 2);
        writeLesson(S("新英语900句"), lesson, records);
    }
    static int underlined(mini::Form1 &f)
    {
        int shown = 0;
        for (const tk::Line &l : f.Line3)
            if (l.index() > 0 && l.visible())
                shown = shown == 0 ? l.index() : -1;
        return shown;
    }
};

class EachEngineFullText : public FullTextTest, public ::testing::WithParamInterface<Engine> {};

TEST_P(EachEngineFullText, TheReadingGoesDownThePageByTheModesCountAndPauseAndEnds)
{
    mini::Form1 &f = startPage(1, 2, 1, GetParam());
    Trace t(*this, f);
    f.Command6_Click();
    t.look();
    EXPECT_EQ(f.Command6.caption(), kOn);
    EXPECT_TRUE(f.Command7.enabled());
    EXPECT_EQ(underlined(f), 1);
    t.run(6000);
    EXPECT_EQ(underlined(f), 2);
    t.run(7000);
    // The bar's own sentence stays where it was.
    EXPECT_EQ(t.events, QStringList({S("play 1.1 from 0.5 @0"), S("stop at 1.5 @1000"), S("play 1.1 from 0.5 @2010"),
                                     S("stop at 1.5 @3010"), S("play 1.1 from 2 @4020"), S("stop at 3 @5020"),
                                     S("play 1.1 from 2 @6030"), S("stop at 3 @7030"), S("play 1.1 from 3.5 @8040"),
                                     S("stop at 4.5 @9040"), S("play 1.1 from 3.5 @10050"), S("stop at 4.5 @11050")}));
    // After the last sentence the reading is over, both buttons idle.
    EXPECT_EQ(f.Command6.caption(), kOff);
    EXPECT_EQ(f.Command7.caption(), kPause);
    EXPECT_FALSE(f.Command7.enabled());
    EXPECT_EQ(underlined(f), 0);
    EXPECT_FALSE(f.Timer1.enabled());
    EXPECT_FALSE(f.Timer2.enabled());
}

TEST_P(EachEngineFullText, PauseHoldsTheReadingInItsSentenceAndInThePauseAfterIt)
{
    mini::Form1 &f = startPage(1, 1, 2, GetParam());
    f.Command6_Click();
    clock().advance(300);
    f.Command7_Click();
    EXPECT_EQ(f.Command7.caption(), kContinue);
    Trace t(*this, f);
    t.run(5000);
    EXPECT_TRUE(t.events.isEmpty()) << "a paused sentence is not taken for ended";
    EXPECT_EQ(underlined(f), 1);
    f.Command7_Click();
    EXPECT_EQ(f.Command7.caption(), kPause);
    t.look();
    t.run(1500);
    // On from where it stood; the pause of 2 s begins at the sentence's end.
    ASSERT_GE(t.events.size(), 2);
    EXPECT_EQ(t.events.mid(0, 2), QStringList({S("play 1.1 from 0.8 @5000"), S("stop at 1.5 @5700")}));

    // Paused 800 ms into the pause: nothing follows until it is continued, then only the
    // 1210 ms left of it.
    f.Command7_Click();
    t.run(10000);
    EXPECT_EQ(t.events.size(), 2);
    f.Command7_Click();
    clock().advance(1209);
    t.look();
    EXPECT_EQ(t.events.size(), 2);
    clock().advance(1);
    t.look();
    EXPECT_EQ(t.events.mid(2), QStringList({S("play 1.1 from 2 @17710")}));
    EXPECT_EQ(underlined(f), 2);
}

TEST_P(EachEngineFullText, AStopEndsTheReadingAlsoDuringThePause)
{
    enum How { Stop, PageClick, PausedThenStop };
    for (How how : {Stop, PageClick, PausedThenStop}) {
        SCOPED_TRACE(how);
        mini::Form1 &f = startPage(1, 2, 3, GetParam());
        f.Command6_Click();
        clock().advance(1500); // in the pause after the first reading
        ASSERT_TRUE(f.Timer2.enabled());
        if (how == PausedThenStop)
            f.Command7_Click();
        if (how == PageClick)
            f.Picture2_Click();
        else
            f.Command6_Click();
        EXPECT_EQ(f.Command6.caption(), kOff);
        EXPECT_EQ(f.Command7.caption(), kPause);
        EXPECT_FALSE(f.Command7.enabled());
        EXPECT_EQ(underlined(f), 0);
        Trace t(*this, f);
        t.run(10000);
        EXPECT_TRUE(t.events.isEmpty()) << "nothing is read after the stop";
        // The next start begins at the top, its pause button as new.
        f.Command6_Click();
        EXPECT_EQ(f.Command7.caption(), kPause);
        EXPECT_EQ(f.AllReadIndex, 1);
        form.reset();
    }
}

TEST_P(EachEngineFullText, AClickedSentenceIsReadAndTheReadingGoesOnAfterIt)
{
    mini::Form1 &f = startPage(1, 1, 0, GetParam());
    f.Command6_Click();
    clock().advance(200);
    f.Label6_Click(2);
    EXPECT_EQ(f.AllReadIndex, 2);
    EXPECT_EQ(underlined(f), 2);
    Trace t(*this, f);
    t.run(2100);
    EXPECT_EQ(t.events, QStringList({S("play 1.1 from 2 @0"), S("stop at 3 @1000"), S("play 1.1 from 3.5 @1010"),
                                     S("stop at 4.5 @2010")}));
    EXPECT_EQ(f.Command6.caption(), kOff);

    // The speaker reads its sentence and leaves the reading's place alone: the reading goes on
    // after the sentence it had started last.
    f.Command6_Click();
    f.Image2_MouseUp(3, tk::RightButton, 0, 5, 5);
    EXPECT_EQ(f.AllReadIndex, 1);
    EXPECT_EQ(underlined(f), 3);
    t.look();
    t.run(1100);
    EXPECT_EQ(t.events.mid(4),
              QStringList({S("play 1.1 from 3.5 @2100"), S("stop at 4.5 @3100"), S("play 1.1 from 2 @3110")}));
}

TEST_P(EachEngineFullText, AClickOnAnEnglishLineReadsOnlyInTheFullTextTheSpeakerInEveryMode)
{
    mini::Form1 &f = startPage(1, 1, 0, GetParam());
    f.Label14_MouseUp(3, tk::LeftButton, 0, 10, 10);
    f.Label6_Click(2);
    EXPECT_FALSE(playing(f));
    f.Label14_MouseUp(4, tk::LeftButton, 0, 10, 10);
    f.Image2_MouseUp(2, tk::LeftButton, 0, 5, 5);
    EXPECT_TRUE(playing(f));
    EXPECT_EQ(f.SenEnd, f.usesMediaPlayer() ? 3 : 3000);
    // With the reading off, the loop ends it as any reading: the bar moves on unread.
    clock().advance(1100);
    EXPECT_FALSE(playing(f));
    EXPECT_EQ(f.Label3.caption(), S("2"));
}

TEST_F(FullTextTest, TheChineseSwitchShowsAndHidesEveryChineseLine)
{
    mini::Form1 &f = startPage(1, 1, 0);
    f.Label23_Click();
    EXPECT_EQ(f.Check3.value(), 0);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(f.Label8[i].foreColor(), f.Label8[0].backColor()) << i;
    EXPECT_EQ(f.Image12.picture().toImage(), tk::loadPictureFile(tk::appPath(S("\\bitmap\\0.jpg"))).toImage());
    f.Label23_Click();
    EXPECT_EQ(f.Check3.value(), 1);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(f.Label8[i].foreColor(), f.Label8[0].foreColor()) << i;
    EXPECT_EQ(f.Image12.picture().toImage(), tk::loadPictureFile(tk::appPath(S("\\bitmap\\1.jpg"))).toImage());
}

TEST_F(FullTextTest, ALessonOfNoneOrOneSentence)
{
    folder.writeGbk(QStringLiteral("Book/新英语900句/2.dat"), S("*"));
    mini::Form1 &f = startPage(2, 0, 0);
    f.Command6_Click();
    EXPECT_EQ(f.Command6.caption(), kOff) << "on and at once off again";
    EXPECT_FALSE(f.Command7.enabled());
    EXPECT_FALSE(playing(f));
    form.reset();

    // Count 0: each sentence is read once all the same.
    mini::Form1 &g = startPage(3, 0, 0);
    Trace t(*this, g);
    g.Command6_Click();
    t.look();
    t.run(1000);
    EXPECT_EQ(t.events, QStringList({S("play 3.1 from 0.5 @0"), S("stop at 1 @500")}));
    EXPECT_EQ(g.Command6.caption(), kOff);
}

TEST_F(FullTextTest, ThePageFollowsTheReadingByHalfAViewport)
{
    writeLongLesson(4, 60);
    mini::Form1 &f = startPage(4, 1, 0);
    const double view = f.Picture5.height();
    const int max = f.VScroll1.max();
    ASSERT_EQ(max, qRound(f.Picture2.height() - view));
    f.Command6_Click();
    EXPECT_EQ(f.VScroll1.value(), 0);
    // The first sentence whose English ends below the viewport moves the page by half of it.
    int k = 1;
    while (f.Label6[k].top() + f.Label6[k].height() <= view)
        ++k;
    for (int i = 2; i < k; ++i)
        f.autoread();
    EXPECT_EQ(f.VScroll1.value(), 0);
    f.autoread();
    EXPECT_EQ(f.AllReadIndex, k);
    EXPECT_EQ(f.VScroll1.value(), 4432);
    EXPECT_EQ(f.Picture2.top(), -4432);
    // Towards the end less than half a viewport is left: the page goes to its end.
    for (int i = k + 1; i <= 60; ++i)
        f.autoread();
    EXPECT_EQ(f.VScroll1.value(), max);
    EXPECT_EQ(f.Picture2.top(), -max);
    // Stopping puts it back at its top.
    f.Command6_Click();
    EXPECT_EQ(f.VScroll1.value(), 0);
    EXPECT_EQ(f.Picture2.top(), 0);
}

TEST_F(FullTextTest, TheArrowKeysScrollTheWholePageWithoutA16BitLimit)
{
    writeLongLesson(4, 1500);
    mini::Form1 &f = startPage(4, 1, 0);
    const int max = f.VScroll1.max();
    EXPECT_GT(max, 32767);
    EXPECT_EQ(max, qRound(f.Picture2.height() - f.Picture5.height()));
    const struct {
        int from;
        int key;
        int to;
    } cases[] = {
        {300, 38, 0}, {500, 38, 0}, {501, 38, 1}, {0, 40, 500}, {max - 200, 40, max}, {max - 500, 40, max},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " " << c.key);
        f.VScroll1.setValue(c.from);
        int key = c.key;
        f.Combo4_KeyDown(key, 0);
        EXPECT_EQ(f.VScroll1.value(), c.to);
        EXPECT_EQ(f.Picture2.top(), -c.to);
    }
    form.reset();

    // A page no taller than its viewport does not scroll.
    mini::Form1 &g = startPage(1, 1, 0);
    EXPECT_FALSE(g.VScroll1.enabled());
    int down = 40;
    g.Combo4_KeyDown(down, 0);
    EXPECT_EQ(g.VScroll1.value(), 0);
    EXPECT_EQ(g.Picture2.top(), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, EachEngineFullText, ::testing::Values(Engine::Backup, Engine::Default),
                         [](const auto &info) { return std::string(minitest::engineName(info.param)); });

} // namespace
