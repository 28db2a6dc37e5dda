// kolvane's main window. It owns nearly all of the program's state: each subsystem keeps its
// elements and variables in its own struct, and defines its handlers and procedures as
// members of this class in its own folder.
#pragma once

#include "lesson/lesson_state.h"
#include "mainwindow/form2.h"
#include "mainwindow/mainwindow_state.h"
#include "playback/playback_state.h"
#include "practice/practice_state.h"
#include "textviews/textviews_state.h"
#include "toolkit/form.h"

#include <QStringList>
#include <array>
#include <functional>

class Form1 : public tk::Form,
              public MainWindowState,
              public LessonCoreState,
              public PlaybackState,
              public TextViewsState,
              public PracticeState {
public:
    Form1();
    ~Form1() override;

    // The option menus, never shown.
    ::Form2 Form2;

    // ---- main window: start-up --------------------------------------------------------------
    void Form1_Load();
    void load() override { Form1_Load(); }
    void SetFocusTimer_Timer();
    void WinTimer_Timer();

    // ---- lesson core -------------------------------------------------------------------------
    void GetBookLesson();
    void LoadBookList();
    void BuildLessonTree();
    void TreeView1_NodeClick(tk::Node &node);
    void TreeView1_MouseMove(int button, int shift, double x, double y);
    void SaveLesson();
    void LoadLesson();
    void BuildLessonElements();
    void ShowSen();
    void SetSenWord();
    void MoveSenWord();
    void GetSenWord();
    // The English subtitle strip: its toggle picture and its height from the last label.
    void SetEnglishSubtitleStrip();
    // The Back and Next buttons of the five sentence panels, in the order they are set.
    std::array<tk::CommandButton *, 5> backButtons();
    std::array<tk::CommandButton *, 5> nextButtons();

    // ---- lesson core: the shared sentence steps ------------------------------------------------
    void SenBegainCommand_Click();
    void SenNextCommand_Click();

    // ---- playback ----------------------------------------------------------------------------
    void SetPos();

    // ---- playback: the two engines, word sounds and the reading loop -------------------------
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
    // Creates the default engine's player windows; WmpEnable tells whether it worked.
    void LoadVideoForm();
    // Destroys them (the switch to the backup engine).
    void UnloadPlayerWindows();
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
    void Timer5_Timer();
    void AllReadTimer_Timer();
    // The main player of the default engine, or nullptr while its window does not exist.
    media::Player *mainPlayer() const;
    media::Player *smallVideoPlayer() const;
    media::Player *wordPlayer() const;
    // Wires the playback timers to their handlers as the window is built.
    struct PlaybackWiring {
        explicit PlaybackWiring(Form1 &form);
    } PlaybackWiring_{*this};

    // ---- practice ----------------------------------------------------------------------------
    void NextWriteWord();

    // ---- stand-ins for procedures whose subsystems arrive later -------------------------------
    void ReadSetDat();
    QString SetDatField(int n) const;
    void ApplySetDatAllChinese();
    void ApplySetDatOffsets();
    void ApplySetDatWriteMode();
    void MaskSentence();
    void SetCurrentWord();
    void SetWordCommand();
    void WriteRestCommand_Click();
    void RefreshWriteProgress();
    void ShowEnglishChineseCommand_Click();
    void OnlyShowEnglishCommand_Click();
    void ShowTextModeCommand_Click();
    void UpdateScrollBars();
    void TextScrollToSen();
    void AllWordScrollToWord();
    void SetAllSetPos();
    void ApplyMode();
    void SetModeFocus();

    // Names of the stand-ins in the order they ran, so the start-up order can be checked.
    QStringList StandInCalls;

private:
    void DesignMainWindow();
    void DesignLessonCore();
    void DesignPlayback();
    void DesignTextViews();
    void DesignPractice();

    QStringList SetDatFields;
};
