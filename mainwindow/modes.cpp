// The nine learning modes: the tabs that choose one, the panel and the video display that go
// with it, the lesson tree's place beside them and the control that takes the keyboard focus.
//
// A change of mode never plays: it stops every reading timer and pauses the player, so that no
// poll or repeat of the old mode acts once the new panel is shown.
#include "mainwindow/form1.h"

#include "core/recording.h"
#include "mainwindow/guarded.h"
#include "toolkit/design.h"

using mainwindow::guarded;

void Form1::DesignModes()
{
    TabImage.events().click = tk::handler(this, &Form1::TabImage_Click);
    TabImage.events().mouseMove = tk::handler(this, &Form1::TabImage_MouseMove);

    // The small video panel above the lesson tree; the tree moves down under it while shown.
    Picture6.setContainer(this);
    Picture6.move(90, 1560, 2865, 2310);
    Picture6.setBorderStyle(0);
    Picture6.setBackColor(tk::RGB(0, 0, 0));
    Picture6.setVisible(false);

    // The backup engine's floating video box: grabbed by the band above its display area.
    Picture13.setContainer(this);
    Picture13.move(12120 - 4710 - 700, 1800, 4710, 3975);
    Picture13.setBorderStyle(0);
    Picture13.setBackColor(tk::RGB(0, 0, 0));
    Picture13.setVisible(false);
    Picture12.setContainer(&Picture13);
    Picture12.move(-45, 390, 4740, 3555);
    Picture12.setBorderStyle(0);
    Picture12.setBackColor(tk::RGB(0, 0, 0));

    // The focus sinks: the translation view's lies outside the visible area of the window, the
    // full text's on its panel behind the viewport. Neither holds items.
    Combo1.setContainer(this);
    Combo1.move(-2000, -1000, 120, 270);
    Combo1.setText(QStringLiteral("Combo1"));
    Combo2.setContainer(&AllWordModePicture);
    Combo2.move(120, 600, 120, 270);
    Combo2.setText(QStringLiteral("Combo2"));
    Combo2.zOrder(1);

    // Full-text reading's two buttons, and the full text's show-Chinese switch and tip strip.
    AllReadCommand.setContainer(&AllWordModePicture);
    PauseReadCommand.setContainer(&AllWordModePicture);
    tk::applyPlaces({
        {&AllReadCommand, 6240, 6660, 1200, 375, "全文朗读"},
        {&PauseReadCommand, 7485, 6660, 1200, 375, "暂停朗读"},
    });
    PauseReadCommand.setEnabled(false);
    AllChineseCheckImage.setContainer(&AllWordModePicture);
    AllChineseCheckImage.move(405, 6735, 195, 195);
    TipPicture.setContainer(&AllWordModePicture);
    TipPicture.move(2700, 6705, 2850, 300);
    TipPicture.setBorderStyle(0);
    TipPicture.setVisible(false);
}

void Form1::TabImage_Click(int Index)
{
    CommitSenNote();
    ModeIndex = Index;
    CurrentSelectImage.setLeft(TabImage[Index].left());
    ApplyMode();
    SetModeFocus();
    CurrentReadCount = 0;
    for (tk::Timer *t : {&Timer3, &Timer4, &Timer5, &Timer6, &Timer7})
        t->setEnabled(false);
    VideoReadCommand.setVisible(true);
    VideoPauseCommand.setVisible(false);
    ReadTimer.setEnabled(false);
    AllReadTimer.setEnabled(false);
    VoicePause();
}

void Form1::TabImage_MouseMove(int Index, int, int, double, double)
{
    if (Image10.left() != TabImage[Index].left())
        Image10.setLeft(TabImage[Index].left());
    if (!Image10.visible())
        Image10.setVisible(true);
}

