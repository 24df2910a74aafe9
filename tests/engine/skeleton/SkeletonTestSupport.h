#pragma once
// Shared helpers for the skeleton runtime tests: fixture loading, log capture and an
// event recorder that writes events as short strings ("start walk", "event step").
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/skeleton/Runtime.h"
#include "tests/support/Lookup.h"

namespace Brindlo::Engine::Skeletal::Testing {

std::string FixturePath(const std::string& name);
std::string ReadFixture(const std::string& name);

// Loads tests/fixtures/skeletons/<name>; a load error fails the calling test.
std::shared_ptr<const SkeletonData> LoadFixture(const std::string& name = "hero.json");
// Loads a document that must be valid.
std::shared_ptr<const SkeletonData> LoadText(std::string_view json);

// Collects what the runtime logs while it is alive.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::pair<LogLevel, std::string>> lines;
    bool Contains(std::string_view text) const;

private:
    LogHandler previous_;
};

std::string Describe(const AnimationEvent& event);

}  // namespace Brindlo::Engine::Skeletal::Testing

namespace Brindlo::Engine::Skeletal {
// Readable gtest output for entries: "walk#3.2", "<none>".
void PrintTo(const TrackEntry& entry, std::ostream* out);
}  // namespace Brindlo::Engine::Skeletal

namespace Brindlo::Engine::Skeletal::Testing {

struct EventRecorder {
    std::vector<std::string> log;
    AnimationListener Listener() {
        return [this](const AnimationEvent& e) { log.push_back(Describe(e)); };
    }
    int Count(std::string_view line) const;
};

inline Bone& BoneOf(Skeleton& skeleton, std::string_view name) {
    return Brindlo::Testing::Need(skeleton.FindBone(name), "bone " + std::string(name));
}

inline Slot& SlotOf(Skeleton& skeleton, std::string_view name) {
    return Brindlo::Testing::Need(skeleton.FindSlot(name), "slot " + std::string(name));
}

// Name of the slot's attachment, "-" when empty.
inline std::string AttachmentOf(Skeleton& skeleton, std::string_view slot) {
    const RegionAttachment* a = SlotOf(skeleton, slot).attachment;
    return a ? a->name : "-";
}

// Update then apply, the order a frame uses.
inline void Step(AnimationState& state, Skeleton& skeleton, float dt) {
    state.Update(dt);
    state.Apply(skeleton);
}

}  // namespace Brindlo::Engine::Skeletal::Testing
