/*
 * Checks the toolkit's links to the outside system: web and mail addresses, the shell, program
 * starts, the screen and the clipboard, and also the helper that gives a test its own program
 * folder. Tests built on HarnessTest call the tk functions and read what reached the doubles in
 * env, so nothing is really opened or started there. The tests whose names begin with Real use the
 * real classes directly and accept whatever the machine offers within wide bounds.
 */
#include "tests/harness/environment.h"
#include "tests/harness/program_folder.h"

#include "core/paths.h"
#include "toolkit/system.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

using harness::HarnessTest;

// Ends in a slash, so the encoded word becomes the last path segment.
const QString kPrefix = QStringLiteral("https://dict.example.com/word/");

// Letters, digits and the four marks ~ - . _ stay as they are, and every other byte of the UTF-8
// text becomes a percent code. The slashes of "x/../y" turn into %2F, so the dots between them
// cannot climb out of the folder.
TEST(WebAddresses, WordsArePercentEncodedWhole)
{
    const std::pair<const char *, const char *> cases[] = {
        {"hello", "https://dict.example.com/word/hello"},
        {"Don't", "https://dict.example.com/word/Don%27t"},
        {"你好", "https://dict.example.com/word/%E4%BD%A0%E5%A5%BD"},
        {"a b", "https://dict.example.com/word/a%20b"},
        {"x/../y", "https://dict.example.com/word/x%2F..%2Fy"},
        {"q?s=1&t#f", "https://dict.example.com/word/q%3Fs%3D1%26t%23f"},
        {"100%", "https://dict.example.com/word/100%25"},
        {"a+b@c:d;e,f!g*h(i)j[k]l$m", "https://dict.example.com/word/a%2Bb%40c%3Ad%3Be%2Cf%21g%2Ah%28i%29j%5Bk%5Dl%24m"},
        {"~-._AZaz09", "https://dict.example.com/word/~-._AZaz09"},
        {"é\u00A0\t\n", "https://dict.example.com/word/%C3%A9%C2%A0%09%0A"},
        {"", "https://dict.example.com/word/"},
    };
    for (const auto &[word, expected] : cases) {
        const QUrl url = tk::webUrl(kPrefix, QString::fromUtf8(word));
        EXPECT_TRUE(url.isValid()) << word;
        // Compared in encoded form, because the readable form of a URL may show some percent codes
        // as plain characters.
        EXPECT_EQ(url.toEncoded(), QByteArray(expected)) << word;
        EXPECT_EQ(url.host(), QStringLiteral("dict.example.com")) << word;
        // A question mark or hash in the word must stay part of the path and not begin a query or
        // a fragment.
        EXPECT_TRUE(url.query().isEmpty() && url.fragment().isEmpty()) << word;
    }
    // A surrogate pair (a character beyond the BMP) is one UTF-8 sequence.
    EXPECT_EQ(tk::webUrl(kPrefix, QString::fromUtf8("\xF0\x9F\x98\x80")).toEncoded(),
              QByteArray("https://dict.example.com/word/%F0%9F%98%80"));

    // Dots are not encoded, so a word of one or two dots would stay a step within the path. Such a
    // word gives an invalid URL instead.
    EXPECT_FALSE(tk::webUrl(kPrefix, QStringLiteral("..")).isValid());
    EXPECT_FALSE(tk::webUrl(kPrefix, QStringLiteral(".")).isValid());
    EXPECT_FALSE(tk::webUrl(QStringLiteral("https://bad host/"), QStringLiteral("x")).isValid());
}

TEST(WebAddresses, MailtoAddresses)
{
    EXPECT_EQ(tk::mailtoUrl(QStringLiteral("support@example.com")).toEncoded(), QByteArray("mailto:support@example.com"));
    // The question mark is encoded because in a mailto address it would begin the header fields.
    EXPECT_EQ(tk::mailtoUrl(QStringLiteral("a b?x@example.com")).toEncoded(), QByteArray("mailto:a%20b%3Fx@example.com"));
    // A valid address has exactly one at-sign with text on both sides, and each entry breaks one
    // part of that.
    for (const char *bad : {"", "no-at-sign", "@example.com", "name@", "a@b@c"})
        EXPECT_FALSE(tk::mailtoUrl(QString::fromUtf8(bad)).isValid()) << bad;
}

