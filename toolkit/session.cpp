#include "toolkit/session.h"

#include "toolkit/modal.h"

#include <QObject>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tk {

namespace {

// The signal handler only writes to a socket pair, whose other end the GUI thread watches.
int sessionEndFds[2] = {-1, -1};
volatile sig_atomic_t sessionEndPending = 0;
// A watched start is running: an end waits for it.
int startsRunning = 0;

void onSessionEndSignal(int sig)
{
    if (sessionEndPending) {
        ::signal(sig, SIG_DFL);
        ::raise(sig);
        return;
    }
    sessionEndPending = 1;
    const char c = 1;
    const ssize_t written = ::write(sessionEndFds[1], &c, 1);
    (void)written;
}

void drainWakeUps()
{
    char buf[16];
    while (::recv(sessionEndFds[0], buf, sizeof buf, MSG_DONTWAIT) > 0) {
    }
}

} // namespace

bool sessionEndWaiting()
{
    return startsRunning > 0 && sessionEndPending;
}

void watchSessionEnd(QObject *context, std::function<void()> onEnd)
{
    if (sessionEndFds[0] < 0) {
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sessionEndFds) != 0) {
            sessionEndFds[0] = sessionEndFds[1] = -1;
            return;
        }
        ::fcntl(sessionEndFds[1], F_SETFL, ::fcntl(sessionEndFds[1], F_GETFL) | O_NONBLOCK);
        struct sigaction sa = {};
        sa.sa_handler = onSessionEndSignal;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESTART;
        ::sigaction(SIGTERM, &sa, nullptr);
        ::sigaction(SIGHUP, &sa, nullptr);
        // Ctrl+C in the terminal ends the program as a close does; a program started with
        // SIGINT ignored (a background job, nohup) was meant to outlive it and still does.
        struct sigaction interrupt = {};
        if (::sigaction(SIGINT, nullptr, &interrupt) == 0 && interrupt.sa_handler != SIG_IGN)
            ::sigaction(SIGINT, &sa, nullptr);
    }
    const QString name = QStringLiteral("sessionEnd");
    if (context->findChild<QSocketNotifier *>(name, Qt::FindDirectChildrenOnly))
        return;
    // Owned by the context, so it goes with it.
    auto *notifier = new QSocketNotifier(sessionEndFds[0], QSocketNotifier::Read, context);
    notifier->setObjectName(name);
    QObject::connect(notifier, &QSocketNotifier::activated, context, [onEnd = std::move(onEnd)] {
        drainWakeUps();
        // The start goes on to its end without its boxes; the end stays pending, so a second
        // signal still stops a start that hangs.
        if (startsRunning > 0) {
            modalHost().closeMessageBoxes();
            return;
        }
        sessionEndPending = 0;
        onEnd();
    });
}

void startWatchingSessionEnd(QObject *context, const std::function<void()> &start, std::function<void()> onEnd)
{
    watchSessionEnd(context, onEnd);
    ++startsRunning;
    start();
    --startsRunning;
    // A signal during the start, whether or not a box's loop has seen it yet.
    if (sessionEndPending && sessionEndFds[0] >= 0) {
        drainWakeUps();
        sessionEndPending = 0;
        onEnd();
    }
}

} // namespace tk
