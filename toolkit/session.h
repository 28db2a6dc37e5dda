// The end of the desktop session arrives as a signal (SIGTERM, SIGHUP), and so does Ctrl+C in
// a terminal (SIGINT, unless the program was started with it ignored). The programs close
// their windows then exactly as the learner would: the handler runs on the GUI thread, after
// the handler of the signal itself has only woken it up.
#pragma once

#include <functional>

class QObject;

namespace tk {

// Runs onEnd on the GUI thread when the session ends, for as long as context lives; watching
// with the same context again changes nothing. A second signal while an end still waits to be
// handled (a window that no longer answers) ends the process the default way.
void watchSessionEnd(QObject *context, std::function<void()> onEnd);

// Runs start with the session watched from its first step. An end that comes during start
// closes the message box open then (its loop delivers the end), no later box of the start is
// shown (each answers as its close box would), and once start has returned onEnd runs; every
// later end runs it at once.
void startWatchingSessionEnd(QObject *context, const std::function<void()> &start, std::function<void()> onEnd);

// An end has come during a start that is still running: the start's boxes are not shown.
bool sessionEndWaiting();

} // namespace tk
