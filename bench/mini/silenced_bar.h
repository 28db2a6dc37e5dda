// mini's bar for the benchmarks that listen to it.
#pragma once

#include "mini/form1.h"

#include <benchmark/benchmark.h>

namespace bench {

// The bar started as the learner starts it, the start's reading of the saved lesson silenced,
// on the engine asked for. False, with the benchmark told, where the default engine cannot be
// made.
inline bool startSilencedBar(mini::Form1 &f, bool backup, benchmark::State &state)
{
    f.load();
    f.Timer1.setEnabled(false);
    f.Timer2.setEnabled(false);
    f.VoicePause();
    f.VoiceEngine = backup ? QStringLiteral("1") : QStringLiteral("2");
    if (!backup && !f.mediaPlayer()) {
        state.SkipWithError("the default engine cannot be created here");
        return false;
    }
    return true;
}

} // namespace bench
