#pragma once
// Printable reports of what the local stand-ins recorded in a data folder, for
// the command line. Each writes JSON lines to `out`, explains problems on `err`,
// and returns an exit status: 0 when the report was printed (an empty report
// included), 1 when a store could not be read, 2 when the folder is missing.
#include <filesystem>
#include <iosfwd>
#include <optional>

namespace Brindlo::Services {

// One line per event, oldest first: {"time", "service", "name", "parameters",
// "clock"}. `time` is wall-clock unix seconds (only events at or after
// `sinceUnixSeconds` when given); `clock` is the engine's unscaled time of the
// run, which a headless run with the same seed repeats exactly.
int PrintEvents(const std::filesystem::path& dataDir, std::optional<double> sinceUnixSeconds, std::ostream& out);
int PrintEvents(const std::filesystem::path& dataDir, std::optional<double> sinceUnixSeconds, std::ostream& out,
                std::ostream& err);

// One line per notification the service holds, by fire time: {"id", "channel",
// "state" ("scheduled" or "displayed"), "fire_time", "fire_time_utc", "title",
// "body", "badge", "small_icon", "large_icon", "data", "auto_cancel"}.
int PrintNotifications(const std::filesystem::path& dataDir, std::ostream& out);
int PrintNotifications(const std::filesystem::path& dataDir, std::ostream& out, std::ostream& err);

}  // namespace Brindlo::Services
