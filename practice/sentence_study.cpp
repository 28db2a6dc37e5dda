// Sentence study: a word click looks the word up and sounds it (with Ctrl, it also marks or
// unmarks it as a key word), the note box with its placeholder and the note's commit into the
// lesson file, the show-Chinese switch and the copy of the sentence.
#include "mainwindow/form1.h"

#include "core/lesson_format.h"
#include "toolkit/system.h"

using lesson::IsRefusedInNote;

void Form1::SenWordLabel_Click(int Index)
{
    if (!TakeClickedWord(SenWordLabel, Index))
        return;
    if (CtrlDown)
        ToggleKeyWord(Index);
    // A word marked just now may become the fill-in word.
    SetCurrentWord();
    SenWordIndex = Index;
    GetSenWord();
    FindWord = SenWord;
    LookUpWord();
    ReadWord();
    WordPicture.setVisible(true);
    SetWordCommand();
}

// Only words carry the word pointer: a space or a punctuation mark is no word, and neither is a
// word without its dictionary form, which can be neither marked nor looked up.
bool Form1::TakeClickedWord(const tk::ControlArray<tk::Label> &labels, int Index)
{
    const tk::Label *label = labels.at(Index);
    if (!label || label->mousePointer() != tk::CustomPointer)
        return false;
    SenWordIndex = Index;
    GetSenWord();
    return TokenHasDictWord();
}

bool Form1::TokenHasDictWord() const
{
    const tk::Label *record = BasicLabel.at(SenIndex);
    return record && WordTokenPos > 0 && lesson::KeyWordState(record->caption(), WordTokenPos).has_value();
}

// ---- the note ----------------------------------------------------------------------------------

void Form1::FillSenNote(const QString &note)
{
    // The box's own text (what ShowSen gives it) is taken as it is; only the learner's edits
    // are cleaned.
    NoteFilling = true;
    SenNoteText.setText(note);
    NoteFilling = false;
    NoteBoundSen = SenIndex;
    NoteFilledText = SenNoteText.text();
}

void Form1::CommitSenNote()
{
    const QString note = SenNoteText.text();
    if (NoteBoundSen < 1 || note == NoteFilledText)
        return;
    tk::Label *recordLabel = BasicLabel.at(NoteBoundSen);
    if (!recordLabel)
        return;
    // Taken as committed whatever follows, so the same edit is never written twice.
    NoteFilledText = note;
    const QString record = recordLabel->caption();
    const lesson::SenRecord rec = lesson::ParseSenRecord(record);
    // A record without its six fields is left as it is: the note has no field to go to.
    if (!rec.complete || rec.NotePart == note)
        return;
    const lesson::RecordEdit edit = lesson::SaveNote(record, note, rec.DoneFlag);
    if (!edit.applied)
        return;
    recordLabel->setCaption(edit.record);
    ShowNoteIcon(NoteBoundSen, !note.isEmpty());
    SaveLesson();
}

void Form1::SenNoteText_LostFocus()
{
    CommitSenNote();
    WordPicture.setVisible(false);
}

void Form1::SenNoteText_KeyPress(int &KeyAscii)
{
    if (KeyAscii > 0 && KeyAscii <= 0xFFFF && IsRefusedInNote(QChar(static_cast<char16_t>(KeyAscii))))
        KeyAscii = 0;
}

// Pasted or composed text: the refused characters are taken out.
void Form1::SenNoteText_Change()
{
    if (NoteFilling)
        return;
    const QString text = SenNoteText.text();
    if (std::none_of(text.begin(), text.end(), IsRefusedInNote))
        return;
    const QString clean = lesson::NoteBoxText(text);
    const int caret = SenNoteText.selStart();
    const int removedBefore = static_cast<int>(
        std::count_if(text.begin(), text.begin() + std::min<qsizetype>(caret, text.size()), IsRefusedInNote));
    SenNoteText.setText(clean);
    SenNoteText.setSelStart(caret - removedBefore);
}

void Form1::SenNoteText_Click()
{
    WordPicture.setVisible(false);
}

void Form1::NoneNotePicture_Click()
{
    NoneNotePicture.setVisible(false);
    SenNoteText.setFocus();
    WordPicture.setVisible(false);
}

// ---- show-Chinese switch, the panel's clicks, copy ------------------------------------------------

void Form1::ToggleSenChinese()
{
    SenChineseCheck = SenChineseCheck == 1 ? 0 : 1;
    ApplySenChineseCheck();
}

void Form1::SenChineseCheckImage_Click()
{
    ToggleSenChinese();
}

void Form1::SenPanel_Click()
{
    WordPicture.setVisible(false);
}

void Form1::SenCopyTo()
{
    const tk::Label *english = EnglishTextLabel.at(SenIndex);
    QString text = english ? english->caption() : QString();
    if (SenChineseCheck != 0) {
        const tk::Label *chinese = ChineseTextLabel.at(SenIndex);
        // The note as the box shows it now, an edit not yet committed included.
        text += QStringLiteral("\r\n") + (chinese ? chinese->caption() : QString()) + QStringLiteral("\r\n") +
                SenNoteText.text();
    }
    tk::clearClipboard();
    tk::setClipboardText(text);
}
