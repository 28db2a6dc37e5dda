#include "form1_fixture.h"

#include "toolkit/modal.h"

QString DpiWarningText();

namespace {

using fixture::Form1Test;
using fixture::setDat;

TEST_F(Form1Test, StartRunsItsStepsInOrder)
{
    Form1 &f = start();
    // After the lesson load: the free-spelling lines (field 23 is 0: the English masked), then
    // the scroll bars: a three-sentence lesson fits both views, which show their idle columns.
    ASSERT_EQ(f.WriteEnglishCheck, 0);
    EXPECT_EQ(f.WriteSenEnglishLabel.caption(), QStringLiteral("___ ___ ___"));
    for (int idle : {9, 10, 11, 12})
        EXPECT_TRUE(f.IconImage[idle].visible()) << idle;
    EXPECT_FALSE(f.MoveImage.visible());
    EXPECT_FALSE(f.AllWordMoveImage.visible());
    // Pools: 200 hidden copies of each template, fonts taken from the templates first.
    EXPECT_EQ(f.SenWordLabel.ubound(), 200);
    EXPECT_EQ(f.CurrentWordSenLine.ubound(), 200);
    EXPECT_FALSE(f.SenWordLabel[200].visible());
    EXPECT_EQ(f.ClickWordLabel[137].font().name, QStringLiteral("Arial"));
    EXPECT_EQ(f.Label1[Label1Index::EnglishLineProbe].font().name, QStringLiteral("Times New Roman"));
    EXPECT_EQ(f.WordEnglishTextLabel.font().name, QStringLiteral("Times New Roman"));
    EXPECT_EQ(f.WordPronTextLabel.font().name, QStringLiteral("pron"));
    // The saved lesson at the saved sentence, and the window at its design size.
    EXPECT_EQ(f.BookName, QStringLiteral("新英语900句"));
    EXPECT_EQ(f.LessonNum, 1);
    EXPECT_EQ(f.SenIndex, 2);
    EXPECT_EQ(f.SenCountLabel.caption(), QStringLiteral("3"));
    EXPECT_EQ(f.WriteCountLabel.caption(), QStringLiteral("1"));
    EXPECT_EQ(f.Label1[Label1Index::LessonTitle].caption(), QStringLiteral("第1课"));
    EXPECT_EQ(f.width(), 12120);
    EXPECT_EQ(f.height(), 9075);
    EXPECT_EQ(f.SoftPicture.top(), -700);
    const auto &recorder = static_cast<const media::FakeMciDevice &>(*f.MMControl1);
    EXPECT_EQ(recorder.calls,
              QStringList({"Notify=false", "Wait=true", "Shareable=false", "DeviceType=WaveAudio", "Command=close",
                           "FileName=" + folder.filePath("Recorder.wav"), "Command=open"}));
    EXPECT_EQ(f.CurrentSelectImage.left(), f.TabImage[2].left());
    EXPECT_EQ(static_cast<int>(modal().shown().size()), 0);
    EXPECT_FALSE(f.DictText.isEmpty());
}

TEST_F(Form1Test, OneShotTimersRunOnceAfterTheStart)
{
    Form1 &f = start();
    EXPECT_TRUE(f.SetFocusTimer.enabled());
    EXPECT_TRUE(f.WinTimer.enabled());
    clock().advance(100);
    EXPECT_FALSE(f.SetFocusTimer.enabled());
    EXPECT_FALSE(f.WinTimer.enabled());
    // Field 6 reads 0: the window keeps its normal layout.
    EXPECT_NE(f.MaxState, QStringLiteral("1"));
    EXPECT_FALSE(f.NormalCommand.visible());
    clock().advance(1000);
    EXPECT_FALSE(f.SetFocusTimer.enabled());
    EXPECT_FALSE(f.WinTimer.enabled());
}

TEST_F(Form1Test, ScreenAtAnotherDpiIsWarnedOnceAndTheStartGoesOn)
{
    env.screen.dpi = 120;
    Form1 &f = start();
    ASSERT_EQ(static_cast<int>(modal().shown().size()), 1);
    EXPECT_EQ(modal().last().title, QStringLiteral("Oravanta"));
    EXPECT_EQ(modal().last().prompt, DpiWarningText());
    EXPECT_EQ(DpiWarningText().count(QStringLiteral("\r\n")), 4);
    EXPECT_EQ(f.SenCountLabel.caption(), QStringLiteral("3"));
}

TEST_F(Form1Test, DictationKindMovesTheUnreachableDictationMode)
{
    struct Case {
        const char *mode, *kind;
        int startMode;
        bool tab4, tab7, writePanel, wordPanel;
    };
    const Case cases[] = {
        {"4", "1", 7, false, true, true, false},
        {"7", "2", 4, true, false, false, true},
        {"4", "2", 4, true, false, false, true},
        {"7", "3", 7, true, true, true, false}, // neither kind: no tab hidden, mode kept
    };
    for (const Case &c : cases) {
        folder.writeGbk(QStringLiteral("SETTING/Set.dat"), setDat({{3, c.mode}, {33, c.kind}}));
        Form1 &f = start();
        EXPECT_EQ(f.ModeIndex, c.startMode) << c.mode << c.kind;
        EXPECT_EQ(f.TabImage[4].visible(), c.tab4) << c.mode << c.kind;
        EXPECT_EQ(f.TabImage[7].visible(), c.tab7) << c.mode << c.kind;
        EXPECT_EQ(f.WriteModePicture.visible(), c.writePanel) << c.mode << c.kind;
        EXPECT_EQ(f.WriteWordModePicture.visible(), c.wordPanel) << c.mode << c.kind;
        form.reset();
    }
}

TEST_F(Form1Test, FillInModeStartsWithTheRecordingPausedAtTheSentence)
{
    folder.writeGbk(QStringLiteral("SETTING/Set.dat"), setDat({{3, "9"}}));
    start();
    // The backup engine: the start point of sentence 2 in ms, played and stopped at once.
    const QStringList tail = engines.log.mid(engines.log.size() - 3);
    EXPECT_EQ(tail, QStringList({"mci1.From=2000", "mci1.Command=play", "mci1.Command=stop"}));
}

TEST_F(Form1Test, EveryStartIsAtNormalRateWithOnlySavedChecks)
{
    Form1 &f = start();
    EXPECT_TRUE(f.Form2.NormalRate.checked());
    EXPECT_TRUE(f.Form2.NormalPlay.checked());
    EXPECT_FALSE(f.Form2.SlowRate.checked());
    EXPECT_FALSE(f.Form2.SlowPlay.checked());
    EXPECT_EQ(f.FontLevel, 0);
    EXPECT_EQ(f.Form2.Sen.Read[3].caption(), QStringLiteral("3次"));
    EXPECT_EQ(f.Form2.Pen.Time[8].name(), QStringLiteral("PenReadTime8"));
    EXPECT_EQ(f.Form2.Pen.Time[0].caption(), QStringLiteral("无间隔"));
}

TEST_F(Form1Test, MissingFilesLeaveABoundedStart)
{
    folder.remove(QStringLiteral("lib.dll"));
    folder.remove(QStringLiteral("SETTING/Set.dat"));
    Form1 &f = start();
    EXPECT_TRUE(f.DictText.isEmpty());
    // Without Set.dat the built-in default opens its lesson, and every step still ran.
    EXPECT_EQ(f.LessonNodeIndex, 2);
    EXPECT_NE(f.TreeView1.selectedItem(), nullptr);
    EXPECT_TRUE(f.LessonLoaded);
    EXPECT_EQ(f.TreeView1.nodes().count(), 1715);
    EXPECT_TRUE(f.WinTimer.enabled());
    form.reset();

    // A record without a lesson: no node selected, no lesson loaded.
    folder.writeGbk(QStringLiteral("SETTING/Set.dat"), setDat({{1, "0"}}));
    Form1 &g = start();
    EXPECT_EQ(g.LessonNodeIndex, 0);
    EXPECT_EQ(g.TreeView1.selectedItem(), nullptr);
    EXPECT_FALSE(g.LessonLoaded);
}

// An empty Set.dat (an editor's blank line, a save cut short) is a missing one: the default
// record applies, and the exit writes a whole record, not the blank one back.
TEST_F(Form1Test, AnEmptySetDatStartsAsAMissingOne)
{
    folder.writeBytes(QStringLiteral("SETTING/Set.dat"), QByteArrayLiteral(" \r\n"));
    Form1 &f = start();
    EXPECT_TRUE(f.LessonLoaded);
    EXPECT_EQ(f.LessonNodeIndex, 2);
    EXPECT_EQ(f.ModeIndex, 2);
    EXPECT_TRUE(f.SenModePicture.visible());
    EXPECT_EQ(f.Form2.SetPlayMode1.checked(), true);
    f.ExitCommand_Click();
    EXPECT_EQ(folder.readText(QStringLiteral("SETTING/Set.dat")).section(QLatin1Char('/'), 0, 2),
              QStringLiteral("2/1/2"));
}

TEST_F(Form1Test, ModeOutsideTheTabsLeavesTheMarker)
{
    for (const char *mode : {"0", "12", "-1"}) {
        folder.writeGbk(QStringLiteral("SETTING/Set.dat"), setDat({{3, mode}}));
        Form1 &f = start();
        EXPECT_EQ(f.CurrentSelectImage.left(), 1950) << mode;
        EXPECT_TRUE(f.WinTimer.enabled()) << mode;
        form.reset();
    }
}

} // namespace
