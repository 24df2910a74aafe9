#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/core/Fwd.h"
#include "platform/engine/core/Time.h"

namespace Brindlo::Engine {

enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

// Where a frame system runs within the frame; End comes after the deferred destroys
// and the preference commit, for work that closes the frame (stores committing it).
enum class FramePhase { Input, Animate, Late, End };

class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void Tick(class Engine& engine) = 0;
};

// The engine runtime: clock, scene, resources, preference store, random source,
// main-thread queue, platform queries, the services the app provides and the
// game's session state. Game code that is not a component reaches it through
// Engine::Instance(), the way platform statics are reached on a phone engine.
// Engines alive at once (tests) form a stack: the newest is the current one,
// and destroying any of them, in any order, leaves the newest that remains.
// What it owns is held behind declarations: include EngineOptions.h, Scene.h,
// Resources.h, Reflection.h, PreferenceStore.h, Random.h, MainThreadQueue.h or
// Input.h where their parts are used.
class Engine {
public:
    explicit Engine(EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Instance() { return current_ ? *current_ : NoEngine(); }
    static Engine* TryInstance() { return current_; }

    // One frame of `realDelta` seconds, in the frame order of the docs.
    void Frame(double realDelta);
    // Runs frames of `frameDelta` until `seconds` of real (virtual) time have passed.
    void RunFor(double seconds, double frameDelta = 1.0 / 60.0);

    Clock& Time() { return clock_; }
    const Clock& Time() const { return clock_; }
    void SetTimeScale(float scale) { clock_.timeScale = scale < 0 ? 0 : scale; }
    void SetTargetFrameRate(int fps) { clock_.targetFrameRate = fps; }

    Scene& GetScene() { return *scene_; }
    Resources& GetResources() { return *resources_; }
    TypeRegistry& Types() { return *types_; }
    PreferenceStore& Prefs() { return *prefs_; }
    Random& Rng() { return *random_; }
    MainThreadQueue& MainThread() { return *mainThread_; }
    InputQueue& Input() { return *input_; }
    const EngineOptions& Options() const { return *options_; }

    int ScreenWidth() const { return screenWidth_; }
    int ScreenHeight() const { return screenHeight_; }
    void SetScreenSize(int width, int height);

    NetworkReachability Reachability() const { return reachability_; }
    void SetReachability(NetworkReachability r) { reachability_ = r; }
    // Stable per install: random on first use, then kept in the preference store.
    const std::string& DeviceId();

    // Opening a URL is the front end's job; refused (false) when none is set.
    using UrlOpener = std::function<bool(const std::string&)>;
    void SetUrlOpener(UrlOpener opener) { urlOpener_ = std::move(opener); }
    bool OpenUrl(const std::string& url);

    // The game asks to end (a "back" from its main screen); the front end stops.
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    // Focus changes reach every active component's OnFocus.
    void SetFocus(bool hasFocus);
    bool HasFocus() const { return hasFocus_; }

    // Tracing and recording (platform/engine/core/Trace.h); both off by default.
    void SetTraceSink(std::shared_ptr<ITraceSink> sink) { traceSink_ = std::move(sink); }
    ITraceSink* TraceSink() const { return traceSink_.get(); }
    void SetInputObserver(std::shared_ptr<IInputObserver> observer) { inputObserver_ = std::move(observer); }
    // Puts a decorator around the preference store; before the game starts.
    using PrefsWrapper = std::function<std::unique_ptr<PreferenceStore>(std::unique_ptr<PreferenceStore>)>;
    void WrapPrefs(const PrefsWrapper& wrap);

    // State of the game's session that belongs to no scene object (managers the
    // game reaches through static accessors, switches read at start): made on
    // first use, owned by this engine and destroyed with it, newest first, after
    // the scene's objects and before the systems and services.
    template <class T>
    T& Session() {
        for (auto& entry : session_)
            if (entry.key == &sessionKey<T>) return *static_cast<T*>(entry.state.get());
        auto state = std::make_unique<T>();
        T& ref = *state;
        session_.push_back({&sessionKey<T>, {state.release(), [](void* p) { delete static_cast<T*>(p); }}});
        return ref;
    }

    template <class S, class... Args>
    S& AddSystem(FramePhase phase, Args&&... args) {
        auto system = std::make_unique<S>(std::forward<Args>(args)...);
        S& ref = *system;
        systems_.push_back({phase, typeid(S), std::move(system)});
        return ref;
    }
    template <class S>
    S* GetSystem() const {
        for (auto& s : systems_)
            if (s.type == typeid(S)) return static_cast<S*>(s.system.get());
        return nullptr;
    }

    // Services the app provides (ad mediation, analytics, ...), by interface type.
    template <class I>
    void ProvideService(std::shared_ptr<I> service) { services_[typeid(I)] = std::move(service); }
    template <class I>
    I* Service() const {
        auto it = services_.find(typeid(I));
        return it == services_.end() ? nullptr : static_cast<I*>(it->second.get());
    }

private:
    void TickSystems(FramePhase phase);
    void EndSession();
    [[noreturn]] static Engine& NoEngine();

    struct SessionEntry {
        const void* key;
        std::unique_ptr<void, void (*)(void*)> state;
    };
    template <class T>
    static constexpr char sessionKey = 0;  // its address names T's entry

    struct SystemEntry {
        FramePhase phase;
        std::type_index type;
        std::unique_ptr<FrameSystem> system;
    };

    std::unique_ptr<const EngineOptions> options_;
    Clock clock_;
    std::unique_ptr<TypeRegistry> types_;
    std::unique_ptr<Random> random_;
    std::unique_ptr<MainThreadQueue> mainThread_;
    std::unique_ptr<InputQueue> input_;
    std::unique_ptr<PreferenceStore> prefs_;
    std::unique_ptr<Resources> resources_;
    std::vector<SystemEntry> systems_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
    std::unique_ptr<Scene> scene_;  // last: destroyed first, while everything above still exists
    std::string deviceId_;
    UrlOpener urlOpener_;
    NetworkReachability reachability_ = NetworkReachability::ReachableViaLocalAreaNetwork;
    int screenWidth_;
    int screenHeight_;
    bool hasFocus_ = true;
    bool quitRequested_ = false;
    double fixedAccumulator_ = 0;
    std::vector<SessionEntry> session_;
    static inline std::vector<Engine*> alive_;     // oldest first
    static inline Engine* current_ = nullptr;  // the newest alive, or null
    std::shared_ptr<ITraceSink> traceSink_;
    std::shared_ptr<IInputObserver> inputObserver_;
};

// The sink of the running engine, or null (no engine, or tracing off). Inline: the
// event bus asks on every dispatch.
inline ITraceSink* ActiveTraceSink() {
    Engine* engine = Engine::TryInstance();
    return engine ? engine->TraceSink() : nullptr;
}

}  // namespace Brindlo::Engine
