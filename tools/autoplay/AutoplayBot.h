#pragma once
// The autoplay bot: once a frame it looks at the screen, decides as a player
// would, and taps. Taps go through the UI driver into the engine's input queue,
// so they are hit-tested like a finger (and recorded like any input); the bot
// reads game state only to know what it sees, and never calls the game flow.
// Full-screen ads are closed with the overlay's close button (a rewarded ad is
// watched to its end), the store's review sheet is dismissed.
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/ui/UiDriver.h"
#include "tools/autoplay/AutoplayOptions.h"
#include "tools/autoplay/GameScreen.h"

namespace Brindlo::Kestrun {
class ItemChooseButton;
class UILevelsPopup;
}  // namespace Brindlo::Kestrun

namespace Brindlo::Autoplay {

struct AutoplayReport {
    int levelsWanted = 0;
    int levelsWon = 0;
    int failsMade = 0;       // stages lost in the wanted levels
    int failsRecovered = 0;  // of those, stages later passed (or their level won)
    int taps = 0;
};

class AutoplayBot {
public:
    enum class Status { Playing, Done, Failed };

    // `lastLevel` (1-based) is already resolved against the levels the game ships.
    AutoplayBot(Engine::Engine& engine, AutoplayOptions options, int lastLevel);

    // Once a frame, after the frame has run: taps land at the next frame's input step.
    void Step();

    Status GetStatus() const { return status_; }
    // Why the bot gave up, naming level, stage and game time.
    const std::string& Failure() const { return failure_; }
    const AutoplayReport& Report() const { return report_; }
    const Situation& Seen() const { return seen_; }
    int FirstLevel() const { return options_.firstLevel; }
    int LastLevel() const { return lastLevel_; }

    // A player's pause before acting on a new screen, and before tapping again
    // when a tap changed nothing (game seconds).
    static constexpr double ReactionSeconds = 0.25;
    static constexpr double RetapSeconds = 1.0;
    static constexpr double LookAgainSeconds = 0.1;  // after a button that could not be reached

private:
    enum class Recovery { Continue, Restart };

    double Now() const;
    bool Counting(int levelId) const;
    int TargetLevel() const;
    bool Unlocked(int levelId) const;

    void Track(const Situation& seen);
    void OnStageChanged(const Situation& seen);
    void OnStageLost(const Situation& seen);
    void OnLevelWon(int levelId);
    void Recover(int levelId, int belowStage);
    void GiveUp(const std::string& what);
    std::string Where() const;

    void Act();
    void OnFullscreenAd();
    void OnReviewSheet();
    void OnCreativeOverlay();
    void OnRating();
    void OnClosablePopup(Engine::SceneObject* popup);
    void OnLevelList();
    void OnFailPopup();
    void OnWinPopup();
    void OnOptions();
    void OnMainMenu();
    Kestrun::ItemChooseButton* PickOption(const std::vector<Kestrun::ItemChooseButton*>& shown, bool& wrongOnPurpose);
    Recovery DecideRecovery();
    void ReachForEntry(const Engine::SceneObject& entry, const Kestrun::UILevelsPopup& list);
    bool ScrollTowards(const Engine::SceneObject& entry, const Engine::SceneObject& view);
    bool Tap(const Engine::SceneObject* object);
    void TapAt(Engine::Vec2 screen);
    void Touched();

    Engine::Engine& engine_;
    Engine::Ui::UiDriver driver_;
    // The bot's own choices, derived from the run's seed: drawing from the game's
    // source would change what the game draws, and a replay (which has no bot) would differ.
    Engine::Random choices_;
    AutoplayOptions options_;
    int lastLevel_;
    Status status_ = Status::Playing;
    std::string failure_;
    AutoplayReport report_;

    Situation seen_;
    bool seenAnything_ = false;
    double changedAt_ = 0;   // the situation last changed
    double nextTapAt_ = 0;
    std::set<int> levelsWon_;
    std::set<std::pair<int, int>> failedOnPurpose_;   // (level, stage) where a wrong option was taken
    std::vector<std::pair<int, int>> unrecovered_;    // (level, stage) lost and not passed since
    std::optional<Recovery> recovery_;                // for the fail popup that is open
    bool continueNext_ = true;                        // wrong mode alternates continue and restart
};

}  // namespace Brindlo::Autoplay
