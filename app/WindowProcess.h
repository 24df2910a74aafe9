#pragma once
// The game comes as two programs: kestrun, which plays headless and links no window,
// sound, font, picture or network library, and kestrun-window beside it, the same
// command line with the desktop front end. kestrun hands every windowed run over.

namespace Brindlo::App {

// Replaces this process with kestrun-window beside the running executable, with the
// same arguments; returns (1, with the reason on stderr) only when that cannot be done.
// The stop signals stay blocked across the exec, so one sent meanwhile reaches the
// window's own watcher.
int RunInWindowProcess(char** argv);

}  // namespace Brindlo::App
