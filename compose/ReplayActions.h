#pragma once
// Player actions that reach the services without the engine's input queue: closing
// a fullscreen ad and dismissing the review sheet (the window's overlays and the
// bot call the services for them). A recording notes them with their frame; a
// replay performs them again after the same frame.
#include <memory>
#include <optional>
#include <string>

#include "platform/host/Replay.h"
#include "services/LocalServices.h"

namespace Brindlo::App {

// Puts stand-ins that tell `recorder` in front of the overlays the local services installed.
void RecordOverlayActions(Engine::Engine& engine, const Services::LocalServices& services,
                          std::shared_ptr<Engine::Recorder> recorder);
// The first action of `recording` that a replay cannot perform, if any.
std::optional<std::string> UnknownAction(const Engine::Recording& recording);
// Tells `replayer` what each recorded overlay action does.
void ReplayOverlayActions(Engine::Replayer& replayer, const Services::LocalServices& services);

}  // namespace Brindlo::App
