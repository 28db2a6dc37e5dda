// What the lesson core keeps on the main window: the lesson tree, the in-memory lesson and the
// current position, and the word-label pools of the sentence panels.
#pragma once

#include "core/richtext.h"
#include "toolkit/controlarray.h"
#include "toolkit/label.h"
#include "toolkit/line.h"
#include "toolkit/treeview.h"

#include <QSet>
#include <QString>

struct LessonCoreState {
    // The lesson tree and the hidden text stores it and the lesson are read through.
    tk::TreeView TreeView1;
    tk::ImageList ImageList1;
    tk::RichTextStore BookListRichTextBox;
    tk::RichTextStore LessonRichTextBox;
    // The lesson nodes that their book's list gives no title, shown by their number. Such a
    // title is no key of the book's results, where it could be another lesson's entry.
    QSet<int> UntitledLessonNodes;
    // Whether the open lesson's title is its book list's own.
    bool LessonTitleListed = false;
    // Until a lesson opens, the current panel says where its sentence will stand.
    tk::Label NoLessonLabel;

    // The loaded lesson: record i is the caption of BasicLabel(i).
    tk::ControlArray<tk::Label> BasicLabel{QStringLiteral("BasicLabel")};
    tk::Label SenCountLabel;
    tk::Label WordCountLabel;
    tk::Label WriteCountLabel;
    // The key-word colour is this hidden label's back colour.
    tk::Label Label6;
    // The records' part of the lesson file, from its first "*" to its last; what stands around
    // it in the file is kept aside, verbatim, and written back around it by every save.
    QString LessonText;
    int LessonTextLen = 0;
    QString LessonTextBefore;
    QString LessonTextAfter;
    // The lesson the records belong to, taken when it was opened: saves go there even when the
    // tree has moved on since.
    bool LessonLoaded = false;
    QString LoadedBookName;
    int LoadedLessonNum = 0;

    // The current position.
    int LessonNodeIndex = 0;
    int LastLessonNodeIndex = 0;
    QString LastBookName;
    int LastLessonNum = 0;
    QString BookName;
    int LessonNum = 0;
    int SenIndex = 0;
    int LastSenIndex = 0;
    QString ListBookName;
    // Media mode plays on from MediaStart to MediaStart + MediaLength (the end of the lesson's
    // last sentence), in the engine's unit.
    double MediaStart = 0;
    double MediaLength = 0;

    // The current sentence as the display read it from its record.
    QString SenNote;
    QString SenWriteDone;
    // The full-text label just before the current sentence's first token (its predecessor's
    // end marker; 0 for sentence 1).
    int SenLabelBase = 0;
    // Wrap widths of the one-sentence panels, taken from the translation viewport.
    float SenLineWidth = 0;
    float WriteLineWidth = 0;

    // Mouse moves counted for the hover focus of the tree and the two text views.
    int TreeHoverCount = 0;
    int TextHoverCount = 0;
    int AllHoverCount = 0;

    // The word-label pools: 200 elements each, made once at start. Element k of every pool is
    // token k of the current sentence.
    tk::ControlArray<tk::Label> SenWordLabel{QStringLiteral("SenWordLabel")};
    tk::ControlArray<tk::Label> ClickWordLabel{QStringLiteral("ClickWordLabel")};
    tk::ControlArray<tk::Line> ClickWordLine{QStringLiteral("ClickWordLine")};
    tk::ControlArray<tk::Label> WriteWordLabel{QStringLiteral("WriteWordLabel")};
    tk::ControlArray<tk::Line> WriteWordLine{QStringLiteral("WriteWordLine")};
    tk::ControlArray<tk::Label> VideoWordLabel{QStringLiteral("VideoWordLabel")};
    tk::ControlArray<tk::Label> CurrentWordSenLabel{QStringLiteral("CurrentWordSenLabel")};
    tk::ControlArray<tk::Line> CurrentWordSenLine{QStringLiteral("CurrentWordSenLine")};
    int SenWordCount = 0;
    int SenWordIndex = 0;
    QString SenWord;
    int WordTokenPos = 0;
    int WordLabelIndex = 0;
};

inline constexpr int kWordPoolSize = 200;
