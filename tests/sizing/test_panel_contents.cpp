// What the layouts place inside the panels: the media panel's strips by the subtitle switches,
// the fill-in word's box and underline, the floating video box, the open results panel and the
// player windows.
#include "core/values.h"
#include "sizing_fixture.h"

namespace {

using sizing_test::SizingTest;

// Builds two sentences of opposite kinds. The first has one word and two Chinese characters, so
// its subtitles fit on one line. The second has 48 tokens and 60 Chinese characters, enough to
// wrap in both languages. Tests pick between them with SenIndex 1 or 2.
QString longSubtitleLesson()
{
    QStringList tokens;
    for (int i = 0; i < 24; ++i)
        tokens << QStringLiteral("subtitle$subtitle$") << QStringLiteral(" ");
    return fixture::lessonText(
        {textviews_test::tokenRecord({QStringLiteral("Hi$hi$"), QStringLiteral(".")}, QStringLiteral("嗨。"), 0.5, 1),
         textviews_test::tokenRecord(tokens, QString(60, QChar(0x5B57)), 1, 2)});
}

TEST_F(SizingTest, TheMediaStripsStackUnderTheVideoAreaBySubtitleSwitches)
{
    // The four pairs cover every on/off combination, because each strip's height depends on its
    // own switch while its position depends on both.
    const struct {
        int english, chinese;
    } switches[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    // One form serves all the passes, so each layout starts from the geometry left by the previous
    // one and has to replace it completely.
    Form1 &f = startOn(longSubtitleLesson(), 5);
    for (bool max : {true, false}) {
        for (int sentence : {1, 2}) {
            for (const auto &s : switches) {
                SCOPED_TRACE(testing::Message() << (max ? "maximised" : "normal") << " sentence " << sentence
                                                << " english " << s.english << " chinese " << s.chinese);
                // The sentence is shown before the layout command because the strips are measured
                // from the word labels and the Chinese label of the current sentence.
                f.SenIndex = sentence;
                f.ShowSen();
                f.VideoEnglishCheck = s.english;
                f.VideoChineseCheck = s.chinese;
                max ? f.MaxCommand_Click() : f.NormalCommand_Click();
                // Read after the layout command, since the panel's height belongs to the layout
                // just applied and the expected positions are counted from its bottom edge.
                const double panel = f.VideoModePicture.height();
                const tk::Label &lastWord = f.VideoWordLabel[f.WordLabelIndex];
                // A strip that is switched off keeps a height of 15 rather than vanishing. A strip
                // that is on reaches past its last text, by 30 for the English and by 90 for the
                // Chinese.
                EXPECT_EQ(f.Picture2.height(), s.english == 1 ? bottom(lastWord) + 30 : 15);
                EXPECT_EQ(f.Picture3.height(), s.chinese == 0 ? 15 : bottom(f.VideoChineseLabel) + 90);
                // The strips directly under the video area, 880 free under them.
                EXPECT_EQ(bottom(f.Picture8), f.Picture2.top());
                EXPECT_EQ(f.Picture3.top(), bottom(f.Picture2));
                EXPECT_EQ(bottom(f.Picture3), panel - 880);
                // With both strips at 15 the sum is fixed: 880 free below plus 15 and 15 puts the
                // bottom of the video area 910 above the panel's bottom.
                if (s.english == 0 && s.chinese == 0) {
                    EXPECT_EQ(bottom(f.Picture8), panel - 910);
                }
                // The markers hang under the Chinese strip.
                EXPECT_EQ(f.Label3[0].top(), bottom(f.Picture3));
                EXPECT_EQ(f.Label3[1].top(), bottom(f.Picture3));
                EXPECT_EQ(right(f.Label3[2]), right(f.Picture8));
                // The Chinese subtitle keeps one line while it fits, else takes whole lines.
                const double line = f.Label1[Label1Index::SubtitleLineProbe].height();
                // The label's size is expected to be the same whether or not the Chinese switch is
                // on, so these checks run for all four combinations.
                if (sentence == 1) {
                    EXPECT_EQ(f.VideoChineseLabel.height(), line);
                    EXPECT_LT(f.VideoChineseLabel.width(), f.SenLineWidth);
                } else {
                    EXPECT_EQ(f.VideoChineseLabel.width(), f.SenLineWidth);
                    EXPECT_GE(f.VideoChineseLabel.height(), 2 * line);
                    // A remainder of exactly 0 shows that no line is cut through. Together with
                    // the minimum of two lines, it proves that the text wrapped.
                    EXPECT_EQ(std::fmod(f.VideoChineseLabel.height(), line), 0);
                }
            }
            // Two rows of English make a taller strip than one.
            if (sentence == 2) {
                // The last word having a greater top than the first shows that the words flowed
                // onto a further row, which is what makes this strip taller.
                f.VideoEnglishCheck = 1;
                max ? f.MaxCommand_Click() : f.NormalCommand_Click();
                EXPECT_GT(f.VideoWordLabel[f.WordLabelIndex].top(), f.VideoWordLabel[1].top());
            }
        }
    }
}

TEST_F(SizingTest, TheFillInBoxLiesOverItsWordOnlyWhileTheSentenceHasOne)
{
    Form1 &f = startOn(textviews_test::generatedLesson(3), 9);
    // The indices below depend on this count: 10 is the first one past the last word, so another
    // count would change what the loop tests.
    ASSERT_EQ(f.SenWordCount, 9);
    const tk::Label &probe = f.Label1[Label1Index::WordBoxProbe];
    // Both sides of the valid range 1 to 9 are tried: -1 and 0 lie below it, 10 just above and 500
    // far above. None may be used as an index into the word labels.
    for (int k : {-1, 0, 10, 500}) {
        SCOPED_TRACE(k);
        f.CurrentWordNum = k;
        // Recognisable values are planted before the layout. If the left is still 111, the height
        // 444 and the line's x2 3 afterwards, the layout left the box and the underline alone.
        f.CurrentWordWriteText.move(111, 222, 333, 444);
        f.CurrentWordSenLine[1].setPoints(1, 2, 3, 4);
        f.MaxCommand_Click();
        // Without a fill-in word the picture starts level with the Chinese line. With one it moves
        // to 165 below the meaning label, as the second loop checks.
        EXPECT_EQ(f.Picture7.top(), f.SenChineseLabel.top());
        EXPECT_EQ(f.CurrentWordWriteText.left(), 111);
        EXPECT_EQ(f.CurrentWordWriteText.height(), 444);
        EXPECT_EQ(f.CurrentWordSenLine[1].x2(), 3);
    }
    // A word wider than "W", and a space narrower than it.
    for (int k : {1, 2}) {
        SCOPED_TRACE(k);
        f.CurrentWordNum = k;
        f.NormalCommand_Click();
        const tk::Label &word = f.SenWordLabel[k];
        EXPECT_EQ(f.CurrentWordWriteText.left(), word.left());
        EXPECT_EQ(f.CurrentWordWriteText.top(), word.top());
        EXPECT_EQ(f.CurrentWordWriteText.height(), word.height());
        // The probe's width is the lower limit, so a narrow token still gets a box with room to
        // type in. If the probe were 200 wide, a word of 500 would keep 500 and a space of 60
        // would get 200.
        EXPECT_EQ(f.CurrentWordWriteText.width(), std::max(word.width(), probe.width()));
        const tk::Label &meaning = f.CurrentWordTextLabel[1];
        EXPECT_EQ(f.Picture7.top(), bottom(meaning) + 165);
        const tk::Line &under = f.WriteWordLine[k];
        const tk::Line &line = f.CurrentWordSenLine[k];
        // Each line's two end points are packed into a rectangle so that one comparison covers all
        // four coordinates.
        EXPECT_EQ(QRectF(QPointF(line.x1(), line.y1()), QPointF(line.x2(), line.y2())),
                  QRectF(QPointF(under.x1(), under.y1()), QPointF(under.x2(), under.y2())));
    }
    // These two checks confirm that the loop used both sides of the maximum: word 1 sets its own
    // width and word 2 falls back to the probe's.
    EXPECT_GT(f.SenWordLabel[1].width(), probe.width());
    EXPECT_LT(f.SenWordLabel[2].width(), probe.width());
}

// n words, each a blank of the dictation test, and their spaces.
QString dictationLesson(int n)
{
    QStringList tokens;
    for (int i = 0; i < n; ++i)
        tokens << QStringLiteral("dictation$dictation$") << QStringLiteral(" ");
    return fixture::lessonText({textviews_test::tokenRecord(tokens, QStringLiteral("听写"), 0.5, 1)});
}

// The dictation box lies over the blank the learner has reached, with what was typed into it,
// after either layout at every size; a font step shows the sentence afresh, the box on its first
// blank. Blanks at both ends of a row and inside it are met on the way.
TEST_F(SizingTest, TheDictationBoxFollowsItsBlankThroughTheLayoutsAndTheFontSteps)
{
    setScreen(1920, 1080);
    Form1 &f = startOn(dictationLesson(60), LearnMode::DictationTest);
    tk::TextBox &box = f.WriteWordText;
    const auto type = [&](const QString &text) {
        for (const QChar c : text)
            box.setSelText(QString(c));
    };
    const auto expectOverItsBlank = [&](int k, const QString &typed) {
        ASSERT_EQ(f.WriteWordIndex, k);
        const tk::Label &blank = f.WriteWordLabel[k];
        ASSERT_TRUE(f.WriteWordLine[k].visible());
        EXPECT_TRUE(box.visible());
        EXPECT_EQ(box.text(), typed);
        EXPECT_EQ(box.left(), blank.left());
        EXPECT_EQ(box.top(), blank.top());
        EXPECT_EQ(box.height(), blank.height());
        EXPECT_GE(box.width(), f.Label1[Label1Index::WordBoxProbe].width());
        // Inside the text area, above the Chinese line.
        EXPECT_LE(right(box), f.WriteWordModeShape.left() + f.WriteWordModeShape.width());
        EXPECT_LE(bottom(box), f.WriteWordChineseLabel.top());
    };
    // The font steps come in the normal layout and in the maximised one.
    bool max = true;
    int passes = 0;
    for (int level : {0, 3, 7}) {
        while (f.FontLevel < level) {
            f.Command10_Click();
            SCOPED_TRACE(testing::Message() << "font level " << f.FontLevel << (max ? ", normal" : ", maximised"));
            expectOverItsBlank(1, QString());
        }
        for (int pass = 0; pass < 3; ++pass, max = !max) {
            // On by a few words each time, so that the blank lands at other places of its row.
            for (int i = 0; i < 2 + passes++ % 5; ++i)
                type(QStringLiteral("dictation "));
            const int k = f.WriteWordIndex;
            SCOPED_TRACE(testing::Message()
                         << "font level " << level << (max ? ", maximised" : ", restored") << " at blank " << k);
            type(QStringLiteral("dict"));
            const double typedWidth = box.width();
            max ? f.MaxCommand_Click() : f.NormalCommand_Click();
            expectOverItsBlank(k, QStringLiteral("dict"));
            EXPECT_EQ(box.width(), typedWidth);
            type(QStringLiteral("ation "));
        }
    }
}

TEST_F(SizingTest, TheFloatingVideoBoxComesBackAndThePlayerWindowsFollowUnderTheDefaultEngineOnly)
{
    for (fixture::Engine engine : {fixture::Engine::Backup, fixture::Engine::Default}) {
        SCOPED_TRACE(fixture::engineName(engine));
        // The lesson and the settings are written before the form starts, anew for each engine, so
        // neither run depends on what the other left in the folder.
        folder.writeGbk(QString::fromUtf8(kLesson), textviews_test::generatedLesson(3));
        folder.writeGbk(QStringLiteral("SETTING/Set.dat"), fixture::setDat({{2, "1"}, {3, "5"}}));
        Form1 &f = startWith(engine);
        // Closed by its close box, which slides it out of the window.
        f.Command12_Click(1);
        // If the box were still inside the window, its later position would not prove that the
        // layout brought it back, so the test stops here.
        ASSERT_LT(f.Picture13.left(), 0);
        // These positions tell the two engines apart. Under the backup engine they must survive
        // the layout, while under the default one they must be replaced by offsets from the main
        // window.
        f.VoiceForm.move(5, 6, 7, 8);
        f.VideoForm.move(9, 10);
        // Kept for comparison because the layout may move and resize this window but must not show
        // or hide it.
        const bool voiceShown = f.VoiceForm.visible();
        f.MaxCommand_Click();
        EXPECT_EQ(f.Picture13.left(), f.width() - f.Picture13.width() - 700);
        EXPECT_EQ(f.Picture13.top(), 1800);
        EXPECT_EQ(f.Picture14.left(), f.width() - f.Picture14.width() - 600);
        if (engine == fixture::Engine::Backup) {
            EXPECT_EQ(f.VoiceForm.Left, 5);
            EXPECT_EQ(f.VoiceForm.Width, 7);
            EXPECT_EQ(f.VideoForm.Left, 9);
        } else {
            EXPECT_EQ(f.VideoForm.Left, f.left() + 90);
            EXPECT_EQ(f.VideoForm.Top, f.top() + 1560);
            // The window's offset includes the left of the media panel, and its size is that of
            // Picture8, so it follows the video area when the layout changes.
            EXPECT_EQ(f.VoiceForm.Left, f.left() + f.VideoModePicture.left() + 75);
            EXPECT_EQ(f.VoiceForm.Top, f.top() + 1920);
            EXPECT_EQ(f.VoiceForm.Width, f.Picture8.width());
            EXPECT_EQ(f.VoiceForm.Height, f.Picture8.height());
            EXPECT_EQ(f.VoiceForm.visible(), voiceShown);
        }
        // The form is dropped so that the next engine starts with a new one instead of the
        // positions moved here.
        form.reset();
    }
}

// Opened in one layout and left open across a change of layout, the results panel stays whole
// inside the window, its close buttons with it; a closed one stays closed.
TEST_F(SizingTest, AnOpenResultsPanelIsCentredAgainOnTheWindowOfEachLayout)
{
    // The screen size is set before the form starts, so the form is built and laid out for this
    // screen.
    setScreen(1280, 1024);
    folder.writeGbk(QString::fromUtf8(kLesson), textviews_test::generatedLesson(3));
    Form1 &f = start();
    // The form is captured by reference and its sizes are read at each call, so the same checks
    // serve whichever layout was applied last.
    const auto expectCentred = [&f] {
        // The two halves are divided separately, which matters for odd sizes: 100 and 51 give 50 -
        // 25 = 25, whereas halving the difference of 49 would give 24.
        EXPECT_EQ(f.ResultsPicture.left(), tk::IntDiv(f.width(), 2) - tk::IntDiv(f.ResultsPicture.width(), 2));
        EXPECT_EQ(f.ResultsPicture.top(), tk::IntDiv(f.height(), 2) - tk::IntDiv(f.ResultsPicture.height(), 2));
        // Centring alone would also accept a panel larger than the window, hanging over opposite
        // edges, so the bounds are checked as well.
        EXPECT_GE(f.ResultsPicture.left(), 0);
        EXPECT_LE(f.ResultsPicture.left() + f.ResultsPicture.width(), f.width());
        EXPECT_LE(f.ResultsPicture.top() + f.ResultsPicture.height(), f.height());
    };
    f.MaxCommand_Click();
    f.ShowResults();
    // The panel was opened in the maximised layout, so this is the first change it has to survive.
    // The way back follows, covering both directions.
    f.NormalCommand_Click();
    EXPECT_TRUE(f.ResultsPicture.visible());
    expectCentred();
    f.MaxCommand_Click();
    EXPECT_TRUE(f.ResultsPicture.visible());
    expectCentred();

    // Closing comes last, after the panel has been carried through both layouts, to show that a
    // further change does not bring it back.
    f.CloseResults();
    f.NormalCommand_Click();
    EXPECT_FALSE(f.ResultsPicture.visible());
}

} // namespace
