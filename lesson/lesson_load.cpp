// Opening a lesson: its file read into the records and the display elements, its recording
// opened, the book's results loaded, the full text laid out and the start sentence shown in
// every panel in the current mode; or, when the file is missing, cannot be read or holds no
// sentence, the open lesson kept exactly as it is, its reading under way included, with its
// tree node selected again.
#include "mainwindow/form1.h"

#include "core/lesson_format.h"
#include "core/paths.h"
#include "core/recording.h"
#include "core/results_file.h"
#include "core/values.h"
#include "mainwindow/check_pictures.h"
#include "toolkit/modal.h"

#include <QFileInfo>

namespace {

bool fileExists(const QString &relativePath)
{
    const QString path = tk::appPath(relativePath);
    return !path.isEmpty() && QFileInfo(path).isFile();
}

} // namespace

void Form1::EnableLessonControls(bool on)
{
    tk::Control *const controls[] = {
        &SenBegainCommand,    &SenBackCommand,      &SenNextCommand,      &SenPlayCommand,       &SenNoteText,
        &VoiceBegainCommand,  &VoiceBackCommand1,   &VoiceNextCommand,    &SoftwareVoiceCommand, &WriteSenBegainCommand,
        &WriteSenBackCommand, &WriteSenNextCommand, &WriteSenPlayCommand, &WordBegainCommand,    &WordBackCommand,
        &WordNextCommand,     &WordReadCommand,     &WriteBegainCommand,  &WriteBackCommand,     &WriteNextCommand,
        &WriteReadCommand,    &VideoBegainCommand,  &VideoBackCommand,    &VideoNextCommand,     &VideoReadCommand,
        &VideoPauseCommand,   &AllReadCommand,      &VideoPlayCommand,    &WriteRestCommand,     &WordRestCommand,
        &ResetCommand,
    };
    for (tk::Control *c : controls)
        c->setEnabled(on);
    NoLessonLabel.setVisible(!on);
    if (on)
        return;
    // The fill-in buttons follow the lesson's key words, and there are none; the note's
    // placeholder would invite typing into a box that has no sentence to keep it.
    SetWordCommand();
    Command7.setEnabled(false);
    NoneNotePicture.setVisible(false);
    PlaceNoLessonLabel();
}

void Form1::PlaceNoLessonLabel()
{
    if (!LearnMode::isValid(ModeIndex))
        return;
    // Where each panel's first line of the sentence begins, in its own container.
    struct Place {
        tk::Container *container;
        double left, top;
    };
    const Place places[] = {
        {nullptr, 0, 0},
        {&AllWordMainPicture, 525, 140},
        {&SenModePicture, 405, 675},
        {&MainPicture, 515, 135},
        {&WriteWordModePicture, 405, 675},
        {&Picture2, 360, 45},
        {&VoiceModePicture, 405, 900},
        {&WriteModePicture, 1275, 690},
        {&ClickWordModePicture, 405, 675},
        {&CurrentWordModePicture, 405, 675},
    };
    const Place &p = places[ModeIndex];
    NoLessonLabel.setContainer(p.container);
    // The media panel's subtitle strip is dark.
    NoLessonLabel.setForeColor(ModeIndex == LearnMode::Media ? tk::RGB(255, 255, 255) : tk::RGB(0, 0, 0));
    NoLessonLabel.move(p.left, p.top, NoLessonLabel.width(), NoLessonLabel.height());
    NoLessonLabel.zOrder(0);
    // The strip must stand below the video area, which the default engine's player window
    // covers from outside, and be tall enough for the hint.
    if (ModeIndex == LearnMode::Media) {
        SetEnglishSubtitleStrip();
        StackMediaPanel();
    }
}

