// The windowed input controls: which property change raises which event, what the learner's
// mouse and keys raise, selections in text boxes, option groups, scroll values, focus and
// control arrays.
#include "tests/toolkit/test_inputs_events.h"

#include "toolkit/checkbox.h"
#include "toolkit/combobox.h"
#include "toolkit/commandbutton.h"
#include "toolkit/controlarray.h"
#include "toolkit/form.h"
#include "toolkit/keys.h"
#include "toolkit/listbox.h"
#include "toolkit/optionbutton.h"
#include "toolkit/picturebox.h"
#include "toolkit/textbox.h"
#include "toolkit/vscrollbar.h"

#include <QAbstractSlider>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextDocument>
#include <functional>
#include <gtest/gtest.h>

namespace {

using inputs::EventLog;

// Puts one of each windowed control on a single form and sends their events into one log, so one
// expected string also fixes the order of events across controls. GoogleTest builds a new fixture
// for each test, so no text, selection or handler carries over.
class Inputs : public ::testing::Test {
public: // the steps below reach the controls from outside the fixture

    // The log is emptied last, after the show and its pending events, so that a test's first
    // take() holds nothing from the setup.
    void SetUp() override
    {
        // Positions and sizes count 15 units to a pixel, so this form is 600 by 400 pixels.
        form.move(0, 0, 9000, 6000);
        // The text box goes in first, and later tests count on it holding the focus once the form
        // shows: the button test expects text.LostFocus on its first real click.
        place(text, "text", 120, 120, 2400, 315);
        place(memo, "memo", 120, 600, 2400, 900);
        place(combo, "combo", 3000, 120, 1800, 315);
        place(list, "list", 3000, 600, 1800, 1200);
        place(check, "check", 120, 1800, 1800, 300);
        place(opt1, "opt1", 120, 2200, 1800, 300);
        place(opt2, "opt2", 120, 2600, 1800, 300);
        place(button, "button", 3000, 2200, 1200, 375);
        place(scroll, "scroll", 6000, 120, 255, 3000);
        button.setCaption(QStringLiteral("下一句"));
        form.show();
        QApplication::processEvents();
        log.take(); // showing the window may hand the first control the focus
    }

    // Attaches the log after the control has its container and place. The name becomes the prefix
    // in the expected strings, as in "text.Change".
    void place(tk::Control &c, const char *name, double l, double t, double w, double h)
    {
        c.setContainer(&form);
        c.move(l, t, w, h);
        log.attach(c, QString::fromLatin1(name));
    }

