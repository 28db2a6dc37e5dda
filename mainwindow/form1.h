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

    // ---- stand-ins for procedures whose subsystems arrive later -------------------------------
    void ReadSetDat();
    QString SetDatField(int n) const;
    void ApplySetDatAllChinese();
    void ApplySetDatOffsets();
    void ApplySetDatWriteMode();
    void VoiceSetPosition();
    void VoicePlay();
    void VoicePause();
    void MaskSentence();
    void UpdateScrollBars();
    void TextScrollToSen();
    void AllWordScrollToWord();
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
