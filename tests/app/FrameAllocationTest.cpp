// An idle frame of the running game allocates nothing: every allocation the main thread
// makes is counted (tests/support/CountingNew), over frames of the game as the app
// starts it headless, with its local services and real stores.
#include <gtest/gtest.h>

#include "compose/GameApp.h"
#include "platform/engine.h"
#include "tests/support/CountingNew.h"
#include "tests/support/TempDir.h"

namespace Brindlo::Testing {
namespace {

long AllocationsOver(Engine::Engine& engine, int frames) {
    const long before = ThreadAllocationCount();
    for (int i = 0; i < frames; ++i) engine.Frame(App::GameApp::FrameDelta);
    return ThreadAllocationCount() - before;
}

TEST(FrameAllocation, AnIdleMainMenuFrameAllocatesNothing) {
    TempDir data;
    App::AppOptions options;
    options.dataDir = data.Path();
    options.resourcesDir = KESTRUN_RESOURCES;
    options.seed = 1;
    options.headless = true;
    App::GameApp game(options);
    ASSERT_TRUE(game.Start());
    game.RunHeadless(20);  // past the loading screen, the menu's entrance and the first ad load
    EXPECT_EQ(AllocationsOver(game.GetEngine(), 120), 0);
}

}  // namespace
}  // namespace Brindlo::Testing
