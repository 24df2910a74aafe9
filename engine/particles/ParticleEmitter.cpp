/*
 * Simulates one emitter's particles in a fixed-capacity pool of parallel arrays, where the living
 * fill the first `count` slots. Play prepares the pool and pictures and restarts the cycle;
 * Advance then moves the living, removes the dead and lets RunCycle add births. Emit writes each
 * newborn just past the living and catches it up for the part of the step it has already lived.
 * Prepare also sets the pictures, rect and unit that emitting and drawing rely on, so it has to
 * run before either.
 */
#include "platform/engine/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/particles/ParticleMath.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Resources.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"

namespace Brindlo::Engine {

using Particles::Linear;
using Particles::Scaled;
using Particles::ScaleOf;

void ParticleEmitter::Describe(TypeBuilder<ParticleEmitter>& t) {
    t.Field("playOnEnable", &ParticleEmitter::playOnEnable)
        .Field("looping", &ParticleEmitter::looping)
        .Field("duration", &ParticleEmitter::duration)
        .Field("startDelay", &ParticleEmitter::startDelay)
        .Field("prewarm", &ParticleEmitter::prewarm)
        .Field("unscaledTime", &ParticleEmitter::unscaledTime)
        .Field("simulationSpace", &ParticleEmitter::simulationSpace)
        .Field("maxParticles", &ParticleEmitter::maxParticles)
        .Field("rate", &ParticleEmitter::rate)
        .Field("bursts", &ParticleEmitter::bursts)
        .Field("shape", &ParticleEmitter::shape)
        .Field("shapeSize", &ParticleEmitter::shapeSize)
        .Field("shapeRadius", &ParticleEmitter::shapeRadius)
        .Field("direction", &ParticleEmitter::direction)
        .Field("spread", &ParticleEmitter::spread)
        .Field("lifetime", &ParticleEmitter::lifetime)
        .Field("speed", &ParticleEmitter::speed)
        .Field("size", &ParticleEmitter::size)
        .Field("rotation", &ParticleEmitter::rotation)
        .Field("spin", &ParticleEmitter::spin)
        .Field("flip", &ParticleEmitter::flip)
        .Field("colors", &ParticleEmitter::colors)
        .Field("gravity", &ParticleEmitter::gravity)
        .Field("drag", &ParticleEmitter::drag)
        .Field("alignToVelocity", &ParticleEmitter::alignToVelocity)
        .Field("sizeOverLife", &ParticleEmitter::sizeOverLife)
        .Field("colorOverLife", &ParticleEmitter::colorOverLife)
        .Field("sprite", &ParticleEmitter::sprite)
        .Field("sprites", &ParticleEmitter::sprites)
        .Field("sortingLayerName", &ParticleEmitter::sortingLayerName)
        .Field("sortingOrder", &ParticleEmitter::sortingOrder);
    t.Method("Play", &ParticleEmitter::Play)
        .Method("Stop", &ParticleEmitter::Stop)
        .Method("Clear", &ParticleEmitter::Clear)
        .Method("Burst", &ParticleEmitter::Burst);
}

// ---- the pool ---------------------------------------------------------------------

void ParticleEmitter::Pool::Reserve(std::size_t n) {
    // Play comes through here each time, so an unchanged capacity must cost nothing and leave the
    // living alone.
    if (n == capacity) return;
    for (auto* lane : {&x, &y, &vx, &vy, &age, &lifetime, &size, &rotation, &spin, &flipPhase, &flipRate}) {
        lane->resize(n);
        lane->shrink_to_fit();
    }
    sprite.resize(n);
    tint.resize(n);
    capacity = n;
    // Shrinking cuts off the particles in the slots past the new end; the others keep their
    // values.
    count = std::min(count, n);
}

// Fills the hole with the last particle, so removal is cheap but order is not kept: taking B from
// {A, B, C, D} leaves {A, D, C}. A lane added to the pool must be copied here, sized in Reserve
// and set in Emit.
void ParticleEmitter::Pool::Remove(std::size_t i) {
    std::size_t last = --count;
    if (i == last) return;
    for (auto* lane : {&x, &y, &vx, &vy, &age, &lifetime, &size, &rotation, &spin, &flipPhase, &flipRate})
        (*lane)[i] = (*lane)[last];
    sprite[i] = sprite[last];
    tint[i] = tint[last];
}

// Returns a copy, and a default state for an index past the living. Indices are not lasting
// handles, since Remove moves particles between slots.
ParticleState ParticleEmitter::Particle(std::size_t i) const {
    if (i >= pool_.count) return {};
    const Pool& p = pool_;
    ParticleState state;
    state.position = {p.x[i], p.y[i]};
    state.velocity = {p.vx[i], p.vy[i]};
    state.age = p.age[i];
    state.lifetime = p.lifetime[i];
    state.size = p.size[i];
    state.rotation = p.rotation[i];
    state.sprite = p.sprite[i];
    state.tint = p.tint[i] < colors.size() ? colors[p.tint[i]] : Color::White();
    return state;
}

// ---- lifecycle --------------------------------------------------------------------

void ParticleEmitter::OnCreate() {
    Engine& engine = GetEngine();
    // Each emitter draws from a stream of its own, so how much one emitter draws does not change
    // what another gets.
    stream_ = ParticleSystem::Install(engine).NextStream(engine.Rng().Seed());
    // Every object under a canvas needs a rect to be placed; an emitter put under a
    // UI object takes one, as the UI's own components do.
    const SceneObject* parent = Owner().Parent();
    if (parent && parent->GetComponent<Ui::RectTransform>()) Ui::RequireRect(Owner());
}

void ParticleEmitter::OnEnable() {
    ParticleSystem::Install(GetEngine()).Join(*this);
    if (playOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
    // Looks the system up instead of installing it, so that disabling an emitter never creates
    // one.
    if (auto* system = GetEngine().GetSystem<ParticleSystem>()) system->Leave(*this);
    emitting_ = false;
    // Nothing survives being disabled: the emitter comes back empty, and without playOnEnable it
    // stays so until Play or Burst.
    Clear();
}

// Brings the working state in line with the fields. Play runs it each time, so a changed
// maxParticles or picture list takes effect at the next Play, while Burst runs it only if it has
// never run.
void ParticleEmitter::Prepare() {
    int wanted = std::clamp(maxParticles, 0, MaxParticlesLimit);
    // Once the pool has the clamped capacity, playing again with the same bad value does not
    // repeat the warning.
    if (wanted != maxParticles && pool_.capacity != static_cast<std::size_t>(wanted))
        Log::Warning("ParticleEmitter on '" + Owner().Name() + "': maxParticles " + std::to_string(maxParticles) +
                     " is outside 0.." + std::to_string(MaxParticlesLimit) + ", " + std::to_string(wanted) +
                     " are kept");
    pool_.Reserve(static_cast<std::size_t>(wanted));

    // Taking the pictures reads image sizes and may warn, so it is skipped while the list is
    // unchanged.
    if (!prepared_ || !SamePictures()) TakePictures();
    rect_ = Owner().GetComponent<Ui::RectTransform>();
    // Used when there is no rect, canvas or scaler, or when the scaler's value is not positive.
    // EmissionFrame divides by it, so it must not be zero.
    uiUnit_ = 100;
    if (rect_)
        if (Ui::Canvas* canvas = rect_->RootCanvas())
            if (auto* scaler = canvas->GetComponent<Ui::CanvasScaler>())
                uiUnit_ = scaler->referencePixelsPerUnit > 0 ? scaler->referencePixelsPerUnit : 100;
    prepared_ = true;
}

// Each particle keeps its picture as a byte.
constexpr std::size_t MaxPictures = 256;

// Walks the fields by the rules TakePictures uses, skipping empty names and stopping at
// MaxPictures. Sprite "a" with sprites {"", "b"} therefore matches textures {"a", "b"}.
bool ParticleEmitter::SamePictures() const {
    std::size_t k = 0;
    auto next = [&](const std::string& s) {
        if (s.empty() || k >= MaxPictures) return true;
        return k < textures_.size() && textures_[k++] == s;
    };
    if (!next(sprite)) return false;
    for (const std::string& s : sprites)
        if (!next(s)) return false;
    // All old pictures must have been matched, or a shortened list would pass as unchanged. The
    // second case is the single empty entry that stands for no picture at all.
    return k == textures_.size() || (k == 0 && textures_.size() == 1 && textures_[0].empty());
}

// Rebuilds textures_, aspects_ and commandOf_ together; all three are indexed by a particle's
// picture number and must keep the same length.
void ParticleEmitter::TakePictures() {
    textures_.clear();
    if (!sprite.empty()) textures_.push_back(sprite);
    // A name listed twice is kept twice, which makes PickIndex choose it twice as often.
    for (const std::string& s : sprites)
        if (!s.empty() && textures_.size() < MaxPictures) textures_.push_back(s);
    if (textures_.empty()) textures_.emplace_back();  // untextured: coloured quads
    aspects_.assign(textures_.size(), 1.0f);
    Resources& resources = GetEngine().GetResources();
    for (std::size_t k = 0; k < textures_.size(); ++k) {
        if (textures_[k].empty()) continue;
        auto pixels = resources.ImageSize(textures_[k]);
        if (pixels && pixels->y > 0) {
            // Width over height, so a 128 by 64 image gives 2 and its quad is twice as wide as it
            // is tall.
            aspects_[k] = pixels->x / pixels->y;
        } else {
            aspects_[k] = 0;  // not drawn
            Log::Warning("ParticleEmitter on '" + Owner().Name() + "': cannot read the size of " + textures_[k]);
        }
    }
    commandOf_.assign(textures_.size(), 0);
    // Particles still alive keep a picture that exists.
    for (std::size_t i = 0; i < pool_.count; ++i)
        pool_.sprite[i] = static_cast<std::uint8_t>(pool_.sprite[i] % textures_.size());
}

// ---- control ----------------------------------------------------------------------

void ParticleEmitter::Play() {
    // Has to come first, because prewarming below already emits. Particles still alive are not
    // cleared; only the cycle starts again.
    Prepare();
    emitting_ = true;
    delayLeft_ = std::max(0.0f, startDelay);
    cycleTime_ = 0;
    nextBirth_ = 0;
    if (prewarm && looping) {
        // As if it had run a whole cycle already, in steps fine enough for the forces.
        delayLeft_ = 0;
        float cycle = std::max(duration, Particles::ShortestCycle);
        // Thirty steps a second, at most 600: a 2 second cycle runs 60 steps of 1/30 s, and a 60
        // second one runs 600 steps of 0.1 s.
        int steps = std::clamp(static_cast<int>(std::ceil(cycle * 30)), 1, 600);
        for (int i = 0; i < steps; ++i) Advance(cycle / static_cast<float>(steps));
    }
}

// Ends births only. Advance goes on moving the living until they die, and a later Play starts the
// cycle over instead of resuming it.
void ParticleEmitter::Stop() { emitting_ = false; }

// The lanes keep their old values, which Emit overwrites. Emission is not stopped, so a playing
// emitter fills up again.
void ParticleEmitter::Clear() { pool_.count = 0; }

// Works on a stopped emitter too: Advance keeps stepping while any particle lives. The particles
// start at age 0, with no part of a step to catch up.
void ParticleEmitter::Burst(int count) {
    if (!prepared_) Prepare();
    if (count <= 0) return;
    Affine2 frame = EmissionFrame();
    Emit(count, 0, frame, ScaleOf(frame));
}

// ---- stepping ---------------------------------------------------------------------

void ParticleEmitter::Advance(float dt) {
    // Written as a negation so that a NaN is turned away along with zero and negative steps.
    if (!(dt > 0) || (!emitting_ && pool_.count == 0)) return;
    // The living move before births are added. The other way round, newborns would be moved by
    // Catch and then again by Integrate.
    Integrate(dt);
    if (emitting_) RunCycle(dt);
}

namespace {
// One step of a particle's life: gravity, then drag (`keep` = e^(-drag dt)), then the move.
inline void Live(std::vector<float>& age, std::vector<float>& x, std::vector<float>& y, std::vector<float>& vx,
                 std::vector<float>& vy, std::size_t i, float dt, float keep, Vec2 pull) {
    age[i] += dt;
    // Velocity changes before position, so the move uses the new speed. With vx 10, no pull, drag
    // 1 and dt 0.1, keep is about 0.905: vx becomes 9.05 and x moves 0.905.
    vx[i] = (vx[i] + pull.x) * keep;
    vy[i] = (vy[i] + pull.y) * keep;
    x[i] += vx[i] * dt;
    y[i] += vy[i] * dt;
}
}  // namespace

void ParticleEmitter::Integrate(float dt) {
    Pool& p = pool_;
    const std::size_t n = p.count;
    // An exponential slows by the same factor however time is cut up, as two half steps multiply
    // to one whole, and it cannot reverse a velocity. Zero or negative drag counts as none.
    const float keep = drag > 0 ? std::exp(-drag * dt) : 1.0f;
    const Vec2 pull = gravity * dt;
    // One straight pass over the lanes, then the dead leave.
    for (std::size_t i = 0; i < n; ++i) {
        Live(p.age, p.x, p.y, p.vx, p.vy, i, dt, keep, pull);
        p.rotation[i] += p.spin[i] * dt;
        p.flipPhase[i] += p.flipRate[i] * dt;
    }
    // After a removal `i` stays put, because the particle moved into that slot has not been
    // checked yet.
    for (std::size_t i = 0; i < p.count;) {
        if (p.age[i] >= p.lifetime[i]) p.Remove(i);
        else ++i;
    }
}

// Any motion added to Integrate belongs here as well, or newborns would lag behind the rest.
void ParticleEmitter::Catch(std::size_t i, float dt) {
    // The step Integrate takes, for one particle born `dt` before the step's end.
    Pool& p = pool_;
    Live(p.age, p.x, p.y, p.vx, p.vy, i, dt, drag > 0 ? std::exp(-drag * dt) : 1.0f, gravity * dt);
    p.rotation[i] += p.spin[i] * dt;
    p.flipPhase[i] += p.flipRate[i] * dt;
}

void ParticleEmitter::RunCycle(float dt) {
    float step = dt;
    if (delayLeft_ > 0) {
        // A step that outlasts the delay spends only the rest on the cycle: 0.03 s left and a step
        // of 0.05 s leave 0.02 s of births.
        if (step <= delayLeft_) {
            delayLeft_ -= step;
            return;
        }
        step -= delayLeft_;
        delayLeft_ = 0;
    }
    const float cycle = std::max(duration, Particles::ShortestCycle);
    // Taken once, so all births of this step leave from where the emitter is now, even those dated
    // earlier in the step.
    const Affine2 frame = EmissionFrame();
    const float sizeScale = ScaleOf(frame);
    // Births between t0 and t1 of the cycle; `t1 - birth time` is how long each has
    // already lived by the end of this step, so a fast rate does not clump per frame.
    float t0 = cycleTime_, t1 = cycleTime_ + step;
    // At most a poolful of rate births per step, however huge the rate.
    std::size_t room = pool_.capacity;
    for (;;) {
        const float end = std::min(t1, cycle);
        if (rate > 0) {
            const float gap = 1.0f / rate;
            while (nextBirth_ < end) {
                if (room == 0 || pool_.count == pool_.capacity) {
                    nextBirth_ = end;  // full: these births are dropped, not owed
                    break;
                }
                // Counts births that are already over as well. Emit does not raise the pool's
                // count for those, so the full-pool test alone would not bound this loop.
                --room;
                Emit(1, t1 - nextBirth_, frame, sizeScale);
                // The next birth time carries over between steps, so rate 4 gives births at 0,
                // 0.25 and 0.5 whatever the step length.
                nextBirth_ += gap;
            }
        }
        // The start is included and the end is not, so a burst on the border of two steps fires
        // once and one at time 0 fires in each cycle. Rate births were added first and take the
        // remaining room before bursts do.
        for (const ParticleBurst& burst : bursts)
            if (burst.time >= t0 && burst.time < end) Emit(burst.count, t1 - burst.time, frame, sizeScale);
        if (t1 < cycle) {
            cycleTime_ = t1;
            return;
        }
        // A single run ends here for births only; the particles it made live on.
        if (!looping) {
            emitting_ = false;
            cycleTime_ = cycle;
            return;
        }
        t0 = 0;
        // Moves the step's end into the next cycle. With cycle 1, cycleTime_ 0.9 and step 0.25,
        // the first pass covers 0.9 to 1 and the second 0 to 0.15, and lateness stays right
        // because t1 moved too.
        t1 -= cycle;
        // Keeps the phase of the rate across the wrap: a birth due at 1.1 in a cycle of 1 becomes
        // 0.1. The floor holds it at 0 when no rate has moved it forward.
        nextBirth_ = std::max(0.0f, nextBirth_ - cycle);
    }
}

float ParticleEmitter::Draw01() { return Particles::NextUnit(stream_); }

// A constant range takes nothing from the stream, so turning a constant into a real range shifts
// the draws that follow it.
float ParticleEmitter::Draw(const ParticleRange& range) {
    return range.IsConstant() ? range.min : range.min + (range.max - range.min) * Draw01();
}

// A draw of 0.7 over 3 choices gives 2.1, so index 2. One choice or none gives 0 without a draw,
// and the result fits a byte because callers offer at most 256 choices.
std::uint8_t ParticleEmitter::PickIndex(std::size_t choices) {
    if (choices <= 1) return 0;
    auto pick = static_cast<std::size_t>(Draw01() * static_cast<float>(choices));
    return static_cast<std::uint8_t>(std::min(pick, choices - 1));
}

// Writes each particle into the slot after the living and makes it count only at the end.
// `lateness` is the time it has already lived. When the pool is full the remaining births are
// dropped.
void ParticleEmitter::Emit(int count, float lateness, const Affine2& frame, float sizeScale) {
    Pool& p = pool_;
    for (int k = 0; k < count && p.count < p.capacity; ++k) {
        Vec2 at;
        switch (shape) {
            case EmitterShape::Point: break;
            case EmitterShape::Line: at = {(Draw01() - 0.5f) * shapeSize.x, 0}; break;
            case EmitterShape::Circle: {
                // sqrt keeps the disc evenly filled rather than crowded at its centre
                float r = shapeRadius * std::sqrt(Draw01()), a = Draw01() * 2 * Pi;
                at = {r * std::cos(a), r * std::sin(a)};
                break;
            }
            case EmitterShape::Box: at = {(Draw01() - 0.5f) * shapeSize.x, (Draw01() - 0.5f) * shapeSize.y}; break;
        }
        float angle = direction;
        // Spread is the whole fan, centred on the direction: 90 with a spread of 30 gives angles
        // from 75 to 105.
        if (spread != 0) angle += (Draw01() - 0.5f) * spread;
        float v = Draw(speed);
        // The velocity turns and scales with the emitter but must not pick up its position, hence
        // Linear here and Apply for the place.
        Vec2 velocity = Linear(frame, Vec2{std::cos(angle * DegToRad), std::sin(angle * DegToRad)} * v);
        Vec2 position = frame.Apply(at);

        const std::size_t i = p.count;
        p.x[i] = position.x;
        p.y[i] = position.y;
        p.vx[i] = velocity.x;
        p.vy[i] = velocity.y;
        p.age[i] = 0;
        p.lifetime[i] = std::max(Draw(lifetime), Particles::ShortestLife);
        // World particles are not drawn through the emitter's matrix, so its scale has to go into
        // the size now. In local space the frame is the identity and drawing applies the scale.
        p.size[i] = Draw(size) * sizeScale;
        p.rotation[i] = Draw(rotation);
        p.spin[i] = Draw(spin);
        p.flipRate[i] = Draw(flip);
        // Tumbling particles start at random phases so they do not turn in unison; the others stay
        // at 0, which is full width.
        p.flipPhase[i] = p.flipRate[i] != 0 ? Draw01() : 0.0f;
        p.sprite[i] = PickIndex(textures_.size());
        p.tint[i] = PickIndex(std::min<std::size_t>(colors.size(), 256));
        if (lateness > 0) Catch(i, lateness);
        if (p.age[i] < p.lifetime[i]) ++p.count;  // a long step can end a short life before it is seen
    }
}

// ---- where the emitter is -----------------------------------------------------------

Affine2 ParticleEmitter::EmissionFrame() const {
    // Local particles are kept in the emitter's own space; DrawFrames applies its transform later.
    if (simulationSpace == ParticleSpace::Local) return {};
    if (!rect_) return Owner().WorldMatrix();
    // Canvas space, measured in world units so gravity and speeds read the same.
    Ui::ResolvedRect resolved = rect_->Resolve();
    if (!resolved.valid) return {};
    // Units to canvas units, through the rect, and back. With uiUnit_ 100 and a rect shifted by
    // 250, x = 1 becomes 100, then 350, then 3.5.
    return Scaled(1 / uiUnit_) * resolved.toCanvas * Scaled(uiUnit_);
}

}  // namespace Brindlo::Engine
