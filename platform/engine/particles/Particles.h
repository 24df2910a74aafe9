#pragma once
// Particles (docs/particles.md): emitters, placed effects and the system that steps them.
#include "platform/engine/particles/Curves.h"
#include "platform/engine/particles/ParticleEffect.h"
#include "platform/engine/particles/ParticleEmitter.h"
#include "platform/engine/particles/ParticleSystem.h"
