// Set.dat, the one record in which kolvane keeps everything that outlives a run: the current
// lesson, sentence and mode, the translation view's offsets, the window state and the options
// of the option menus. Plain functions and tables, no window: the start-up applies what they
// return to its variables, controls and check marks, and SetDat fills a record from the live
// values and saves it through here.
//
// Format: 35 fields, each followed by "/" (the last one too); no header, no escaping, and a
// field never holds "/". Only the plain text of the file counts (it is saved as RTF, and may
// be plain code-page-936 text when it was written by hand). Text after the 35th "/" is ignored.
// A field whose own "/" is missing was not read: its variable keeps its start value, and an
// option variable that starts unset stays unset (0 against a number, "" against a text, and
// an empty field when it is written again).
#pragma once

#include "core/learn_mode.h"
#include "core/richtext.h"

#include <QString>
#include <QStringView>

#include <array>
#include <functional>
#include <optional>

namespace mainwindow {

// ---- one field -------------------------------------------------------------------------------

// A field as read from the file (its text, possibly empty), or unset: its "/" was missing, or
// the value it is written from has not been given one yet. The four readings are those the
// start-up applies; the from... makers give the writer's text form of a live value.
class SetField {
public:
    SetField() = default; // unset
    explicit SetField(const QString &text) : text_(text) {}

    static SetField fromText(const QString &text) { return SetField(text); }
    // Shortest decimals: 3, -900, 1044.5 (and ".5" for a fraction below 1, as every number
    // the program writes).
    static SetField fromNumber(double value);
    // Positions on screen are single precision: 7 significant digits.
    static SetField fromSingle(float value);
    static SetField fromWhole(long long value);
    // A menu check mark: "True" or "False".
    static SetField fromFlag(bool checked);

    bool isSet() const { return text_.has_value(); }
    // The text unchanged; unset gives "".
    QString text() const { return text_.value_or(QString()); }

    // number: the leading decimal number (leading blanks skipped, "12abc" is 12); no number,
    // the empty text and unset give 0.
    double number() const;
    // whole number: the number taken to the nearest whole, a half to the even neighbour.
    long long wholeNumber() const;
    // flag: "True" / "False" in any letter case, or a decimal number (0 false, any other
    // true). Any other text, the empty text and unset give no value: the check mark stays as
    // it stands (cleared at start).
    std::optional<bool> flag() const;

    // A text field compared with a number: a text that is a decimal number (blanks around it
    // allowed) compares by that number, any other text, "" included, equals no number; unset
    // counts as 0. So an empty field 35 is not 0, while a field 35 that was not read is.
    bool equalsNumber(double n) const;
    // Compared with a text, character by character; unset counts as "".
    bool equalsText(QStringView t) const { return text() == t; }

    friend bool operator==(const SetField &, const SetField &) = default;

private:
    std::optional<QString> text_;
};

// ---- the record ------------------------------------------------------------------------------

inline constexpr int kSetFieldCount = 35;
inline constexpr QChar kSetFieldMark = u'/';

// The 35 fields in file order, each named after what it is written from. How the start-up
// reads each one is noted beside it.
struct SetRecord {
    SetField LessonNodeIndex;     //  1 number: the lesson's node in the tree
    SetField LastSenIndex;        //  2 number: the sentence the lesson opens at
    SetField ModeIndex;           //  3 number: the mode, 1 to 9
    SetField MainPictureTop;      //  4 number (single): translation page offset, 0 or less
    SetField MoveImageTop;        //  5 number (single): translation scroll thumb, 255 or more
    SetField MaxState;            //  6 text: "1" maximised, "0" normal
    SetField AllChineseCheck;     //  7 text: full text with Chinese, 0 no / 1 yes
    SetField PointMode;           //  8 text: reveal mode 1 to 3
    SetField SetFraction;         //  9 text: pass mark
    SetField SenReadCount;        // 10 number: sentence study read count
    SetField Timer3Interval;      // 11 whole number: sentence study read interval, ms
    SetField WriteReadCount;      // 12 number: dictation test read count
    SetField Timer4Interval;      // 13 whole number
    SetField AllReadCount;        // 14 number: full text read count
    SetField Timer5Interval;      // 15 whole number
    SetField ClickReadCount;      // 16 number: recall read count
    SetField Timer6Interval;      // 17 whole number
    SetField PenReadCount;        // 18 number: free spelling read count
    SetField Timer7Interval;      // 19 whole number
    SetField SenChineseCheck;     // 20 number: sentence study shows Chinese
    SetField ClickChineseCheck;   // 21 number: recall shows Chinese
    SetField WordChineseCheck;    // 22 number: dictation test shows Chinese
    SetField WriteEnglishCheck;   // 23 number: free spelling shows the English
    SetField WriteChineseCheck;   // 24 number: free spelling shows the Chinese
    SetField PlayMode;            // 25 number: advance mode 0 manual / 1 automatic
    SetField VideoEnglishCheck;   // 26 number: English subtitles, on only at exactly 1
    SetField VideoChineseCheck;   // 27 number: Chinese subtitles, off only at exactly 0
    SetField Label6BackColor;     // 28 whole number: key-word colour, &H00BBGGRR
    SetField CurrentWordChinese;  // 29 flag: fill-in cue "提示词义"
    SetField CurrentWordPron;     // 30 flag: fill-in cue "提示音标"
    SetField CurrentWordEnglish;  // 31 flag: fill-in cue "提示单词"
    SetField CurrentWordRead;     // 32 flag: fill-in cue "提示读音"
    SetField WriteMode;           // 33 text: dictation kind 1 free spelling / 2 dictation test
    SetField VoiceEngine;         // 34 text: engine 1 backup / 2 default (mini reads it too)
    SetField ShowSenIndex;        // 35 text: sentence numbers 1 shown / 0 hidden

