// The full text's labels and icons: a left click makes a token's sentence current and reads it,
// a right click on a word looks it up and sounds it (with Ctrl, it also marks or unmarks it as
// a key word), a double click shows the Chinese while the Chinese lines are hidden, and each
// sentence's speaker and note icons.
#include "mainwindow/form1.h"

#include "core/lesson_format.h"
#include "core/values.h"
#include "mainwindow/check_pictures.h"
#include "toolkit/design.h"
#include "toolkit/modal.h"

namespace {

bool isEndMarker(const tk::Label *label)
{
    return label && label->caption().startsWith(lesson::kFieldMark);
}

} // namespace

Form1::FullTextPlace Form1::FullTextPlaceOf(int i) const
{
    // The sentence is the number of end markers up to the first one at or after i; the label
    // before the sentence is the last end marker before i (0, the template, in sentence 1).
    FullTextPlace place;
    for (int j = 1; j < i; ++j) {
        if (isEndMarker(AllWordTextLabel.at(j))) {
            ++place.sentence;
            place.base = j;
        }
    }
    ++place.sentence;
    place.token = i - place.base;
    return place;
}

void Form1::AllWordTextLabel_MouseUp(int Index, int Button, int, double, double)
{
    const tk::Label *label = AllWordTextLabel.at(Index);
    if (!label || Index < 1)
        return;
    const FullTextPlace place = FullTextPlaceOf(Index);
    if (Button == tk::LeftButton) {
        // A token or a mark alike: its sentence is read from its start, a waiting repeat is
        // cancelled and the count of readings starts again.
        CurrentReadCount = 0;
        SenIndex = place.sentence;
        ShowSen();
        SetCurrentWord();
        StartReading();
        CloseTimer();
        WordPicture.setVisible(false);
        PauseReadCommand.setCaption(QStringLiteral("暂停朗读"));
        return;
    }
    if (Button != tk::RightButton || !lesson::IsWord(label->caption()))
        return;
    SenIndex = place.sentence;
    ShowSen();
    SenWordIndex = place.token;
    GetSenWord();
    // A word without its dictionary form is neither marked nor looked up.
    const bool lookUp = TokenHasDictWord();
    if (lookUp && CtrlDown)
        ToggleKeyWord(place.token);
    SetCurrentWord();
    ReadTimer.setEnabled(false);
    if (lookUp) {
        SenWordIndex = place.token;
        GetSenWord();
        FindWord = SenWord;
        LookUpWord();
        WordPicture.setVisible(true);
        ReadWord();
        SetWordCommand();
    }
    // Only the word is heard; the sentence waits, paused at its start.
    VoiceSetPosition();
    VoicePlay();
    VoicePause();
}

void Form1::AllWordTextLabel_DblClick(int)
{
    // The first click has already made the sentence current and started it.
    if (!tk::textEqualsNumber(AllChineseCheck, 0))
        return;
    VoicePause();
    const tk::Label *chinese = ChineseTextLabel.at(SenIndex);
    tk::MsgBox(chinese ? chinese->caption() : QString(), tk::vbOKOnly | tk::vbInformation, QStringLiteral("中文"));
}

void Form1::AllVoiceImage_Click(int Index)
{
    // The count of readings goes on: the repeat timer counts these readings on from it.
    SenIndex = Index;
    ShowSen();
    SetCurrentWord();
    StartReading();
    CloseTimer();
}

void Form1::AllVoiceImage_MouseMove(int Index, int, int, double, double)
{
    if (tk::Image *icon = AllVoiceImage.at(Index))
        icon->setToolTipText(
            QStringLiteral("本课共有%1句，当前是第%2句").arg(SenCountLabel.caption().toInt()).arg(Index));
}

void Form1::NoteImage_Click(int Index)
{
    SenIndex = Index;
    ShowSen();
    SetCurrentWord();
    VoicePause();
    tk::MsgBox(SenNoteText.text(), tk::vbOKOnly | tk::vbInformation, QStringLiteral("注释"));
}

void Form1::AllChineseCheckLabel_Click()
{
    if (tk::textEqualsNumber(AllChineseCheck, 1)) {
        AllChineseCheck = QStringLiteral("0");
        loadCheckPicture(AllChineseCheckImage, CheckPicture::Check, false);
        ApplyFullTextLayout();
        TipPicture.setVisible(true);
    } else {
        AllChineseCheck = QStringLiteral("1");
        loadCheckPicture(AllChineseCheckImage, CheckPicture::Check, true);
        ApplyFullTextLayout();
        TipPicture.setVisible(false);
    }
    // Laid out again from its top, the text comes back centred on the current sentence.
    UpdateScrollBars();
    TextScrollToSen();
    AllWordScrollToWord();
}

// What the full text's labels, icons, reading buttons and settings items do.
void Form1::DesignFullTextActions()
{
    // Placed first: a label sized to its caption keeps the size it measures. The caption's
    // leading blanks are narrower here than the picture, hence the few twips to its right.
    AllChineseCheckLabel.setContainer(&AllWordModePicture);
    AllChineseCheckLabel.move(AllChineseCheckImage.left() + 90, AllChineseCheckImage.top() + 15, 0, 0);
    AllChineseCheckLabel.setBackStyle(0);
    AllChineseCheckLabel.setAutoSize(true);
    AllChineseCheckLabel.setCaption(QStringLiteral("   显示中文句子"));
    AllChineseCheckLabel.setMousePointer(tk::HandPointer);
    AllChineseCheckLabel.zOrder(0);
    AllChineseCheckLabel.events().click = tk::handler(this, &Form1::AllChineseCheckLabel_Click);
    TipLabel.setContainer(&TipPicture);
    TipLabel.move(60, 60, 0, 0);
    TipLabel.setBackStyle(0);
    TipLabel.setAutoSize(true);
    TipLabel.setForeColor(tk::RGB(128, 128, 128));
    TipLabel.setCaption(QStringLiteral("双击英语句子查看译文"));

    AllWordTextLabel.events().mouseUp = tk::handler(this, &Form1::AllWordTextLabel_MouseUp);
    AllWordTextLabel.events().dblClick = tk::handler(this, &Form1::AllWordTextLabel_DblClick);
    AllVoiceImage.events().click = tk::handler(this, &Form1::AllVoiceImage_Click);
    AllVoiceImage.events().mouseMove = tk::handler(this, &Form1::AllVoiceImage_MouseMove);
    NoteImage.events().click = tk::handler(this, &Form1::NoteImage_Click);
    AllReadCommand.events().click = tk::handler(this, &Form1::AllReadCommand_Click);
    PauseReadCommand.events().click = tk::handler(this, &Form1::PauseReadCommand_Click);
    Form2.ShowIndex.onClick = [this] { TheSenIndex(); };
    Form2.KeyWordColor.onClick = [this] { KeyWordColor_Click(); };
    Form2.SetKeyWord.onClick = [this] { SetKeyWord_Click(); };
    Form2.CopyText.onClick = [this] { CopyTo(); };
}