class Shell : public HarnessTest {};

TEST_F(Shell, OnlyWebAndMailAddressesReachTheShell)
{
    // Each address is paired with whether it may be opened. QUrl lowers the case of scheme and
    // host, so the address in capitals counts as an ordinary web address.
    const std::pair<QUrl, bool> cases[] = {
        {tk::webUrl(kPrefix, QStringLiteral("word")), true},
        {QUrl(QStringLiteral("http://example.com/")), true},
        {QUrl(QStringLiteral("HTTPS://EXAMPLE.COM/x")), true},
        {tk::mailtoUrl(QStringLiteral("support@example.com")), true},
        {QUrl(QStringLiteral("file:///etc/passwd")), false},
        {QUrl(QStringLiteral("javascript:alert(1)")), false},
        {QUrl(QStringLiteral("ftp://example.com/")), false},
        {QUrl(QStringLiteral("http:///no-host")), false},
        {QUrl(QStringLiteral("mailto:")), false},
        {QUrl(QStringLiteral("/usr/bin/xterm")), false},
        {QUrl(), false},
        {tk::webUrl(kPrefix, QStringLiteral("..")), false},
    };
    std::size_t opened = 0;
    for (const auto &[url, allowed] : cases) {
        EXPECT_EQ(tk::openUrl(url, tk::WindowStyle::MaximizedFocus), allowed) << url.toString().toStdString();
        if (allowed) {
            // The count rises only for allowed addresses, so a refused one that got through would
            // show here or in the total after the loop. It is an assertion because back() needs a
            // non-empty list.
            ASSERT_EQ(env.shell.calls.size(), ++opened);
            EXPECT_EQ(env.shell.calls.back().url, url);
            EXPECT_EQ(env.shell.calls.back().style, tk::WindowStyle::MaximizedFocus);
        }
    }
    EXPECT_EQ(env.shell.calls.size(), opened);
    // The desktop's answer comes back as it is.
    env.shell.result = false;
    EXPECT_FALSE(tk::openUrl(QUrl(QStringLiteral("https://example.com/"))));
    // The call was recorded although it failed, and with no style given it used NormalFocus.
    EXPECT_EQ(env.shell.calls.back().style, tk::WindowStyle::NormalFocus);
}

class Processes : public HarnessTest {};

TEST_F(Processes, OnlyExistingFilesByAbsolutePathAreStarted)
{
    harness::ProgramFolder folder;
    ASSERT_TRUE(folder.writeBytes(QStringLiteral("mini"), "#!/bin/sh\n"));
    ASSERT_TRUE(folder.makeFolder(QStringLiteral("Book")));
    // This path does lead to the existing file, so its refusal shows that the relative form alone
    // is enough.
    const QString relative = QDir::current().relativeFilePath(folder.filePath(QStringLiteral("mini")));

    // Covers an empty path, three relative forms, an absolute path to nothing and an absolute path
    // to a folder.
    for (const QString &refused : {QString(), QStringLiteral("mini"), QStringLiteral("./mini"), relative,
                                   folder.filePath(QStringLiteral("missing")), folder.filePath(QStringLiteral("Book"))})
        EXPECT_FALSE(tk::startProgram(refused)) << refused.toStdString();
    EXPECT_TRUE(env.processes.calls.empty());

    EXPECT_TRUE(tk::startProgram(folder.filePath(QStringLiteral("mini"))));
    ASSERT_EQ(env.processes.calls.size(), 1u);
    EXPECT_EQ(env.processes.calls[0].path, folder.filePath(QStringLiteral("mini")));
    // The style used when none is given, which differs from the one openUrl uses.
    EXPECT_EQ(env.processes.calls[0].style, tk::WindowStyle::MinimizedFocus);
    env.processes.result = false;
    EXPECT_FALSE(tk::startProgram(folder.filePath(QStringLiteral("mini"))));
    // The failed start reached the starter too, so false here is its answer and not an early
    // refusal.
    EXPECT_EQ(env.processes.calls.size(), 2u);
}

