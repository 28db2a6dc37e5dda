// The bar of mini: its one window, which owns all of the program's state. The two sentence
// lines and the title strip are what the learner sees; the lesson list, the counts, the step
// buttons, the switches and the panels of the other views stand below the height the bar
// fits itself to, and keep their state in their controls as the rest of the program expects.
#pragma once

#include "core/richtext.h"
#include "media/mcidevice.h"
#include "media/player.h"
#include "media/soundplayer.h"
#include "toolkit/checkbox.h"
#include "toolkit/combobox.h"
#include "toolkit/commandbutton.h"
#include "toolkit/controlarray.h"
#include "toolkit/form.h"
#include "toolkit/frame.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/line.h"
#include "toolkit/listbox.h"
#include "toolkit/menu.h"
#include "toolkit/optionbutton.h"
#include "toolkit/picturebox.h"
#include "toolkit/shape.h"
#include "toolkit/textbox.h"
#include "toolkit/timers.h"
#include "toolkit/vscrollbar.h"

#include <memory>

namespace mini {

class Form2;

// The default engine's player window: made on the player's first use and never shown, so a
// video recording is heard and not seen.
class VoiceFormWindow : public tk::Form {
public:
    VoiceFormWindow();
    ~VoiceFormWindow() override;

    std::unique_ptr<media::Player> WindowsMediaPlayer1;
};

class Form1 : public tk::Form {
public:
    Form1();
    ~Form1() override;

    // ---- start-up and the settings file (startup.cpp) ----------------------------------------
    void Form1_Load();
    // The start-up, watched for the end of the desktop session from its first step: an end
    // that comes during it closes the bar once it has finished.
    void load() override;
    // Writes mnset.dat. Runs at every close of the bar.
    void Form1_Unload();
    // The end of the desktop session (SIGTERM, SIGHUP) closes the bar as its close box does.
    void WatchSessionEnd();
    bool exited() const { return Exiting; }

    // ---- lesson loading (lesson_load.cpp) ----------------------------------------------------
    void loadlesson();
    // The book picked in the settings window becomes the bar's book; its titles fill the
    // lesson list and the window's start and end lists, lesson 1 selected in each; nothing is
    // loaded. A name that is not one of the bar's books changes nothing.
    void fwa();
    void Timer3_Timer();
    void Combo1_Click();
    void List1_MouseUp(int Button, int Shift, double X, double Y);
    void Command22_Click();

    // ---- the sentence bar (sentence_bar.cpp, bar_window.cpp) ---------------------------------
    void ty();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Form1_KeyDown(int &KeyCode, int Shift);
    void Form1_MouseDown(int Button, int Shift, double X, double Y);
    void Label1_MouseDown(int Button, int Shift, double X, double Y);
    void Label2_MouseDown(int Button, int Shift, double X, double Y);
    void ar2_click();
    void ar3_click();
    void ar9_click();
    void BigFont_click();
    void smallfont_click();
    void ar4_click();
    void ar5_click();
    void Check1_Click();
    void Check2_Click();
    void Label21_Click();
    void Label22_Click();
    void Image24_MouseDown(int Button, int Shift, double X, double Y);
    void Image24_MouseMove(int Button, int Shift, double X, double Y);
    void Label27_MouseDown(int Button, int Shift, double X, double Y);
    void Label27_MouseMove(int Button, int Shift, double X, double Y);
    void Command17_Click(int Index);
    void Form1_MouseMove(int Button, int Shift, double X, double Y);
    void Label20_Click(int Index);
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Image21_Click();

    // ---- the playback layer (playback.cpp) ---------------------------------------------------
    void VoiceSet();
    void VoiceOpen();
    // Opens file in the engine in use, at the rate the speed menu shows.
    void openRecording(const QString &file);
    void seekTo(double position);
    // The next lesson's recording, opened ahead in the pause before a lesson change, gives way
    // to the current one when the current lesson is played instead.
    void takeBackCurrentRecording();
    void VoicePlay();
    void VoicePause();
    void VoiceSetPosition();
    void VoiceGetPosition();
    // Whether the recording has stopped by itself at its end since the last play (a file that
    // never opened has not).
    bool VoiceEnded();
    // The default engine's player, made on first use; nullptr where it cannot be made.
    media::Player *mediaPlayer();
    bool usesMediaPlayer() const;

