#include "core/atomicfile.h"
#include "core/paths.h"
#include "tests/harness/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Gives "<missing>" when the file can't be opened, so a lost file is not mistaken for an empty
// one.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

bool makeLink(const QString &to, const QString &at)
{
    return ::symlink(QFile::encodeName(to).constData(), QFile::encodeName(at).constData()) == 0;
}

// Sets a file's (or a link's own) modification time seconds into the past.
void age(const QString &path, int seconds)
{
    timespec times[2];
    ::clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= seconds;
    times[1] = times[0];
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0)
        << path.toStdString();
}

// The application's name marks the temporaries; the tests' own is put back after each.
class ProgramName {
public:
    explicit ProgramName(const QString &name) : saved_(QCoreApplication::applicationName())
    {
        QCoreApplication::setApplicationName(name);
    }
    ~ProgramName() { QCoreApplication::setApplicationName(saved_); }

private:
    QString saved_;
};

class AtomicFile : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }
    QString path(const char *name) const { return folder_.filePath(QString::fromUtf8(name)); }
    harness::ProgramFolder folder_;
};

TEST_F(AtomicFile, CreatesAndReplacesLeavingNoTemporaryFile)
{
    const QString file = path("Set.dat");
    ASSERT_TRUE(tk::writeFileAtomically(file, "first"));
    EXPECT_EQ(readAll(file), "first");
    ASSERT_TRUE(tk::writeFileAtomically(file, QByteArray("sec\0nd", 6)));
    EXPECT_EQ(readAll(file), QByteArray("sec\0nd", 6));
    ASSERT_TRUE(tk::writeFileAtomically(file, QByteArray()));
    EXPECT_EQ(readAll(file), "");
    EXPECT_EQ(entries(folder_.path()), QStringList{QStringLiteral("Set.dat")});
    // The file keeps its own rights; a new one gets the usual ones.
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0604), 0);
    ASSERT_TRUE(tk::writeFileAtomically(file, "third"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0604u);
}

TEST_F(AtomicFile, RefusesPathsItCannotWrite)
{
    QDir(folder_.path()).mkdir(QStringLiteral("folder"));
    ASSERT_TRUE(tk::writeFileAtomically(path("plain"), "x"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo")).constData(), 0600), 0);
    EXPECT_FALSE(tk::writeFileAtomically(path("missing/Set.dat"), "x"));
    EXPECT_FALSE(tk::writeFileAtomically(path("folder"), "x"));
    EXPECT_FALSE(tk::writeFileAtomically(path("plain/inside"), "x"));
    EXPECT_FALSE(tk::writeFileAtomically(path("fifo"), "x"));
    EXPECT_FALSE(tk::writeFileAtomically(path("folder/.."), "x"));
    EXPECT_FALSE(tk::writeFileAtomically(QString(), "x"));
    EXPECT_EQ(readAll(path("plain")), "x");
    EXPECT_TRUE(entries(path("folder")).isEmpty());
    EXPECT_EQ(entries(folder_.path()),
              (QStringList{QStringLiteral("fifo"), QStringLiteral("folder"), QStringLiteral("plain")}));
}

// A write that fails half-way (the file size limit stands in for a full disk) keeps the old
// file whole and cleans up after itself.
TEST_F(AtomicFile, FailedWriteKeepsTheOldFile)
{
    const QString file = path("1.dat");
    ASSERT_TRUE(tk::writeFileAtomically(file, "old lesson"));

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = tk::writeFileAtomically(file, QByteArray(100000, 'n'));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(readAll(file), "old lesson");
    EXPECT_EQ(entries(folder_.path()), QStringList{QStringLiteral("1.dat")});
}

// A lesson pack or a copied folder can carry links: a save follows one to a file of the
// program folder and replaces that file, and writes nothing at all through one that leaves it.
TEST_F(AtomicFile, ALinkIsFollowedOnlyToAFileInsideTheProgramFolder)
{
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString victim = outside.filePath(QStringLiteral("victim.dat"));
    const QString outsideFolder = outside.filePath(QStringLiteral("pack"));
    ASSERT_TRUE(QDir().mkpath(outsideFolder));
    ASSERT_TRUE(QDir().mkpath(path("Book/b")));
    QFile v(victim);
    ASSERT_TRUE(v.open(QIODevice::WriteOnly) && v.write("outside") == 7);
    v.close();

    const struct {
        const char *what;
        const char *at;     // the path saved to, in the program folder
        QString to;         // what the link there names
        const char *target; // the file inside that takes the data, or nullptr: refused
    } cases[] = {
        {"a link to a file beside it", "Set.dat", QStringLiteral("Set.real"), "Set.real"},
        {"a link to a link into another folder", "Book/b/1.dat", QStringLiteral("../../lesson.link"), "lesson.real"},
        {"a link to a file not there yet", "mnset.dat", QStringLiteral("SETTING/mnset.new"), "SETTING/mnset.new"},
        {"a link to a file outside", "Book/b/2.dat", victim, nullptr},
        {"a relative link out of the folder", "Book/b/3.dat",
         QStringLiteral("../../../") + QFileInfo(outside.path()).fileName() + QStringLiteral("/victim.dat"), nullptr},
        {"a link to a missing file outside", "Book/b/4.dat", outside.filePath(QStringLiteral("new.dat")), nullptr},
        {"a file in a linked folder outside", "Pack/1.dat", QString(), nullptr},
        {"a link to itself", "loop.dat", QStringLiteral("loop.dat"), nullptr},
        {"a path outside given directly", nullptr, victim, nullptr},
    };
    ASSERT_TRUE(QDir().mkpath(path("SETTING")));
    ASSERT_TRUE(makeLink(QStringLiteral("lesson.real"), path("lesson.link")));
    ASSERT_TRUE(makeLink(outsideFolder, path("Pack")));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.at && !c.to.isEmpty()) {
            ASSERT_TRUE(makeLink(c.to, path(c.at)));
        }
        const QString saved = c.at ? path(c.at) : c.to;
        const bool written = tk::writeFileAtomically(saved, "new");
        EXPECT_EQ(written, c.target != nullptr);
        if (c.target) {
            EXPECT_EQ(readAll(path(c.target)), "new");
            EXPECT_TRUE(QFileInfo(saved).isSymLink());
        }
    }
    EXPECT_EQ(readAll(victim), "outside");
    EXPECT_EQ(entries(outside.path()), (QStringList{QStringLiteral("pack"), QStringLiteral("victim.dat")}));
    EXPECT_TRUE(entries(outsideFolder).isEmpty());
    // No temporary was left anywhere inside either.
    EXPECT_EQ(entries(path("Book/b")), (QStringList{QStringLiteral("1.dat"), QStringLiteral("2.dat"),
                                                    QStringLiteral("3.dat"), QStringLiteral("4.dat")}));
}

