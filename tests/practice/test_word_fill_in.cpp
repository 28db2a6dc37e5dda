// Word fill-in: the blank of each sentence, the counter and the buttons along the lesson's key
// words, the steps across sentences (the recording paused at the new sentence, nothing heard),
// the typing check with both spellings and the cut, the space after a success, 填写, the cue
// options and keys, Enter in the box, and a lesson without key words.
#include "core/lesson_format.h"
#include "practice_fixture.h"
#include "toolkit/keys.h"

#include <QApplication>

namespace {

using fixture::Engine;
using practice_test::F;
using practice_test::PracticeTest;
using practice_test::sentence;
using Kind = harness::ScriptedModalHost::Kind;

QString S(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// The record with each of these tokens ("word$dict$") marked as a key word.
QString marked(QString record, std::initializer_list<const char *> tokens)
{
    for (const char *t : tokens) {
        const QString token = QString::fromUtf8(t);
        record.replace(token, token + lesson::kKeyWordMark);
    }
    return record;
}

// Seven sentences, five key words: "morning" and "Brown" in 1, none in 2 (its widest word is
// "wonderful"), "men" in 3 (looked up as "man"), none and no word at all in 4 (whose Chinese line
// holds a "◆" that is no mark), "Thank" and "much" in 5, none in 6 (two equally wide "well"), and
// none in 7 (no word wider than "w").
QStringList keyWordLesson()
{
    QString men = sentence(S("The men are here."), S("人都在这儿。"), 5, 6);
    men.replace(S("men$men$"), S("men$man$"));
    return {marked(sentence(S("Good morning, Mr. Brown."), S("早上好，布朗先生。"), 0.5, 2),
                   {"morning$morning$", "Brown$brown$"}),
            sentence(S("Oh, wonderful day."), S("哦，美好的一天。"), 2.5, 4),
            marked(men, {"men$man$"}),
            sentence(S("..."), S("◆省略◆"), 6.5, 7),
            marked(sentence(S("Thank you very much."), S("非常感谢。"), 7.5, 9), {"Thank$thank$", "much$much$"}),
            sentence(S("well, well."), S("好吧，好吧。"), 9.5, 10),
            sentence(S("I a w."), S("我"), 10.5, 11)};
}

class FillInTest : public PracticeTest {
protected:
    void SetUp() override
    {
        PracticeTest::SetUp();
        folder.writeRtf(QStringLiteral("lib.dll"),
                        S("$morning[ˈmɔːnɪŋ]n. 早晨$brown[braʊn]adj. 棕色的$man[mæn]n. 男人$thank[θæŋk]v. 感谢"
                          "$much[mʌtʃ]adv. 很$wonderful[ˈwʌndəfl]adj. 极好的"));
    }

    // The window in word fill-in on the lesson at sentence `sen`, with the cue options 提示词义,
    // 提示音标, 提示单词 and 提示读音 as given, under the engine given.
    Form1 &startFillIn(const QStringList &records, int sen = 1, const char *cues = "False/False/False/False",
                       Engine engine = Engine::Backup)
    {
        folder.writeGbk(kLesson, fixture::lessonText(records));
        folder.writeGbk(kResults, openResults());
        QMap<int, QString> fields = {{1, "2"}, {2, QString::number(sen)}, {3, "9"}};
        const QStringList c = QString::fromLatin1(cues).split(u'/');
        for (int i = 0; i < 4; ++i)
            fields.insert(29 + i, c[i]);
        folder.writeGbk(QStringLiteral("SETTING/Set.dat"), fixture::setDat(fields));
        Form1 &f = startWith(engine);
        EXPECT_EQ(f.ModeIndex, LearnMode::WordFillIn);
        clearSounds(f);
        return f;
    }

    // A key pressed in the box as the keyboard delivers it: the key handler first, then the
    // character, unless the handler swallowed it.
    void key(Form1 &f, QChar c)
    {
        int k = c.unicode();
        f.CurrentWordWriteText_KeyPress(k);
        if (k != 0)
            type(f.CurrentWordWriteText, QString(QChar(k)));
    }
    void typeWord(Form1 &f, const QString &text)
    {
        ASSERT_TRUE(f.CurrentWordWriteText.visible()) << "typing into a hidden box";
        for (const QChar c : text)
            key(f, c);
    }

    QString counter(const Form1 &f) const { return f.Label1[Label1Index::FillInCounter].caption(); }
    QString message(const Form1 &f) const { return f.Label1[Label1Index::WordRightMessage].caption(); }
    bool blankAt(const Form1 &f, int n) const
    {
        const tk::Label &word = f.SenWordLabel[n];
        return f.CurrentWordNum == n && f.CurrentWordWriteText.visible() && !f.CurrentWordSenLabel[n].visible() &&
               f.CurrentWordSenLine[n].visible() && f.CurrentWordWriteText.left() == word.left() &&
               f.CurrentWordWriteText.top() == word.top() && f.CurrentWordWriteText.height() == word.height();
    }
    int wordSounds(const QString &word)
    {
        clock().advance(20);
        return static_cast<int>(engines.log.filter(QStringLiteral("/%1.wav").arg(word)).size());
    }
    // The recording waits, paused, where the current sentence starts.
    void waitsAtSentenceStart(Form1 &f)
    {
        EXPECT_FALSE(playing(f));
        EXPECT_FALSE(f.ReadTimer.enabled());
        if (f.Option3.value())
            EXPECT_EQ(mci(f).from().value_or(-1), static_cast<qint64>(f.SenStart));
        else
            EXPECT_EQ(player(f)->currentPosition(), f.SenStart);
    }
};

const QString kGoOn = S("拼写正确，请按空格进入下一词，或按删除键重做。");
const QString kAllDone = S("拼写正确，本课单词拼写完成，再次拼写请点击“首词”（快捷键：Home）");

TEST_F(FillInTest, EachSentenceGetsItsBlankWithTheCounterAndTheButtonsInLine)
{
    Form1 &f = startFillIn(keyWordLesson());
    const struct {
        int blank; // 0: none
        const char *counter;
        bool next, back;
    } rows[] = {
        {3, "1 / 5", true, false},                            // the first of two key words
        {4, "2 / 5", true, true},                             // no key word: the widest word
        {3, "3 / 5", true, true},                             // the key word, though "here" is as wide
        {0, "3 / 5", true, true},                             // punctuation only
        {1, "4 / 5", true, true},  {1, "5 / 5", false, true}, // equally wide: the first
        {0, "5 / 5", false, true},                            // nothing wider than "w"
    };
    for (int sen = 1; sen <= 7; ++sen) {
        SCOPED_TRACE(sen);
        if (sen > 1)
            f.SenNextCommand_Click();
        const auto &r = rows[sen - 1];
        EXPECT_EQ(f.SenIndex, sen);
        EXPECT_EQ(counter(f), S(r.counter));
        EXPECT_EQ(f.WordCountLabel.caption(), QStringLiteral("5"));
        EXPECT_EQ(f.Command1.enabled(), r.next);
        EXPECT_EQ(f.Command5.enabled(), r.back);
        // The lesson has key words: 首词 and 读句 stay enabled.
        EXPECT_TRUE(f.Command6.enabled());
        EXPECT_TRUE(f.Command8.enabled());
        EXPECT_EQ(f.CurrentWordLabelIndex, f.SenLabelBase + r.blank);
        if (r.blank > 0) {
            EXPECT_TRUE(blankAt(f, r.blank));
            EXPECT_TRUE(f.Command7.enabled());
            EXPECT_TRUE(f.Command9.enabled());
        } else {
            EXPECT_EQ(f.CurrentWordNum, 0);
            EXPECT_FALSE(f.CurrentWordWriteText.visible());
            EXPECT_FALSE(f.Command7.enabled());
            EXPECT_FALSE(f.Command9.enabled());
            for (int i = 1; i <= f.SenWordCount; ++i) {
                EXPECT_TRUE(f.CurrentWordSenLabel[i].visible()) << i;
                EXPECT_FALSE(f.CurrentWordSenLine[i].visible()) << i;
            }
        }
        // The counter stands 270 from the panel's right edge.
        const tk::Label &c = f.Label1[Label1Index::FillInCounter];
        EXPECT_EQ(c.left(), f.CurrentWordModePicture.width() - c.width() - 270);
        EXPECT_FALSE(playing(f)) << "word fill-in reads no sentence by itself";
    }
}

class FillInSteps : public FillInTest, public ::testing::WithParamInterface<Engine> {};

TEST_P(FillInSteps, TheKeyWordStepsCrossSentencesAndLeaveTheRecordingPausedAtTheStart)
{
    Form1 &f = startFillIn(keyWordLesson(), 1, "False/False/False/False", GetParam());
    ASSERT_TRUE(blankAt(f, 3));
    // The second key word of the same sentence: nothing is played again.
    f.Command1_Click();
    EXPECT_EQ(f.SenIndex, 1);
    EXPECT_TRUE(blankAt(f, 9));
    EXPECT_EQ(counter(f), QStringLiteral("2 / 5"));
    // Over sentence 2, which has none, into sentence 3.
    f.SenPlayCommand_Click();
    f.Command1_Click();
    EXPECT_EQ(f.SenIndex, 3);
    EXPECT_TRUE(blankAt(f, 3));
    EXPECT_EQ(counter(f), QStringLiteral("3 / 5"));
    waitsAtSentenceStart(f);
    clock().advance(3000);
    EXPECT_FALSE(playing(f)) << "no repeat follows";
    // On to the last key word, then back.
    f.Command1_Click();
    f.Command1_Click();
    EXPECT_EQ(f.SenIndex, 5);
    EXPECT_TRUE(blankAt(f, 7));
    EXPECT_EQ(counter(f), QStringLiteral("5 / 5"));
    EXPECT_FALSE(f.Command1.enabled());
    EXPECT_TRUE(f.Command5.enabled());
    // Past the last key word nothing changes.
    f.Command1_Click();
    EXPECT_EQ(f.SenIndex, 5);
    EXPECT_TRUE(blankAt(f, 7));
    f.Command5_Click();
    f.Command5_Click();
    EXPECT_EQ(f.SenIndex, 3);
    EXPECT_EQ(counter(f), QStringLiteral("3 / 5"));
    waitsAtSentenceStart(f);
    // 首词 goes back to the lesson's first key word, where 上一词 is disabled.
    f.Command6_Click();
    EXPECT_EQ(f.SenIndex, 1);
    EXPECT_TRUE(blankAt(f, 3));
    EXPECT_EQ(counter(f), QStringLiteral("1 / 5"));
    EXPECT_FALSE(f.Command5.enabled());
    waitsAtSentenceStart(f);
    // Before the first key word nothing changes either.
    f.Command5_Click();
    EXPECT_EQ(f.SenIndex, 1);
    EXPECT_TRUE(blankAt(f, 3));
}
INSTANTIATE_TEST_SUITE_P(Engines, FillInSteps, ::testing::Values(Engine::Backup, Engine::Default),
                         [](const auto &info) { return std::string(fixture::engineName(info.param)); });

TEST_F(FillInTest, AKeyWordMarkedInSentenceStudyIsAStopAtOnce)
{
    Form1 &f = startFillIn(keyWordLesson(), 2);
    ASSERT_TRUE(blankAt(f, 4));
    f.ModeIndex = LearnMode::SentenceStudy;
    f.CtrlDown = true;
    f.SenWordLabel_Click(6); // "day"
    EXPECT_EQ(f.WordCountLabel.caption(), QStringLiteral("6"));
    EXPECT_EQ(f.CurrentWordNum, 6) << "the key word now comes before the widest word";
    EXPECT_EQ(counter(f), QStringLiteral("3 / 6"));
    f.ModeIndex = LearnMode::WordFillIn;
    f.Command6_Click();
    f.Command1_Click();
    f.Command1_Click();
    EXPECT_EQ(f.SenIndex, 2);
    EXPECT_TRUE(blankAt(f, 6));
    // Taken off again, the step passes it by.
    f.ModeIndex = LearnMode::SentenceStudy;
    f.SenWordLabel_Click(6);
    EXPECT_EQ(f.WordCountLabel.caption(), QStringLiteral("5"));
    f.ModeIndex = LearnMode::WordFillIn;
    f.Command6_Click();
    f.Command1_Click();
    f.Command1_Click();
    EXPECT_EQ(f.SenIndex, 3);
}

TEST_F(FillInTest, EitherSpellingInAnyCaseIsRightAndTheBoxTakesNoMoreThanTheWord)
{
    Form1 &f = startFillIn(keyWordLesson(), 3);
    ASSERT_TRUE(blankAt(f, 3)); // "men", looked up as "man"
    typeWord(f, QStringLiteral("Ma"));
    EXPECT_FALSE(f.Picture7.visible());
    EXPECT_EQ(sounds(f), QStringList({"type.wav", "type.wav"}));
    clearSounds(f);
    typeWord(f, QStringLiteral("N"));
    ASSERT_TRUE(f.Picture7.visible()) << "the dictionary form, in capitals";
    EXPECT_EQ(sounds(f), QStringList{"WordRight.wav"});
    EXPECT_EQ(message(f), kGoOn);
    // The success box under the cue row, as wide as its message.
    const tk::Label &meaning = f.CurrentWordTextLabel[1];
    EXPECT_EQ(f.Picture7.width(), f.Label1[Label1Index::WordRightMessage].width() + 180);
    EXPECT_EQ(f.Shape2.width(), f.Picture7.width());
    EXPECT_EQ(f.Picture7.top(), meaning.top() + meaning.height() + 165);
    EXPECT_EQ(f.Picture7.left(), meaning.left() - 15);

    // One letter more is refused: it goes again, and the success stays without a sound.
    clearSounds(f);
    typeWord(f, QStringLiteral("s"));
    EXPECT_EQ(f.CurrentWordWriteText.text(), QStringLiteral("MaN"));
    EXPECT_EQ(f.CurrentWordWriteText.selStart(), 3);
    EXPECT_TRUE(f.Picture7.visible());
    EXPECT_EQ(sounds(f), QStringList{});

    // Backspace under the success box empties the box and typing starts again.
    press(f, tk::vk::Back);
    EXPECT_TRUE(f.CurrentWordWriteText.text().isEmpty());
    EXPECT_FALSE(f.Picture7.visible());
    typeWord(f, QStringLiteral("men"));
    EXPECT_TRUE(f.Picture7.visible()) << "the written form";
    // A change that stops matching takes the success away.
    f.CurrentWordWriteText.setSelStart(2);
    f.CurrentWordWriteText.setSelLength(1);
    typeWord(f, QStringLiteral("x"));
    EXPECT_FALSE(f.Picture7.visible());
    // A paste longer than the word is cut to it at once.
    f.CurrentWordWriteText.setText(QStringLiteral("menxxxxxxxxxxxxxxxx"));
    EXPECT_EQ(f.CurrentWordWriteText.text(), QStringLiteral("men"));
    EXPECT_TRUE(f.Picture7.visible());

    // A capital where the sentence has none.
    f.Command6_Click();
    typeWord(f, QStringLiteral("Morning"));
    EXPECT_TRUE(f.Picture7.visible());
    // The box grows with the text, never narrower than the word's label.
    EXPECT_GE(f.CurrentWordWriteText.width(), f.Label1[Label1Index::WordBoxProbe].width());
}

TEST_F(FillInTest, EnterInTheBoxPutsNoLineBreakIntoTheWordTypedOrPasted)
{
    Form1 &f = startFillIn(keyWordLesson(), 3);
    ASSERT_TRUE(blankAt(f, 3)); // "men"
    f.show();
    f.widget()->activateWindow();
    QApplication::processEvents();
    ASSERT_TRUE(f.CurrentWordWriteText.setFocus());
    const auto key = [&](int code, const QString &text, Qt::KeyboardModifiers mods = {}) {
        keyThroughWindow(f, code, text, mods);
    };
    // Enter in the middle of the word, and over a selection: nothing goes in, nothing goes.
    key('M', QStringLiteral("m"));
    key(Qt::Key_Return, QStringLiteral("\r"));
    key(Qt::Key_Return, QStringLiteral("\r"), Qt::ShiftModifier);
    key('E', QStringLiteral("e"));
    f.CurrentWordWriteText.setSelStart(0);
    f.CurrentWordWriteText.setSelLength(1);
    key(Qt::Key_Enter, QStringLiteral("\r"), Qt::KeypadModifier);
    EXPECT_EQ(f.CurrentWordWriteText.text(), QStringLiteral("me"));
    f.CurrentWordWriteText.setSelStart(2);
    key('N', QStringLiteral("n"));
    EXPECT_TRUE(f.Picture7.visible());
    // A pasted word brings no break along.
    press(f, tk::vk::Back);
    f.CurrentWordWriteText.setSelText(QStringLiteral("m\r\nen"));
    EXPECT_EQ(f.CurrentWordWriteText.text(), QStringLiteral("men"));
    EXPECT_TRUE(f.Picture7.visible());
}

TEST_F(FillInTest, ASpaceAfterTheSuccessGoesToTheNextKeyWordAndAtTheLastOnlyEmptiesTheBox)
{
    Form1 &f = startFillIn(keyWordLesson(), 1);
    // A space without the success box is a character like any other.
    typeWord(f, QStringLiteral("mor "));
    EXPECT_EQ(f.CurrentWordWriteText.text(), QStringLiteral("mor "));
    // A key typed over a selection replaces the whole text.
    f.CurrentWordWriteText.setSelStart(1);
    f.CurrentWordWriteText.setSelLength(1);
    typeWord(f, QStringLiteral("m"));
    EXPECT_EQ(f.CurrentWordWriteText.text(), QStringLiteral("m"));
    typeWord(f, QStringLiteral("orning"));
    ASSERT_TRUE(f.Picture7.visible());
    key(f, u' ');
    EXPECT_EQ(f.SenIndex, 1);
    EXPECT_TRUE(blankAt(f, 9));
    EXPECT_TRUE(f.CurrentWordWriteText.text().isEmpty());
    EXPECT_FALSE(f.Picture7.visible());

    // The lesson's last key word.
    f.Command1_Click();
    f.Command1_Click();
    f.Command1_Click();
    ASSERT_TRUE(blankAt(f, 7));
    ASSERT_EQ(f.SenIndex, 5);
    typeWord(f, QStringLiteral("much"));
    ASSERT_TRUE(f.Picture7.visible());
    EXPECT_EQ(message(f), kAllDone);
    key(f, u' ');
    EXPECT_EQ(f.SenIndex, 5);
    EXPECT_TRUE(blankAt(f, 7));
    EXPECT_TRUE(f.CurrentWordWriteText.text().isEmpty());
    EXPECT_FALSE(f.Picture7.visible());
    // The same word can be typed again.
    typeWord(f, QStringLiteral("much"));
    EXPECT_TRUE(f.Picture7.visible());
}

TEST_F(FillInTest, FillWritesTheWordWhichIsAcceptedAndDoesNothingWithoutABlank)
{
    Form1 &f = startFillIn(keyWordLesson(), 3);
    press(f, F(10));
    EXPECT_EQ(f.CurrentWordWriteText.text(), QStringLiteral("men"));
    EXPECT_EQ(f.CurrentWordWriteText.selStart(), 3);
    EXPECT_TRUE(f.Picture7.visible());
    EXPECT_EQ(sounds(f), QStringList{"WordRight.wav"});

    f.SenNextCommand_Click(); // sentence 4: punctuation only
    ASSERT_EQ(f.CurrentWordNum, 0);
    clearSounds(f);
    const QString left = f.CurrentWordWriteText.text();
    press(f, F(10));
    f.Command9_Click();
    EXPECT_FALSE(f.CurrentWordWriteText.visible());
    EXPECT_EQ(f.CurrentWordWriteText.text(), left);
    EXPECT_FALSE(f.Picture7.visible());
    EXPECT_EQ(sounds(f), QStringList{});
    EXPECT_FALSE(f.Command9.enabled());
}

TEST_F(FillInTest, TheCueOptionsFillOrEmptyTheirCueAtOnceAndTheRowFollows)
{
    Form1 &f = startFillIn(keyWordLesson(), 1);
    tk::Label &word = f.CurrentWordTextLabel[0];
    tk::Label &meaning = f.CurrentWordTextLabel[1];
    tk::Label &phonetics = f.CurrentWordTextLabel[2];
    for (const tk::Label *cue : {&word, &meaning, &phonetics})
        EXPECT_TRUE(cue->caption().isEmpty());
    // The row stands where sentence study's Chinese line stands.
    EXPECT_EQ(meaning.left(), f.SenWordLabel[1].left() + 30);
    EXPECT_EQ(meaning.top(), f.SenChineseLabel.top() + 30);

    f.Form2.CurrentWordPron.click();
    f.Form2.CurrentWordEnglish.click();
    EXPECT_EQ(phonetics.caption(), S("ˈmɔːnɪŋ"));
    EXPECT_EQ(word.caption(), QStringLiteral("morning"));
    const double pulledBack = phonetics.left();
    EXPECT_EQ(word.left(), phonetics.left() + phonetics.width() + 150);

    // The meaning pushes the two others to the right, and pulls them back when it goes.
    f.Form2.CurrentWordChinese.click();
    EXPECT_TRUE(f.Form2.CurrentWordChinese.checked());
    EXPECT_EQ(meaning.caption(), S("n. 早晨"));
    EXPECT_EQ(phonetics.left(), meaning.left() + meaning.width() + 150);
    EXPECT_GT(phonetics.left(), pulledBack);
    EXPECT_EQ(word.left(), phonetics.left() + phonetics.width() + 150);
    f.Form2.CurrentWordChinese.click();
    EXPECT_FALSE(f.Form2.CurrentWordChinese.checked());
    EXPECT_TRUE(meaning.caption().isEmpty());
    EXPECT_EQ(phonetics.left(), pulledBack);

    // The cues are the blank's own, whatever was looked up last in another mode.
    f.FindWord = QStringLiteral("wonderful");
    f.LookUpWord();
    f.Form2.CurrentWordChinese.click();
    EXPECT_EQ(meaning.caption(), S("n. 早晨"));
    // The sound option reads the word once when switched on.
    EXPECT_EQ(wordSounds(QStringLiteral("morning")), 0);
    f.Form2.CurrentWordRead.click();
    EXPECT_TRUE(f.Form2.CurrentWordRead.checked());
    EXPECT_EQ(wordSounds(QStringLiteral("morning")), 1);
    f.Form2.CurrentWordRead.click();
    EXPECT_EQ(wordSounds(QStringLiteral("morning")), 1);

    // The options go with every new blank; a sentence without one keeps its row empty.
    f.Command1_Click();
    EXPECT_EQ(meaning.caption(), S("adj. 棕色的"));
    EXPECT_EQ(word.caption(), QStringLiteral("brown"));
    f.SenIndex = 4;
    f.ShowSen();
    f.SetCurrentWord();
    for (const tk::Label *cue : {&word, &meaning, &phonetics})
        EXPECT_TRUE(cue->caption().isEmpty());
    f.Form2.CurrentWordChinese.click();
    f.Form2.CurrentWordChinese.click();
    EXPECT_TRUE(meaning.caption().isEmpty());
}

TEST_F(FillInTest, TheWordIsHeardWithEveryNewBlankOnlyInWordFillIn)
{
    Form1 &f = startFillIn(keyWordLesson(), 1, "False/False/False/True");
    EXPECT_EQ(wordSounds(QStringLiteral("morning")), 1);
    f.ModeIndex = LearnMode::SentenceStudy;
    f.SenNextCommand_Click();
    EXPECT_EQ(wordSounds(QStringLiteral("wonderful")), 0);
    f.ModeIndex = LearnMode::WordFillIn;
    f.SenNextCommand_Click();
    EXPECT_EQ(wordSounds(QStringLiteral("man")), 1);
    f.Command1_Click();
    EXPECT_EQ(wordSounds(QStringLiteral("thank")), 1);
}

TEST_F(FillInTest, TheCueKeysShowOneCueOfTheBlankWhateverTheOptions)
{
    Form1 &f = startFillIn(keyWordLesson(), 1);
    press(f, F(1));
    EXPECT_EQ(f.CurrentWordTextLabel[1].caption(), S("n. 早晨"));
    EXPECT_EQ(f.CurrentWordTextLabel[2].left(),
              f.CurrentWordTextLabel[1].left() + f.CurrentWordTextLabel[1].width() + 150);
    press(f, F(3));
    EXPECT_EQ(f.CurrentWordTextLabel[2].caption(), S("ˈmɔːnɪŋ"));
    press(f, F(4));
    EXPECT_EQ(f.CurrentWordTextLabel[0].caption(), QStringLiteral("morning"));
    press(f, F(2));
    EXPECT_EQ(wordSounds(QStringLiteral("morning")), 1);
    // 读词 reads the blank's word even after a look-up elsewhere, and so does F2.
    f.FindWord = QStringLiteral("wonderful");
    f.LookUpWord();
    f.Command7_Click();
    EXPECT_EQ(wordSounds(QStringLiteral("morning")), 2);
    EXPECT_EQ(wordSounds(QStringLiteral("wonderful")), 0);
}

TEST_F(FillInTest, ReadSentencePlaysTheSentenceOnce)
{
    Form1 &f = startFillIn(keyWordLesson(), 3);
    f.Command8_Click();
    EXPECT_TRUE(playing(f));
    clock().advance(3000);
    EXPECT_FALSE(playing(f)) << "heard once";
}

TEST_F(FillInTest, ALessonWithoutKeyWordsHasWidestWordsAndNoSteps)
{
    QStringList records = keyWordLesson();
    for (QString &r : records)
        r.remove(lesson::kKeyWordMark);
    // A "◆" in a Chinese line and in a note is no key word.
    records[1] = sentence(S("Oh, wonderful day."), S("哦◆"), 2.5, 4, S("注◆"));
    Form1 &f = startFillIn(records, 2);
    EXPECT_TRUE(blankAt(f, 4));
    EXPECT_EQ(counter(f), QStringLiteral("0 / 0"));
    for (tk::CommandButton *b : {&f.Command6, &f.Command5, &f.Command1, &f.Command8, &f.Command9})
        EXPECT_FALSE(b->enabled()) << b->caption().toStdString();
    EXPECT_TRUE(f.Command7.enabled());

    // The step keys change nothing.
    typeWord(f, QStringLiteral("won"));
    for (int k : {tk::vk::Home, tk::vk::PageUp, tk::vk::PageDown}) {
        SCOPED_TRACE(k);
        press(f, k);
        EXPECT_EQ(f.SenIndex, 2);
        EXPECT_TRUE(blankAt(f, 4));
        EXPECT_EQ(f.CurrentWordWriteText.text(), QStringLiteral("won"));
        EXPECT_EQ(counter(f), QStringLiteral("0 / 0"));
    }
    // The widest word is still typed and accepted: the lesson's words are all done.
    typeWord(f, QStringLiteral("derful"));
    EXPECT_TRUE(f.Picture7.visible());
    EXPECT_EQ(message(f), kAllDone);
}

TEST_F(FillInTest, TheUsageHelpAndThePanelsLook)
{
    Form1 &f = startFillIn(keyWordLesson());
    f.Form2.SetTheWord.click();
    ASSERT_EQ(modal().count(Kind::MessageBox), 1);
    EXPECT_EQ(modal().last().title, QStringLiteral("提示"));
    EXPECT_EQ(modal().last().buttons, tk::vbOKOnly | tk::vbInformation);
    EXPECT_EQ(modal().last().prompt,
              S("1. 当前句子中用于做填空的单词为课文中的重点词，如果当前句子没有重点词会自动指定一个单词为填空词。\r\n"
                "2. 如需添加或取消填空词，请在“全文浏览”或“句子学习”模式中设置重点词，方法如下：按住键盘上的Ctrl键，"
                "用鼠标右键点击单词即可将其设为重点词，再点击则取消。"));

    const struct {
        tk::CommandButton *button;
        double left;
        const char *caption, *tip;
    } buttons[] = {
        {&f.Command6, 15, "首词", "快捷键：Home"},         {&f.Command5, 1230, "上一词", "快捷键：PageUp"},
        {&f.Command1, 2445, "下一词", "快捷键：PageDown"}, {&f.Command9, 3660, "填写", "快捷键：F10"},
        {&f.Command7, 4875, "读词", "快捷键：F2"},         {&f.Command8, 6090, "读句", "快捷键：F7"},
    };
    for (const auto &b : buttons) {
        SCOPED_TRACE(b.caption);
        EXPECT_EQ(b.button->container(), &f.CurrentWordModePicture);
        EXPECT_EQ(QRectF(b.button->left(), b.button->top(), b.button->width(), b.button->height()),
                  QRectF(b.left, 30, 1200, 375));
        EXPECT_EQ(b.button->caption(), S(b.caption));
        EXPECT_EQ(b.button->toolTipText(), S(b.tip));
        EXPECT_TRUE(b.button->visible());
    }
    EXPECT_EQ(f.CurrentWordTextLabel[1].font(), (tk::FontSpec{QStringLiteral("新宋体"), 9}));
    EXPECT_EQ(f.CurrentWordTextLabel[2].font(), (tk::FontSpec{QStringLiteral("pron"), 9.75, true}));
    EXPECT_EQ(f.CurrentWordTextLabel[2].foreColor(), tk::RGB(64, 64, 64));
    EXPECT_EQ(f.CurrentWordTextLabel[0].font().name, QStringLiteral("Arial"));
    EXPECT_EQ(f.Label1[Label1Index::FillInHint].caption(), S("F1词义提示，F2读音提示，F3音标提示，F4单词提示"));
}

} // namespace
