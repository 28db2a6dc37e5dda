/*
 * Checks the message-box rules as plain functions of the style number, then calls MsgBox and
 * chooseColor against a scripted host that hands out queued answers in order and records what was
 * shown. Delays in those scripted tests pass on a virtual clock, so a box can stay open for 100 ms
 * while timers fire under it. The later tests change state shared by the whole process, such as
 * the application name, the installed translator and the scheduler, and put it back themselves
 * before they end.
 */
#include "tests/harness/environment.h"

#include "toolkit/modal.h"
#include "toolkit/program.h"
#include "toolkit/timers.h"

#include <QColorDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTranslator>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

using harness::HarnessTest;
using Kind = harness::ScriptedModalHost::Kind;

TEST(MsgBoxRules, ButtonsDefaultAndCloseAnswerByStyle)
{
    struct Case {
        // One number that combines a button set with an optional icon and an optional
        // default-button choice.
        int style;
        std::vector<int> buttons;
        int defaultButton;
        // The answer when the box is closed without pressing a button. It depends on the button
        // set alone: with vbDefaultButton3 on vbAbortRetryIgnore the default moves to vbIgnore,
        // but closing still gives vbAbort.
        int closeAnswer;
    };
    const Case cases[] = {
        {tk::vbOKOnly, {tk::vbOK}, tk::vbOK, tk::vbOK},
        {tk::vbOKOnly | tk::vbInformation, {tk::vbOK}, tk::vbOK, tk::vbOK},
        {tk::vbOKCancel, {tk::vbOK, tk::vbCancel}, tk::vbOK, tk::vbCancel},
        {tk::vbOKCancel | tk::vbDefaultButton2, {tk::vbOK, tk::vbCancel}, tk::vbCancel, tk::vbCancel},
        {tk::vbAbortRetryIgnore, {tk::vbAbort, tk::vbRetry, tk::vbIgnore}, tk::vbAbort, tk::vbAbort},
        {tk::vbAbortRetryIgnore | tk::vbDefaultButton3, {tk::vbAbort, tk::vbRetry, tk::vbIgnore}, tk::vbIgnore, tk::vbAbort},
        {tk::vbYesNoCancel | tk::vbQuestion, {tk::vbYes, tk::vbNo, tk::vbCancel}, tk::vbYes, tk::vbCancel},
        {tk::vbYesNo | tk::vbCritical | tk::vbDefaultButton2, {tk::vbYes, tk::vbNo}, tk::vbNo, tk::vbNo},
        {tk::vbRetryCancel | tk::vbExclamation, {tk::vbRetry, tk::vbCancel}, tk::vbRetry, tk::vbCancel},
        // A default button beyond the box's buttons falls back to the first; an unknown button
        // set is OK alone.
        {tk::vbYesNo | tk::vbDefaultButton3, {tk::vbYes, tk::vbNo}, tk::vbYes, tk::vbNo},
        {7, {tk::vbOK}, tk::vbOK, tk::vbOK},
    };
    for (const Case &c : cases) {
        // Adds the style number to a failure message, since the three checks below do not show
        // which row they belong to.
        SCOPED_TRACE(c.style);
        EXPECT_EQ(tk::msgBoxButtons(c.style), c.buttons);
        EXPECT_EQ(tk::msgBoxDefaultButton(c.style), c.defaultButton);
        EXPECT_EQ(tk::msgBoxCloseAnswer(c.style), c.closeAnswer);
    }
    const std::pair<int, const char *> captions[] = {{tk::vbOK, "确定"}, {tk::vbCancel, "取消"}, {tk::vbAbort, "中止"},
                                                     {tk::vbRetry, "重试"}, {tk::vbIgnore, "忽略"}, {tk::vbYes, "是"},
                                                     {tk::vbNo, "否"}};
    for (const auto &[code, text] : captions)
        EXPECT_EQ(tk::msgBoxButtonText(code), QString::fromUtf8(text));
}

