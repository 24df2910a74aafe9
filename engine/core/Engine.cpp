#include "platform/engine/core/Engine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "platform/engine/core/Camera.h"
#include "platform/engine/core/EngineOptions.h"
#include "platform/engine/core/Input.h"
#include "platform/engine/core/MainThreadQueue.h"
#include "platform/engine/core/PreferenceStore.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Reflection.h"
#include "platform/engine/core/Resources.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/Trace.h"
#include "platform/host/TimeTolerance.h"

namespace Brindlo::Engine {
namespace {
std::string NewDeviceId() {
    // Random, not derived from hardware: it identifies an install, not a person's device.
    // It draws nothing from the game's seeded source, so a first run repeats like any other.
    std::random_device entropy;
    std::uint64_t a = (static_cast<std::uint64_t>(entropy()) << 32) ^ entropy();
    std::uint64_t b = (static_cast<std::uint64_t>(entropy()) << 32) ^ entropy();
    char text[40];
    std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>(a),
                  static_cast<unsigned long long>(b));
    return text;
}
}  // namespace

Engine::Engine(EngineOptions options)
    : options_(std::make_unique<const EngineOptions>(std::move(options))),
      types_(std::make_unique<TypeRegistry>()),
      random_(std::make_unique<Random>(options_->seed)),
      mainThread_(std::make_unique<MainThreadQueue>()),
      input_(std::make_unique<InputQueue>()),
      screenWidth_(options_->screenWidth),
      screenHeight_(options_->screenHeight) {
    alive_.push_back(this);
    current_ = this;
    prefs_ = options_->dataDir.empty() ? OpenMemoryPreferenceStore()
                                       : OpenPreferenceStore(options_->dataDir / "preferences.sqlite");
    resources_ = std::make_unique<Resources>(options_->resourcesDir, *this);
    if (options_->offline) reachability_ = NetworkReachability::NotReachable;
    types_->Register<Camera>("Camera");
    scene_ = std::make_unique<Scene>(*this);
}

Engine::~Engine() {
    // Teardown hooks may still reach the scene, systems and services through the
    // engine, so the objects go while the scene is still in place.
    for (std::size_t i = 0; i < scene_->RootCount(); ++i) scene_->Destroy(scene_->Root(i));
    scene_->FlushDestroys();
    scene_.reset();
    EndSession();
    systems_.clear();
    prefs_->Commit();  // what teardown stored
    std::erase(alive_, this);
    current_ = alive_.empty() ? nullptr : alive_.back();
}

void Engine::EndSession() {
    // One at a time from the newest, so a state's destructor still finds the older ones.
    while (!session_.empty()) {
        SessionEntry last = std::move(session_.back());
        session_.pop_back();
    }
}

Engine& Engine::NoEngine() {
    std::fputs("Engine::Instance() was called while no engine exists\n", stderr);
    std::abort();
}

void Engine::WrapPrefs(const PrefsWrapper& wrap) { prefs_ = wrap(std::move(prefs_)); }

void Engine::SetScreenSize(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    if (inputObserver_ && (width != screenWidth_ || height != screenHeight_))
        inputObserver_->OnScreenSize(clock_.frameCount, width, height);
    screenWidth_ = width;
    screenHeight_ = height;
}

const std::string& Engine::DeviceId() {
    if (!deviceId_.empty()) return deviceId_;
    if (auto stored = prefs_->ReadMeta("device_id"); stored && !stored->empty()) {
        deviceId_ = *stored;
    } else {
        deviceId_ = NewDeviceId();
        prefs_->WriteMeta("device_id", deviceId_);
    }
    return deviceId_;
}

bool Engine::OpenUrl(const std::string& url) {
    if (!urlOpener_) {
        Log::Warning("no way to open " + url + " on this front end");
        return false;
    }
    return urlOpener_(url);
}

void Engine::SetFocus(bool hasFocus) {
    if (hasFocus_ == hasFocus) return;
    hasFocus_ = hasFocus;
    if (inputObserver_) inputObserver_->OnFocus(clock_.frameCount, hasFocus);
    scene_->BroadcastFocus(hasFocus);
}

void Engine::TickSystems(FramePhase phase) {
    // By index: a system may be added while another ticks (audio made on first use,
    // say); it joins from the next frame's matching phase, or later in this one.
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        FrameSystem* system = systems_[i].system.get();
        if (systems_[i].phase == phase) system->Tick(*this);
    }
}

void Engine::Frame(double realDelta) {
    // 1. clock; a bad measurement (NaN, backwards) is a frame in which no time passes
    if (!(realDelta > 0)) realDelta = 0;
    float unscaled = static_cast<float>(std::min(realDelta, static_cast<double>(clock_.maximumDeltaTime)));
    clock_.frameCount += 1;
    clock_.unscaledDeltaTime = unscaled;
    clock_.unscaledTime += unscaled;
    clock_.deltaTime = unscaled * clock_.timeScale;
    clock_.time += clock_.deltaTime;
    // 2. work posted by other threads, then input
    mainThread_->Drain();
    input_->BeginFrame();
    if (inputObserver_) inputObserver_->OnFrameInput(clock_.frameCount, *input_);
    TickSystems(FramePhase::Input);
    // 3. fixed steps for the accumulated game time
    fixedAccumulator_ += clock_.deltaTime;
    for (int steps = 0; fixedAccumulator_ + 1e-6 >= clock_.fixedDeltaTime && steps < 16; ++steps) {
        fixedAccumulator_ -= clock_.fixedDeltaTime;
        scene_->RunFixedUpdate();
    }
    if (fixedAccumulator_ > clock_.fixedDeltaTime) fixedAccumulator_ = 0;  // drop what a stall left over
    // 4. start, update
    scene_->RunStartAndUpdate();
    // 5. delayed calls, then routines
    scene_->RunDelayedCalls(clock_);
    scene_->RunRoutines(clock_);
    // 6. tweens and other animation, then their completions
    TickSystems(FramePhase::Animate);
    TickSystems(FramePhase::Late);
    // 7. deferred destroys
    scene_->FlushDestroys();
    // 8. what the frame stored, in one synced commit; then the stores that batch by frame
    prefs_->Commit();
    TickSystems(FramePhase::End);
}

void Engine::RunFor(double seconds, double frameDelta) {
    double step = std::min(frameDelta, static_cast<double>(clock_.maximumDeltaTime));
    if (!(step > 0)) return;  // no frame would ever advance the clock
    // The clock sums float deltas: fifty frames of 0.02 s are one second, not a hair under it.
    double until = clock_.unscaledTime + seconds - Detail::DueTolerance(seconds);
    while (clock_.unscaledTime < until) Frame(frameDelta);
}

// ---- Camera ---------------------------------------------------------------------

float Camera::Aspect() const {
    Engine& e = GetEngine();
    return static_cast<float>(e.ScreenWidth()) / static_cast<float>(e.ScreenHeight());
}

Camera* Camera::Main(const Scene& scene) {
    SceneObject* o = scene.FindWithTag("MainCamera");
    return o ? o->GetComponent<Camera>() : nullptr;
}

}  // namespace Brindlo::Engine