    // Field k, 1 to 35 as in the file; any other k is a programming error (asserted) and
    // gives a field that is never written.
    SetField &field(int k);
    const SetField &field(int k) const;
    // How many fields are set.
    int setCount() const;

    friend bool operator==(const SetRecord &, const SetRecord &) = default;
};

// Fields 1, 2, ... up to the last field whose "/" is found; the rest stay unset. Linear in the
// text, however long, and a text without its final "/" simply ends the fields early.
SetRecord parseSetRecord(QStringView text);

// The writer's text: each field's text followed by "/", an unset field as an empty one. A "/"
// inside a field's text is dropped, so the record always keeps its 35 places.
QString setRecordText(const SetRecord &record);

// ---- the shipped default --------------------------------------------------------------------

// The Set.dat of the sample program folder, built in: a start whose file is missing or cannot
// be read runs on it, so that it shows a panel and a lesson.
QString defaultSetDatText();
SetRecord defaultSetRecord();

// ---- the file --------------------------------------------------------------------------------

// The program folder's "\SETTING\Set.dat".
QString setDatPath();

// The start's read: Set.dat into the store that plays SetRichTextBox. A file that cannot be
// loaded (missing, not a file, unreadable) or whose text holds no "/" (no field: empty, white
// space, other bytes) leaves the built-in default text in the store instead; any other file is
// taken as it is, however few fields it has. Returns
// whether the file itself was used. The record is parseSetRecord(store.text()).
bool loadSetDat(tk::RichTextStore &SetRichTextBox);

// SetDat's file part: the record's text into the store, then the store saved as RTF to
// Set.dat, atomically. The \SETTING\ folder is never created. Returns false when the file
// could not be written; the old file is then whole, and the store holds the new text anyway.
bool saveSetDat(tk::RichTextStore &SetRichTextBox, const SetRecord &record);

// ---- option values and their menu items -----------------------------------------------------

struct OptionItem {
    int value;
    QStringView caption;
};

// Read-count items k = 0 to 7 of every read-count submenu ("朗读次数"); from item 4 on the item
// number is not the count.
inline constexpr std::array<OptionItem, 8> kReadCountItems{{
    {0, u"不朗读"}, {1, u"1次"}, {2, u"2次"}, {3, u"3次"},
    {5, u"5次"}, {8, u"8次"}, {10, u"10次"}, {20, u"20次"},
}};

// Interval items k = 0 to 8 of every interval submenu ("间隔时间"), in ms. The shortest pause
// is 10 ms, never 0.
inline constexpr std::array<OptionItem, 9> kReadIntervalItems{{
    {10, u"无间隔"}, {1000, u"1秒"}, {2000, u"2秒"}, {3000, u"3秒"}, {5000, u"5秒"},
    {10000, u"10秒"}, {20000, u"20秒"}, {30000, u"30秒"}, {60000, u"60秒"},
}};

struct NamedOptionItem {
    int value;
    QStringView name;    // the menu item of Form2
    QStringView caption;
};

// Pass marks (`SetFraction`), by item name; the submenu "设置过关分数" shows them from 60分 up.
inline constexpr std::array<NamedOptionItem, 5> kPassMarkItems{{
    {100, u"WriteSet1", u"100分"}, {90, u"WriteSet2", u"90分"}, {80, u"WriteSet3", u"80分"},
    {70, u"WriteSet4", u"70分"}, {60, u"WriteSet5", u"60分"},
}};

// Reveal modes (`PointMode`) of the translation view.
inline constexpr std::array<NamedOptionItem, 3> kRevealItems{{
    {1, u"RS1", u"点出中文"}, {2, u"RS2", u"点出英文"}, {3, u"RS3", u"点出中文和英文"},
}};

// Advance modes (`PlayMode`) of sentence study.
inline constexpr std::array<NamedOptionItem, 2> kAdvanceItems{{
    {0, u"SetPlayMode1", u"手动进入下一句"}, {1, u"SetPlayMode2", u"自动进入下一句"},
}};

// The five modes that read a sentence a chosen number of times, with the names of their
// count variable, item families and repeat timer, in the order their fields stand in the file.
struct ReadFamily {
    int mode;                   // `ModeIndex`
    QStringView countVariable;  // e.g. SenReadCount
    QStringView countItems;     // items <countItems>0 to <countItems>7
    QStringView intervalItems;  // items <intervalItems>0 to <intervalItems>8
    QStringView timer;          // its interval is the read interval
    int countField;
    int intervalField;
    SetField SetRecord::*count;
    SetField SetRecord::*interval;
};

inline constexpr std::array<ReadFamily, 5> kReadFamilies{{
    {LearnMode::SentenceStudy, u"SenReadCount", u"SenModeRead", u"SenReadTime", u"Timer3", 10, 11,
     &SetRecord::SenReadCount, &SetRecord::Timer3Interval},
    {LearnMode::DictationTest, u"WriteReadCount", u"WriteModeRead", u"WriteReadTime", u"Timer4", 12, 13,
     &SetRecord::WriteReadCount, &SetRecord::Timer4Interval},
    {LearnMode::FullText, u"AllReadCount", u"AllModeRead", u"AllReadTime", u"Timer5", 14, 15,
     &SetRecord::AllReadCount, &SetRecord::Timer5Interval},
    {LearnMode::Recall, u"ClickReadCount", u"ClickModeRead", u"ClickReadTime", u"Timer6", 16, 17,
     &SetRecord::ClickReadCount, &SetRecord::Timer6Interval},
    {LearnMode::FreeSpelling, u"PenReadCount", u"PenModeRead", u"PenReadTime", u"Timer7", 18, 19,
     &SetRecord::PenReadCount, &SetRecord::Timer7Interval},
}};

// What stands before a field is read, and stays where it is not.
inline constexpr int kStartReadInterval = 10;       // every repeat timer's design interval
inline constexpr int kStartKeyWordColor = 0xFFC0C0; // Label6's design colour, &H00FFC0C0&
inline constexpr int kStartWriteEnglishCheck = 0;
inline constexpr int kStartWriteChineseCheck = 1;
inline constexpr int kStartAllChineseCheck = 1;
inline constexpr int kStartSenChineseCheck = 1;

// ---- range checks ----------------------------------------------------------------------------
// A value read from the file is used as read wherever the program keeps it; these say which
// menu item it checks (none outside the value set) and whether a control or an array can take
// it at all (none: the control keeps what it has, nothing is indexed).

// The read-count item whose value equals the count exactly.
std::optional<int> readCountItem(double count);
// The interval item whose value equals the timer's interval.
std::optional<int> readIntervalItem(long long intervalMs);
// Index into kPassMarkItems of the pass mark the text equals as a number.
std::optional<int> passMarkItem(const SetField &SetFraction);
// Index into kRevealItems.
std::optional<int> revealItem(const SetField &PointMode);
// Index into kAdvanceItems: 0 only for a mode of 0, every other value advances by itself.
int advanceItem(double PlayMode);

// The interval a repeat timer takes: 0 to 65535 ms (0 never fires).
std::optional<int> timerInterval(long long wholeNumber);
// The colour the key-word label takes: an &H00BBGGRR value, 0 to &H00FFFFFF.
std::optional<int> labelColor(long long wholeNumber);
// A position on screen a control takes: a finite number small enough for its pixel place to
// fit a window's geometry.
std::optional<float> controlPosition(double twips);
// The element a number names in an array of elements first..last: the nearest whole number,
// a half to the even neighbour, as an element index is taken; none outside the array.
std::optional<int> elementIndex(double value, int first, int last);

// ---- two-way choices -------------------------------------------------------------------------

// Field 6 as the window restore cuts it from the text read at start: exactly "1" maximises
// ("1.0", " 1" and a field that was not read do not).
bool maximisesAtStart(const SetRecord &readAtStart);

// Field 33: 1 free spelling, 2 dictation test, none for any other value (both tabs stay).
std::optional<int> dictationKind(const SetField &WriteMode);

// Field 34 at start: "1" (the text or the number) takes the backup engine without a probe;
// every other value, empty or unset included, probes the default engine and keeps it when it
// can be created, else falls back to the backup engine. The result is what `VoiceEngine`
// holds afterwards, the engine in use: "1" backup, "2" default. The probe runs at most once.
QString chooseVoiceEngine(const SetField &VoiceEngine, const std::function<bool()> &createDefaultEngine);

// Field 35: the full-text views show sentence numbers unless the value equals 0 (so an empty
// field shows them, a field that was not read hides them).
bool showsSentenceNumbers(const SetField &ShowSenIndex);

// Fields 20 to 22: the Chinese line is shown for any value but 0.
inline bool chineseShown(double check) { return check != 0; }
// Field 26: the English subtitle strip is on only at exactly 1.
inline bool englishSubtitlesOn(double VideoEnglishCheck) { return VideoEnglishCheck == 1; }
// Field 27: the Chinese subtitle strip is off only at exactly 0.
inline bool chineseSubtitlesOn(double VideoChineseCheck) { return VideoChineseCheck != 0; }

} // namespace mainwindow
