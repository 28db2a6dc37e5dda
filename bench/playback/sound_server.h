// A private sound server for the benchmarks that measure what is heard: a PulseAudio server
// with one null output, its recording made the default input, started before any sound is
// played and stopped at exit. The programs' engines and the recording reach it through the
// environment set here. Without pulseaudio installed nothing is started and the benchmarks
// that need it report so.
#pragma once

namespace benchsound {

// Starts the server once; true when it runs.
bool startPrivateSoundServer();
bool privateSoundServerRuns();
void stopPrivateSoundServer();

} // namespace benchsound
