// Word fill-in: one word of the current sentence (its first key word, or its widest word) stands
// as a blank with an input box over it, the cue row under the sentence shows the word's meaning,
// phonetics and spelling by the options, the typing check tells at once when the word is right,
// and the buttons step through the key words of the whole lesson across sentence borders.
#include "mainwindow/form1.h"

#include "core/fill_in_rules.h"
#include "core/lesson_format.h"
#include "toolkit/modal.h"

#include <algorithm>

namespace {

const QString kWordRightSound = QStringLiteral("WordRight.wav");
const QString kTypeSound = QStringLiteral("type.wav");

} // namespace

bool Form1::HasFillInWord() const
{
    return CurrentWordNum >= 1 && CurrentWordNum <= SenWordCount && CurrentWordSenLabel.exists(CurrentWordNum) &&
           SenWordLabel.exists(CurrentWordNum);
}

std::vector<practice::FillInToken> Form1::FillInTokens() const
{
    // Whether a token is a key word is its record's mark; the labels' colours only show it.
    const tk::Label *recordLabel = BasicLabel.at(SenIndex);
    const QStringList tokens =
        lesson::SenPanelTokens(lesson::EnglishPartOf(recordLabel ? recordLabel->caption() : QString()));
    std::vector<practice::FillInToken> out;
    for (int i = 1; i <= SenWordCount && i <= tokens.size(); ++i) {
        const tk::Label *label = SenWordLabel.at(i);
        if (!label)
            break;
        out.push_back({lesson::KeyWordFlag(tokens[i - 1]), lesson::IsWord(label->caption()), label->width()});
    }
    return out;
}

void Form1::SetCurrentWord()
{
    // Whatever the sentence gets, the last one's success is over.
    Picture7.setVisible(false);
    const practice::FillInChoice choice = practice::ChooseFillInWord(FillInTokens(), SenWordLabel[0].width());
    if (!choice.keyWord)
        ClearFillInBlank();
    CurrentWordNum = choice.number;
    if (choice.number > 0) {
        SenWordIndex = CurrentWordNum;
        ShowCurrentWord();
        Command7.setEnabled(true);
        Command9.setEnabled(true);
    }
    CurrentWordLabelIndex = SenLabelBase + CurrentWordNum;
    ShowWordCounter(true);
    SetWordCommand();
}

void Form1::ClearFillInBlank()
{
    CurrentWordWriteText.setVisible(false);
    for (int i : {0, 1, 2})
        CurrentWordTextLabel[i].setCaption(QString());
    ShowEveryFillInWord();
    Command7.setEnabled(false);
    Command9.setEnabled(false);
}

void Form1::ShowEveryFillInWord()
{
    for (int i = 1; i <= SenWordCount; ++i) {
        if (tk::Label *l = CurrentWordSenLabel.at(i))
            l->setVisible(true);
        if (tk::Line *l = CurrentWordSenLine.at(i))
            l->setVisible(false);
    }
}

void Form1::ShowWordCounter(bool placeCounter)
{
    const practice::FillInCounter c = practice::CountFillInWord(LessonKeyWords, CurrentWordLabelIndex);
    CurrentWordIndex.setCaption(QString::number(c.index));
    WordCountLabel.setCaption(QString::number(c.count));
    tk::Label &counter = Label1[Label1Index::FillInCounter];
    counter.setCaption(CurrentWordIndex.caption() + QStringLiteral(" / ") + WordCountLabel.caption());
    if (placeCounter)
        counter.setLeft(CurrentWordModePicture.width() - counter.width() - 270);
    Command1.setEnabled(c.next);
    Command5.setEnabled(c.back);
}

void Form1::ShowCurrentWord()
{
    GetSenWord();
    CurrentWordTextLabel[0].setCaption(Form2.CurrentWordEnglish.checked() ? SenWord : QString());
    FindWord = SenWord;
    LookUpWord();
    CurrentWordTextLabel[1].setCaption(Form2.CurrentWordChinese.checked() ? WordChineseTextLabel.caption() : QString());
    CurrentWordTextLabel[2].setCaption(Form2.CurrentWordPron.checked() ? WordPronTextLabel.caption() : QString());
    SetCue();
    Command7.setEnabled(true);
    // Only where the learner is filling in: a sentence changed in another mode stays silent.
    if (Form2.CurrentWordRead.checked() && ModeIndex == LearnMode::WordFillIn)
        ReadWord();

    ShowEveryFillInWord();
    if (!HasFillInWord())
        return;
    CurrentWordSenLabel[CurrentWordNum].setVisible(false);
    if (tk::Line *l = CurrentWordSenLine.at(CurrentWordNum))
        l->setVisible(true);
    const tk::Label &word = SenWordLabel[CurrentWordNum];
    CurrentWordWriteText.move(word.left(), word.top(),
                              std::max(word.width(), Label1[Label1Index::WordBoxProbe].width()), word.height());
    CurrentWordWriteText.setVisible(true);
    // Emptying the box also takes the success box away, through the typing check.
    SetFillInText(QString(), true);
}

