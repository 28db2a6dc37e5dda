#include "core/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A small program folder with the case variants the library and user folders can hold.
class ProgramFolder : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        root_ = QDir::cleanPath(dir_.path());
        for (const char *file : {"Book/新英语900句/1.dat", "SETTING/Set.dat", "SETTING/BookList/走遍美国.dat",
                                 "Sound/x/A.mp3", "Sound/x/a.mp3", "Word/a/Apple.wav"})
            touch(QString::fromUtf8(file));
        tk::setProgramFolder(root_);
    }
    void TearDown() override { tk::setProgramFolder(QString()); }

    void touch(const QString &relative)
    {
        const QString path = root_ + u'/' + relative;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    QTemporaryDir dir_;
    QString root_;
};

struct PathCase {
    const char *input;   // as the system writes it; "@" stands for the program folder
    const char *resolved; // under the program folder; nullptr: refused ("")
};

const PathCase kPathCases[] = {
    {"@\\Book\\新英语900句\\1.dat", "Book/新英语900句/1.dat"},
    {"\\Book\\新英语900句\\1.dat", "Book/新英语900句/1.dat"},
    {"\\book\\新英语900句\\1.DAT", "Book/新英语900句/1.dat"},
    {"@\\setting\\SET.DAT", "SETTING/Set.dat"},
    {"\\SETTING\\booklist\\走遍美国.DAT", "SETTING/BookList/走遍美国.dat"},
    {"\\Word\\A\\apple.wav", "Word/a/Apple.wav"},
    // A file about to be created: the existing folders are matched, the rest kept as written.
    {"\\setting\\Results\\新英语900句.dat", "SETTING/Results/新英语900句.dat"},
    {"\\Nope\\book\\1.dat", "Nope/book/1.dat"},
    // An exact match wins over a case variant; otherwise the first in name order.
    {"\\Sound\\x\\a.mp3", "Sound/x/a.mp3"},
    {"\\Sound\\x\\A.mp3", "Sound/x/A.mp3"},
    {"\\Sound\\X\\a.MP3", "Sound/x/A.mp3"},
    {"\\\\Book\\\\.\\新英语900句\\", "Book/新英语900句"},
    {"/Book/新英语900句/1.dat", "Book/新英语900句/1.dat"},
    {"Book\\新英语900句", "Book/新英语900句"},
    {"", ""},
    // Names read from files must not reach outside the program folder.
    {"\\Book\\..\\SETTING\\Set.dat", "SETTING/Set.dat"},
    {"\\Book\\x\\..\\..\\SETTING", "SETTING"},
    {"\\..\\etc\\passwd", nullptr},
    {"@\\Book\\..\\..\\x", nullptr},
    {"\\Book\\..\\..\\..\\..\\etc", nullptr},
    {"/etc/passwd", "etc/passwd"},
};

TEST_F(ProgramFolder, ResolvesPathsAsTheSystemWritesThem)
{
    for (const PathCase &c : kPathCases) {
        QString input = QString::fromUtf8(c.input);
        if (input.startsWith(u'@'))
            input = tk::programFolder() + input.mid(1);
        SCOPED_TRACE(input.toStdString());
        QString expected;
        if (c.resolved) {
            const QString rel = QString::fromUtf8(c.resolved);
            expected = rel.isEmpty() ? root_ : root_ + u'/' + rel;
        }
        EXPECT_EQ(tk::resolvePath(input), expected);
    }
}

// No file name holds a NUL, and a library that reads the path as a C string would stop at
// it: "..\0" would be the folder above.
TEST_F(ProgramFolder, APathHoldingANulNamesNoFile)
{
    const QChar nul(u'\0');
    for (const QString &input :
         {QStringLiteral(".\\..") + nul, QStringLiteral("\\Book\\..") + nul + QStringLiteral("\\x"),
          QStringLiteral("\\Book\\1") + nul + QStringLiteral(".dat"), QString(nul), tk::programFolder() + nul}) {
        EXPECT_EQ(tk::resolvePath(input), QString()) << input.size();
        EXPECT_EQ(tk::appPath(input), QString()) << input.size();
    }
}

TEST_F(ProgramFolder, AppPathAddsTheProgramFolder)
{
    EXPECT_EQ(tk::appPath(QStringLiteral("\\SETTING\\SET.DAT")), root_ + QStringLiteral("/SETTING/Set.dat"));
    EXPECT_TRUE(QFile::exists(tk::appPath(QStringLiteral("\\book\\新英语900句\\1.dat"))));
}

// On this system "\\" is an ordinary character of the folder's own name.
TEST_F(ProgramFolder, FolderWhoseNameHoldsABackslash)
{
    const QString odd = root_ + QStringLiteral("/my\\app");
    ASSERT_TRUE(QDir().mkpath(odd + QStringLiteral("/SETTING")));
    tk::setProgramFolder(odd);
    EXPECT_EQ(tk::appPath(QStringLiteral("\\setting\\Set.dat")), odd + QStringLiteral("/SETTING/Set.dat"));
}

TEST_F(ProgramFolder, OverrideIsCleanedAndCanBeCleared)
{
    tk::setProgramFolder(root_ + QStringLiteral("/Book/../"));
    EXPECT_EQ(tk::programFolder(), root_);
    tk::setProgramFolder(QString());
    EXPECT_EQ(tk::programFolder(), QCoreApplication::applicationDirPath());
}

} // namespace
