// Sentence recall: every word of the sentence covered by a grey box, uncovered hint by hint in
// the floating hint panel, and the hint machinery itself, which the dictation test's F5 and F6
// use for the word under its input box.
//
// The toolkit delivers a double-click on a label as mouse-up, double-click, mouse-up, so a word
// receives a progressive step, the direct reveal and another progressive step; the levels are
// built for that order (a double-click on a covered word leaves it uncovered with every row).
#include "mainwindow/form1.h"

#include "core/dictation_rules.h"

namespace {

const QString kCuePlaceholder = QStringLiteral("[提示]");
const tk::FontSpec kCueFont{QStringLiteral("新宋体"), 9};
const tk::FontSpec kPhoneticFont{QStringLiteral("pron"), 9.75, true};
const tk::FontSpec kWordFont{QStringLiteral("Arial"), 10.5};

} // namespace

bool Form1::IsCueWord(int i) const
{
    const tk::Label *label = SenWordLabel.at(i);
    return label && label->mousePointer() == tk::CustomPointer;
}

void Form1::SetRecallLook(int i, bool covered)
{
    tk::Label *label = ClickWordLabel.at(i);
    tk::Line *line = ClickWordLine.at(i);
    if (!label || !line)
        return;
    const int field = ModeShape.exists(8) ? ModeShape[8].fillColor() : tk::RGB(255, 255, 255);
    label->setForeColor(covered ? kCoveredWord : tk::RGB(0, 0, 0));
    label->setBackColor(covered ? kCoveredWord : field);
    line->setVisible(covered);
}

void Form1::ResetCueRows(bool keepMeaning)
{
    if (!keepMeaning)
        CueChineseLabel.setCaption(QString());
    CueFristLabel.setCaption(kCuePlaceholder);
    WordReadLabel.setCaption(kCuePlaceholder);
    CuePronLabel.setFont(kCueFont);
    CuePronLabel.setCaption(kCuePlaceholder);
    CueWordTextLabel.setFont(kCueFont);
    CueWordTextLabel.setCaption(kCuePlaceholder);
}

void Form1::LookUpCueWord()
{
    SenWordIndex = CueWordIndex;
    GetSenWord();
    FindWord = SenWord;
    LookUpWord();
}

void Form1::ShowWordCue()
{
    // In front of the mode panels, over the recall and the dictation panel alike.
    WordCuePicture.zOrder(0);
    WordCuePicture.setVisible(true);
}

bool Form1::PlaceWordCue()
{
    const tk::Label *label = ClickWordLabel.at(CueWordIndex);
    if (!label)
        return false;
    const QPointF origin(ClickWordModePicture.left(), ClickWordModePicture.top());
    const QPointF place = practice::HintPanelPlace(origin, label->left(), label->top(), label->height(),
                                                   WordCuePicture.width(), width());
    WordCuePicture.move(place.x(), place.y(), WordCuePicture.width(), WordCuePicture.height());
    return place.x() != origin.x() + label->left();
}

void Form1::ClickWordCue()
{
    const int i = CueWordIndex;
    tk::Label *label = ClickWordLabel.at(i);
    if (!label)
        return;
    // Another text than the word last hinted starts the hints over; the same text elsewhere in
    // the sentence goes on with them.
    if (LastCueWord != label->caption()) {
        CueLevel = 0;
        ResetCueRows(false);
    }
    if (IsCueWord(i)) {
        LookUpCueWord();
        ShowWordCue();
        switch (practice::NextCueStep(CueLevel)) {
        case practice::CueStep::Meaning:
            CueChineseLabel.setCaption(WordChineseTextLabel.caption());
            break;
        case practice::CueStep::FirstLetter:
            CueFristLabel.setCaption(WordEnglishTextLabel.caption().left(1));
            break;
        case practice::CueStep::Sound:
            WordReadLabel.setCaption(QStringLiteral("点击复读"));
            ReadWord();
            break;
        case practice::CueStep::Phonetics:
            CuePronLabel.setFont(kPhoneticFont);
            CuePronLabel.setCaption(WordPronTextLabel.caption());
            break;
        case practice::CueStep::Uncover:
            SetRecallLook(i, false);
            CueWordTextLabel.setFont(kWordFont);
            CueWordTextLabel.setCaption(label->caption());
            break;
        case practice::CueStep::CoverAgain:
            SetRecallLook(i, true);
            CueChineseLabel.setCaption(WordChineseTextLabel.caption());
            ResetCueRows(true);
            break;
        case practice::CueStep::Nothing:
            break;
        }
        PlaceWordCue();
    }
    LastCueWord = label->caption();
}

