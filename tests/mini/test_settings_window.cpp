// The settings window: opened from the bar's menu and filled from the bar every time, the book,
// count and pause taken over at once, the start and end lists keeping their order, 确定 giving
// the bar its lessons and colours in its order of steps, the palette, dragging, and the choices
// surviving a restart in mnset.dat.
#include "core/mini_books.h"
#include "mini/settings_window.h"
#include "mini_fixture.h"

namespace {

using minitest::MiniTest;
using minitest::record;
using minitest::S;
using Kind = harness::ScriptedModalHost::Kind;

const QString kMnset = QStringLiteral("SETTING/mnset.dat");

class SettingsTest : public MiniTest {
protected:
    // The window opened from the bar's menu, as the learner opens it.
    mini::Form2 &open(mini::Form1 &f)
    {
        modal().chooseItem(S("AR5"));
        f.Form1_MouseDown(tk::RightButton, 0, 10, 10);
        EXPECT_TRUE(f.form2 && f.form2->visible());
        return *f.form2;
    }

    // A book of its own titles beside the first one.
    QString writeOtherBook()
    {
        const QString book = S("英语会话800句");
        folder.writeGbk(QStringLiteral("SETTING/BookList/%1.dat").arg(book), S("^问候^购物^问路^点餐^"));
        writeLesson(book, 1, {record(S("Hello there"), S("你好"), 0.5, 1)});
        writeLesson(book, 2, {record(S("How much"), S("多少钱"), 0.5, 1), record(S("Too dear"), S("太贵了"), 2, 3)});
        return book;
    }
};

TEST_F(SettingsTest, OpensFilledFromTheBarCentredAndWithoutStoppingTheBar)
{
    folder.writeGbk(kMnset, minitest::mnset({{4, S("2")}, {5, S("3")}, {9, S("1")}, {12, S("255")}}));
    mini::Form1 &f = start();
    mini::Form2 &w = open(f);
    EXPECT_EQ(w.borderStyle(), 0);
    EXPECT_FALSE(w.showInTaskbar());
    EXPECT_FALSE(w.stayOnTop());
    EXPECT_EQ(w.owner(), &f);
    EXPECT_EQ(w.left(), (tk::screenWidth() - 5220) / 2);
    EXPECT_EQ(w.top(), (tk::screenHeight() - 5100) / 2);

    ASSERT_EQ(w.Combo1.listCount(), 24);
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(w.Combo1.list(i), mini::miniBooks().at(i));
    EXPECT_EQ(w.Combo1.list(23), S("英语900句视频版"));
    EXPECT_EQ(w.Combo1.text(), S("新英语900句"));
    EXPECT_EQ(w.Combo3.listCount(), 11);
    EXPECT_EQ(w.Combo3.text(), S("2"));
    EXPECT_EQ(w.Combo4.listCount(), 14);
    EXPECT_EQ(w.Combo4.list(13), S("60"));
    EXPECT_EQ(w.Combo4.text(), S("3"));
    EXPECT_EQ(w.Combo2.listCount(), 60);
    EXPECT_EQ(w.Combo5.listCount(), 60);
    EXPECT_EQ(w.Combo2.listIndex(), 1) << "the start lesson";
    EXPECT_EQ(w.Combo5.text(), S("第3课")) << "the end lesson";
    EXPECT_EQ(w.Picture6.backColor(), 12615808);
    EXPECT_EQ(w.Picture8.backColor(), 255);
    EXPECT_EQ(w.ColorTarget, 0);
    EXPECT_FALSE(w.Picture7.visible());

    // Not modal: the bar reads on.
    clock().advance(12000);
    EXPECT_NE(f.Label3.caption(), S("1"));
    EXPECT_TRUE(w.visible());
}

TEST_F(SettingsTest, TheEndLessonIsNeverBeforeTheStartLesson)
{
    mini::Form1 &f = startIdle();
    mini::Form2 &w = open(f);
    const struct {
        int pickStart; // -1: no pick
        int pickEnd;
        int end;
    } cases[] = {
        {4, -1, 4}, // a start picks the same end, also when the end was later
        {-1, 9, 9}, // an end after the start stays
        {-1, 4, 4}, // so does one equal to it
        {-1, 2, 4}, // one before it goes to the start
        {1, -1, 1}, {-1, 0, 1},
    };
    w.Combo5.setListIndex(20);
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.pickStart << " " << c.pickEnd);
        if (c.pickStart >= 0)
            w.Combo2.setListIndex(c.pickStart);
        if (c.pickEnd >= 0)
            w.Combo5.setListIndex(c.pickEnd);
        EXPECT_EQ(w.Combo5.listIndex(), c.end);
    }
}