    // ---- the reading loop (reading_loop.cpp) -------------------------------------------------
    void Command4_Click();
    void ar6_click();
    void Timer1_Timer();
    void Timer2_Timer();
    void ar10_click();
    void NormalPlay_click();
    void SlowPlay_click();
    // The settings window's read count and pause, taken over at once.
    void setnum();
    void settime();
    void Combo2_Click();
    void Combo3_Click();

    // ---- modes and tabs (modes.cpp) ------------------------------------------------------------
    void cc();
    void Label14_MouseUp(int Index, int Button, int Shift, double X, double Y);
    void Label14_MouseMove(int Index, int Button, int Shift, double X, double Y);

    // ---- blind typing (blind_typing.cpp) -------------------------------------------------------
    void Text2_KeyPress(int &KeyAscii);
    void Command5_Click();

    // ---- the full-text page (full_text.cpp) ----------------------------------------------------
    void autoread();
    void Command6_Click();
    void Command7_Click();
    void Check3_Click();
    void Label23_Click();
    void Label6_Click(int Index);
    void Image2_MouseUp(int Index, int Button, int Shift, double X, double Y);
    void Picture2_Click();
    void Picture5_Click();
    void VScroll1_Change();
    void VScroll1_GotFocus();
    void Combo4_KeyDown(int &KeyCode, int Shift);

    // ---- the recall views (recall.cpp) ---------------------------------------------------------
    void Label17_MouseUp(int Index, int Button, int Shift, double X, double Y);
    void Label8_MouseUp(int Index, int Button, int Shift, double X, double Y);
    void Label18_MouseUp(int Index, int Button, int Shift, double X, double Y);
    void Label6_MouseUp(int Index, int Button, int Shift, double X, double Y);
    void Command16_Click();

    // ---- the read-after view (read_after.cpp) --------------------------------------------------
    void Command8_Click();
    void Command9_Click();
    void Command10_Click();
    void Command11_Click();
    void Command12_Click();
    void Command13_Click();
    void Command14_Click();
    void Command15_Click();
    void MMControl1_Done();
    void Check4_Click();
    void Label24_Click();
    // The view compares in a loop: 循环对比 taken, 您的发音 offered.
    bool loopComparing() const;

    // ---- the bar's visible elements ----------------------------------------------------------
    tk::Image Image24;                                                          // the title strip, a drag handle
    tk::Image Image23;                                                          // the icon
    tk::Label Label27;                                                          // the title, a drag handle
    tk::ControlArray<tk::CommandButton> Command17{QStringLiteral("Command17")}; // 0 close, 1 minimise
    tk::Label Label1;                                                           // English
    tk::Label Label2;                                                           // Chinese

    // ---- below the visible part: the sentence steps and the lesson status ---------------------
    tk::Frame Frame5;
    tk::CommandButton Command3; // 首句
    tk::CommandButton Command2; // 上一句: enabled exactly while a previous sentence exists
    tk::CommandButton Command1; // 下一句: enabled exactly while a next sentence exists
    tk::CommandButton Command4; // 朗读
    tk::CommandButton Command5; // 提示
    tk::Frame Frame1;
    tk::ControlArray<tk::Label> Label7{QStringLiteral("Label7")};
    tk::Label Label4; // the lesson's sentence count N
    tk::Label Label3; // the number of the sentence shown, "0" before the first
    tk::Frame Frame7;
    tk::Label Label21;
    tk::Image Image10;
    tk::CheckBox Check1; // show the English line
    tk::Frame Frame8;
    tk::Label Label22;
    tk::Image Image11;
    tk::CheckBox Check2; // show the Chinese line
    tk::Frame Frame4;    // the speed strip: marks only
    tk::Label speedCaption;
    tk::ControlArray<tk::Label> Label20{QStringLiteral("Label20")};
    tk::ControlArray<tk::Image> Image9{QStringLiteral("Image9")};
    tk::OptionButton Option1;
    tk::OptionButton Option2;
    tk::OptionButton Option3;
    tk::Image Image21;       // the web link
    tk::TextBox Text2{true}; // the typing box
    tk::Shape Shape3;        // its frame
    tk::TextBox Text1;       // the current record
    tk::Frame Frame2;        // the read count and pause in force
    tk::Label readCountCaption;
    tk::Label readGapCaption;
    tk::ComboBox Combo2;
    tk::ComboBox Combo3;
    tk::Frame Frame3;           // the full-text buttons
    tk::CommandButton Command6; // start or stop the reading
    tk::CommandButton Command7; // pause or continue it
    tk::Frame chineseSwitch;    // the show-Chinese picture check
    tk::Label Label23;
    tk::Image Image12;
    tk::CheckBox Check3;
    tk::ComboBox Combo6;         // the end lesson's title
    tk::ComboBox Combo4;         // the page's keyboard focus, its arrow keys scroll
    tk::CommandButton Command16; // 重置 of the recall views