void Form1::SetCue()
{
    tk::Label &meaning = CurrentWordTextLabel[1];
    tk::Label &phonetics = CurrentWordTextLabel[2];
    tk::Label &word = CurrentWordTextLabel[0];
    // The row stands where sentence study has its Chinese line, under the last row of words.
    meaning.setLeft(SenWordLabel[1].left() + 30);
    meaning.setTop(SenChineseLabel.top() + 30);
    Picture7.setLeft(meaning.left() - 15);
    phonetics.setLeft(meaning.left() + meaning.width() + 150);
    phonetics.setTop(meaning.top() - 30);
    word.setLeft(phonetics.left() + phonetics.width() + 150);
    word.setTop(meaning.top() - 30);
}

void Form1::SetWordCommand()
{
    // The records' marks, not a "◆" that a note or a Chinese line may hold.
    if (LessonKeyWords.count() == 0) {
        for (tk::CommandButton *b : {&Command1, &Command5, &Command6, &Command8, &Command9})
            b->setEnabled(false);
        return;
    }
    // 下一词, 上一词 and 填写 are the fill-in word's to set.
    Command6.setEnabled(true);
    Command8.setEnabled(true);
}

bool Form1::LookUpFillInWord()
{
    if (!HasFillInWord())
        return false;
    SenWordIndex = CurrentWordNum;
    GetSenWord();
    FindWord = SenWord;
    LookUpWord();
    return true;
}

// ---- the key-word steps -----------------------------------------------------------------------

void Form1::GotoCurrentWord()
{
    Picture7.setVisible(false);
    const FullTextPlace place = FullTextPlaceOf(CurrentWordLabelIndex);
    SenIndex = place.sentence;
    ShowSen();
    // The recording waits, paused, at the new sentence's start: nothing is heard and no repeat
    // runs.
    VoiceSetPosition();
    VoicePause();
    ReadTimer.setEnabled(false);
    // The step landed on a key word; a key word past the sentence panel's last token has no
    // label there and leaves the sentence without a blank.
    CurrentWordNum = practice::FirstKeyWordFrom(FillInTokens(), place.token);
    if (CurrentWordNum > 0) {
        SenWordIndex = CurrentWordNum;
        ShowCurrentWord();
    } else {
        ClearFillInBlank();
    }
    ShowWordCounter(false);
}

void Form1::StepToKeyWord(int label)
{
    // Past the lesson's last key word, or before its first, there is nowhere to go: nothing
    // changes.
    if (label == 0)
        return;
    CurrentWordLabelIndex = label;
    GotoCurrentWord();
    CurrentWordWriteText.setFocus();
    Command9.setEnabled(true);
}

void Form1::Command1_Click()
{
    StepToKeyWord(LessonKeyWords.nextAfter(CurrentWordLabelIndex));
}

void Form1::Command5_Click()
{
    StepToKeyWord(LessonKeyWords.lastBefore(CurrentWordLabelIndex));
}

void Form1::Command6_Click()
{
    // A lesson without key words has no first one: nothing changes.
    if (LessonKeyWords.count() == 0)
        return;
    CurrentWordLabelIndex = 0;
    CurrentWordIndex.setCaption(QStringLiteral("0"));
    Command1_Click();
}

// ---- the buttons ------------------------------------------------------------------------------

void Form1::Command9_Click()
{
    // Without a blank there is nothing to write.
    if (!HasFillInWord())
        return;
    Command9.setEnabled(true);
    // The written word is always accepted: the typing check shows the success box and sounds.
    CurrentWordWriteText.setText(CurrentWordSenLabel[CurrentWordNum].caption());
    CurrentWordWriteText.setFocus();
    CurrentWordWriteText.setSelStart(static_cast<int>(CurrentWordWriteText.text().size()));
}

void Form1::Command7_Click()
{
    // The blank's own word, as F2 reads it: the last look-up may have been another mode's.
    LookUpFillInWord();
    ReadWord();
    CurrentWordWriteText.setFocus();
}

void Form1::Command8_Click()
{
    SenPlayCommand_Click();
    CurrentWordWriteText.setFocus();
}

// ---- the typing check -------------------------------------------------------------------------

void Form1::SetFillInText(const QString &text, bool silent)
{
    const bool was = CurrentWordEditing;
    CurrentWordEditing = silent;
    CurrentWordWriteText.setText(text);
    CurrentWordWriteText.setSelStart(static_cast<int>(text.size()));
    CurrentWordEditing = was;
}

