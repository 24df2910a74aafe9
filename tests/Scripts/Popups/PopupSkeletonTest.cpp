// The popups on the engine's own UI skeletons (fixtures/popups/Skeletons/characters.json:
// "animation" of 1 s, "general/win3" and "general/win6", skins "Zeraz" and "Girl").
#include <gtest/gtest.h>

#include "Scripts/UI/Popup/FailPopup.h"
#include "Scripts/UI/Popup/WinPopup.h"
#include "platform/engine/skeleton/SkeletonAnimation.h"
#include "tests/Scripts/Popups/PopupTestSupport.h"

namespace Brindlo::Kestrun {
namespace {

// Uses the game's SkeletonGraphic binding in place of FakeSkeleton, so the tests read the playing
// animation and the skin from the engine's own state, not from recorded calls.
class PopupSkeletonTest : public PopupScene {
protected:
    void SetUp() override {
        auto options = PopupSceneOptions::FromResources(Testing::FixturesDir() / "popups");
        options.realSkeletons = true;
        Start(options);
        // engine() reads `t`, which Start creates, so this can't come earlier; it must still
        // precede LoadWithSkeleton, whose JSON names the SkeletonGraphic type.
        Engine::RegisterSkeletonTypes(engine().Types());
    }
    // A popup fixture with a SkeletonGraphic put in right after `at`.
    template <class C>
    C* LoadWithSkeleton(const std::string& name, const std::string& at, const std::string& before,
                        const std::string& after) {
        std::string json = ReadFixture(name);
        const auto pos = json.find(at);
        EXPECT_NE(pos, std::string::npos) << at;
        // EXPECT_NE records the failure but goes on, and npos would break the insert below; the
        // null result ends the test at its ASSERT_TRUE.
        if (pos == std::string::npos) return nullptr;
        // `before` and `after` fit the graphic into the JSON around it: the fail popup passes a
        // trailing comma to join an existing component array, the win popup opens and closes a new
        // one.
        json.insert(pos + at.size(), before + R"({ "type": "SkeletonGraphic", "skeletonData": "Skeletons/characters",
                                          "animationName": "", "loop": false })" + after);
        Engine::SceneObject* root = t->Instantiate(json);
        return root ? root->GetComponent<C>() : nullptr;
    }
};

TEST_F(PopupSkeletonTest, OfferFollowsTwoSecondsAfterTheGameOverAnimationEnds) {
    auto* popup = LoadWithSkeleton<FailPopup>(
        "FailPopup", R"({ "name": "GameOver", "active": false, "components": [ )", "", ", ");
    ASSERT_TRUE(popup);
    popup->OnOpenContinue(true);
    auto* graphic = popup->gameOverAnim->GetComponent<Engine::SkeletonGraphic>();
    ASSERT_TRUE(graphic && graphic->AnimationState());
    Run(0.2);
    EXPECT_EQ(popup->goAnimation, "animation");
    auto entry = graphic->AnimationState()->Current(0);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry.GetAnimation()->Name(), "animation");
    EXPECT_FALSE(entry.Loop());
    // 0.2 s have run already, so this stops at 2.95 s, shortly before the offer due at 3.1 s; the
    // wait below allows until 3.25 s.
    Run(0.1 + 1.0 + 1.85 - 0.2);  // the animation ends at 1.1 s; the offer waits 2 s more
    EXPECT_FALSE(popup->ParentContinue->ActiveSelf());
    ASSERT_TRUE(RunUntil([&] { return popup->ParentContinue->ActiveSelf(); }, 0.3));
    EXPECT_FALSE(popup->gameOverAnim->ActiveSelf());
}

TEST_F(PopupSkeletonTest, CharacterDancesAFoundVictoryInTheRescuedSkin) {
    auto* popup = LoadWithSkeleton<WinPopup>(
        "WinPopup", R"({ "name": "Character", "active": false)", R"(, "components": [ )", " ] ");
    ASSERT_TRUE(popup);
    // One popup serves both passes, so the second has to replace the skin left by the first.
    for (bool him : {false, true}) {
        popup->SetLevelData(0, him);
        popup->OnOpen();
        Run(0.8);
        auto* graphic = popup->characterSkeleton->GetComponent<Engine::SkeletonGraphic>();
        ASSERT_TRUE(graphic && graphic->Skeleton());
        EXPECT_EQ(graphic->Skeleton()->CurrentSkin().Name(), him ? "Zeraz" : "Girl");
        auto entry = graphic->AnimationState()->Current(0);
        ASSERT_TRUE(entry);
        const std::string& dance = entry.GetAnimation()->Name();
        EXPECT_TRUE(dance == "general/win3" || dance == "general/win6") << dance;
        EXPECT_TRUE(entry.Loop());
        popup->OnClose();
        t->Frame();
    }
    // Two openings still leave two names, so the dances must not be appended again; "animation",
    // which the data also has, stays out.
    EXPECT_EQ(popup->winAnimations, (std::vector<std::string>{"general/win3", "general/win6"}));
}

}  // namespace
}  // namespace Brindlo::Kestrun
