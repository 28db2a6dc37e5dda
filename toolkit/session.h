// The end of the desktop session arrives as a signal (SIGTERM, SIGHUP). The programs close
// their windows then exactly as the learner would: the handler runs on the GUI thread, after
// the handler of the signal itself has only woken it up.
#pragma once

#include <functional>

class QObject;

namespace tk {

// Runs onEnd on the GUI thread when the session ends, for as long as context lives; watching
// with the same context again changes nothing. onEnd answers false to leave the end pending
// (the program is still starting, inside a message box's loop): takePendingSessionEnd() hands
// it over later. A second signal while an end is pending (a window that no longer answers)
// ends the process the default way.
void watchSessionEnd(QObject *context, std::function<bool()> onEnd);

// Whether an end of the session came that no handler has taken; it is taken now.
bool takePendingSessionEnd();

} // namespace tk
