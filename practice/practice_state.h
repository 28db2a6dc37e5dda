// What the practice modes keep on the main window: the panels of sentence study, dictation,
// free spelling, recall and fill-in, the hint panel, the look-up pop-up and the dictionary text.
#pragma once

#include "core/dictionary.h"
#include "core/fill_in_rules.h"
#include "core/richtext.h"
#include "playback/player_windows.h"
#include "toolkit/commandbutton.h"
#include "toolkit/controlarray.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/listbox.h"
#include "toolkit/optionbutton.h"
#include "toolkit/picturebox.h"
#include "toolkit/shape.h"
#include "toolkit/textbox.h"
#include "toolkit/timers.h"

#include <QString>

// A recall word is covered when its text and its box are both this grey.
inline constexpr int kCoveredWord = tk::RGB(240, 240, 240);

struct PracticeState {
    // The white text fields of the sentence-type panels: element 0 word fill-in, 1 free
    // spelling, 3 read-after, 8 recall. Element 8's fill is the "invisible" colour of the
    // dictation and recall words.
    tk::ControlArray<tk::Shape> ModeShape{QStringLiteral("ModeShape")};

    // Sentence study.
    tk::PictureBox SenModePicture;
    tk::Shape SenModeShape;
    tk::CommandButton SenBegainCommand;
    tk::CommandButton SenBackCommand;
    tk::CommandButton SenNextCommand;
    tk::Label SenEnglishTextLabel;
    tk::Label SenChineseLabel;
    tk::TextBox SenNoteText{true};
    tk::PictureBox NoneNotePicture;
    tk::Label NoneNoteLabel;
    tk::Image SenNoteCheckImage;
    tk::Image SenChineseCheckImage;
    tk::Label SenShowChineseLabel;
    int SenChineseCheck = 0;
    // The note box belongs to the sentence it was filled for, with the text it was filled
    // with: an edit is written into that sentence's record before anything refills the box.
    // 0: bound to no sentence (nothing loaded yet, or the lesson's records were replaced).
    int NoteBoundSen = 0;
    QString NoteFilledText;
    bool NoteFilling = false;

    // Dictation test and free spelling share one place; one of the two panels is shown.
    tk::PictureBox WriteWordModePicture;
    tk::Shape WriteWordModeShape;
    tk::CommandButton WriteBegainCommand;
    tk::CommandButton WriteBackCommand;
    tk::CommandButton WriteNextCommand;
    tk::CommandButton WriteReadCommand;
    tk::CommandButton WriteRestCommand;
    // Multi-line, as Enter puts a line break into it.
    tk::TextBox WriteWordText{true};
    // The window's own edits of the box (taking the submit mark off) are no typing: they are
    // not checked again.
    bool WriteWordEditing = false;
    tk::Label WriteWordChineseLabel;
    tk::PictureBox WriteDoneCuePicture;
    tk::Image RightImage;
    tk::PictureBox ShowResultsPicture;
    // The scoring state of the current sentence, as text: wrong words, progressive and direct
    // hints, and the score.
    tk::Label WrongCountLabel;
    tk::Label NextCueCountLabel;
    tk::Label WordCueCountLabel;
    tk::Label SenFractionLabel;
    int WriteWordIndex = 0;
    int BlankCount = 0;
    // The pass mark as read from Set.dat.
    QString SetFraction;
    // A sentence without blanks ends its dictation at once, but only once the step that showed
    // it has finished, in the dictation test, and never while a lesson opens: the end is
    // posted here, for the sentence it was posted for.
    tk::Timer BlanklessEndTimer{1};
    int BlanklessEndSen = 0;

    tk::PictureBox WriteModePicture;
    tk::CommandButton WriteSenBegainCommand;
    tk::CommandButton WriteSenBackCommand;
    tk::CommandButton WriteSenNextCommand;
    tk::CommandButton WriteSenPlayCommand;
    tk::Label WriteSenEnglishLabel;
    tk::Label WriteSenChineseLabel;
    tk::TextBox WriteText;
    tk::Image EnglishCheckImage;
    tk::Image ChineseCheckImage;
    int WriteEnglishCheck = 0;
    int WriteChineseCheck = 0;
    QString WriteMode;

