// Plays the shipped main scene with the shipped levels, headless, through real taps:
// loading screen, level 1's story intro, the main menu, the story action, the first
// stage's options, the right option leading on to stage 2, and the rating offered
// after level 6.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Ads/AdManagerFactory.h"
#include "Scripts/GameConfig/RemoteConfigsManager.h"
#include "Scripts/GameControl/ClipController.h"
#include "Scripts/GameControl/GamePlayController.h"
#include "Scripts/GameControl/LevelController.h"
#include "Scripts/GameManager.h"
#include "Scripts/Misc/SectionSettings.h"
#include "Scripts/Core/LoadingIcon.h"
#include "Scripts/UI/Menu.h"
#include "Scripts/UI/Popup/RatingPopup.h"
#include "Scripts/UI/Popup/ChooseStagePopup.h"
#include "Scripts/UI/Popup/ItemChooseButton.h"
#include "compose/GameApp.h"
#include "platform/services/ad_mediation.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/render/Render.h"
#include "platform/engine/particles/Particles.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UiDriver.h"
#include "services/Overlays.h"
#include "tests/app/MainScene.h"

namespace {

using namespace Brindlo;
using Kestrun::GameState;

class MainSceneTest : public Testing::MainScene {
protected:
    void SetUp() override { StartGame(); }

    // Every shown option lies fully on the screen.
    void ExpectOptionsOnScreen() {
        auto* scaler = Find("UI");
        ASSERT_NE(scaler, nullptr);
        for (auto* option : Options()) {
            auto* rect = option->Owner().GetComponent<Engine::Ui::RectTransform>();
            ASSERT_NE(rect, nullptr);
            auto c = Engine::Ui::UiDriver::ScreenCenterOf(*rect);
            EXPECT_GT(c.x, 0);
            EXPECT_LT(c.x, E().ScreenWidth());
            EXPECT_GT(c.y, 0);
            EXPECT_LT(c.y, E().ScreenHeight());
        }
    }

