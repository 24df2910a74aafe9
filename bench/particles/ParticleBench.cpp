// A frame's particle work: N emitters of about M live particles each, stepped by
// the particle system (births, forces, deaths), and drawn into a draw list.
// Items per second: particles.
//
//   build/release/bench/particles/particle_bench
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/engine/core/EngineOptions.h"
#include "platform/engine/render/Render.h"
#include "platform/engine/particles/Particles.h"
#include "platform/engine/ui/Ui.h"

namespace {
using namespace Brindlo::Engine;

constexpr double kFrame = 1.0 / 60;

// Confetti as the win popup throws it: every force, curve and tumble in use, and
// births and deaths every frame (M particles living 2 s at M / 2 a second).
struct Showers {
    Engine engine;
    std::vector<ParticleEmitter*> emitters;

    Showers(int n, int m) : engine(Options()) {
        Ui::RegisterUiTypes(engine.Types());
        InstallParticles(engine);
        for (int i = 0; i < n; ++i) {
            SceneObject& o = engine.GetScene().CreateObject("Confetti" + std::to_string(i));
            o.LocalPosition() = {static_cast<float>(i % 10) - 5, 8, 0};
            auto& e = o.AddComponent<ParticleEmitter>();
            e.maxParticles = m;
            e.rate = static_cast<float>(m) / 2;
            e.lifetime = {1.9f, 2.0f};
            e.shape = EmitterShape::Line;
            e.shapeSize = {11, 0};
            e.direction = 270;
            e.spread = 50;
            e.speed = {1, 6};
            e.size = {0.26f, 0.4f};
            e.rotation = {0, 360};
            e.spin = {-240, 240};
            e.flip = {0.6f, 1.8f};
            e.gravity = {0, -9};
            e.drag = 1.5f;
            e.colorOverLife.count = 3;
            e.colorOverLife.keys[0] = {0, Color::White()};
            e.colorOverLife.keys[1] = {0.8f, Color::White()};
            e.colorOverLife.keys[2] = {1, Color(1, 1, 1, 0)};
            e.sprites = {"Art/Effects/confetti_red.svg", "Art/Effects/confetti_blue.svg"};
            e.Play();  // the pool and the pictures are taken at Play
            emitters.push_back(&e);
        }
        engine.RunFor(3, kFrame);  // every pool full
    }
    static EngineOptions Options() {
        EngineOptions options;
        options.resourcesDir = KESTRUN_RESOURCES;
        options.seed = 1;
        return options;
    }
    std::size_t Live() const {
        std::size_t n = 0;
        for (auto* e : emitters) n += e->ParticleCount();
        return n;
    }
};

void BM_Particles_Step(benchmark::State& state) {
    Showers scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    ParticleSystem& system = ParticleSystem::Install(scene.engine);
    const std::size_t live = scene.Live();
    for (auto _ : state) {
        system.Tick(scene.engine);  // the frame's delta is the last frame's 1/60 s
        benchmark::ClobberMemory();
    }
    state.counters["live"] = static_cast<double>(live);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(live));
}

void BM_Particles_Draw(benchmark::State& state) {
    Showers scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const std::size_t live = scene.Live();
    DrawList list;
    for (auto _ : state) {
        BuildDrawList(scene.engine.GetScene(), 1080, 1920, list);
        benchmark::DoNotOptimize(list.commands.data());
    }
    state.counters["live"] = static_cast<double>(live);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(live));
}

// N emitters x M particles: one effect, a screenful of effects, far more than any scene shows.
void Sizes(benchmark::internal::Benchmark* b) {
    for (int n : {1, 10, 50})
        for (int m : {100, 500, 1000}) b->Args({n, m});
}

BENCHMARK(BM_Particles_Step)->Apply(Sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Particles_Draw)->Apply(Sizes)->Unit(benchmark::kMicrosecond);

}  // namespace
