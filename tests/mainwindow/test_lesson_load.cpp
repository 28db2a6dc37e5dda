// Opening a lesson from the tree: the recording each book kind plays and when the learner is
// told it is missing, what the load fills in (results, progress, media range, full-text layout),
// and the lessons that cannot be opened, which leave the open one exactly as it was.
#include "core/book_catalog.h"
#include "core/lesson_format.h"
#include "core/recording.h"
#include "playback_fixture.h"
#include "toolkit/keys.h"
#include "toolkit/modal.h"

#include <QBuffer>
#include <QDir>
#include <QImage>

namespace {

using fixture::EachEngine;
using fixture::Engine;
using fixture::Form1Test;
using fixture::PlaybackTest;
using fixture::lessonText;
using fixture::record;
using Kind = harness::ScriptedModalHost::Kind;

int nodeOf(const QString &book, int lesson)
{
    for (const BookEntry &b : BookCatalog())
        if (b.BookName == book)
            return b.root + lesson;
    return -1;
}

// A click on a lesson's node, as the learner makes it.
void open(Form1 &f, int node)
{
    ASSERT_TRUE(f.TreeView1.setSelectedItem(node)) << node;
    f.TreeView1_NodeClick(*f.TreeView1.nodes().item(node));
}

QString oneSentence()
{
    return lessonText({record("Hello there", "你好", 1, 2), record("Good bye", "再见", 2.5, 3.5)});
}

// The bytes of every lesson file of a book folder, so a test can tell that nothing was written.
QMap<QString, QByteArray> snapshot(const harness::ProgramFolder &folder, const QString &book)
{
    QMap<QString, QByteArray> files;
    const QDir dir(folder.filePath(QStringLiteral("Book/") + book));
    for (const QString &name : dir.entryList(QDir::Files))
        files[name] = folder.readBytes(QStringLiteral("Book/%1/%2").arg(book, name));
    return files;
}

TEST_F(Form1Test, EachBookKindOpensItsRecordingAndTellsWhenItIsMissing)
{
    struct Case {
        const char *book;
        int lesson;
        const char *installed; // recordings of the book that exist, "," between them
        const char *opened;    // the file name VoiceFile ends in
        bool told;
    };
    const Case cases[] = {
        // Grouped books: their group at each edge; the box goes by group file 2 from lesson 4 on.
        {"常用英语会话", 3, "", "1.mp3", false},
        {"常用英语会话", 4, "", "1.mp3", true},
        {"常用英语会话", 18, "2.mp3", "1.mp3", false},
        {"常用英语会话", 19, "2.mp3", "2.mp3", false},
        {"常用英语会话", 72, "2.mp3", "5.mp3", false},
        {"常用英语会话", 73, "1.mp3,5.mp3", "5.mp3", true},
        {"常用英语会话", 105, "2.mp3", "6.mp3", false},
        {"雅思口语900句", 10, "", "1.mp3", true},
        {"雅思口语900句", 11, "2.mp3", "2.mp3", false},
        {"雅思口语900句", 65, "2.mp3", "6.mp3", false},
        {"雅思口语900句", 66, "", "7.mp3", true},
        // Video books: lesson 1 is offered without its video.
        {"走遍美国", 1, "", "1.wmv", false},
        {"走遍美国", 2, "", "2.wmv", true},
        {"纵横美国", 2, "2.wmv", "2.wmv", false},
        // Every other book: its own recording.
        {"英语口语900句", 7, "", "7.mp3", true},
        {"英语口语900句", 7, "7.mp3", "7.mp3", false},
        {"新概念英语第一册", 1, "1.wmv", "1.mp3", true},
    };
    Form1 &f = start();
    for (const Case &c : cases) {
        const QString book = QString::fromUtf8(c.book);
        const QString where = QStringLiteral("%1 %2 [%3]").arg(book).arg(c.lesson).arg(QString::fromUtf8(c.installed));
        folder.remove(QStringLiteral("Sound/") + book);
        for (const QString &file : QString::fromUtf8(c.installed).split(QLatin1Char(','), Qt::SkipEmptyParts))
            folder.writeBytes(QStringLiteral("Sound/%1/%2").arg(book, file), QByteArrayLiteral("ID3"));
        folder.writeGbk(QStringLiteral("Book/%1/%2.dat").arg(book).arg(c.lesson), oneSentence());
        modal().clearRecord();

        open(f, nodeOf(book, c.lesson));

        EXPECT_EQ(f.VoiceFile, folder.filePath(QStringLiteral("Sound/%1/%2").arg(book, QString::fromUtf8(c.opened))))
            << where.toStdString();
        ASSERT_EQ(modal().count(Kind::MessageBox), c.told ? 1 : 0) << where.toStdString();
        if (c.told) {
            EXPECT_EQ(modal().last().title, QStringLiteral("提示"));
            EXPECT_EQ(modal().last().prompt, lesson::MissingRecordingText());
            EXPECT_EQ(modal().last().buttons, tk::vbOKOnly | tk::vbInformation);
        }
        // The load goes on once the box is closed.
        EXPECT_EQ(f.BookName, book) << where.toStdString();
        EXPECT_EQ(f.Label1[Label1Index::LessonTitle].caption(), QStringLiteral("第%1课").arg(c.lesson))
            << where.toStdString();
        EXPECT_EQ(f.SenCountLabel.caption(), QStringLiteral("2")) << where.toStdString();
    }
}

TEST_F(Form1Test, ALessonThatCannotBeOpenedLeavesTheOpenOneAsItWas)
{
    struct Case {
        const char *what;
        std::function<void()> damage;
    };
    const QString third = QStringLiteral("Book/新英语900句/3.dat");
    const Case cases[] = {
        {"missing", [] {}},
        {"a folder in its place", [&] { folder.makeFolder(third); }},
        {"no sentence", [&] { folder.writeGbk(third, QStringLiteral("*")); }},
        {"empty", [&] { folder.writeGbk(third, QString()); }},
        {"not a lesson", [&] { folder.writeGbk(third, QStringLiteral("hello")); }},
    };
    Form1 &f = start();
    f.SenNextCommand_Click();
    ASSERT_EQ(f.SenIndex, 3);
    f.PointMode = QStringLiteral("1");
    for (const Case &c : cases) {
        folder.remove(third);
        c.damage();
        const auto before = snapshot(folder, QStringLiteral("新英语900句"));
        // The sentence is being read, and the learner has typed into the free-spelling box.
        f.SenPlayCommand_Click();
        f.WriteText.setText(QStringLiteral("how are"));
        f.Label1[Label1Index::RevealHint].setCaption(QString());

        open(f, 4);

        EXPECT_EQ(f.LessonNodeIndex, 2) << c.what;
        EXPECT_EQ(f.BookName, QStringLiteral("新英语900句")) << c.what;
        EXPECT_EQ(f.LessonNum, 1) << c.what;
        EXPECT_EQ(f.TreeView1.selectedItem()->index(), 2) << c.what;
        EXPECT_EQ(f.Label1[Label1Index::LessonTitle].caption(), QStringLiteral("第1课")) << c.what;
        EXPECT_EQ(f.Label1[Label1Index::TranslationTitle].caption(), QStringLiteral("第1课")) << c.what;
        EXPECT_EQ(f.SenCountLabel.caption(), QStringLiteral("3")) << c.what;
        EXPECT_EQ(f.SenIndex, 3) << c.what;
        EXPECT_EQ(f.LastSenIndex, 3) << c.what;
        EXPECT_EQ(f.BasicLabel.ubound(), 3) << c.what;
        // Its reading goes on; nothing is laid out, covered, cleared, written or shown.
        EXPECT_TRUE(f.ReadTimer.enabled()) << c.what;
        EXPECT_EQ(static_cast<media::FakeMciDevice &>(*f.MMControl2).mode(), media::MciDevice::Mode::Playing)
            << c.what;
        EXPECT_TRUE(f.Label1[Label1Index::RevealHint].caption().isEmpty()) << c.what;
        EXPECT_EQ(f.WriteText.text(), QStringLiteral("how are")) << c.what;
        EXPECT_EQ(snapshot(folder, QStringLiteral("新英语900句")), before) << c.what;
        EXPECT_EQ(modal().count(Kind::MessageBox), 0) << c.what;
    }
}

// Text around the records (a title line, a last record cut short) is no sentence: the lesson
// opens with the records it has, and every save writes that text back around them unchanged.
TEST_F(Form1Test, ALessonWithTextAroundItsRecordsOpensAndKeepsThatText)
{
    const QString before = QStringLiteral("第三课 对话\r\n");
    const QString after = QStringLiteral("\r\n^Unfinished$unfinished$^#未完");
    const QStringList records = {record("Hello there", "你好", 1, 2), record("Good bye", "再见", 2.5, 3.5)};
    const QString file = QStringLiteral("Book/新英语900句/3.dat");
    folder.writeGbk(file, before + lessonText(records) + after);
    Form1 &f = start();
    open(f, 4);
    ASSERT_EQ(f.LoadedLessonNum, 3);
    EXPECT_EQ(f.SenCountLabel.caption(), QStringLiteral("2"));
    EXPECT_EQ(f.SenEnglishTextLabel.caption(), QStringLiteral("Hello there"));
    EXPECT_EQ(f.LessonText, lessonText(records));
    // The media range ends with the last whole record.
    EXPECT_DOUBLE_EQ(f.MediaStart + f.MediaLength, 3500);

    const lesson::RecordEdit note = lesson::SaveNote(f.BasicLabel[2].caption(), QStringLiteral("bye"), QString());
    ASSERT_TRUE(note.applied);
    f.BasicLabel[2].setCaption(note.record);
    f.SaveLesson();
    EXPECT_EQ(folder.readText(file), before + lessonText({records[0], note.record}) + after);
    // Opened again, it is the same lesson with the same text around it.
    open(f, 2);
    open(f, 4);
    EXPECT_EQ(f.SenCountLabel.caption(), QStringLiteral("2"));
    f.SaveLesson();
    EXPECT_EQ(folder.readText(file), before + lessonText({records[0], note.record}) + after);
}

// A refused click in the middle of a series of readings: the series runs to its end and
// sentence study still moves on by itself afterwards, at the times it would have anyway.
TEST_P(EachEngine, ARefusedLessonKeepsTheRepeatSeriesAndTheAdvance)
{
    const auto run = [&](bool click) {
        Form1 &f = startWith(GetParam());
        f.SenReadCount = 2;
        f.PlayMode = 1;
        f.Timer3.setInterval(500);
        show(f, 2, 1);
        Trace trace(*this, f);
        f.SenPlaySound();
        trace.look();
        trace.run(700); // inside the first reading
        if (click)
            open(f, 4);
        trace.run(1000); // into the pause between the readings
        if (click)
            open(f, 5);
        trace.run(4000);
        EXPECT_EQ(f.SenIndex, 2);
        QStringList events = trace.events;
        form.reset();
        return events;
    };
    const QStringList undisturbed = run(false);
    ASSERT_GE(undisturbed.size(), 5) << undisturbed.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(run(true), undisturbed);
}

TEST_F(Form1Test, AMissingSavedLessonAtStartOpensNothingAndRunsNoLessonStep)
{
    folder.writeGbk(QStringLiteral("SETTING/Set.dat"), fixture::setDat({{1, "4"}, {3, "5"}}));
    Form1 &f = start();
    EXPECT_FALSE(f.LessonLoaded);
    EXPECT_TRUE(f.BookName.isEmpty());
    EXPECT_EQ(f.TreeView1.selectedItem()->index(), 4);
    // No fill-in word was chosen: the counter never got a caption.
    EXPECT_TRUE(f.Label1[Label1Index::FillInCounter].caption().isEmpty());
    // Neither media mode's play nor the translation view's covering ran.
    EXPECT_FALSE(f.AllReadTimer.enabled());
    EXPECT_FALSE(f.VideoPauseCommand.visible());
    EXPECT_TRUE(f.Label1[Label1Index::RevealHint].caption().isEmpty());
    EXPECT_EQ(modal().count(Kind::MessageBox), 0);
    // The first lesson the learner then opens is loaded as usual.
    open(f, 3);
    EXPECT_TRUE(f.LessonLoaded);
    EXPECT_EQ(f.Label1[Label1Index::LessonTitle].caption(), QStringLiteral("第2课"));
}

// Without a lesson the window still shows the saved mode's panel under its tab marker, so the
// learner sees where a lesson will open.
TEST_F(Form1Test, AMissingSavedLessonAtStartShowsTheSavedModesPanel)
{
    for (int mode = 1; mode <= 9; ++mode) {
        SCOPED_TRACE(mode);
        folder.writeGbk(QStringLiteral("SETTING/Set.dat"),
                        fixture::setDat({{1, "4"}, {3, QString::number(mode)}, {33, ""}}));
        Form1 &f = start();
        ASSERT_FALSE(f.LessonLoaded);
        const auto panels = fixture::panelsByMode(f);
        for (int m = 1; m <= 9; ++m)
            EXPECT_EQ(panels[m]->visible(), m == mode) << "panel " << m;
        EXPECT_EQ(f.CurrentSelectImage.left(), f.TabImage[mode].left());
        EXPECT_EQ(f.TreeView1.top(), 1560);
        form.reset();
    }
}

// Until a lesson opens, nothing that acts on one invites a click, and the panel of every mode
// says, where its sentence would stand, how to open one; the first lesson opened gives them back.
TEST_F(Form1Test, WithNoLessonOpenTheLessonsControlsWaitAndThePanelSaysWhatToDo)
{
    folder.writeGbk(QStringLiteral("SETTING/Set.dat"), fixture::setDat({{1, "4"}, {3, "2"}}));
    // The full text's show-Chinese switch, on (field 7 is 1), still shows that it is.
    QImage on(13, 13, QImage::Format_RGB32);
    on.fill(Qt::blue);
    QBuffer jpg;
    jpg.open(QIODevice::WriteOnly);
    ASSERT_TRUE(on.save(&jpg, "JPG"));
    folder.writeBytes(QStringLiteral("Bitmap/check_1.jpg"), jpg.data());
    Form1 &f = start();
    ASSERT_FALSE(f.LessonLoaded);
    EXPECT_EQ(f.AllChineseCheckImage.picture().size(), QSize(13, 13));
    f.show();
    const tk::Control *const controls[] = {&f.SenBegainCommand,
                                           &f.SenBackCommand,
                                           &f.SenNextCommand,
                                           &f.SenPlayCommand,
                                           &f.VoiceBegainCommand,
                                           &f.VoiceBackCommand1,
                                           &f.VoiceNextCommand,
                                           &f.SoftwareVoiceCommand,
                                           &f.WriteSenBegainCommand,
                                           &f.WriteSenBackCommand,
                                           &f.WriteSenNextCommand,
                                           &f.WriteSenPlayCommand,
                                           &f.WordBegainCommand,
                                           &f.WordBackCommand,
                                           &f.WordNextCommand,
                                           &f.WordReadCommand,
                                           &f.WriteBegainCommand,
                                           &f.WriteBackCommand,
                                           &f.WriteNextCommand,
                                           &f.WriteReadCommand,
                                           &f.VideoBegainCommand,
                                           &f.VideoBackCommand,
                                           &f.VideoNextCommand,
                                           &f.VideoReadCommand,
                                           &f.VideoPauseCommand,
                                           &f.AllReadCommand,
                                           &f.VideoPlayCommand,
                                           &f.WriteRestCommand,
                                           &f.WordRestCommand,
                                           &f.ResetCommand,
                                           &f.SenNoteText,
                                           &f.Command6,
                                           &f.Command7,
                                           &f.Command8,
                                           &f.Command9};
    for (const tk::Control *c : controls)
        EXPECT_FALSE(c->enabled()) << c->name().toStdString();
    EXPECT_FALSE(f.NoneNotePicture.visible());
    const tk::Label &hint = f.NoLessonLabel;
    EXPECT_EQ(hint.caption(), QStringLiteral("请在左侧目录中点击一课。"));
    const auto panels = fixture::panelsByMode(f);
    for (int mode = 1; mode <= 9; ++mode) {
        SCOPED_TRACE(mode);
        f.TabImage_Click(mode);
        EXPECT_TRUE(hint.isEffectivelyVisible());
        // Inside the mode's panel, on its sentence's first line: the first word label's place
        // where the panel has word labels.
        const tk::Control *inside = &hint;
        while (inside && inside != panels[mode])
            inside = dynamic_cast<const tk::Control *>(inside->container());
        EXPECT_EQ(inside, panels[mode]);
    }
    f.TabImage_Click(LearnMode::SentenceStudy);
    EXPECT_EQ(hint.left(), 405);
    EXPECT_EQ(hint.top(), 675);
    // The step and reading keys have no sentence to go to.
    for (int key : {tk::vk::Home, tk::vk::PageDown, tk::vk::PageUp, tk::vk::F1 + 6}) {
        int k = key;
        f.Form1_KeyDown(k, 0);
    }
    EXPECT_FALSE(f.ReadTimer.enabled());
    EXPECT_FALSE(f.SenNextCommand.enabled());
    EXPECT_TRUE(hint.isEffectivelyVisible());

    // The first lesson opened gives every control back, the steps by its sentence.
    open(f, 2);
    ASSERT_TRUE(f.LessonLoaded);
    EXPECT_FALSE(hint.visible());
    for (const tk::Control *c : controls) {
        const bool back = c == &f.SenBackCommand || c == &f.VoiceBackCommand1 || c == &f.WriteSenBackCommand ||
                          c == &f.WordBackCommand || c == &f.WriteBackCommand || c == &f.VideoBackCommand;
        // A lesson without key words keeps the fill-in's steps and answer disabled.
        const bool fillIn = c == &f.Command6 || c == &f.Command8 || c == &f.Command9;
        EXPECT_EQ(c->enabled(), !back && !fillIn) << c->name().toStdString();
    }
    EXPECT_TRUE(f.NoneNotePicture.visible());
}

// In media mode the hint stands on the subtitle strip, which must lie below the video area (the
// default engine's player window covers that area from outside the main window) and be tall
// enough to hold it: from the start on, with either subtitle switch, after both layout passes and
// after the English switch.
TEST_F(Form1Test, WithNoLessonOpenTheMediaPanelsHintStandsBelowTheVideo)
{
    for (const char *engine : {"1", "2"})
        for (const char *english : {"1", "0"}) {
            SCOPED_TRACE(QStringLiteral("engine %1, English subtitles %2").arg(engine, english).toStdString());
            folder.writeGbk(QStringLiteral("SETTING/Set.dat"),
                            fixture::setDat({{1, "4"}, {3, "5"}, {26, english}, {34, engine}}));
            Form1 &f = start();
            ASSERT_FALSE(f.LessonLoaded);
            ASSERT_EQ(f.Option3.value(), QByteArray(engine) == "1");
            f.show();
            const tk::Label &hint = f.NoLessonLabel;
            const auto expectSeen = [&](const char *after) {
                SCOPED_TRACE(after);
                EXPECT_TRUE(hint.isEffectivelyVisible());
                EXPECT_EQ(hint.container(), &f.Picture2);
                EXPECT_LE(hint.top() + hint.height(), f.Picture2.height());
                EXPECT_GE(f.Picture2.top(), f.Picture8.top() + f.Picture8.height());
                if (!f.Option3.value()) {
                    EXPECT_EQ(f.VoiceForm->height(), f.Picture8.height());
                }
            };
            expectSeen("the start");
            f.MaxCommand_Click();
            expectSeen("the maximise pass");
            f.NormalCommand_Click();
            expectSeen("the normal pass");
            f.Image12_Click();
            expectSeen("the English switch");
            form.reset();
        }
}

// The box is modal and the timers tick under it: the old lesson's reading must not step or save
// anything while it is open.
TEST_F(PlaybackTest, ATickWhileTheMissingRecordingBoxIsOpenChangesNothing)
{
    Form1 &f = startWith(Engine::Backup);
    folder.writeGbk(QStringLiteral("Book/英语口语900句/1.dat"), oneSentence());
    f.SenReadCount = 1;
    f.PlayMode = 1;
    f.Timer3.setInterval(200);
    show(f, 2, 2);
    // Sentence 2 is being read; once it ends, sentence study would move on to sentence 3.
    f.SenPlaySound();
    ASSERT_TRUE(playing(f));
    const auto lessonsBefore = snapshot(folder, QStringLiteral("新英语900句"));
    struct Seen {
        int SenIndex = 0;
        bool anyTimer = true;
        bool playing = true;
        QString shown;
    } seen;
    modal().answerBox(tk::vbOK, 5000).whileOpen([&] {
        seen.SenIndex = f.SenIndex;
        seen.anyTimer = false;
        for (tk::Timer *t : {&f.ReadTimer, &f.AllReadTimer, &f.Timer3, &f.Timer4, &f.Timer5, &f.Timer6, &f.Timer7})
            seen.anyTimer = seen.anyTimer || t->enabled();
        seen.playing = playing(f);
        seen.shown = f.SenEnglishTextLabel.caption();
    });

    open(f, nodeOf(QStringLiteral("英语口语900句"), 1));

    ASSERT_EQ(modal().count(Kind::MessageBox), 1);
    EXPECT_EQ(seen.SenIndex, 2);
    EXPECT_FALSE(seen.anyTimer);
    EXPECT_FALSE(seen.playing);
    EXPECT_EQ(seen.shown, QStringLiteral("How are you"));
    EXPECT_EQ(snapshot(folder, QStringLiteral("新英语900句")), lessonsBefore);
    EXPECT_FALSE(folder.exists(QStringLiteral("Book/英语口语900句/2.dat")));
    // Then the new lesson opens at its first sentence and reads it by the mode's rule.
    EXPECT_EQ(f.SenIndex, 1);
    EXPECT_EQ(f.SenEnglishTextLabel.caption(), QStringLiteral("Hello there"));
    EXPECT_TRUE(f.ReadTimer.enabled());
}

TEST_F(Form1Test, ALessonOpensAtItsFirstSentenceInTheCurrentMode)
{
    Form1 &f = start();
    ASSERT_EQ(f.SenIndex, 2);
    const auto panels = fixture::panelsByMode(f);
    for (int mode = 1; mode <= 9; ++mode) {
        f.ModeIndex = mode;
        f.SenNextCommand_Click();
        open(f, mode % 2 ? 2 : 3);
        EXPECT_EQ(f.SenIndex, 1) << mode;
        EXPECT_EQ(f.LastSenIndex, 1) << mode;
        EXPECT_FALSE(f.SenBackCommand.enabled()) << mode;
        for (int m = 1; m <= 9; ++m)
            EXPECT_EQ(panels[m]->visible(), m == mode) << mode << " panel " << m;
        // Every load, in every mode, leaves the pause button showing.
        EXPECT_TRUE(f.VideoPauseCommand.visible()) << mode;
        EXPECT_FALSE(f.VideoReadCommand.visible()) << mode;
    }
}

TEST_F(Form1Test, MediaModeStartsContinuousPlayFromTheOpenedSentence)
{
    Form1 &f = start();
    f.ModeIndex = LearnMode::Media;
    open(f, 2);
    EXPECT_TRUE(f.AllReadTimer.enabled());
    EXPECT_TRUE(f.VideoPauseCommand.visible());
    EXPECT_FALSE(f.VideoReadCommand.visible());
    EXPECT_EQ(static_cast<media::FakeMciDevice &>(*f.MMControl2).mode(), media::MciDevice::Mode::Playing);
}

TEST_F(Form1Test, TheBooksResultsAreListedAndABookWithoutThemListsNone)
{
    folder.writeGbk(QStringLiteral("SETTING/Results/新英语900句.dat"), QStringLiteral("^☆第1课^★第2课^"));
    Form1 &f = start();
    ASSERT_EQ(f.List3.listCount(), 2);
    EXPECT_EQ(f.List3.list(0), QStringLiteral("☆第1课"));
    EXPECT_EQ(f.List3.list(1), QStringLiteral("★第2课"));

    folder.writeGbk(QStringLiteral("Book/英语口语900句/1.dat"), oneSentence());
    folder.writeBytes(QStringLiteral("Sound/英语口语900句/1.mp3"), QByteArrayLiteral("ID3"));
    open(f, nodeOf(QStringLiteral("英语口语900句"), 1));
    EXPECT_EQ(f.List3.listCount(), 0);
    EXPECT_TRUE(f.LessonResultsRichTextBox.text().isEmpty());

    // A results "file" that cannot be read counts as none too.
    folder.remove(QStringLiteral("SETTING/Results/新英语900句.dat"));
    folder.makeFolder(QStringLiteral("SETTING/Results/新英语900句.dat"));
    open(f, 2);
    EXPECT_EQ(f.List3.listCount(), 0);
    EXPECT_TRUE(f.LessonResultsRichTextBox.text().isEmpty());
}

TEST_P(EachEngine, TheOpenedLessonsProgressAndMediaRange)
{
    Form1 &f = startWith(GetParam());
    // Lesson 1 at its first sentence; one of its three sentences is done.
    open(f, 2);
    EXPECT_EQ(f.Label1[Label1Index::DictationProgress].caption(), QStringLiteral("1 / 3"));
    EXPECT_DOUBLE_EQ(f.WidthPicture.left(), f.ProgressPicture.width() / 3 - f.WidthPicture.width());
    EXPECT_DOUBLE_EQ(f.Image1.left(), f.ProgressPicture.left() + f.ProgressPicture.width() + 120);
    EXPECT_DOUBLE_EQ(f.ShowResultsPicture.left() + f.ShowResultsPicture.width(), f.WriteWordModePicture.width() - 90);
    // Media mode plays from the opened sentence to the end of the last one, in the engine's unit.
    const double unit = GetParam() == Engine::Backup ? 1000 : 1;
    EXPECT_DOUBLE_EQ(f.MediaStart, 0.5 * unit);
    EXPECT_DOUBLE_EQ(f.MediaStart + f.MediaLength, 4.5 * unit);
    // All done fills the bar; none done leaves the fill out of sight.
    open(f, 3);
    EXPECT_EQ(f.Label1[Label1Index::DictationProgress].caption(), QStringLiteral("0 / 1"));
    EXPECT_DOUBLE_EQ(f.WidthPicture.left(), -f.WidthPicture.width());
}

TEST_F(Form1Test, TheFullTextIsLaidOutByItsShowChineseOption)
{
    enum Layout { EnglishChinese, OnlyEnglish, TextMode };
    struct Case {
        const char *option;
        const char *book;
        Layout layout;
        const char *after;
    };
    const Case cases[] = {
        {"0", "新概念英语第二册", TextMode, "0"},
        {"0", "新概念英语第四册", TextMode, "0"},
        {"0", "新概念英语第一册", OnlyEnglish, "0"},
        {"1", "新概念英语第二册", EnglishChinese, "1"},
        {"yes", "新英语900句", EnglishChinese, "1"},
        {"", "新英语900句", EnglishChinese, "1"},
    };
    Form1 &f = start();
    for (const Case &c : cases) {
        const QString book = QString::fromUtf8(c.book);
        folder.writeGbk(QStringLiteral("Book/%1/1.dat").arg(book), oneSentence());
        f.AllChineseCheck = QString::fromUtf8(c.option);
        f.TipPicture.setVisible(true);
        open(f, nodeOf(book, 1));
        // Each layout leaves its mark: the Chinese lines, the number switch, the text margin.
        EXPECT_EQ(f.AllChineseLabel[1].visible(), c.layout == EnglishChinese) << c.option << " " << c.book;
        EXPECT_EQ(f.Form2.ShowIndex.enabled(), c.layout != TextMode) << c.option << " " << c.book;
        EXPECT_EQ(f.AllWordTextLabel[0].left(), c.layout == TextMode ? 855 : 420) << c.option << " " << c.book;
        EXPECT_EQ(f.AllChineseCheck, QString::fromLatin1(c.after)) << c.option << " " << c.book;
        // The tip to double-click for the Chinese only stays while the Chinese is hidden.
        EXPECT_EQ(f.TipPicture.visible(), QString::fromLatin1(c.after) == QLatin1String("0"))
            << c.option << " " << c.book;
    }
}

TEST_F(Form1Test, SentenceNumbersOrSpeakerIconsFollowTheNumberSwitch)
{
    Form1 &f = start();
    folder.writeGbk(QStringLiteral("Book/新概念英语第二册/1.dat"), oneSentence());
    struct Case {
        const char *chinese;
        const char *book;
        const char *caption;
        bool numbers, icons;
    };
    const Case cases[] = {
        {"1", "新英语900句", "隐藏句子序号", true, false},
        {"1", "新英语900句", "显示句子序号", false, true},
        // The running text has neither; the load leaves them hidden.
        {"0", "新概念英语第二册", "隐藏句子序号", false, false},
    };
    for (const Case &c : cases) {
        f.AllChineseCheck = QString::fromLatin1(c.chinese);
        f.Form2.ShowIndex.setCaption(QString::fromUtf8(c.caption));
        open(f, nodeOf(QString::fromUtf8(c.book), 1));
        for (int i = 1; i <= 2; ++i) {
            EXPECT_EQ(f.SenNumLabel[i].visible(), c.numbers) << c.caption << i;
            EXPECT_EQ(f.AllVoiceImage[i].visible(), c.icons) << c.caption << i;
        }
    }
}

} // namespace
