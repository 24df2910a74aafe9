// Steady frames of a busy scene allocate nothing: every allocation in this test
// binary is counted (tests/support/CountingNew).
#include <gtest/gtest.h>

#include "TweenTestSupport.h"
#include "tests/support/CountingNew.h"

namespace Brindlo::Engine {
namespace {
using Testing::TweenTest;
using Testing::Widget;

class AllocationTest : public TweenTest {};

TEST_F(AllocationTest, SteadyFramesAllocateNothing) {
    int updates = 0;
    int calls = 0;
    for (int i = 0; i < 50; ++i) {
        Widget& w = NewWidget();
        SceneObject& card = NewObject();
        tweens.To(Field(w, w.alpha), 0, 0.3f + 0.1f * static_cast<float>(i % 5)).SetLoops(-1, LoopType::Yoyo);
        tweens.MoveXY(card, {1, 2}, 0.5f).SetEase(Ease::OutBack).SetLoops(-1).OnUpdate([&updates] { ++updates; });
        tweens.Sequence()
            .Append(tweens.Scale(card, 2, 0.25f))
            .AppendCallback([&calls] { ++calls; })
            .Append(tweens.RotateZ(card, 90, 0.25f).SetRelative())
            .SetLoops(-1, LoopType::Yoyo);
        tweens.ShakeRotation(card, 0.5f, {0, 0, 10}).SetLoops(-1);
    }
    Run(2);  // warm up: every loop end, callback and event seen at least once

    const long before = Brindlo::Testing::AllocationCount();
    for (int frame = 0; frame < 200; ++frame) tweens.Tick(engine);
    const long during = Brindlo::Testing::AllocationCount() - before;

    EXPECT_EQ(during, 0);
    EXPECT_GT(updates, 0);
    EXPECT_GT(calls, 0);
}

}  // namespace
}  // namespace Brindlo::Engine
