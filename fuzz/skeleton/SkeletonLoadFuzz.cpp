// Feeds arbitrary bytes to the skeleton loader; whatever loads is then played, mixed,
// reskinned and turned into quads, so data the loader accepts must be safe to run.
//
//   fuzz/run skeleton 10
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/engine/skeleton/Runtime.h"

using namespace Brindlo::Engine::Skeletal;

namespace {

// The seed varies the run without a second input: its low bits choose looping, seed % 5 the mix
// time, and 0x40 a frozen time scale. For 0x45, animations 0 and 2 loop, mixes last 0.4 and time
// stands still.
void Play(const std::shared_ptr<const SkeletonData>& data, std::uint8_t seed) {
    Skeleton skeleton(data);
    AnimationState state(data);
    int completes = 0;
    state.AddListener([&](const AnimationEvent& e) {
        // Replaces track 0 from inside the callback, which tests changes made during an update.
        // Only the first three completions do so, or restarts could feed themselves without end.
        if (e.type == EventType::Complete && ++completes < 4) state.SetAnimation(0, *e.entry.GetAnimation(), false);
    });
    // Covers no time, a normal frame, a long one and a huge jump, then a plain step after the
    // jump.
    const float steps[] = {0, 1.0f / 60, 0.25f, 1e9f, 0.5f};
    const auto animations = data->Animations();
    for (std::size_t i = 0; i < animations.size() && i < 6; ++i) {
        // Six animations share three tracks, so animation 3 takes over track 0 from animation 0
        // and gets mixed.
        TrackEntry e = state.SetAnimation(static_cast<int>(i % 3), animations[i], (seed >> i) & 1);
        e.SetMixDuration(static_cast<float>(seed % 5) * 0.1f);
        if (seed & 0x40) e.SetTimeScale(0);
        state.AddAnimation(static_cast<int>(i % 3), animations[i], true, 0);
        for (float dt : steps) {
            state.Update(dt);
            state.Apply(skeleton);
        }
    }
    for (const Skin& skin : data->Skins()) {
        skeleton.SetSkin(skin.Name());
        skeleton.SetSlotsToSetupPose();
        state.Apply(skeleton);
    }
    state.SetEmptyAnimation(1, 0.2f);
    // Half of the 0.2 mix, so Apply runs while the track is still fading out.
    state.Update(0.1f);
    state.Apply(skeleton);
    // The negative y scale mirrors the skeleton, so quads are also built from a flipped transform.
    skeleton.UpdateWorldTransform(Brindlo::Engine::Affine2::FromTRS({3, 4}, 30, {1, -1}));
    std::vector<Quad> quads;
    BuildQuads(skeleton, quads);
    state.ClearTracks();
    state.Update(0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static const bool quiet = [] {
        SetLogHandler([](LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
    LoadLimits limits;
    limits.maxFileBytes = 1 << 20;  // as long as the longest input a run is given
    limits.maxKeys = 20'000;
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    DataResult result = LoadSkeletonData(text, limits);
    if (!result) {
        // A refusal must say why; an empty message counts as a crash.
        if (result.Error().message.empty()) __builtin_trap();
        return 0;
    }
    // The last byte serves as both file content and seed; an empty input uses 0 instead of reading
    // before the buffer.
    Play(result.Value(), size > 0 ? bytes[size - 1] : 0);
    return 0;
}
