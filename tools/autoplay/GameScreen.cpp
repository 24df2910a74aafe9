/*
 * Turns the state of the game's singletons into one answer: which screen is in front, with the
 * level, the stage and whether a win or fail popup is open. Overlays are asked first, then the
 * menu's popups in a fixed order, and the story is what remains when none of them claims the
 * screen. Separately, a search through a scene subtree finds a button by the method its click ends
 * up calling. Nothing is kept between calls, so each look reflects the moment it is made.
 */
#include "tools/autoplay/GameScreen.h"

#include "Scripts/BaseButton/BaseButton.h"
#include "Scripts/CrossAd/CrossAdManager.h"
#include "Scripts/GameControl/GamePlayController.h"
#include "Scripts/GameControl/LevelController.h"
#include "Scripts/GameManager.h"
#include "Scripts/UI/Menu.h"
#include "Scripts/UI/Popup/ChooseStagePopup.h"
#include "Scripts/UI/Popup/ComingSoonPopup.h"
#include "Scripts/UI/Popup/FailPopup.h"
#include "Scripts/UI/Popup/WinPopup.h"
#include "Scripts/UI/UILevelsPopup.h"
#include "Scripts/UI/UILoading.h"
#include "Scripts/Utils.h"
#include "platform/services/ad_mediation.h"
#include "platform/engine/ui/Button.h"
#include "platform/services/review.h"
#include "services/Overlays.h"

