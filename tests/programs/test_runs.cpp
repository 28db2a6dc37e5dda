// kolvane and mini as the learner runs them, real processes on a copy of the sample folder:
// a second start of either, a run killed and started again, Ctrl+C, and the end of the
// session while a box of the start is open. A running program is reached through its guard,
// which answers only from its event loop, so an answer also says that the program is up (or
// waits in a box of its start).
#include "core/richtext.h"
#include "toolkit/instance_guard.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

const QString kKolvane = QStringLiteral("kolvane");
const QString kMini = QStringLiteral("mini");

// The settings file each program writes at its exit, and its field count.
QString settingsOf(const QString &program)
{
    return program == kKolvane ? QStringLiteral("SETTING/Set.dat") : QStringLiteral("SETTING/mnset.dat");
}
QChar separatorOf(const QString &program)
{
    return program == kKolvane ? u'/' : u'\\';
}
int fieldsOf(const QString &program)
{
    return program == kKolvane ? 35 : 12;
}

// The sample folder with its programs and a copy of its data, and its recordings and word
// sounds as links (only read, and large).
bool copySample(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    bool ok = true;
    while (it.hasNext()) {
        const QString source = it.next();
        const QString relative = QDir(from).relativeFilePath(source);
        const QString target = to + u'/' + relative;
        if (it.fileInfo().isDir())
            ok = QDir().mkpath(target) && ok;
        else if (relative.startsWith(QStringLiteral("Sound/")) || relative.startsWith(QStringLiteral("Word/")))
            ok = QFile::link(source, target) && ok;
        // A program's folder is where its executable was started from: a hard link does, and
        // saves copying the programs where the two folders share a file system.
        else if (relative == kKolvane || relative == kMini)
            ok = (::link(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) == 0 ||
                  QFile::copy(source, target)) &&
                 ok;
        else
            ok = QFile::copy(source, target) && ok;
    }
    return ok;
}

class ProgramRuns : public testing::Test {
protected:
    enum class Interrupt { Default, Ignored };

    void SetUp() override
    {
        ASSERT_TRUE(runtime_.isValid() && folder_.isValid());
        ASSERT_TRUE(QFile::setPermissions(runtime_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        savedRuntime_ = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
        ASSERT_TRUE(copySample(QStringLiteral(KOLVANE_APP_DIR), folder_.path()));
    }

    void TearDown() override
    {
        // Whatever still runs is killed, not closed: its exit would write into the folder.
        for (auto &p : runs_) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(10000);
            }
        }
        qputenv("XDG_RUNTIME_DIR", savedRuntime_);
    }

    QString path(const QString &relative) const { return folder_.filePath(relative); }

    // Starts the program of the folder copy. SIGINT is set as a terminal or a background job
    // would leave it, whatever this test run was started with.
    QProcess &start(const QString &program, Interrupt interrupt = Interrupt::Default)
    {
        auto p = std::make_unique<QProcess>();
        p->setProgram(path(program));
        p->setWorkingDirectory(folder_.path());
        p->setStandardOutputFile(QProcess::nullDevice());
        p->setStandardErrorFile(QProcess::nullDevice());
        p->setChildProcessModifier(
            [interrupt] { ::signal(SIGINT, interrupt == Interrupt::Ignored ? SIG_IGN : SIG_DFL); });
        p->start();
        EXPECT_TRUE(p->waitForStarted(30000)) << program.toStdString();
        runs_.push_back(std::move(p));
        return *runs_.back();
    }

    // Calls the running program as a second start does; true once it has answered.
    bool answers(const QString &program, int waitMs = 60000) const
    {
        const QString socket = tk::InstanceGuard::socketPath(program, folder_.path());
        const QDeadlineTimer deadline(waitMs);
        while (!deadline.hasExpired()) {
            QLocalSocket call;
            call.connectToServer(socket);
            if (call.waitForConnected(1000)) {
                call.write("front\n");
                while (!call.canReadLine() && call.state() == QLocalSocket::ConnectedState && !deadline.hasExpired())
                    call.waitForReadyRead(500);
                if (call.canReadLine() && call.readLine() == "ok\n")
                    return true;
            }
            QThread::msleep(50);
        }
        return false;
    }

    static bool endedWell(QProcess &p, int waitMs = 30000)
    {
        return p.waitForFinished(waitMs) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    static void signal(QProcess &p, int sig) { ::kill(pid_t(p.processId()), sig); }

    // Rewritten whole by an exit: the sample ships its settings as plain text, the programs
    // write them as RTF, every field there.
    ::testing::AssertionResult savedWhole(const QString &program) const
    {
        const QString file = path(settingsOf(program));
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly) || !f.read(5).startsWith("{\\rtf"))
            return ::testing::AssertionFailure() << program.toStdString() << ": settings not written by an exit";
        tk::RichTextStore store;
        if (!store.loadFile(file))
            return ::testing::AssertionFailure() << program.toStdString() << ": settings unreadable";
        const QString text = store.text().trimmed();
        if (text.count(separatorOf(program)) != fieldsOf(program) || !text.endsWith(separatorOf(program)))
            return ::testing::AssertionFailure() << program.toStdString() << ": settings cut: " << text.toStdString();
        return ::testing::AssertionSuccess();
    }

    // Every file of the folder with its content; the links to the recordings stand for
    // themselves.
    QMap<QString, QByteArray> files() const
    {
        QMap<QString, QByteArray> all;
        QDirIterator it(folder_.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            if (it.fileInfo().isSymLink())
                continue;
            QFile f(file);
            all.insert(QDir(folder_.path()).relativeFilePath(file), f.open(QIODevice::ReadOnly) ? f.readAll() : "?");
        }
        return all;
    }

    QTemporaryDir runtime_;
    QTemporaryDir folder_;
    QByteArray savedRuntime_;
    std::vector<std::unique_ptr<QProcess>> runs_;
};

