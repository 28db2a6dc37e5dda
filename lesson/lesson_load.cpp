// Opening a lesson: its file read into the records, or, when the file is missing or cannot be
// read, the previous lesson kept with its tree node selected again.
#include "mainwindow/form1.h"

#include "lesson/lesson_format.h"
#include "toolkit/paths.h"

void Form1::LoadLesson()
{
    StandInCalls << QStringLiteral("LoadLesson");
    const QString path = tk::appPath(QStringLiteral("\\Book\\%1\\%2.dat").arg(BookName).arg(LessonNum));
    const bool read = !BookName.isEmpty() && !path.isEmpty() && LessonRichTextBox.loadFile(path);
    const QString text = read ? LessonRichTextBox.text() : QString();
    const lesson::LessonTextCheck check = lesson::CheckLessonText(text);
    if (!read || !check.accepted) {
        LessonNodeIndex = LastLessonNodeIndex;
        LessonNum = LastLessonNum;
        BookName = LastBookName;
        TreeView1.setSelectedItem(LessonNodeIndex);
        return;
    }
    LastLessonNodeIndex = LessonNodeIndex;
    LastLessonNum = LessonNum;
    LastBookName = BookName;

    LessonText = text;
    LessonTextLen = static_cast<int>(text.size());
    BasicLabel.unloadAll();
    const QStringList records = lesson::SplitLessonText(text);
    for (int i = 1; i <= records.size(); ++i) {
        BasicLabel.load(i);
        BasicLabel[i].setCaption(records[i - 1]);
    }
    SenCountLabel.setCaption(QString::number(records.size()));
    WriteCountLabel.setCaption(QString::number(lesson::DoneCount(records)));
    LessonLoaded = true;
    LoadedBookName = BookName;
    LoadedLessonNum = LessonNum;

    if (tk::Node *node = TreeView1.nodes().item(LessonNodeIndex)) {
        const QString full = node->fullPath();
        const qsizetype sep = full.indexOf(QLatin1Char('\\'));
        const QString title = sep < 0 ? full : full.mid(sep + 1);
        for (int i : {13, 7, 1, 45}) {
            if (!Label1.exists(i)) {
                Label1.load(i);
            }
            Label1[i].setCaption(title);
        }
    }
    SenIndex = (LastSenIndex >= 1 && LastSenIndex <= records.size()) ? LastSenIndex : 1;
    LastSenIndex = SenIndex;
}
