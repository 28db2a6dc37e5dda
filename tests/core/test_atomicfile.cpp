/*
 * Checks tk::writeFileAtomically against real files in a temporary folder, for good writes, paths
 * that can't be written and a write cut short. Each test looks at the file's content through
 * readAll and then at the whole folder through entries, so a stray temporary file fails the test
 * just as wrong content does.
 */
#include "core/atomicfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

// Gives "<missing>" when the file can't be opened, so a lost file is not mistaken for an empty
// one.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Hidden entries count too, since a leftover temporary file may have a dot name. Sorting by name
// makes the list comparable.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

class AtomicFile : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString path(const char *name) const { return dir_.filePath(QString::fromUtf8(name)); }
    QTemporaryDir dir_;
};

TEST_F(AtomicFile, CreatesAndReplacesLeavingNoTemporaryFile)
{
    const QString file = path("Set.dat");
    ASSERT_TRUE(tk::writeFileAtomically(file, "first"));
    EXPECT_EQ(readAll(file), "first");
    // The length 6 is given because a plain C string would end at the NUL, after "sec".
    ASSERT_TRUE(tk::writeFileAtomically(file, QByteArray("sec\0nd", 6)));
    EXPECT_EQ(readAll(file), QByteArray("sec\0nd", 6));
    ASSERT_TRUE(tk::writeFileAtomically(file, QByteArray()));
    EXPECT_EQ(readAll(file), "");
    EXPECT_EQ(entries(dir_.path()), QStringList{QStringLiteral("Set.dat")});
}

TEST_F(AtomicFile, RefusesPathsItCannotWrite)
{
    QDir(dir_.path()).mkdir(QStringLiteral("folder"));
    ASSERT_TRUE(tk::writeFileAtomically(path("plain"), "x"));
    EXPECT_FALSE(tk::writeFileAtomically(path("missing/Set.dat"), "x"));
    EXPECT_FALSE(tk::writeFileAtomically(path("folder"), "x"));
    EXPECT_FALSE(tk::writeFileAtomically(path("plain/inside"), "x"));
    EXPECT_FALSE(tk::writeFileAtomically(QString(), "x"));
    EXPECT_EQ(readAll(path("plain")), "x");
    EXPECT_TRUE(entries(path("folder")).isEmpty());
    EXPECT_EQ(entries(dir_.path()), (QStringList{QStringLiteral("folder"), QStringLiteral("plain")}));
}

// A write that fails half-way (the file size limit stands in for a full disk) keeps the old
// file whole and cleans up after itself.
TEST_F(AtomicFile, FailedWriteKeepsTheOldFile)
{
    const QString file = path("1.dat");
    ASSERT_TRUE(tk::writeFileAtomically(file, "old lesson"));

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process; ignored, it lets the write return an error instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Lowers the soft limit alone, so the saved one can be put back without privileges. 64 bytes
    // lie well below the 100000 to be written.
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = tk::writeFileAtomically(file, QByteArray(100000, 'n'));
    // The limit holds for the whole process, so it is lifted before any expectation can write
    // output.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(readAll(file), "old lesson");
    EXPECT_EQ(entries(dir_.path()), QStringList{QStringLiteral("1.dat")});
}

} // namespace