TEST_F(SettingsTest, APickedBookGoesToTheBarAtOnceAndIsLoadedOnlyLater)
{
    const QString book = writeOtherBook();
    mini::Form1 &f = startIdle(2);
    mini::Form2 &w = open(f);
    w.Combo2.setListIndex(3);
    w.Combo1.setListIndex(mini::miniBooks().indexOf(book));
    EXPECT_EQ(f.Combo1.text(), book);
    EXPECT_EQ(f.List1.listCount(), 4);
    EXPECT_EQ(f.List1.list(2), S("问路"));
    EXPECT_EQ(f.List1.listIndex(), 0);
    EXPECT_EQ(w.Combo2.listCount(), 4);
    EXPECT_EQ(w.Combo2.listIndex(), 0);
    EXPECT_EQ(w.Combo5.listIndex(), 0);
    // The bar goes on with the lesson it was reading.
    EXPECT_EQ(f.Label1.caption(), S("See you"));
    EXPECT_EQ(f.Label4.caption(), S("2"));

    // The same book again refills the lists and starts at lesson 1 again.
    w.Combo2.setListIndex(2);
    w.Combo1.setListIndex(mini::miniBooks().indexOf(book));
    EXPECT_EQ(w.Combo2.listCount(), 4);
    EXPECT_EQ(w.Combo2.listIndex(), 0);

    // 取消 keeps the book; the bar's next change of lesson goes on in its list.
    w.Command2_Click();
    EXPECT_FALSE(w.visible());
    EXPECT_EQ(f.Combo1.text(), book);
    f.Command22_Click();
    EXPECT_EQ(f.Label1.caption(), S("How much"));

    // Opened again, the window shows the bar's book.
    open(f);
    EXPECT_EQ(w.Combo1.text(), book);
    EXPECT_EQ(w.Combo2.list(0), S("问候"));
}

TEST_F(SettingsTest, TheCountAndPauseGovernTheBarAtOnceAndStayAfterCancel)
{
    mini::Form1 &f = startIdle(1, {{6, S("2")}, {7, S("5")}});
    mini::Form2 &w = open(f);
    f.CurrentReadCount = 1;
    w.Combo3.setListIndex(3);
    EXPECT_EQ(f.Combo2.text(), S("3"));
    EXPECT_EQ(f.SenReadCount, 3);
    EXPECT_EQ(f.CurrentReadCount, 0);
    w.Combo4.setListIndex(11); // 20 s
    EXPECT_EQ(f.Combo3.text(), S("20"));
    EXPECT_EQ(f.SenReadGap, 20);
    EXPECT_EQ(f.Timer2.interval(), 20010);
    w.Command3_Click(); // the close button cancels
    EXPECT_FALSE(w.visible());
    EXPECT_EQ(f.SenReadCount, 3);
    EXPECT_EQ(f.SenReadGap, 20);

    // In the full text the picks are that mode's own; in recall only the lists change.
    f.Label14_MouseUp(2, tk::LeftButton, 0, 10, 10);
    open(f);
    w.Combo3.setListIndex(7);
    EXPECT_EQ(f.AllReadCount, 7);
    EXPECT_EQ(f.SenReadCount, 3);
    f.Label14_MouseUp(3, tk::LeftButton, 0, 10, 10);
    w.Combo4.setListIndex(1);
    EXPECT_EQ(f.Combo3.text(), S("1"));
    EXPECT_EQ(f.AllReadGap, 5);
    EXPECT_EQ(f.SenReadGap, 20);
}

