// The lesson core's elements as they stand at design time.
#include "mainwindow/form1.h"

#include "toolkit/artwork.h"
#include "toolkit/design.h"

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

    for (tk::Label *l : {&BasicLabel[0], &SenCountLabel, &WordCountLabel, &WriteCountLabel}) {
        l->setContainer(&SoftPicture);
        l->setVisible(false);
    }

    // The templates of the word pools, in the panels they show in.
    SenWordLabel[0].setContainer(&SenModePicture);
    ClickWordLabel[0].setContainer(&ClickWordModePicture);
    ClickWordLine[0].setContainer(&ClickWordModePicture);
    WriteWordLabel[0].setContainer(&WriteWordModePicture);
    WriteWordLine[0].setContainer(&WriteWordModePicture);
    VideoWordLabel[0].setContainer(&VideoModePicture);
    CurrentWordSenLabel[0].setContainer(&CurrentWordModePicture);
    CurrentWordSenLine[0].setContainer(&CurrentWordModePicture);
    for (tk::Label *l : {&SenWordLabel[0], &ClickWordLabel[0], &WriteWordLabel[0], &VideoWordLabel[0],
                         &CurrentWordSenLabel[0]}) {
        l->setAutoSize(true);
        l->setBackStyle(0);
        l->setFontSize(15);
        l->setVisible(false);
    }
    for (tk::Line *l : {&ClickWordLine[0], &WriteWordLine[0], &CurrentWordSenLine[0]})
        l->setVisible(false);
}
