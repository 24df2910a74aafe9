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
#include "tests/support/TempDir.h"

namespace {

using namespace Brindlo;
using Kestrun::GameState;

class MainSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        App::AppOptions options;
        options.dataDir = data.Path();
        options.resourcesDir = KESTRUN_RESOURCES;
        options.seed = 1;
        options.headless = true;
        app = std::make_unique<App::GameApp>(options);
        ASSERT_TRUE(app->Start()) << "the main scene did not start";
    }
    void TearDown() override { app.reset(); }

    Engine::Engine& E() { return app->GetEngine(); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) E().Frame(App::GameApp::FrameDelta);
    }
    // Runs frames until `done` holds, at most `seconds` of game time.
    bool WaitFor(const std::function<bool()>& done, double seconds) {
        const int frames = static_cast<int>(seconds * 60.0);
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    static Kestrun::GameManager* Game() { return Kestrun::GameManager::instance.Get(); }
    static Kestrun::LevelController* Level() {
        auto* play = Kestrun::GamePlayController::instance.Get();
        return play ? play->currentLevel.Get() : nullptr;
    }
    // The main scene is one root object, "Main"; paths below are from it.
    Engine::SceneObject* Find(const std::string& path) { return E().GetScene().Find("Main/" + path); }
    bool Active(const std::string& path) {
        auto* o = Find(path);
        return o && o->ActiveInHierarchy();
    }
    std::vector<Kestrun::ItemChooseButton*> Options() {
        std::vector<Kestrun::ItemChooseButton*> out;
        auto* popup = Find("UI/ChoosePopup");
        if (!popup || !popup->ActiveInHierarchy()) return out;
        for (std::size_t i = 0; i < popup->ChildCount(); ++i) {
            auto& child = popup->Child(i);
            if (!child.ActiveInHierarchy()) continue;
            if (auto* b = child.GetComponent<Kestrun::ItemChooseButton>()) out.push_back(b);
        }
        return out;
    }

    // From the loading screen to stage 1's options, tapping the menu on the way.
    void PlayToFirstOptions(Engine::Ui::UiDriver& driver) {
        ASSERT_TRUE(WaitFor([&] { return Active("UI/MainMenu") && Active("UI/MainMenu/StartText"); }, 40))
            << "the main menu never appeared";
        Step(90);
        ASSERT_TRUE(driver.ClickButton("Main/UI/MainMenu/TapArea")) << "the tap area could not be clicked";
        ASSERT_TRUE(WaitFor([&] { return Options().size() >= 2; }, 60)) << "stage 1's option buttons never appeared";
        Step(30);
    }
    Kestrun::ItemChooseButton* OptionOf(Kestrun::ClipType type) {
        for (auto* option : Options()) {
            auto* clip = option->chooseItem.clipControl.Get();
            if (clip && clip->clipType == type) return option;
        }
        return nullptr;
    }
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

    // Closes a fullscreen ad with its close button, as a player does between levels.
    void CloseAnyFullscreenAd() {
        auto* overlay = E().Service<Services::IAdOverlay>();
        auto view = overlay ? overlay->Fullscreen() : std::nullopt;
        if (view && view->format != Platform::AdFormat::Rewarded) overlay->RequestClose();
    }
    // From a level's main menu to its win popup, tapping the start and every right option.
    void PlayTheLevelToItsWin(Engine::Ui::UiDriver& driver, int level) {
        ASSERT_TRUE(WaitFor([&] {
            CloseAnyFullscreenAd();
            return Level() && Level()->LevelId() == level && Active("UI/MainMenu") && Active("UI/MainMenu/StartText");
        }, 90)) << "level " << level + 1 << "'s main menu never appeared";
        Step(90);
        ASSERT_TRUE(driver.ClickButton("Main/UI/MainMenu/TapArea")) << "the tap area could not be clicked";
        PassEveryStage(driver, static_cast<int>(Level()->lstStageController.size()), 90);
    }
    // Taps the right option of each of `stages` stages as it comes, then waits for the win popup;
    // every wait gives up after `frames` frames.
    void PassEveryStage(Engine::Ui::UiDriver& driver, int stages, int frames) {
        for (int stage = 0; stage < stages; ++stage) {
            ASSERT_TRUE(
                WaitFor([&] { return Options().size() >= 2 && Level() && Level()->currentStageId == stage; }, frames))
                << "stage " << stage + 1 << "'s options never appeared";
            Step(30);
            auto* right = OptionOf(Kestrun::ClipType::Pass);
            ASSERT_NE(right, nullptr) << "stage " << stage + 1 << " has no right option";
            ASSERT_TRUE(driver.Click(right->Owner())) << "stage " << stage + 1 << "'s right option could not be clicked";
            Step(10);
        }
        ASSERT_TRUE(WaitFor([&] { return Active("UI/WinPopup"); }, frames)) << "the win popup never appeared";
    }

    Testing::TempDir data;
    std::unique_ptr<App::GameApp> app;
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

// With the shipped remote values the rating is asked for once, over the win of level 6;
// the wins before it only lead on.
TEST_F(MainSceneTest, TheRatingPopupOpensOverTheWinOfLevelSixAndNotBefore) {
    Engine::Ui::UiDriver driver(E());
    for (int level = 0; level < 6; ++level) {
        SCOPED_TRACE("level " + std::to_string(level + 1));
        PlayTheLevelToItsWin(driver, level);
        if (HasFatalFailure()) return;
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
