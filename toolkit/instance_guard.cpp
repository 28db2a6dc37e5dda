#include "toolkit/instance_guard.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tk {

namespace {

constexpr char kCall[] = "front\n";
constexpr char kAnswer[] = "ok\n";
// Between two tries of a start that finds the folder held but no answer yet.
constexpr int kRetryMs = 50;

// The user's runtime folder. A start without XDG_RUNTIME_DIR (from cron, su, a bare shell)
// still meets the runs of the desktop session, whose folder it is.
QString runtimeFolder()
{
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QByteArray session = "/run/user/" + QByteArray::number(::getuid());
        struct stat st {};
        if (::stat(session.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
            (st.st_mode & 077) == 0)
            return QFile::decodeName(session);
    }
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

// The guard's files without their ending: <runtime folder>/<program>-<key of the folder>.
QString guardBase(const QString &program, const QString &folder)
{
    const QString runtime = runtimeFolder();
    if (runtime.isEmpty())
        return {};
    QString canonical = QFileInfo(folder).canonicalFilePath();
    if (canonical.isEmpty())
        canonical = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    // A key of fixed length: a socket's path has a small bound, a folder's none.
    const QByteArray key =
        QCryptographicHash::hash(QFile::encodeName(canonical), QCryptographicHash::Sha256).toHex().left(20);
    return runtime + u'/' + program + u'-' + QString::fromLatin1(key);
}

// Asks the run listening at path to come to the front. True once it was reached, answered or
// not by the deadline; false when nothing listens there (yet, or any more).
bool callRunning(const QString &path, const QDeadlineTimer &deadline)
{
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return false;
    socket.write(kCall);
    socket.waitForBytesWritten(int(deadline.remainingTime()));
    while (!socket.canReadLine() && !deadline.hasExpired() && socket.state() == QLocalSocket::ConnectedState)
        socket.waitForReadyRead(int(deadline.remainingTime()));
    return true;
}

} // namespace

struct InstanceGuard::Private {
    int lock = -1;
    bool holds = true;
    QLocalServer server;
    std::function<void()> onCalled;

    void answer(QLocalSocket *socket)
    {
        if (!socket->canReadLine())
            return;
        socket->readAll();
        socket->write(kAnswer);
        socket->flush();
        socket->disconnectFromServer();
        if (onCalled)
            onCalled();
    }
};

InstanceGuard::InstanceGuard(const QString &program, const QString &folder) : d_(std::make_unique<Private>())
{
    const QString base = guardBase(program, folder);
    if (base.isEmpty())
        return;
    d_->lock =
        ::open(QFile::encodeName(base + QStringLiteral(".lock")).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (d_->lock < 0)
        return;
    const QString path = base + QStringLiteral(".socket");
    const QDeadlineTimer deadline(kAnswerMs);
    while (::flock(d_->lock, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            ::close(d_->lock);
            d_->lock = -1;
            return;
        }
        if (callRunning(path, deadline) || deadline.hasExpired()) {
            d_->holds = false;
            return;
        }
        QThread::msleep(kRetryMs);
    }
    // Held: whatever stands at the socket's place is a crashed run's.
    QLocalServer::removeServer(path);
    d_->server.setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(&d_->server, &QLocalServer::newConnection, &d_->server, [d = d_.get()] {
        while (QLocalSocket *socket = d->server.nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [d, socket] { d->answer(socket); });
            d->answer(socket);
        }
    });
    // A server that cannot listen leaves the folder held all the same: later starts end.
    d_->server.listen(path);
}

InstanceGuard::~InstanceGuard()
{
    // The socket goes first, so a start that finds the lock free also finds no stale socket.
    d_->server.close();
    if (d_->lock >= 0)
        ::close(d_->lock);
}

bool InstanceGuard::holds() const
{
    return d_->holds;
}

void InstanceGuard::setOnCalled(std::function<void()> onCalled)
{
    d_->onCalled = std::move(onCalled);
}

QString InstanceGuard::socketPath(const QString &program, const QString &folder)
{
    const QString base = guardBase(program, folder);
    return base.isEmpty() ? QString() : base + QStringLiteral(".socket");
}

} // namespace tk
