// The press animation of buttons, the loading icon's spin and the seasonal switch.
#include <gtest/gtest.h>

#include <algorithm>

#include "Scripts/BaseButton/BaseButton.h"
#include "Scripts/Core/LoadingIcon.h"
#include "Scripts/GameManager.h"
#include "Scripts/UI/UiXMaxController.h"
#include "tests/Scripts/Popups/PopupTestSupport.h"

namespace Brindlo::Kestrun {
namespace {

class WidgetsTest : public PopupScene {
protected:
    void SetUp() override { Start(); }
};

// Counts the button's action.
class ActionProbe : public Engine::Component {
public:
    int runs = 0;
    void Run() { ++runs; }
    static void Describe(Engine::TypeBuilder<ActionProbe>& t) { t.Method("Run", &ActionProbe::Run); }
};

// `percent` is the size at full press relative to `rest`, the scale the button has before the
// click and must come back to.
struct PressCase {
    float percent;
    Engine::Vec3 rest;
};

TEST_F(WidgetsTest, ButtonGrowsShrinksThenRunsItsActionOnce) {
    engine().Types().Register<ActionProbe>("ActionProbe");
    // 110 is a plain growth, 120 starts from an uneven scale, and 90 shrinks the button instead of
    // growing it.
    for (PressCase c : {PressCase{110, {1, 1, 1}}, PressCase{120, {2, 0.5f, 1}}, PressCase{90, {1, 1, 1}}}) {
        SCOPED_TRACE(c.percent);
        auto* root = t->Instantiate(R"({ "name": "Btn", "components": [ { "type": "ActionProbe" },
            { "type": "BaseButton", "percentScale": )" + std::to_string(c.percent) + R"(, "isbtnSound": true,
              "completedAnimCallback": [ { "target": ".", "component": "ActionProbe", "method": "Run" } ] } ] })");
        ASSERT_TRUE(root);
        auto& button = *root->GetComponent<BaseButton>();
        auto& probe = *root->GetComponent<ActionProbe>();
        root->LocalScale() = c.rest;
        const double pressed = Now();
        button.ButtonClick();
        button.ButtonClick();  // during the animation: dropped
        float widest = 0;
        ASSERT_TRUE(RunUntil(
            [&] {
                // RunUntil asks its predicate before each frame, so this samples the scale all
                // along the press and keeps the largest.
                widest = std::max(widest, root->LocalScale().x);
                return probe.runs > 0;
            },
            1));
        EXPECT_NEAR(Now() - pressed, 0.1, 0.02);
        const float k = c.percent / 100;
        // With rest 2 and 120 percent the peak is 2.4. With rest 1 and 90 percent the button never
        // exceeds its rest, so the larger of 0.9 and 1 is expected.
        EXPECT_NEAR(widest, std::max(c.rest.x * k, c.rest.x), 1e-3f);
        EXPECT_EQ(probe.runs, 1);
        EXPECT_FALSE(button.isAnimRun);
        EXPECT_NEAR(root->LocalScale().x, c.rest.x, 1e-4f);
        EXPECT_NEAR(root->LocalScale().y, c.rest.y, 1e-4f);
        EXPECT_NEAR(root->LocalScale().z, c.rest.z, 1e-4f);
        // Runs far past the 0.1 s animation, so an action held back from the second click would
        // show up here.
        Run(0.5);
        EXPECT_EQ(probe.runs, 1);
    }
}

TEST_F(WidgetsTest, ButtonHiddenMidPressWorksAgainWhenShown) {
    auto* root = t->Instantiate(R"({ "name": "Btn", "components": [ { "type": "BaseButton", "isbtnSound": true } ] })");
    ASSERT_TRUE(root);
    auto& button = *root->GetComponent<BaseButton>();
    button.ButtonClick();
    // One frame puts the button inside its animation before it is hidden.
    t->Frame();
    root->SetActive(false);
    Run(0.5);
    root->SetActive(true);
    // Hiding must end the press and restore the scale; with the flag left set, the button would go
    // on dropping clicks as it does during a press.
    EXPECT_FALSE(button.isAnimRun);
    EXPECT_NEAR(root->LocalScale().x, 1, 1e-4f);
    button.ButtonClick();
    EXPECT_TRUE(button.isAnimRun);
}

TEST_F(WidgetsTest, LoadingIconSpinsClockwiseWhileShown) {
    auto* root = t->Instantiate(R"({ "name": "Loading", "active": false,
        "components": [ { "type": "LoadingIcon", "androidLoadingIcon": "Android", "iOSLoadingIcon": "Ios" } ],
        "children": [ { "name": "Android" }, { "name": "Ios" } ] })");
    ASSERT_TRUE(root);
    root->SetActive(true);
    auto& icon = *root->GetComponent<LoadingIcon>();
    EXPECT_TRUE(icon.androidLoadingIcon->ActiveSelf());
    EXPECT_FALSE(icon.iOSLoadingIcon->ActiveSelf());
    ASSERT_EQ(icon.loadingIcon.Get(), icon.androidLoadingIcon.Get());
    Run(0.5);
    // One turn takes 0.5 s, clockwise being negative z. The angle adds up instead of wrapping, so
    // 1.5 s give three turns, -1080. The tolerance of 15 degrees is about 0.02 s of spin.
    EXPECT_NEAR(icon.loadingIcon->LocalRotation().z, -360, 15);
    Run(1.0);  // the second turn goes on from the first
    EXPECT_NEAR(icon.loadingIcon->LocalRotation().z, -1080, 15);
    root->SetActive(false);
    EXPECT_FALSE(icon.tweener.IsActive());
    const float stopped = icon.loadingIcon->LocalRotation().z;
    // Half a second is a full turn, but as the angle doesn't wrap, a spin still running would read
    // about -1440 here, not the same value.
    Run(0.5);
    EXPECT_FLOAT_EQ(icon.loadingIcon->LocalRotation().z, stopped);
}

TEST_F(WidgetsTest, SeasonalSwitchFollowsTheGameAndSkipsMissingEntries) {
    for (bool xmax : {true, false}) {
        SCOPED_TRACE(xmax);
        GameManager::instance->isShowXMax = xmax;
        // Snow starts hidden and Tree shown, so in either pass one of them has to change. Tree and
        // Sun each follow a null, which must be passed over without ending the loop.
        auto* root = t->Instantiate(R"({ "name": "Deco",
            "components": [ { "type": "UiXMaxController", "ObjUiXmaxs": [ "Snow", null, "Tree" ],
                                                          "ObjNormals": [ null, "Sun" ] } ],
            "children": [ { "name": "Snow", "active": false }, { "name": "Tree", "active": true },
                          { "name": "Sun", "active": true } ] })");
        ASSERT_TRUE(root);
        t->Frame();
        EXPECT_EQ(root->Find("Snow")->ActiveSelf(), xmax);
        EXPECT_EQ(root->Find("Tree")->ActiveSelf(), xmax);
        EXPECT_EQ(root->Find("Sun")->ActiveSelf(), !xmax);
        // Called directly, the switch follows its argument, here the opposite of the game's flag.
        root->GetComponent<UiXMaxController>()->SetActiveGoUiXmax(!xmax);
        EXPECT_EQ(root->Find("Snow")->ActiveSelf(), !xmax);
        EXPECT_EQ(root->Find("Sun")->ActiveSelf(), xmax);
    }
}

}  // namespace
}  // namespace Brindlo::Kestrun
