// The texts laid out again by the layouts: the translation view sentence under sentence, the
// lines of the one-sentence panels for the new widths, the full text's layout, and the covers.
#include "sizing_fixture.h"

namespace {

using sizing_test::SizingTest;

// A lesson whose third sentence is long enough to wrap in the normal layout.
QString lessonWithALongSentence()
{
    QStringList long3;
    // Thirty words and thirty spaces make 60 tokens, enough text to need a second line at the
    // normal wrap width.
    for (int i = 0; i < 30; ++i)
        long3 << QStringLiteral("word$word$") << QStringLiteral(" ");
    // The other three sentences are short, so one lesson shows both a wrapped line and single
    // lines, with a short sentence after the long one to reveal whether the extra height pushes it
    // down.
    return fixture::lessonText({textviews_test::tokenRecord({QStringLiteral("Hello$hello$"), QStringLiteral(".")},
                                                            QStringLiteral("你好。"), 0.5, 1),
                                textviews_test::tokenRecord({QStringLiteral("Good$good$")}, QStringLiteral("好"), 1, 2),
                                textviews_test::tokenRecord(long3, QString(40, QChar(0x5F88)), 2, 3),
                                textviews_test::tokenRecord({QStringLiteral("End$end$")}, QStringLiteral("完"), 3, 4)});
}

TEST_F(SizingTest, TheTranslationViewStacksSentenceUnderSentenceAtTheNewWidth)
{
    Form1 &f = startOn(lessonWithALongSentence(), 3);
    // Maximised comes first, so the second pass checks a real way back: positions and widths left
    // over from the wide layout would fail it.
    for (bool max : {true, false}) {
        SCOPED_TRACE(max ? "maximised" : "normal");
        max ? f.MaxCommand_Click() : f.NormalCommand_Click();
        // Element 0 of each array belongs to no sentence. Its height is the measure of one line,
        // and the bottom of the Chinese one is where the stack begins.
        const tk::Label &englishProbe = f.EnglishTextLabel[0];
        const tk::Label &chineseProbe = f.ChineseTextLabel[0];
        for (int i = 1; i <= 4; ++i) {
            SCOPED_TRACE(i);
            const tk::Label &e = f.EnglishTextLabel[i];
            const tk::Label &c = f.ChineseTextLabel[i];
            // For sentence 1 this reads ChineseTextLabel[0], so its top is 60 below that element.
            // Every later sentence hangs from the Chinese line before it, and one wrong height
            // shifts all that follow.
            EXPECT_EQ(e.top(), bottom(f.ChineseTextLabel[i - 1]) + 60);
            EXPECT_EQ(c.top(), bottom(e) + 60);
            EXPECT_LE(e.width(), f.TextLineWidth);
            EXPECT_LE(c.width(), f.TextLineWidth);
            const tk::Label &cover = f.ChinesePointLabel[i];
            // The cover reaches 45 beyond its line above and below, inside the gaps of 60. A
            // Chinese line from 1000 to 1300 is covered from 955 to 1345, and the next English
            // line starts at 1360.
            EXPECT_EQ(cover.top(), c.top() - 45);
            EXPECT_EQ(cover.height(), c.height() + 90);
            EXPECT_EQ(cover.width(), c.width());
            EXPECT_TRUE(cover.visible());
            const tk::Line &line = f.SenLine[i];
            EXPECT_EQ(line.x1(), e.left());
            EXPECT_EQ(line.x2(), right(e));
            EXPECT_EQ(line.y1(), bottom(e));
            // The icon is centred on the first line, not on the whole label, then raised by 15.
            // With a line of 300 and an icon of 240 it stands 150 - 120 - 15 = 15 below the
            // label's top, however many lines the sentence takes.
            EXPECT_EQ(f.HornImage[i].top(), e.top() + englishProbe.height() / 2 - f.HornImage[i].height() / 2 - 15);
        }
        EXPECT_EQ(f.MainPicture.height(), bottom(f.ChineseTextLabel[4]) + 90);
        // The long sentence: as wide as the wrap width in the normal layout, a whole number of
        // lines high.
        const tk::Label &long3 = f.EnglishTextLabel[3];
        // Only the normal pass demands a wrap; for the maximised one the upper bound on the width
        // in the loop above is enough.
        if (!max) {
            EXPECT_EQ(long3.width(), f.TextLineWidth);
            // A remainder of zero means whole lines: 900 over 300 passes, 950 leaves 50. A single
            // line would pass too, which is why the next check asks for at least two.
            EXPECT_EQ(std::fmod(long3.height(), englishProbe.height()), 0);
            EXPECT_GE(long3.height(), 2 * englishProbe.height());
            EXPECT_EQ(std::fmod(f.ChineseTextLabel[3].height(), chineseProbe.height()), 0);
        }
        EXPECT_EQ(f.EnglishTextLabel[1].height(), englishProbe.height());
    }
}

TEST_F(SizingTest, RevealedSentencesAreCoveredAgainAndTheViewsComeBackToTheSentence)
{
    Form1 &f = startOn(textviews_test::generatedLesson(40), 3);
    f.PointChinese();
    // A covered line is told by its text colour being the background colour of element 0.
    const tk::Label &cover = f.ChineseTextLabel[0];
    f.ChineseTextLabel_MouseUp(5, tk::LeftButton, 0, 0, 0);
    // Without this the check after the layout would prove nothing, since a line that was never
    // revealed is covered anyway.
    ASSERT_NE(f.ChineseTextLabel[5].foreColor(), cover.backColor());
    // Sentence 30 of 40 lies far enough down that both pages must be scrolled to show it, hence
    // the negative tops below.
    f.SenIndex = 30;
    f.ShowSen();
    f.MaxCommand_Click();
    EXPECT_EQ(f.ChineseTextLabel[5].foreColor(), cover.backColor());
    // Both views show sentence 30 near their middle.
    EXPECT_LT(f.MainPicture.top(), 0);
    EXPECT_LT(f.AllWordMainPicture.top(), 0);
    // The label's top counts from its page and the page's top from the viewport, so their sum is
    // the place on screen: 24000 on a page at -21000 shows at 3000.
    const double shown = f.EnglishTextLabel[30].top() + f.MainPicture.top();
    EXPECT_GE(shown, 0);
    EXPECT_LE(shown, f.TextPicture.height());
    EXPECT_EQ(f.SenIndex, 30);
    EXPECT_EQ(f.ModeIndex, 3);
}

TEST_F(SizingTest, TheSentencePanelsLinesFollowTheNewWidths)
{
    Form1 &f = startOn(lessonWithALongSentence(), 2);
    // The long sentence is chosen, and ShowSen has to follow the index to put it into the panels
    // before they are laid out.
    f.SenIndex = 3;
    f.ShowSen();
    for (bool max : {true, false}) {
        SCOPED_TRACE(max ? "maximised" : "normal");
        max ? f.MaxCommand_Click() : f.NormalCommand_Click();
        EXPECT_EQ(f.SenLineWidth, f.TextPicture.width() - 800);
        EXPECT_EQ(f.WriteLineWidth, f.TextPicture.width() - 1500);
        // The words flowed for the panel's width, the Chinese line under the last of them.
        for (int k = 1; k <= f.SenWordCount; ++k)
            EXPECT_LE(right(f.SenWordLabel[k]), f.SenModePicture.width() - 300 + f.SenWordLabel[k].width());
        // From here down each top is taken from the bottom of what stands above, so a Chinese line
        // that wraps moves the note box down with it.
        EXPECT_EQ(f.SenChineseLabel.top(), bottom(f.SenWordLabel[f.WordLabelIndex]) + 135);
        EXPECT_LE(f.SenChineseLabel.width(), f.SenLineWidth);
        EXPECT_EQ(f.SenNoteText.top(), bottom(f.SenChineseLabel) + 185);
        EXPECT_EQ(f.NoneNotePicture.top(), f.SenNoteText.top());
        // The note box takes what is left and ends 690 above the panel's bottom: in a panel of
        // 8000 with its top at 3000 it is 4310 high.
        EXPECT_EQ(f.SenNoteText.height(), f.SenModePicture.height() - f.SenNoteText.top() - 690);
        // Read-after: as wide as the wrap width, as high as sentence study's Chinese.
        EXPECT_EQ(f.VoiceChineseTextLabel.width(), f.SenLineWidth);
        EXPECT_EQ(f.VoiceChineseTextLabel.height(), f.SenChineseLabel.height());
        EXPECT_EQ(f.VoiceChineseTextLabel.top(), bottom(f.VoiceEnglishTextLabel) + 110);
        // The dictation and recall copies of the Chinese line.
        EXPECT_EQ(f.WriteWordChineseLabel.top(), f.SenChineseLabel.top() + 60);
        EXPECT_EQ(f.ClickWordChineseLabel.top(), f.SenChineseLabel.top());
        EXPECT_EQ(f.ClickWordChineseLabel.width(), f.SenChineseLabel.width());
        // Free spelling, row under row.
        EXPECT_LE(f.WriteSenEnglishLabel.width(), f.WriteLineWidth);
        EXPECT_EQ(f.WriteSenChineseLabel.top(), bottom(f.WriteSenEnglishLabel) + 180);
        EXPECT_EQ(f.WriteText.top(), bottom(f.WriteSenChineseLabel) + 180);
        EXPECT_EQ(f.Label1[Label1Index::ChineseRowCaption].top(), f.WriteSenChineseLabel.top());
    }
}

TEST_F(SizingTest, TheFullTextTakesTheLayoutItsOptionAndBookChoose)
{
    // Any option but "0" seen here shows the Chinese lines and is stored back as "1", as the "7"
    // shows. With "0" the book decides whether the numbers stay.
    const struct {
        const char *option;
        const char *book;
        bool chineseShown;
        bool numbersShown;
        const char *optionAfter;
    } cases[] = {
        {"1", "新英语900句", true, true, "1"},
        {"7", "新英语900句", true, true, "1"},
        {"0", "新英语900句", false, true, "0"},
        {"0", "新概念英语第二册", false, false, "0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.option + std::string(" ") + c.book);
        Form1 &f = startOn(textviews_test::generatedLesson(3), 1);
        // Book and option are set before the layout runs, because the layout reads both.
        f.BookName = QString::fromUtf8(c.book);
        f.AllChineseCheck = QString::fromLatin1(c.option);
        f.MaxCommand_Click();
        EXPECT_EQ(f.AllChineseLabel[2].visible(), c.chineseShown);
        // A sentence may carry its number or its speaker icon, and either one counts as shown.
        EXPECT_EQ(f.SenNumLabel[2].visible() || f.AllVoiceImage[2].visible(), c.numbersShown);
        EXPECT_EQ(f.AllChineseCheck, QString::fromLatin1(c.optionAfter));
        EXPECT_EQ(f.AllWordMainPicture.width(), f.AllWordTextPicture.width() - 300);
        form.reset();
    }
}

// A lesson count the elements do not have, or none at all, leaves the pass whole.
TEST_F(SizingTest, ALessonCountWithoutItsElementsLeavesTheRestOfThePass)
{
    Form1 &f = startOn(textviews_test::generatedLesson(3), 3);
    const double page = f.MainPicture.height();
    // The count is read from this caption. Two billion against three sentences must end the
    // stacking at the last element there is, and the buttons placed afterwards must still get
    // their positions.
    f.SenCountLabel.setCaption(QStringLiteral("2000000000"));
    f.MaxCommand_Click();
    EXPECT_EQ(f.MainPicture.height(), bottom(f.ChineseTextLabel[3]) + 90);
    EXPECT_EQ(f.UpCommand.left(), f.VScrollImage.left() + 15);
    f.SenCountLabel.setCaption(QStringLiteral("0"));
    // The height is put back to a known value, so that finding it unchanged shows that a count of
    // zero leaves the page alone while the window and its buttons are still laid out.
    f.MainPicture.setHeight(page);
    f.NormalCommand_Click();
    EXPECT_EQ(f.MainPicture.height(), page);
    EXPECT_EQ(f.width(), 12120);
    EXPECT_EQ(f.Command11.left(), 8585);
}

// A look-up pop-up points at a word where the word stood: every layout of the page it points
// into closes it, and so does every option menu as it opens (their items lay the pages out
// anew). Opened from the full text, from sentence study and from the subtitles.
TEST_F(SizingTest, TheLookUpPopUpClosesOnEveryRelayoutAndWhenAnOptionMenuOpens)
{
    Form1 &f = startOn(textviews_test::generatedLesson(3), 1);
    const struct {
        const char *from;
        int mode;
        std::function<void()> open;
    } openers[] = {
        {"full text", LearnMode::FullText, [&] { f.AllWordTextLabel_MouseUp(1, tk::RightButton, 0, 0, 0); }},
        {"sentence study", LearnMode::SentenceStudy, [&] { f.SenWordLabel_Click(1); }},
        {"subtitles", LearnMode::Media, [&] { f.VideoWordLabel_Click(1); }},
    };
    // The order matters, as one form serves all rounds: two font steps up are followed by two
    // down, and the Chinese lines go off and on again, so these steps undo each other before the
    // next opener.
    const struct {
        const char *what;
        std::function<void()> run;
    } relayouts[] = {
        {"maximise", [&] { f.MaxCommand_Click(); }},
        {"restore", [&] { f.NormalCommand_Click(); }},
        {"a font step up", [&] { f.Command10_Click(); }},
        {"a font step up by the menu", [&] { f.Form2.BigFont.onClick(); }},
        {"a font step down", [&] { f.Command11_Click(); }},
        {"a font step down by the menu", [&] { f.Form2.SmallFont.onClick(); }},
        {"the full text's Chinese lines off", [&] { f.AllChineseCheckLabel_Click(); }},
        {"the full text's Chinese lines on", [&] { f.AllChineseCheckLabel_Click(); }},
        {"the English subtitle", [&] { f.Image12_Click(); }},
        {"the Chinese subtitle", [&] { f.Image13_Click(); }},
    };
    const struct {
        const char *menu;
        std::function<void()> open;
    } menus[] = {
        {"sentence study's settings", [&] { f.SenModeSetImage_Click(); }},
        {"the dictation test's settings", [&] { f.WriteSetImage_Click(); }},
        {"the dictation test's settings label", [&] { f.WriteSetLabel_Click(); }},
        {"free spelling's settings", [&] { f.PrintSetImage_Click(); }},
        {"recall's settings", [&] { f.ClickWordSetImage_Click(); }},
        {"word fill-in's settings", [&] { f.Image3_Click(); }},
        {"the full text's settings", [&] { f.AllSetImage_Click(); }},
        {"选项", [&] { f.OptionCommand_Click(); }},
    };
    // The tab is switched first so that the word lies on the page in front. The assertion makes
    // sure there is a pop-up to close; when it fails it leaves only this lambda, not the test.
    const auto openPopUp = [&](const auto &o) {
        f.TabImage_Click(o.mode);
        o.open();
        ASSERT_TRUE(f.WordPicture.visible());
    };
    for (const auto &o : openers) {
        for (const auto &r : relayouts) {
            SCOPED_TRACE(testing::Message() << r.what << " after a look-up in the " << o.from);
            openPopUp(o);
            r.run();
            EXPECT_FALSE(f.WordPicture.visible());
        }
        for (const auto &m : menus) {
            SCOPED_TRACE(testing::Message() << "the menu of " << m.menu << " after a look-up in the " << o.from);
            openPopUp(o);
            // The answer is scripted before the menu opens, because opening it is modal. The check
            // runs while the menu is up, so a pop-up that closed only afterwards would fail.
            modal().dismissMenu().whileOpen([&] { EXPECT_FALSE(f.WordPicture.visible()); });
            m.open();
            // If no menu came up, the check inside whileOpen would never run and nothing would
            // fail; this line catches that.
            EXPECT_EQ(modal().last().kind, harness::ScriptedModalHost::Kind::PopupMenu);
        }
    }
}

} // namespace