void Form1::ApplyMode()
{
    const bool backup = Option3.value();
    const bool video = lesson::IsVideoBook(BookName);

    // One panel shown; the others hidden, in a fixed order.
    if (LearnMode::isValid(ModeIndex)) {
        tk::PictureBox *const byMode[] = {nullptr,
                                          &AllWordModePicture,
                                          &SenModePicture,
                                          &TextModePicture,
                                          &WriteWordModePicture,
                                          &VideoModePicture,
                                          &VoiceModePicture,
                                          &WriteModePicture,
                                          &ClickWordModePicture,
                                          &CurrentWordModePicture};
        tk::PictureBox *const order[] = {&TextModePicture,      &AllWordModePicture,  &SenModePicture,
                                         &VoiceModePicture,     &WriteModePicture,    &ClickWordModePicture,
                                         &WriteWordModePicture, &VideoModePicture,    &CurrentWordModePicture};
        for (tk::PictureBox *p : order)
            p->setVisible(p == byMode[ModeIndex]);
        if (ModeIndex == LearnMode::DictationTest)
            WriteRestCommand_Click();
        else if (ModeIndex == LearnMode::Recall)
            WordRestCommand_Click();
        if (ModeIndex == LearnMode::Media && !backup) {
            VoiceForm.show();
            // At the design layout this lays the big video exactly over the video area.
            placePlayerWindows();
        }
    }

    WordPicture.setVisible(false);
    WordCuePicture.setVisible(false);
    PlaceLessonTree();

    // The backup engine draws a video book's picture on the media panel in mode 5 and in the
    // floating box everywhere else.
    if (backup && video) {
        const bool media = ModeIndex == LearnMode::Media;
        Picture13.setVisible(!media);
        MMControl2->setDisplayWindow(media ? &Picture9 : &Picture12);
    } else {
        Picture13.setVisible(false);
    }

    // Each runs even when one before it failed.
    guarded([&] {
        if (!backup)
            showPlayerWindowsByMode();
    });
    guarded([&] {
        if (AllReadCommand.caption() == QStringLiteral("停止朗读")) {
            PauseReadCommand.setCaption(QStringLiteral("继续朗读"));
            // The reading's timers are stopped by the switch: resuming reads the sentence again.
            PausedReading = PausedRead::Nothing;
        }
    });
    guarded([&] { CloseTimer(); });
    guarded([&] {
        if (!LessonLoaded)
            PlaceNoLessonLabel();
    });
}

void Form1::PlaceLessonTree()
{
    const bool backup = Option3.value();
    if (lesson::IsVideoBook(BookName) && !backup && ModeIndex != LearnMode::Media) {
        Picture6.setVisible(true);
        VideoForm.show();
        TreeView1.setTop(Picture6.top() + Picture6.height() + 15);
    } else {
        Picture6.setVisible(false);
        if (!backup)
            VideoForm.hide();
        TreeView1.setTop(1560);
    }
    // A window too low for the tree leaves it without height rather than a negative one.
    const double treeHeight = height() - 400 - TreeView1.top();
    TreeView1.setHeight(treeHeight > 0 ? treeHeight : 0);
    Label1[Label1Index::TreeBacking].setHeight(AllWordModePicture.height() + 15);
}

// The focus goes only to controls on the panel just shown (or outside the visible area); a
// request the toolkit refuses (the window not shown yet, the box hidden) changes nothing.
void Form1::SetModeFocus()
{
    if (ModeIndex == LearnMode::FullText)
        Combo2.setFocus();
    if (ModeIndex == LearnMode::Translation)
        Combo1.setFocus();
    if (ModeIndex == LearnMode::FreeSpelling)
        WriteText.setFocus();
    if (WriteWordText.visible() && ModeIndex == LearnMode::DictationTest)
        WriteWordText.setFocus();
    if (CurrentWordWriteText.visible() && ModeIndex == LearnMode::WordFillIn)
        CurrentWordWriteText.setFocus();
}

void Form1::SetFocusTimer_Timer()
{
    guarded([&] { SetModeFocus(); });
    SetFocusTimer.setEnabled(false);
}
