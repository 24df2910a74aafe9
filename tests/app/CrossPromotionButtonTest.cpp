// The promotion of the maker's other games waits for the end of the journey: its button
// comes to the main menu and the win popup only once level 40 has been won, with the
// remote switch on (the shipped stand-in server answers show_cross_ads_button = 1).
// Built only when the game ships 40 levels or more (tests/app/CMakeLists.txt).
#include <gtest/gtest.h>

#include <string>

#include "Scripts/CrossAd/CrossAdItemButton.h"
#include "Scripts/CrossAd/CrossAdManager.h"
#include "Scripts/Utils.h"
#include "tests/app/MainScene.h"

namespace {

using namespace Brindlo;

class CrossPromotion : public Testing::MainScene {
protected:
    // The button stands under `anchor` at its full size where a finger can reach it.
    bool ButtonShownOn(Engine::Ui::UiDriver& driver, const std::string& anchor) {
        auto* cross = Ads::CrossAdManager::instance.Get();
        auto* button = cross ? cross->crossAdsButton.Get() : nullptr;
        if (!button) return false;
        Engine::SceneObject& o = button->Owner();
        return o.Parent() == Find(anchor) && o.LocalScale().x >= button->maxScale - 0.01f &&
               driver.ReachablePoint(o).has_value();
    }
    bool ButtonAnywhere(Engine::Ui::UiDriver& driver) {
        return ButtonShownOn(driver, "UI/MainMenu/CrossAds") || ButtonShownOn(driver, "UI/WinPopup/CrossAds") ||
               ButtonShownOn(driver, "CrossPromotion");
    }
    // Waits out the button's delayed entrance (1.5 s, then 0.5 s of growth).
    void WaitOutTheEntrance() { Step(150); }
};

TEST_F(CrossPromotion, TheButtonShowsOnlyOnceLevelFortyIsWon) {
    const int levels = Testing::ShippedLevelCount();
    const int fortieth = Kestrun::Utils::MIN_LEVEL_SHOW_CROSS_ADS - 1;  // level 40's id
    ASSERT_GE(levels, fortieth + 1);
    // Level 39 is next: lastWin 37.
    StartGame(Testing::LevelRecord(fortieth - 1, fortieth - 1, fortieth - 2, levels));
    if (HasFatalFailure()) return;
    Engine::Ui::UiDriver driver(E());
    WaitForTheMenu();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Kestrun::Utils::has_show_cross_ads_button()) << "the remote switch is off";
    WaitOutTheEntrance();
    EXPECT_FALSE(ButtonAnywhere(driver)) << "shown on level 39's menu";

    // Winning level 39 (lastWin 38) is not enough, on its popup or on level 40's menu.
    PlayTheLevelToItsWin(driver, fortieth - 1);
    if (HasFatalFailure()) return;
    WaitOutTheEntrance();
    EXPECT_EQ(Game()->levelData.lastWin, fortieth - 1);
    EXPECT_FALSE(ButtonAnywhere(driver)) << "shown on level 39's win";
    ASSERT_TRUE(WaitFor([&] { return Active("UI/WinPopup/Buttons/Next"); }, 5)) << "no next button";
    ASSERT_TRUE(driver.ClickButton("Main/UI/WinPopup/Buttons/Next"));
    ASSERT_TRUE(WaitFor([&] {
        CloseAnyFullscreenAd();
        return Level() && Level()->LevelId() == fortieth && Active("UI/MainMenu/StartText");
    }, 60)) << "level 40's menu never appeared";
    WaitOutTheEntrance();
    EXPECT_FALSE(ButtonAnywhere(driver)) << "shown on level 40's menu with lastWin 38";

    // Level 40's win brings it, to the win popup and to every menu after.
    PlayTheLevelToItsWin(driver, fortieth);
    if (HasFatalFailure()) return;
    WaitOutTheEntrance();
    EXPECT_TRUE(ButtonShownOn(driver, "UI/WinPopup/CrossAds")) << "not shown on level 40's win";
    const bool last = levels == fortieth + 1;
    const std::string onward = last ? "Main/UI/WinPopup/Buttons/Restart" : "Main/UI/WinPopup/Buttons/Next";
    ASSERT_TRUE(WaitFor([&] { return Active(onward.substr(5)); }, 5)) << "no way on from level 40's win";
    ASSERT_TRUE(driver.ClickButton(onward));
    const int after = last ? 0 : fortieth + 1;
    ASSERT_TRUE(WaitFor([&] {
        CloseAnyFullscreenAd();
        return Level() && Level()->LevelId() == after && Active("UI/MainMenu/StartText");
    }, 60)) << "the menu after level 40 never appeared";
    WaitOutTheEntrance();
    EXPECT_TRUE(ButtonShownOn(driver, "UI/MainMenu/CrossAds")) << "not shown on the menu after level 40's win";
}

}  // namespace
