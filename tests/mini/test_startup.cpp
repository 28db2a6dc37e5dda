// The bar's start-up and mnset.dat at its close: the saved lesson shown and read, the engine
// from Set.dat, the switches and colours applied, the file written back at every close and read
// again by the next start, and damaged files that still bring the bar up.
#include "core/codepage.h"
#include "core/mnset_record.h"
#include "core/paths.h"
#include "mini_fixture.h"
#include "toolkit/image.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <unistd.h>

namespace {

using minitest::EachEngine;
using minitest::Engine;
using minitest::MiniTest;
using minitest::S;

const QString kMnset = QStringLiteral("SETTING/mnset.dat");

// Compares decoded pixels, not file names, so it holds however the bar came to load the picture.
bool samePicture(const tk::Image &image, const QString &file)
{
    return image.picture().toImage() == tk::loadPictureFile(tk::appPath(file)).toImage();
}

TEST_F(MiniTest, StartsOnTopAtItsPlaceWithTheSavedLessonsFirstSentence)
{
    // The keys of mnset() count the record's fields from 1, while the lesson saved in field 1
    // counts from 0: {1, "1"} is the second lesson, which List1 shows as listIndex 1 and Label4 as
    // "2".
    folder.writeGbk(kMnset, minitest::mnset({{1, S("1")}}));
    mini::Form1 &f = start();
    EXPECT_TRUE(f.visible());
    EXPECT_TRUE(f.stayOnTop());
    EXPECT_FALSE(f.showInTaskbar());
    EXPECT_EQ(f.left(), 90);
    EXPECT_EQ(f.top(), 60);
    EXPECT_EQ(f.List1.listIndex(), 1);
    EXPECT_EQ(f.Label1.caption(), S("See you"));
    EXPECT_EQ(f.Label2.caption(), S("再见"));
    EXPECT_EQ(f.Label4.caption(), S("2"));
    EXPECT_EQ(f.Label3.caption(), S("1"));
    EXPECT_EQ(f.ModeIndex, 1);
    EXPECT_EQ(f.List1.listCount(), 60);
    EXPECT_EQ(f.Combo6.text(), S("第3课"));
    EXPECT_TRUE(f.Timer1.enabled()) << "the first sentence is being read";
    EXPECT_TRUE(playing(f));
    // The recorder is open on the program folder's Recorder.wav.
    EXPECT_EQ(f.MMControl1->deviceType(), S("WaveAudio"));
    EXPECT_EQ(f.MMControl1->fileName(), tk::appPath(S("\\Recorder.wav")));
    // The cast is unchecked, so it relies on the fixture giving the bar a FakeMciDevice, whose
    // call list shows that the device was really opened and not merely given a file name.
    EXPECT_TRUE(static_cast<media::FakeMciDevice &>(*f.MMControl1).calls.contains(S("Command=open")));
}

TEST_F(MiniTest, TheFirstSentenceIsReadOnceWhateverTheSavedCount)
{
    // Field 4 is the reading count and field 5 the pause in seconds. A count of 0 still has to
    // give the opening sentence its one reading.
    folder.writeGbk(kMnset, minitest::mnset({{4, S("0")}, {5, S("2")}}));
    mini::Form1 &f = start();
    // The trace begins after start() has already set the sentence playing, and the fake clock has
    // not moved since, so that reading is logged at @0.
    Trace t(*this, f);
    t.run(8000);
    // Read once, then after the saved pause the second sentence is shown unread.
    EXPECT_EQ(t.events, QStringList({S("play 1.1 from 0.5 @0"), S("stop at 1.5 @1000")}));
    EXPECT_EQ(f.Label3.caption(), S("2"));
    EXPECT_FALSE(f.Timer1.enabled());
    EXPECT_FALSE(f.Timer2.enabled());
    EXPECT_EQ(f.Combo2.text(), S("0"));
    EXPECT_EQ(f.Combo3.text(), S("2"));
}

TEST_F(MiniTest, ASavedCountOfThreeReadsTheFirstSentenceThreeTimes)
{
    folder.writeGbk(kMnset, minitest::mnset({{4, S("3")}, {5, S("2")}}));
    mini::Form1 &f = start();
    Trace t(*this, f);
    // One round is 1000 ms of reading (0.5 s to 1.5 s) and a pause of 2010 ms, the saved 2 s and
    // 10 ms more. Readings therefore start at 0, 3010 and 6020, and sentence 2 at 9030. It stops
    // at 10030, just inside the 10100 ms watched.
    t.run(10100);
    EXPECT_EQ(t.events, QStringList({S("play 1.1 from 0.5 @0"), S("stop at 1.5 @1000"), S("play 1.1 from 0.5 @3010"),
                                     S("stop at 1.5 @4010"), S("play 1.1 from 0.5 @6020"), S("stop at 1.5 @7020"),
                                     S("play 1.2 from 2 @9030"), S("stop at 3 @10030")}));
}

TEST_P(EachEngine, TheEngineComesFromSetDatAndHidesTheRatesUnderTheBackupEngine)
{
    mini::Form1 &f = start(GetParam());
    const bool media = GetParam() == Engine::Default;
    EXPECT_EQ(f.usesMediaPlayer(), media);
    EXPECT_EQ(f.PlayRate.visible(), media);
    EXPECT_TRUE(f.NormalPlay.checked());
    EXPECT_FALSE(f.SlowPlay.checked());
    if (media) {
        ASSERT_NE(player(f), nullptr);
        EXPECT_EQ(player(f)->url(), recording(1));
        EXPECT_FALSE(player(f)->autoStart());
        // Sentence bounds are kept in the unit of the engine in use: seconds here, milliseconds in
        // the other branch (1.5 against 1500). Code that compares positions must not mix the two.
        EXPECT_EQ(f.SenEnd, 1.5);
        // The backup device exists under the default engine too, but the start must send it
        // nothing.
        EXPECT_TRUE(mci(f).calls.isEmpty());
    } else {
        EXPECT_EQ(f.VoiceForm, nullptr) << "the default engine's window is never made";
        EXPECT_EQ(mci(f).fileName(), recording(1));
        EXPECT_EQ(f.SenStart, 500);
        EXPECT_EQ(f.SenEnd, 1500);
        // Heard and not seen: a picture window over the read-after view would hide it.
        EXPECT_EQ(mci(f).displayWindow(), nullptr);
    }
}

TEST_F(MiniTest, AnUnreadableSetDatGivesTheBackupEngine)
{
    // An empty file, a record cut short and a text without separators: in none of them can an
    // engine choice be found.
    for (const QString &text : {QString(), S("1/2/3/"), S("garbage")}) {
        folder.writeGbk(QStringLiteral("SETTING/Set.dat"), text);
        // The form is built and loaded by hand instead of through start(), which takes an engine
        // as its argument. Here the text just written is to decide.
        form = std::make_unique<mini::Form1>();
        form->load();
        EXPECT_FALSE(form->usesMediaPlayer()) << text.toStdString();
        EXPECT_FALSE(form->PlayRate.visible());
        form.reset();
    }
}

TEST_F(MiniTest, TheSwitchesAndColoursAreApplied)
{
    // Fields 2 and 3 are the two switches, 11 the background and 12 the text colour. Colours are
    // decimal numbers with red in the lowest byte, so 255 is pure red and 65280 (255 * 256) pure
    // green.
    folder.writeGbk(kMnset, minitest::mnset({{2, S("0")}, {3, S("0")}, {11, S("255")}, {12, S("65280")}}));
    mini::Form1 &f = start();
    EXPECT_FALSE(f.Label1.visible());
    EXPECT_FALSE(f.Label2.visible());
    EXPECT_EQ(f.Label1.top(), 450);
    EXPECT_FALSE(f.AR9.checked());
    EXPECT_TRUE(samePicture(f.Image10, S("\\bitmap\\0.jpg")));
    EXPECT_TRUE(samePicture(f.Image11, S("\\bitmap\\0.jpg")));
    EXPECT_EQ(f.backColor(), 255);
    EXPECT_EQ(f.Label1.foreColor(), 65280);
    EXPECT_EQ(f.Label2.foreColor(), 65280);
    // The height is worked out from the label's own, since that follows the text and font: the
    // label's top at 450, its height, then 130 twips below it.
    EXPECT_EQ(f.height(), 450 + f.Label1.height() + 130);

    form.reset();
    folder.writeGbk(kMnset, minitest::mnset());
    mini::Form1 &g = start();
    EXPECT_TRUE(g.Label1.visible());
    EXPECT_TRUE(g.Label2.visible());
    EXPECT_EQ(g.Label1.top(), 405);
    EXPECT_TRUE(g.AR9.checked());
    EXPECT_TRUE(samePicture(g.Image11, S("\\bitmap\\1.jpg")));
}

TEST_F(MiniTest, ClosingWritesTheSettingsAndTheNextStartResumesThere)
{
    // Every field but 3 and 10 differs from the default record, so a field that is lost, swapped
    // or reset on the way shows in the comparison.
    folder.writeGbk(kMnset, minitest::mnset({{1, S("2")},
                                             {2, S("0")},
                                             {4, S("3")},
                                             {5, S("2")},
                                             {6, S("5")},
                                             {7, S("30")},
                                             {8, S("第2课")},
                                             {9, S("1")},
                                             {11, S("255")},
                                             {12, S("16777215")}}));
    mini::Form1 &f = start();
    const QString expected = S("2\\0\\1\\3\\2\\5\\30\\第2课\\1\\新英语900句\\255\\16777215\\");
    // With the file gone, whatever is read below can only have been written by this close.
    folder.remove(kMnset);
    f.Command17_Click(0);
    EXPECT_FALSE(f.visible());
    EXPECT_EQ(folder.readText(kMnset), expected);
    EXPECT_TRUE(folder.readBytes(kMnset).startsWith("{\\rtf")) << "written as rich text";
    // Once only: a second close writes nothing more.
    folder.remove(kMnset);
    f.ar4_click();
    EXPECT_FALSE(folder.exists(kMnset));

    form.reset();
    // The first start read plain text. This one must find the same fields inside rich text, the
    // form the bar itself writes.
    folder.writeRtf(kMnset, expected);
    mini::Form1 &g = start();
    EXPECT_EQ(g.List1.listIndex(), 2);
    EXPECT_EQ(g.Label1.caption(), S("Bye"));
    // The record holds the lesson but no sentence number, so a resumed lesson begins at its first
    // sentence.
    EXPECT_EQ(g.Label3.caption(), S("1"));
    EXPECT_EQ(g.Check1.value(), 0);
    EXPECT_EQ(g.SenReadCount, 3);
    EXPECT_EQ(g.Combo2.text(), S("3"));
    EXPECT_EQ(g.Combo3.text(), S("2"));
    // HN is the start lesson counted from 0, and Combo6 names the end lesson, so the saved range
    // is lesson 2 alone. The bar still resumes at the third lesson, outside that range.
    EXPECT_EQ(g.HN, 1);
    EXPECT_EQ(g.Combo6.text(), S("第2课"));
    g.ar4_click();
    EXPECT_EQ(folder.readText(kMnset), expected);
}

TEST_F(MiniTest, TheEndOfTheSessionClosesTheBarAndWritesTheSettings)
{
    for (int sig : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(sig);
        mini::Form1 &f = start();
        // This must come before raise(): the default action of each of these signals would end the
        // test program itself.
        f.WatchSessionEnd();
        // SIGINT stays ignored in a program started with it ignored (a test run in the background).
        struct sigaction interrupt = {};
        // With a null new action sigaction() only reads the current handling. If SIGINT is
        // ignored, raise() would do nothing and the bar would stay open, so the case is skipped.
        if (sig == SIGINT && ::sigaction(SIGINT, nullptr, &interrupt) == 0 && interrupt.sa_handler == SIG_IGN) {
            form.reset();
            continue;
        }
        // A count other than the default 1 marks the record: the 4 in its fourth field proves that
        // the bar's present state was saved.
        f.Combo2.setListIndex(4);
        folder.remove(kMnset);
        ::raise(sig);
        // The bar closes from the event loop and not inside raise(), so events are run until it is
        // gone, for at most 50 rounds lest a failure hang the test.
        for (int i = 0; i < 50 && f.visible(); ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_FALSE(f.visible());
        EXPECT_EQ(folder.readText(kMnset), S("0\\1\\1\\4\\0\\1\\0\\第3课\\0\\新英语900句\\12615808\\0\\"));
        form.reset();
    }
}

// mnset.dat as a link: followed to a file of the program folder, and never through one that
// leaves it, whose file stays as it was.
TEST_F(MiniTest, TheCloseWritesThroughALinkOnlyIntoTheProgramFolder)
{
    for (bool out : {true, false}) {
        SCOPED_TRACE(out ? "a link out of the folder" : "a link inside the folder");
        QTemporaryDir elsewhere;
        ASSERT_TRUE(elsewhere.isValid());
        const QString target = out ? elsewhere.filePath(QStringLiteral("mnset.dat"))
                                   : folder.filePath(QStringLiteral("SETTING/mnset.real"));
        const QByteArray saved = tk::encodeGbk(minitest::mnset({{1, S("2")}}));
        {
            // The inner block closes the file, and so flushes it, before the bar reads it through
            // the link.
            QFile f(target);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(saved) == saved.size());
        }
        // symlink() fails if the name is already taken, so the fixture's own file has to go first.
        folder.remove(kMnset);
        ASSERT_EQ(
            ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(folder.filePath(kMnset)).constData()),
            0);
        mini::Form1 &f = start();
        // Reading follows the link in both cases; only writing depends on where it leads.
        EXPECT_EQ(f.List1.listIndex(), 2);
        // Changes field 4, so that a write through the link would differ from the bytes saved
        // above.
        f.Combo2.setListIndex(4);
        f.ar4_click();
        // The link itself must survive: saving by renaming a new file over it would put a plain
        // file in its place.
        EXPECT_TRUE(QFileInfo(folder.filePath(kMnset)).isSymLink());
        QFile written(target);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        // Outside the folder the raw bytes must be untouched. Inside it the text is read through
        // the link and must carry the new count of 4.
        if (out)
            EXPECT_EQ(written.readAll(), saved);
        else
            EXPECT_EQ(folder.readText(kMnset), minitest::mnset({{1, S("2")}, {4, S("4")}}));
        form.reset();
    }
}

