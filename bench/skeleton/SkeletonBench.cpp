// Frame cost of the skeleton runtime at the scale of a busy scene: 200 characters of 30
// bones, all looping a run that keys most bones, a quarter of them always crossfading.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/engine/skeleton/Runtime.h"

namespace {

using namespace Brindlo::Engine::Skeletal;
using Json = nlohmann::json;

// Times three jobs on one synthetic character: a whole animation frame, the making of quads and
// the loading of the document. The JSON text is put together in code and loaded once into data
// that the players share, while each player keeps its own animation state. Both scene benchmarks
// run frames before the timed loop, so that poses exist when timing starts.
constexpr int Skeletons = 200;
constexpr int Bones = 30;
constexpr float Frame = 1.0f / 60;

// "b7" and the like. (Appending keeps GCC 12's -Wrestrict false alarm on
// "literal" + std::string&& quiet in optimised builds.)
std::string Indexed(const char* prefix, int i) {
    std::string name = prefix;
    name += std::to_string(i);
    return name;
}

// Bones form a binary tree, as bone i hangs from (i - 1) / 2: bone 29 from 14, bone 14 from 6. A
// parent's index is lower than its child's, so it comes first in the array.
std::string BenchDocument() {
    Json doc = {{"version", 1},
                {"images", {{{"path", "atlas.png"}, {"width", 1024}, {"height", 1024}}}},
                {"mix", {{"default", 0.3}}}};
    Json bones = Json::array(), slots = Json::array(), attachments = Json::array();
    for (int i = 0; i < Bones; ++i) {
        Json b = {{"name", Indexed("b", i)}, {"x", 12}, {"rotation", i * 7 % 40}};
        if (i > 0) b["parent"] = Indexed("b", (i - 1) / 2);
        bones.push_back(b);
        // Two bones in three carry a picture: 20 slots for 30 bones. Atlas cells are 64 px, eight
        // to a row, so bone 29 takes the cell at (320, 192).
        if (i % 3 == 0) continue;
        std::string slot = Indexed("s", i);
        slots.push_back({{"name", slot}, {"bone", Indexed("b", i)}, {"attachment", "img"}});
        attachments.push_back({{"slot", slot}, {"key", "img"}, {"image", "atlas.png"},
                               {"rect", {(i % 8) * 64, (i / 8) * 64, 64, 64}}, {"width", 40}, {"height", 24}});
    }
    doc["bones"] = bones;
    doc["slots"] = slots;
    doc["skins"] = {{{"name", "default"}, {"attachments", attachments}}};

    Json run = {{"name", "run"}, {"bones", Json::array()}};
    for (int i = 0; i < Bones - 4; ++i) {
        Json t = {{"bone", Indexed("b", i)}, {"rotate", Json::array()}};
        // Nine keys over one second, with alternating sign. Keys 0 and 8 are both even and get the
        // same angle, -(10 + i), so the loop closes without a jump.
        for (int k = 0; k <= 8; ++k) {
            Json key = {{"time", k / 8.0}, {"angle", (k % 2 ? 1 : -1) * (10 + i)}};
            if (i % 2) key["curve"] = {0.25, 0, 0.75, 1};
            t["rotate"].push_back(key);
        }
        if (i % 3 == 0) t["translate"] = {{{"time", 0}}, {{"time", 0.5}, {"x", 3}, {"y", 2}}, {{"time", 1}}};
        if (i % 7 == 0) t["scale"] = {{{"time", 0}}, {{"time", 0.5}, {"x", 1.1}, {"y", 0.9}}, {{"time", 1}}};
        run["bones"].push_back(t);
    }
    Json idle = {{"name", "idle"}, {"bones", Json::array()}, {"slots", Json::array()}};
    for (int i = 0; i < 20; ++i)
        idle["bones"].push_back({{"bone", Indexed("b", i)},
                                 {"rotate", {{{"time", 0}}, {{"time", 1}, {"angle", 5}}, {{"time", 2}}}}});
    // The slot must be one made above: s1 is, but s0 or s3 would not be, since bones divisible by
    // 3 get none.
    idle["slots"].push_back({{"slot", "s1"}, {"color", {{{"time", 0}, {"color", "FFFFFFFF"}},
                                                        {{"time", 2}, {"color", "FFFFFF80"}}}}});
    doc["animations"] = {run, idle};
    return doc.dump();
}

// The static's initializer runs once, on the first call. A document that fails to load aborts the
// run, so no timing is taken without a skeleton.
std::shared_ptr<const SkeletonData> BenchData() {
    static const auto data = [] {
        auto result = LoadSkeletonData(BenchDocument());
        if (!result) std::abort();
        return std::move(result).Value();
    }();
    return data;
}

struct Scene {
    std::vector<std::unique_ptr<SkeletonPlayer>> players;
    float clock = 0;

    Scene() {
        for (int i = 0; i < Skeletons; ++i) {
            auto& p = players.emplace_back(std::make_unique<SkeletonPlayer>(BenchData()));
            // Start times spread over the one-second run keep the players out of phase: player 50
            // starts at 0.25 s.
            p->State().SetAnimation(0, "run", true).SetTrackTime(static_cast<float>(i) / Skeletons);
        }
    }

    void Frame() {
        // Quarter seconds are counted before and after the step: going from 0.24 to 0.26 the count
        // turns from 0 to 1, and swap holds for that frame only. The method hides the constant of
        // the same name, hence ::Frame.
        clock += ::Frame;
        // Every fourth character switches every 0.25 s with a 0.3 s mix, so its
        // crossfade never finishes.
        bool swap = static_cast<int>(clock / 0.25f) != static_cast<int>((clock - ::Frame) / 0.25f);
        for (std::size_t i = 0; i < players.size(); ++i) {
            SkeletonPlayer& p = *players[i];
            if (swap && i % 4 == 0) {
                const Animation* now = p.State().Current(0).GetAnimation();
                p.State().SetAnimation(0, now && now->Name() == "run" ? "idle" : "run", true);
            }
            p.Update(::Frame);
        }
    }
};

void BM_UpdateApplyWorld(benchmark::State& state) {
    Scene scene;
    for (int i = 0; i < 60; ++i) scene.Frame();  // get the mixes going
    for (auto _ : state) {
        scene.Frame();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * Skeletons);
    // The inverted rate reads as time per skeleton: a 100 us frame shows as 0.5 us.
    state.counters["skeleton"] =
        benchmark::Counter(Skeletons, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UpdateApplyWorld)->Unit(benchmark::kMicrosecond);

void BM_BuildQuads(benchmark::State& state) {
    Scene scene;
    scene.Frame();
    std::vector<Quad> quads;
    for (auto _ : state) {
        // Clearing keeps the capacity, so later passes measure the filling and not the growth of
        // the vector.
        quads.clear();
        for (const auto& p : scene.players) AppendQuads(p->GetSkeleton(), quads);
        benchmark::DoNotOptimize(quads.data());
    }
    state.SetItemsProcessed(state.iterations() * Skeletons);
    state.counters["skeleton"] =
        benchmark::Counter(Skeletons, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BuildQuads)->Unit(benchmark::kMicrosecond);

void BM_Load(benchmark::State& state) {
    const std::string text = BenchDocument();
    for (auto _ : state) benchmark::DoNotOptimize(LoadSkeletonData(text));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond);

}  // namespace
