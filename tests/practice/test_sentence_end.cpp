// The end of a sentence's dictation: the pass mark, the three outcomes with their messages and
// what each saves, a sentence passed before, a record that cannot take the mark, and the
// sentence without blanks.
#include "practice_fixture.h"

#include "toolkit/modal.h"

namespace {

using practice_test::PracticeTest;
using practice_test::sentence;

class SentenceEndTest : public PracticeTest {
protected:
    // Three sentences: one word, one word with a note written with spaces around it, two words.
    const QStringList kSentences = {
        sentence(QStringLiteral("Hello."), QStringLiteral("你好。"), 0.5, 1),
        sentence(QStringLiteral("Thanks."), QStringLiteral("谢谢。"), 1.5, 2, QStringLiteral("  a note  ")),
        sentence(QStringLiteral("See you."), QStringLiteral("再见。"), 2.5, 3),
    };

    // The sentence's words typed right after its score was set to `score`.
    void finish(Form1 &f, int score, const QString &typed)
    {
        f.SenFractionLabel.setCaption(QString::number(score));
        type(f, typed);
    }
};

TEST_F(SentenceEndTest, TheScoreMeetsThePassMarkAsAtMostAHundred)
{
    const struct {
        int score;
        const char *mark;
        bool passes;
    } cases[] = {
        {100, "100", true}, {99, "100", false}, {80, "80", true},   {79, "80", false}, {60, "60", true},
        {59, "60", false},  {90, "90", true},   {69, "70", false},  {100, "150", true}, {99, "150", false},
        {-20, "60", false},
    };
    Form1 &f = startOn(kSentences);
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.score << " / " << c.mark);
        f.SetFraction = QString::fromUtf8(c.mark);
        f.SenIndex = 1;
        f.ShowSen();
        modal().clearRecord();
        finish(f, c.score, QStringLiteral("hello."));
        ASSERT_EQ(modal().shown().size(), 1u);
        EXPECT_EQ(modal().last().title, c.passes ? QStringLiteral("已过关") : QStringLiteral("未过关"));
        EXPECT_EQ(modal().last().buttons, tk::vbOKOnly | tk::vbInformation);
        // Passed sentences are opened again for the next case.
        f.ClearResultsCommand_Click();
    }
}

TEST_F(SentenceEndTest, AFailedSentenceStartsOverAndKeepsNothing)
{
    Form1 &f = startOn(kSentences);
    const QByteArray before = folder.readBytes(kLesson);
    f.ReadTimer.setEnabled(false);
    modal().answerBox(tk::vbOK).whileOpen([&] {
        // Under the box the sentence waits as it was typed, the box hidden.
        EXPECT_FALSE(f.WriteWordText.visible());
        EXPECT_EQ(f.SenFractionLabel.caption(), QStringLiteral("-20"));
    });
    finish(f, -20, QStringLiteral("hello."));
    EXPECT_EQ(modal().last().title, QStringLiteral("未过关"));
    EXPECT_EQ(modal().last().prompt,
              QStringLiteral("您的本句得分为-20分，低于设定的过关分数80分，您未能过关，请按空格键重做当前句子"));
    // Afterwards: score 100, every word hidden again, the box on the first blank, the sentence
    // read again (the dictation test reads it twice by the settings).
    EXPECT_EQ(score(f), 100);
    EXPECT_TRUE(f.WriteWordText.visible());
    EXPECT_EQ(f.WriteWordText.text(), QString());
    EXPECT_EQ(f.WriteWordIndex, 1);
    EXPECT_NE(f.WriteWordLabel[1].foreColor(), tk::RGB(0, 0, 0));
    EXPECT_TRUE(f.ReadTimer.enabled());
    EXPECT_EQ(f.SenIndex, 1);
    EXPECT_EQ(folder.readBytes(kLesson), before);
    EXPECT_EQ(f.WriteCountLabel.caption(), QStringLiteral("0"));
}