    // Recall and the hint panel it shares with the dictation test.
    tk::PictureBox ClickWordModePicture;
    tk::CommandButton WordBegainCommand;
    tk::CommandButton WordBackCommand;
    tk::CommandButton WordNextCommand;
    tk::CommandButton WordReadCommand;
    tk::CommandButton WordRestCommand;
    tk::Label ClickWordChineseLabel;
    tk::PictureBox WordCuePicture;
    // The row captions 词义：, 字母：, 读音：, 音标：, 单词： (elements 0 to 4).
    tk::ControlArray<tk::Label> CueWordLabel{QStringLiteral("CueWordLabel")};
    tk::Label CueChineseLabel;
    tk::Label CueFristLabel;
    tk::Label WordReadLabel;
    tk::Label CuePronLabel;
    tk::Label CueWordTextLabel;
    // The word label the hints work on, its level and the text of the word last hinted.
    int CueWordIndex = 0;
    int CueLevel = 0;
    QString LastCueWord;

    // Word fill-in.
    tk::PictureBox CurrentWordModePicture;
    // The cue row: 0 the word, 1 the meaning, 2 the phonetics.
    tk::ControlArray<tk::Label> CurrentWordTextLabel{QStringLiteral("CurrentWordTextLabel")};
    tk::TextBox CurrentWordWriteText;
    // The blank's token number in the current sentence; anything outside 1..SenWordCount means
    // the sentence has no blank.
    int CurrentWordNum = 0;
    // The blank's full-text label (the label before the sentence when it has none); the key-word
    // steps go on from it.
    int CurrentWordLabelIndex = 0;
    // Hidden; its caption is the ordinal of the blank among the lesson's key words (of the last
    // key word before it), as WordCountLabel's is their number.
    tk::Label CurrentWordIndex;
    // The lesson's key words by their full-text labels, from the records' marks: built with the
    // full text, kept by every mark set or taken off.
    practice::KeyWordLabels LessonKeyWords;
    // The window's own cut of an over-long box is no typing: it makes no sound.
    bool CurrentWordEditing = false;
    // 下一词, 上一词, 首词, 填写, 读词 and 读句, and the success box with its frame.
    tk::CommandButton Command1;
    tk::CommandButton Command5;
    tk::CommandButton Command6;
    tk::CommandButton Command9;
    tk::CommandButton Command7;
    tk::CommandButton Command8;
    tk::PictureBox Picture7;
    tk::Shape Shape2;

    // Word look-up pop-up and the dictionary.
    tk::PictureBox WordPicture;
    tk::Label WordEnglishTextLabel;
    tk::Label WordPronTextLabel;
    tk::Label WordChineseTextLabel;
    // The link to the online dictionary, placed after the word by every look-up.
    tk::Label WebWordFindLabel;
    tk::RichTextStore WordRichTextBox;
    QString DictText;
    // DictText indexed once, as it is read at start.
    practice::Dictionary DictIndex;
    // The entry the last look-up found: its "$" and the "$" after it (0 for the last entry),
    // both 0 after a miss, and its text, kept from the last hit.
    qsizetype DictPos = 0;
    qsizetype DictEndPos = 0;
    QString DictEntryText;

    // ---- the dictation results ------------------------------------------------------------
    // The book's results text, kept for the dictation test, and whether it was read from its
    // file: a results file that could not be read is never written.
    tk::RichTextStore LessonResultsRichTextBox;
    bool ResultsTextRead = false;
    // The results panel: the lesson page on the panel, the book page over it.
    OverlayPanel ResultsPicture;
    tk::CommandButton ExitResultsCommand;
    tk::OptionButton Option1;
    tk::OptionButton Option2;
    tk::ListBox List1;
    tk::ListBox List2;
    tk::Image Image2;
    tk::CommandButton ClearResultsCommand;
    tk::CommandButton CloseResultsCommand;
    tk::PictureBox BookPicture;
    tk::ListBox List3;
    tk::ListBox List4;
    tk::PictureBox BookProgressPicture;
    tk::PictureBox BookWidthPicture;
    tk::CommandButton ClearBookResultsCommand;
    tk::CommandButton Command4;
    // The book's total of lessons and of completed ones, as text.
    tk::Label BookLessonCountLabel;
    tk::Label WriteLessonCountLabel;
    // The dictation progress strip: the bar's frame image, the bar and its fill, and the
    // results icon after it.
    tk::Image ProgressImage;
    tk::PictureBox ProgressPicture;
    tk::PictureBox WidthPicture;
    tk::Image Image1;

    // ---- what the option menus and the keyboard map use of the practice modes ----------------
    // The show-Chinese switches of recall and of the dictation test (1 shown, 0 hidden).
    int ClickChineseCheck = 0;
    int WordChineseCheck = 0;
    // The dictation test's hidden hint buttons (F5, F6) and free spelling's hint buttons (F8,
    // F9), which lie above their panel's visible top.
    tk::CommandButton Command2;
    tk::CommandButton Command3;
    tk::CommandButton CueEnglishCommand;
    tk::CommandButton CueChineseCommand;
    // The word the dictionary look-up searches for.
    QString FindWord;
};
