#pragma once
// Particles: many small sprites born by an emitter, moved by a few simple forces
// and faded over their life. Content describes an emitter like any component
// (docs/particles.md lists the fields); the particle system steps every enabled
// emitter at the frame's animation step, and the emitter draws itself through the
// draw list, in the world or under a UI canvas.
//
// Hook contract: OnCreate derives the emitter's random stream from the run's seed;
// OnEnable joins the particle system (and plays, with playOnEnable); OnDisable
// leaves it and clears every particle, so a hidden effect shown again starts fresh.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Reflection.h"
#include "platform/engine/render/Render.h"
#include "platform/engine/particles/Curves.h"

namespace Brindlo::Engine {

namespace Ui {
class RectTransform;
}

// Where particles live once born. World: they stay where they were born when the
// emitter moves (smoke behind a cart). Local: they move, turn and scale with it.
enum class ParticleSpace : std::uint8_t { World, Local };
// Where particles are born, around the emitter's origin: its centre; a line along
// its x axis (shapeSize.x long); a disc (shapeRadius); a box (shapeSize).
enum class EmitterShape : std::uint8_t { Point, Line, Circle, Box };

template <>
struct EnumTraits<ParticleSpace> {
    static constexpr std::array<EnumEntry, 2> entries{{{"World", 0}, {"Local", 1}}};
};
template <>
struct EnumTraits<EmitterShape> {
    static constexpr std::array<EnumEntry, 4> entries{{{"Point", 0}, {"Line", 1}, {"Circle", 2}, {"Box", 3}}};
};

// `count` particles at once, `time` seconds into each cycle of the emitter.
struct ParticleBurst {
    float time = 0;
    int count = 10;

    static void Describe(RecordFields<ParticleBurst>& f) {
        f.Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count);
    }
};

// One live particle, in simulation space, for tests and tools.
struct ParticleState {
    Vec2 position;
    Vec2 velocity;
    float age = 0;
    float lifetime = 0;
    float size = 0;      // at birth; sizeOverLife scales it
    float rotation = 0;  // degrees
    int sprite = 0;      // index into sprite + sprites
    Color tint;          // the start colour drawn from `colors`
};

// Lengths are world units (the same numbers work in a level and over a popup: under
// a canvas a unit is the scaler's referencePixelsPerUnit UI units, as for sprites),
// times are seconds, angles degrees counter-clockwise from the emitter's x axis.
class ParticleEmitter : public Component, public Renderable {
public:
    // Playing
    bool playOnEnable = true;  // showing the object (an Active action) plays it
    bool looping = true;       // cycles again and again; else one cycle, then the last particles die out
    float duration = 1;        // length of one cycle
    float startDelay = 0;      // before the first cycle of each Play
    bool prewarm = false;      // a looping emitter starts as if it had run a whole cycle (rain, snow)
    bool unscaledTime = false;  // follows real time, for menus over a paused game
    ParticleSpace simulationSpace = ParticleSpace::World;
    int maxParticles = 100;  // the pool, allocated at Play; births beyond it are dropped (at most 10000)

    // Births
    float rate = 10;  // particles per second through the cycle
    std::vector<ParticleBurst> bursts;
    EmitterShape shape = EmitterShape::Point;
    Vec2 shapeSize{1, 1};
    float shapeRadius = 0.5f;
    float direction = 90;  // straight up
    float spread = 0;      // the start direction is drawn in direction +- spread / 2

    // Each particle at birth
    ParticleRange lifetime{1};
    ParticleRange speed{1};
    ParticleRange size{0.25f};  // height; the width follows the sprite's aspect
    ParticleRange rotation{0};
    ParticleRange spin{0};  // degrees per second
    ParticleRange flip{0};  // turns per second about the particle's vertical axis: tumbling paper
    std::vector<Color> colors;  // a start tint drawn from these; none: white

    // Over its life
    Vec2 gravity{0, 0};  // acceleration, simulation space
    float drag = 0;      // velocity falls by e^(-drag) per second
    bool alignToVelocity = false;  // the sprite's top points where it travels (plus `rotation`)
    ParticleCurve sizeOverLife{1};
    ParticleGradient colorOverLife{Color::White()};

    // Drawing, as a sprite (the pictures are taken at Play)
    std::string sprite;                // resource path
    std::vector<std::string> sprites;  // more, each particle takes one of sprite + sprites at random
    std::string sortingLayerName;      // world only; under a canvas the canvas orders it
    int sortingOrder = 0;

    static constexpr int MaxParticlesLimit = 10000;

    static void Describe(TypeBuilder<ParticleEmitter>& t);

    // Starts a cycle from its beginning (bursts fire again); live particles stay.
    void Play();
    // Ends births; live particles finish their lives.
    void Stop();
    // Removes every live particle at once.
    void Clear();
    // `count` particles now, playing or not.
    void Burst(int count);

    bool IsEmitting() const { return emitting_; }
    // Emitting, or particles still alive.
    bool IsAlive() const { return emitting_ || pool_.count > 0; }
    std::size_t ParticleCount() const { return pool_.count; }
    std::size_t Capacity() const { return pool_.capacity; }
    ParticleState Particle(std::size_t index) const;

    // One step of `dt` seconds: births, then forces and ageing. The particle system
    // calls it at the animation step with the frame's (scaled or real) delta.
    void Advance(float dt);

    void CollectDraws(DrawList& out) const override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Structure of arrays, sized to maxParticles once; the live ones are [0, count).
    struct Pool {
        std::vector<float> x, y, vx, vy, age, lifetime, size, rotation, spin, flipPhase, flipRate;
        std::vector<std::uint8_t> sprite, tint;
        std::size_t count = 0;
        std::size_t capacity = 0;
        void Reserve(std::size_t n);
        void Remove(std::size_t i);  // swaps the last one in
    };
    // How the emitter's own space maps into simulation space and simulation space
    // onto the draw list, resolved for the object's place (world or canvas).
    struct Frames {
        bool valid = false;
        Affine2 toSimulation;
        Affine2 toDraw;
        DrawSpace space = DrawSpace::World;
        int sortingLayer = 0;
        int sortingOrder = 0;
        float alpha = 1;
    };

    void Prepare();
    bool SamePictures() const;  // sprite + sprites are what was taken last
    void TakePictures();
    void Emit(int count, float lateness, const Affine2& toSimulation, float sizeScale);
    void Integrate(float dt);
    void Catch(std::size_t index, float dt);  // a particle born within the step lives its part of it
    void RunCycle(float dt);
    Affine2 EmissionFrame() const;
    Frames DrawFrames(const DrawList& out) const;
    float Draw01();
    float Draw(const ParticleRange& range);
    std::uint8_t PickIndex(std::size_t choices);  // one of [0, choices), 0 when there is no choice

    Pool pool_;
    std::uint64_t stream_ = 0;
    bool emitting_ = false;
    float delayLeft_ = 0;
    float cycleTime_ = 0;
    float nextBirth_ = 0;  // cycle time of the next rate birth

    // Settled at Play: the pictures and their aspects, so drawing reads no file.
    std::vector<std::string> textures_;
    std::vector<float> aspects_;
    Ref<Ui::RectTransform> rect_;  // set under a canvas
    float uiUnit_ = 100;           // UI units to a world unit there
    bool prepared_ = false;

    // Drawing's scratch: the command each texture's quads go to this frame.
    mutable std::vector<std::uint32_t> commandOf_;
};

}  // namespace Brindlo::Engine
