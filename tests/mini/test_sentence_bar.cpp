// The bar as the learner uses it: the sentence steps and keys at the first and last sentence,
// in a lesson of one and of no sentence; the fit of the bar to each sentence, also wider than
// the screen; the pop-up menu, the Chinese switch, the font steps, dragging and the keyboard
// focus.
#include "mini_fixture.h"
#include "toolkit/keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWindow>

namespace {

using minitest::Engine;
using minitest::MiniTest;
using minitest::record;
using minitest::S;

// Most checks here compare the bar's whole step state as one string, so a counter and its buttons
// that disagree show up in a single failure.
class BarTest : public MiniTest {
protected:
    void key(mini::Form1 &f, int code)
    {
        int k = code;
        f.Form1_KeyDown(k, 0);
    }

    // The enabled flags print as 0 or 1, the button first and then its menu item. "1/3 prev 00
    // next 11" means sentence 1 of 3, with Command2 and AR2 disabled and Command1 and AR3 enabled.
    static QString state(mini::Form1 &f)
    {
        return QStringLiteral("%1/%2 prev %3%4 next %5%6")
            .arg(f.Label3.caption(), f.Label4.caption())
            .arg(f.Command2.enabled())
            .arg(f.AR2.enabled())
            .arg(f.Command1.enabled())
            .arg(f.AR3.enabled());
    }
};

TEST_F(BarTest, StepsAndKeysAtTheFirstAndTheLastSentence)
{
    // The walk goes past both ends on purpose: PageUp at sentence 1 and PageDown at sentence 3
    // must leave the state as it was, without wrapping.
    mini::Form1 &f = startIdle();
    EXPECT_EQ(state(f), S("1/3 prev 00 next 11"));
    key(f, tk::vk::PageUp);
    EXPECT_EQ(state(f), S("1/3 prev 00 next 11"));
    key(f, tk::vk::PageDown);
    EXPECT_EQ(state(f), S("2/3 prev 11 next 11"));
    EXPECT_EQ(f.Label1.caption(), S("How are you"));
    EXPECT_EQ(f.Label2.caption(), S("你好吗"));
    key(f, tk::vk::PageDown);
    EXPECT_EQ(state(f), S("3/3 prev 11 next 00"));
    key(f, tk::vk::PageDown);
    EXPECT_EQ(state(f), S("3/3 prev 11 next 00"));
    EXPECT_EQ(f.Label1.caption(), S("Fine thanks"));
    // Text1 holds the sentence's whole record, times included, while the two labels show its
    // texts.
    EXPECT_EQ(f.Text1.text(), minitest::record(S("Fine thanks"), S("很好，谢谢"), 3.5, 4.5));
    key(f, tk::vk::PageUp);
    EXPECT_EQ(state(f), S("2/3 prev 11 next 11"));
    EXPECT_EQ(f.Label1.caption(), S("How are you"));
    key(f, tk::vk::PageUp);
    EXPECT_EQ(state(f), S("1/3 prev 00 next 11"));
    EXPECT_EQ(f.Label1.caption(), S("Good morning"));
    key(f, tk::vk::PageDown);
    key(f, tk::vk::PageDown);
    // F1 is pressed at sentence 3, so the return to 1 is a real jump and not a single step back.
    key(f, tk::vk::F1);
    EXPECT_EQ(state(f), S("1/3 prev 00 next 11"));
    EXPECT_EQ(f.Label1.toolTipText(), S("第1课 本课共有3句，当前是第1句"));
    EXPECT_EQ(f.Label2.toolTipText(), f.Label1.toolTipText());
    EXPECT_FALSE(playing(f)) << "a read count of 0 only shows";
}

TEST_F(BarTest, ALessonOfOneSentenceOffersNoStep)
{
    // Lesson 3 has one sentence, which is first and last at once, so both directions are disabled
    // together.
    mini::Form1 &f = startIdle(3);
    EXPECT_EQ(state(f), S("1/1 prev 00 next 00"));
    key(f, tk::vk::PageDown);
    key(f, tk::vk::F1);
    EXPECT_EQ(state(f), S("1/1 prev 00 next 00"));
    EXPECT_EQ(f.Label1.caption(), S("Bye"));
}

TEST_F(BarTest, ALessonWithoutSentencesShowsEmptyLinesAndReadsNothing)
{
    // Four contents that yield no sentence: an empty file, a lone "*", plain text without a
    // record, and text that begins like RTF but is cut short.
    for (const QString &text : {QString(), S("*"), S("no records here"), S("{\\rtf1 broken")}) {
        SCOPED_TRACE(text.toStdString());
        folder.writeGbk(QStringLiteral("Book/新英语900句/1.dat"), text);
        // The bar is started with start() and not with startIdle(), whose read count of 0 would
        // keep it silent anyway. The silence checked here has to come from the empty lesson.
        mini::Form1 &f = start();
        EXPECT_EQ(state(f), S("0/0 prev 00 next 00"));
        EXPECT_EQ(f.Label1.caption(), QString());
        EXPECT_EQ(f.Label2.caption(), QString());
        EXPECT_EQ(f.width(), 2500);
        EXPECT_FALSE(f.Timer1.enabled());
        // With no sentence to go to, the keys for first, read (F1 + 7 is F8), next and previous
        // must all leave 0/0 standing and start no timer.
        for (int k : {tk::vk::F1, tk::vk::F1 + 7, tk::vk::PageDown, tk::vk::PageUp})
            key(f, k);
        f.Command3_Click();
        f.ar6_click();
        EXPECT_EQ(state(f), S("0/0 prev 00 next 00"));
        EXPECT_FALSE(f.Timer1.enabled());
        EXPECT_FALSE(playing(f));
        form.reset();
    }
    // A missing lesson file reads the same way.
    folder.remove(QStringLiteral("Book/新英语900句/1.dat"));
    mini::Form1 &f = start();
    EXPECT_EQ(state(f), S("0/0 prev 00 next 00"));
}

TEST_F(BarTest, TheBarFitsEachSentence)
{
    // The three records choose the width in three ways: both lines short, so the minimum of 2500
    // holds; then the Chinese line is the longer one; then the English line.
    writeLesson(S("新英语900句"), 4,
                {record(S("Hi"), S("嗨"), 0, 1), record(S("Hi"), S("这是一句比英文长得多的中文句子，用来量宽度"), 1, 2),
                 record(S("This is a long English sentence for the width"), S("短"), 2, 3)});
    mini::Form1 &f = startIdle(4);
    EXPECT_EQ(f.width(), 2500);
    // The title buttons keep their distance from the right edge: 2500 - 360 = 2140 and 2500 - 615
    // = 1885.
    EXPECT_EQ(f.Command17[0].left(), 2140);
    EXPECT_EQ(f.Command17[1].left(), 1885);
    EXPECT_EQ(f.Image24.width(), 2500);
    EXPECT_EQ(f.Label2.top(), f.Label1.top() + f.Label1.height() + 50);
    EXPECT_EQ(f.height(), f.Label2.top() + f.Label2.height() + 110);
    key(f, tk::vk::PageDown);
    EXPECT_EQ(f.width(), f.Label2.left() + f.Label2.width() + 150);
    key(f, tk::vk::PageDown);
    EXPECT_EQ(f.width(), f.Label1.left() + f.Label1.width() + 150);
    EXPECT_EQ(f.Command17[0].left(), f.width() - 360);
    EXPECT_EQ(f.left(), 90) << "a bar that fits the screen keeps its place";
}

TEST_F(BarTest, WiderThanTheScreenTheEnglishBreaksIntoTwoLines)
{
    // At 15 twips to the pixel, 300 pixels make 4500. The bar then takes 4500 - 300 = 4200, which
    // leaves 150 on either side.
    env.screen.setScreen(300, 600); // 4500 twips
    writeLesson(
        S("新英语900句"), 4,
        {record(S("This is a long English sentence that cannot fit"), S("长"), 0, 1), record(S("Hi"), S("嗨"), 1, 2)});
    mini::Form1 &f = startIdle(4);
    EXPECT_EQ(f.width(), 4500 - 300);
    EXPECT_EQ(f.left(), 150);
    EXPECT_FALSE(f.Label1.autoSize());
    // The label's width is fixed at 4200 - 150 = 4050 with autosize off, and that is what makes
    // the sentence break.
    EXPECT_EQ(f.Label1.width(), 4200 - 150);
    EXPECT_EQ(f.Label1.paintedLines().size(), 2);
    // The Chinese line did not break, so its height enters the sum below as one line, while
    // Label1's height already covers two.
    const double oneLine = f.Label2.height();
    EXPECT_EQ(f.height(), f.Label1.top() + f.Label1.height() + 50 + oneLine + 110);
    key(f, tk::vk::PageDown);
    // The next short sentence must undo the fixed width, or it would keep the wide label. The left
    // edge stays at 150 and does not go back to the earlier 90.
    EXPECT_TRUE(f.Label1.autoSize());
    EXPECT_EQ(f.Label1.paintedLines().size(), 1);
    EXPECT_EQ(f.width(), 2500);
    EXPECT_EQ(f.left(), 150);
}

TEST_F(BarTest, TheChineseSwitch)
{
    mini::Form1 &f = startIdle();
    // Taken before the switch, so the height below is checked against the same sentence.
    const double englishHeight = f.Label1.height();
    f.ar9_click();
    EXPECT_FALSE(f.AR9.checked());
    EXPECT_EQ(f.Check2.value(), 0);
    EXPECT_FALSE(f.Label2.visible());
    // With the Chinese line hidden, the English line moves down from 405 to 450 and the bottom
    // margin is 130 instead of 110, measured from the English line.
    EXPECT_EQ(f.Label1.top(), 450);
    EXPECT_EQ(f.height(), 450 + englishHeight + 130);
    // Every later sentence keeps it.
    key(f, tk::vk::PageDown);
    EXPECT_FALSE(f.Label2.visible());
    EXPECT_EQ(f.height(), 450 + f.Label1.height() + 130);
    f.ar9_click();
    EXPECT_TRUE(f.AR9.checked());
    EXPECT_EQ(f.Check2.value(), 1);
    EXPECT_TRUE(f.Label2.visible());
    EXPECT_EQ(f.Label1.top(), 405);
    EXPECT_EQ(f.height(), f.Label2.top() + f.Label2.height() + 110);

    // The English switch hides the line and keeps its room.
    f.Label21_Click();
    EXPECT_EQ(f.Check1.value(), 0);
    EXPECT_FALSE(f.Label1.visible());
    key(f, tk::vk::PageDown);
    EXPECT_FALSE(f.Label1.visible());
    EXPECT_GE(f.width(), 2500);
    f.Label21_Click();
    EXPECT_TRUE(f.Label1.visible());

    // The switch's own caption and the menu item agree, whichever of them was used.
    f.Label22_Click();
    EXPECT_EQ(f.Check2.value(), 0);
    EXPECT_FALSE(f.Label2.visible());
    EXPECT_FALSE(f.AR9.checked());
    modal().chooseItem(S("AR9"));
    f.Form1_MouseDown(tk::RightButton, 0, 10, 10);
    // The recorded menu shows the state at opening, when the line was hidden; the choice made in
    // it then turned the line on, so the two checks after this one read the opposite.
    EXPECT_FALSE(modal().last().isChecked(S("AR9"))) << "the menu offered the line as hidden";
    EXPECT_EQ(f.Check2.value(), 1);
    EXPECT_TRUE(f.Label2.visible());
    f.Label22_Click();
    f.Label22_Click();
    EXPECT_TRUE(f.AR9.checked());
    EXPECT_TRUE(f.Label2.visible());
}

TEST_F(BarTest, FontStepsStopBeforeNothingIsLeft)
{
    mini::Form1 &f = startIdle();
    const double height = f.height();
    f.BigFont_click();
    // A step is 3 points: 14.25 becomes 17.25 for the English line, and the Chinese line reaches
    // 13.5.
    EXPECT_EQ(f.Label1.font().size, 17.25);
    EXPECT_EQ(f.Label2.font().size, 13.5);
    EXPECT_EQ(f.Label2.left(), 165);
    EXPECT_GT(f.height(), height);
    // Back to the design sizes, the Chinese line stays where the steps put it.
    f.smallfont_click();
    EXPECT_EQ(f.Label1.font().size, 14.25);
    EXPECT_EQ(f.Label2.left(), 165);
    for (int i = 0; i < 10; ++i)
        f.smallfont_click();
    EXPECT_EQ(f.Label2.font().size, 1.5) << "the next step would leave the Chinese line no size";
    EXPECT_EQ(f.Label1.font().size, 5.25);
    EXPECT_GE(f.width(), 2500);
}

TEST_F(BarTest, ThePopUpMenuOpensOnTheLinesAndTheBackgroundOnly)
{
    mini::Form1 &f = startIdle();
    // The answer is queued before the press, because the menu opens and acts inside the mouse
    // handler.
    modal().chooseItem(S("AR3"));
    f.Label1_MouseDown(tk::RightButton, 0, 10, 10);
    EXPECT_EQ(f.Label3.caption(), S("2"));
    const auto &menu = modal().last(harness::ScriptedModalHost::Kind::PopupMenu);
    EXPECT_EQ(menu.captions(), QStringList({S("上一句(&B)"), S("下一句(&N)"), S("朗读(&R)"), S("播放速度"), S("暂停"),
                                            S("-"), S("中文(&C)"), S("选课/设置(&S)"), S("-"), S("放大字体"),
                                            S("缩小字体"), S("-"), S("退出(&E)")}));
    EXPECT_TRUE(menu.isChecked(S("AR9")));
    EXPECT_TRUE(menu.isChecked(S("NormalPlay")));
    EXPECT_FALSE(menu.isChecked(S("SlowPlay")));
    // The menu was recorded at sentence 1, so the previous step is disabled in it although the bar
    // has since moved to sentence 2.
    EXPECT_FALSE(menu.item(S("AR2"))->enabled);

    modal().chooseItem(S("AR2"));
    f.Form1_MouseDown(tk::LeftButton, 0, 10, 10);
    EXPECT_EQ(f.Label3.caption(), S("1"));
    modal().dismissMenu();
    f.Label2_MouseDown(tk::LeftButton, 0, 10, 10);
    // A press on a text line opens the menu and sets no drag start.
    EXPECT_EQ(f.DragX, 0);
    // The three are the right press on Label1 and the left presses on the background and on
    // Label2, so either button opens the menu.
    EXPECT_EQ(modal().count(harness::ScriptedModalHost::Kind::PopupMenu), 3);
    // The title strip is a drag handle and opens nothing.
    f.Image24_MouseDown(tk::RightButton, 0, 10, 10);
    f.Label27_MouseDown(tk::LeftButton, 0, 10, 10);
    EXPECT_EQ(modal().count(harness::ScriptedModalHost::Kind::PopupMenu), 3);
}

TEST_F(BarTest, DraggingByTheTitleStripMovesTheBarByTheMousesMovement)
{
    mini::Form1 &f = startIdle();
    f.Image24_MouseDown(tk::LeftButton, 0, 600, 150);
    // The bar moves by the distance from the press point: 900 - 600 = 300 across and 300 - 150 =
    // 150 down.
    f.Image24_MouseMove(tk::LeftButton, 0, 900, 300);
    EXPECT_EQ(f.left(), 90 + 300);
    EXPECT_EQ(f.top(), 60 + 150);
    // The strip moved with the bar: the same point under the mouse is the start point again.
    f.Image24_MouseMove(tk::LeftButton, 0, 600, 150);
    EXPECT_EQ(f.left(), 390);
    // With both buttons down the mask is not the left button alone, so nothing moves, though the
    // point lies 600 twips from the press.
    f.Image24_MouseMove(tk::LeftButton | tk::RightButton, 0, 0, 0);
    EXPECT_EQ(f.left(), 390);
    f.Label27_MouseDown(tk::LeftButton, 0, 30, 30);
    f.Label27_MouseMove(tk::LeftButton, 0, 0, 0);
    // The press at 30, 30 and the move to 0, 0 shift the bar by -30 each way: 390 to 360 and 210
    // to 180.
    EXPECT_EQ(f.left(), 360);
    EXPECT_EQ(f.top(), 180);
    f.Image24_MouseDown(tk::RightButton, 0, 300, 300);
    f.Image24_MouseMove(tk::RightButton, 0, 0, 0);
    EXPECT_EQ(f.left(), 360);
}

TEST_F(BarTest, MinimiseKeepsTheLessonAndCloseEndsTheBar)
{
    mini::Form1 &f = startIdle();
    f.show();
    // Index 1 of Command17 minimises and index 0 closes. The lesson is checked between the two,
    // while the bar still exists for the learner.
    f.Command17_Click(1);
    EXPECT_EQ(f.Label3.caption(), S("1"));
    f.Command17_Click(0);
    EXPECT_FALSE(f.visible());
    EXPECT_EQ(f.VoiceForm, nullptr);
    EXPECT_TRUE(folder.exists(QStringLiteral("SETTING/mnset.dat")));
}

// Nothing of the bar takes the focus from Tab or from the window's activation. The elements
// below its visible part would take it unseen, and a Space there would step, read, or switch the
// English line off for good (no visible switch gives it back); the close button, first in line,
// would end the bar on a Space just after the start.
TEST_F(BarTest, TabAndTheStartGiveNoControlOfTheBarTheFocus)
{
    mini::Form1 &f = startIdle();
    QWidget *bar = f.widget();
    for (QWidget *w = bar->nextInFocusChain(); w && w != bar; w = w->nextInFocusChain()) {
        const QRect r(w->mapTo(bar, QPoint(0, 0)), w->size());
        EXPECT_FALSE(w->isVisibleTo(bar) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
            << "Tab reaches a " << w->metaObject()->className() << " at " << r.x() << "," << r.y();
    }
    // The keys reach the bar itself, and the program still puts the focus where it means to.
    QKeyEvent pageDown(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    QApplication::sendEvent(bar->windowHandle(), &pageDown);
    EXPECT_EQ(f.Label3.caption(), S("2"));
    EXPECT_TRUE(f.Text2.setFocus());
    EXPECT_EQ(bar->focusWidget(), f.Text2.widget());
}

} // namespace
