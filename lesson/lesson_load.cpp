// Opening a lesson: its file read into the records and the display elements, the full text
// laid out and the start sentence shown in every panel; or, when the file is missing or cannot
// be read, the previous lesson kept with its tree node selected again. The recording, the
// results and the dictation progress come with their subsystems.
#include "mainwindow/form1.h"

#include "lesson/lesson_format.h"
#include "toolkit/paths.h"
#include "toolkit/values.h"

namespace {

// The books whose full text without Chinese is laid out as running paragraphs.
bool isTextModeBook(const QString &book)
{
    return book == QStringLiteral("新概念英语第二册") || book == QStringLiteral("新概念英语第三册") ||
           book == QStringLiteral("新概念英语第四册");
}

} // namespace

void Form1::LoadLesson()
{
    StandInCalls << QStringLiteral("LoadLesson");
    // 1. Every load starts with the media panel's play button hidden.
    VideoReadCommand.setVisible(false);
    VideoPauseCommand.setVisible(true);

    // 2. A missing, unreadable or refused file keeps the lesson that is open.
    const QString path = tk::appPath(QStringLiteral("\\Book\\%1\\%2.dat").arg(BookName).arg(LessonNum));
    const bool read = !BookName.isEmpty() && !path.isEmpty() && LessonRichTextBox.loadFile(path);
    const QString text = read ? LessonRichTextBox.text() : QString();
    const lesson::LessonTextCheck check = lesson::CheckLessonText(text);
    if (!read || !check.accepted) {
        LessonNodeIndex = LastLessonNodeIndex;
        LessonNum = LastLessonNum;
        BookName = LastBookName;
        TreeView1.setSelectedItem(LessonNodeIndex);
        if (LessonLoaded) {
            SetPos();
            SetCurrentWord();
            SetWordCommand();
            SetAllSetPos();
        }
        return;
    }

    // 3.
    LastLessonNodeIndex = LessonNodeIndex;
    LastLessonNum = LessonNum;
    LastBookName = BookName;

    // 4-5. Both pages at their tops, with the widths the new lines wrap in.
    MoveImage.setTop(255);
    MainPicture.move(0, 0, TextPicture.width() - 300, MainPicture.height());
    AllWordMainPicture.move(0, 0, AllWordTextPicture.width() - 300, AllWordMainPicture.height());
    AllWordMoveImage.setTop(255);
    TextLineWidth = static_cast<float>(MainPicture.width() - EnglishTextLabel[0].left() - 60);

    // 6. The text as read; 10: the done count grows while the elements are built.
    LessonText = text;
    WriteCountLabel.setCaption(QStringLiteral("0"));

    // 11. The title: the node's path after the book.
    if (tk::Node *node = TreeView1.nodes().item(LessonNodeIndex)) {
        const QString full = node->fullPath();
        const qsizetype sep = full.indexOf(QLatin1Char('\\'));
        const QString title = sep < 0 ? full : full.mid(sep + 1);
        for (int i : {13, 7, 1, 45}) {
            if (!Label1.exists(i))
                Label1.load(i);
            Label1[i].setCaption(title);
        }
    }

    // 13-15.
    LessonTextLen = static_cast<int>(text.size());
    SenCountLabel.setCaption(QString::number(lesson::SplitLessonText(text).size()));
    BuildLessonElements();
    LessonLoaded = true;
    LoadedBookName = BookName;
    LoadedLessonNum = LessonNum;

    // 16-17. The full text's layout by its show-Chinese option.
    if (tk::textEqualsNumber(AllChineseCheck, 0)) {
        if (isTextModeBook(BookName))
            ShowTextModeCommand_Click();
        else
            OnlyShowEnglishCommand_Click();
    } else {
        AllChineseCheck = QStringLiteral("1");
        ShowEnglishChineseCommand_Click();
    }
    UpdateScrollBars();

    // 18-20. The start sentence; the display sets the buttons fully from it.
    SenIndex = LastSenIndex;
    const int n = SenCountLabel.caption().toInt();
    for (tk::CommandButton *b : nextButtons())
        b->setEnabled(true);
    if (SenIndex == 1)
        for (tk::CommandButton *b : backButtons())
            b->setEnabled(false);
    if (SenIndex == n)
        for (tk::CommandButton *b : nextButtons())
            b->setEnabled(false);
    ShowSen();
    SenPlaySound();
    ApplyMode();

    // 28.
    SetPos();
    SetCurrentWord();
    SetWordCommand();
    SetAllSetPos();
}