void Form1::CurrentWordWriteText_Change()
{
    const QString text = CurrentWordWriteText.text();
    const QString written = HasFillInWord() ? CurrentWordSenLabel[CurrentWordNum].caption() : QString();
    // No more characters than the word has: what goes past is refused at once, a paste too, and
    // the cut text is checked again without a sound of its own.
    if (HasFillInWord() && text.size() > written.size()) {
        SetFillInText(practice::CutToWritten(text, written), true);
        return;
    }
    if (!text.isEmpty())
        SizeInputBox(CurrentWordWriteText);

    // The dictionary form read from the record: SenWord may since belong to another look-up.
    QString dictWord;
    if (HasFillInWord()) {
        const tk::Label *recordLabel = BasicLabel.at(SenIndex);
        const QStringList tokens = lesson::SplitTokens(
            lesson::EnglishPartOf(recordLabel ? recordLabel->caption() : QString()), CurrentWordNum);
        if (tokens.size() == CurrentWordNum)
            dictWord = lesson::DictWord(tokens.back());
    }
    if (HasFillInWord() && practice::IsFillInMatch(text, dictWord, written)) {
        tk::Label &message = Label1[Label1Index::WordRightMessage];
        message.setCaption(Command1.enabled()
                               ? QStringLiteral("拼写正确，请按空格进入下一词，或按删除键重做。")
                               : QStringLiteral("拼写正确，本课单词拼写完成，再次拼写请点击“首词”（快捷键：Home）"));
        Picture7.setWidth(message.width() + 180);
        Shape2.setWidth(Picture7.width());
        const tk::Label &meaning = CurrentWordTextLabel[1];
        Picture7.setTop(meaning.top() + meaning.height() + 165);
        Picture7.setVisible(true);
        if (!CurrentWordEditing)
            PlayInterfaceSound(kWordRightSound);
        return;
    }
    Picture7.setVisible(false);
    if (!text.isEmpty() && !CurrentWordEditing)
        PlayInterfaceSound(kTypeSound);
}

void Form1::CurrentWordWriteText_KeyPress(int &KeyAscii)
{
    // Enter checks nothing here (the check runs at every change), and over a selection it must
    // not empty the box as a typed letter does.
    if (KeyAscii == 13 || KeyAscii == 10) {
        KeyAscii = 0;
        return;
    }
    if (KeyAscii == ' ' && Picture7.visible()) {
        KeyAscii = 0;
        if (Command1.enabled())
            Command1_Click();
        SetFillInText(QString(), true);
    }
    // A key typed over a selection replaces the whole text, not only what is selected.
    if (CurrentWordWriteText.selLength() > 0) {
        CurrentWordWriteText.setSelStart(0);
        SetFillInText(QString(), true);
    }
}

// ---- the options menu -------------------------------------------------------------------------

void Form1::SetTheWord_Click()
{
    tk::MsgBox(QStringLiteral(
                   "1. 当前句子中用于做填空的单词为课文中的重点词，如果当前句子没有重点词会自动指定一个单词为填空词。"
                   "\r\n"
                   "2. 如需添加或取消填空词，请在“全文浏览”或“句子学习”模式中设置重点词，方法如下：按住键盘上的Ctrl键，"
                   "用鼠标右键点击单词即可将其设为重点词，再点击则取消。"),
               tk::vbOKOnly | tk::vbInformation, QStringLiteral("提示"));
}

void Form1::ToggleCue(tk::Menu &item, tk::Label &cue, const tk::Label &source)
{
    item.setChecked(!item.checked());
    // A sentence without a blank keeps its cue row empty; otherwise the cue is the blank's,
    // looked up again, since the last look-up may have been another mode's.
    if (item.checked() && LookUpFillInWord())
        cue.setCaption(source.caption());
    else
        cue.setCaption(QString());
    SetCue();
}

void Form1::CurrentWordChinese_Click()
{
    ToggleCue(Form2.CurrentWordChinese, CurrentWordTextLabel[1], WordChineseTextLabel);
}

void Form1::CurrentWordPron_Click()
{
    ToggleCue(Form2.CurrentWordPron, CurrentWordTextLabel[2], WordPronTextLabel);
}

void Form1::CurrentWordEnglish_Click()
{
    ToggleCue(Form2.CurrentWordEnglish, CurrentWordTextLabel[0], WordEnglishTextLabel);
}

void Form1::CurrentWordRead_Click()
{
    Form2.CurrentWordRead.setChecked(!Form2.CurrentWordRead.checked());
    if (Form2.CurrentWordRead.checked() && LookUpFillInWord())
        ReadWord();
}