    // A popup that celebrates: soon after it shows, its effects have particles in
    // the air, drawn over the popup's own backdrop.
    void ExpectCelebration(const std::string& popupPath) {
        auto* popup = Find(popupPath);
        ASSERT_NE(popup, nullptr);
        auto inTheAir = [&] {
            std::vector<Engine::ParticleEmitter*> emitters;
            popup->GetComponentsInChildren(emitters);
            std::size_t n = 0;
            for (auto* e : emitters) n += e->ParticleCount();
            return n;
        };
        ASSERT_TRUE(WaitFor([&] { return inTheAir() > 20; }, 1.5)) << "nothing celebrates on " << popupPath;
        Engine::DrawList backdrop, list;
        popup->GetComponent<Engine::Ui::Image>()->CollectDraws(backdrop);
        ASSERT_EQ(backdrop.commands.size(), 1u);
        Engine::BuildDrawList(E().GetScene(), E().ScreenWidth(), E().ScreenHeight(), list);
        auto at = [&](auto&& match) {
            auto it = std::find_if(list.commands.begin(), list.commands.end(), match);
            return it == list.commands.end() ? -1 : static_cast<int>(it - list.commands.begin());
        };
        const int backdropAt = at([&](const Engine::DrawCommand& c) {
            return c.texture == backdrop.commands[0].texture && c.vertices.size() == 4 &&
                   c.vertices[2].position == backdrop.commands[0].vertices[2].position;
        });
        const int particlesAt = at([](const Engine::DrawCommand& c) { return c.texture.starts_with("Art/Effects/"); });
        ASSERT_GE(backdropAt, 0);
        EXPECT_GT(particlesAt, backdropAt) << "the celebration is drawn under its popup";
    }
};

TEST_F(MainSceneTest, LoadingStoryMenuTapAndTheRightOptionReachStageTwo) {
    // The loading screen is up first, then goes away on its own.
    ASSERT_TRUE(WaitFor([&] { return Find("UI/Loading") != nullptr; }, 0.5)) << "no loading screen";
    ASSERT_TRUE(WaitFor([&] { return Find("UI/Loading") == nullptr; }, 8)) << "the loading screen never ended";

    // Level 1 is current and its story intro plays.
    ASSERT_TRUE(WaitFor([&] { return Level() != nullptr; }, 2)) << "no level was started";
    EXPECT_EQ(Level()->LevelId(), 0);
    ASSERT_TRUE(WaitFor([&] { return Game() && Game()->currentState == GameState::StoryIntro; }, 2))
        << "the story intro did not start";

    // The story intro ends with the main menu waiting for a tap.
    ASSERT_TRUE(WaitFor([&] { return Active("UI/MainMenu") && Active("UI/MainMenu/StartText"); }, 30))
        << "the main menu never appeared after the story intro";
    Step(90);  // the menu's entrance

    Engine::Ui::UiDriver driver(E());
    ASSERT_TRUE(driver.ClickButton("Main/UI/MainMenu/TapArea")) << "the tap area of the main menu could not be clicked";

    // The story action plays, the level intro follows, stage 1 shows its options.
    ASSERT_TRUE(WaitFor([&] { return !Active("UI/MainMenu"); }, 3)) << "the tap did not leave the main menu";
    ASSERT_TRUE(WaitFor([&] { return Options().size() >= 2; }, 60)) << "stage 1's option buttons never appeared";
    ASSERT_NE(Level(), nullptr);
    EXPECT_EQ(Level()->currentStageId, 0);
    Step(30);  // let the options settle

    Kestrun::ItemChooseButton* right = nullptr;
    for (auto* option : Options()) {
        auto* clip = option->chooseItem.clipControl.Get();
        if (clip && clip->clipType == Kestrun::ClipType::Pass) right = option;
    }
    ASSERT_NE(right, nullptr) << "no option of stage 1 plays a Pass clip";
    ASSERT_TRUE(driver.Click(right->Owner())) << "the right option could not be clicked";

    ASSERT_TRUE(WaitFor([&] { return Level() && Level()->currentStageId == 1; }, 60))
        << "the pass clip did not lead to stage 2";
    ASSERT_TRUE(WaitFor([&] { return Options().size() >= 2; }, 60)) << "stage 2's option buttons never appeared";
    EXPECT_FALSE(Active("UI/FailPopup"));
}

TEST_F(MainSceneTest, MenuButtonsPressBeforeTheyActAndThePopupsAndWidgetsAreInPlace) {
    ASSERT_TRUE(WaitFor([&] { return Active("UI/MainMenu") && Active("UI/MainMenu/StartText"); }, 40));
    Step(90);  // the menu's entrance
    Engine::Ui::UiDriver driver(E());
    auto* settings = Find("UI/MainMenu/Settings");
    ASSERT_TRUE(driver.Click(*settings));
    Step(2);
    // The press animation first: the button grows, the popup is not open yet.
    EXPECT_GT(settings->LocalScale().x, 1.0f);
    EXPECT_FALSE(Active("UI/Settings"));
    Step(6);
    EXPECT_TRUE(Active("UI/Settings")) << "the settings popup did not open after the press";
    EXPECT_FLOAT_EQ(settings->LocalScale().x, 1.0f);

    // The rating popup, the loading icon and the seasonal switch are where the game reaches them.
    auto* menu = Kestrun::Menu::instance.Get();
    ASSERT_NE(menu->ratingPopup.Get(), nullptr) << "no rating popup: no rating offer, no review request";
    auto* rating = dynamic_cast<Kestrun::RatingPopup*>(menu->ratingPopup.Get());
    ASSERT_NE(rating, nullptr);
    EXPECT_EQ(rating->ListButton.size(), 5u);
    EXPECT_NE(Find("UI/FailPopup/Continue/Watch/Loading")->GetComponent<Kestrun::LoadingIcon>(), nullptr);
    EXPECT_TRUE(Find("UI/MainMenu/Logo/XmasHat")->ActiveSelf()) << "the seasonal decoration follows isShowXMax";
}

TEST_F(MainSceneTest, TheBannerLoadedDuringLoadingWaitsForTheLoadingScreenToEnd) {
    auto& ads = Ads::AdManagerFactory::GetAdManager();
    auto* overlay = E().Service<Services::IAdOverlay>();
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(WaitFor([&] { return ads.IsBannerAvailable(); }, 2.5)) << "the banner did not load during loading";
    Step(5);
    ASSERT_FALSE(Kestrun::Menu::instance->IsLoadingFinished());
    EXPECT_FALSE(overlay->Banner()) << "no banner over the loading screen";
    ASSERT_TRUE(WaitFor([&] { return Kestrun::Menu::instance->IsLoadingFinished(); }, 3));
    Step(2);
    EXPECT_TRUE(overlay->Banner()) << "the banner shows once the level starts";
}

TEST_F(MainSceneTest, AWrongOptionShowsTheFailPopup) {
    Engine::Ui::UiDriver driver(E());
    PlayToFirstOptions(driver);
    if (HasFatalFailure()) return;
    ExpectOptionsOnScreen();
    auto* wrong = OptionOf(Kestrun::ClipType::Fail);
    ASSERT_NE(wrong, nullptr) << "stage 1 has no wrong option";
    ASSERT_TRUE(driver.Click(wrong->Owner())) << "the wrong option could not be clicked";
    ASSERT_TRUE(WaitFor([&] { return Active("UI/FailPopup"); }, 60)) << "the fail popup never appeared";
}

TEST_F(MainSceneTest, ThreeRightOptionsWinTheLevelAndNextStartsLevelTwo) {
    Engine::Ui::UiDriver driver(E());
    PlayToFirstOptions(driver);
    if (HasFatalFailure()) return;
    PassEveryStage(driver, 3, 60);
    if (HasFatalFailure()) return;
    ExpectCelebration("UI/WinPopup");
    ASSERT_TRUE(WaitFor([&] { return Active("UI/WinPopup/Buttons/Next"); }, 15)) << "the win popup offered no next button";
    Step(60);
    ASSERT_TRUE(driver.ClickButton("Main/UI/WinPopup/Buttons/Next")) << "the next button could not be clicked";
    ASSERT_TRUE(WaitFor([&] { return Level() && Level()->LevelId() == 1; }, 20)) << "level 2 did not start";
}

// With the shipped remote values (the built-in defaults) the rating is asked for once,
// over the win of level 6; the wins before it only lead on.
TEST_F(MainSceneTest, TheRatingPopupOpensOverTheWinOfLevelSixAndNotBefore) {
    Engine::Ui::UiDriver driver(E());
    for (int level = 0; level < 6; ++level) {
        SCOPED_TRACE("level " + std::to_string(level + 1));
        PlayTheLevelToItsWin(driver, level);
        if (HasFatalFailure()) return;
        // The fetch is in long before the first win: this is the server's answer.
        ASSERT_EQ(Config::RemoteConfigsManager::Instance().rateLevel, Config::RemoteConfigsManager::AndroidRateLevelValue)
            << "the shipped remote configuration no longer answers the default rating level";
        Step(150);  // past the moment the win popup offers the rating
        EXPECT_EQ(Active("UI/Rating"), level == 5);
        if (level == 5) break;
        ASSERT_TRUE(WaitFor([&] { return Active("UI/WinPopup/Buttons/Next"); }, 15)) << "no next button";
        Step(60);
        ASSERT_TRUE(driver.ClickButton("Main/UI/WinPopup/Buttons/Next")) << "the next button could not be clicked";
    }
    EXPECT_TRUE(Kestrun::SectionSettings::HasRate()) << "the rating popup would be offered again";

    // The top star thanks the player, and the popup goes away by itself.
    auto* rating = dynamic_cast<Kestrun::RatingPopup*>(Kestrun::Menu::instance->ratingPopup.Get());
    ASSERT_NE(rating, nullptr);
    Step(60);  // its entrance
    ASSERT_TRUE(driver.Click(*rating->ListButton.back())) << "the top star could not be tapped";
    ASSERT_TRUE(WaitFor([&] { return rating->ContentGoThankyou->ActiveInHierarchy(); }, 3)) << "no thank-you";
    EXPECT_TRUE(WaitFor([&] { return !Active("UI/Rating"); }, 5)) << "the rating popup stayed open";
}

TEST_F(MainSceneTest, TheKeyboardPlaysTheStoryPicksOptionsAndLeavesFromTheMenu) {
    auto press = [&](Engine::Key key) {
        E().Input().QueueKey({key, true});
        E().Input().QueueKey({key, false});
        Step();
    };
    ASSERT_TRUE(WaitFor([&] { return Active("UI/MainMenu") && Active("UI/MainMenu/StartText"); }, 40));
    Step(90);
    press(Engine::Key::Enter);  // the main tap
    ASSERT_TRUE(WaitFor([&] { return Options().size() >= 2; }, 60)) << "Enter did not start the story action";
    Step(30);
    auto* choice = Kestrun::Menu::instance->selectStagePopup.Get();
    const auto& shown = choice->ShownItems();
    std::size_t right = 0;
    while (right < shown.size() && shown[right].clipControl->clipType != Kestrun::ClipType::Pass) ++right;
    ASSERT_LT(right, shown.size());
    press(static_cast<Engine::Key>(static_cast<int>(Engine::Key::Digit1) + static_cast<int>(right)));
    ASSERT_TRUE(WaitFor([&] { return Level() && Level()->currentStageId == 1; }, 60)) << "the digit did not pick the option";

    E().Input().QueueKey({Engine::Key::Escape, true});
    Step();
    EXPECT_FALSE(E().QuitRequested());  // not from the game view
}

TEST_F(MainSceneTest, EscapeOnTheMainMenuLeavesTheGame) {
    ASSERT_TRUE(WaitFor([&] { return Active("UI/MainMenu") && Active("UI/MainMenu/StartText"); }, 40));
    EXPECT_FALSE(E().QuitRequested());
    E().Input().QueueKey({Engine::Key::Escape, true});
    Step();
    EXPECT_TRUE(E().QuitRequested());
}

}  // namespace
