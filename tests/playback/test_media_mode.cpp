// Media mode on the virtual clock: continuous play with the current sentence following the
// position, its stop at the media end and the restart rule, the transport bar, the markers and
// their tip, the subtitle strips and the subtitle words.
#include "core/values.h"
#include "tests/playback/media_fixture.h"
#include "tests/textviews/textviews_fixture.h"
#include "toolkit/keys.h"

namespace {

using media_test::EachEngineInMedia;
using media_test::Engine;
using media_test::MediaModeTest;
using media_test::setDat;

QString joined(const QStringList &l)
{
    return l.join(QLatin1Char('\n'));
}

// Opened in media mode the lesson plays on from its sentence: each sentence becomes current a
// millisecond after the position has passed the end of the one before (the poll looks more often
// near an end), and the play stops as soon after the end of the last sentence, the play button
// back and the full-text reading reset.
TEST_P(EachEngineInMedia, ContinuousPlayStepsAtEachSentenceEndAndStopsAtTheMediaEnd)
{
    Form1 &f = startInMedia(GetParam());
    ASSERT_EQ(f.SenIndex, 1);
    EXPECT_TRUE(f.AllReadTimer.enabled());
    EXPECT_FALSE(f.ReadTimer.enabled());
    EXPECT_TRUE(f.VideoPauseCommand.visible());
    EXPECT_FALSE(f.VideoReadCommand.visible());
    EXPECT_TRUE(playing(f));
    f.AllReadCommand.setCaption(QStringLiteral("停止朗读"));
    f.PauseReadCommand.setEnabled(true);
    f.SenLine[2].setVisible(true);
    Watch w(*this, f);
    w.run(6000);
    EXPECT_EQ(w.events, QStringList({"sen 2 @1001", "sen 3 @2501", "pause @4001", "sound off @4001"}))
        << joined(w.events).toStdString();
    EXPECT_FALSE(f.AllReadTimer.enabled());
    EXPECT_EQ(f.AllReadCommand.caption(), QStringLiteral("全文朗读"));
    EXPECT_EQ(f.PauseReadCommand.caption(), QStringLiteral("暂停朗读"));
    EXPECT_FALSE(f.PauseReadCommand.enabled());
    for (int i = 1; i <= 3; ++i)
        EXPECT_FALSE(f.SenLine[i].visible()) << i;
    // The markers read as the progress: all three reached.
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(f.Label3[i].backColor(), tk::RGB(1, 76, 182)) << i;
}

// Played to the end, play starts again at sentence 1 from its start; paused in mid-lesson, it
// resumes where the player stands, without a seek, with the sentence shown again.
TEST_P(EachEngineInMedia, PlayRestartsOnlyAfterTheEnd)
{
    Form1 &f = startInMedia(GetParam());
    Watch w(*this, f);
    w.run(1500);
    f.VideoPauseCommand_Click();
    EXPECT_FALSE(playing(f));
    EXPECT_FALSE(f.AllReadTimer.enabled());
    const double pausedAt = seconds(f);
    EXPECT_NEAR(pausedAt, 2.0, 0.011);
    engines.log.clear();
    f.VideoReadCommand_Click();
    EXPECT_TRUE(playing(f));
    EXPECT_EQ(f.SenIndex, 2);
    EXPECT_EQ(seconds(f), pausedAt);
    for (const QString &call : engines.log)
        EXPECT_FALSE(call.contains(QStringLiteral("setCurrentPosition")) || call.contains(QStringLiteral("From=")))
            << call.toStdString();

    w.run(4000);
    ASSERT_FALSE(f.AllReadTimer.enabled());
    ASSERT_EQ(f.SenIndex, 3);
    f.VideoReadCommand_Click();
    EXPECT_EQ(f.SenIndex, 1);
    EXPECT_TRUE(f.AllReadTimer.enabled());
    EXPECT_TRUE(f.VideoPauseCommand.visible());
    w.look();
    w.events.clear();
    w.run(1100);
    EXPECT_NEAR(seconds(f), 1.6, 1e-9) << "from sentence 1's start";
    EXPECT_EQ(w.events, QStringList({"sen 2 @6501"})) << joined(w.events).toStdString();
}

// After a jump in the recording the shown sentence catches up one sentence a tick (the poll
// looking again at once while it is behind), and never steps past the last one.
TEST_P(EachEngineInMedia, AfterAJumpTheSentenceCatchesUpOneATick)
{
    Form1 &f = startInMedia(GetParam());
    Watch w(*this, f);
    w.run(100);
    putPlayerAt(f, 4.2);
    w.run(100);
    EXPECT_EQ(w.events, QStringList({"sen 2 @110", "sen 3 @111"})) << joined(w.events).toStdString();
    EXPECT_TRUE(f.AllReadTimer.enabled());
}

// A recording shorter than the lesson's times: the play stops where the recording ends, and
// play then starts again at sentence 1 rather than at the end of the recording. A sentence read
// alone past the end of the recording ends at once.
TEST_P(EachEngineInMedia, ARecordingThatEndsEarlyCountsAsTheEnd)
{
    engines.setLength(recording(), 2.6);
    Form1 &f = startInMedia(GetParam());
    Watch w(*this, f);
    w.run(3000);
    EXPECT_EQ(w.events, QStringList({"sen 2 @1001", "sound off @2100", "pause @2101"}))
        << joined(w.events).toStdString();
    EXPECT_FALSE(f.AllReadTimer.enabled());
    f.VideoReadCommand_Click();
    EXPECT_EQ(f.SenIndex, 1);
    EXPECT_TRUE(playing(f));
    EXPECT_NEAR(seconds(f), 0.5, 1e-9);

    f.VideoPauseCommand_Click();
    f.VideoNextCommand_Click();
    f.VideoNextCommand_Click();
    ASSERT_EQ(f.SenIndex, 3);
    ASSERT_TRUE(f.ReadTimer.enabled());
    w.events.clear();
    w.run(30);
    EXPECT_FALSE(f.ReadTimer.enabled()) << "the poll does not wait for a position that cannot come";
    EXPECT_TRUE(f.VideoReadCommand.visible());
}

// The steps stop continuous play and read their sentence once with the pause button shown; at
// the lesson's ends they pause and read nothing, and the pause button then only brings back the
// play button.
TEST_P(EachEngineInMedia, StepsReadTheirSentenceOnceAndStopAtTheEnds)
{
    Form1 &f = startInMedia(GetParam());
    Watch w(*this, f);
    w.run(200);
    f.VideoBackCommand_Click();
    w.look();
    EXPECT_EQ(w.events, QStringList({"sound off @200"})) << joined(w.events).toStdString();
    EXPECT_TRUE(f.VideoPauseCommand.visible());
    EXPECT_FALSE(f.AllReadTimer.enabled());
    EXPECT_FALSE(f.ReadTimer.enabled());
    f.VideoPauseCommand_Click();
    EXPECT_TRUE(f.VideoReadCommand.visible());
    EXPECT_FALSE(playing(f));
    w.look();

    w.events.clear();
    f.VideoNextCommand_Click();
    w.look();
    w.run(1100);
    EXPECT_EQ(w.events, QStringList({"sen 2 @200", "play @200", "sound on @200", "pause @1201", "sound off @1201"}))
        << joined(w.events).toStdString();
    EXPECT_FALSE(f.AllReadTimer.enabled());
}

// The replay button reads the current sentence once however the counts are set, and leaves the
// play button to the reading loop.
TEST_P(EachEngineInMedia, ReplayReadsTheSentenceOnce)
{
    Form1 &f = startInMedia(GetParam());
    for (double *count : {&f.SenReadCount, &f.WriteReadCount, &f.AllReadCount, &f.PenReadCount, &f.ClickReadCount})
        *count = 3;
    Watch w(*this, f);
    w.run(1500);
    f.VideoPlayCommand_Click();
    EXPECT_FALSE(f.AllReadTimer.enabled());
    EXPECT_TRUE(f.ReadTimer.enabled());
    EXPECT_NEAR(seconds(f), 2.0, 1e-9);
    w.events.clear();
    w.run(5000);
    EXPECT_EQ(w.events, QStringList({"pause @2501", "sound off @2501"})) << joined(w.events).toStdString();
    EXPECT_EQ(f.SenIndex, 2);
}

// A marker plays on from its sentence.
TEST_P(EachEngineInMedia, AMarkerPlaysOnFromItsSentence)
{
    Form1 &f = startInMedia(GetParam());
    f.VideoPauseCommand_Click();
    f.Label3_Click(3);
    EXPECT_EQ(f.SenIndex, 3);
    EXPECT_NEAR(seconds(f), 3.5, 1e-9);
    EXPECT_TRUE(playing(f));
    EXPECT_TRUE(f.AllReadTimer.enabled());
    EXPECT_FALSE(f.ReadTimer.enabled());
    EXPECT_TRUE(f.VideoPauseCommand.visible());
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(f.Label3[i].backColor(), tk::RGB(1, 76, 182)) << i;
}

// The keys that step or read a sentence (PageDown, PageUp, Home, F7) end continuous play as the
// panel's own buttons do: the sentence asked for is read once and the lesson stops at its end,
// the sentence shown being the one heard, instead of the two polls racing on to the next one.
TEST_P(EachEngineInMedia, AKeyThatReadsASentenceEndsContinuousPlay)
{
    const struct {
        const char *what;
        int key;
        int openedAt; // the sentence continuous play starts from
        int sentence; // the one the key reads, a second long
    } keys[] = {
        {"PageDown", tk::vk::PageDown, 1, 2},
        {"PageUp", tk::vk::PageUp, 2, 1},
        {"Home", tk::vk::Home, 2, 1},
        {"F7", tk::vk::F1 + 6, 2, 2},
    };
    for (const auto &k : keys) {
        SCOPED_TRACE(k.what);
        Form1 &f = startInMedia(GetParam(), k.openedAt);
        Watch w(*this, f);
        w.run(300);
        int key = k.key;
        f.Form1_KeyDown(key, 0);
        w.look();
        w.events.clear();
        EXPECT_FALSE(f.AllReadTimer.enabled());
        EXPECT_TRUE(f.ReadTimer.enabled());
        w.run(3000);
        EXPECT_EQ(f.SenIndex, k.sentence);
        EXPECT_EQ(w.events.filter(QStringLiteral("sen ")), QStringList()) << joined(w.events).toStdString();
        EXPECT_TRUE(w.events.contains(QStringLiteral("sound off @1301"))) << joined(w.events).toStdString();
        EXPECT_TRUE(f.VideoReadCommand.visible());
        EXPECT_FALSE(f.AllReadTimer.enabled());
        form.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, EachEngineInMedia, ::testing::Values(Engine::Backup, Engine::Default),
                         [](const auto &info) { return std::string(fixture::engineName(info.param)); });

// ---- the markers -------------------------------------------------------------------------------------

class MarkersTest : public MediaModeTest {
protected:
    Form1 &startOn(int sentences, const QString &lesson = QString())
    {
        folder.writeGbk(QStringLiteral("Book/新英语900句/1.dat"),
                        lesson.isEmpty() ? textviews_test::generatedLesson(sentences) : lesson);
        folder.writeGbk(QStringLiteral("SETTING/Set.dat"), setDat({{2, "1"}, {3, "5"}}));
        return start();
    }
};

// The markers lie side by side under the Chinese strip, each overlapping its neighbour by 15
// twips, from the video area's left edge exactly to its right edge.
TEST_F(MarkersTest, TheStripSpansTheVideoArea)
{
    for (int n : {1, 4}) {
        SCOPED_TRACE(n);
        Form1 &f = startOn(n);
        ASSERT_EQ(f.Label3.ubound(), n);
        const double top = f.Picture3.top() + f.Picture3.height();
        EXPECT_EQ(f.Label3[0].top(), top);
        EXPECT_EQ(f.Picture5.top(), top + 230);
        EXPECT_EQ(f.Label3[1].left(), f.Picture8.left());
        for (int i = 1; i <= n; ++i) {
            EXPECT_EQ(f.Label3[i].top(), top) << i;
            EXPECT_EQ(f.Label3[i].height(), 45) << i;
            EXPECT_TRUE(f.Label3[i].visible()) << i;
            if (i > 1) {
                EXPECT_EQ(f.Label3[i].left(), f.Label3[i - 1].left() + f.Label3[i - 1].width() - 15) << i;
            }
            if (i < n) {
                EXPECT_EQ(f.Label3[i].width(), f.Picture8.width() / n + 15) << i;
            }
        }
        EXPECT_EQ(f.Label3[n].left() + f.Label3[n].width(), f.Picture8.left() + f.Picture8.width());
        if (n == 1) {
            EXPECT_EQ(f.Label3[1].width(), f.Picture8.width());
        }
        form.reset();
    }
}

// Without a lesson there is no marker, and the template keeps its place and size.
TEST_F(MarkersTest, WithoutSentencesThereIsNoMarker)
{
    folder.writeGbk(QStringLiteral("SETTING/Set.dat"), setDat({{1, "4"}, {3, "5"}})); // lesson 3, without a file
    Form1 &f = start();
    ASSERT_FALSE(f.LessonLoaded);
    f.SetPos();
    EXPECT_EQ(f.Label3.ubound(), 0);
    EXPECT_EQ(f.Label3[0].left(), -45);
    EXPECT_EQ(f.Label3[0].width(), 135);
    EXPECT_EQ(f.Label3[0].height(), 45);
}

// The tip shows the marker's sentence from the marker's left edge; near the panel's right edge
// it ends 60 twips inside it. Moves over the strips and the panel close it.
TEST_F(MarkersTest, TheTipShowsTheSentenceAndStaysInsideThePanel)
{
    const QString longSentence = QStringLiteral("This is the last sentence of the lesson and it is long enough");
    Form1 &f = startOn(
        4, fixture::lessonText({fixture::record("One", "一", 1, 2), fixture::record("Two", "二", 2, 3),
                                fixture::record("Three", "三", 3, 4), fixture::record(longSentence, "四", 4, 5)}));
    f.Label3_MouseMove(2, 0, 0, 10, 10);
    EXPECT_TRUE(f.Picture5.visible());
    const tk::Label &text = f.Label1[Label1Index::MarkerTip];
    EXPECT_EQ(text.caption(), f.EnglishTextLabel[2].caption());
    EXPECT_EQ(f.Picture5.width(), text.width() + 210);
    EXPECT_EQ(f.Picture5.left(), f.Label3[2].left());
    f.Label3_MouseMove(4, 0, 0, 10, 10);
    EXPECT_EQ(f.Picture5.left() + f.Picture5.width(), f.VideoModePicture.width() - 60);
    for (auto close : {&Form1::Picture2_MouseMove, &Form1::Picture3_MouseMove, &Form1::VideoModePicture_MouseMove}) {
        f.Label3_MouseMove(1, 0, 0, 10, 10);
        ASSERT_TRUE(f.Picture5.visible());
        (f.*close)(0, 0, 10, 10);
        EXPECT_FALSE(f.Picture5.visible());
    }
}

// After a lesson change the marker of the same number shows the new lesson's sentence.
TEST_F(MarkersTest, TheTipIsFilledAfreshAfterALessonChange)
{
    Form1 &f = start();
    f.Label3_MouseMove(1, 0, 0, 10, 10);
    EXPECT_EQ(f.Label1[Label1Index::MarkerTip].caption(), QStringLiteral("Good morning"));
    f.TreeView1.setSelectedItem(3);
    f.TreeView1_NodeClick(*f.TreeView1.nodes().item(3)); // lesson 2
    ASSERT_EQ(f.LessonNum, 2);
    EXPECT_FALSE(f.Picture5.visible());
    f.Label3_MouseMove(1, 0, 0, 10, 10);
    EXPECT_EQ(f.Label1[Label1Index::MarkerTip].caption(), QStringLiteral("See you"));
}

// ---- the subtitle strips -------------------------------------------------------------------------------

// A strip switched off is a 15-twip line; switched on it is as high as its text. The strips keep
// their bottom 880 twips above the panel's bottom, so the markers never move: the video area and
// the backup engine's display in it move instead, and under the default engine the big player
// window takes the video area's height.
TEST_P(EachEngineInMedia, TheSubtitleTogglesRestackThePanel)
{
    Form1 &f = startInMedia(GetParam(), 1, {{26, "1"}, {27, "1"}});
    const double h = f.VideoModePicture.height();
    const double markersTop = f.Label3[1].top();
    const double englishShown =
        f.VideoWordLabel[f.WordLabelIndex].top() + f.VideoWordLabel[f.WordLabelIndex].height() + 30;
    const double chineseShown = f.VideoChineseLabel.top() + f.VideoChineseLabel.height() + 90;
    ASSERT_EQ(f.Picture2.height(), englishShown);
    ASSERT_EQ(f.Picture3.height(), chineseShown);
    const struct {
        void (Form1::*toggle)();
        double english, chinese;
        int englishCheck, chineseCheck;
    } steps[] = {
        {&Form1::Image12_Click, 15, chineseShown, 0, 1},
        {&Form1::Image13_Click, 15, 15, 0, 0},
        {&Form1::Image12_Click, englishShown, 15, 1, 0},
        {&Form1::Image13_Click, englishShown, chineseShown, 1, 1},
    };
    for (const auto &s : steps) {
        (f.*s.toggle)();
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(s.englishCheck).arg(s.chineseCheck).toStdString());
        EXPECT_EQ(f.VideoEnglishCheck, s.englishCheck);
        EXPECT_EQ(f.VideoChineseCheck, s.chineseCheck);
        EXPECT_EQ(f.Picture2.height(), s.english);
        EXPECT_EQ(f.Picture3.height(), s.chinese);
        EXPECT_EQ(f.Picture2.top(), h - 880 - s.english - s.chinese);
        EXPECT_EQ(f.Picture3.top(), f.Picture2.top() + s.english);
        EXPECT_EQ(f.Picture3.top() + f.Picture3.height(), h - 880);
        EXPECT_EQ(f.Picture8.height(), h - 880 - s.english - f.Picture8.top() - s.chinese);
        EXPECT_EQ(f.Picture9.top(), tk::IntDiv(f.Picture8.height(), 2) - tk::IntDiv(f.Picture9.height(), 2) + 60);
        EXPECT_EQ(f.Label3[1].top(), markersTop);
        if (GetParam() == Engine::Default) {
            EXPECT_EQ(f.VoiceForm->height(), f.Picture8.height());
        }
    }
}

// A word of the English subtitle is looked up and heard while the lesson plays on; a space does
// nothing, and a click on the strips closes the pop-up.
TEST_F(MediaModeTest, ASubtitleWordIsLookedUpAndHeard)
{
    folder.writeRtf(QStringLiteral("lib.dll"), QStringLiteral("$morning[ˈmɔːnɪŋ]n. 早晨"));
    Form1 &f = startInMedia(Engine::Backup);
    ASSERT_GE(f.WordLabelIndex, 3);
    f.VideoWordLabel_Click(2); // the space between the words
    EXPECT_FALSE(f.WordPicture.visible());
    EXPECT_FALSE(f.Timer1.enabled());
    f.VideoWordLabel_Click(3);
    EXPECT_TRUE(f.WordPicture.visible());
    EXPECT_EQ(f.WordEnglishTextLabel.caption(), QStringLiteral("morning"));
    EXPECT_TRUE(f.Timer1.enabled()) << "the word's sound comes 10 ms later";
    EXPECT_TRUE(playing(f));
    EXPECT_TRUE(f.AllReadTimer.enabled());
    for (auto close : {&Form1::Picture2_Click, &Form1::Picture3_Click, &Form1::VideoChineseLabel_Click,
                       &Form1::VideoModePicture_Click}) {
        f.WordPicture.setVisible(true);
        (f.*close)();
        EXPECT_FALSE(f.WordPicture.visible());
    }
}

} // namespace
