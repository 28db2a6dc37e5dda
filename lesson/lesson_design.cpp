// The lesson core's elements as they stand at design time.
#include "mainwindow/form1.h"

#include "artwork/artwork.h"
#include "toolkit/design.h"

#include <QPoint>

void Form1::DesignLessonCore()
{
    TreeView1.setContainer(this);
    TreeView1.move(75, 1560, 2885, 9075 - 400 - 1560);
    TreeView1.setFont({QStringLiteral("新宋体"), 9});
    ImageList1.add(tk::art::picture(QStringLiteral("tree.lesson")), QStringLiteral("lesson"));
    ImageList1.add(tk::art::picture(QStringLiteral("tree.book")), QStringLiteral("book"));
    TreeView1.nodeClick = [this](tk::Node &n) { TreeView1_NodeClick(n); };
    TreeView1.events().mouseMove = [this](int, int button, int shift, double x, double y) {
        TreeView1_MouseMove(button, shift, x, y);
    };

    for (tk::Label *l : {&BasicLabel[0], &SenCountLabel, &WordCountLabel, &WriteCountLabel, &Label6}) {
        l->setContainer(&SoftPicture);
        l->setVisible(false);
    }
    Label6.setBackColor(0xFFC0C0);

    // The templates of the word pools, in the panels they show in. The sentence panel's and the
    // subtitle strip's templates anchor their flows: the first label starts at their right edge.
    SenWordLabel[0].setContainer(&SenModePicture);
    ClickWordLabel[0].setContainer(&ClickWordModePicture);
    ClickWordLine[0].setContainer(&ClickWordModePicture);
    WriteWordLabel[0].setContainer(&WriteWordModePicture);
    WriteWordLine[0].setContainer(&WriteWordModePicture);
    VideoWordLabel[0].setContainer(&Picture2);
    CurrentWordSenLabel[0].setContainer(&CurrentWordModePicture);
    CurrentWordSenLine[0].setContainer(&CurrentWordModePicture);
    for (tk::Label *l : {&SenWordLabel[0], &ClickWordLabel[0], &WriteWordLabel[0], &VideoWordLabel[0],
                         &CurrentWordSenLabel[0]}) {
        l->setFont({QStringLiteral("Arial"), 18});
        l->setCaption(QStringLiteral("w"));
        l->setAutoSize(true);
        l->setBackStyle(0);
        l->setForeColor(tk::RGB(0, 0, 0));
        l->setLeft(135);
        l->setTop(675);
        l->setVisible(false);
    }
    // The word pointer: a hand whose fingertip points. The dictation labels take the pointer's
    // number but no picture of their own.
    const QPixmap hand = tk::art::picture(QStringLiteral("cursor.hand"));
    for (tk::Label *l : {&SenWordLabel[0], &ClickWordLabel[0], &VideoWordLabel[0]})
        l->setMouseIcon(hand, QPoint(6, 0));
    ClickWordLabel[0].setBackStyle(1);
    VideoWordLabel[0].setForeColor(tk::RGB(255, 255, 255));
    VideoWordLabel[0].move(90, 45, VideoWordLabel[0].width(), VideoWordLabel[0].height());
    ClickWordLine[0].setBorderColor(tk::RGB(240, 240, 240));
    WriteWordLine[0].setBorderColor(tk::RGB(128, 128, 128));
    for (tk::Line *l : {&ClickWordLine[0], &WriteWordLine[0], &CurrentWordSenLine[0]})
        l->setVisible(false);

    // The copies of the lesson title in the translation and full-text panels, and the hidden
    // one that keys the lesson's results entry.
    Label1.load(13);
    Label1[Label1Index::TranslationTitle].setContainer(&TextModePicture);
    Label1.load(1);
    Label1[Label1Index::FullTextTitle].setContainer(&AllWordModePicture);
    for (int i : {13, 1}) {
        Label1[i].setBackStyle(0);
        Label1[i].setAutoSize(true);
        Label1[i].move(210, 90, 0, 180);
        Label1[i].setVisible(true);
    }
    Label1.load(7);
    Label1[Label1Index::LessonTitle].setContainer(&SoftPicture);

    // Shown in the current panel, where the sentence stands, while no lesson is open.
    NoLessonLabel.setContainer(&SenModePicture);
    NoLessonLabel.setFont({QStringLiteral("新宋体"), 12});
    NoLessonLabel.setBackStyle(0);
    NoLessonLabel.setAutoSize(true);
    NoLessonLabel.setCaption(QStringLiteral("请在左侧目录中点击一课。"));
    NoLessonLabel.setVisible(false);

    // The step buttons of every sentence panel.
    const std::pair<tk::CommandButton *, void (Form1::*)()> steps[] = {
        {&SenBegainCommand, &Form1::SenBegainCommand_Click},
        {&SenBackCommand, &Form1::SenBackCommand_Click},
        {&SenNextCommand, &Form1::SenNextCommand_Click},
        {&VoiceBegainCommand, &Form1::VoiceBegainCommand_Click},
        {&VoiceBackCommand1, &Form1::VoiceBackCommand1_Click},
        {&VoiceNextCommand, &Form1::VoiceNextCommand_Click},
        {&WordBegainCommand, &Form1::WordBegainCommand_Click},
        {&WordBackCommand, &Form1::WordBackCommand_Click},
        {&WordNextCommand, &Form1::WordNextCommand_Click},
        {&WriteSenBegainCommand, &Form1::WriteSenBegainCommand_Click},
        {&WriteSenBackCommand, &Form1::WriteSenBackCommand_Click},
        {&WriteSenNextCommand, &Form1::WriteSenNextCommand_Click},
        {&WriteBegainCommand, &Form1::WriteBegainCommand_Click},
        {&WriteBackCommand, &Form1::WriteBackCommand_Click},
        {&WriteNextCommand, &Form1::WriteNextCommand_Click},
        {&VideoBegainCommand, &Form1::VideoBegainCommand_Click},
        {&VideoBackCommand, &Form1::VideoBackCommand_Click},
        {&VideoNextCommand, &Form1::VideoNextCommand_Click},
    };
    for (const auto &[button, step] : steps)
        button->events().click = tk::handler(this, step);
}
