#pragma once
// Ctrl-C, SIGTERM and SIGHUP end the game in every mode. The first asks the run to stop
// at its next frame (the loops read Requested()); a process still there a moment later
// (a frame stuck decoding a huge picture, a headless run, a replay) ends at once, as does
// a second signal. Progress is never at stake: what a finished frame stored is durable.
#include <atomic>

namespace Brindlo::App::StopSignals {

// Call first in main, before any thread starts: the signals are then taken by a thread of
// their own, never by SDL's handlers or a worker thread.
void Install();
const std::atomic<bool>& Requested();

// How long a run may take to stop by itself before the process ends.
constexpr double GraceSeconds = 1.0;

}  // namespace Brindlo::App::StopSignals
