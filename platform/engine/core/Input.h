#pragma once
// Input as the engine sees it: pointer and key events queued by the front end
// (or by a test or the autoplay bot), handed to input systems at frame step 2.
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/engine/core/Math.h"

namespace Brindlo::Engine {

enum class PointerPhase : std::uint8_t { Down, Move, Up };

struct PointerEvent {
    PointerPhase phase;
    Vec2 position;  // screen pixels, origin bottom-left, y up
    int pointerId = 0;
};

enum class Key : std::uint8_t { Escape, Back, Digit1, Digit2, Digit3, Digit4, Enter, Space };

struct KeyEvent {
    Key key;
    bool down;
};

// One per engine. Queue* may be called from the front end between frames; the
// frame moves queued events into this frame's lists at its input step.
class InputQueue {
public:
    void QueuePointer(PointerEvent e) {
        std::lock_guard lock(mutex_);
        pendingPointers_.push_back(e);
    }
    void QueueKey(KeyEvent e) {
        std::lock_guard lock(mutex_);
        pendingKeys_.push_back(e);
    }
    // Called by the engine at the start of the input step.
    void BeginFrame() {
        std::lock_guard lock(mutex_);
        pointers_.swap(pendingPointers_);
        pendingPointers_.clear();
        keys_.swap(pendingKeys_);
        pendingKeys_.clear();
    }
    const std::vector<PointerEvent>& Pointers() const { return pointers_; }
    const std::vector<KeyEvent>& Keys() const { return keys_; }
    bool KeyDown(Key key) const {
        for (auto& k : keys_)
            if (k.key == key && k.down) return true;
        return false;
    }

private:
    std::mutex mutex_;
    std::vector<PointerEvent> pendingPointers_, pointers_;
    std::vector<KeyEvent> pendingKeys_, keys_;
};

}  // namespace Brindlo::Engine
