// The first, previous and next sentence from every panel: where each step lands, which Back and
// Next buttons stand enabled after it (they are read back as "is there a sentence before / after
// this one"), and what the panels' own buttons add around the shared steps.
// Lesson 1 of the fixture has 3 sentences (node 2), lesson 2 one sentence (node 3).
#include "playback_fixture.h"

namespace {

using fixture::EachEngine;
using fixture::Engine;
using fixture::Form1Test;
using fixture::PlaybackTest;

using Step = void (Form1::*)();

// Selects the node and then calls the click handler directly, so the tree's selection and the
// handler agree on the lesson. The assertion comes first because the item is dereferenced next. On
// failure it leaves only this helper: the calling test runs on with whatever lesson was loaded
// before.
void open(Form1 &f, int node)
{
    ASSERT_TRUE(f.TreeView1.setSelectedItem(node));
    f.TreeView1_NodeClick(*f.TreeView1.nodes().item(node));
}

// Sentence `sen` made current as a click on it in a view makes it.
void goTo(Form1 &f, int sen)
{
    // The number is not checked here, so callers pass a sentence that exists in the lesson already
    // open.
    f.SenIndex = sen;
    f.ShowSen();
}

TEST_F(Form1Test, EachStepLandsInsideTheLessonWithItsButtonsInLine)
{
    // A row reads: in the lesson of `node`, standing at `from`, `step` must land on `to` and leave
    // Back and Next as given. In {2, 3, "previous", 2, true, true}, sentence 2 has a neighbour on
    // both sides, so both stand enabled.
    struct Case {
        int node, from;
        const char *step;
        int to;
        bool back, next;
    };
    const Case cases[] = {
        {2, 2, "first", 1, false, true},
        {2, 3, "first", 1, false, true},
        {2, 1, "previous", 1, false, true},
        {2, 2, "previous", 1, false, true},
        {2, 3, "previous", 2, true, true},
        {2, 1, "next", 2, true, true},
        {2, 2, "next", 3, true, false},
        {2, 3, "next", 3, true, false},
        // One sentence: every step shows it again, and neither a previous nor a next exists.
        {3, 1, "first", 1, false, false},
        {3, 1, "previous", 1, false, false},
        {3, 1, "next", 1, false, false},
    };
    // The keys must match the step names in the table exactly. A name that is not here would yield
    // a null member pointer, and the call through it would be undefined.
    const QMap<QString, Step> steps = {{"first", &Form1::SenBegainCommand_Click},
                                       {"previous", &Form1::SenBackCommand_Click},
                                       {"next", &Form1::SenNextCommand_Click}};
    Form1 &f = start();
    for (const Case &c : cases) {
        const std::string where = QStringLiteral("node %1 from %2 %3").arg(c.node).arg(c.from).arg(c.step).toStdString();
        // One form serves all rows, so each row sets its own starting point. The lesson has to be
        // opened first, because the sentence number counts within it.
        open(f, c.node);
        goTo(f, c.from);
        // No valid word has this number, so a value of 1 or more afterwards proves that the step
        // chose the word anew, even where the sentence stayed the same.
        f.CurrentWordNum = -1;
        (f.*steps[QString::fromLatin1(c.step)])();
        EXPECT_EQ(f.SenIndex, c.to) << where;
        EXPECT_EQ(f.LastSenIndex, c.to) << where;
        EXPECT_EQ(f.SenEnglishTextLabel.caption(), f.EnglishTextLabel[c.to].caption()) << where;
        // The chain: the display, then the fill-in word of the sentence shown.
        EXPECT_GE(f.CurrentWordNum, 1) << where;
        // SenLabelBase is the offset of the shown sentence within the labels of the whole lesson:
        // word 4 of the sentence has index SenLabelBase + 4 there.
        EXPECT_EQ(f.CurrentWordLabelIndex, f.SenLabelBase + f.CurrentWordNum) << where;
        EXPECT_EQ(f.CurrentWordWriteText.left(), f.SenWordLabel[f.CurrentWordNum].left()) << where;
        for (tk::CommandButton *b : f.backButtons())
            EXPECT_EQ(b->enabled(), c.back) << where << " " << b->name().toStdString();
        for (tk::CommandButton *b : f.nextButtons())
            EXPECT_EQ(b->enabled(), c.next) << where << " " << b->name().toStdString();
        EXPECT_EQ(f.VideoBackCommand.enabled(), c.back) << where;
        EXPECT_EQ(f.VideoNextCommand.enabled(), c.next) << where;
        // First does not depend on a neighbour: it stays enabled on sentence 1 too, even in the
        // lesson with a single sentence.
        EXPECT_TRUE(f.SenBegainCommand.enabled()) << where;
    }
    // A start sentence beyond the lesson shows its first sentence.
    f.LastSenIndex = 7;
    // The loop ended in the one-sentence lesson, so the longer one is loaded again, this time
    // without a tree click. The 7 falls back to 1 and not to the nearest sentence, 3; that is why
    // Back must be disabled and Next enabled.
    f.LessonNodeIndex = 2;
    f.GetBookLesson();
    f.LoadLesson();
    EXPECT_EQ(f.SenIndex, 1);
    EXPECT_FALSE(f.SenBackCommand.enabled());
    EXPECT_TRUE(f.SenNextCommand.enabled());
}

TEST_F(Form1Test, EveryPanelsButtonsStepThroughTheLesson)
{
    Form1 &f = start();
    struct Panel {
        int mode;
        tk::CommandButton *first, *back, *next;
    };
    const Panel panels[] = {
        {2, &f.SenBegainCommand, &f.SenBackCommand, &f.SenNextCommand},
        {6, &f.VoiceBegainCommand, &f.VoiceBackCommand1, &f.VoiceNextCommand},
        {7, &f.WriteSenBegainCommand, &f.WriteSenBackCommand, &f.WriteSenNextCommand},
        {8, &f.WordBegainCommand, &f.WordBackCommand, &f.WordNextCommand},
        {4, &f.WriteBegainCommand, &f.WriteBackCommand, &f.WriteNextCommand},
        {5, &f.VideoBegainCommand, &f.VideoBackCommand, &f.VideoNextCommand},
    };
    for (const Panel &p : panels) {
        // Only the mode number is set; ApplyMode is not called here, so the test does not depend
        // on it to reach a panel's buttons.
        f.ModeIndex = p.mode;
        goTo(f, 2);
        // The walk is 2, 3, 2, 1, 2. Each press starts where its step has somewhere to go, so none
        // of the checks can pass with a button that does nothing.
        p.next->raiseClick();
        EXPECT_EQ(f.SenIndex, 3) << p.mode;
        p.back->raiseClick();
        EXPECT_EQ(f.SenIndex, 2) << p.mode;
        p.first->raiseClick();
        EXPECT_EQ(f.SenIndex, 1) << p.mode;
        p.next->raiseClick();
        EXPECT_EQ(f.SenIndex, 2) << p.mode;
    }
}

TEST_F(Form1Test, PanelButtonsStepOnlyWhereTheSentencePanelsWould)
{
    Form1 &f = start();
    // SenBackCommand_Click is left out on purpose: at sentence 1 it shows the sentence again and
    // chooses its word, while these handlers must do nothing at all there.
    const Step guarded[] = {&Form1::VoiceBackCommand1_Click,   &Form1::WordBackCommand_Click,
                            &Form1::WriteSenBackCommand_Click, &Form1::WriteBackCommand_Click,
                            &Form1::VideoBackCommand_Click};
    const Step guardedNext[] = {&Form1::VoiceNextCommand_Click,   &Form1::WordNextCommand_Click,
                                &Form1::WriteSenNextCommand_Click, &Form1::WriteNextCommand_Click,
                                &Form1::VideoNextCommand_Click};
    goTo(f, 1);
    for (Step s : guarded) {
        // The sentence number alone cannot tell a skipped step from one that lands on sentence 1
        // again; the untouched -1 can.
        f.CurrentWordNum = -1;
        (f.*s)();
        EXPECT_EQ(f.SenIndex, 1);
        EXPECT_EQ(f.CurrentWordNum, -1) << "no fill-in word chosen again";
    }
    goTo(f, 3);
    for (Step s : guardedNext) {
        f.CurrentWordNum = -1;
        (f.*s)();
        EXPECT_EQ(f.SenIndex, 3);
        EXPECT_EQ(f.CurrentWordNum, -1) << "no fill-in word chosen again";
    }
    // The dictation test's and the media panel's first-sentence buttons always step.
    for (Step s : {&Form1::WriteBegainCommand_Click, &Form1::VideoBegainCommand_Click}) {
        goTo(f, 3);
        // Disabled after goTo, so that the handler meets it in this state and must step regardless
        // of it.
        f.SenBegainCommand.setEnabled(false);
        (f.*s)();
        EXPECT_EQ(f.SenIndex, 1);
        f.SenBegainCommand.setEnabled(true);
    }
}

TEST_F(Form1Test, FreeSpellingEmptiesItsBoxOnlyOnNext)
{
    Form1 &f = start();
    f.ModeIndex = LearnMode::FreeSpelling;
    goTo(f, 3);
    f.WriteText.setText(QStringLiteral("how are"));
    f.WriteSenBackCommand_Click();
    EXPECT_EQ(f.SenIndex, 2);
    EXPECT_EQ(f.WriteText.text(), QStringLiteral("how are"));
    f.WriteSenBegainCommand_Click();
    EXPECT_EQ(f.WriteText.text(), QStringLiteral("how are"));
    // First has just gone to sentence 1, so this Next lands on 2.
    f.WriteSenNextCommand_Click();
    EXPECT_EQ(f.SenIndex, 2);
    EXPECT_TRUE(f.WriteText.text().isEmpty());
    // On the last sentence there is no step, and the box is emptied all the same.
    goTo(f, 3);
    f.WriteText.setText(QStringLiteral("fine thanks"));
    f.WriteSenNextCommand_Click();
    EXPECT_EQ(f.SenIndex, 3);
    EXPECT_TRUE(f.WriteText.text().isEmpty());
}

// Media mode always plays the sentence a step lands on; its buttons first stop continuous play.
TEST_P(EachEngine, MediaStepsStopContinuousPlayAndReadTheNewSentence)
{
    Form1 &f = startWith(GetParam());
    show(f, 5, 2);
    f.AllReadTimer.setEnabled(true);
    f.VoicePlay();
    f.VideoNextCommand_Click();
    EXPECT_EQ(f.SenIndex, 3);
    EXPECT_FALSE(f.AllReadTimer.enabled());
    EXPECT_TRUE(f.ReadTimer.enabled());
    EXPECT_TRUE(playing(f));
    EXPECT_NEAR(seconds(f), 3.5, 0.02);
    EXPECT_TRUE(f.VideoPauseCommand.visible());
    EXPECT_FALSE(f.VideoReadCommand.visible());
    // At the last sentence Next only stops: nothing is read.
    f.AllReadTimer.setEnabled(true);
    // Sentence 3 is still playing from the step above, so the checks below see the timers and the
    // sound go off, not merely stay off.
    f.VideoNextCommand_Click();
    EXPECT_EQ(f.SenIndex, 3);
    EXPECT_FALSE(f.AllReadTimer.enabled());
    EXPECT_FALSE(f.ReadTimer.enabled());
    EXPECT_FALSE(playing(f));
}

TEST_F(PlaybackTest, AStepReadsTheNewSentenceByTheModesRule)
{
    Form1 &f = startWith(Engine::Backup);
    struct Case {
        int mode;
        double count; // the mode's read count, where it has one
        bool reads;
    };
    // Modes 3, 5 and 6 read even with a count of 0, and mode 9 does not read even with 5. Mode 2
    // follows its count: silent at 0, reading at 1.
    const Case cases[] = {
        {9, 5, false}, {3, 0, true}, {5, 0, true}, {6, 0, true},
        {2, 0, false}, {2, 1, true}, {7, 0, false}, {8, 2, true},
    };
    for (const Case &c : cases) {
        // All three counts get the same value, so a row need not say which of them its mode uses.
        f.SenReadCount = f.PenReadCount = f.ClickReadCount = c.count;
        show(f, c.mode, 1);
        // Timer and sound are both silenced after show, so whatever runs after the step was
        // started by the step.
        f.ReadTimer.setEnabled(false);
        f.VoicePause();
        f.SenNextCommand_Click();
        EXPECT_EQ(f.SenIndex, 2) << c.mode;
        EXPECT_EQ(playing(f), c.reads) << c.mode << " count " << c.count;
        EXPECT_EQ(f.ReadTimer.enabled(), c.reads) << c.mode << " count " << c.count;
    }
}

TEST_F(Form1Test, StepButtonsStandWhereEachPanelHasThem)
{
    Form1 &f = start();
    struct Place {
        tk::CommandButton *button;
        const tk::Container *panel;
        double left, top, width, height;
        const char *caption, *tip;
    };
    const char *home = "快捷键：Home", *up = "快捷键：PageUp", *down = "快捷键：PageDown";
    // Buttons in a row are 1200 wide. The panels starting at 15 leave a gap of 15 (15 + 1200 + 15
    // = 1230); the voice panel leaves 45 (5235 + 1200 + 45 = 6480). Tips name a shortcut key on
    // three panels and must be empty on the other two.
    const Place places[] = {
        {&f.SenBegainCommand, &f.SenModePicture, 15, 30, 1200, 375, "首句", home},
        {&f.SenBackCommand, &f.SenModePicture, 1230, 30, 1200, 375, "上一句", up},
        {&f.SenNextCommand, &f.SenModePicture, 2445, 30, 1200, 375, "下一句", down},
        {&f.WriteSenBegainCommand, &f.WriteModePicture, 15, 30, 1200, 375, "首句", home},
        {&f.WriteSenBackCommand, &f.WriteModePicture, 1230, 30, 1200, 375, "上一句", up},
        {&f.WriteSenNextCommand, &f.WriteModePicture, 2445, 30, 1200, 375, "下一句", down},
        {&f.WriteBegainCommand, &f.WriteWordModePicture, 15, 30, 1200, 375, "首句", home},
        {&f.WriteBackCommand, &f.WriteWordModePicture, 1230, 30, 1200, 375, "上一句", up},
        {&f.WriteNextCommand, &f.WriteWordModePicture, 2445, 30, 1200, 375, "下一句", down},
        {&f.WordBegainCommand, &f.ClickWordModePicture, 15, 30, 1200, 375, "首句", ""},
        {&f.WordBackCommand, &f.ClickWordModePicture, 1230, 30, 1200, 375, "上一句", ""},
        {&f.WordNextCommand, &f.ClickWordModePicture, 2445, 30, 1200, 375, "下一句", ""},
        {&f.VoiceBegainCommand, &f.VoiceModePicture, 5235, 6660, 1200, 375, "首句", ""},
        {&f.VoiceBackCommand1, &f.VoiceModePicture, 6480, 6660, 1200, 375, "上一句", ""},
        {&f.VoiceNextCommand, &f.VoiceModePicture, 7725, 6660, 1200, 375, "下一句", ""},
    };
    for (const Place &p : places) {
        const std::string name = p.button->caption().toStdString() + " " + p.tip;
        // Four panels share the same coordinates, so position alone would not show a button placed
        // in the wrong one.
        EXPECT_EQ(p.button->container(), p.panel) << name;
        EXPECT_EQ(p.button->left(), p.left) << name;
        EXPECT_EQ(p.button->top(), p.top) << name;
        EXPECT_EQ(p.button->width(), p.width) << name;
        EXPECT_EQ(p.button->height(), p.height) << name;
        EXPECT_EQ(p.button->caption(), QString::fromUtf8(p.caption)) << name;
        EXPECT_EQ(p.button->toolTipText(), QString::fromUtf8(p.tip)) << name;
    }
    // The media buttons carry icons and no caption.
    const std::pair<tk::CommandButton *, const char *> media[] = {
        {&f.VideoBegainCommand, "停止播放并回到首句"}, {&f.VideoBackCommand, "上一句"}, {&f.VideoNextCommand, "下一句"}};
    for (const auto &[button, tip] : media) {
        EXPECT_TRUE(button->caption().isEmpty()) << tip;
        EXPECT_EQ(button->toolTipText(), QString::fromUtf8(tip));
        EXPECT_FALSE(button->picture().isNull()) << tip;
    }
}

} // namespace
