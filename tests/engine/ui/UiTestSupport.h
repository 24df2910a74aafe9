#pragma once
// Shared set-up of the UI tests: a headless engine with the UI types and event
// system, a canvas whose units are screen pixels (no scaler), builders for
// rects, images and buttons placed by their bottom-left corner, and the draw
// walk the renderer does (hierarchy order, then sorted by canvas order).
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/engine/core/EngineOptions.h"
#include "platform/engine/core/Input.h"
#include "platform/engine/render/Render.h"
#include "platform/engine/ui/Ui.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Lookup.h"

namespace Brindlo::Engine::Ui::Testing {

inline constexpr double FrameDelta = 1.0 / 60.0;

struct CaseName {
    template <class P>
    std::string operator()(const ::testing::TestParamInfo<P>& info) const {
        return info.param.name;
    }
};

// gtest prints a case when it lists or fails a test; every row of a case table
// has a name. Test files bring this in with `using Testing::PrintTo;` next to
// their tables so lookup finds it.
template <class P>
    requires requires(const P& p) { p.name; }
void PrintTo(const P& param, std::ostream* os) {
    *os << param.name;
}

inline std::filesystem::path FixturesDir() { return Brindlo::Testing::FixturesDir(); }

inline EngineOptions Headless(int width = 1000, int height = 1000) {
    EngineOptions options;
    options.seed = 7;
    options.resourcesDir = FixturesDir();
    options.screenWidth = width;
    options.screenHeight = height;
    return options;
}

// The renderer's walk, for tests that cannot link it: every active, enabled
// Renderable in hierarchy order, then screen commands sorted by layer and order.
inline void CollectFrom(const SceneObject& o, DrawList& out) {
    if (!o.ActiveInHierarchy()) return;
    for (std::size_t i = 0; i < o.ComponentCount(); ++i) {
        const Component& c = o.ComponentAt(i);
        if (auto* r = dynamic_cast<const Renderable*>(&c); r && c.IsActiveAndEnabled()) r->CollectDraws(out);
    }
    for (std::size_t i = 0; i < o.ChildCount(); ++i) CollectFrom(o.Child(i), out);
}

inline DrawList DrawScene(const Scene& scene) {
    DrawList list;
    for (std::size_t i = 0; i < scene.RootCount(); ++i) CollectFrom(scene.Root(i), list);
    std::stable_sort(list.commands.begin(), list.commands.end(), [](const DrawCommand& a, const DrawCommand& b) {
        return a.sortingLayer != b.sortingLayer ? a.sortingLayer < b.sortingLayer : a.sortingOrder < b.sortingOrder;
    });
    return list;
}

class UiTest : public ::testing::Test {
protected:
    explicit UiTest(int width = 1000, int height = 1000)
        : engine(Headless(width, height)), events(InstallEvents(engine)), ui(engine) {}

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) engine.Frame(FrameDelta);
    }
    Scene& GetScene() { return engine.GetScene(); }

    SceneObject& AddCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        SceneObject& o = engine.GetScene().CreateObject(name);
        o.AddComponent<RectTransform>();
        o.AddComponent<Canvas>().sortingOrder = sortingOrder;
        return o;
    }
    // A rect at `r` (x, y from the parent's bottom-left corner, in UI units).
    SceneObject& AddRect(SceneObject& parent, const std::string& name, Rect r) {
        SceneObject& o = engine.GetScene().CreateObject(name, &parent);
        auto& rect = o.AddComponent<RectTransform>();
        rect.anchorMin = rect.anchorMax = {0, 0};
        rect.pivot = {0, 0};
        rect.anchoredPosition = {r.x, r.y};
        rect.sizeDelta = {r.width, r.height};
        return o;
    }
    Image& AddImage(SceneObject& parent, const std::string& name, Rect r) {
        return AddRect(parent, name, r).AddComponent<Image>();
    }
    Button& AddButton(SceneObject& parent, const std::string& name, Rect r) {
        SceneObject& o = AddRect(parent, name, r);
        o.AddComponent<Image>();
        return o.AddComponent<Button>();
    }

    Engine engine;
    UiEventSystem& events;
    UiDriver ui;

private:
    static UiEventSystem& InstallEvents(Engine& e) {
        RegisterUiTypes(e.Types());
        return UiEventSystem::Install(e);
    }
};

// A component or referenced object the test set up itself; a missing one fails the test.
template <class T>
T& Need(T* p) {
    return Brindlo::Testing::Need(p, "what the test set up");
}

inline void ExpectRectNear(const Rect& actual, const Rect& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

}  // namespace Brindlo::Engine::Ui::Testing