// The box is centred on its window if it then fits the screen. For the large window, x is 100 +
// (800 - 400) / 2 = 300 and y is 100 + (600 - 120) / 2 = 340. Over the small corner bar x would be
// negative, so the box goes to the screen's middle, (1280 - 400) / 2 = 440 across and (1000 - 120)
// / 2 = 440 down.
TEST(MsgBoxRules, ABoxStandsOverItsWindowOrInTheMiddleOfTheScreen)
{
    const QRect screen(0, 0, 1280, 1000);
    const QSize box(400, 120);
    struct Case {
        const char *what;
        // Empty when there is no window to stand over, which also gives the middle of the screen.
        std::optional<QRect> owner;
        QPoint topLeft;
    };
    const Case cases[] = {
        {"over a large window", QRect(100, 100, 800, 600), QPoint(300, 340)},
        {"a small bar in the corner: the middle of the screen", QRect(6, 4, 279, 73), QPoint(440, 440)},
        {"a small window with room around it", QRect(500, 500, 200, 60), QPoint(400, 470)},
        {"no window", std::nullopt, QPoint(440, 440)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(tk::msgBoxTopLeft(box, c.owner, screen), c.topLeft) << c.what;
}

class ScriptedBoxes : public HarnessTest {};

TEST_F(ScriptedBoxes, RecordsAndAnswersInOrderWithTheProgramTitleAsDefault)
{
    // The title is shared by the whole process, so it is kept here and put back once the boxes
    // have been shown.
    const QString oldTitle = tk::applicationTitle();
    tk::setApplicationTitle(QStringLiteral("Oravanta"));
    // Two answers for four boxes: the last two calls find the queue empty and get their default
    // button.
    modal().answerBox(tk::vbNo).answerBox(tk::vbCancel);

    EXPECT_EQ(tk::MsgBox(QStringLiteral("保存吗？"), tk::vbYesNo | tk::vbQuestion), tk::vbNo);
    EXPECT_EQ(tk::MsgBox(QStringLiteral("重试？"), tk::vbRetryCancel, QStringLiteral("提示")), tk::vbCancel);
    // Unscripted: answered as Enter would, and recorded as such.
    EXPECT_EQ(tk::MsgBox(QStringLiteral("已完成！"), tk::vbOKCancel | tk::vbDefaultButton2), tk::vbCancel);
    EXPECT_EQ(tk::MsgBox(QStringLiteral("第一行\r\n第二行")), tk::vbOK);
    tk::setApplicationTitle(oldTitle);

    const auto &shown = modal().shown();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].title, QStringLiteral("Oravanta"));
    // The record keeps the whole style, icon included, not just the button set.
    EXPECT_EQ(shown[0].buttons, tk::vbYesNo | tk::vbQuestion);
    EXPECT_EQ(shown[0].answer, tk::vbNo);
    EXPECT_TRUE(shown[0].scripted);
    EXPECT_EQ(shown[1].title, QStringLiteral("提示"));
    EXPECT_FALSE(shown[2].scripted);
    EXPECT_EQ(shown[2].answer, tk::vbCancel);
    EXPECT_EQ(shown[3].prompt, QStringLiteral("第一行\r\n第二行")); // the text exactly as given
    EXPECT_EQ(modal().count(Kind::MessageBox), 4);
    EXPECT_EQ(modal().count(Kind::PopupMenu), 0);
}

TEST_F(ScriptedBoxes, AScriptThatDoesNotFitFailsLoudly)
{
    // A button the box does not show.
    modal().answerBox(tk::vbYes);
    // The answer that does not fit is used up as well, since only the menu answer is counted as
    // pending further down.
    EXPECT_NONFATAL_FAILURE(tk::MsgBox(QStringLiteral("x")), "does not show it");

    // A menu answer where a box opens: the box gets its default, the answer stays queued.
    modal().dismissMenu();
    // The macro demands exactly one failure, so the inner comparison must itself pass. This proves
    // that the box still answered vbOK while the host complained.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(tk::MsgBox(QStringLiteral("y"), tk::vbOKCancel), tk::vbOK),
                            "where the script expected a pop-up menu");
    EXPECT_EQ(modal().pendingAnswers(), 1u);
    EXPECT_NONFATAL_FAILURE(modal().expectAllAnswersUsed(), "was never used");
    // Reporting the unused answer also cleared it, so it cannot reach the boxes that follow.
    EXPECT_EQ(modal().pendingAnswers(), 0u);

    // Strict mode: an unscripted box is a failure too.
    modal().setStrict(true);
    EXPECT_NONFATAL_FAILURE(tk::MsgBox(QStringLiteral("没有脚本")), "unscripted message box");
    modal().setStrict(false);
}

TEST_F(ScriptedBoxes, ABoxOpenedByATimerUnderAnOpenBoxNests)
{
    tk::Timer late(30, true);
    late.onTimer = [&] {
        // Switched off before the inner box opens. Otherwise the timer would fire again at 60 and
        // 90 ms while the outer box is still open, and show more boxes.
        late.setEnabled(false);
        // Only the outer box is open at this point, as the inner one is opened by the next call.
        EXPECT_EQ(modal().openCount(), 1);
        tk::MsgBox(QStringLiteral("内层"));
    };
    // Answers go out in the order the boxes open, so the outer box takes the 100 ms one and the
    // inner box, opened at 30 ms, closes at 35 ms.
    modal().answerBox(tk::vbOK, 100).answerBox(tk::vbOK, 5);

    tk::MsgBox(QStringLiteral("外层"));
    const auto &shown = modal().shown();
    ASSERT_EQ(shown.size(), 2u);
    // Records stand in order of opening, although the inner box was answered first.
    EXPECT_EQ(shown[0].prompt, QStringLiteral("外层"));
    EXPECT_EQ(shown[0].atMs, 0);
    EXPECT_EQ(shown[0].answer, tk::vbOK);
    EXPECT_EQ(shown[1].prompt, QStringLiteral("内层"));
    EXPECT_EQ(shown[1].atMs, 30);
    EXPECT_EQ(clock().nowMs(), 100); // the inner box's 5 ms fall inside the outer box's 100
    EXPECT_EQ(modal().openCount(), 0);
}