    // ---- below the visible part: the lesson ----------------------------------------------------
    tk::ComboBox Combo1;            // the book
    tk::ListBox List1;              // the book's lesson titles; the selected item is the current lesson
    tk::CommandButton Command22;    // the next lesson
    tk::RichTextStore RichTextBox1; // the lesson text
    tk::RichTextStore RichTextBox2; // the book list
    tk::RichTextStore RichTextBox3; // mnset.dat
    tk::RichTextStore RichTextBox6; // Set.dat

    // ---- below the visible part: the panels of the other views --------------------------------
    tk::Label Label13;
    tk::ControlArray<tk::Label> Label14{QStringLiteral("Label14")}; // the mode tabs 1 to 5
    tk::ControlArray<tk::Image> Image1{QStringLiteral("Image1")};   // their icons
    tk::Line Line4, Line5, Line6, Line7;                            // the selection frame of the current tab
    tk::Line Line28, Line29, Line30, Line31;                        // the hover frame
    tk::PictureBox Picture4;     // the read-after panel, also the backup engine's display window
    tk::CommandButton Command8;  // 录音
    tk::CommandButton Command11; // 标准发音
    tk::CommandButton Command12; // 您的发音: enabled once a recording exists
    tk::CommandButton Command9;  // 循环对比: disabled while the loop compare runs
    tk::CommandButton Command10; // 停止
    tk::CommandButton Command15; // 首句
    tk::CommandButton Command13; // 上一句
    tk::CommandButton Command14; // 下一句
    tk::Label Label10;
    tk::Label Label11;
    tk::Frame Frame10;
    tk::Label Label24;
    tk::Image Image13;
    tk::CheckBox Check4;
    tk::PictureBox Picture5; // the full-text page's viewport
    tk::PictureBox Picture2; // the page
    tk::VScrollBar VScroll1;
    tk::ControlArray<tk::Label> Label5{QStringLiteral("Label5")};   // record i
    tk::ControlArray<tk::Label> Label6{QStringLiteral("Label6")};   // English i
    tk::ControlArray<tk::Label> Label18{QStringLiteral("Label18")}; // click strip over English i
    tk::ControlArray<tk::Label> Label12{QStringLiteral("Label12")}; // "i."
    tk::ControlArray<tk::Line> Line3{QStringLiteral("Line3")};      // underline of English i
    tk::ControlArray<tk::Image> Image2{QStringLiteral("Image2")};   // speaker icon i
    tk::ControlArray<tk::Label> Label8{QStringLiteral("Label8")};   // Chinese i
    tk::ControlArray<tk::Label> Label17{QStringLiteral("Label17")}; // click strip over Chinese i

    // ---- devices and timers ------------------------------------------------------------------
    std::unique_ptr<media::MciDevice> MMControl1; // the recorder
    std::unique_ptr<media::MciDevice> MMControl2; // the backup engine
    std::unique_ptr<VoiceFormWindow> VoiceForm;
    tk::Timer Timer1{30}; // the sentence-end poll
    tk::Timer Timer2{10}; // the pause after each reading
    tk::Timer Timer3{10}; // a deferred lesson load, one shot

    // The settings window, made when it is first opened; hidden between two openings.
    std::unique_ptr<Form2> form2;

    // ---- the pop-up menu ---------------------------------------------------------------------
    tk::Menu AR1;
    tk::Menu AR2;
    tk::Menu AR3;
    tk::Menu AR6;
    tk::Menu PlayRate;
    tk::Menu NormalPlay;
    tk::Menu SlowPlay;
    tk::Menu AR10;
    tk::Menu AR7;
    tk::Menu AR9;
    tk::Menu AR5;
    tk::Menu AR11;
    tk::Menu BigFont;
    tk::Menu SmallFont;
    tk::Menu AR8;
    tk::Menu AR4;

