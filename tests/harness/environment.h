// The test doubles of everything a form touches outside itself, installed for one test: the
// virtual clock, the scripted modal host, the screen, the clipboard, the shell and the process
// starter. Declare the environment before the forms under test (or derive the fixture from
// HarnessTest) so that it outlives them; it puts back what was installed before it.
#pragma once

#include "tests/harness/qt_printers.h"
#include "tests/harness/scripted_modal_host.h"
#include "tests/harness/system_doubles.h"

#include "toolkit/timers.h"

#include <gtest/gtest.h>

namespace harness {

class HarnessEnvironment {
public:
    HarnessEnvironment();
    HarnessEnvironment(const HarnessEnvironment &) = delete;
    HarnessEnvironment &operator=(const HarnessEnvironment &) = delete;
    ~HarnessEnvironment();

    tk::VirtualScheduler clock;
    ScriptedModalHost modal{&clock};
    FakeScreen screen;
    FakeClipboard clipboard;
    RecordingShell shell;
    RecordingProcessStarter processes;

private:
    tk::Scheduler *previousScheduler_;
    tk::ModalHost *previousModal_;
    tk::ScreenService *previousScreen_;
    tk::ClipboardService *previousClipboard_;
    tk::ShellService *previousShell_;
    tk::ProcessService *previousProcesses_;
};

// A fixture base with the environment installed for each test. At the end of the test every
// scripted answer must have been used.
class HarnessTest : public ::testing::Test {
protected:
    void TearDown() override { env.modal.expectAllAnswersUsed(); }

    tk::VirtualScheduler &clock() { return env.clock; }
    ScriptedModalHost &modal() { return env.modal; }

    HarnessEnvironment env;
};

} // namespace harness
