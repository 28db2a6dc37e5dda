// The translation view's click-to-reveal: the covers of each reveal mode with their hint, a
// click toggling exactly one cover, 重置, the reveal menu, the double click's box, the click
// sounds, and the speaker icons that read their sentence once.
#include "textviews_fixture.h"

namespace {

using fixture::Engine;
using textviews_test::TextViewsTest;
using textviews_test::generatedLesson;
using Kind = harness::ScriptedModalHost::Kind;

// What a line of the translation view shows: covered or plain, and whether it takes clicks.
struct Look {
    // The text has its template's background colour on an opaque back.
    bool covered;
    // The mouse pointer is the custom one, the sign that the line takes clicks.
    bool hand;
    bool operator==(const Look &) const = default;
};

// The three parts that change in a sentence: its English, its Chinese and the separate label over
// the Chinese. They are compared as a whole, so a test that changes one part also proves the
// others untouched.
struct SentenceLook {
    Look english, chinese, cover;
    bool operator==(const SentenceLook &) const = default;
};

// Reads the form's labels into plain values, so that a test can note the state, work out the
// expected one by flipping single flags, and compare all sentences at once.
class TranslationViewTest : public TextViewsTest {
protected:
    // Compares a line with element 0 of its array, the template that holds the colours. Colour and
    // back style have to change together: a line with one of them changed and not the other is
    // neither covered nor plain and fails here.
    static Look lookOf(const tk::Label &l, const tk::Label &templ)
    {
        const bool covered = l.foreColor() == templ.backColor() && l.backStyle() == 1;
        EXPECT_TRUE(covered || (l.foreColor() == templ.foreColor() && l.backStyle() == 0)) << "one of the two looks";
        return {covered, l.mousePointer() == tk::CustomPointer};
    }
    static SentenceLook lookOf(const Form1 &f, int i)
    {
        // The cover is judged by its back style and pointer alone; its text colour plays no part.
        const tk::Label &cover = f.ChinesePointLabel[i];
        return {lookOf(f.EnglishTextLabel[i], f.EnglishTextLabel[0]), lookOf(f.ChineseTextLabel[i], f.ChineseTextLabel[0]),
                {cover.backStyle() == 1, cover.mousePointer() == tk::CustomPointer}};
    }
    static std::vector<SentenceLook> looks(const Form1 &f)
    {
        std::vector<SentenceLook> v;
        // Starts at 1 because element 0 is the template. Sentence i therefore lands at position i
        // - 1, so expected[1] is sentence 2.
        for (int i = 1; i <= f.EnglishTextLabel.ubound(); ++i)
            v.push_back(lookOf(f, i));
        return v;
    }
    // The look every sentence takes from reveal mode m.
    static SentenceLook byMode(int m)
    {
        // Mode 1 covers the Chinese, mode 2 the English and mode 3 both. Right after a mode is
        // applied, the covered lines are also the ones that take clicks.
        const bool english = m == 2 || m == 3, chinese = m == 1 || m == 3;
        return {{english, english}, {chinese, chinese}, {chinese, chinese}};
    }
    // Any number but 1 and 2 ends in mode 3, so callers have to keep other modes away from it.
    static void point(Form1 &f, int m)
    {
        if (m == 1)
            f.PointChinese();
        else if (m == 2)
            f.PointEnglish();
        else
            f.PointEnglishChinese();
    }
    // A whole click is a press and a release, since the form handles them separately and each has
    // its own sound.
    static void click(Form1 &f, void (Form1::*down)(int, int, int, double, double),
                      void (Form1::*up)(int, int, int, double, double), int i)
    {
        (f.*down)(i, tk::LeftButton, 0, 30, 30);
        (f.*up)(i, tk::LeftButton, 0, 30, 30);
    }
    // File names of what was played, one player after another. The order is that of playing within
    // one player, not across several.
    QStringList sounds()
    {
        QStringList names;
        for (media::FakeSoundPlayer *p : engines.soundPlayers())
            for (const QString &path : p->played)
                names << path.section(QLatin1Char('/'), -1);
        return names;
    }
};

TEST_F(TranslationViewTest, EachRevealModeCoversItsLinesAndWritesItsHint)
{
    Form1 &f = startOn(generatedLesson(4), 3);
    const char *hints[] = {"点击遮挡的中文可显示或隐藏，按重置恢复界面", "点击遮挡的英文可显示或隐藏，按重置恢复界面",
                           "点击喇叭图标朗读句子，点击遮挡的英文和中文可显示或隐藏"};
    // The second 1 comes after a mode that covers both languages, so English covers left behind
    // would show.
    for (int m : {1, 2, 3, 1}) {
        // Hidden beforehand, so the mode has to make the line visible again and not just colour
        // it.
        f.ChineseTextLabel[2].setVisible(false);
        point(f, m);
        EXPECT_EQ(f.Label1[Label1Index::RevealHint].caption(), QString::fromUtf8(hints[m - 1])) << m;
        EXPECT_EQ(f.PointMode, QString::number(m));
        for (int i = 1; i <= 4; ++i) {
            EXPECT_EQ(lookOf(f, i), byMode(m)) << m << " " << i;
            EXPECT_TRUE(f.ChineseTextLabel[i].visible()) << m << " " << i;
            EXPECT_TRUE(f.ChinesePointLabel[i].visible()) << m << " " << i;
            EXPECT_EQ(f.HornImage[i].mousePointer(), tk::CustomPointer);
        }
    }
}

TEST_F(TranslationViewTest, AClickTogglesExactlyOneCoverAndOnlyWhereTheModeAllowsIt)
{
    Form1 &f = startOn(generatedLesson(4), 3);
    for (int m : {1, 2, 3}) {
        SCOPED_TRACE(m);
        point(f, m);
        // Sentence 1 is made current in each round, because the English click of the round before
        // may have left sentence 3 current.
        f.SenIndex = 1;
        f.ShowSen();
        const std::vector<SentenceLook> before = looks(f);
        // Sounds pile up over the whole test, so each mode counts from here.
        const qsizetype soundsBefore = sounds().size();

        // The Chinese of sentence 2, by its cover and by its text: uncovered, then covered again.
        const bool chinese = m != 2;
        // The cover and the text under it have separate handlers but must act alike.
        for (auto target : {std::pair{&Form1::ChinesePointLabel_MouseDown, &Form1::ChinesePointLabel_MouseUp},
                            std::pair{&Form1::ChineseTextLabel_MouseDown, &Form1::ChineseTextLabel_MouseUp}}) {
            click(f, target.first, target.second, 2);
            std::vector<SentenceLook> expected = before;
            // In mode 2 the Chinese takes no clicks, so the expected state stays the one before.
            if (chinese) {
                // Text and cover flip together while their pointers stay, as an uncovered line
                // must still take the click that covers it again.
                expected[1].chinese.covered = !expected[1].chinese.covered;
                expected[1].cover.covered = !expected[1].cover.covered;
            }
            EXPECT_EQ(looks(f), expected);
            click(f, target.first, target.second, 2);
            EXPECT_EQ(looks(f), before);
            EXPECT_EQ(f.SenIndex, 1) << "revealing the Chinese leaves the current sentence";
        }
        // Two targets, two clicks on each and two sounds a click make 8. Where the mode allows no
        // click there is no sound either.
        EXPECT_EQ(sounds().size() - soundsBefore, chinese ? 8 : 0);

        // The English of sentence 3: uncovered and made current, without being read.
        const bool english = m != 1;
        click(f, &Form1::EnglishTextLabel_MouseDown, &Form1::EnglishTextLabel_MouseUp, 3);
        std::vector<SentenceLook> expected = before;
        if (english)
            expected[2].english.covered = !expected[2].english.covered;
        EXPECT_EQ(looks(f), expected);
        // Unlike the Chinese, a click on covered English moves the current sentence, and its line
        // is shown with it.
        EXPECT_EQ(f.SenIndex, english ? 3 : 1);
        EXPECT_EQ(f.SenLine[3].visible(), english);
        EXPECT_FALSE(f.ReadTimer.enabled()) << "nothing is read";
        // The second click restores the covers; sentence 3 may stay current, which is why looks
        // alone are compared.
        click(f, &Form1::EnglishTextLabel_MouseDown, &Form1::EnglishTextLabel_MouseUp, 3);
        EXPECT_EQ(looks(f), before);
    }
    const QStringList heard = sounds();
    ASSERT_GE(heard.size(), 2);
    EXPECT_EQ(heard.mid(0, 2), QStringList({"MouDown.wav", "MouUp.wav"}));
}

TEST_F(TranslationViewTest, ResetCoversEverythingByTheModeAndGoesBackToTheTop)
{
    // Sixty sentences make the page long enough to scroll, so that the way back to the top can be
    // seen.
    Form1 &f = startOn(generatedLesson(60), 3);
    for (const char *mode : {"1", "2", "3", "7"}) {
        SCOPED_TRACE(mode);
        // Set directly for the sake of 7, which no reveal procedure would write. The covers of
        // mode 3 from the round before are then still in place.
        f.PointMode = QString::fromLatin1(mode);
        const int m = f.PointMode.toInt();
        if (m <= 3)
            point(f, m);
        const QString hint = f.Label1[Label1Index::RevealHint].caption();
        const std::vector<SentenceLook> before = looks(f);
        // Clicks both languages of three sentences. In modes 1 and 2 one of the two takes no
        // click, so just the other changes.
        for (int i : {5, 6, 7}) {
            click(f, &Form1::ChineseTextLabel_MouseDown, &Form1::ChineseTextLabel_MouseUp, i);
            click(f, &Form1::EnglishTextLabel_MouseDown, &Form1::EnglishTextLabel_MouseUp, i);
        }
        // A mode no procedure knows (a damaged Set.dat) covers nothing: 重置 only scrolls.
        const std::vector<SentenceLook> expected = m <= 3 ? before : looks(f);
        f.DownCommand_Click();
        // Without an offset here the check for 0 after the reset would pass by itself.
        ASSERT_LT(f.MainPicture.top(), 0);
        f.ResetCommand_Click();
        EXPECT_EQ(looks(f), expected);
        EXPECT_EQ(f.MainPicture.top(), 0);
        // The thumb goes back with the page: 255 is its place at the top.
        EXPECT_EQ(f.MoveImage.top(), 255);
        EXPECT_EQ(f.Label1[Label1Index::RevealHint].caption(), hint);
        EXPECT_EQ(f.PointMode, QString::fromLatin1(mode));
    }
}

TEST_F(TranslationViewTest, TheRevealMenuAppliesItsModeAndTheOpenerChecksIt)
{
    Form1 &f = startOn(generatedLesson(3), 3);
    const struct {
        const char *item;
        int mode;
    } cases[] = {{"RS2", 2}, {"RS1", 1}, {"RS3", 3}, {"RS3", 3}};
    // RS3 comes twice on purpose: choosing the mode already in force must cover the lines again as
    // well.
    for (const auto &c : cases) {
        f.ChineseTextLabel[1].setForeColor(f.ChineseTextLabel[0].foreColor()); // a reveal
        f.ChineseTextLabel[1].setBackStyle(0);
        f.EnglishTextLabel[1].setForeColor(f.EnglishTextLabel[0].foreColor());
        f.EnglishTextLabel[1].setBackStyle(0);
        // The choice is laid down before the menu opens, because the click does not return until
        // the menu has been answered.
        modal().chooseItem(QString::fromLatin1(c.item));
        f.OptionCommand_Click();
        EXPECT_EQ(modal().last(Kind::PopupMenu).menuName, QStringLiteral("YL"));
        EXPECT_EQ(f.PointMode, QString::number(c.mode));
        EXPECT_EQ(lookOf(f, 1), byMode(c.mode)) << "the mode in force is applied anew";
        // Exactly one of the three items is ticked, so the earlier mode has to lose its tick.
        EXPECT_EQ(f.Form2.RS1.checked(), c.mode == 1);
        EXPECT_EQ(f.Form2.RS2.checked(), c.mode == 2);
        EXPECT_EQ(f.Form2.RS3.checked(), c.mode == 3);
    }
}

TEST_F(TranslationViewTest, ADoubleClickShowsTheChineseOnlyWhileTheFullTextHidesIt)
{
    Form1 &f = startOn(generatedLesson(3), 3);
    // "1" stands for Chinese shown in the full text, where the box would tell nothing new; "0"
    // hides it and lets the box appear.
    f.AllChineseCheck = QStringLiteral("1");
    f.EnglishTextLabel_DblClick(2);
    EXPECT_EQ(modal().count(Kind::MessageBox), 0);
    f.AllChineseCheck = QStringLiteral("0");
    f.EnglishTextLabel_DblClick(2);
    // A count of exactly 1 also shows that the first double click added no box later.
    ASSERT_EQ(modal().count(Kind::MessageBox), 1);
    EXPECT_EQ(modal().last(Kind::MessageBox).title, QStringLiteral("中文"));
    EXPECT_EQ(modal().last(Kind::MessageBox).prompt, QStringLiteral("第2句在这里。"));
    EXPECT_EQ(modal().last(Kind::MessageBox).buttons, tk::vbOKOnly | tk::vbInformation);
}

// Adds the engine as a parameter to the translation view's helpers, so each test below runs once
// for each engine.
class SpeakerIconTest : public TranslationViewTest, public ::testing::WithParamInterface<Engine> {};

TEST_P(SpeakerIconTest, ASpeakerIconReadsItsSentenceOnceAndLeavesTheCovers)
{
    Form1 &f = startOn(generatedLesson(5), 3, GetParam());
    f.PointEnglishChinese();
    f.SenIndex = 1;
    f.ShowSen();
    const std::vector<SentenceLook> before = looks(f);
    tk::Image &horn = f.HornImage[4];
    const double left = horn.left(), top = horn.top();
    // Set up before the press, so that playback started by the press or the release cannot slip
    // past it.
    Trace t(*this, f);
    // The right button is used here and the left one in the next test; the icon answers to both.
    f.HornImage_MouseDown(4, tk::RightButton, 0, 5, 5);
    // The press shifts the icon by 15 both ways and the release takes it back, so it looks pushed
    // in while held.
    EXPECT_EQ(horn.left(), left + 15);
    EXPECT_EQ(horn.top(), top + 15);
    EXPECT_FALSE(playing(f)) << "the press only sounds";
    f.HornImage_MouseUp(4, tk::RightButton, 0, 5, 5);
    t.look();
    EXPECT_EQ(horn.left(), left);
    EXPECT_EQ(horn.top(), top);
    // The release makes the icon's sentence current and starts the reading.
    EXPECT_EQ(f.SenIndex, 4);
    // Six seconds for a sentence of one second leave time for a second reading or the next
    // sentence to show up in the events.
    t.run(6000);
    // Sentence 4 runs from 8 s to 9 s: heard once, up to the poll just past its end.
    EXPECT_EQ(t.events, QStringList({"play 4 from 8 @0", "stop at 9.001 @1001"}));
    EXPECT_EQ(looks(f), before);
    EXPECT_EQ(sounds(), QStringList({"MouDown.wav", "MouUp.wav"}));
}

TEST_P(SpeakerIconTest, ADoubleClickOnAnIconLeavesItWhereItStands)
{
    Form1 &f = startOn(generatedLesson(3), 3, GetParam());
    tk::Image &horn = f.HornImage[2];
    const double left = horn.left(), top = horn.top();
    // Press, release, double click, release: the second release has no press of its own.
    f.HornImage_MouseDown(2, tk::LeftButton, 0, 5, 5);
    f.HornImage_MouseUp(2, tk::LeftButton, 0, 5, 5);
    // A release that took 15 off without a press before it would leave the icon 15 too far up and
    // to the left.
    f.HornImage_MouseUp(2, tk::LeftButton, 0, 5, 5);
    EXPECT_EQ(horn.left(), left);
    EXPECT_EQ(horn.top(), top);
}

// The engine's name becomes part of the test's name, so it may hold just letters, digits and
// underscores and must differ for each engine.
INSTANTIATE_TEST_SUITE_P(Engines, SpeakerIconTest, ::testing::Values(Engine::Backup, Engine::Default),
                         [](const auto &info) { return std::string(fixture::engineName(info.param)); });

} // namespace