namespace Brindlo::Autoplay {

namespace {
using Kestrun::Menu;

// A popup reference that is not set counts as closed, so callers need no null check of their own.
template <class P>
bool IsOpen(const Engine::Ref<P>& popup) {
    const P* p = popup.Get();
    return p && p->IsOpening();
}

bool IsActive(const Engine::Ref<Engine::SceneObject>& object) { return object && object->ActiveInHierarchy(); }

// An open popup is not enough: while it is locked or its list is empty, this is false and the
// screen is decided by the later checks.
bool OptionsWaitForATap(const Menu& menu) {
    const auto* popup = menu.selectStagePopup.Get();
    return popup && popup->IsOpening() && !popup->IsLocked() && !popup->lstItemChoose.empty();
}

// The menu object can only count as waiting for the start tap in these two states; in others
// MenuScreen reports the story.
bool MenuTakesTheStartTap() {
    const auto* game = Kestrun::GameManager::instance.Get();
    return game && (game->currentState == Kestrun::GameState::StoryIntro ||
                    game->currentState == Kestrun::GameState::LevelIntro);
}

// Story as a result means that no overlay is up, and tells LookAtScreen to go on to the menu.
Screen OverlayScreen(const Engine::Engine& engine) {
    if (auto* ads = engine.Service<Services::IAdOverlay>(); ads && ads->Fullscreen()) return Screen::FullscreenAd;
    if (auto* review = engine.Service<Services::IReviewOverlay>(); review && review->Requested())
        return Screen::ReviewSheet;
    if (const auto* cross = Ads::CrossAdManager::instance.Get(); cross && cross->IsIntersUIShown())
        return Screen::CreativeOverlay;
    return Screen::Story;
}

// The order decides when several are open at once: a rating popup over the win popup gives Rating,
// and the win popup is reported only once the rating is closed.
Screen MenuScreen(const Menu& menu) {
    if (IsOpen(menu.comingSoonPopup)) return Screen::ComingSoon;
    if (IsOpen(menu.ratingPopup)) return Screen::Rating;
    if (IsOpen(menu.settingPopup)) return Screen::Settings;
    if (IsOpen(menu.levelPopup)) return Screen::LevelList;
    if (IsOpen(menu.failPopup)) return Screen::FailPopup;
    if (IsOpen(menu.winPopup)) return Screen::WinPopup;
    if (OptionsWaitForATap(menu)) return Screen::Options;
    if (const auto* loading = menu.gameLoadingPopup.Get(); loading && loading->Owner().ActiveInHierarchy())
        return Screen::Loading;
    // Comes after the popups, so an open popup is reported first even while the game waits for a
    // connection.
    if (const auto* play = Kestrun::GamePlayController::instance.Get();
        play && play->gameStatus == Kestrun::GameStatus::CheckInternet)
        return Screen::NoInternet;
    if (IsActive(menu.UIMenu) && MenuTakesTheStartTap())
        return menu.isPlayingAnimShow ? Screen::MenuEntrance : Screen::MainMenu;
    return Screen::Story;
}

bool Calls(const Engine::BoundEvent& event, std::string_view method) {
    for (const auto& binding : event.Bindings())
        if (binding.method && binding.method->name == method) return true;
    return false;
}

// Directly, or after its press animation (a BaseButton on the same object).
bool CallsMethod(const Engine::Ui::Button& button, std::string_view method) {
    if (Calls(button.onClick, method)) return true;
    // Both links must hold: the click has to run ButtonClick, and the callback after the animation
    // has to name the method. A BaseButton whose click is bound elsewhere does not count.
    auto* pressed = button.Owner().GetComponent<Kestrun::BaseButton>();
    return pressed && Calls(button.onClick, "ButtonClick") && Calls(pressed->completedAnimCallback, method);
}
}  // namespace

const char* ScreenName(Screen screen) {
    switch (screen) {
        case Screen::Loading: return "the loading screen";
        case Screen::FullscreenAd: return "a full-screen ad";
        case Screen::ReviewSheet: return "the review sheet";
        case Screen::CreativeOverlay: return "a creative level";
        case Screen::ComingSoon: return "the coming-soon popup";
        case Screen::Rating: return "the rating popup";
        case Screen::Settings: return "the settings popup";
        case Screen::LevelList: return "the level list";
        case Screen::FailPopup: return "the fail popup";
        case Screen::WinPopup: return "the win popup";
        case Screen::Options: return "the options";
        case Screen::MenuEntrance: return "the main menu coming in";
        case Screen::MainMenu: return "the main menu";
        case Screen::NoInternet: return "the no-internet notice (the game goes on once it is online)";
        case Screen::Story: return "the story playing";
    }
    // Reached only by a value outside the enumerators, as each of them returns above.
    return "?";
}

Situation LookAtScreen(Engine::Engine& engine) {
    Situation seen;
    if (const auto* play = Kestrun::GamePlayController::instance.Get(); play && play->currentLevel) {
        seen.levelId = play->currentLevel->levelId;
        const int stage = play->currentLevel->currentStageId;
        // The story's own stage id is mapped to -1, so that callers can test for a real stage with
        // >= 0.
        seen.stageId = stage == Kestrun::Utils::STORY_STAGE_ID ? -1 : stage;
    }
    const Menu* menu = Menu::instance.Get();
    if (menu) {
        // Read apart from the screen, which names just one thing: with an ad over the win popup,
        // screen is FullscreenAd and won is still true.
        seen.lost = IsOpen(menu->failPopup);
        seen.won = IsOpen(menu->winPopup);
    }
    seen.screen = OverlayScreen(engine);
    // Without a menu instance the game is taken to be loading, not playing its story.
    if (seen.screen == Screen::Story) seen.screen = menu ? MenuScreen(*menu) : Screen::Loading;
    return seen;
}

Engine::Ui::Button* ButtonCalling(const Engine::SceneObject& root, std::string_view method) {
    // An inactive object ends the search for its whole subtree, since nothing below it can be
    // active in the hierarchy.
    if (!root.ActiveInHierarchy()) return nullptr;
    if (auto* button = root.GetComponent<Engine::Ui::Button>();
        button && button->IsInteractable() && CallsMethod(*button, method))
        return button;
    // A button that does not match does not stop the search. Parents are tried before their
    // children and children in order, so the first match in that order wins.
    for (std::size_t i = 0; i < root.ChildCount(); ++i)
        if (auto* found = ButtonCalling(root.Child(i), method)) return found;
    return nullptr;
}

}  // namespace Brindlo::Autoplay
