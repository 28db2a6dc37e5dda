/*
 * Runs a PulseAudio daemon in a temporary directory and points this process's environment at its
 * socket, so sound clients started afterwards connect there. The start call must therefore come
 * before any sound is opened. One shared record holds the directory and the child processes;
 * starting fills it, the query reads its flag, and stopping empties it so that a later start can
 * begin afresh.
 */
#include "bench/playback/sound_server.h"

#include <QByteArray>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <cstdlib>
#include <memory>

namespace benchsound {

namespace {

struct Server {
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<QProcess> server;
    std::unique_ptr<QProcess> keepAlive;
    bool runs = false;
};

Server &server()
{
    static Server s;
    return s;
}

// An exit code of 0 means pactl reached the server; a refused connection, a missing program or a
// wait of over 2 s all count as not ready.
bool ready(const QProcessEnvironment &env)
{
    QProcess info;
    info.setProcessEnvironment(env);
    info.start(QStringLiteral("pactl"), {QStringLiteral("info")});
    return info.waitForFinished(2000) && info.exitCode() == 0;
}

bool pactl(const QProcessEnvironment &env, const QStringList &args)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("pactl"), args);
    return p.waitForFinished(3000) && p.exitCode() == 0;
}

} // namespace

bool startPrivateSoundServer()
{
    Server &s = server();
    // A directory left by a failed attempt also ends the call here, with false, so the wait for a
    // server is not repeated until a stop clears it.
    if (s.runs || s.dir)
        return s.runs;
    if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty())
        return false;
    s.dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/kolvane-bench-sound.XXXXXX"));
    if (!s.dir->isValid())
        return false;
    QFile::setPermissions(s.dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray runtime = s.dir->path().toUtf8();
    // Everything started from here on, and this process's own sound, goes to this server.
    setenv("XDG_RUNTIME_DIR", runtime.constData(), 1);
    setenv("PULSE_RUNTIME_PATH", (runtime + "/pulse").constData(), 1);
    setenv("PULSE_SERVER", ("unix:" + runtime + "/pulse/native").constData(), 1);
    // Copied after the variables are set, so that the daemon and each pactl call share the same
    // socket path.
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    s.server = std::make_unique<QProcess>();
    s.server->setProcessEnvironment(env);
    // With -n no default script is loaded, only these modules, in order: the remapped source needs
    // the monitor that the null sink creates.
    s.server->start(QStringLiteral("pulseaudio"),
                   {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                    QStringLiteral("--disallow-exit"), QStringLiteral("--load=module-native-protocol-unix"),
                    QStringLiteral("--load=module-null-sink sink_name=bench_out"),
                    QStringLiteral("--load=module-remap-source master=bench_out.monitor source_name=bench_in")});
    // Up to 50 pauses of 100 ms, about 5 s plus the time the probes take.
    for (int i = 0; i < 50 && !ready(env); ++i)
        QThread::msleep(100);
    if (!ready(env))
        return false;
    pactl(env, {QStringLiteral("set-default-sink"), QStringLiteral("bench_out")});
    pactl(env, {QStringLiteral("set-default-source"), QStringLiteral("bench_in")});
    // A null output runs at a long latency unless a stream asks for a short one.
    s.keepAlive = std::make_unique<QProcess>();
    s.keepAlive->setProcessEnvironment(env);
    s.keepAlive->start(QStringLiteral("pacat"),
                      {QStringLiteral("--playback"), QStringLiteral("--latency-msec=20"), QStringLiteral("/dev/zero")});
    s.runs = true;
    return true;
}

bool privateSoundServerRuns()
{
    return server().runs;
}

void stopPrivateSoundServer()
{
    Server &s = server();
    // The silent stream ends before the server it plays to; the directory goes last, as the socket
    // lies in it.
    for (std::unique_ptr<QProcess> *p : {&s.keepAlive, &s.server}) {
        if (!*p)
            continue;
        (*p)->terminate();
        if (!(*p)->waitForFinished(3000))
            (*p)->kill();
        (*p)->waitForFinished(1000);
        p->reset();
    }
    s.runs = false;
    s.dir.reset();
}

} // namespace benchsound
