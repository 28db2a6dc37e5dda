// The one save step of every edit: the records put back into the lesson file.
#include "mainwindow/form1.h"

#include "core/paths.h"
#include "toolkit/modal.h"

void Form1::SaveLesson()
{
    // Nothing is loaded: there is no file the records could belong to.
    if (!LessonLoaded)
        return;
    QString text = QStringLiteral("*");
    for (int i = 1; i <= BasicLabel.ubound(); ++i) {
        if (const tk::Label *record = BasicLabel.at(i))
            text += record->caption() + QLatin1Char('*');
    }
    LessonText = text;
    LessonRichTextBox.setText(LessonTextBefore + LessonText + LessonTextAfter);
    // The lesson that was opened, not whatever the tree shows by now.
    const QString path = tk::appPath(QStringLiteral("\\Book\\%1\\%2.dat").arg(LoadedBookName).arg(LoadedLessonNum));
    if (path.isEmpty() || !LessonRichTextBox.saveFile(path))
        tk::MsgBox(QStringLiteral("本课无法保存，您的笔记、生词标记和听写记录没有写入课文文件。\r\n"
                                  "请检查磁盘空间以及课文文件是否为只读。"),
                   tk::vbOKOnly | tk::vbExclamation, QStringLiteral("提示"));
}
