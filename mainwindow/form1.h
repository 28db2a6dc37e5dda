// kolvane's main window. It owns nearly all of the program's state: each subsystem keeps its
// elements and variables in its own struct, and defines its handlers and procedures as
// members of this class in its own folder.
//
// The members are declared one section a subsystem, in the order of the folders (lesson/,
// mainwindow/, playback/, textviews/, practice/, sizing/), each part headed by the file that
// defines it.
#pragma once

#include "core/dictation_rules.h"
#include "core/results_file.h"
#include "core/set_record.h"
#include "lesson/lesson_state.h"
#include "mainwindow/form2.h"
#include "mainwindow/mainwindow_state.h"
#include "playback/playback_state.h"
#include "practice/practice_state.h"
#include "sizing/sizing_state.h"
#include "textviews/textviews_state.h"
#include "toolkit/form.h"

#include <QObject>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

class Form1 : public tk::Form,
              public MainWindowState,
              public LessonCoreState,
              public PlaybackState,
              public TextViewsState,
              public PracticeState,
              public SizingState {
public:
    // mainwindow/form1.cpp
    Form1();
    ~Form1() override;

    // The option menus, never shown.
    ::Form2 Form2;

    // ==== lesson core (lesson/) ==================================================================

    // ---- lesson/lesson_design.cpp ---------------------------------------------------------------
private:
    void DesignLessonCore();

public:
    // ---- lesson/lesson_tree.cpp -----------------------------------------------------------------
    void GetBookLesson();
    // ListBookName's node and its lessonCount lesson nodes, titled by its book list.
    void LoadBookList(int lessonCount);
    void BuildLessonTree();
    void TreeView1_NodeClick(tk::Node &node);
    void TreeView1_MouseMove(int button, int shift, double x, double y);

    // ---- lesson/lesson_save.cpp, lesson/lesson_load.cpp, lesson/lesson_elements.cpp -------------
    void SaveLesson();
    void LoadLesson();
    void BuildLessonElements();
    // The controls that act on the open lesson: enabled once one has opened (the Back and Next
    // buttons then by its sentence), disabled with the hint shown while none has.
    void EnableLessonControls(bool on);
    // The hint into the current mode's panel, where that panel's sentence stands.
    void PlaceNoLessonLabel();

    // ---- lesson/show_sentence.cpp ---------------------------------------------------------------
    void ShowSen();
    // The Back and Next buttons of the five sentence panels, in the order they are set.
    std::array<tk::CommandButton *, 5> backButtons();
    std::array<tk::CommandButton *, 5> nextButtons();
    // What the layout passes share with the display: the note row under the Chinese line, the
    // free-spelling rows under their Chinese line, the Chinese line's copies on the dictation
    // and recall panels, and free spelling's show-English switch on its line.
    void PlaceNoteRow();
    void PlaceSpellingRows();
    void CopySenChineseLine();
    void PlaceEnglishSwitch();

    // ---- lesson/sentence_words.cpp --------------------------------------------------------------
    void SetSenWord();
    void MoveSenWord();
    void GetSenWord();
    // The English subtitle strip: its toggle picture and its height from the last label.
    void SetEnglishSubtitleStrip();

    // ---- lesson/sentence_steps.cpp: the shared sentence steps -----------------------------------
    void SenBegainCommand_Click();
    void SenBackCommand_Click();
    void SenNextCommand_Click();
    // The step buttons of the other panels; each goes through the three shared steps.
    void VoiceBegainCommand_Click();
    void VoiceBackCommand1_Click();
    void VoiceNextCommand_Click();
    void WordBegainCommand_Click();
    void WordBackCommand_Click();
    void WordNextCommand_Click();
    void WriteSenBegainCommand_Click();
    void WriteSenBackCommand_Click();
    void WriteSenNextCommand_Click();
    void WriteBegainCommand_Click();
    void WriteBackCommand_Click();
    void WriteNextCommand_Click();
    void VideoBegainCommand_Click();
    void VideoBackCommand_Click();
    void VideoNextCommand_Click();

    // ==== main window (mainwindow/) ==============================================================

    // ---- mainwindow/main_design.cpp -------------------------------------------------------------
private:
    void DesignMainWindow();
    void DesignWindowHandling();

public:
    // ---- mainwindow/startup.cpp -----------------------------------------------------------------
    void Form1_Load();

    // ---- mainwindow/setdat_startup.cpp: the start's reading of Set.dat --------------------------
    void WinTimer_Timer();
    // The start's four steps of Set.dat: fields 10 to 32, 34, 35, 1, 2, 3, 8, 9 (read here);
    // field 7 before the lesson load; 4, 5 and 6 after it; 33 after the view centring.
    void ReadSetDat();
    void ApplySetDatAllChinese();
    void ApplySetDatOffsets();
    void ApplySetDatWriteMode();

    // ---- mainwindow/setdat.cpp ------------------------------------------------------------------
    // Writes every option, the position and the window state to Set.dat.
    void SetDat();

    // ---- mainwindow/modes.cpp: mode switching ---------------------------------------------------
    void SetFocusTimer_Timer();
    void TabImage_Click(int Index);
    void TabImage_MouseMove(int Index, int button, int shift, double x, double y);
    void ApplyMode();
    void SetModeFocus();
    void PlaceLessonTree();

private:
    // The mode tabs' handlers and the controls the mode switch arranges.
    void DesignModes();

public:
    // ---- mainwindow/option_menus.cpp ------------------------------------------------------------
    // Sentence study's Chinese line, note box and placeholder as SenChineseCheck says.
    void ApplySenChineseCheck();
    // The option menus' openers on the panels.
    void SenModeSetImage_Click();
    void WriteSetImage_Click();
    void WriteSetLabel_Click();
    void PrintSetImage_Click();
    void ClickWordSetImage_Click();
    void Image3_Click();
    void AllSetImage_Click();
    void OptionCommand_Click();

    // ---- mainwindow/keys.cpp --------------------------------------------------------------------
    // The key map; the key always goes on to the focused control.
    void Form1_KeyDown(int &KeyCode, int Shift);
    void Form1_KeyUp(int &KeyCode, int Shift);

protected:
    // Leaving the window lets Ctrl go.
    void deactivated() override;

public:
    // ---- mainwindow/window.cpp ------------------------------------------------------------------
    // The whole start: the end of the desktop session is watched from its first moment, and an
    // end that comes while Form1_Load runs is held until it has finished.
    void load() override;
    // The exit sequence has run (a session end during the start): the window is not shown.
    bool exited() const { return Exiting; }
    // The borderless window's own frame: drag, layout toggle, minimise, close boxes, exit.
    void Form1_MouseDown(int Button, int Shift, double X, double Y);
    void Form1_MouseMove(int Button, int Shift, double X, double Y);
    void Form1_DblClick();
    void FaceImage_DblClick(int Index);
    void MiniCommand_Click();
    void Command12_Click(int Index);
    void ExitCommand_Click();
    void mailLabel_Click();
    void MiniLabel_MouseDown(int Button, int Shift, double X, double Y);
    void MiniLabel_MouseUp(int Button, int Shift, double X, double Y);
    void SenModePicture_MouseMove(int Button, int Shift, double X, double Y);
    // The end of the desktop session (SIGTERM, SIGHUP) runs the exit button's sequence.
    void WatchSessionEnd();

protected:
    // A close by the window manager exits.
    bool queryClose() override;

private:
    // Set.dat as read at start; WinTimer cuts field 6 from it.
    mainwindow::SetRecord SetDatRead;
    // Follows Ctrl through the mouse events too.
    std::unique_ptr<QObject> CtrlWatcher;
    bool Exiting = false;

public:
    // ==== playback (playback/) ===================================================================

    // ---- playback/playback_design.cpp -----------------------------------------------------------
private:
    void DesignPlayback();

public:
    // ---- playback/media_markers.cpp -------------------------------------------------------------
    void SetPos();
    void Label3_Click(int Index);
    void Label3_MouseMove(int Index, int Button, int Shift, double X, double Y);

    // ---- playback/media_mode.cpp: continuous play, the transport bar, the subtitle strips --------
    void AllReadTimer_Timer();
    void VideoReadCommand_Click();
    void VideoPauseCommand_Click();
    void VideoPlayCommand_Click();
    void Image12_Click();
    void Image13_Click();
    void VideoWordLabel_Click(int Index);
    void Picture2_Click();
    void Picture3_Click();
    void VideoChineseLabel_Click();
    void VideoModePicture_Click();
    void Picture2_MouseMove(int Button, int Shift, double X, double Y);
    void Picture3_MouseMove(int Button, int Shift, double X, double Y);
    void VideoModePicture_MouseMove(int Button, int Shift, double X, double Y);
    // The Chinese strip's height by its switch, and the panel stacked above the transport bar:
    // the strips keep their place over the markers, the video area takes what is left.
    void SetChineseSubtitleStrip();
    void StackMediaPanel();

    // ---- playback/player_engine.cpp: the two engines and word sounds ----------------------------
    // Every operation reads the engine in use afresh (Option3 selected: the backup engine).
    void VoiceSet();
    void VoiceOpen();
    void VoicePlay();
    void VoicePause();
    void VoiceSetPosition();
    void VoiceGetPosition();
    void WordSoundOpen();
    void WordSoundStop();
    void ReadWord();
    void Timer1_Timer();
    // The lesson's recording has been played to its end and stands there, short of any time
    // still to come.
    bool LessonSoundEnded() const;
    // How many milliseconds of play, at the speed in use, lie between the position last read
    // and a time of the lesson in the engine's unit.
    double PlayMsUntil(double time) const;
    // The main player of the default engine, or nullptr while its window does not exist.
    media::Player *mainPlayer() const;
    media::Player *smallVideoPlayer() const;
    media::Player *wordPlayer() const;

    // ---- playback/player_windows.cpp: the player windows on the main window -------------------
    // Creates the default engine's player windows; WmpEnable tells whether it worked.
    void LoadVideoForm();
    // Destroys them (the switch to the backup engine).
    void UnloadPlayerWindows();
    void Form1_Activate();
    void Form1_Resize();
    void Timer8_Timer();
    // Where the two stand over Picture6 and Picture8: moved along with the main window, or
    // placed with the big one sized to the video area.
    void movePlayerWindows();
    void placePlayerWindows();
    // Which of them shows, by the mode and the book (default engine).
    void showPlayerWindowsByMode();
    // Whether the results panel or the engine panel, shown, meets a player window's place on
    // the screen (twips); such a window is hidden until the panel has gone.
    bool PanelOverPlayers(const QRectF &place) const;
    void KeepPlayerWindowsUncovered();
    // The mouse on the backup engine's pictures: the display in media mode, the floating box
    // and the small video panel.
    void Picture9_Click();
    void Picture13_MouseDown(int Button, int Shift, double X, double Y);
    void Picture13_MouseMove(int Button, int Shift, double X, double Y);
    void Picture6_MouseUp(int Button, int Shift, double X, double Y);
    // What a click on the video does: play when the play button shows, else pause.
    void ToggleMediaPlay();

protected:
    // They go wherever the main window goes.
    void moved() override;

public:
    // ---- playback/reading_loop.cpp: the reading loop and the repeat timers ----------------------
    void SenPlaySound();
    void SenPlayCommand_Click();
    void CloseTimer();
    // Start a reading: from the sentence's start, watched by ReadTimer.
    void StartReading();
    void ReadTimer_Timer();
    void Timer3_Timer();
    void Timer4_Timer();
    void Timer6_Timer();
    void Timer7_Timer();
    // Wires the playback timers to their handlers as the window is built.
    struct PlaybackWiring {
        explicit PlaybackWiring(Form1 &form);
    } PlaybackWiring_{*this};

    // ---- playback/interface_sound.cpp -----------------------------------------------------------
    // An interface sound: a file of \SETTING\Sound\, played without waiting.
    void PlayInterfaceSound(const QString &fileName);

    // ---- playback/play_speed.cpp ----------------------------------------------------------------
    // Normal (1.0) or slow (0.5) speed: the four marks of both speed menus and both lesson players.
    void ApplyPlayRate(double rate);
    void NormalPlay_Click();
    void SlowPlay_Click();
    void NormalRate_Click();
    void SlowRate_Click();
    void RateSet_Click();
    // The right press on a play button: the speed menu, while the default engine is in use.
    void PlayButton_MouseDown(int Button, int Shift, double X, double Y);

    // ---- playback/engine_choice.cpp -------------------------------------------------------------
    void Option3_MouseUp(int Button, int Shift, double X, double Y);
    void Option4_MouseUp(int Button, int Shift, double X, double Y);
    void SelectPlayer_Click();
    void EngineLinkLabel_MouseDown(int Button, int Shift, double X, double Y);
    void EngineLinkLabel_MouseUp(int Button, int Shift, double X, double Y);

    // ---- playback/read_after.cpp ----------------------------------------------------------------
    // The recorder on \Recorder.wav, as the start and every recording open it.
    void OpenRecorder();
    void RecordCommand_Click();
    void RecordStopCommand_Click();
    void UserVoiceCommand_Click();
    void SoftwareVoiceCommand_Click();

    // ==== text views (textviews/) ================================================================

    // ---- textviews/textviews_design.cpp ---------------------------------------------------------
private:
    void DesignTextViews();
    // The scroll column of one view, placed and wired.
    void DesignScrollColumn(const ScrollPage &p, double trackTop);

public:
    // ---- textviews/key_words.cpp ----------------------------------------------------------------
    // Marks or unmarks token k of the current sentence (WordTokenPos from GetSenWord) in its
    // record, recolours its two labels and saves the lesson.
    void ToggleKeyWord(int k);

    // ---- textviews/full_text_clicks.cpp ---------------------------------------------------------
    // Where full-text label i stands: its sentence, the label just before that sentence (an end
    // marker, or 0 in sentence 1) and its token number in the sentence.
    struct FullTextPlace {
        int sentence = 0;
        int base = 0;
        int token = 0;
    };
    FullTextPlace FullTextPlaceOf(int i) const;
    void AllWordTextLabel_MouseUp(int Index, int Button, int Shift, double X, double Y);
    void AllWordTextLabel_DblClick(int Index);
    void AllVoiceImage_Click(int Index);
    void AllVoiceImage_MouseMove(int Index, int Button, int Shift, double X, double Y);
    void NoteImage_Click(int Index);
    void AllChineseCheckLabel_Click();
private:
    void DesignFullTextActions();

public:
    // ---- textviews/full_text_reading.cpp --------------------------------------------------------
    void AllReadCommand_Click();
    void PauseReadCommand_Click();
    void Timer5_Timer();
    // The page moved down after the reading, when the reading has left it at the bottom.
    void FollowFullTextReading();

    // ---- textviews/full_text_options.cpp --------------------------------------------------------
    void TheSenIndex();
    void KeyWordColor_Click();
    void SetKeyWord_Click();
    void CopyTo();
    void CopyChinese();
    // The lesson's sentences as copied: with the English (and its Chinese as the full text shows
    // it), or the Chinese alone.
    QString LessonCopyText(bool english) const;
    // The settings icon at the right of the view's frame.
    void SetAllSetPos();

    // ---- textviews/full_text_layouts.cpp --------------------------------------------------------
    // Buttons never shown, called as procedures; each lays out the whole page from its top.
    void ShowEnglishChineseCommand_Click();
    void OnlyShowEnglishCommand_Click();
    void ShowTextModeCommand_Click();
    // The layout the show-Chinese option and the book choose.
    void ApplyFullTextLayout();
    // Shows or hides the note icon of sentence s, laying the page out again when that gives its
    // sentence a line more or less.
    void ShowNoteIcon(int s, bool shown);

    // ---- textviews/scroll_pages.cpp -------------------------------------------------------------
    ScrollPage allWordPage();
    ScrollPage textPage();
    void PlaceScrollThumb(const ScrollPage &p);
    void UpdateScrollBars();
    void TextScrollToSen();
    void AllWordScrollToWord();
    // After a sentence step by key: the view on screen follows a sentence out of its sight.
    void KeepSentenceInView();
    void AllWordUpCommand_Click();
    void AllWordDownCommand_Click();
    void UpCommand_Click();
    void DownCommand_Click();
    void AllWordMoveImage_MouseDown(int Button, int Shift, double X, double Y);
    void AllWordMoveImage_MouseMove(int Button, int Shift, double X, double Y);
    void MoveImage_MouseDown(int Button, int Shift, double X, double Y);
    void MoveImage_MouseMove(int Button, int Shift, double X, double Y);
    void Combo1_KeyDown(int &KeyCode, int Shift);
    void Combo2_KeyDown(int &KeyCode, int Shift);
    void AllWordModePicture_Click();
    void AllWordModePicture_MouseMove(int Button, int Shift, double X, double Y);
    void AllWordTextPicture_Click();
    void AllWordTextPicture_MouseDown(int Button, int Shift, double X, double Y);
    void AllWordMainPicture_Click();
    void AllWordMainPicture_MouseDown(int Button, int Shift, double X, double Y);
    void AllWordMainPicture_MouseMove(int Button, int Shift, double X, double Y);
    void TextModePicture_MouseMove(int Button, int Shift, double X, double Y);
    void TextPicture_Click();
    void TextPicture_MouseDown(int Button, int Shift, double X, double Y);
    void MainPicture_Click();
    void MainPicture_MouseDown(int Button, int Shift, double X, double Y);
    void MainPicture_MouseMove(int Button, int Shift, double X, double Y);

private:
    // What the scroll pages' handlers share.
    void ScrollButton_Click(const ScrollPage &p, void (*step)(const ScrollPage &));
    void ScrollThumb_MouseDown(double X, double Y);
    void ScrollThumb_MouseMove(const ScrollPage &p, int Button, double Y);
    void ScrollKeySink_KeyDown(const ScrollPage &p, int KeyCode);
    void ScrollPage_Hover(const ScrollPage &p);
    void ScrollPage_MouseDown(const ScrollPage &p, int Button);

public:
    // ---- textviews/translation_view.cpp ---------------------------------------------------------
    void PointChinese();
    void PointEnglish();
    void PointEnglishChinese();
    void ResetCommand_Click();
    void ChinesePointLabel_MouseDown(int Index, int Button, int Shift, double X, double Y);
    void ChinesePointLabel_MouseUp(int Index, int Button, int Shift, double X, double Y);
    void ChineseTextLabel_MouseDown(int Index, int Button, int Shift, double X, double Y);
    void ChineseTextLabel_MouseUp(int Index, int Button, int Shift, double X, double Y);
    void EnglishTextLabel_MouseDown(int Index, int Button, int Shift, double X, double Y);
    void EnglishTextLabel_MouseUp(int Index, int Button, int Shift, double X, double Y);
    void EnglishTextLabel_DblClick(int Index);
    void HornImage_MouseDown(int Index, int Button, int Shift, double X, double Y);
    void HornImage_MouseUp(int Index, int Button, int Shift, double X, double Y);

private:
    // The reveal mode as a number, and the looks of every sentence by it.
    bool RevealModeIs(int a, int b) const;
    void ApplyRevealMode(int mode);
    void ChineseLine_MouseDown();
    void ChineseLine_MouseUp(int Index);

public:

    // ==== practice modes (practice/) =============================================================

    // ---- practice/practice_design.cpp, practice/results_panel_design.cpp ------------------------
private:
    void DesignPractice();
    void DesignWordFillIn();
    void DesignResultsPanel();

public:
    // ---- practice/dictation_test.cpp ------------------------------------------------------------
    void WriteWordText_Change();
    // Reveals the blank just done and lays the box over the next one; with none left the box
    // hides and the sentence's dictation ends.
    void NextWriteWord();
    void BlanklessEndTimer_Timer();
    void WriteRestCommand_Click();
    void Command2_Click();
    void Command3_Click();
    void WriteReadCommand_Click();
    // The dictation box takes the focus while it is there, in the dictation test.
    void FocusDictationBox();
    void WriteSet6_Click();
    // The progress strip: "done / total", the strip's place, the bar's fill and the icon.
    void RefreshWriteProgress();
    void SetProgressPos();
    // An input box as wide as its text in its own font, at least as wide as "W".
    void SizeInputBox(tk::TextBox &box);
    void DeductScore(practice::Deduction event);

    // ---- practice/dictation_sentence_end.cpp ----------------------------------------------------
    void EndSentenceDictation();
    // WriteCountLabel from the records in memory.
    void CountWriteDone();

    // ---- practice/dictation_results.cpp ---------------------------------------------------------
    // The book's results file into LessonResultsRichTextBox, noting whether it could be read.
    void LoadResultsText();
    // Whether the file could be written; a failure is told unless the caller tells it itself.
    bool SaveResultsText(const practice::ResultsText &results, bool tellFailure = true);
    // Whether the results text may be written back: read from its file, and a results list.
    bool ResultsWritable(const practice::ResultsText &results) const;
    // Whether the book has a results file: one that is there but not writable is damaged.
    bool ResultsFileExists() const;
    // The current lesson's entry marked completed or open, and the file saved when it changed;
    // a damaged results file is told of and left as it is.
    void SetLessonResult(bool completed);
    void ShowResults();
    // The panel centred on the window, each size taken in whole twips and halved.
    void CentreResults();
    void Image1_Click();
    // The three close buttons of the panel.
    void CloseResults();
    void SenList_MouseUp(tk::ListBox &list, const QString &emptyText);
    void List1_MouseUp(int Button, int Shift, double X, double Y);
    void List2_MouseUp(int Button, int Shift, double X, double Y);
    void ClearResultsCommand_Click();
    // The lesson's done flags emptied, saved and shown; its results entry opened as well unless
    // the book clear opens every entry itself.
    void ClearLessonResults(bool markEntry);
    void ClearBookResultsCommand_Click();
    void Option1_Click();
    void Option2_Click();

    // ---- practice/free_spelling.cpp -------------------------------------------------------------
    void MaskSentence();
    void WriteText_KeyPress(int &KeyAscii);
    void CueEnglishCommand_Click();
    void CueChineseCommand_Click();
    void EnglishCheckImage_Click();
    void ChineseCheckImage_Click();
    void WriteSenEnglishLabel_Click();
    void WriteSenChineseLabel_Click();
    void WriteSenPlayCommand_Click();
    // 1 free spelling, 2 the dictation test: the panel, the tab and both menus' marks.
    void SetDictationKind(int kind);
    void WordMode1_Click();
    void PenMode2_Click();

    // ---- practice/sentence_recall.cpp -----------------------------------------------------------
    // The hint machinery, on the word label CueWordIndex.
    void ClickWordCue();
    void ShowClickWord();
    void ClickWordHover();
    bool IsCueWord(int i) const;
    // Word label i covered (a grey box) or uncovered on the recall panel.
    void SetRecallLook(int i, bool covered);
    // The hint rows back to their placeholders; the meaning row emptied unless kept.
    void ResetCueRows(bool keepMeaning);
    void LookUpCueWord();
    void ShowWordCue();
    // Under the word; whether it had to be pulled in from the window's right edge.
    bool PlaceWordCue();
    void ClickWordLabel_MouseUp(int Index, int Button, int Shift, double X, double Y);
    void ClickWordLabel_DblClick(int Index);
    void ClickWordLabel_MouseMove(int Index, int Button, int Shift, double X, double Y);
    void ClickWordModePicture_Click();
    void CueFristLabel_Click();
    void WordReadLabel_Click();
    void CuePronLabel_Click();
    void CueWordTextLabel_Click();
    void WordReadCommand_Click();
    void WordRestCommand_Click();

    // ---- practice/word_lookup.cpp ---------------------------------------------------------------
    // Fills WordPicture for FindWord and places it at the pointer; it stays hidden or shown.
    void LookUpWord();
    void WebWordFindLabel_MouseDown(int Button, int Shift, double X, double Y);
    void WebWordFindLabel_MouseUp(int Button, int Shift, double X, double Y);

    // ---- practice/sentence_study.cpp ------------------------------------------------------------
    void SenWordLabel_Click(int Index);
    // Whether the token GetSenWord found carries its "$" pair (a word that can be looked up and
    // marked).
    bool TokenHasDictWord() const;
    // A click on word label Index of a sentence panel: GetSenWord for it, and whether it is a
    // word with its dictionary form.
    bool TakeClickedWord(const tk::ControlArray<tk::Label> &labels, int Index);
    // The note box filled for the current sentence, and an edit of it written into the record of
    // the sentence it was filled for; every refill of the box and every way out of the lesson
    // commits first.
    void FillSenNote(const QString &note);
    void CommitSenNote();
    void SenNoteText_LostFocus();
    void SenNoteText_KeyPress(int &KeyAscii);
    void SenNoteText_Change();
    void SenNoteText_Click();
    // The placeholder and its label.
    void NoneNotePicture_Click();
    // The show-Chinese switch of the panel, shared with its menu item.
    void ToggleSenChinese();
    void SenChineseCheckImage_Click();
    // The Chinese line and the panel itself only close the look-up pop-up.
    void SenPanel_Click();
    void SenCopyTo();

    // ---- practice/word_fill_in.cpp --------------------------------------------------------------
    // The blank of the current sentence chosen and shown, with the counter and the buttons.
    void SetCurrentWord();
    // The sentence of the key word at CurrentWordLabelIndex made current, paused at its start,
    // and that key word shown as the blank.
    void GotoCurrentWord();
    // The cue row by the options, the word read when asked, the box laid over word
    // CurrentWordNum.
    void ShowCurrentWord();
    void SetCue();
    void SetWordCommand();
    // Whether CurrentWordNum names a word of the current sentence.
    bool HasFillInWord() const;
    // A fresh dictionary look-up of the blank's word (the pop-up stays as it is); false, nothing
    // looked up, when the sentence has no blank.
    bool LookUpFillInWord();
    void Command1_Click();
    void Command5_Click();
    void Command6_Click();
    void Command9_Click();
    void Command7_Click();
    void Command8_Click();
    void CurrentWordWriteText_Change();
    void CurrentWordWriteText_KeyPress(int &KeyAscii);
    void SetTheWord_Click();
    void CurrentWordChinese_Click();
    void CurrentWordRead_Click();
    void CurrentWordPron_Click();
    void CurrentWordEnglish_Click();

private:
    // The tokens of the current sentence as the choice of the blank sees them.
    std::vector<practice::FillInToken> FillInTokens() const;
    // The panel without a blank: every word shown, no box, no cue, nothing to write or read.
    void ClearFillInBlank();
    // Every word of the sentence shown on the panel, no underline.
    void ShowEveryFillInWord();
    // The counter and 下一词 / 上一词 for the blank at CurrentWordLabelIndex; the counter is put
    // back at the right edge only when asked.
    void ShowWordCounter(bool placeCounter);
    // 下一词 and 上一词 to the key word at full-text label `label` (0: there is none).
    void StepToKeyWord(int label);
    // The box's text set by the window itself, the caret at its end.
    void SetFillInText(const QString &text, bool silent);
    // A cue switched by its menu item: filled from a fresh look-up of the blank, or emptied.
    void ToggleCue(tk::Menu &item, tk::Label &cue, const tk::Label &source);

public:
    // ==== window sizing (sizing/) ================================================================

    // ---- sizing/sizing_design.cpp ---------------------------------------------------------------
private:
    void DesignSizing();

public:
    // ---- sizing/layout_passes.cpp ---------------------------------------------------------------
    void MaxCommand_Click();
    void NormalCommand_Click();

    // ---- sizing/window_skin.cpp -----------------------------------------------------------------
    // The height in pixels of the task bar along the screen's bottom edge.
    short GetTaskbarHeight();
    // The window's place on the screen and its picture at its size; the maximised layout's edge
    // tiles and corners; the title buttons.
    void PlaceWindow(WindowLayout layout);
    void LaySkinTiles();
    void PlaceTitleButtons(WindowLayout layout);

    // ---- sizing/panel_frames.cpp ----------------------------------------------------------------
    // The panel frames, a group each; each pass runs them in its own order.
    void FrameTranslationPanel(WindowLayout layout);
    void FrameTranslationPage(WindowLayout layout);
    void FrameViewOutline(WindowLayout layout);
    void FrameFullTextView();
    void FrameReadingRow(WindowLayout layout);
    void FrameTranslationRow(WindowLayout layout);
    void FrameVersionLine(WindowLayout layout);
    void FrameSentencePanels(WindowLayout layout);
    void FrameReadAfterPanel(WindowLayout layout);
    void FrameSpellingPanel(WindowLayout layout);
    void FrameLinkStrip(WindowLayout layout);
    void FrameChineseToggle(WindowLayout layout);
    void FrameMediaPanel(WindowLayout layout);

    // ---- sizing/text_relayout.cpp ---------------------------------------------------------------
    // A button never shown, called as a procedure: the full text and the translation view laid
    // out anew after a font step.
    void Command13_Click();
    void RestackTranslationView();
    // The one-sentence panels' lines: the English ones before the full text's layout, what
    // hangs under the Chinese ones after it.
    void RelaySentenceLines();
    void RelayChineseLines();

    // ---- sizing/panel_contents.cpp --------------------------------------------------------------
    void LayPanelContents(WindowLayout layout);
    void PlaceFillInWord();

    // ---- sizing/font_steps.cpp ------------------------------------------------------------------
    void Command10_Click();
    void Command11_Click();
    void FontStep(int direction);
};