TEST_F(MiniTest, TheShippedPlainFileAndItsRichTextCopyStartAlike)
{
    mini::Form1 &f = start();
    // Lesson text, end lesson and background are joined into one string, so a single comparison
    // covers all three on the second start.
    const QString plainStart = f.Label1.caption() + f.Combo6.text() + QString::number(f.backColor());
    f.ar4_click();
    form.reset();
    ASSERT_TRUE(folder.readBytes(kMnset).startsWith("{\\rtf"));
    EXPECT_EQ(folder.readText(kMnset), minitest::mnset());
    mini::Form1 &g = start();
    EXPECT_EQ(g.Label1.caption() + g.Combo6.text() + QString::number(g.backColor()), plainStart);
}

// Each damaged file brings the bar up on a lesson of one of its books, and the next close
// writes a whole record again.
TEST_F(MiniTest, DamagedSettingsStillBringTheBarUp)
{
    // The backslash in a title adds a separator: the fields after it move up by one, and "x" lands
    // where the start lesson belongs. The two book cases have a well-formed record whose book the
    // bar must refuse.
    const struct {
        const char *what;
        QString text;
    } cases[] = {
        {"empty", QString()},
        {"short", S("1\\0\\")},
        {"backslash in a title", minitest::mnset({{8, S("第2课\\x")}})},
        {"a book not on the bar", minitest::mnset({{10, S("英语口语900句")}})},
        {"a path for a book", minitest::mnset({{10, S("..\\..\\outside")}})},
        {"colours that are no numbers", minitest::mnset({{11, S("blue")}, {12, S("1e3")}})},
        {"indexes outside the list", minitest::mnset({{1, S("999")}, {9, S("-5")}})},
        {"binary", QString::fromLatin1(QByteArray(200, '\x01'))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        folder.writeGbk(kMnset, c.text);
        mini::Form1 &f = start();
        EXPECT_TRUE(f.visible());
        EXPECT_EQ(f.Combo1.text(), S("新英语900句"));
        EXPECT_EQ(f.List1.list(0), S("第1课"));
        // Only the lower bound is checked, because the cases may settle on different lessons. The
        // sentence shown below proves that one was really loaded.
        EXPECT_GE(f.List1.listIndex(), 0);
        EXPECT_GE(f.HN, 0);
        EXPECT_FALSE(f.Label1.caption().isEmpty());
        f.ar4_click();
        // Each field ends in a backslash, the last one too, so a whole record has as many
        // backslashes as fields. A short record carried over would give fewer, an unrepaired title
        // one more.
        EXPECT_EQ(folder.readText(kMnset).count(QLatin1Char('\\')), mini::kMnsetFieldCount);
        form.reset();
    }
    // Missing altogether: the design values, lesson 1, the end lesson the book's last title.
    folder.remove(kMnset);
    mini::Form1 &f = start();
    EXPECT_EQ(f.List1.listIndex(), 0);
    // Without a file the end lesson comes from the book's 60 titles, not from the 第3课 of the
    // fixture's default record.
    EXPECT_EQ(f.Combo6.text(), S("第60课"));
    EXPECT_EQ(f.backColor(), 12615808);
    EXPECT_EQ(f.Combo2.text(), S("1"));
    EXPECT_EQ(f.Combo3.text(), S("0"));
    f.ar4_click();
    EXPECT_EQ(folder.readText(kMnset), S("0\\1\\1\\1\\0\\1\\0\\第60课\\0\\新英语900句\\12615808\\0\\"));
}

// The TEST_P body runs only through this instantiation, once for each engine, with the engine's
// name as the suffix of the test's name. GoogleTest accepts only letters, digits and underscores
// there.
INSTANTIATE_TEST_SUITE_P(Engines, EachEngine, ::testing::Values(Engine::Backup, Engine::Default),
                         [](const auto &info) { return std::string(minitest::engineName(info.param)); });

} // namespace
