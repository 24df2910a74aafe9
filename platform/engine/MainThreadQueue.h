#pragma once
#include <functional>
#include <mutex>
#include <vector>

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
        for (auto& work : running_) work();
        running_.clear();
    }
    std::size_t PendingCount() const {
        std::lock_guard lock(mutex_);
        return pending_.size();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
    std::vector<std::function<void()>> running_;
};

}  // namespace Brindlo::Engine
