// The fill-in panel's buttons follow whether the lesson has a key word at all.
#include "mainwindow/form1.h"

#include "core/lesson_format.h"

void Form1::SetWordCommand()
{
    if (!LessonText.contains(lesson::kKeyWordMark)) {
        for (tk::CommandButton *b : {&Command1, &Command5, &Command6, &Command8, &Command9})
            b->setEnabled(false);
        return;
    }
    // 下一词, 上一词 and 填写 are the fill-in word's to set.
    Command6.setEnabled(true);
    Command8.setEnabled(true);
}
