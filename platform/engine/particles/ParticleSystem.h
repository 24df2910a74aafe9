#pragma once
// The frame system that steps every enabled emitter, at FramePhase::Animate after
// the tweens (an emitter a tween carries is born from where the tween put it this
// frame). It runs no content: emitters join and leave it from their hooks.
#include <cstdint>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Ref.h"

namespace Brindlo::Engine {

class ParticleEmitter;

class ParticleSystem final : public FrameSystem {
public:
    // The engine's particle system, added on first use.
    static ParticleSystem& Install(Engine& engine);

    void Tick(Engine& engine) override;

    std::size_t EmitterCount() const;
    // A fresh random stream for an emitter: the run's seed mixed with the number
    // of streams handed out, so a seeded run and its replay draw the same particles
    // without taking a single number from the engine's own random source.
    std::uint64_t NextStream(std::uint64_t runSeed);

private:
    friend class ParticleEmitter;
    void Join(ParticleEmitter& emitter);
    void Leave(const ParticleEmitter& emitter);

    std::vector<Ref<ParticleEmitter>> emitters_;  // gaps (null) are closed at the next tick
    std::uint64_t streams_ = 0;
};

class TypeRegistry;

// Makes "ParticleEmitter" and "ParticleEffect" known to templates.
void RegisterParticleTypes(TypeRegistry& types);
// The types and the system: what an engine that shows particles needs.
void InstallParticles(Engine& engine);

}  // namespace Brindlo::Engine