TEST_F(SettingsTest, ConfirmLoadsTheStartLessonFirstThenTakesTheLessonsAndColours)
{
    mini::Form1 &f = startIdle();
    mini::Form2 &w = open(f);
    w.Combo2.setListIndex(1);
    w.Combo5.setListIndex(3);
    w.Picture6_Click();
    w.Label2_MouseDown(12, tk::LeftButton, 0, 10, 10); // red
    w.Picture8_Click();
    w.Label2_MouseDown(1, tk::LeftButton, 0, 10, 10); // white
    EXPECT_EQ(f.backColor(), 12615808) << "nothing reaches the bar before 确定";

    // Lesson 2 has no recording: its box opens inside the load, before the other steps.
    folder.remove(QStringLiteral("Sound/新英语900句/2.mp3"));
    modal().answerBox(tk::vbOK).whileOpen([&] {
        EXPECT_EQ(f.List1.listIndex(), 1);
        EXPECT_EQ(f.HN, 0);
        EXPECT_EQ(f.Combo6.text(), S("第3课"));
        EXPECT_EQ(f.backColor(), 12615808);
        EXPECT_TRUE(w.visible());
    });
    w.Command1_Click();
    EXPECT_FALSE(w.visible());
    EXPECT_EQ(f.Label1.caption(), S("See you"));
    EXPECT_EQ(f.HN, 1);
    EXPECT_EQ(f.Combo6.text(), S("第4课"));
    EXPECT_EQ(f.backColor(), tk::RGB(255, 0, 0));
    EXPECT_EQ(f.Label1.foreColor(), tk::RGB(255, 255, 255));
    EXPECT_EQ(f.Label2.foreColor(), tk::RGB(255, 255, 255));
    // The deferred second load of the same lesson.
    modal().answerBox(tk::vbOK);
    clock().advance(10);
    EXPECT_EQ(modal().count(Kind::MessageBox), 2);
    EXPECT_EQ(f.Label3.caption(), S("1"));

    // Closed and started again: the choices come back from mnset.dat.
    f.ar4_click();
    EXPECT_EQ(folder.readText(kMnset), S("1\\1\\1\\0\\0\\1\\0\\第4课\\1\\新英语900句\\255\\16777215\\"));
    form.reset();
    mini::Form1 &g = start();
    EXPECT_EQ(g.List1.listIndex(), 1);
    EXPECT_EQ(g.HN, 1);
    EXPECT_EQ(g.Combo6.text(), S("第4课"));
    EXPECT_EQ(g.backColor(), tk::RGB(255, 0, 0));
    EXPECT_EQ(g.Label2.foreColor(), tk::RGB(255, 255, 255));
}

TEST_F(SettingsTest, ConfirmAlwaysRestartsAtTheStartLesson)
{
    mini::Form1 &f = startIdle();
    f.Command1_Click();
    f.Command1_Click();
    ASSERT_EQ(f.Label3.caption(), S("3"));
    mini::Form2 &w = open(f);
    w.Command1_Click();
    EXPECT_EQ(f.Label3.caption(), S("1"));
    EXPECT_EQ(f.List1.listIndex(), 0);
    EXPECT_EQ(f.backColor(), 12615808);
}

