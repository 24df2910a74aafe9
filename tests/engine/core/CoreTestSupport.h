#pragma once
// Shared helpers of the engine core tests: a headless engine on the virtual
// clock, a component that writes every hook it receives to a journal, a frame
// system that marks its phase, and a scratch folder.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/EngineOptions.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TempDir.h"

#include "platform/engine.h"

namespace Brindlo::Engine::Testing {

using Journal = std::vector<std::string>;

inline constexpr double FrameDelta = 1.0 / 60.0;

// Names table-driven cases after their `name` member.
struct CaseName {
    template <class P>
    std::string operator()(const ::testing::TestParamInfo<P>& info) const {
        return info.param.name;
    }
};

// Headless, preferences in memory, resources from the test fixtures.
inline EngineOptions HeadlessOptions() {
    EngineOptions options;
    options.seed = 7;
    return options;
}

// Writes "label.Hook" for each hook; `react` runs inside the hook afterwards.
class Probe : public Component {
public:
    Probe(Journal& journal, std::string label) : journal_(&journal), label_(std::move(label)) {}

    bool noteFrames = true;  // OnUpdate and OnFixedUpdate are noisy; tests opt out
    std::function<void(Probe&, std::string_view hook)> react;
    const std::string& Label() const { return label_; }

protected:
    void OnCreate() override { Note("OnCreate"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnStart() override { Note("OnStart"); }
    void OnUpdate() override {
        if (noteFrames) Note("OnUpdate");
    }
    void OnFixedUpdate() override {
        if (noteFrames) Note("OnFixedUpdate");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnFocus(bool hasFocus) override { Note(hasFocus ? "OnFocus(true)" : "OnFocus(false)"); }

private:
    void Note(std::string_view hook) {
        journal_->push_back(label_ + "." + std::string(hook));
        if (react) react(*this, hook);
    }
    Journal* journal_;
    std::string label_;
};

// Marks where in the frame its phase runs.
class MarkerSystem : public FrameSystem {
public:
    MarkerSystem(Journal& journal, std::string mark) : journal_(&journal), mark_(std::move(mark)) {}
    void Tick(Engine&) override { journal_->push_back(mark_); }

private:
    Journal* journal_;
    std::string mark_;
};

inline std::filesystem::path FixturesDir() { return Brindlo::Testing::FixturesDir(); }

using Brindlo::Testing::TempDir;

}  // namespace Brindlo::Engine::Testing
