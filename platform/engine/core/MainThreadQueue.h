#pragma once
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/core/Log.h"

namespace Brindlo::Engine {

// Work that other threads (service callbacks) hand to the main thread. Post is
// thread-safe; the frame loop drains the queue at its input step.
class MainThreadQueue {
public:
    void Post(std::function<void()> work) {
        std::lock_guard lock(mutex_);
        pending_.push_back(std::move(work));
    }
    // Runs what was posted before the call; work posted while draining waits a frame.
    void Drain() {
        {
            std::lock_guard lock(mutex_);
            running_.swap(pending_);
        }
        for (auto& work : running_) Run(work);
        running_.clear();
    }
    std::size_t PendingCount() const {
        std::lock_guard lock(mutex_);
        return pending_.size();
    }

private:
    // A failing callback is logged like a failing hook; the rest of the queue and the frame go on.
    static void Run(const std::function<void()>& work) {
        try {
            work();
        } catch (const std::exception& e) {
            Log::Error(std::string("main-thread work failed: ") + e.what());
        } catch (...) {
            Log::Error("main-thread work failed: unknown exception");
        }
    }

    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
    std::vector<std::function<void()>> running_;
};

}  // namespace Brindlo::Engine