TEST(RealProcessStart, StartsDetachedWithNoArgumentsAndNoShell)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The program reports how many arguments it got; a name with shell syntax in it must be
    // taken as a plain file name.
    const QString program = dir.filePath(QStringLiteral("mini; touch injected"));
    const QString marker = dir.filePath(QStringLiteral("started"));
    {
        QFile f(program);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The script writes its argument count to a temporary name and then renames it, so the
        // marker appears with its content complete and the waiting loop cannot read a half-written
        // file.
        f.write("#!/bin/sh\necho \"$#\" > \"" + marker.toUtf8() + ".tmp\" && mv \"" + marker.toUtf8() + ".tmp\" \"" +
                marker.toUtf8() + "\"\n");
        // Linux refuses to execute a file that is still open for writing, so it is closed before
        // the start.
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    tk::RealProcessStarter starter;
    ASSERT_TRUE(starter.start(program, tk::WindowStyle::MinimizedFocus));
    // A detached program leaves nothing to wait on, so the test looks for the marker every 10 ms
    // and gives up after 10 seconds.
    QDeadlineTimer deadline(10000);
    while (!QFileInfo::exists(marker) && !deadline.hasExpired())
        QThread::msleep(10);
    QFile f(marker);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().trimmed(), QByteArray("0"));
    // If a shell had split the name, "touch injected" would have made a file in its working
    // folder. Both the program's folder and the current one are checked.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("injected"))));
    EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath(QStringLiteral("injected"))));

    EXPECT_FALSE(starter.start(dir.filePath(QStringLiteral("none")), tk::WindowStyle::NormalFocus));
}

class Screen : public HarnessTest {};

TEST_F(Screen, TwipsAreFifteenPerPixelWhateverTheDpi)
{
    // At 120 dots per inch a true twip count would be 1440 / 120 = 12 per pixel, so this value
    // shows that the fixed 15 is used.
    env.screen.dpi = 120;
    env.screen.setScreen(1280, 1024, 40);
    env.screen.cursor = QPoint(100, 7);
    EXPECT_EQ(tk::screenDpiX(), 120);
    EXPECT_EQ(tk::screenWidth(), 1280 * 15.0);
    EXPECT_EQ(tk::screenHeight(), 1024 * 15.0);
    EXPECT_EQ(tk::screenTwipsPerPixelX(), 15.0);
    // The third argument of setScreen is taken off the bottom of the work area: 1024 - 40 = 984.
    EXPECT_EQ(tk::workAreaPixels(), (tk::PixelRect{0, 0, 1280, 984}));
    EXPECT_EQ(tk::workAreaTwips(), QRectF(0, 0, 1280 * 15.0, 984 * 15.0));
    EXPECT_EQ(tk::cursorPos(), QPoint(100, 7));
    // 100 * 15 = 1500 and 7 * 15 = 105.
    EXPECT_EQ(tk::cursorPosTwips(), QPointF(1500, 105));
}

TEST(RealScreen, ReportsTheOffscreenScreen)
{
    tk::RealScreen screen;
    const QSize size = screen.sizePixels();
    EXPECT_GT(size.width(), 0);
    EXPECT_GT(size.height(), 0);
    EXPECT_GT(screen.logicalDpiX(), 0);
    const tk::PixelRect area = screen.workAreaPixels();
    // The work area may equal the screen but not exceed it. The exact sizes depend on the platform
    // the tests run on.
    EXPECT_LE(area.right - area.left, size.width());
    EXPECT_LE(area.bottom - area.top, size.height());
}

TEST(RealClipboard, KeepsTextExactly)
{
    tk::RealClipboard clipboard;
    // Carriage returns, a blank line and trailing line ends are included because they are what a
    // conversion would most easily change.
    const QString text = QStringLiteral("1.Hello.\r\n你好。\r\n\r\n");
    clipboard.setText(text);
    EXPECT_EQ(clipboard.text(), text);
    clipboard.clear();
    EXPECT_TRUE(clipboard.text().isEmpty());
}

