// What kolvane's window calls of the subsystems that have not arrived yet, each under the
// subsystem that will own it. A stand-in does no more than its callers rely on; one without an
// effect of its own that a test could see writes its name into StandInCalls instead. The
// subsystem that arrives removes its section.
#include "mainwindow/form1.h"