    // ---- variables ---------------------------------------------------------------------------
    int ModeIndex = 1;
    int HN = 0; // the start lesson's index in List1
    int SenReadCount = 0;
    int SenReadGap = 0;
    int AllReadCount = 0;
    int AllReadGap = 0;
    int CurrentReadCount = 0;
    double SenStart = 0; // the current sentence's times in the engine's unit
    double SenEnd = 0;
    QString VoiceEngine; // Set.dat field 34 as read
    QString VoiceFile;
    QString PreparedVoiceFile;  // the next lesson's recording, opened ahead in place of VoiceFile
    bool VoicePrepared = false; // the engine holds PreparedVoiceFile
    double VoicePosition = 0;
    int AllReadIndex = 0; // the page sentence the full-text reading last started
    int RecStartPos = 0;  // the "*" before and after the current record
    int RecEndPos = 0;
    float DragX = 0;
    float DragY = 0;

protected:
    // A close by the window manager closes the bar as its close box does.
    bool queryClose() override;

private:
    void DesignBar();
    void DesignHiddenControls();
    void DesignPage();
    void DesignMenu();
    void DesignTabs();
    void DesignFullText();
    void DesignReadAfter();
    void DesignTyping();
    // The titles of the book list text into List1, in order; nothing is selected.
    void FillLessonList();
    // The page's per-sentence elements of the lesson text, and its scroll range.
    void BuildPage();
    // The three "previous" and three "next" steps are enabled together.
    void setPreviousEnabled(bool on);
    void setNextEnabled(bool on);
    // The lesson the loop goes on to after the current lesson's last sentence; -1 for none.
    int lessonAfterThis() const;
    // In the pause before a lesson change the next lesson's recording is opened, so that its
    // first reading starts on time like any other; a reading of the current lesson in that
    // pause opens the current recording again.
    void prepareLessonAfterPause();
    // The next-sentence step without its reading: the record after the current one shown.
    void showNextRecord();
    // The reading that the sentence steps start in sentence study with a read count above 0.
    void readIfStudying();
    // Starts a reading of the current sentence from its start.
    void startReading();
    // 暂停 in the pause after a reading holds the loop there; 继续 then waits only what was
    // left of the pause. resumeHeldPause says whether there was a held pause to resume.
    void holdPause();
    bool resumeHeldPause();
    // The rate items' check marks, and the default engine's rate at once.
    void setPlayRate(bool normal);
    // The poll's next tick: every 30 ms, or at the sentence's end when that comes sooner.
    void armEndPoll();
    void popUpMenu();
    void dragBy(int Button, double X, double Y);
    // A font step of the two lines; refused (false) when a line would drop to 0 pt or less.
    bool stepFonts(double points);
    // The close box and 退出: mnset.dat written once, the player window gone, the run ended.
    void exitBar();
    // The bar's read count and pause in force, stored as the mode's own in modes 1 and 2.
    void takeReadCount(const QString &count);
    void takePause(const QString &pause);
    // The four lines framing a tab.
    static void frameTab(tk::Line &top, tk::Line &left, tk::Line &bottom, tk::Line &right, const tk::Label &tab);
    // The page's colouring for modes 2 to 4.
    void pagePass();
    // The times of page sentence i in the engine's unit, and its play from its start.
    void playPageSentence(int i);
    // Only the sentence being read carries its underline.
    void hideUnderlines();
    void showUnderline(int i);
    // The full-text reading off: its two buttons back to their idle captions.
    void resetFullTextButtons();
    void playSound(const QString &fileName);
    // A picture check's caption clicked: its box toggled, and its picture with it.
    static void toggleSwitch(tk::CheckBox &box, tk::Image &picture);

    bool VoiceWasPlaying = false; // the recording was heard playing since the last play
    bool LoopHeld = false;        // 暂停 came during the pause after a reading: the loop waits
    qint64 HeldPauseMs = 0;       // what was left of that pause
    int ShownUnderline = 0;       // the page sentence whose underline shows, 0 for none
    std::unique_ptr<media::SoundPlayer> InterfaceSound;
    bool Loading = false;
    bool LoadAgain = false;
    bool Exiting = false;
};

} // namespace mini