    // Members are destroyed in reverse order, so the form outlives the controls it contains. Keep
    // it declared ahead of them.
    tk::Form form;
    tk::TextBox text;
    // The flag makes this box multi-line, which is why later tests may cast its widget to
    // QPlainTextEdit.
    tk::TextBox memo{true};
    tk::ComboBox combo;
    tk::ListBox list;
    tk::CheckBox check;
    tk::OptionButton opt1, opt2;
    tk::CommandButton button;
    tk::VScrollBar scroll;
    EventLog log;
};

// One step of a sequence: what code does, and exactly the events it must raise.
struct Step {
    // Shown as the trace when the step fails, since the steps share the same two lines of checking
    // code.
    const char *what;
    // Takes the fixture as a parameter, so the lambdas in the tables need no capture and can be
    // written before any step runs.
    std::function<void(Inputs &)> act;
    // Compared with the whole log text, so an extra event fails the step just as a lost one does.
    std::string events;
};

// Plays a table of steps against one set of controls. A step starts from the state the earlier
// ones left, so moving or removing a step changes what the later ones must expect.
class PropertyEffects : public Inputs {
protected:
    // Runs the steps in table order and checks the log after each of them.
    void run(const std::vector<Step> &steps)
    {
        for (const Step &s : steps) {
            SCOPED_TRACE(s.what);
            s.act(*this);
            // take() also empties the log, so the next step is judged on its own events. A
            // mismatch does not stop the run, and a step that went wrong can make later ones fail
            // as well.
            EXPECT_EQ(log.take(), s.events);
        }
    }
};

// One chain of steps: the text box goes from "Text1" to "abc" to "aXc", and the combo box keeps
// its items and selection from step to step until it is cleared.
TEST_F(PropertyEffects, TextAndListsRaiseTheirEventsOnceAndOnlyOnChange)
{
    const char *const none = "";
    run({
        {"design text, given as the caption, is no change",
         [](Inputs &f) {
             f.text.setCaptionText(QStringLiteral("Text1"));
             f.combo.setCaptionText(QStringLiteral("Combo1"));
             EXPECT_EQ(f.text.text(), QStringLiteral("Text1"));
             EXPECT_EQ(f.combo.text(), QStringLiteral("Combo1"));
         },
         none},
        {"text set", [](Inputs &f) { f.text.setText(QStringLiteral("abc")); }, "text.Change"},
        {"text set to what it holds", [](Inputs &f) { f.text.setText(QStringLiteral("abc")); }, none},
        {"selection moves", [](Inputs &f) { f.text.setSelStart(1); f.text.setSelLength(1); }, none},
        {"SelText replaces the selection",
         [](Inputs &f) {
             // The step before selected one character from offset 1, the "b" of "abc", so the
             // replacement gives "aXc" and a single Change.
             f.text.setSelText(QStringLiteral("X"));
             EXPECT_EQ(f.text.text(), QStringLiteral("aXc"));
         },
         "text.Change"},
        {"multi-line text with CR LF", [](Inputs &f) { f.memo.setText(QStringLiteral("a\r\nb")); }, "memo.Change"},
        {"the same text with LF is no change", [](Inputs &f) { f.memo.setText(QStringLiteral("a\nb")); }, none},
        {"items added",
         [](Inputs &f) {
             // Filling the list neither selects an item nor touches the edit field, which still
             // shows the design text.
             for (const char *s : {"0", "1", "2"})
                 f.combo.addItem(QString::fromLatin1(s));
             EXPECT_EQ(f.combo.listIndex(), -1);
             EXPECT_EQ(f.combo.text(), QStringLiteral("Combo1"));
         },
         none},
        {"ListIndex set",
         [](Inputs &f) {
             // Selecting by code copies the item's text into the edit field, yet the log must show
             // Click alone and no Change for that text.
             f.combo.setListIndex(1);
             EXPECT_EQ(f.combo.text(), QStringLiteral("1"));
         },
         "combo.Click"},
        {"ListIndex set again to the same item", [](Inputs &f) { f.combo.setListIndex(1); }, "combo.Click"},
        {"ListIndex -1", [](Inputs &f) { f.combo.setListIndex(-1); }, none},
        {"ListIndex out of range is refused",
         [](Inputs &f) {
             // Three items have the indexes 0 to 2, so 3 is the first one past the end. The
             // refused call leaves the -1 of the step before.
             EXPECT_FALSE(f.combo.setListIndex(3));
             EXPECT_EQ(f.combo.listIndex(), -1);
         },
         none},
        {"combo text set: Change, never Click", [](Inputs &f) { f.combo.setText(QStringLiteral("7")); }, "combo.Change"},
        {"combo text set to an item's text selects it silently",
         [](Inputs &f) {
             // The text equals the item at index 2, so ListIndex follows it from -1 to 2 while
             // Change stays the sole event.
             f.combo.setText(QStringLiteral("2"));
             EXPECT_EQ(f.combo.listIndex(), 2);
         },
         "combo.Change"},
        {"adding an item keeps Text", [](Inputs &f) {
             // The new item goes in at index 0, ahead of the selected "2", whose index therefore
             // shifts from 2 to 3. The shift is bookkeeping and must not raise Click.
             f.combo.addItem(QStringLiteral("new"), 0);
             EXPECT_EQ(f.combo.text(), QStringLiteral("2"));
             EXPECT_EQ(f.combo.listIndex(), 3);
         },
         none},
        {"combo cleared",
         [](Inputs &f) {
             // Clearing drops the text along with the items, and does so without a Change.
             f.combo.clear();
             EXPECT_EQ(f.combo.listCount(), 0);
             EXPECT_EQ(f.combo.text(), QString());
         },
         none},
        {"list items added", [](Inputs &f) { f.list.addItem(QStringLiteral("a")); f.list.addItem(QStringLiteral("b")); }, none},
        {"list ListIndex", [](Inputs &f) { f.list.setListIndex(0); }, "list.Click"},
        {"list ListIndex again", [](Inputs &f) { f.list.setListIndex(0); }, "list.Click"},
        {"removing the selected item leaves none",
         [](Inputs &f) {
             // Item "b" moves up into index 0, but the selection must not pass to it: the index
             // becomes -1 and Text is emptied, with no Click.
             EXPECT_TRUE(f.list.removeItem(0));
             EXPECT_EQ(f.list.listIndex(), -1);
             EXPECT_EQ(f.list.text(), QString());
         },
         none},
    });
}

// Items added or removed before, after and at the selection, in either kind of list.
template <class List>
void expectSelectionFollowsItsItem(List &l)
{
    // Starts as a, b, c, d. The checks below follow "c" through each change, and the template
    // serves both controls because their list methods have the same names.
    for (const char *item : {"a", "b", "c", "d"})
        l.addItem(QString::fromLatin1(item));
    // Selects "c". A failed ASSERT leaves just this helper, so the caller goes on to its next
    // block.
    ASSERT_TRUE(l.setListIndex(2));
    // Gives a, b, c, after, d: an item inserted behind the selection leaves its index at 2.
    l.addItem(QStringLiteral("after"), 3);
    EXPECT_EQ(l.listIndex(), 2);
    // Gives before, a, b, c, after, d, so "c" moves to index 3.
    l.addItem(QStringLiteral("before"), 0);
    EXPECT_EQ(l.listIndex(), 3);
    // Takes out "after", which stands behind "c", so the index stays 3.
    EXPECT_TRUE(l.removeItem(4));
    EXPECT_EQ(l.listIndex(), 3);
    // Takes out "a", leaving before, b, c, d with "c" back at index 2.
    EXPECT_TRUE(l.removeItem(1));
    EXPECT_EQ(l.listIndex(), 2);
    EXPECT_EQ(l.list(l.listIndex()), QStringLiteral("c"));
    // Four items are left, so 9 is refused, and the refusal must not disturb the selection.
    EXPECT_FALSE(l.removeItem(9));
    EXPECT_EQ(l.listIndex(), 2);
    // Removes "c" itself. "d" slides into index 2, but nothing is selected afterwards.
    EXPECT_TRUE(l.removeItem(2));
    EXPECT_EQ(l.listIndex(), -1);
}

TEST_F(Inputs, TheSelectedItemStaysSelectedAsItemsComeAndGo)
{
    {
        // The helper's lines are the same for both controls, so the trace is what tells a reader
        // of a failure which one broke.
        SCOPED_TRACE("combo box");
        expectSelectionFollowsItsItem(combo);
    }
    {
        SCOPED_TRACE("list box");
        expectSelectionFollowsItsItem(list);
    }
}

// Again one chain: the check box moves from 1 to 2, the two options trade the selection, and the
// scroll bar's value goes 40, 100, 50.
TEST_F(PropertyEffects, ValuesOfChecksOptionsAndScrollBarsRaiseOnce)
{
    const char *const none = "";
    run({
        {"check ticked", [](Inputs &f) { f.check.setValue(1); }, "check.Click"},
        {"check ticked again", [](Inputs &f) { f.check.setValue(1); }, none},
        {"check greyed", [](Inputs &f) { f.check.setValue(2); }, "check.Click"},
        {"check value out of range refused",
         [](Inputs &f) {
             // A refused value is dropped rather than clamped, unlike the scroll bar's below: the
             // box keeps 2 and raises no Click.
             f.check.setValue(3);
             EXPECT_EQ(f.check.value(), 2);
         },
         none},
        {"option selected", [](Inputs &f) { f.opt1.setValue(true); }, "opt1.Click"},
        {"the other option selected clears the first without its events",
         [](Inputs &f) {
             // Both options sit directly on the form and so form one group. Selecting the second
             // clears the first, and the log must name opt2 alone.
             f.opt2.setValue(true);
             EXPECT_FALSE(f.opt1.value());
         },
         "opt2.Click"},
        {"option cleared by code", [](Inputs &f) { f.opt2.setValue(false); }, none},
        {"scroll range", [](Inputs &f) { f.scroll.setMax(100); }, none},
        {"scroll value", [](Inputs &f) { f.scroll.setValue(40); }, "scroll.Change"},
        {"scroll value again", [](Inputs &f) { f.scroll.setValue(40); }, none},
        {"scroll value past Max clamps",
         [](Inputs &f) {
             // The value moves from 40 to the clamped 100, which is a real change and so raises
             // Change.
             f.scroll.setValue(1000);
             EXPECT_EQ(f.scroll.value(), 100);
         },
         "scroll.Change"},
        {"Max below Value brings Value along",
         [](Inputs &f) {
             // Value stands at 100 when Max drops to 50. It is pulled down to 50, and Change
             // reports that although no code set Value.
             f.scroll.setMax(50);
             EXPECT_EQ(f.scroll.value(), 50);
         },
         "scroll.Change"},
        {"Max outside 16 bits refused",
         [](Inputs &f) {
             // 40000 is above 32767, the largest signed 16-bit number. Max keeps 50, so Value need
             // not move either.
             EXPECT_FALSE(f.scroll.setMax(40000));
             EXPECT_EQ(f.scroll.max(), 50);
         },
         none},
    });
}

TEST_F(Inputs, TypingRaisesKeysThenChangeForEveryCharacter)
{
    inputs::type(text.widget(), QStringLiteral("ab"));
    EXPECT_EQ(text.text(), QStringLiteral("ab"));
    // KeyDown gives the key's code and then the shift mask, KeyPress the character: for "a" the
    // key is 65 and the character 97. Change falls between KeyPress and KeyUp, so a KeyUp handler
    // already finds the new text.
    EXPECT_EQ(log.take(), "text.KeyDown 65 0 | text.KeyPress 97 | text.Change | text.KeyUp 65 | text.KeyDown 66 0 | text.KeyPress 98 | text.Change | text.KeyUp 66");

    // Keys that type nothing raise no KeyPress; Shift comes with its mask.
    inputs::key(text.widget(), Qt::Key_Left, {}, Qt::ShiftModifier);
    EXPECT_EQ(log.take(), "text.KeyDown 37 1 | text.KeyUp 37");
    // The caret stood behind "ab", so Shift+Left selects the "b".
    EXPECT_EQ(text.selLength(), 1);
}

TEST_F(Inputs, KeyPressCanSwallowOrReplaceTheCharacter)
{
    // The character comes by reference: 0 drops it and another value replaces it. Of "xabx" both
    // x's are dropped, "a" turns into "A" and "b" passes, which leaves "Ab".
    text.events().keyPress = [](int, int &a) {
        if (a == 'x')
            a = 0;
        else if (a == 'a')
            a = 'A';
    };
    inputs::type(text.widget(), QStringLiteral("xabx"));
    EXPECT_EQ(text.text(), QStringLiteral("Ab"));

    // Enter swallowed in a multi-line box puts no line break in; left alone it puts CR LF.
    memo.setText(QStringLiteral("one"));
    // Puts the caret behind "one", so that a break that got through would show at the end of the
    // text.
    memo.setSelStart(3);
    memo.events().keyPress = [](int, int &a) {
        if (a == 13)
            a = 0;
    };
    inputs::key(memo.widget(), Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(memo.text(), QStringLiteral("one"));
    memo.events().keyPress = nullptr;
    // The key carries a lone CR, yet the text reads back with CR LF.
    inputs::key(memo.widget(), Qt::Key_Return, QStringLiteral("\r"));
    inputs::type(memo.widget(), QStringLiteral("two"));
    EXPECT_EQ(memo.text(), QStringLiteral("one\r\ntwo"));

    // KeyCode 0 in KeyDown stops the key before it types or edits anything.
    text.events().keyDown = [](int, int &k, int) {
        // The key code is passed by reference too. Unlike in keyPress, zeroing it here also stops
        // keys that edit without typing a character.
        if (k == tk::vk::Back)
            k = 0;
    };
    inputs::key(text.widget(), Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(text.text(), QStringLiteral("Ab"));
}

TEST_F(Inputs, ChangeHandlerMayChangeTheTextAgain)
{
    // The fill-in box trims what is too long from inside its own Change.
    int changes = 0;
    text.events().change = [&](int) {
        ++changes;
        // This test ends the recursion: setText raises Change again from inside the handler, and
        // the nested call finds three characters and does nothing.
        if (text.text().size() > 3) {
            text.setText(text.text().left(3));
            // Sets the caret again behind the trimmed text, so that further typing would go on at
            // the end.
            text.setSelStart(3);
        }
    };
    inputs::type(text.widget(), QStringLiteral("abcd"));
    EXPECT_EQ(text.text(), QStringLiteral("abc"));
    EXPECT_EQ(text.selStart(), 3);
    EXPECT_EQ(changes, 5); // a, ab, abc, abcd, and the trim back to abc
}

TEST_F(Inputs, SelectionsCountUtf16UnitsAndLineBreaksAsTwo)
{
    text.setText(QStringLiteral("中文 text"));
    // The text has 7 units: two Chinese characters, a space and four letters. Offset 3 is
    // therefore the first "t".
    text.setSelStart(3);
    text.setSelLength(4);
    EXPECT_EQ(text.selText(), QStringLiteral("text"));
    // A start past the end is clamped to 7, and setting the start also drops the old selection of
    // 4.
    text.setSelStart(99);
    EXPECT_EQ(text.selStart(), 7);
    EXPECT_EQ(text.selLength(), 0);
    text.setSelStart(0);
    // The length is clamped to what lies behind the start, here the whole 7 units.
    text.setSelLength(99);
    EXPECT_EQ(text.selLength(), 7);

    // A lone LF is read back as CR LF, so the text is 10 units long: "ab" at 0, a break at 2, "cd"
    // at 4, a break at 6 and "ef" at 8.
    memo.setText(QStringLiteral("ab\r\ncd\nef"));
    EXPECT_EQ(memo.text(), QStringLiteral("ab\r\ncd\r\nef"));
    struct Case {
        int start, length;
        const char *selected;
        int selStart;
    };
    // Offsets count a break as two units, so {2, 4} covers CR, LF, "c" and "d". In {8, 5} just two
    // units are left behind the start, and the length shrinks to fit.
    const Case cases[] = {
        {4, 2, "cd", 4},
        {2, 4, "\r\ncd", 2},
        {3, 1, "c", 4}, // a start between CR and LF lands after the break
        {8, 5, "ef", 8},
        {0, 0, "", 0},
    };
    for (const Case &c : cases) {
        // The start alone names the case, as no two cases share one.
        SCOPED_TRACE(c.start);
        memo.setSelStart(c.start);
        memo.setSelLength(c.length);
        EXPECT_EQ(memo.selText(), QString::fromLatin1(c.selected));
        EXPECT_EQ(memo.selStart(), c.selStart);
    }
    memo.setSelStart(4);
    memo.setSelLength(2);
    // Replaces "cd" at offset 4 with four units, the break counting as two, so the caret lands at
    // 4 + 4 = 8.
    memo.setSelText(QStringLiteral("X\r\nY"));
    EXPECT_EQ(memo.text(), QStringLiteral("ab\r\nX\r\nY\r\nef"));
    EXPECT_EQ(memo.selStart(), 8); // after the inserted text
}

TEST_F(Inputs, ABoxThatTakesLineBreaksAsSpacesNeverHoldsOne)
{
    memo.setLineBreaks(tk::TextBox::LineBreaks::AsSpaces);
    QStringList seen;
    // Reads the text from inside Change, so a break that stood there for a moment and was replaced
    // later would still be caught.
    memo.events().change = [&](int) { seen << memo.text(); };
    // The widget's own text, where a block boundary or a line separator would stand.
    auto *plain = static_cast<QPlainTextEdit *>(memo.widget());
    // toRawText keeps the paragraph and line separators as they are stored, so a break that text()
    // had merely translated would show up here.
    const auto widgetText = [plain] { return plain->document()->toRawText(); };

    // Enter, keypad Enter and Shift+Enter, typed at the caret and over a selection.
    inputs::type(memo.widget(), QStringLiteral("ab"));
    inputs::key(memo.widget(), Qt::Key_Return, QStringLiteral("\r"));
    inputs::key(memo.widget(), Qt::Key_Enter, QStringLiteral("\r"), Qt::KeypadModifier);
    inputs::key(memo.widget(), Qt::Key_Return, QStringLiteral("\r"), Qt::ShiftModifier);
    inputs::type(memo.widget(), QStringLiteral("c"));
    // Three Enters became three spaces, so the text is 2 + 3 + 1 = 6 units long, with the caret at
    // its end.
    EXPECT_EQ(memo.text(), QStringLiteral("ab   c"));
    EXPECT_EQ(widgetText(), memo.text());
    EXPECT_EQ(memo.selStart(), 6);
    // Selects the "b". Enter puts one space in its place, so "a" is followed by four spaces and
    // the caret stands at 2.
    memo.setSelStart(1);
    memo.setSelLength(1);
    inputs::key(memo.widget(), Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(memo.text(), QStringLiteral("a    c"));
    EXPECT_EQ(memo.selStart(), 2);
    // One undo takes back the Enter and its space together.
    plain->undo();
    EXPECT_EQ(memo.text(), QStringLiteral("ab   c"));

    // Pasted from the clipboard (a CR LF is one break), set or inserted by code.
    memo.setText(QString());
    // Holds five breaks of different kinds between six letters. Counting CR LF once gives 6 + 5 =
    // 11 units, which is where the caret must end.
    QGuiApplication::clipboard()->setText(QStringLiteral("x\r\ny\nz\u2029w\u2028v\rq"));
    plain->paste();
    EXPECT_EQ(memo.text(), QStringLiteral("x y z w v q"));
    EXPECT_EQ(memo.selStart(), 11);
    memo.setText(QStringLiteral("one\r\ntwo"));
    EXPECT_EQ(memo.text(), QStringLiteral("one two"));
    // The caret stands ahead of the existing space, so the inserted break makes a second one and
    // moves the caret to 4.
    memo.setSelStart(3);
    memo.setSelText(QStringLiteral("\n"));
    EXPECT_EQ(memo.text(), QStringLiteral("one  two"));
    EXPECT_EQ(memo.selStart(), 4);

    // Change never saw a break.
    ASSERT_FALSE(seen.isEmpty());
    for (const QString &t : seen)
        EXPECT_FALSE(t.contains(QLatin1Char('\n')) || t.contains(QLatin1Char('\r'))) << t.toStdString();
    // A one-line box takes the option alike.
    text.setLineBreaks(tk::TextBox::LineBreaks::AsSpaces);
    text.setText(QStringLiteral("a\nb"));
    EXPECT_EQ(text.text(), QStringLiteral("a b"));
}

TEST_F(Inputs, ABoxThatRemovesLineBreaksKeepsTheCaretAmongTheLettersAroundThem)
{
    auto *plain = static_cast<QPlainTextEdit *>(memo.widget());
    // Both kinds of box go through the same checks, because their widgets handle line breaks
    // differently.
    for (tk::TextBox *box : {&memo, &text}) {
        SCOPED_TRACE(box == &memo ? "multi-line" : "one line");
        box->setLineBreaks(tk::TextBox::LineBreaks::Removed);
        box->setText(QString());
        QStringList seen;
        box->events().change = [&](int) { seen << box->text(); };
        // Enter typed in the middle of a word leaves the caret where it was typed.
        inputs::type(box->widget(), QStringLiteral("wrd"));
        box->setSelStart(1);
        // Enter types no break into a one-line edit, so there the break is inserted by code at the
        // same caret position.
        if (box == &memo)
            inputs::key(box->widget(), Qt::Key_Return, QStringLiteral("\r"));
        else
            box->setSelText(QStringLiteral("\n"));
        // The "o" shows where the caret is: at offset 1 it completes "word", while a caret that
        // had jumped to the end would give "wrdo".
        inputs::type(box->widget(), QStringLiteral("o"));
        EXPECT_EQ(box->text(), QStringLiteral("word"));
        EXPECT_EQ(box->selStart(), 2);
        // Breaks pasted or set by code go, the caret after what was put in.
        box->setText(QStringLiteral("a\r\nb\u2029c\rd"));
        EXPECT_EQ(box->text(), QStringLiteral("abcd"));
        box->setSelStart(2);
        // The caret advances by what is left after the removal: 2 + 2 = 4, not 5.
        box->setSelText(QStringLiteral("x\ny"));
        EXPECT_EQ(box->text(), QStringLiteral("abxycd"));
        EXPECT_EQ(box->selStart(), 4);
        for (const QString &t : seen)
            EXPECT_FALSE(t.contains(QLatin1Char('\n')) || t.contains(QLatin1Char('\r'))) << t.toStdString();
        // The handler holds a reference to seen, which ends with this pass of the loop, so it has
        // to be removed before then.
        box->events().change = {};
    }
    // Looks into the widget's document as well, where a leftover block boundary would make the two
    // texts differ.
    EXPECT_EQ(plain->document()->toRawText(), memo.text());
}

TEST_F(Inputs, LockedBoxKeepsItsTextFromTheLearnerButNotFromCode)
{
    text.setText(QStringLiteral("fixed"));
    text.setLocked(true);
    log.take();
    inputs::type(text.widget(), QStringLiteral("z"));
    EXPECT_EQ(text.text(), QStringLiteral("fixed"));
    // Locking stops the typed "z" above, while an insertion by code at the end of "fixed" goes
    // through.
    text.setSelStart(5);
    text.setSelText(QStringLiteral("!"));
    EXPECT_EQ(text.text(), QStringLiteral("fixed!"));
}

TEST_F(Inputs, LearnersPicksRaiseClick)
{
    for (const char *s : {"0", "1", "2"})
        combo.addItem(QString::fromLatin1(s));
    list.addItem(QStringLiteral("a"));
    list.addItem(QStringLiteral("b"));
    log.take();

    // With nothing selected, Down picks the first item. Click comes between KeyDown and KeyUp, and
    // an arrow key raises no KeyPress.
    inputs::key(combo.widget(), Qt::Key_Down);
    EXPECT_EQ(combo.listIndex(), 0);
    EXPECT_EQ(combo.text(), QStringLiteral("0"));
    EXPECT_EQ(log.take(), "combo.KeyDown 40 0 | combo.Click | combo.KeyUp 40");

    // Typing in the edit field is a change of text, and leaves no item selected.
    inputs::type(combo.widget(), QStringLiteral("9"));
    // The "9" is appended to the "0" the pick put there. No item reads "09", so the selection is
    // given up and Change is raised instead of Click.
    EXPECT_EQ(combo.text(), QStringLiteral("09"));
    EXPECT_EQ(combo.listIndex(), -1);
    EXPECT_EQ(log.take(), "combo.KeyDown 57 0 | combo.KeyPress 57 | combo.Change | combo.KeyUp 57");

    auto *lw = static_cast<QListWidget *>(list.widget());
    // visualItemRect answers in viewport coordinates, so the click below goes to the viewport and
    // not to the list widget itself.
    const QPoint second = lw->visualItemRect(lw->item(1)).center();
    inputs::click(lw->viewport(), second);
    EXPECT_EQ(list.listIndex(), 1);
    EXPECT_EQ(log.take(), "list.MouseDown 1 | list.Click | list.MouseUp 1");
    inputs::click(lw->viewport(), second); // the same item again is no new selection
    EXPECT_EQ(log.take(), "list.MouseDown 1 | list.MouseUp 1");
    inputs::key(list.widget(), Qt::Key_Up);
    EXPECT_EQ(list.listIndex(), 0);
    EXPECT_EQ(log.take(), "list.KeyDown 38 0 | list.Click | list.KeyUp 38");

    const QPoint box(8, check.widget()->height() / 2);
    inputs::click(check.widget(), box);
    EXPECT_EQ(check.value(), 1);
    inputs::click(check.widget(), box);
    EXPECT_EQ(check.value(), 0);
    // A check box raises Click after MouseUp, while the list above raises it between MouseDown and
    // MouseUp.
    EXPECT_EQ(log.take(), "check.MouseDown 1 | check.MouseUp 1 | check.Click | check.MouseDown 1 | check.MouseUp 1 | check.Click");
}

TEST_F(Inputs, ButtonClicksOnLeftReleaseInsideAfterMouseUp)
{
    double x = -1, y = -1;
    // This takes the place of the log's own handler, so it writes the entry itself in the same
    // form and keeps the coordinates besides.
    button.events().mouseDown = [&](int, int b, int, double mx, double my) {
        log.entries << QStringLiteral("button.MouseDown %1").arg(b);
        x = mx;
        y = my;
    };
    QWidget *w = button.widget();
    inputs::click(w, QPoint(10, 5));
    EXPECT_EQ(log.take(), "button.MouseDown 1 | button.MouseUp 1 | button.Click");
    // Handlers get units, not pixels: 10 pixels are 150 and 5 pixels are 75.
    EXPECT_DOUBLE_EQ(x, 150);
    EXPECT_DOUBLE_EQ(y, 75);

    inputs::click(w, QPoint(10, 5), Qt::RightButton);
    EXPECT_EQ(log.take(), "button.MouseDown 2 | button.MouseUp 2");

    inputs::press(w, QPoint(10, 5));
    // The release lies 20 pixels beyond the right edge. MouseUp still reaches the button, but no
    // Click follows.
    inputs::release(w, QPoint(w->width() + 20, 5));
    EXPECT_EQ(log.take(), "button.MouseDown 1 | button.MouseUp 1");

    inputs::key(w, Qt::Key_Space, QStringLiteral(" "));
    // From the keyboard Click comes last as well, after KeyUp.
    EXPECT_EQ(log.take(), "button.KeyDown 32 0 | button.KeyPress 32 | button.KeyUp 32 | button.Click");

    // Disabled, it raises nothing: the press belongs to the form beneath, as on the platform.
    int formDowns = 0;
    form.events().mouseDown = [&](int, int, int, double mx, double) {
        ++formDowns;
        x = mx;
    };
    button.setEnabled(false);
    inputs::clickThroughWindow(w, QPoint(10, 5));
    EXPECT_EQ(log.take(), "");
    EXPECT_EQ(formDowns, 1);
    // The form reports the press in its own coordinates: the button's left edge at 3000 plus 150
    // gives 3150.
    EXPECT_DOUBLE_EQ(x, button.left() + 150);
    button.setEnabled(true);
    inputs::clickThroughWindow(w, QPoint(10, 5));
    // A real click also takes the focus, as the platform's buttons do.
    EXPECT_EQ(log.take(), "text.LostFocus | button.GotFocus | button.MouseDown 1 | button.MouseUp 1 | button.Click");
    // The count stays at 1 because the enabled button keeps the press from the form.
    EXPECT_EQ(formDowns, 1);
}

TEST_F(Inputs, OptionGroupsArePerContainer)
{
    tk::PictureBox left, right;
    left.setContainer(&form);
    left.move(120, 3200, 2400, 1200);
    right.setContainer(&form);
    right.move(3000, 3200, 2400, 1200);
    tk::OptionButton a1, a2, b1, b2;
    // Puts two options into each picture box. The first entry names std::tuple and so sets the
    // type for the braced ones after it.
    for (auto [o, box, top] : {std::tuple{&a1, &left, 0}, {&a2, &left, 400}, {&b1, &right, 0}, {&b2, &right, 400}}) {
        o->setContainer(box);
        o->move(60, top + 60, 1800, 300);
    }
    opt1.setValue(true);
    a1.setValue(true);
    b1.setValue(true);
    // The form and the two boxes are three groups, so three options can be selected at once.
    EXPECT_TRUE(opt1.value() && a1.value() && b1.value());
    a2.setValue(true);
    EXPECT_FALSE(a1.value());
    EXPECT_TRUE(a2.value() && b1.value() && opt1.value());

    // The learner's click: Click first, so MouseUp finds the button selected.
    log.attach(a1, QStringLiteral("a1"));
    log.take();
    bool selectedAtMouseUp = false;
    a1.events().mouseUp = [&](int, int b, int, double, double) {
        log.entries << QStringLiteral("a1.MouseUp %1").arg(b);
        // Read inside the handler, because after the click the value would be true whichever of
        // Click and MouseUp came first.
        selectedAtMouseUp = a1.value();
    };
    form.show();
    QApplication::processEvents();
    inputs::click(a1.widget(), QPoint(8, a1.widget()->height() / 2));
    EXPECT_EQ(log.take(), "a1.MouseDown 1 | a1.Click | a1.MouseUp 1");
    EXPECT_TRUE(selectedAtMouseUp);
    EXPECT_FALSE(a2.value());
    // A click on the selected button raises Click again and keeps it selected.
    inputs::click(a1.widget(), QPoint(8, a1.widget()->height() / 2));
    EXPECT_EQ(log.take(), "a1.MouseDown 1 | a1.Click | a1.MouseUp 1");
    EXPECT_TRUE(a1.value());
}

TEST_F(Inputs, ScrollValuesAreClampedIntoTheRangeEitherWayRound)
{
    struct Case {
        int min, max, set, expected;
    };
    // The rows with 100 and 0 have Min above Max, and clamping must still use the lower and the
    // higher end: 150 gives 100 and -1 gives 0. With 5 and 5 a single value is possible.
    const Case cases[] = {
        {0, 100, 50, 50}, {0, 100, -5, 0}, {0, 100, 101, 100}, {100, 0, 150, 100},
        {100, 0, -1, 0},  {-20, 20, -30, -20}, {5, 5, 0, 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " <- " << c.set);
        tk::VScrollBar bar;
        ASSERT_TRUE(bar.setMin(c.min));
        ASSERT_TRUE(bar.setMax(c.max));
        bar.setValue(c.set);
        EXPECT_EQ(bar.value(), c.expected);
        // The Qt scroll bar must hold the same number as the control, also when the range runs
        // backwards.
        EXPECT_EQ(static_cast<QScrollBar *>(bar.widget())->value(), c.expected);
    }
    tk::VScrollBar bar;
    // One below the smallest signed 16-bit number. The refused calls here leave the defaults in
    // place, as the checks below show.
    EXPECT_FALSE(bar.setMin(-32769));
    EXPECT_FALSE(bar.setSmallChange(0));
    EXPECT_FALSE(bar.setLargeChange(40000));
    EXPECT_EQ(bar.min(), 0);
    EXPECT_EQ(bar.smallChange(), 1);
    EXPECT_FALSE(bar.setMax(40000));

    // A wide bar scrolls a page taller than the 16-bit range.
    tk::VScrollBar wide;
    // Has to come before setMax, since a bar without it refuses even 40000.
    wide.setWideRange(true);
    ASSERT_TRUE(wide.setMax(400000));
    wide.setValue(350000);
    EXPECT_EQ(wide.value(), 350000);
    EXPECT_EQ(static_cast<QScrollBar *>(wide.widget())->value(), 350000);
}

TEST_F(Inputs, ScrollBarRaisesScrollWhileDraggedAndChangeOnceAtTheEnd)
{
    scroll.setMax(100);
    scroll.setSmallChange(7);
    int scrolls = 0;
    // This callback does not write to the log, so drag steps are counted here while the log shows
    // Change alone.
    scroll.scroll = [&](int) { ++scrolls; };
    log.take();

    inputs::key(scroll.widget(), Qt::Key_Down);
    EXPECT_EQ(scroll.value(), 7);
    EXPECT_EQ(log.take(), "scroll.KeyDown 40 0 | scroll.Change | scroll.KeyUp 40");

    auto *bar = static_cast<QScrollBar *>(scroll.widget());
    // Stands in for holding the thumb: until it is let go, each new position raises Scroll and
    // moves Value, but Change is held back.
    bar->setSliderDown(true);
    bar->setSliderPosition(30);
    bar->setSliderPosition(45);
    EXPECT_EQ(scroll.value(), 45);
    EXPECT_EQ(scrolls, 2);
    EXPECT_EQ(log.take(), "");
    bar->setSliderDown(false);
    EXPECT_EQ(log.take(), "scroll.Change");
    EXPECT_EQ(scroll.value(), 45);
}

TEST_F(Inputs, FocusMovesOnlyToShownEnabledControls)
{
    // Qt gives a widget the focus only within the active window, so without one the checks below
    // would fail for reasons outside the controls.
    form.widget()->activateWindow();
    QApplication::processEvents();
    if (QApplication::activeWindow() != form.widget())
        GTEST_SKIP() << "the platform plugin gives no active window";
    log.take();

    // The window handed the first control the focus when it was shown.
    ASSERT_TRUE(text.hasFocus());
    EXPECT_TRUE(combo.setFocus());
    EXPECT_TRUE(combo.hasFocus());
    EXPECT_EQ(log.take(), "text.LostFocus | combo.GotFocus");
    EXPECT_TRUE(combo.setFocus()); // already there: nothing to tell
    EXPECT_EQ(log.take(), "");

    text.setVisible(false);
    // A refused call returns false and leaves the focus where it was, so combo gets no LostFocus
    // here or for the disabled check box.
    EXPECT_FALSE(text.setFocus());
    check.setEnabled(false);
    EXPECT_FALSE(check.setFocus());
    EXPECT_TRUE(combo.hasFocus());
    EXPECT_EQ(log.take(), "");

    // A handler may pass the focus on from inside GotFocus.
    scroll.events().gotFocus = [this](int) { combo.setFocus(); };
    // Returns true although the focus has already moved on to combo by then, so the result does
    // not tell who holds it now.
    EXPECT_TRUE(scroll.setFocus());
    EXPECT_TRUE(combo.hasFocus());
    EXPECT_FALSE(scroll.hasFocus());
}

TEST_F(Inputs, ArrayElementsStartAsCopiesOfTheTemplate)
{
    tk::ControlArray<tk::TextBox> boxes(QStringLiteral("SenNoteText"));
    int changes = 0;
    // The handlers belong to the array, and their argument is the index of the element that raised
    // the event.
    boxes.events().change = [&](int) { ++changes; };
    boxes[0].setContainer(&form);
    boxes[0].setMultiLine(true);
    boxes[0].setText(QStringLiteral("模板\r\n第二行"));
    boxes[0].setLocked(true);
    boxes[0].setBorderStyle(0);
    // Setting the template's text may have counted as a change, so the counter starts again just
    // before the load.
    changes = 0;
    ASSERT_TRUE(boxes.load(1));
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(boxes[1].multiLine());
    EXPECT_TRUE(boxes[1].locked());
    EXPECT_EQ(boxes[1].borderStyle(), 0);
    EXPECT_EQ(boxes[1].text(), QStringLiteral("模板\r\n第二行"));
    // The new element stays hidden until code shows it, which leaves time to move and fill it
    // first.
    EXPECT_FALSE(boxes[1].visible());
    int changedIndex = -1;
    boxes.events().change = [&](int i) { changedIndex = i; };
    boxes[1].setText(QStringLiteral("x"));
    EXPECT_EQ(changedIndex, 1);

    tk::ControlArray<tk::OptionButton> options(QStringLiteral("Option"));
    options[0].setContainer(&form);
    options[0].setCaption(QStringLiteral("常速"));
    options[0].setValue(true);
    ASSERT_TRUE(options.load(1));
    EXPECT_EQ(options[1].caption(), QStringLiteral("常速"));
    // The caption is copied but the selection is not. Both options share the form, so a copied
    // selection would have cleared the template's.
    EXPECT_FALSE(options[1].value());
    EXPECT_TRUE(options[0].value());

    tk::ControlArray<tk::CommandButton> buttons(QStringLiteral("Command12"));
    buttons[0].setContainer(&form);
    QPixmap icon(16, 16);
    icon.fill(Qt::red);
    buttons[0].setPicture(icon);
    buttons[0].setCaption(QStringLiteral("关闭"));
    // Indexes need not follow on from each other: 4 is loaded with nothing at 1 to 3.
    ASSERT_TRUE(buttons.load(4));
    EXPECT_EQ(buttons[4].caption(), QStringLiteral("关闭"));
    EXPECT_EQ(buttons[4].picture().size(), QSize(16, 16));
}

} // namespace
