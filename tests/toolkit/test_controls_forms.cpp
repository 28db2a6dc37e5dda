/*
 * Runs the toolkit's key translation, its forms and its layout tables against live Qt widgets. Key
 * events are sent to a form's native window, pass through the form's handlers and on to the
 * focused edit box, and a shared log shows the order in which they arrived. The window tests set a
 * property on the form, let Qt process its events where the platform has to answer, and then
 * compare the form's own values with those of the widget beneath. Form places are in twips and
 * widget geometry in pixels, at 15 twips to the pixel, so 3000 by 1500 is 200 by 100.
 */
#include "tests/harness/qt_printers.h"
#include "tests/toolkit/test_controls_support.h"
#include "toolkit/design.h"
#include "toolkit/form.h"
#include "toolkit/frame.h"
#include "toolkit/image.h"
#include "toolkit/keys.h"
#include "toolkit/label.h"
#include "toolkit/line.h"
#include "toolkit/picturebox.h"

#include <QApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// The table is checked through both overloads, the bare key with its modifiers and the whole
// QKeyEvent, so the two cannot drift apart. A sample of codes is then turned back into Qt keys and
// must return to the same number.
TEST(Keys, QtKeysMapToVirtualKeyCodes)
{
    // The modifiers are part of the input because Qt uses one key value for both digit rows: Key_0
    // is 48 on its own and 96 with KeypadModifier.
    struct Case {
        int qt;
        Qt::KeyboardModifiers mods;
        int code;
    };
    // The code stands for the key, not for the character it types. Shift with Key_Exclam therefore
    // gives 49, the code of the digit 1, and Backtab gives 9 just as Tab does. A key without a
    // code gives 0.
    const Case cases[] = {
        {Qt::Key_PageDown, {}, 34}, {Qt::Key_PageUp, {}, 33}, {Qt::Key_End, {}, 35},  {Qt::Key_Home, {}, 36},
        {Qt::Key_Left, {}, 37},     {Qt::Key_Up, {}, 38},     {Qt::Key_Right, {}, 39}, {Qt::Key_Down, {}, 40},
        {Qt::Key_Return, {}, 13},   {Qt::Key_Enter, Qt::KeypadModifier, 13},          {Qt::Key_Escape, {}, 27},
        {Qt::Key_Space, {}, 32},    {Qt::Key_Delete, {}, 46}, {Qt::Key_Backspace, {}, 8}, {Qt::Key_Tab, {}, 9},
        {Qt::Key_Backtab, Qt::ShiftModifier, 9},              {Qt::Key_F1, {}, 112},   {Qt::Key_F11, {}, 122},
        {Qt::Key_F12, Qt::ShiftModifier, 123},                {Qt::Key_A, {}, 65},     {Qt::Key_Z, Qt::ControlModifier, 90},
        {Qt::Key_0, {}, 48},        {Qt::Key_9, {}, 57},      {Qt::Key_0, Qt::KeypadModifier, 96},
        {Qt::Key_7, Qt::KeypadModifier, 103},                 {Qt::Key_Asterisk, Qt::KeypadModifier, 106},
        {Qt::Key_Control, Qt::ControlModifier, 17},           {Qt::Key_Shift, Qt::ShiftModifier, 16},
        {Qt::Key_Alt, Qt::AltModifier, 18},                   {Qt::Key_Insert, {}, 45},
        {Qt::Key_Exclam, Qt::ShiftModifier, 49},              {Qt::Key_ParenRight, Qt::ShiftModifier, 48},
        {Qt::Key_Comma, {}, 188},   {Qt::Key_Question, Qt::ShiftModifier, 191},      {Qt::Key_Apostrophe, {}, 222},
        {Qt::Key_unknown, {}, 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(tk::virtualKeyCode(c.qt, c.mods), c.code) << std::hex << c.qt;
        QKeyEvent e(QEvent::KeyPress, c.qt, c.mods);
        EXPECT_EQ(tk::virtualKeyCode(e), c.code) << std::hex << c.qt;
    }
    // The way back yields a Qt key without modifiers, so the keypad range 96 to 105 needs
    // KeypadModifier added by hand. Without it 105 would return as Key_9 and map to 57.
    for (int code : {8, 9, 13, 27, 32, 33, 34, 46, 65, 90, 48, 57, 96, 105, 112, 123, 17, 16})
        EXPECT_EQ(tk::virtualKeyCode(tk::qtKeyForVirtualKey(code), code >= 96 && code <= 105 ? Qt::KeypadModifier : Qt::NoModifier), code);
    // The shift state is a sum of bits, 1 for Shift, 2 for Control and 4 for Alt, so Shift with
    // Alt is 1 + 4 = 5.
    EXPECT_EQ(tk::shiftState(Qt::ShiftModifier | Qt::AltModifier), 5);
    EXPECT_EQ(tk::shiftState(Qt::ControlModifier), 2);
}

// The result is a list because one input can carry several characters. An empty list means that
// the key raises no KeyPress.
TEST(Keys, KeyPressCodes)
{
    auto codes = [](int key, const QString &text, Qt::KeyboardModifiers m = {}) {
        return tk::keyAsciiCodes(QKeyEvent(QEvent::KeyPress, key, m, text));
    };
    EXPECT_EQ(codes(Qt::Key_A, QStringLiteral("a")), QList<int>{97});
    EXPECT_EQ(codes(Qt::Key_A, QStringLiteral("A"), Qt::ShiftModifier), QList<int>{65});
    EXPECT_EQ(codes(Qt::Key_Return, QStringLiteral("\r")), QList<int>{13});
    // Some platforms send no text with Return or Escape, so the code has to come from the key
    // itself when the text is empty.
    EXPECT_EQ(codes(Qt::Key_Return, QString()), QList<int>{13});
    EXPECT_EQ(codes(Qt::Key_Backspace, QStringLiteral("\b")), QList<int>{8});
    EXPECT_EQ(codes(Qt::Key_Escape, QString()), QList<int>{27});
    EXPECT_EQ(codes(Qt::Key_C, QStringLiteral("\x03"), Qt::ControlModifier), QList<int>{3});
    EXPECT_EQ(codes(Qt::Key_Space, QStringLiteral(" ")), QList<int>{32});
    EXPECT_TRUE(codes(Qt::Key_F5, QString()).isEmpty());
    // Text alone does not decide the matter: Delete arrives with a character here and still gives
    // no code, and neither does a letter held with Alt.
    EXPECT_TRUE(codes(Qt::Key_Delete, QStringLiteral("\x7f")).isEmpty());
    EXPECT_TRUE(codes(Qt::Key_Left, QString()).isEmpty());
    EXPECT_TRUE(codes(Qt::Key_X, QStringLiteral("x"), Qt::AltModifier).isEmpty());
    // The string overload gives one code per character in reading order, which is what committed
    // input method text needs.
    EXPECT_EQ(tk::keyAsciiCodes(QStringLiteral("中文")), (QList<int>{0x4E2D, 0x6587}));
}

// A form with key preview and a focused edit box in it, every form key event recorded.
struct KeyPreviewFixture : ::testing::Test {
    tk::Form form;
    // Belongs to the form's container widget by Qt parentage and is deleted with it, so the
    // fixture must not delete it.
    QLineEdit *edit = nullptr;
    std::vector<QString> log;
    // At -1 the KeyDown handler leaves the key code alone. A value of 0 or more is written over
    // the code the form passed in.
    int replaceKeyCode = -1;

    // The handlers capture the fixture, which outlives the events sent in a test. Showing,
    // activating and focusing come last, followed by a round of event processing, because the
    // tests rely on the edit box really holding the focus.
    void SetUp() override
    {
        form.setBorderStyle(0);
        form.move(0, 0, 4500, 3000);
        form.setKeyPreview(true);
        edit = new QLineEdit(form.containerWidget());
        edit->setGeometry(10, 10, 200, 24);
        // The entry is written before the code is replaced, so the log holds the key that came in.
        // It also notes the edit box's text at that moment, which shows whether the form heard the
        // key before the box acted on it.
        form.events().keyDown = [this](int, int &code, int shift) {
            log.push_back(QStringLiteral("KeyDown(%1,%2) edit=%3").arg(code).arg(shift).arg(edit->text()));
            if (replaceKeyCode >= 0)
                code = replaceKeyCode;
        };
        form.events().keyUp = [this](int, int &code, int) { log.push_back(QStringLiteral("KeyUp(%1)").arg(code)); };
        form.events().keyPress = [this](int, int &ascii) { log.push_back(QStringLiteral("KeyPress(%1)").arg(ascii)); };
        form.show();
        form.widget()->activateWindow();
        edit->setFocus();
        QCoreApplication::processEvents();
    }
    // Sends a key the way the platform does: to the window, which hands it to its focus widget.
    void type(int key, const QString &text, Qt::KeyboardModifiers mods = {})
    {
        QWindow *win = form.widget()->windowHandle();
        // The native window exists only once the form has been shown. A failure here leaves type()
        // alone, and the calling test carries on.
        ASSERT_NE(win, nullptr);
        QKeyEvent press(QEvent::KeyPress, key, mods, text);
        // sendEvent delivers at once, so the log and the edit box are up to date when type()
        // returns.
        QCoreApplication::sendEvent(win, &press);
        QKeyEvent release(QEvent::KeyRelease, key, mods, text);
        QCoreApplication::sendEvent(win, &release);
    }
};

TEST_F(KeyPreviewFixture, TheFormHearsEveryKeyFirstAndTheKeyGoesOn)
{
    ASSERT_EQ(QApplication::focusWidget(), edit);
    type(Qt::Key_A, QStringLiteral("a"));
    type(Qt::Key_PageDown, QString(), Qt::ShiftModifier);
    // The first KeyDown still sees an empty box and the second sees "a", so each key is heard
    // before the box changes and takes effect before the next. PageDown types no character and so
    // has no KeyPress between its down and up.
    const std::vector<QString> expected = {QStringLiteral("KeyDown(65,0) edit="), QStringLiteral("KeyPress(97)"),
                                           QStringLiteral("KeyUp(65)"), QStringLiteral("KeyDown(34,1) edit=a"),
                                           QStringLiteral("KeyUp(34)")};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(edit->text(), QStringLiteral("a"));
    type(Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(edit->text(), QString());

    // A held key repeats its KeyDown only; the platform's repeat releases are not KeyUps.
    log.clear();
    // The last argument marks the event as an auto-repeat. The release is sent first and must
    // leave no entry, so the single entry left is the repeated press, with 17 for Control.
    QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier, QString(), true);
    QKeyEvent repeatPress(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier, QString(), true);
    QCoreApplication::sendEvent(form.widget()->windowHandle(), &repeatRelease);
    QCoreApplication::sendEvent(form.widget()->windowHandle(), &repeatPress);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_TRUE(log[0].startsWith(QStringLiteral("KeyDown(17,")));
}

// The code is passed to KeyDown by reference, so a handler can swallow a key by setting it to 0.
// The edit box then stays empty, yet the release is still reported.
TEST_F(KeyPreviewFixture, AKeyCodeSetToZeroStopsTheKey)
{
    replaceKeyCode = 0;
    type(Qt::Key_B, QStringLiteral("b"));
    EXPECT_EQ(edit->text(), QString());
    EXPECT_EQ(log.size(), 2u); // KeyDown, KeyUp: no KeyPress after a stopped key
}

TEST_F(KeyPreviewFixture, CommittedChineseRaisesKeyPressPerCharacter)
{
    QInputMethodEvent ime;
    ime.setCommitString(QStringLiteral("你好"));
    // Committed text is no key event, so it goes straight to the edit box instead of through
    // type(). The form hears one KeyPress per character, 20320 and 22909, with no KeyDown or KeyUp
    // around them.
    QCoreApplication::sendEvent(edit, &ime);
    EXPECT_EQ(log, (std::vector<QString>{QStringLiteral("KeyPress(20320)"), QStringLiteral("KeyPress(22909)")}));
    EXPECT_EQ(edit->text(), QStringLiteral("你好"));
}

TEST_F(KeyPreviewFixture, WithoutPreviewTheFormHearsOnlyItsOwnKeys)
{
    form.setKeyPreview(false);
    type(Qt::Key_A, QStringLiteral("a"));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(edit->text(), QStringLiteral("a"));
    // With nothing focused in it, the window's keys are the form's own.
    edit->clearFocus();
    // With the focus cleared, the window has no child to hand the key to, so the form hears it
    // although preview is off. F7 is 112 + 6 = 118.
    type(Qt::Key_F7, QString());
    EXPECT_EQ(log, (std::vector<QString>{QStringLiteral("KeyDown(118,0) edit=a"), QStringLiteral("KeyUp(118)")}));
}

TEST(Forms, WindowPropertiesAndEvents)
{
    tk::Form form;
    int resizes = 0, loads = 0, activations = 0;
    form.events().resize = [&](int) { ++resizes; };
    form.events().activate = [&](int) { ++activations; };
    form.events().load = [&](int) { ++loads; };
    form.setCaption(QStringLiteral("英语会话"));
    EXPECT_EQ(form.widget()->windowTitle(), QStringLiteral("英语会话"));
    form.setBorderStyle(0);
    EXPECT_TRUE(form.widget()->windowFlags() & Qt::FramelessWindowHint);
    // The start position overrides the 0, 0 given in the move below: once shown, the form must lie
    // in the middle of the screen.
    form.setStartUpPosition(tk::Form::CenterScreen);
    form.move(0, 0, 3000, 1500); // 200 x 100
    form.load();
    EXPECT_EQ(loads, 1);
    form.show();
    EXPECT_TRUE(form.visible());
    form.widget()->activateWindow();
    QCoreApplication::processEvents();
    EXPECT_EQ(activations, 1);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Dividing by ten compares the centres roughly, not to the exact pixel.
    EXPECT_EQ(form.widget()->geometry().center().x() / 10, screen.center().x() / 10);
    // The form's own left must follow the place the window really took, not the one last asked
    // for.
    EXPECT_EQ(form.left(), tk::toTwips(form.widget()->geometry().left()));
    // Showing and the earlier move may already have raised resize, so only growth from this point
    // counts.
    const int before = resizes;
    form.setWidth(4500);
    QCoreApplication::processEvents();
    EXPECT_GT(resizes, before);
    EXPECT_EQ(form.widget()->width(), 300);
    EXPECT_EQ(form.width(), 4500);
    form.setWindowState(tk::Form::Maximized);
    QCoreApplication::processEvents();
    EXPECT_EQ(form.windowState(), tk::Form::Maximized);
    form.setWindowState(tk::Form::Normal);
    form.hide();
    EXPECT_FALSE(form.visible());
}

// A player window over the main window: owned by it, a tool window, never on the screen alone.
TEST(Forms, AnOwnedToolWindowStaysWithItsOwner)
{
    tk::Form owner;
    owner.move(1500, 1500, 3000, 3000);
    // Held by pointer so that it can be destroyed before its owner further down.
    auto owned = std::make_unique<tk::Form>();
    owned->setBorderStyle(0);
    owned->setShowInTaskbar(false);
    owned->setOwner(&owner);
    EXPECT_EQ(owned->owner(), &owner);
    const Qt::WindowFlags flags = owned->widget()->windowFlags();
    // Window flags mix the kind of window with separate hints, so the kind has to be masked out
    // before it is compared.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(flags & Qt::FramelessWindowHint);
    EXPECT_TRUE(owned->widget()->isWindow());
    EXPECT_EQ(owned->widget()->parentWidget(), owner.widget());

    // Shown before its owner: it waits, and appears with the owner.
    owned->move(1800, 1800, 1500, 900);
    owned->show();
    // visible() tells what the program asked for, while the widget's isVisible() tells what is on
    // the screen. The two differ for as long as the owner is hidden.
    EXPECT_TRUE(owned->visible());
    EXPECT_FALSE(owned->widget()->isVisible());
    owner.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(owned->widget()->isVisible());
    // In pixels, 1800 / 15 = 120, 1500 / 15 = 100 and 900 / 15 = 60.
    EXPECT_EQ(owned->widget()->geometry(), QRect(120, 120, 100, 60));
    ASSERT_NE(owned->widget()->windowHandle(), nullptr);
    EXPECT_EQ(owned->widget()->windowHandle()->transientParent(), owner.widget()->windowHandle());
    // Hidden before the owner shows: it stays hidden.
    owned->hide();
    owner.hide();
    // Asking to be shown and then hiding again must cancel the wait, or the owner's show would
    // bring the window up.
    owned->show();
    owned->hide();
    owner.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(owned->widget()->isVisible());
    EXPECT_FALSE(owned->visible());

    // Untied: a window of its own again, with a taskbar entry when asked.
    owned->setOwner(nullptr);
    owned->setShowInTaskbar(true);
    EXPECT_EQ(owned->widget()->parentWidget(), nullptr);
    EXPECT_EQ(owned->widget()->windowFlags() & Qt::WindowType_Mask, Qt::Window);

    // Either may go first.
    owned->setOwner(&owner);
    // The owned form goes first here, and the owner lives on to the end of the test. The block
    // below tries the opposite order.
    owned.reset();
    {
        auto second = std::make_unique<tk::Form>();
        {
            tk::Form shortLived;
            second->setOwner(&shortLived);
            // Its owner is never shown, so this request is still waiting when the owner is
            // destroyed.
            second->show();
        }
        // Qt deletes child widgets with their parent, so the owned form must be untied before its
        // owner's widget goes. It then has no owner and stays off the screen until it is shown
        // again, which also proves that its widget survived.
        EXPECT_EQ(second->owner(), nullptr);
        EXPECT_FALSE(second->widget()->isVisible());
        second->show();
        EXPECT_TRUE(second->widget()->isVisible());
    }
}

// A window that takes no focus keeps that through the changes that rebuild its window kind.
TEST(Forms, AWindowThatTakesNoFocusStaysSo)
{
    tk::Form owner;
    tk::Form form;
    EXPECT_TRUE(form.acceptsFocus());
    EXPECT_FALSE(form.widget()->windowFlags() & Qt::WindowDoesNotAcceptFocus);
    form.setAcceptsFocus(false);
    // The steps run in order on the same form and add up. The empty first one checks the flag as
    // it stands right after it was set. Changing the window kind sets the flags anew, so each such
    // change has to carry this one along.
    const std::function<void()> changes[] = {
        [] {},
        [&] { form.setBorderStyle(0); },
        [&] { form.setOwner(&owner); },
        [&] { form.setShowInTaskbar(false); },
        [&] { form.show(); },
    };
    for (const auto &change : changes) {
        change();
        EXPECT_TRUE(form.widget()->windowFlags() & Qt::WindowDoesNotAcceptFocus);
    }
    form.setAcceptsFocus(true);
    EXPECT_FALSE(form.widget()->windowFlags() & Qt::WindowDoesNotAcceptFocus);
}

// moved() tells of every change of place, the program's and the window manager's, once each.
TEST(Forms, MovedTellsEachNewPlaceOnce)
{
    // The form reports its moves through the virtual moved(), so a subclass that counts the calls
    // is enough to watch it.
    struct Watched : tk::Form {
        int moves = 0;
        void moved() override { ++moves; }
    } form;
    form.move(0, 0, 3000, 1500);
    EXPECT_EQ(form.moves, 0);
    // A change of size alone is not a move, and neither is being given the same place again a few
    // lines down.
    form.setWidth(4500);
    EXPECT_EQ(form.moves, 0);
    form.move(1500, 750, 4500, 1500);
    EXPECT_EQ(form.moves, 1);
    form.move(1500, 750, 4500, 1500);
    EXPECT_EQ(form.moves, 1);
    form.show();
    // As a window manager moves it.
    form.widget()->move(300, 200);
    QCoreApplication::processEvents();
    // Checked against the widget's actual place and not against 300, 200, since the platform may
    // put the window elsewhere.
    EXPECT_EQ(form.left(), tk::toTwips(form.widget()->geometry().left()));
    EXPECT_EQ(form.top(), tk::toTwips(form.widget()->geometry().top()));
    EXPECT_NE(form.left(), 1500);
    // One move came from the program and one from the window. Showing the form added none.
    EXPECT_EQ(form.moves, 2);
}

// The desktop's window restores itself when it is placed while minimised (the compact bar fits
// itself to every sentence it shows): a minimised form keeps the place it is given and puts
// its window there once it is restored.
TEST(Forms, AMinimisedFormIsPlacedOnlyWhenItIsRestored)
{
    tk::Form form;
    form.setBorderStyle(0);
    form.move(1500, 750, 3000, 1500);
    form.show();
    QCoreApplication::processEvents();
    const QRect shown = form.widget()->geometry();
    form.setWindowState(tk::Form::Minimized);
    QCoreApplication::processEvents();
    ASSERT_EQ(form.windowState(), tk::Form::Minimized);

    form.move(3000, 1500, 4500, 750);
    // The width comes after the move and replaces its 4500, so the form has to gather several
    // changes while it is minimised.
    form.setWidth(6000);
    QCoreApplication::processEvents();
    EXPECT_EQ(form.windowState(), tk::Form::Minimized);
    EXPECT_EQ(form.widget()->geometry(), shown) << "placed while minimised";
    // The form's values answer with the new place at once, although the window has not taken it
    // yet.
    EXPECT_EQ(form.left(), 3000);
    EXPECT_EQ(form.width(), 6000);
    EXPECT_EQ(form.height(), 750);

    form.setWindowState(tk::Form::Normal);
    QCoreApplication::processEvents();
    // The gathered place in pixels: 3000 / 15 = 200, 1500 / 15 = 100, 6000 / 15 = 400 and 750 / 15
    // = 50.
    EXPECT_EQ(form.widget()->geometry(), QRect(200, 100, 400, 50));
    EXPECT_EQ(form.left(), 3000);
    EXPECT_EQ(form.width(), 6000);
}

// What a second start of the program asks of the running one: its window restored, in front
// and active; a window not shown stays so.
TEST(Forms, BringToFrontRestoresTheWindowAndActivatesIt)
{
    tk::Form form, other, hidden;
    for (tk::Form *f : {&form, &other}) {
        f->setBorderStyle(0);
        f->show();
    }
    form.setWindowState(tk::Form::Minimized);
    // Another form is made active first, so that bringToFront has to win the activation as well as
    // undo the minimising.
    other.widget()->activateWindow();
    QCoreApplication::processEvents();
    ASSERT_EQ(form.windowState(), tk::Form::Minimized);
    form.bringToFront();
    hidden.bringToFront();
    QCoreApplication::processEvents();
    EXPECT_EQ(form.windowState(), tk::Form::Normal);
    EXPECT_EQ(QApplication::activeWindow(), form.widget());
    EXPECT_FALSE(hidden.visible());
}

TEST(Forms, SkinPictureFromFileUnderChildren)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("skin.jpg"));
    // Half the form's 200 by 100 pixels each way, which leaves uncovered ground where the back
    // colour can be checked.
    QImage skin(100, 50, QImage::Format_RGB32);
    skin.fill(QColor(0, 0, 200));
    ASSERT_TRUE(skin.save(path, "JPG", 100));
    // A file that exists but cannot be read as a picture, a different failure from the missing
    // file tried later.
    const QString broken = dir.filePath(QStringLiteral("broken.jpg"));
    {
        QFile f(broken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\xFF\xD8\xFF\xE0 not really a picture");
    }

    tk::Form form;
    form.setBorderStyle(0);
    form.move(0, 0, 3000, 1500);
    form.setBackColor(tk::RGB(255, 255, 255));
    ASSERT_TRUE(form.loadPicture(path));
    EXPECT_FALSE(form.loadPicture(broken));
    EXPECT_FALSE(form.loadPicture(dir.filePath(QStringLiteral("missing.jpg"))));
    EXPECT_EQ(form.picture().size(), QSize(100, 50)); // the good picture stayed
    tk::Image icon;
    icon.setContainer(&form);
    EXPECT_TRUE(icon.loadPicture(path));
    // Without stretch the image takes the size of its picture, 100 pixels or 1500 twips. The
    // failed load after it must not change that.
    EXPECT_EQ(icon.width(), 1500);
    EXPECT_FALSE(icon.loadPicture(broken));
    EXPECT_EQ(icon.width(), 1500);
    icon.setStretch(true);
    // Now the picture has to fit the control: 300 twips are 20 pixels, so the icon covers x from
    // 100 to 119, just right of the skin.
    icon.move(1500, 0, 300, 300);
    form.show();
    const QImage img = testsupport::grabbed(form.widget());
    const QColor skinPixel = img.pixelColor(10, 10);
    // JPEG does not keep colours exactly, so the skin is tested by limits, while the plain
    // background can be compared exactly.
    EXPECT_LT(skinPixel.red(), 20);
    EXPECT_GT(skinPixel.blue(), 180);
    EXPECT_EQ(img.pixelColor(150, 80), QColor(255, 255, 255)); // outside the skin
    EXPECT_GT(img.pixelColor(110, 10).blue(), 180);              // the stretched icon
    EXPECT_EQ(img.pixelColor(125, 10), QColor(255, 255, 255));   // right of the icon's 20 px
}