TEST_F(ScriptedBoxes, ColourDialogAnswersAndCancels)
{
    modal().answerColor(0x0000FF).cancelColor();
    // The argument is the colour the dialog starts from, and the result is the one chosen. A
    // cancelled dialog gives an empty optional, which leaves 0 free to be a real colour.
    EXPECT_EQ(tk::chooseColor(0xFFC0C0), std::optional<int>(0x0000FF));
    EXPECT_EQ(tk::chooseColor(0x0000FF), std::nullopt);
    EXPECT_EQ(tk::chooseColor(0x123456), std::nullopt); // unscripted: cancelled
    ASSERT_EQ(modal().count(Kind::ColorDialog), 3);
    EXPECT_EQ(modal().shown()[0].initialColor, 0xFFC0C0);
    EXPECT_EQ(modal().last(Kind::ColorDialog).initialColor, 0x123456);
}

// The programs' start names them, and their title goes to the boxes that name none, but to no
// other window's title: Qt joins an application display name to every window's title.
TEST(ProgramSetUp, TheTitleNamesBoxesWithoutJoiningEveryWindowsTitle)
{
    // Setting up the program changes the application name for the whole process, so the old one is
    // kept for the end.
    const QString oldName = QCoreApplication::applicationName();
    tk::setUpProgram(QStringLiteral("kolvane"));
    EXPECT_EQ(tk::applicationTitle(), QStringLiteral("Oravanta"));
    // Qt returns the application name when no display name was set, so equality with the name
    // passed in shows that none was.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("kolvane"))
        << "a display name of its own would stand in every window's title";
    QCoreApplication::setApplicationName(oldName);
}

// What Qt itself draws in the programs speaks Chinese too: the colour dialog of the key-word
// colour, and the right-click menu of every text box.
TEST(QtTexts, TheColourDialogAndTheTextBoxMenusAreChinese)
{
    // The caller gets the installed translator and must remove and delete it, as the last lines
    // do.
    QTranslator *translator = tk::installQtTranslations();
    ASSERT_NE(translator, nullptr) << "Qt's Chinese translation (Debian's qt6-translations-l10n) is not installed";
    // Reduces a text to its bare words by dropping the accelerator mark and everything from the
    // tab on, so "&Undo\tCtrl+Z" becomes "Undo". The parameter is a copy because remove() changes
    // the string in place.
    const auto plain = [](QString text) { return text.remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0); };

    QColorDialog dialog;
    // A native dialog has no Qt child widgets to search, so Qt's own is asked for.
    dialog.setOption(QColorDialog::DontUseNativeDialog, true);
    QStringList shown;
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        shown << plain(label->text());
    for (const QPushButton *button : dialog.findChildren<QPushButton *>())
        shown << plain(button->text());
    for (const char *english : {"Basic colors", "Custom colors", "Pick Screen Color", "Add to Custom Colors", "Hue:",
                                "Sat:", "Val:", "Red:", "Green:", "Blue:", "OK", "Cancel"})
        EXPECT_FALSE(shown.contains(QString::fromLatin1(english))) << english;

    QLineEdit line;
    QPlainTextEdit box;
    // Each call creates a new menu that belongs to the caller, hence the delete at the end of the
    // loop.
    for (QMenu *menu : {line.createStandardContextMenu(), box.createStandardContextMenu()}) {
        QStringList items;
        for (const QAction *action : menu->actions())
            if (!action->isSeparator())
                items << plain(action->text());
        // An empty menu would pass every check for absent English words, so the items must be
        // shown to exist first.
        EXPECT_FALSE(items.isEmpty());
        for (const char *english : {"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"})
            EXPECT_FALSE(items.contains(QString::fromLatin1(english))) << english;
        delete menu;
    }
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

TEST(HarnessEnvironmentInstall, InstallsDoublesAndPutsBackWhatWasThere)
{
    // A scheduler of the test's own is installed first, so that putting it back can be told apart
    // from falling back to the default.
    tk::VirtualScheduler outer;
    tk::setScheduler(&outer);
    tk::ModalHost *realHost = &tk::modalHost();
    {
        // The doubles are in place for exactly the life of this object, so leaving the block is
        // what restores the earlier services.
        harness::HarnessEnvironment env;
        EXPECT_EQ(&tk::scheduler(), &env.clock);
        EXPECT_EQ(&tk::modalHost(), &env.modal);
        EXPECT_EQ(&tk::screenService(), &env.screen);
        EXPECT_EQ(&tk::clipboardService(), &env.clipboard);
        EXPECT_EQ(&tk::shellService(), &env.shell);
        EXPECT_EQ(&tk::processService(), &env.processes);
    }
    EXPECT_EQ(&tk::scheduler(), &outer);
    EXPECT_EQ(&tk::modalHost(), realHost);
    EXPECT_EQ(dynamic_cast<tk::RealScreen *>(&tk::screenService()) != nullptr, true);
    // The global must let go of the local scheduler before it goes out of scope.
    tk::setScheduler(nullptr);
}

} // namespace
