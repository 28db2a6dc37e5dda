// The longest interval a Timer control takes, in ms, and the interval of a poll that must notice
// a time soon after it has passed. They live here because the settings record checks the
// intervals it reads against the first, and both programs' reading loops use the second, neither
// of which may need the form layer.
#pragma once

#include <algorithm>
#include <cmath>

namespace tk {

inline constexpr int kMaxTimerInterval = 65535;

// The next interval of a position poll that runs every pollMs: while the time it waits for is at
// least two polls away, pollMs; nearer, every nearPollMs at most, and at the time itself when
// that comes sooner, so the poll passes it by a millisecond or two rather than by up to a whole
// poll. toTimeMs is how long until the time at the speed of the play (not finite: pollMs). A
// position that is estimated between the engine's steps must be read often to stay true, which
// is why the poll does not simply sleep until the time.
inline int PollIntervalBefore(double toTimeMs, int pollMs, int nearPollMs)
{
    if (!std::isfinite(toTimeMs) || toTimeMs >= 2.0 * pollMs)
        return pollMs;
    // Whole milliseconds, with times that are not exact in binary taken at their value.
    return std::clamp(static_cast<int>(std::ceil(toTimeMs - 1e-6)), 1, nearPollMs);
}

} // namespace tk