TEST_F(SentenceEndTest, APassedSentenceIsSavedBeforeItIsAnnouncedAndTheNextOneFollows)
{
    Form1 &f = startOn(kSentences, LearnMode::DictationTest, 2);
    const QString third = recordsOnDisk()[2];
    modal().answerBox(tk::vbOK).whileOpen([&] {
        // Saved and counted while the box is open; the note as the panel shows it, trimmed.
        EXPECT_EQ(doneFlagOnDisk(2), QStringLiteral("1"));
        EXPECT_EQ(lesson::ParseSenRecord(recordsOnDisk()[1]).NotePart, QStringLiteral("a note"));
        EXPECT_EQ(recordsOnDisk()[2], third);
        EXPECT_EQ(f.SenWriteDone, QStringLiteral("1"));
        EXPECT_TRUE(f.WriteDoneCuePicture.visible());
        EXPECT_EQ(f.WriteCountLabel.caption(), QStringLiteral("1"));
        EXPECT_EQ(f.Label1[Label1Index::DictationProgress].caption(), QStringLiteral("1 / 3"));
        EXPECT_EQ(f.SenIndex, 2);
    });
    finish(f, 87, QStringLiteral("thanks."));
    EXPECT_EQ(modal().last().title, QStringLiteral("已过关"));
    EXPECT_EQ(modal().last().prompt, QStringLiteral("您的得分为87分，恭喜您已完成本句听写，请按空格键进入下一句"));
    EXPECT_EQ(f.SenIndex, 3);
    EXPECT_EQ(score(f), 100);
    EXPECT_TRUE(f.WriteWordText.visible());
    EXPECT_FALSE(f.WriteDoneCuePicture.visible());

    // The last sentence passed while the first is still open: announced, nothing moves.
    modal().clearRecord();
    type(f, QStringLiteral("see you."));
    EXPECT_EQ(modal().last().title, QStringLiteral("已过关"));
    EXPECT_EQ(f.SenIndex, 3);
    EXPECT_FALSE(f.WriteWordText.visible());
    EXPECT_EQ(score(f), 100);
    EXPECT_FALSE(f.ResultsPicture.visible());
    EXPECT_EQ(folder.readText(kResults), openResults());

    // Typed again after redo, a passed sentence says nothing, saves nothing and moves on.
    f.SenIndex = 2;
    f.ShowSen();
    const QByteArray saved = folder.readBytes(kLesson);
    modal().clearRecord();
    type(f, QStringLiteral("thanks."));
    EXPECT_TRUE(modal().shown().empty());
    EXPECT_EQ(f.SenIndex, 3);
    EXPECT_EQ(folder.readBytes(kLesson), saved);
}

TEST_F(SentenceEndTest, TheLastOpenSentenceCompletesTheLessonInTheBooksResults)
{
    // Another lesson whose title begins with this one's keeps its mark.
    folder.writeGbk(kResults, QStringLiteral("^☆第1课^☆第10课^★第2课^"));
    QStringList records = kSentences;
    records[0] = sentence(QStringLiteral("Hello."), QStringLiteral("你好。"), 0.5, 1, QString(), QStringLiteral("1"));
    records[2] = sentence(QStringLiteral("See you."), QStringLiteral("再见。"), 2.5, 3, QString(), QStringLiteral("1"));
    Form1 &f = startOn(records, LearnMode::DictationTest, 2);
    modal().answerBox(tk::vbOK).whileOpen([&] {
        EXPECT_EQ(f.WriteCountLabel.caption(), QStringLiteral("3"));
        EXPECT_EQ(f.Label1[Label1Index::DictationProgress].caption(), QStringLiteral("3 / 3"));
        EXPECT_DOUBLE_EQ(f.WidthPicture.left(), 0);
    });
    finish(f, 90, QStringLiteral("thanks."));
    EXPECT_EQ(modal().last().title, QStringLiteral("提示"));
    EXPECT_EQ(modal().last().prompt, QStringLiteral("本课已听写完成！"));
    EXPECT_EQ(folder.readText(kResults), QStringLiteral("^★第1课^☆第10课^★第2课^"));
    // The results panel opens on it; the sentence stays, the box hidden, the score kept.
    EXPECT_TRUE(f.ResultsPicture.visible());
    EXPECT_EQ(f.List3.list(0), QStringLiteral("第1课"));
    EXPECT_EQ(f.SenIndex, 2);
    EXPECT_FALSE(f.WriteWordText.visible());
    EXPECT_EQ(score(f), 90);
}

