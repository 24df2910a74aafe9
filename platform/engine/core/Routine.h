#pragma once
// Routines: C++20 coroutines resumed by the frame loop.
//
//   Routine Countdown() { co_await WaitSeconds(1); ... }
//   auto handle = component.StartRoutine(Countdown());
//
// A routine belongs to the component that started it: it ends when that
// component's scene object is deactivated or destroyed, or when stopped.
//
// Write routines as member functions (or free functions taking their arguments
// by value): the frame keeps `this` and copies of the arguments. A lambda
// coroutine keeps only a pointer to its lambda, so one with captures reads freed
// memory as soon as the lambda object is gone, usually right after StartRoutine.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace Brindlo::Engine {

struct WaitSeconds { float seconds; };      // scaled game time
struct WaitRealSeconds { float seconds; };  // real time, unaffected by the time scale
struct NextFrame {};
struct WaitUntil { std::function<bool()> predicate; };

enum class WaitKind : std::uint8_t { None, GameTime, RealTime, NextFrame, Predicate };

class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double waitSeconds = 0;  // duration asked; the scheduler turns it into a due time
        std::function<bool()> predicate;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always await_transform(WaitSeconds w) { return Set(WaitKind::GameTime, w.seconds); }
        std::suspend_always await_transform(WaitRealSeconds w) { return Set(WaitKind::RealTime, w.seconds); }
        std::suspend_always await_transform(NextFrame) { return Set(WaitKind::NextFrame, 0); }
        std::suspend_always await_transform(WaitUntil w) {
            predicate = std::move(w.predicate);
            return Set(WaitKind::Predicate, 0);
        }

    private:
        std::suspend_always Set(WaitKind kind, double seconds) {
            wait = kind;
            waitSeconds = seconds;
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    // The scheduler takes the frame over; the Routine value is empty afterwards.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    void Destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_{};
};

// Returned by StartRoutine; stops that routine. Zero is "no routine".
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace Brindlo::Engine
