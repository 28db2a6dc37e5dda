// A step of a sequence that must go on whatever happens to the step: the start-up, the exit,
// the one-shot timers, the player part of a mode switch and the reading loop's poll (a player
// that throws must not stop them). A step that fails is skipped without a word; the next one
// runs.
#pragma once

#include <exception>

namespace mainwindow {

template <class F>
void guarded(F &&step)
{
    try {
        step();
    } catch (const std::exception &) {
    }
}

} // namespace mainwindow