// Handlers are member functions of the form, with or without the Index.
struct FakeForm {
    // Each handler writes its name and arguments here, which shows both that it was called and
    // what reached it.
    std::vector<QString> log;
    void SenNextCommand_Click() { log.push_back(QStringLiteral("next")); }
    void Label3_Click(int index) { log.push_back(QStringLiteral("marker %1").arg(index)); }
    void Form_KeyDown(int &keyCode, int shift) { log.push_back(QStringLiteral("key %1 %2").arg(keyCode).arg(shift)); }
    void Picture1_MouseDown(int button, int shift, double x, double y)
    {
        log.push_back(QStringLiteral("down %1 %2 %3 %4").arg(button).arg(shift).arg(x).arg(y));
    }
};

TEST(Design, PlacesLooksAndHandlers)
{
    tk::Form form;
    tk::Label count, plain;
    tk::Frame box;
    tk::Line rule;
    count.setContainer(&form);
    plain.setContainer(&form);
    box.setContainer(&form);
    rule.setContainer(&form);
    plain.setCaption(QStringLiteral("keep"));
    // Text is optional: the entry without any leaves the caption "keep" in place. An entry with no
    // control is skipped. For a line the same four numbers become end points, so left 0 and width
    // 3000 give x2 = 3000.
    tk::applyPlaces({
        {&count, 2445, 30, 1200, 375, "下一句", "快捷键：PageDown"},
        {&plain, 15, 15, 300, 300},
        {&box, 0, 600, 3000, 1500, "设置"},
        {&rule, 0, 2400, 3000, 0},
        {nullptr, 1, 2, 3, 4},
    });
    EXPECT_EQ(count.left(), 2445);
    EXPECT_EQ(count.height(), 375);
    EXPECT_EQ(count.caption(), QStringLiteral("下一句"));
    EXPECT_EQ(count.toolTipText(), QStringLiteral("快捷键：PageDown"));
    EXPECT_EQ(plain.caption(), QStringLiteral("keep"));
    EXPECT_EQ(box.caption(), QStringLiteral("设置"));
    EXPECT_EQ(box.widget()->geometry(), QRect(0, 40, 200, 100));
    EXPECT_EQ(rule.x2(), 3000);
    EXPECT_EQ(rule.y1(), 2400);

    // The second entry keeps the font and the colours through nullptr, 0 and kKeep, and its final
    // 0 hides the label.
    tk::applyLooks({{&count, "Arial", 18, 1, tk::RGB(1, 76, 182)}, {&plain, nullptr, 0, tk::kKeep, tk::kKeep, tk::kKeep, 0}});
    EXPECT_EQ(count.font().name, QStringLiteral("Arial"));
    EXPECT_EQ(count.font().size, 18);
    EXPECT_TRUE(count.font().bold);
    EXPECT_EQ(count.foreColor(), tk::RGB(1, 76, 182));
    EXPECT_EQ(plain.font(), tk::FontSpec());
    EXPECT_FALSE(plain.visible());

    FakeForm f;
    tk::Events e;
    // handler() fits either kind of member function to the same event type. The index is dropped
    // for methods that do not take it, so -1 leaves no trace in the log, while Label3_Click
    // receives its 7.
    e.click = tk::handler(&f, &FakeForm::SenNextCommand_Click);
    e.dblClick = tk::handler(&f, &FakeForm::Label3_Click);
    e.keyDown = tk::handler(&f, &FakeForm::Form_KeyDown);
    e.mouseDown = tk::handler(&f, &FakeForm::Picture1_MouseDown);
    // A variable is needed because keyDown takes the code by reference, so that a handler can
    // change it.
    int key = 34;
    e.click(-1);
    e.dblClick(7);
    e.keyDown(-1, key, 2);
    e.mouseDown(-1, 1, 0, 150, 30);
    EXPECT_EQ(f.log, (std::vector<QString>{QStringLiteral("next"), QStringLiteral("marker 7"),
                                           QStringLiteral("key 34 2"), QStringLiteral("down 1 0 150 30")}));
}

} // namespace
