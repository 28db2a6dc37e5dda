// The option menus and Set.dat on the running window: what the start makes of each field, the
// check marks after the start and after every menu choice, and what an exit writes back.
#include "form1_fixture.h"

#include <functional>

namespace {

using fixture::Form1Test;
using fixture::setDat;

// Path within the test folder, shared by the tests that write the file before a start and read it
// after an exit.
const QString kSetDat = QStringLiteral("SETTING/Set.dat");

// The example record of a learner at lesson node 523, sentence 4, in sentence study.
const QString kExample = QStringLiteral("523/4/2/-900/1080/0/1/1/80/2/1000/3/2000/1/10/2/3000/3/5000/1/0/1/0/1/1/1/1/"
                                        "16761024/True/False/True/True/2/2/1/");

// Returns the names of the checked items in the order given. Comparing the whole list proves both
// that the right item is checked and that no other is; an empty list means none.
QStringList checkedNames(const std::vector<tk::Menu *> &items)
{
    QStringList out;
    for (const tk::Menu *m : items)
        if (m->checked())
            out << m->name();
    return out;
}

// Turns a menu array of whatever length into the pointer list that checkedNames takes. The
// pointers lead into the form, so they may be used only while that form exists.
template <size_t N>
std::vector<tk::Menu *> group(std::array<tk::Menu, N> &items)
{
    std::vector<tk::Menu *> v;
    for (tk::Menu &m : items)
        v.push_back(&m);
    return v;
}

// Adds the exit to the fixture: values changed in the window reach Set.dat there, so a test of
// what is written has to end the session first.
class SettingsTest : public Form1Test {
protected:
    // Exit as the exit button does, then the plain text of the file it wrote.
    QString exitAndRead(Form1 &f)
    {
        f.ExitCommand_Click();
        // The written file is RTF, so its text is read rather than its bytes.
        return folder.readText(kSetDat);
    }
    QString written(Form1 &f) { return exitAndRead(f); }
};

// ---- what the start makes of the file --------------------------------------------------------

TEST_F(SettingsTest, TheExampleRecordComesBackCharacterForCharacter)
{
    // Its lesson exists with the sentence it is at, so the start leaves node and sentence.
    const std::optional<BookLesson> at = BookLessonOfNode(523);
    // Without a lesson for node 523 the values read from it below would not exist, so the test
    // stops here.
    ASSERT_TRUE(at);
    // Five sentences put the saved sentence 4 inside the lesson; with fewer, the start could not
    // keep it.
    QStringList records;
    for (int i = 1; i <= 5; ++i)
        records << fixture::record(QStringLiteral("Line %1").arg(i), QStringLiteral("第%1句").arg(i), i, i + 0.5);
    folder.writeGbk(QStringLiteral("Book/%1/%2.dat").arg(at->BookName).arg(at->LessonNum), fixture::lessonText(records));
    folder.writeGbk(kSetDat, kExample);
    Form1 &f = start();
    // Lets the timers begun by the start run out, so that the settled window is compared.
    clock().advance(200);
    EXPECT_FALSE(f.Option3.value()); // the default engine, probed and in use
    EXPECT_EQ(f.LessonNodeIndex, 523);
    EXPECT_EQ(f.SenIndex, 4);
    EXPECT_TRUE(folder.readBytes(kSetDat).startsWith("523/")); // plain text until the first save
    // All but the translation page's offset: the five sentences fit their viewport, so the page
    // stands at its top instead of 900 twips above it.
    const QString text = exitAndRead(f);
    EXPECT_EQ(text, QString(kExample).replace(QStringLiteral("523/4/2/-900/"), QStringLiteral("523/4/2/0/")));
    // The same fields are now stored as RTF, in place of the plain text the start read.
    EXPECT_TRUE(folder.readBytes(kSetDat).startsWith("{\\rtf"));
}

// Covers two ways in which reading fails, and expects the same values from both: mode 2, one
// reading, one second between readings and a pass mark of 80.
TEST_F(SettingsTest, AMissingOrUnreadableFileStartsOnTheBuiltInDefault)
{
    for (bool asFolder : {false, true}) {
        // Clears the path in both rounds, since a folder cannot be made where a file of that name
        // still stands.
        folder.remove(kSetDat);
        if (asFolder)
            folder.makeFolder(kSetDat);
        Form1 &f = start();
        SCOPED_TRACE(asFolder ? "Set.dat is a folder" : "no Set.dat");
        EXPECT_TRUE(f.LessonLoaded);
        EXPECT_EQ(f.ModeIndex, 2);
        EXPECT_TRUE(f.SenModePicture.visible());
        EXPECT_EQ(f.SenReadCount, 1);
        EXPECT_EQ(f.Timer3.interval(), 1000);
        // Item 1 stands for one reading here and for 1000 ms in the line below.
        EXPECT_TRUE(f.Form2.Sen.Read[1].checked());
        EXPECT_TRUE(f.Form2.Sen.Time[1].checked());
        EXPECT_EQ(f.SetFraction, QStringLiteral("80"));
        form.reset();
    }
}

// One field changed from the fixture's record (or the whole text given), and what the start
// made of it.
struct FieldCase {
    const char *name;
    // Keyed by field number counted from 1, so {11, "1000"} replaces the eleventh field.
    QMap<int, QString> changes;
    std::function<void(Form1 &)> check;
    QString text = {}; // the whole file instead of the changed record
};

// Gives every row a file and a window of its own. Several rows show that a value can be accepted
// without matching a menu item: it is used as it stands and no item is checked.
TEST_F(SettingsTest, EachFieldIsReadAsItsKindAndCheckedAgainstItsRange)
{
    const FieldCase cases[] = {
        {"interval in the set", {{11, "1000"}}, [](Form1 &f) {
             // Field 11 is the interval of sentence study; 1000 is the second entry of the menu's
             // list, hence item 1.
             EXPECT_EQ(f.Timer3.interval(), 1000);
             EXPECT_EQ(checkedNames(group(f.Form2.Sen.Time)), QStringList{"SenReadTime1"});
         }},
        {"interval outside the set", {{11, "1500"}}, [](Form1 &f) {
             // The timer accepts 1500, so it stays in use, but the menu has no item for it.
             EXPECT_EQ(f.Timer3.interval(), 1500);
             EXPECT_EQ(checkedNames(group(f.Form2.Sen.Time)), QStringList{});
         }},
        {"interval 0 never fires", {{11, "0"}}, [](Form1 &f) {
             // 0 is kept as well and is not taken for item 0, which stands for 10 ms.
             EXPECT_EQ(f.Timer3.interval(), 0);
             EXPECT_EQ(checkedNames(group(f.Form2.Sen.Time)), QStringList{});
         }},
        {"interval a timer refuses", {{13, "-5"}, {15, "99999999"}}, [](Form1 &f) {
             // A refused value leaves the timer at its start value of 10 ms, and the menu then
             // checks item 0 because it follows the timer rather than the field.
             EXPECT_EQ(f.Timer4.interval(), 10);
             EXPECT_EQ(checkedNames(group(f.Form2.Write.Time)), QStringList{"WriteReadTime0"});
             EXPECT_EQ(f.Timer5.interval(), 10);
         }},
        {"count outside the set", {{10, "4"}, {12, "12abc"}}, [](Form1 &f) {
             // Any count can be read from the file; 4 falls between the menu's 3 and 5 and so
             // checks nothing.
             EXPECT_EQ(f.SenReadCount, 4);
             EXPECT_EQ(checkedNames(group(f.Form2.Sen.Read)), QStringList{});
             // The number is read from the leading digits, so "12abc" gives 12.
             EXPECT_EQ(f.WriteReadCount, 12);
         }},
        {"count 5 is item 4", {{18, "5"}}, [](Form1 &f) {
             // The counts run 0, 1, 2, 3, 5, so item numbers and counts part company after 3.
             EXPECT_EQ(checkedNames(group(f.Form2.Pen.Read)), QStringList{"PenModeRead4"});
         }},
        {"pass mark outside the set", {{9, "85"}}, [](Form1 &f) {
             EXPECT_EQ(f.SetFraction, QStringLiteral("85"));
             EXPECT_EQ(checkedNames(group(f.Form2.WriteSetMark)), QStringList{});
         }},
        {"pass mark empty", {{9, ""}}, [](Form1 &f) {
             EXPECT_EQ(checkedNames(group(f.Form2.WriteSetMark)), QStringList{});
         }},
        {"pass mark 70", {{9, "70"}}, [](Form1 &f) {
             // The marks run 100, 90, 80, 70, and these items are named from 1, so 70 is
             // WriteSet4.
             EXPECT_EQ(checkedNames(group(f.Form2.WriteSetMark)), QStringList{"WriteSet4"});
         }},
        {"reveal mode 2", {{8, "2"}}, [](Form1 &f) {
             EXPECT_EQ(checkedNames({&f.Form2.RS1, &f.Form2.RS2, &f.Form2.RS3}), QStringList{"RS2"});
         }},
        {"reveal mode outside", {{8, "4"}}, [](Form1 &f) {
             EXPECT_EQ(checkedNames({&f.Form2.RS1, &f.Form2.RS2, &f.Form2.RS3}), QStringList{});
             // The value itself is kept although no item stands for it.
             EXPECT_EQ(f.PointMode, QStringLiteral("4"));
         }},
        {"cue flags", {{29, "tRUE"}, {30, "1"}, {31, "yes"}, {32, ""}}, [](Form1 &f) {
             // A flag is on for "true" in mixed case and for a nonzero number; "yes" and an empty
             // field leave it off.
             EXPECT_TRUE(f.Form2.CurrentWordChinese.checked());
             EXPECT_TRUE(f.Form2.CurrentWordPron.checked());
             EXPECT_FALSE(f.Form2.CurrentWordEnglish.checked());
             EXPECT_FALSE(f.Form2.CurrentWordRead.checked());
         }},
        {"subtitles 2 and 2", {{26, "2"}, {27, "2"}}, [](Form1 &f) {
             // A height of 15 is the collapsed state of a subtitle box, so the same value 2 hides
             // one language and shows the other.
             EXPECT_EQ(f.Picture2.height(), 15); // English on only at exactly 1
             EXPECT_GT(f.Picture3.height(), 15); // Chinese off only at exactly 0
         }},
        {"Chinese switches", {{20, "0"}, {21, "1"}, {22, "0"}}, [](Form1 &f) {
             // The caption names what the next click does: 显示中文 means that the Chinese is hidden
             // now.
             EXPECT_EQ(f.Form2.SenModeChinese.caption(), QStringLiteral("显示中文"));
             EXPECT_FALSE(f.SenChineseLabel.visible());
             // In sentence study the note box and its placeholder go away together with the
             // Chinese line.
             EXPECT_FALSE(f.SenNoteText.visible());
             EXPECT_FALSE(f.NoneNotePicture.visible());
             EXPECT_EQ(f.Form2.ClickSetChinese.caption(), QStringLiteral("隐藏中文"));
             EXPECT_TRUE(f.ClickWordChineseLabel.visible());
             EXPECT_EQ(f.Form2.SenSetChinese.caption(), QStringLiteral("显示中文"));
             EXPECT_FALSE(f.WriteWordChineseLabel.visible());
         }},
        {"advance mode", {{25, "3"}}, [](Form1 &f) {
             // The value 3 checks the same item that stands for 1.
             EXPECT_EQ(checkedNames({&f.Form2.SetPlayMode1, &f.Form2.SetPlayMode2}), QStringList{"SetPlayMode2"});
         }},
        {"key-word colour refused", {{28, "-1"}}, [](Form1 &f) { EXPECT_EQ(f.Label6.backColor(), 0xFFC0C0); }},
        {"key-word colour too large", {{28, "16777216"}}, [](Form1 &f) { EXPECT_EQ(f.Label6.backColor(), 0xFFC0C0); }},
        {"key-word colour", {{28, "255"}}, [](Form1 &f) { EXPECT_EQ(f.Label6.backColor(), 255); }},
        {"sentence numbers empty", {{35, ""}}, [](Form1 &f) {
             // The caption offers to hide the numbers, so an empty field counts as shown; the next
             // row has 0 and offers to show them.
             EXPECT_EQ(f.Form2.ShowIndex.caption(), QStringLiteral("隐藏句子序号"));
         }},
        {"sentence numbers 0", {{35, "0"}}, [](Form1 &f) {
             EXPECT_EQ(f.Form2.ShowIndex.caption(), QStringLiteral("显示句子序号"));
         }},
        {"mode outside the tabs", {{3, "12"}}, [](Form1 &f) {
             // The number is kept as the mode although no tab has it, and the tab marker stands at
             // 1950.
             EXPECT_EQ(f.ModeIndex, 12);
             EXPECT_EQ(f.CurrentSelectImage.left(), 1950);
         }},
        {"node beyond any whole number", {{1, "1e30"}}, [](Form1 &f) {
             // A number too large for a node becomes 0, and node 0 opens no lesson.
             EXPECT_EQ(f.LessonNodeIndex, 0);
             EXPECT_FALSE(f.LessonLoaded);
         }},
        {"sentence outside the lesson", {{2, "99"}}, [](Form1 &f) { EXPECT_EQ(f.SenIndex, 1); }},
        {"offsets outside their range", {{4, "500"}, {5, "100"}}, [](Form1 &f) {
             // 500 is pulled back to 0 and 100 is raised to 255, the values these two positions
             // also have in an unset record.
             EXPECT_EQ(f.MainPicture.top(), 0);
             EXPECT_EQ(f.MoveImage.top(), 255);
         }},
        {"fractional offsets", {{4, "-1044.5"}, {5, "300.25"}}, [](Form1 &f) {
             // The page's offset is read too, but this lesson's page fits its viewport.
             EXPECT_EQ(f.MainPicture.top(), 0);
             // A fraction inside the range is kept and not rounded.
             EXPECT_EQ(f.MoveImage.top(), 300.25);
         }},
        {"dictation kind empty", {{3, "4"}, {33, ""}}, [](Form1 &f) {
             EXPECT_EQ(f.ModeIndex, 4);
             // Tabs 4 and 7 lie in one place; with the dictation kind empty both stay visible.
             EXPECT_TRUE(f.TabImage[4].visible());
             EXPECT_TRUE(f.TabImage[7].visible());
         }},
        {"text after the 35th field", {}, [](Form1 &f) {
             // The 35th field ends at its slash, so the extra text neither joins it nor shifts an
             // earlier field.
             EXPECT_EQ(f.ShowSenIndex, QStringLiteral("1"));
             EXPECT_EQ(f.LessonNodeIndex, 2);
         }, setDat() + QStringLiteral("36/37/\r\n")},
        {"three fields only", {}, [](Form1 &f) {
             EXPECT_EQ(f.ModeIndex, 3);
             // With their fields absent, counts are 0 and intervals stay at 10 ms, which are the
             // first items of both menus in all five families.
             for (Form2::ReadFamily *fam : f.Form2.readFamilies()) {
                 EXPECT_EQ(checkedNames(group(fam->Read)), QStringList{fam->Read[0].name()});
                 EXPECT_EQ(checkedNames(group(fam->Time)), QStringList{fam->Time[0].name()});
             }
             EXPECT_EQ(f.Timer7.interval(), 10);
             // An absent field leaves the Chinese of sentence study shown, while recall and
             // dictation test start with theirs hidden.
             EXPECT_TRUE(f.SenChineseLabel.visible());
             EXPECT_FALSE(f.ClickWordChineseLabel.visible());
             EXPECT_FALSE(f.WriteWordChineseLabel.visible());
             EXPECT_EQ(checkedNames({&f.Form2.SetPlayMode1, &f.Form2.SetPlayMode2}), QStringList{"SetPlayMode1"});
             EXPECT_EQ(f.Picture2.height(), 15);
             EXPECT_EQ(f.Picture3.height(), 15);
             EXPECT_EQ(f.Label6.backColor(), 0xFFC0C0);
             EXPECT_FALSE(f.Form2.CurrentWordChinese.checked());
             // An absent pass mark or reveal mode checks nothing, unlike an absent count, which
             // reads as 0 and has an item.
             EXPECT_EQ(checkedNames(group(f.Form2.WriteSetMark)), QStringList{});
             EXPECT_EQ(checkedNames({&f.Form2.RS1, &f.Form2.RS2, &f.Form2.RS3}), QStringList{});
             // A record too short to hold field 35 counts as numbers off, whereas a field that is
             // present but empty counts as on.
             EXPECT_EQ(f.Form2.ShowIndex.caption(), QStringLiteral("显示句子序号"));
         }, QStringLiteral("2/2/3/")},
    };
    for (const FieldCase &c : cases) {
        SCOPED_TRACE(c.name);
        // A row with its own text replaces the whole file; the others change single fields of the
        // usual record.
        folder.writeGbk(kSetDat, c.text.isEmpty() ? setDat(c.changes) : c.text);
        Form1 &f = start();
        clock().advance(200);
        c.check(f);
        // Ends this window so that the next row's start reads its own file.
        form.reset();
    }
}

// Field 6 is compared as text, so "1.0" and " 1" do not count although both equal 1 as numbers.
TEST_F(SettingsTest, OnlyTheExactTextOneMaximisesOnceTheWindowIsShown)
{
    const struct { const char *field6; bool maximised; } cases[] = {
        {"1", true}, {"1.0", false}, {" 1", false}, {"0", false}, {"", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field6);
        folder.writeGbk(kSetDat, setDat({{6, c.field6}}));
        Form1 &f = start();
        // Right after the start the window is still in its normal state; the maximising waits for
        // WinTimer, which the clock step below fires.
        EXPECT_FALSE(f.NormalCommand.visible());
        clock().advance(10);
        EXPECT_EQ(f.MaxState == QStringLiteral("1"), c.maximised);
        EXPECT_EQ(f.NormalCommand.visible(), c.maximised);
        // The timer ends in both cases, maximised or not, so the choice is made once.
        EXPECT_FALSE(f.WinTimer.enabled());
        form.reset();
    }
    // Fewer than six fields: not maximised.
    folder.writeGbk(kSetDat, QStringLiteral("2/2/2/0/255/"));
    Form1 &f = start();
    clock().advance(100);
    EXPECT_NE(f.MaxState, QStringLiteral("1"));
    EXPECT_FALSE(f.NormalCommand.visible());
}

// Field 34 as "1" asks for the backup engine outright. Otherwise a player is tried, and the backup
// engine steps in when none can be made. The engine in use is what gets written, so one failed try
// saves "1", and a start from that file makes no further try.
TEST_F(SettingsTest, TheEngineIsProbedUnlessTheBackupEngineIsAsked)
{
    const struct { const char *field34; bool creatable; bool backup; int attempts; const char *written; } cases[] = {
        {"1", true, true, 0, "1"},
        {"2", true, false, 1, "2"},
        {"2", false, true, 1, "1"},
        {"0", true, false, 1, "2"},
        {"", true, false, 1, "2"},
        {"", false, true, 1, "1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.field34) + (c.creatable ? " with a player" : " without a player"));
        engines.playerCreatable = c.creatable;
        // The counter outlives the window, so it is cleared before each start.
        engines.playerAttempts = 0;
        folder.writeGbk(kSetDat, setDat({{34, c.field34}}));
        Form1 &f = start();
        EXPECT_EQ(f.Option3.value(), c.backup);
        EXPECT_EQ(f.Option4.value(), !c.backup);
        EXPECT_EQ(f.Form2.PlayRate.visible(), !c.backup);
        // The value in the window already names the engine in use, before the exit saves it.
        EXPECT_EQ(f.VoiceEngine, QString::fromLatin1(c.written));
        // The backup engine asked for is never probed.
        EXPECT_EQ(engines.playerAttempts > 0, c.attempts > 0);
        // The list counts from 0, so index 33 is field 34.
        EXPECT_EQ(written(f).split(QLatin1Char('/')).value(33), QString::fromLatin1(c.written));
        form.reset();
    }
}

// Checks that a value not yet given is written as nothing rather than as 0, which would turn it
// into a choice on the next start.
TEST_F(SettingsTest, UnsetValuesAreWrittenAsEmptyFields)
{
    // Only lesson, sentence and mode: every other value is unset or at its start value.
    folder.writeGbk(kSetDat, QStringLiteral("2/2/2/"));
    Form1 &f = start();
    // The intervals show their start value 10 while the counts beside them stay empty. 16761024 is
    // 0xFFC0C0, the key-word colour used when the file gives none.
    EXPECT_EQ(written(f), QStringLiteral("2/2/2/0/255//1////10//10//10//10//10/1///0/1////16761024/"
                                         "False/False/False/False//2//"));
    form.reset();
    // A value given by a menu is no longer unset, a 0 included.
    folder.writeGbk(kSetDat, QStringLiteral("2/2/2/"));
    Form1 &g = start();
    // Item 0 sets the count to 0, the number an unset count also reads as; the written field is
    // what tells the two apart.
    g.Form2.Sen.Read[0].click();
    g.Form2.ClickSetChinese.click();
    g.Form2.SetPlayMode1.click();
    const QStringList fields = written(g).split(QLatin1Char('/'));
    EXPECT_EQ(fields.value(9), QStringLiteral("0"));
    // The unset switch read as hidden, so one click turned it to 1.
    EXPECT_EQ(fields.value(20), QStringLiteral("1"));
    EXPECT_EQ(fields.value(24), QStringLiteral("0"));
    EXPECT_EQ(fields.value(11), QString()); // dictation test's count still unset
}

// ---- the menus -------------------------------------------------------------------------------

TEST_F(SettingsTest, EveryChoiceChecksItselfAloneAndSetsItsValue)
{
    Form1 &f = start();
    const int counts[] = {0, 1, 2, 3, 5, 8, 10, 20};
    const int intervals[] = {10, 1000, 2000, 3000, 5000, 10000, 20000, 30000, 60000};
    for (Form2::ReadFamily *fam : f.Form2.readFamilies()) {
        SCOPED_TRACE(fam->ReadMenu.name().toStdString());
        // From the last item down, so each choice moves the mark away from a checked item.
        for (int k = 7; k >= 0; --k) {
            fam->Read[size_t(k)].click();
            // The family points at the window's own count, so this reads the variable that the
            // reading uses.
            EXPECT_EQ(*fam->count, counts[k]);
            EXPECT_EQ(checkedNames(group(fam->Read)), QStringList{fam->Read[size_t(k)].name()});
        }
        for (int k = 8; k >= 0; --k) {
            fam->Time[size_t(k)].click();
            EXPECT_EQ(fam->timer->interval(), intervals[k]);
            EXPECT_EQ(checkedNames(group(fam->Time)), QStringList{fam->Time[size_t(k)].name()});
        }
        // The item already checked: the same value again, the same marks.
        fam->Time[0].click();
        EXPECT_EQ(checkedNames(group(fam->Time)), QStringList{fam->Time[0].name()});
        // Choosing an interval changes the timer's setting without starting it.
        EXPECT_FALSE(fam->timer->enabled());
    }
    const int marks[] = {100, 90, 80, 70, 60};
    for (int k = 0; k < 5; ++k) {
        f.Form2.WriteSetMark[size_t(k)].click();
        EXPECT_EQ(f.SetFraction, QString::number(marks[k]));
        EXPECT_EQ(checkedNames(group(f.Form2.WriteSetMark)), QStringList{f.Form2.WriteSetMark[size_t(k)].name()});
    }
    f.Form2.SetPlayMode2.click();
    EXPECT_EQ(f.PlayMode, 1);
    EXPECT_EQ(checkedNames({&f.Form2.SetPlayMode1, &f.Form2.SetPlayMode2}), QStringList{"SetPlayMode2"});
    f.Form2.SetPlayMode1.click();
    EXPECT_EQ(f.PlayMode, 0);
    EXPECT_EQ(checkedNames({&f.Form2.SetPlayMode1, &f.Form2.SetPlayMode2}), QStringList{"SetPlayMode1"});
    // Nothing of it was saved.
    EXPECT_EQ(folder.readText(kSetDat), setDat());
}

TEST_F(SettingsTest, ShowChineseItemsToggleTheirLinesAndCaptions)
{
    Form1 &f = start();
    // Sentence study starts shown; hiding takes the note box and placeholder along.
    ASSERT_EQ(f.SenChineseCheck, 1);
    f.Form2.SenModeChinese.click();
    EXPECT_EQ(f.SenChineseCheck, 0);
    EXPECT_EQ(f.Form2.SenModeChinese.caption(), QStringLiteral("显示中文"));
    EXPECT_FALSE(f.SenChineseLabel.visible());
    EXPECT_FALSE(f.SenNoteText.visible());
    EXPECT_FALSE(f.NoneNotePicture.visible());
    // Shown again over a written note: the placeholder stays away.
    f.SenNoteText.setText(QStringLiteral("笔记"));
    f.Form2.SenModeChinese.click();
    EXPECT_EQ(f.Form2.SenModeChinese.caption(), QStringLiteral("隐藏中文"));
    EXPECT_TRUE(f.SenChineseLabel.visible());
    EXPECT_TRUE(f.SenNoteText.visible());
    EXPECT_FALSE(f.NoneNotePicture.visible());
    f.Form2.SenModeChinese.click();
    // With the note emptied while hidden, showing the Chinese again has to bring the placeholder
    // too.
    f.SenNoteText.setText(QString());
    f.Form2.SenModeChinese.click();
    EXPECT_TRUE(f.NoneNotePicture.visible());

    // Recall and dictation test: each choice toggles, a second one brings all back.
    for (auto [item, flag, line] : {std::tuple{&f.Form2.ClickSetChinese, &f.ClickChineseCheck, &f.ClickWordChineseLabel},
                                    std::tuple{&f.Form2.SenSetChinese, &f.WordChineseCheck, &f.WriteWordChineseLabel}}) {
        SCOPED_TRACE(item->name().toStdString());
        // The starting flag and visibility are read rather than assumed, so the two switches may
        // begin in different states.
        const int before = *flag;
        const bool shown = line->visible();
        item->click();
        // Holds for flags of 0 and 1: 0 becomes 1 and 1 becomes 0.
        EXPECT_EQ(*flag, 1 - before);
        EXPECT_EQ(line->visible(), !shown);
        EXPECT_EQ(item->caption(), *flag ? QStringLiteral("隐藏中文") : QStringLiteral("显示中文"));
        item->click();
        EXPECT_EQ(*flag, before);
        EXPECT_EQ(line->visible(), shown);
    }
    // A value outside 0 and 1: sentence study tests for 1, the other two for 0.
    f.SenChineseCheck = 2;
    f.Form2.SenModeChinese.click();
    // 2 is not 1, so sentence study takes it as off and turns it on; recall below finds it is not
    // 0 and turns it off.
    EXPECT_EQ(f.SenChineseCheck, 1);
    f.ClickChineseCheck = 2;
    f.Form2.ClickSetChinese.click();
    EXPECT_EQ(f.ClickChineseCheck, 0);
}

TEST_F(SettingsTest, OpenersPopUpTheirMenusAndTheRevealMarksFollowTheMode)
{
    Form1 &f = start();
    // The answer to a menu is set before the opener runs, since the menu is shown and answered
    // inside that call.
    modal().dismissMenu();
    f.SenModeSetImage_Click();
    EXPECT_EQ(modal().last().menuName, QStringLiteral("SenModeSet"));
    // Level 0 is the menu's own row of captions, with "-" for separators; submenu items are not in
    // it.
    EXPECT_EQ(modal().last().captions(0),
              QStringList({"隐藏中文", "复制文本到剪切板", "-", "朗读次数", "间隔时间", "-", "播放模式"}));
    // The answer may be an item of a submenu, here the one for two readings.
    modal().chooseItem(QStringLiteral("WriteModeRead2"));
    f.WriteSetImage_Click();
    EXPECT_EQ(modal().last().captions(0),
              QStringList({"选择听写模式", "-", "设置过关分数", "查看评分标准", "查看听写成绩", "-", "隐藏中文", "-",
                           "朗读次数", "间隔时间"}));
    EXPECT_EQ(f.WriteReadCount, 2);
    modal().chooseItem(QStringLiteral("WriteSet3"));
    f.WriteSetLabel_Click();
    EXPECT_EQ(f.SetFraction, QStringLiteral("80"));
    modal().chooseItem(QStringLiteral("PenReadTime8"));
    f.PrintSetImage_Click();
    EXPECT_EQ(modal().last().menuName, QStringLiteral("PenModeSet"));
    // Item 8 is the last interval, 60000 ms.
    EXPECT_EQ(f.Timer7.interval(), 60000);

    // The recall, fill-in and full-text icons, clicked as the learner does, on their panels.
    const struct {
        // Each icon is checked for its panel, place, size and picture before it is clicked,
        // because an icon that is misplaced or blank could not be found by the learner.
        tk::Image *icon;
        const tk::Container *panel;
        double left, top;
        const char *menu;
        QStringList captions;
    } icons[] = {
        {&f.ClickWordSetImage, &f.ClickWordModePicture, 8355, 120, "ClickSet", {"隐藏中文", "-", "朗读次数", "间隔时间"}},
        {&f.Image3, &f.CurrentWordModePicture, 8355, 120, "CurrentWordModeSet",
         {"使用说明", "-", "提示词义", "提示读音", "提示音标", "提示单词"}},
        // Moved by the lesson load to the right of the view's frame.
        {&f.AllSetImage, &f.AllWordModePicture, f.TextModeShape.left() + f.TextModeShape.width() - 730, 75,
         "AllModeSet",
         // Under the backup engine of the fixture, without 播放速度.
         {"添加/取消重点词", "设置重点词颜色", "隐藏句子序号", "复制文本到剪切板", "-", "放大字体", "缩小字体", "-",
          "朗读次数", "间隔时间", "-", "选择发音引擎"}},
    };
    for (const auto &i : icons) {
        SCOPED_TRACE(i.menu);
        EXPECT_EQ(i.icon->container(), i.panel);
        EXPECT_TRUE(i.icon->visible());
        EXPECT_EQ(i.icon->left(), i.left);
        EXPECT_EQ(i.icon->top(), i.top);
        EXPECT_EQ(i.icon->width(), 390);
        EXPECT_EQ(i.icon->height(), 225);
        EXPECT_FALSE(i.icon->picture().isNull());
        modal().dismissMenu();
        // Raises the icon's click event instead of calling a handler, so the link between icon and
        // menu is tested too.
        i.icon->raiseClick();
        EXPECT_EQ(modal().last().menuName, QString::fromLatin1(i.menu));
        EXPECT_EQ(modal().last().captions(0), i.captions);
    }
    // The recall count and interval, and the full text's, are set there.
    modal().chooseItem(QStringLiteral("ClickModeRead4"));
    f.ClickWordSetImage.raiseClick();
    // Item 4 means five readings, not four.
    EXPECT_EQ(f.ClickReadCount, 5);
    modal().chooseItem(QStringLiteral("AllReadTime2"));
    f.AllSetImage.raiseClick();
    EXPECT_EQ(f.Timer5.interval(), 2000);

    // The fixture's reveal mode 1 shows checked at the first opening.
    modal().chooseItem(QStringLiteral("RS2"));
    f.OptionCommand_Click();
    // The marks are recorded as the menu opens, so the old mode still shows checked although the
    // choice has already changed PointMode.
    EXPECT_TRUE(modal().last().isChecked(QStringLiteral("RS1")));
    EXPECT_EQ(f.PointMode, QStringLiteral("2"));
    modal().dismissMenu();
    f.OptionCommand_Click();
    // The second opening shows the new mode checked and the old one cleared.
    EXPECT_EQ(modal().last().checkedItems(), QStringList{"RS2"});
    EXPECT_EQ(checkedNames({&f.Form2.RS1, &f.Form2.RS2, &f.Form2.RS3}), QStringList{"RS2"});
}

// Changes the options through the menus, exits, and compares a second window started from the
// written file. The families get different items, so a count or interval saved in another family's
// field shows up as a wrong value.
TEST_F(SettingsTest, EveryOptionSetInTheMenusSurvivesAnExitAndRestart)
{
    Form1 &f = start();
    f.Form2.Sen.Read[5].click();
    f.Form2.Sen.Time[4].click();
    f.Form2.Write.Read[7].click();
    f.Form2.Write.Time[8].click();
    f.Form2.All.Read[0].click();
    f.Form2.All.Time[2].click();
    f.Form2.Click.Read[6].click();
    f.Form2.Click.Time[7].click();
    f.Form2.Pen.Read[3].click();
    f.Form2.Pen.Time[5].click();
    f.Form2.WriteSetMark[4].click();
    f.Form2.SetPlayMode2.click();
    f.Form2.SenModeChinese.click();
    f.Form2.ClickSetChinese.click();
    f.Form2.SenSetChinese.click();
    modal().chooseItem(QStringLiteral("RS3"));
    f.OptionCommand_Click();
    // These two are toggles, so their result depends on where they started; it is remembered for
    // the comparison.
    const int clickChinese = f.ClickChineseCheck, wordChinese = f.WordChineseCheck;
    f.ExitCommand_Click();
    // The first window must be gone before the second start, and its reference f is not used after
    // this.
    form.reset();

    Form1 &g = start();
    const struct { Form2::ReadFamily *fam; int read, time; } expected[] = {
        {&g.Form2.Sen, 5, 4}, {&g.Form2.Write, 7, 8}, {&g.Form2.All, 0, 2}, {&g.Form2.Click, 6, 7}, {&g.Form2.Pen, 3, 5},
    };
    // Item numbers translated into values: {5, 4} for sentence study means 8 readings with 5000 ms
    // between them.
    const int counts[] = {0, 1, 2, 3, 5, 8, 10, 20};
    const int intervals[] = {10, 1000, 2000, 3000, 5000, 10000, 20000, 30000, 60000};
    for (const auto &e : expected) {
        SCOPED_TRACE(e.fam->ReadMenu.name().toStdString());
        EXPECT_EQ(*e.fam->count, counts[e.read]);
        EXPECT_EQ(e.fam->timer->interval(), intervals[e.time]);
        EXPECT_EQ(checkedNames(group(e.fam->Read)), QStringList{e.fam->Read[size_t(e.read)].name()});
        EXPECT_EQ(checkedNames(group(e.fam->Time)), QStringList{e.fam->Time[size_t(e.time)].name()});
    }
    EXPECT_EQ(g.SetFraction, QStringLiteral("60"));
    // Index 4 is the fifth mark, 60, and carries the name WriteSet5.
    EXPECT_EQ(checkedNames(group(g.Form2.WriteSetMark)), QStringList{"WriteSet5"});
    EXPECT_EQ(checkedNames({&g.Form2.SetPlayMode1, &g.Form2.SetPlayMode2}), QStringList{"SetPlayMode2"});
    // Sentence study began with its Chinese shown, so the single click saved a 0.
    EXPECT_EQ(g.SenChineseCheck, 0);
    EXPECT_EQ(g.Form2.SenModeChinese.caption(), QStringLiteral("显示中文"));
    EXPECT_EQ(g.ClickChineseCheck, clickChinese);
    EXPECT_EQ(g.WordChineseCheck, wordChinese);
    EXPECT_EQ(checkedNames({&g.Form2.RS1, &g.Form2.RS2, &g.Form2.RS3}), QStringList{"RS3"});
    // The rate is never saved.
    EXPECT_TRUE(g.Form2.NormalRate.checked());
}

} // namespace
