// The player's rules that need no window: how loud a book's main player is, and which repeat
// timer and read count belong to a mode.
#pragma once

#include <QString>

namespace playback {

// Volume of the default engine's main player for a book: 50 for the loud video recordings,
// 70 for the books recorded hot, 100 for every other book. Exact names, except that every
// name beginning with 新概念英语 counts as that series.
int MainPlayerVolume(const QString &BookName);

// The default engine's other two players: the muted small video and the word sounds.
inline constexpr int kSmallVideoVolume = 0;
inline constexpr int kWordPlayerVolume = 70;

// Rates of the default engine's main player: normal, and slow with the pitch kept.
inline constexpr double kNormalRate = 1.0;
inline constexpr double kSlowRate = 0.5;

// The position polls of the reading loop and of continuous play: every 10 ms, and every 2 ms at
// most near the end they wait for.
inline constexpr int kPositionPollMs = 10;
inline constexpr int kNearEndPollMs = 2;

} // namespace playback