// The folder is compared with links resolved on its side too: a program folder reached through
// a link saves into itself as usual.
TEST_F(AtomicFile, AProgramFolderReachedThroughALinkStillTakesItsSaves)
{
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString link = elsewhere.filePath(QStringLiteral("kolvane"));
    ASSERT_TRUE(makeLink(folder_.path(), link));
    tk::setProgramFolder(link);
    EXPECT_TRUE(tk::writeFileAtomically(link + QStringLiteral("/Set.dat"), "x"));
    tk::setProgramFolder(folder_.path());
    EXPECT_EQ(readAll(path("Set.dat")), "x");
}

// A save killed between naming its temporary and the rename leaves the temporary behind, named
// by the program's own pattern; the next save of that file, by the same program, removes it
// once it is a minute old, and nothing else that stands beside the file.
TEST_F(AtomicFile, ALeftoverTemporaryOfTheProgramGoesAtTheNextSave)
{
    const ProgramName kolvane(QStringLiteral("kolvane"));
    const QString file = path("Set.dat");
    ASSERT_TRUE(tk::writeFileAtomically(file, "old settings"));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The size limit's signal kills the save in the middle of its write.
        rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit small{64, 64};
        setrlimit(RLIMIT_FSIZE, &small);
        tk::writeFileAtomically(file, QByteArray(100000, 'n'));
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(readAll(file), "old settings");
    const QStringList left =
        entries(folder_.path()).filter(QRegularExpression(QStringLiteral("^Set\\.dat\\.kolvane-save-[A-Za-z0-9]{6}$")));
    ASSERT_EQ(left.size(), 1) << entries(folder_.path()).join(u' ').toStdString();

    // What stands beside the file, each a minute and more old but the fresh one.
    const QStringList kept = {
        QStringLiteral("1.dat.kolvane-save-AbC123"),   // another file's
        QStringLiteral("Set.dat.backup"),              // the learner's own copy
        QStringLiteral("Set.dat.kolvane-save-AbC12"),  // not the pattern
        QStringLiteral("Set.dat.kolvane-save-Fresh1"), // a save that may still be under way
        QStringLiteral("Set.dat.kolvane-save-Lnk123"), // a link, not a temporary
        QStringLiteral("Set.dat.kolvane-save-a.b-c1"), // not the pattern
        QStringLiteral("Set.dat.mini-save-Old123"),    // the other program's
        QStringLiteral("Set.dat.wOmFia"),              // an old save's name, and the learner's
    };
    for (const QString &name : kept) {
        if (name.endsWith(QStringLiteral("Lnk123")))
            ASSERT_TRUE(makeLink(QStringLiteral("Set.dat.backup"), folder_.filePath(name)));
        else
            ASSERT_TRUE(folder_.writeBytes(name, "keep"));
    }
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("Set.dat.kolvane-save-Dir123")));
    for (const QString &name : entries(folder_.path()))
        if (!name.endsWith(QStringLiteral("Fresh1")))
            age(folder_.filePath(name), 61);

    ASSERT_TRUE(tk::writeFileAtomically(file, "new settings"));
    EXPECT_EQ(readAll(file), "new settings");
    QStringList expected = kept;
    expected << QStringLiteral("Set.dat") << QStringLiteral("Set.dat.kolvane-save-Dir123");
    expected.sort();
    EXPECT_EQ(entries(folder_.path()), expected);
    for (const QString &name : kept)
        EXPECT_EQ(readAll(folder_.filePath(name)), "keep") << name.toStdString();

    // mini removes its own, and leaves kolvane's alone.
    const ProgramName mini(QStringLiteral("mini"));
    ASSERT_TRUE(folder_.writeBytes(QStringLiteral("Set.dat.kolvane-save-Old456"), "keep"));
    age(folder_.filePath(QStringLiteral("Set.dat.kolvane-save-Old456")), 120);
    ASSERT_TRUE(tk::writeFileAtomically(file, "mini"));
    expected.removeOne(QStringLiteral("Set.dat.mini-save-Old123"));
    expected << QStringLiteral("Set.dat.kolvane-save-Old456");
    expected.sort();
    EXPECT_EQ(entries(folder_.path()), expected);
}

} // namespace