void Form1::LoadLesson()
{
    // Whether the lesson can be opened is decided before anything changes. A missing file,
    // one that cannot be read and one without a sentence all keep the lesson that is open,
    // exactly as it is: its sentence, its pages and its reading under way. Read into a store of
    // its own, so a refused file leaves nothing behind.
    tk::RichTextStore file;
    const QString path = BookName.isEmpty()
                             ? QString()
                             : tk::appPath(QStringLiteral("\\Book\\%1\\%2.dat").arg(BookName).arg(LessonNum));
    const bool readable = !path.isEmpty() && file.loadFile(path);
    const QString text = readable ? file.text() : QString();
    if (!readable || !lesson::CheckLessonText(text).accepted) {
        LessonNodeIndex = LastLessonNodeIndex;
        LessonNum = LastLessonNum;
        BookName = LastBookName;
        // The click asked for sentence 1 of the refused lesson; the open one stays where it is,
        // and that is also what the next save of the settings records.
        if (LessonLoaded)
            LastSenIndex = SenIndex;
        TreeView1.setSelectedItem(LessonNodeIndex);
        return;
    }

    // A note being written belongs to the lesson that is open: it reaches that lesson's file
    // before the new one replaces the records.
    CommitSenNote();

    // The previous lesson's reading stops before anything changes: a tick while the new lesson
    // is half open (the missing-recording box is modal, and timers tick under it) would step the
    // old lesson's elements and could save its records under the new lesson's name.
    ReadTimer.setEnabled(false);
    AllReadTimer.setEnabled(false);
    for (tk::Timer *t : {&Timer3, &Timer4, &Timer5, &Timer6, &Timer7})
        t->setEnabled(false);

    // Every load starts with the media panel's play button hidden.
    VideoReadCommand.setVisible(false);
    VideoPauseCommand.setVisible(true);

    // The lesson a later open that is refused goes back to.
    LastLessonNodeIndex = LessonNodeIndex;
    LastLessonNum = LessonNum;
    LastBookName = BookName;

    // Both pages at their tops, with the widths the new lines wrap in.
    MoveImage.setTop(255);
    MainPicture.move(0, 0, TextPicture.width() - 300, MainPicture.height());
    AllWordMainPicture.move(0, 0, AllWordTextPicture.width() - 300, AllWordMainPicture.height());
    AllWordMoveImage.setTop(255);
    TextLineWidth = static_cast<float>(MainPicture.width() - EnglishTextLabel[0].left() - 60);

    // The records are read from the first "*" to the last; what stands around them is
    // no record, and is kept for the saves.
    const lesson::LessonFrame frame = lesson::FrameLessonText(text);
    LessonRichTextBox.setText(text);
    LessonText = frame.body;
    LessonTextBefore = frame.before;
    LessonTextAfter = frame.after;

    // The recording by the book's sound rule; a grouped book's lesson outside its table
    // has none.
    VoiceSet();
    const QString recording = lesson::RecordingOf(BookName, LessonNum);
    VoiceFile = recording.isEmpty() ? QString() : tk::appPath(recording);
    VoiceOpen();

    // The load goes on once the learner has closed the box.
    if (const auto notice = lesson::MissingRecordingMessage(BookName, LessonNum, fileExists))
        tk::MsgBox(notice->text, tk::vbOKOnly | tk::vbInformation, notice->title);

    // The done count grows while the elements are built.
    WriteCountLabel.setCaption(QStringLiteral("0"));

    // The title: the node's path after the book.
    QString title;
    if (tk::Node *node = TreeView1.nodes().item(LessonNodeIndex)) {
        const QString full = node->fullPath();
        const qsizetype sep = full.indexOf(QLatin1Char('\\'));
        title = sep < 0 ? full : full.mid(sep + 1);
    }
    Label1[Label1Index::TranslationTitle].setCaption(title);
    Label1[Label1Index::LessonTitle].setCaption(Label1[Label1Index::TranslationTitle].caption());
    Label1[Label1Index::FullTextTitle].setCaption(Label1[Label1Index::TranslationTitle].caption());
    Label1[Label1Index::MediaTitle].setCaption(Label1[Label1Index::FullTextTitle].caption());
    LessonTitleListed = !UntitledLessonNodes.contains(LessonNodeIndex);

    // The book's results: a missing or unreadable file gives none, never the previous
    // book's.
    List3.clear();
    LoadResultsText();
    for (const QString &line : practice::ResultsText::parse(LessonResultsRichTextBox.text()).lessonLoadLines())
        List3.addItem(line);

    LessonTextLen = static_cast<int>(LessonText.size());
    SenCountLabel.setCaption(QString::number(lesson::SplitLessonText(LessonText).size()));
    // The note box still shows the previous lesson's note: the display binds it again.
    NoteBoundSen = 0;
    BuildLessonElements();
    LessonLoaded = true;
    EnableLessonControls(true);
    LoadedBookName = BookName;
    LoadedLessonNum = LessonNum;

    // The full text's layout by its show-Chinese option; the tip to double-click for the Chinese
    // only stands while the Chinese is hidden.
    const bool chinese = !tk::textEqualsNumber(AllChineseCheck, 0);
    loadCheckPicture(AllChineseCheckImage, CheckPicture::Check, chinese);
    ApplyFullTextLayout();
    if (chinese)
        TipPicture.setVisible(false);
    UpdateScrollBars();

    // The start sentence; the display then sets the buttons fully from it.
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

    // The dictation progress: the fill slides in from the left, out of sight with
    // nothing done and filling the bar with every sentence done.
    RefreshWriteProgress();

    const lesson::MediaRange range = lesson::MediaRangeOf(
        LessonText, SenStart, Option3.value() ? lesson::EngineUnit::Milliseconds : lesson::EngineUnit::Seconds);
    MediaStart = range.MediaStart;
    MediaLength = range.MediaLength;

    // Revealed sentences are covered again.
    if (tk::textEqualsNumber(PointMode, 1))
        PointChinese();
    else if (tk::textEqualsNumber(PointMode, 2))
        PointEnglish();
    else if (tk::textEqualsNumber(PointMode, 3))
        PointEnglishChinese();

    WriteText.setText(QString());

    // Media mode plays on from the opened sentence.
    if (ModeIndex == LearnMode::Media) {
        ReadTimer.setEnabled(false);
        AllReadTimer.setEnabled(true);
        VideoReadCommand.setVisible(true);
        VideoPauseCommand.setVisible(false);
        VoiceSetPosition();
        VideoReadCommand_Click();
    }

    // The markers are new: the tip is filled afresh for whichever the pointer comes to first.
    TipSenIndex = 0;
    Picture5.setVisible(false);
    SetPos();
    SetCurrentWord();
    SetWordCommand();
    SetAllSetPos();

    Picture13.setLeft(width() - Picture13.width() - 700);
    Picture13.setTop(1800);
    Picture14.setLeft(width() - Picture14.width() - 600);

    // A sentence without blanks shown while the lesson opened is not judged: only a step in the
    // dictation test ends its dictation.
    BlanklessEndTimer.setEnabled(false);

    // Sentence numbers or speaker icons in the full text, by the number switch's caption.
    if (Form2.ShowIndex.enabled()) {
        const bool numbers = Form2.ShowIndex.caption() == QStringLiteral("隐藏句子序号");
        for (int i = 1; i <= n; ++i) {
            if (tk::Label *l = SenNumLabel.at(i))
                l->setVisible(numbers);
            if (tk::Image *img = AllVoiceImage.at(i))
                img->setVisible(!numbers);
        }
    }
}
