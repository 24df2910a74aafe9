/*
 * Steps every joined emitter once per tick, in the Animate phase, and hands each new emitter its
 * random stream. Emitters join when enabled and leave when disabled. Leaving only empties the
 * entry, and the next Tick sweeps it out before walking the list.
 */
#include "platform/engine/particles/ParticleSystem.h"

#include <algorithm>

#include "engine/particles/ParticleMath.h"
#include "platform/engine/particles/ParticleEffect.h"
#include "platform/engine/particles/ParticleEmitter.h"

namespace Brindlo::Engine {

ParticleSystem& ParticleSystem::Install(Engine& engine) {
    if (auto* existing = engine.GetSystem<ParticleSystem>()) return *existing;
    return engine.AddSystem<ParticleSystem>(FramePhase::Animate);
}

void ParticleSystem::Tick(Engine& engine) {
    std::erase_if(emitters_, [](const Ref<ParticleEmitter>& e) { return !e; });
    const Clock& clock = engine.Time();
    // By index: nothing here runs content, but an emitter joining mid-walk must not
    // move the ones being walked.
    for (std::size_t i = 0; i < emitters_.size(); ++i)
        if (ParticleEmitter* emitter = emitters_[i].Get())
            emitter->Advance(emitter->unscaledTime ? clock.unscaledDeltaTime : clock.deltaTime);
}

std::size_t ParticleSystem::EmitterCount() const {
    return static_cast<std::size_t>(std::count_if(emitters_.begin(), emitters_.end(), [](auto& e) { return bool(e); }));
}

// The counter sets streams apart within a run, while the same seed and the same order of creation
// give the same streams again.
std::uint64_t ParticleSystem::NextStream(std::uint64_t runSeed) {
    std::uint64_t state = runSeed ^ 0x7061727469636c65ull;  // "particle"
    state += ++streams_ * 0xd1b54a32d192ed03ull;
    return Particles::NextBits(state);
}

// An emitter listed twice would be advanced twice per tick.
void ParticleSystem::Join(ParticleEmitter& emitter) {
    for (auto& e : emitters_)
        if (e.Get() == &emitter) return;
    emitters_.emplace_back(&emitter);
}

void ParticleSystem::Leave(const ParticleEmitter& emitter) {
    // Resets instead of erasing, so the indices of a walk in progress stay good.
    for (auto& e : emitters_)
        if (e.Get() == &emitter) e.Reset();
}

void RegisterParticleTypes(TypeRegistry& types) {
    // The two types are registered together, so finding one is enough to make a second call
    // harmless.
    if (types.Find("ParticleEmitter")) return;
    types.Register<ParticleEmitter>("ParticleEmitter");
    types.Register<ParticleEffect>("ParticleEffect");
}

void InstallParticles(Engine& engine) {
    RegisterParticleTypes(engine.Types());
    ParticleSystem::Install(engine);
}

}  // namespace Brindlo::Engine