// One kolvane and one mini on the folder is the design; a second start of either ends by
// itself without touching a file, and the first ones run on and save at their end.
TEST_F(ProgramRuns, ASecondStartOfEitherProgramEndsAndTheFirstRunsOn)
{
    QProcess &kolvane = start(kKolvane);
    QProcess &mini = start(kMini);
    ASSERT_TRUE(answers(kKolvane));
    ASSERT_TRUE(answers(kMini));
    const QMap<QString, QByteArray> before = files();
    for (const QString &program : {kKolvane, kMini}) {
        SCOPED_TRACE(program.toStdString());
        QProcess &second = start(program);
        EXPECT_TRUE(endedWell(second));
    }
    EXPECT_EQ(files(), before);
    EXPECT_EQ(kolvane.state(), QProcess::Running);
    EXPECT_EQ(mini.state(), QProcess::Running);
    EXPECT_TRUE(answers(kKolvane));
    EXPECT_TRUE(answers(kMini));
    for (QProcess *p : {&kolvane, &mini})
        signal(*p, SIGTERM);
    EXPECT_TRUE(endedWell(kolvane));
    EXPECT_TRUE(endedWell(mini));
    EXPECT_TRUE(savedWhole(kKolvane));
    EXPECT_TRUE(savedWhole(kMini));
}

// A killed run leaves its guard's files behind; they do not stop the next start, which runs
// as the only one.
TEST_F(ProgramRuns, ARunThatWasKilledDoesNotStopTheNextStart)
{
    for (const QString &program : {kKolvane, kMini}) {
        SCOPED_TRACE(program.toStdString());
        QProcess &killed = start(program);
        ASSERT_TRUE(answers(program));
        killed.kill();
        ASSERT_TRUE(killed.waitForFinished(30000));
        EXPECT_TRUE(QFileInfo::exists(tk::InstanceGuard::socketPath(program, folder_.path())));
        QProcess &next = start(program);
        ASSERT_TRUE(answers(program));
        EXPECT_EQ(next.state(), QProcess::Running);
        signal(next, SIGTERM);
        EXPECT_TRUE(endedWell(next));
        EXPECT_TRUE(savedWhole(program));
    }
}

// Ctrl+C saves as a close does, and the save takes away the temporary a killed save left,
// not the learner's own copy; a run started with SIGINT ignored goes on.
TEST_F(ProgramRuns, CtrlCSavesUnlessTheProgramWasStartedWithItIgnored)
{
    for (const QString &program : {kKolvane, kMini}) {
        SCOPED_TRACE(program.toStdString());
        const QString settings = settingsOf(program);
        const QString leftover = settings + QStringLiteral(".%1-save-AbC123").arg(program);
        const QString backup = settings + QStringLiteral(".backup");
        for (const QString &name : {leftover, backup}) {
            QFile f(path(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("learner's") == 9);
        }
        timespec old[2];
        ::clock_gettime(CLOCK_REALTIME, &old[0]);
        old[0].tv_sec -= 120;
        old[1] = old[0];
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path(leftover)).constData(), old, 0), 0);

        QProcess &ignoring = start(program, Interrupt::Ignored);
        ASSERT_TRUE(answers(program));
        const QByteArray shipped = files().value(settings);
        signal(ignoring, SIGINT);
        // Two calls through its event loop after the signal: a SIGINT it had taken would have
        // ended it by then.
        EXPECT_TRUE(answers(program));
        EXPECT_TRUE(answers(program));
        EXPECT_EQ(ignoring.state(), QProcess::Running);
        EXPECT_EQ(files().value(settings), shipped);
        ignoring.kill();
        ASSERT_TRUE(ignoring.waitForFinished(30000));

        QProcess &interrupted = start(program);
        ASSERT_TRUE(answers(program));
        signal(interrupted, SIGINT);
        EXPECT_TRUE(endedWell(interrupted));
        EXPECT_TRUE(savedWhole(program));
        EXPECT_FALSE(QFileInfo::exists(path(leftover)));
        EXPECT_EQ(files().value(backup), "learner's");
    }
}

// The saved lesson's recording is missing, so the start waits on its box: one SIGTERM closes
// the box, the start finishes and the exit saves the settings whole. 10 s is a generous bound
// for what takes well under a second.
TEST_F(ProgramRuns, AnEndWhileTheStartsBoxIsOpenEndsTheProgramOnThatOneSignal)
{
    // Both programs' saved lesson is lesson 1 of the first book.
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("Sound/新英语900句/1.mp3"))));
    for (const QString &program : {kKolvane, kMini}) {
        SCOPED_TRACE(program.toStdString());
        QProcess &p = start(program);
        ASSERT_TRUE(answers(program));
        signal(p, SIGTERM);
        EXPECT_TRUE(endedWell(p, 10000));
        EXPECT_TRUE(savedWhole(program));
    }
}

} // namespace
