#pragma once
// The tests' one fixture root: tests/fixtures of the source tree, baked in by the
// build (KESTRUN_FIXTURES_DIR), so every test binary finds its fixtures from any folder.
#include <filesystem>

namespace Brindlo::Testing {

inline std::filesystem::path FixturesDir() { return KESTRUN_FIXTURES_DIR; }

}  // namespace Brindlo::Testing