TEST_F(SettingsTest, ThePaletteOpensOverTheClickedSampleAndColoursOnlyIt)
{
    mini::Form1 &f = startIdle();
    mini::Form2 &w = open(f);
    w.Picture6_Click();
    EXPECT_TRUE(w.Picture7.visible());
    EXPECT_EQ(w.ColorTarget, 1);
    EXPECT_EQ(w.Picture7.left(), 1290);
    EXPECT_EQ(w.Picture7.top(), 2445);
    EXPECT_FALSE(w.Shape6.visible());
    // The other sample moves it there.
    w.Picture8_Click();
    EXPECT_EQ(w.ColorTarget, 2);
    EXPECT_EQ(w.Picture7.left(), 3255);

    // Swatches in their rows and columns; the hover frame 30 twips out from the swatch.
    const struct {
        int index;
        double left, top;
        int color;
    } swatches[] = {
        {0, 120, 120, tk::RGB(0, 0, 0)},        {5, 480, 405, tk::RGB(29, 56, 91)},
        {11, 120, 690, tk::RGB(240, 247, 255)}, {8, 1215, 690, tk::RGB(192, 192, 192)},
        {15, 1215, 975, tk::RGB(0, 255, 0)},
    };
    EXPECT_EQ(w.Label2.count(), 16);
    for (const auto &s : swatches) {
        SCOPED_TRACE(s.index);
        EXPECT_EQ(w.Label2[s.index].left(), s.left);
        EXPECT_EQ(w.Label2[s.index].top(), s.top);
        EXPECT_EQ(w.Label2[s.index].backColor(), s.color);
        w.Label2_MouseMove(s.index, 0, 0, 5, 5);
        EXPECT_TRUE(w.Shape6.visible());
        EXPECT_EQ(w.Shape6.left(), s.left - 30);
        EXPECT_EQ(w.Shape6.top(), s.top - 30);
    }
    // A click beside it closes the palette and changes nothing.
    w.Form2_Click();
    EXPECT_FALSE(w.Picture7.visible());
    EXPECT_EQ(w.Picture8.backColor(), 0);
    w.Picture8_Click();
    w.Frame1.raiseClick();
    EXPECT_FALSE(w.Picture7.visible());

    // Any button on a swatch takes its colour for the target sample.
    w.Picture8_Click();
    w.Label2_MouseDown(5, tk::RightButton, 0, 5, 5);
    EXPECT_EQ(w.Picture8.backColor(), tk::RGB(29, 56, 91));
    EXPECT_EQ(w.Picture6.backColor(), 12615808);
    EXPECT_FALSE(w.Picture7.visible());
    EXPECT_FALSE(w.Shape6.visible());
    EXPECT_EQ(f.Label1.foreColor(), 0);
}

TEST_F(SettingsTest, EachOpeningStartsAfreshAndExitClosesTheWindow)
{
    mini::Form1 &f = startIdle();
    mini::Form2 &w = open(f);
    w.Picture6_Click();
    w.Label2_MouseDown(3, tk::LeftButton, 0, 5, 5);
    w.Picture8_Click();
    w.Combo2.setListIndex(7);
    w.Command2_Click();
    EXPECT_EQ(f.HN, 0);
    EXPECT_EQ(f.backColor(), 12615808);

    // A start lesson that is not in the book's list is its first.
    f.HN = 999;
    open(f);
    EXPECT_FALSE(w.Picture7.visible());
    EXPECT_EQ(w.ColorTarget, 0);
    EXPECT_EQ(w.Picture6.backColor(), 12615808);
    EXPECT_EQ(w.Combo1.listCount(), 24);
    EXPECT_EQ(w.Combo2.listCount(), 60);
    EXPECT_EQ(w.Combo2.listIndex(), 0);
    EXPECT_EQ(w.Combo5.text(), S("第3课"));
    // Opened while open, it stays as it stands.
    w.Combo2.setListIndex(4);
    open(f);
    EXPECT_EQ(w.Combo2.listIndex(), 4);

    f.ar4_click();
    EXPECT_FALSE(w.visible());
    EXPECT_FALSE(f.visible());
}

TEST_F(SettingsTest, TheWindowIsDraggedWithTheLeftButton)
{
    mini::Form1 &f = startIdle();
    mini::Form2 &w = open(f);
    const double left = w.left(), top = w.top();
    w.Form2_MouseDown(tk::LeftButton, 0, 300, 200);
    w.Form2_MouseMove(tk::LeftButton, 0, 450, 260);
    EXPECT_EQ(w.left(), left + 150);
    EXPECT_EQ(w.top(), top + 60);
    w.Form2_MouseMove(tk::LeftButton, 0, 300, 200);
    EXPECT_EQ(w.left(), left + 150) << "the press point stays under the mouse";
    // Another button starts no drag and moves nothing.
    w.Form2_MouseDown(tk::RightButton, 0, 300, 200);
    EXPECT_EQ(w.DragX, 0);
    w.Form2_MouseMove(tk::RightButton, 0, 900, 900);
    EXPECT_EQ(w.left(), left + 150);
}

} // namespace
