#pragma once
// What the bot sees: which screen is up (an ad, a popup, the options, the main
// menu, the story playing), the level and stage, and where the game's buttons are.
// It only reads game state; every action goes through taps.
#include <string_view>

#include "platform/engine.h"

namespace Brindlo::Engine::Ui {
class Button;
}

namespace Brindlo::Autoplay {

enum class Screen {
    Loading,        // the loading screen
    FullscreenAd,   // an interstitial, rewarded or app-open ad covers the game
    ReviewSheet,    // the store's rating sheet
    CreativeOverlay,  // a creative level plays under the promotion overlay
    ComingSoon,     // a level that does not exist was asked for
    Rating,         // the game's own star rating
    Settings,       // sound and music switches
    LevelList,      // the level list
    FailPopup,      // a stage was lost
    WinPopup,       // a level was won
    Options,        // the stage's options wait for a tap
    MenuEntrance,   // the main menu is coming in; taps are ignored meanwhile
    MainMenu,       // the main menu waits for the tap that starts the level
    NoInternet,     // the game waits for a connection before it goes on
    Story,          // a clip is playing; nothing to tap
};

const char* ScreenName(Screen screen);

struct Situation {
    Screen screen = Screen::Loading;
    int levelId = -1;  // 0-based; -1 while no level is in the scene
    int stageId = -1;  // 0-based; -1 before the first stage (the story, the level intro)
    bool lost = false;  // the fail popup is open (an ad may cover it)
    bool won = false;   // the win popup is open (an ad may cover it)
    bool operator==(const Situation&) const = default;
};

Situation LookAtScreen(Engine::Engine& engine);

// The first active, interactable button at or below `root` whose click calls the
// content operation `method` (as the scene binds it, e.g. "OnNoButtonClicked").
Engine::Ui::Button* ButtonCalling(const Engine::SceneObject& root, std::string_view method);

}  // namespace Brindlo::Autoplay