TEST_F(SentenceEndTest, TheNoteWrittenOnAPassIsFilteredAsTheNoteBoxFiltersIt)
{
    Form1 &f = startOn(kSentences);
    // A note the box holds without having been typed (as it is filled for a sentence).
    f.NoteFilling = true;
    f.SenNoteText.setText(QStringLiteral("a*b#c◆d"));
    f.NoteFilling = false;
    type(f, QStringLiteral("hello."));
    EXPECT_EQ(doneFlagOnDisk(1), QStringLiteral("1"));
    EXPECT_EQ(lesson::ParseSenRecord(recordsOnDisk()[0]).NotePart, QStringLiteral("abcd"));
    EXPECT_EQ(recordsOnDisk().size(), 3);
}

TEST_F(SentenceEndTest, ARecordWithoutItsSixFieldsTakesNoMark)
{
    QStringList records = kSentences;
    records[0] = QStringLiteral("^Hello$hello$^.^#你好。#0.5#1#");
    Form1 &f = startOn(records);
    const QByteArray before = folder.readBytes(kLesson);
    type(f, QStringLiteral("hello."));
    EXPECT_EQ(folder.readBytes(kLesson), before);
    EXPECT_EQ(f.BasicLabel[1].caption(), records[0]);
    EXPECT_EQ(f.WriteCountLabel.caption(), QStringLiteral("0"));
    EXPECT_EQ(modal().last().title, QStringLiteral("已过关"));
}

class BlanklessSentenceTest : public SentenceEndTest {
protected:
    const QStringList kWithPunctuation = {
        sentence(QStringLiteral("Hello."), QStringLiteral("你好。"), 0.5, 1),
        sentence(QStringLiteral("...!"), QStringLiteral("……！"), 1.5, 2),
        sentence(QStringLiteral("See you."), QStringLiteral("再见。"), 2.5, 3),
    };
};

TEST_F(BlanklessSentenceTest, IsPassedAfterTheStepThatShowedItInTheDictationTestOnly)
{
    Form1 &f = startOn(kWithPunctuation);
    const QByteArray before = folder.readBytes(kLesson);
    // The step shows it; nothing is judged inside the step.
    modal().answerBox(tk::vbOK).whileOpen([&] { EXPECT_EQ(f.SenIndex, 2); });
    f.WriteNextCommand_Click();
    EXPECT_EQ(f.SenIndex, 2);
    EXPECT_TRUE(modal().shown().empty());
    EXPECT_EQ(folder.readBytes(kLesson), before);
    clock().advance(1);
    EXPECT_EQ(modal().last().title, QStringLiteral("已过关"));
    EXPECT_EQ(doneFlagOnDisk(2), QStringLiteral("1"));
    EXPECT_EQ(f.SenIndex, 3);

    // Shown again once passed: nothing more.
    modal().clearRecord();
    f.SenBackCommand_Click();
    clock().advance(10);
    EXPECT_TRUE(modal().shown().empty());
    EXPECT_EQ(f.SenIndex, 2);
}

TEST_F(BlanklessSentenceTest, IsNotPassedInAnotherModeNorWhenTheLessonOpensOnIt)
{
    {
        // The lesson opens on it in the dictation test: not judged.
        Form1 &f = startOn(kWithPunctuation, LearnMode::DictationTest, 2);
        clock().advance(100);
        EXPECT_TRUE(modal().shown().empty());
        EXPECT_EQ(f.SenWriteDone, QString());
        // Shown by a step in sentence study, then the mode left before the post arrives.
        f.TabImage_Click(LearnMode::SentenceStudy);
        f.SenBegainCommand_Click();
        f.SenNextCommand_Click();
        clock().advance(100);
        EXPECT_TRUE(modal().shown().empty());
        // Entering the dictation test on it starts it over, and so ends it.
        f.TabImage_Click(LearnMode::DictationTest);
        EXPECT_TRUE(modal().shown().empty());
        clock().advance(1);
        EXPECT_EQ(modal().last().title, QStringLiteral("已过关"));
        form.reset();
    }
    // A step away before the post arrives: the sentence it was posted for is gone.
    Form1 &f = startOn(kWithPunctuation);
    modal().clearRecord();
    f.WriteNextCommand_Click();
    f.WriteNextCommand_Click();
    clock().advance(10);
    EXPECT_TRUE(modal().shown().empty());
    EXPECT_EQ(doneFlagOnDisk(2), QString());
}

} // namespace
