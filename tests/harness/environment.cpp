/*
 * Swaps the toolkit's global services for the doubles held as members and puts the earlier ones
 * back on destruction, so nested environments must end in reverse order of creation.
 */
#include "tests/harness/environment.h"

namespace harness {

HarnessEnvironment::HarnessEnvironment()
    : previousScheduler_(&tk::scheduler()),
      previousModal_(&tk::modalHost()),
      previousScreen_(&tk::screenService()),
      previousClipboard_(&tk::clipboardService()),
      previousShell_(&tk::shellService()),
      previousProcesses_(&tk::processService())
{
    tk::setScheduler(&clock);
    tk::setModalHost(&modal);
    tk::setScreenService(&screen);
    tk::setClipboardService(&clipboard);
    tk::setShellService(&shell);
    tk::setProcessService(&processes);
}

HarnessEnvironment::~HarnessEnvironment()
{
    // The destructor body runs before the member doubles die, so the toolkit stops pointing at
    // them first.
    tk::setProcessService(previousProcesses_);
    tk::setShellService(previousShell_);
    tk::setClipboardService(previousClipboard_);
    tk::setScreenService(previousScreen_);
    tk::setModalHost(previousModal_);
    tk::setScheduler(previousScheduler_);
}

} // namespace harness
