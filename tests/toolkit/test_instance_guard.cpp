// The guard of one run per program folder, in one process: the files it keys by program and
// folder, what a crashed run leaves behind, and a running one that does not answer. Two real
// runs of the programs meet in tests/programs.
#include "toolkit/instance_guard.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

class InstanceGuardTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(runtime_.isValid() && folder_.isValid());
        ASSERT_TRUE(QFile::setPermissions(runtime_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        saved_ = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
    }
    void TearDown() override { qputenv("XDG_RUNTIME_DIR", saved_); }

    QString socketPath() const { return tk::InstanceGuard::socketPath(QStringLiteral("kolvane"), folder_.path()); }
    QString lockPath() const { return socketPath().replace(QStringLiteral(".socket"), QStringLiteral(".lock")); }

    QTemporaryDir runtime_;
    QTemporaryDir folder_;
    QByteArray saved_;
};

TEST_F(InstanceGuardTest, TheGuardIsKeyedByProgramAndCanonicalFolderInTheRuntimeFolder)
{
    QTemporaryDir other;
    const QString link = other.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(folder_.path(), link));
    const QString kolvane = socketPath();
    EXPECT_EQ(QFileInfo(kolvane).path(), runtime_.path());
    EXPECT_EQ(tk::InstanceGuard::socketPath(QStringLiteral("kolvane"), link), kolvane);
    EXPECT_EQ(tk::InstanceGuard::socketPath(QStringLiteral("kolvane"), folder_.path() + QStringLiteral("/.")), kolvane);
    EXPECT_NE(tk::InstanceGuard::socketPath(QStringLiteral("mini"), folder_.path()), kolvane);
    EXPECT_NE(tk::InstanceGuard::socketPath(QStringLiteral("kolvane"), other.path()), kolvane);
}

// A crash leaves the lock file and the socket behind; the lock itself went with the process.
// The next run takes the folder, answers on a socket of its own, and writes nothing into the
// program folder, which may be read-only.
TEST_F(InstanceGuardTest, WhatACrashedRunLeftDoesNotStopTheNextOne)
{
    QFile lock(lockPath());
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    // A bound socket whose process went without removing it.
    const int crashed = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(socketPath());
    ASSERT_LT(size_t(path.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, path.constData(), path.size());
    ASSERT_EQ(::bind(crashed, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
    ::close(crashed);
    ASSERT_TRUE(QFileInfo::exists(socketPath()));
    ASSERT_TRUE(QFile::setPermissions(folder_.path(), QFile::ReadOwner | QFile::ExeOwner));

    int calls = 0;
    {
        tk::InstanceGuard guard(QStringLiteral("kolvane"), folder_.path());
        EXPECT_TRUE(guard.holds());
        guard.setOnCalled([&] { ++calls; });
        QLocalSocket later;
        later.connectToServer(socketPath());
        ASSERT_TRUE(later.waitForConnected(10000));
        later.write("front\n");
        const QDeadlineTimer deadline(30000);
        while (!later.canReadLine() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            later.waitForReadyRead(20);
        }
        EXPECT_EQ(later.readLine(), "ok\n");
        EXPECT_EQ(calls, 1);
    }
    // The socket goes with the run that ended properly.
    EXPECT_FALSE(QFileInfo::exists(socketPath()));
    QFile::setPermissions(folder_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(QDir(folder_.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

// The folder is held by a run that does not answer (hung, or stopped), with its socket or
// without: the second start gives up after its wait and ends all the same.
TEST_F(InstanceGuardTest, ARunningOneThatDoesNotAnswerStillEndsTheSecondStart)
{
    for (bool listening : {true, false}) {
        SCOPED_TRACE(listening ? "a socket that takes the call and never answers" : "no socket");
        const int held = ::open(QFile::encodeName(lockPath()).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(held, 0);
        ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
        QLocalServer hung;
        if (listening) {
            ASSERT_TRUE(hung.listen(socketPath()));
        }
        const tk::InstanceGuard second(QStringLiteral("kolvane"), folder_.path());
        EXPECT_FALSE(second.holds());
        hung.close();
        ::close(held);
    }
}

} // namespace