class Clipboard : public HarnessTest {};

TEST_F(Clipboard, CallSitesGoThroughTheInstalledClipboard)
{
    tk::setClipboardText(QStringLiteral("句子"));
    EXPECT_EQ(env.clipboard.contents, QStringLiteral("句子"));
    EXPECT_EQ(tk::clipboardText(), QStringLiteral("句子"));
    tk::clearClipboard();
    EXPECT_TRUE(tk::clipboardText().isEmpty());
    // Setting the text and clearing it each count as one write.
    EXPECT_EQ(env.clipboard.writes, 2);
}

TEST(ProgramFolderHelper, CopiesTheFixtureAndPointsTheProgramFolderAtIt)
{
    const QString before = tk::programFolder();
    QString path;
    {
        // Building the helper copies the fixture and redirects the program folder, and leaving the
        // block undoes both.
        harness::ProgramFolder folder(QStringLiteral("minimal"));
        ASSERT_TRUE(folder.isValid());
        path = folder.path();
        EXPECT_EQ(tk::programFolder(), QDir::cleanPath(path));
        EXPECT_NE(path, harness::ProgramFolder::fixturesDir() + QStringLiteral("/minimal"));

        // The fixture's files are there, found the way the programs find them.
        EXPECT_EQ(tk::appPath(QStringLiteral("\\setting\\SET.DAT")), folder.filePath(QStringLiteral("SETTING/Set.dat")));
        // The raw GBK reading finds the ASCII key, and readText on the next line must also decode
        // the Chinese text of the same file.
        EXPECT_TRUE(folder.readGbk(QStringLiteral("\\lib.dll")).contains(QStringLiteral("$apple[")));
        EXPECT_TRUE(folder.readText(QStringLiteral("lib.dll")).contains(QStringLiteral("苹果")));
        EXPECT_TRUE(folder.readText(QStringLiteral("\\SETTING\\Set.dat")).startsWith(QStringLiteral("523/4/2/")));

        // Files written in both data forms read back as the same text.
        const QString record = QStringLiteral("*Hello.#你好。#1.5#2.25#注释#1#*");
        // Backslash and slash paths name the same place, as the reads below use the other form for
        // this file.
        ASSERT_TRUE(folder.writeGbk(QStringLiteral("\\Book\\新书\\1.dat"), record));
        ASSERT_TRUE(folder.writeRtf(QStringLiteral("Book/新书/2.dat"), record));
        EXPECT_EQ(folder.readText(QStringLiteral("Book/新书/1.dat")), record);
        EXPECT_EQ(folder.readText(QStringLiteral("Book/新书/2.dat")), record);
        // Confirms that the file on disk really is RTF, so the equal text above came from a
        // conversion.
        EXPECT_TRUE(folder.readBytes(QStringLiteral("Book/新书/2.dat")).startsWith("{\\rtf"));
        EXPECT_TRUE(folder.remove(QStringLiteral("Book")));
        EXPECT_FALSE(folder.exists(QStringLiteral("Book/新书/1.dat")));

        // The fixture itself is untouched by writes in the copy.
        ASSERT_TRUE(folder.writeBytes(QStringLiteral("lib.dll"), "changed"));
        // The text written to the copy is 7 bytes long, so a fixture of another size was not
        // overwritten.
        EXPECT_NE(QFileInfo(harness::ProgramFolder::fixturesDir() + QStringLiteral("/minimal/lib.dll")).size(), 7);
    }
    EXPECT_FALSE(QFileInfo::exists(path));
    // Checked after the block, because the earlier program folder comes back only when the helper
    // is destroyed.
    EXPECT_EQ(tk::programFolder(), before);
}

TEST(ProgramFolderHelper, AMissingFixtureFailsTheTest)
{
    // The constructor reports the failure itself, so a test that names a wrong fixture fails even
    // if it never asks isValid().
    EXPECT_NONFATAL_FAILURE(harness::ProgramFolder folder(QStringLiteral("no-such-fixture")), "no fixture folder");
}

} // namespace
