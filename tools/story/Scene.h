#pragma once
// The scene followed along the right answers: how every object stands when each
// stage starts. From it come the stage intros' "reset" (put back what the level's
// clips change, so a continue after a fail and a restart both start clean) and the
// --scene report an author reads to place things.
//
// Only what the compiler can see is followed: the actions it wrote (not the
// "action" escape), at their end values.
#include <string>

#include "tools/story/Actions.h"
#include "tools/story/Level.h"

namespace Brindlo::Story {

// Resolves each right option's next stage, fills the stage intros' resets and
// reports stages that no right option reaches.
void FollowScene(Level& level, const ActionScope& scope, Diagnostics& diagnostics);

// "stage 1 (moat): Hero at -4,-3 ..." for every stage; after FollowScene.
std::string DescribeScene(const Level& level);

}  // namespace Brindlo::Story
