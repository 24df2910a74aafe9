// The tween system's step against a loop written by hand for the same work:
// same targets, same ease, same looping, and the hand loop checks each
// target's liveness too. Items per second: tweens stepped.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/engine.h"
#include "platform/engine/core/EngineOptions.h"
#include "platform/engine/tween/Tween.h"

namespace {
using namespace Brindlo::Engine;

// Sets up the same animation twice, once through the tween system and once as a plain array walked
// by hand, for a float field and for an object's position. Both sides take their durations, end
// values and time step from the same helpers, so a change to one of these keeps the pairs
// comparable. The tween side shares one stepping routine, while each hand loop is written out in
// its benchmark.
constexpr float kDt = 1.0f / 60;

// A live object owning an animated float (an alpha, a fill amount).
struct Glow : Object {
    float alpha = 0;
};

// Has to stay the same curve as Ease::OutQuad, or the two sides do different work. Halfway through
// the time, 0.5 * 1.5 gives 0.75 of the way.
float OutQuad(float t) { return t * (2 - t); }
// Spread so loop ends fall on different frames.
float DurationOf(int i) { return 1.0f + 0.25f * static_cast<float>(i % 7); }
Vec2 EndOf(int i) { return {static_cast<float>(i % 50), static_cast<float>(i % 30)}; }

// Each glow has its own allocation, so pointers to its alpha stay valid when the vector itself is
// moved.
std::vector<std::unique_ptr<Glow>> MakeGlows(int n) {
    std::vector<std::unique_ptr<Glow>> glows;
    glows.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) glows.push_back(std::make_unique<Glow>());
    return glows;
}

std::vector<SceneObject*> MakeObjects(Engine& engine, int n) {
    std::vector<SceneObject*> objects;
    objects.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) objects.push_back(&engine.GetScene().CreateObject("Piece"));
    return objects;
}

// The system is ticked directly, without an engine frame, so both deltas are set by hand and stay
// in place for the whole loop. Counting n items a pass relies on the tweens looping without end.
void StepTweens(benchmark::State& state, Engine& engine, TweenSystem& tweens, int n) {
    Clock& clock = engine.Time();
    clock.deltaTime = kDt;
    clock.unscaledDeltaTime = kDt;
    tweens.Tick(engine);  // the first step takes the start values
    for (auto _ : state) {
        tweens.Tick(engine);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_Tween_Float(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Engine engine({});
    TweenSystem& tweens = TweenSystem::Install(engine);
    auto glows = MakeGlows(n);
    for (int i = 0; i < n; ++i)
        tweens.To(Field(*glows[i], glows[i]->alpha), 1, DurationOf(i)).SetEase(Ease::OutQuad).SetLoops(-1);
    StepTweens(state, engine, tweens, n);
}

// The reciprocal of the duration is kept to replace a division per step with a multiplication. The
// field pointer does not keep its owner alive, so the owner is checked before each write.
struct HandFloat {
    Ref<Object> owner;
    float* field;
    float from, to, elapsed, duration, inv;
};

void BM_HandLoop_Float(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    auto glows = MakeGlows(n);
    std::vector<HandFloat> items;
    for (int i = 0; i < n; ++i) {
        float d = DurationOf(i);
        items.push_back({Ref<Object>(glows[i].get()), &glows[i]->alpha, 0, 1, 0, d, 1 / d});
    }
    for (auto _ : state) {
        for (HandFloat& h : items) {
            if (!h.owner.IsAlive()) continue;
            float e = h.elapsed + kDt;
            // Subtracting carries the overshoot into the next loop: 1.01 s of a 1 s duration
            // becomes 0.01. One subtraction is enough because the shortest duration, 1 s, is far
            // longer than a step.
            if (e >= h.duration) e -= h.duration;
            h.elapsed = e;
            *h.field = Lerp(h.from, h.to, OutQuad(e * h.inv));
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_Tween_MoveXY(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Engine engine({});
    TweenSystem& tweens = TweenSystem::Install(engine);
    auto objects = MakeObjects(engine, n);
    for (int i = 0; i < n; ++i) tweens.MoveXY(*objects[i], EndOf(i), DurationOf(i)).SetEase(Ease::OutQuad).SetLoops(-1);
    StepTweens(state, engine, tweens, n);
}

struct HandMove {
    Ref<Object> owner;
    Vec3* position;
    Vec2 from, to;
    float elapsed, duration, inv;
};

// The engine is here only to hold the objects and is not ticked. It must outlive the items, which
// point into their positions.
void BM_HandLoop_MoveXY(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Engine engine({});
    auto objects = MakeObjects(engine, n);
    std::vector<HandMove> items;
    for (int i = 0; i < n; ++i) {
        float d = DurationOf(i);
        items.push_back({Ref<Object>(objects[i]), &objects[i]->LocalPosition(), {}, EndOf(i), 0, d, 1 / d});
    }
    for (auto _ : state) {
        for (HandMove& h : items) {
            if (!h.owner.IsAlive()) continue;
            float e = h.elapsed + kDt;
            if (e >= h.duration) e -= h.duration;
            h.elapsed = e;
            Vec2 p = Lerp(h.from, h.to, OutQuad(e * h.inv));
            // Only x and y are written; z keeps its value, as the move concerns two axes.
            h.position->x = p.x;
            h.position->y = p.y;
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// Each pair runs at the same three sizes, so rows can be compared directly.
BENCHMARK(BM_Tween_Float)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(BM_HandLoop_Float)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(BM_Tween_MoveXY)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(BM_HandLoop_MoveXY)->Arg(1000)->Arg(10000)->Arg(100000);

}  // namespace