void Form1::ShowClickWord()
{
    const int i = CueWordIndex;
    tk::Label *label = ClickWordLabel.at(i);
    if (!label)
        return;
    bool uncovered = false;
    if (IsCueWord(i)) {
        CueLevel = 0;
        if (label->foreColor() == label->backColor()) {
            SetRecallLook(i, false);
            LookUpCueWord();
            ShowWordCue();
            CueFristLabel.setCaption(WordEnglishTextLabel.caption().left(1));
            CueChineseLabel.setCaption(WordChineseTextLabel.caption());
            WordReadLabel.setCaption(QStringLiteral("点击复读"));
            ReadWord();
            CuePronLabel.setFont(kPhoneticFont);
            CuePronLabel.setCaption(WordPronTextLabel.caption());
            CueWordTextLabel.setFont(kWordFont);
            CueWordTextLabel.setCaption(label->caption());
            CueLevel = 6;
            uncovered = true;
        } else {
            SetRecallLook(i, true);
            CueChineseLabel.setCaption(WordChineseTextLabel.caption());
            ResetCueRows(true);
        }
    }
    // Pulled in from the right edge, the panel shows wherever it was hidden.
    if (PlaceWordCue() || uncovered)
        ShowWordCue();
}

void Form1::ClickWordHover()
{
    const tk::Label *label = ClickWordLabel.at(CueWordIndex);
    if (!label || label->mousePointer() != tk::CustomPointer)
        return;
    if (label->caption() == LastCueWord)
        ShowWordCue();
    else
        WordCuePicture.setVisible(false);
}

void Form1::ClickWordLabel_MouseUp(int Index, int, int, double, double)
{
    CueWordIndex = Index;
    ClickWordCue();
}

void Form1::ClickWordLabel_DblClick(int Index)
{
    CueWordIndex = Index;
    ShowClickWord();
}

void Form1::ClickWordLabel_MouseMove(int Index, int, int, double, double)
{
    CueWordIndex = Index;
    ClickWordHover();
}

void Form1::ClickWordModePicture_Click()
{
    WordCuePicture.setVisible(false);
}

// A click on a row shows that hint of the word last looked up; the level stays.
void Form1::CueFristLabel_Click()
{
    CueFristLabel.setCaption(WordEnglishTextLabel.caption().left(1));
}

void Form1::WordReadLabel_Click()
{
    WordReadLabel.setCaption(QStringLiteral("点击复读"));
    ReadWord();
}

void Form1::CuePronLabel_Click()
{
    CuePronLabel.setFont(kPhoneticFont);
    CuePronLabel.setCaption(WordPronTextLabel.caption());
}

void Form1::CueWordTextLabel_Click()
{
    CueWordTextLabel.setFont(kWordFont);
    CueWordTextLabel.setCaption(WordEnglishTextLabel.caption());
}

void Form1::WordReadCommand_Click()
{
    SenPlayCommand_Click();
}

void Form1::WordRestCommand_Click()
{
    for (int i = 1; i <= SenWordCount; ++i)
        SetRecallLook(i, IsCueWord(i));
    CueLevel = 0;
    LastCueWord.clear();
    WordCuePicture.setVisible(false);
}
