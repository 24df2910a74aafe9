/*
 * Plays the game by turning each frame's view of the screen into at most a few input attempts.
 * Step first feeds the new situation to Track, which notes wins, losses and recoveries and may end
 * the run, and then, once the stall check and the pauses have passed, hands over to Act, which
 * picks a handler by screen. The handlers share the last seen situation, the set of levels won and
 * two timestamps: when the screen last changed and when the next tap is allowed. Once the status
 * leaves Playing, Step does nothing more.
 */
#include "tools/autoplay/AutoplayBot.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "Scripts/CrossAd/CrossAdManager.h"
#include "Scripts/GameControl/ClipController.h"
#include "Scripts/Level/LevelManager.h"
#include "Scripts/UI/Menu.h"
#include "Scripts/UI/Popup/ChooseStagePopup.h"
#include "Scripts/UI/Popup/FailPopup.h"
#include "Scripts/UI/Popup/ItemChooseButton.h"
#include "Scripts/UI/Popup/RatingPopup.h"
#include "Scripts/UI/Popup/WinPopup.h"
#include "Scripts/UI/UILevelItem.h"
#include "Scripts/UI/UILevelsPopup.h"
#include "platform/engine/core/Random.h"
#include "platform/services/ad_mediation.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/services/review.h"
#include "services/Overlays.h"

namespace Brindlo::Autoplay {

namespace {
using Kestrun::ClipType;
using Kestrun::ItemChooseButton;
using Kestrun::Menu;

// Passes null through, so a button lookup that found nothing can go straight into Tap, which
// accepts null.
Engine::SceneObject* ObjectOf(Engine::Component* component) { return component ? &component->Owner() : nullptr; }

bool IsActive(const Engine::SceneObject* object) { return object && object->ActiveInHierarchy(); }

// The walk starts at the object itself, so an object counts as within itself.
bool IsWithin(const Engine::SceneObject& object, const Engine::SceneObject& ancestor) {
    for (const Engine::SceneObject* o = &object; o; o = o->Parent())
        if (o == &ancestor) return true;
    return false;
}

// An option whose clip is gone counts as not passing.
bool Passes(const ItemChooseButton* option) {
    const auto* clip = option->chooseItem.clipControl.Get();
    return clip && clip->clipType == ClipType::Pass;
}

// Options that are hidden or have no clip are left out, so the result may be empty; callers must
// handle that before picking from it.
std::vector<ItemChooseButton*> ShownOptions(const Kestrun::ChooseStagePopup& popup) {
    std::vector<ItemChooseButton*> shown;
    for (const auto& option : popup.lstItemChoose)
        if (option && option->Owner().ActiveInHierarchy() && option->chooseItem.clipControl)
            shown.push_back(option.Get());
    return shown;
}

std::string Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", seconds);
    return text;
}
}  // namespace

// The bot's random source is seeded from the engine's seed mixed with a constant, so the same run
// seed gives the same choices while the two sources stay separate.
AutoplayBot::AutoplayBot(Engine::Engine& engine, AutoplayOptions options, int lastLevel)
    : engine_(engine),
      driver_(engine),
      choices_(engine.Rng().Seed() ^ 0x6b657374'72756eULL),
      options_(options),
      lastLevel_(lastLevel) {
    // Both ends count: levels 3 to 5 make 5 - 3 + 1 = 3. A range that ends before it starts gives
    // 0 rather than a negative number.
    report_.levelsWanted = std::max(0, lastLevel_ - options_.firstLevel + 1);
}

// The one clock behind the stall limit, the pauses and the times in failure messages, so they can
// be compared with each other.
double AutoplayBot::Now() const { return engine_.Time().unscaledTime; }

// Level ids start at 0 while the options count from 1, so id 2 is level 3. An id of -1, before any
// level, falls outside the range.
bool AutoplayBot::Counting(int levelId) const {
    return levelId + 1 >= options_.firstLevel && levelId + 1 <= lastLevel_;
}

// The first wanted level not won yet (0-based).
int AutoplayBot::TargetLevel() const {
    // With a first level of 3 and ids 2 and 3 won, this steps from 2 to 4. Only ids inside the
    // wanted range enter the set, so the result is at most one past the last wanted level.
    int target = options_.firstLevel - 1;
    while (levelsWon_.count(target)) ++target;
    return target;
}

// A level in progress counts as open. A missing level manager or an unknown id gives false, and
// callers then play on or close the list instead of looking for an entry.
bool AutoplayBot::Unlocked(int levelId) const {
    const auto* levels = Kestrun::LevelManager::instance.Get();
    if (!levels) return false;
    for (const auto& level : levels->Levels())
        if (level.id == levelId) return level.unlocked || level.inProgress;
    return false;
}

// ---- watching ------------------------------------------------------------------------

void AutoplayBot::Step() {
    if (status_ != Status::Playing) return;
    Track(LookAtScreen(engine_));
    // Track can finish or fail the run, and no tap may follow that.
    if (status_ != Status::Playing) return;
    // Only a changed situation moves this clock. Taps that have no effect do not, so a bot that
    // keeps tapping a dead button still stalls.
    if (Now() - changedAt_ > options_.stallSeconds) {
        GiveUp("stalled: nothing changed for " + Seconds(options_.stallSeconds) + " (on screen: " +
               ScreenName(seen_.screen) + ")");
        return;
    }
    // Two waits must both be over: a screen that changed at 10.0 s is acted on from 10.25 s, and a
    // tap on it at 10.25 s is not repeated before 11.25 s.
    if (Now() - changedAt_ < ReactionSeconds || Now() < nextTapAt_) return;
    Act();
}

// Works on edges: each event compares the new situation with the one before, so a loss or win that
// stays on screen for many frames is counted once. On the very first look there is nothing to
// compare with, so a loss or win already showing counts as new.
void AutoplayBot::Track(const Situation& seen) {
    if (seenAnything_ && seen == seen_) return;
    const Situation before = std::exchange(seen_, seen);
    const bool first = !std::exchange(seenAnything_, true);
    changedAt_ = Now();
    // A new situation cancels the wait left by the last tap; only the reaction pause still
    // applies.
    nextTapAt_ = 0;
    // A stage change counts only within one level, since stage numbers of two different levels
    // cannot be compared.
    if (!first && seen.levelId == before.levelId && seen.stageId != before.stageId) OnStageChanged(seen);
    if (seen.lost && (first || !before.lost)) OnStageLost(seen);
    if (seen.won && (first || !before.won)) OnLevelWon(seen.levelId);
    if (seen.screen == Screen::ComingSoon && (first || before.screen != Screen::ComingSoon))
        GiveUp("cannot go on: the game has no level " + std::to_string(TargetLevel() + 1) +
               " to start (the coming-soon popup opened)");
}

// Reaching stage 2 shows that stages 0 and 1 were passed, but says nothing about stage 2 itself.
// Going back to stage 0 after a restart proves nothing, so it is skipped.
void AutoplayBot::OnStageChanged(const Situation& seen) {
    if (seen.stageId > 0) Recover(seen.levelId, seen.stageId);
}

void AutoplayBot::OnStageLost(const Situation& seen) {
    // Cleared even for levels outside the range, so the popup that follows gets a decision of its
    // own and not the one from the loss before.
    recovery_.reset();
    if (!Counting(seen.levelId)) return;
    ++report_.failsMade;
    unrecovered_.emplace_back(seen.levelId, seen.stageId);
}

// The largest int as the limit settles the losses at all stages of the level. The set's insert
// then reports whether this win is new, so winning a level again does not raise the count.
void AutoplayBot::OnLevelWon(int levelId) {
    Recover(levelId, std::numeric_limits<int>::max());
    if (!Counting(levelId) || !levelsWon_.insert(levelId).second) return;
    ++report_.levelsWon;
    if (report_.levelsWon >= report_.levelsWanted) status_ = Status::Done;
}

// The matching losses are counted before the erase, while the old end is still there. With losses
// at stages 0, 1 and 3 of one level and a limit of 2, two are counted as recovered and the one at
// stage 3 stays.
void AutoplayBot::Recover(int levelId, int belowStage) {
    auto recovered = [&](const std::pair<int, int>& lost) { return lost.first == levelId && lost.second < belowStage; };
    const auto end = std::remove_if(unrecovered_.begin(), unrecovered_.end(), recovered);
    report_.failsRecovered += static_cast<int>(unrecovered_.end() - end);
    unrecovered_.erase(end, unrecovered_.end());
}

// Ids are shown counted from 1: level id 2 and stage id 0 read as "level 3, stage 1". A negative
// id means that level or stage has not begun.
std::string AutoplayBot::Where() const {
    std::string where = seen_.levelId >= 0 ? "level " + std::to_string(seen_.levelId + 1) : "before the first level";
    if (seen_.levelId >= 0)
        where += seen_.stageId >= 0 ? ", stage " + std::to_string(seen_.stageId + 1) : ", before the first stage";
    return where + ", at " + Seconds(Now()) + " of game time";
}

void AutoplayBot::GiveUp(const std::string& what) {
    status_ = Status::Failed;
    failure_ = Where() + ": " + what;
}

// ---- acting --------------------------------------------------------------------------

void AutoplayBot::Act() {
    // May be null while there is no menu; the handlers check for it themselves.
    Menu* menu = Menu::instance.Get();
    switch (seen_.screen) {
        case Screen::FullscreenAd: return OnFullscreenAd();
        case Screen::ReviewSheet: return OnReviewSheet();
        case Screen::CreativeOverlay: return OnCreativeOverlay();
        case Screen::Rating: return OnRating();
        case Screen::Settings: return OnClosablePopup(menu ? ObjectOf(menu->settingPopup.Get()) : nullptr);
        case Screen::LevelList: return OnLevelList();
        case Screen::FailPopup: return OnFailPopup();
        case Screen::WinPopup: return OnWinPopup();
        case Screen::Options: return OnOptions();
        case Screen::MainMenu: return OnMainMenu();
        // Nothing to tap here, so the bot waits and the stall limit still runs. The coming-soon
        // popup has normally ended the run in Track already.
        case Screen::ComingSoon:
        case Screen::Loading:
        case Screen::MenuEntrance:
        case Screen::NoInternet:
        case Screen::Story: return;
    }
}

void AutoplayBot::OnFullscreenAd() {
    auto* overlay = engine_.Service<Services::IAdOverlay>();
    auto view = overlay ? overlay->Fullscreen() : std::nullopt;
    // A rewarded ad closed early grants nothing: it is watched until it ends by itself.
    if (!view || view->format == Platform::AdFormat::Rewarded) return;
    // Asks the overlay directly instead of going through the UI driver, so it is not counted as a
    // tap; Touched still spaces the requests a second apart.
    overlay->RequestClose();
    Touched();
}

// A creative level plays itself; the player leaves it with the overlay's close button.
void AutoplayBot::OnCreativeOverlay() {
    const auto* cross = Ads::CrossAdManager::instance.Get();
    const auto* overlay = cross ? cross->intersUI.Get() : nullptr;
    if (auto* close = overlay ? ButtonCalling(*overlay, "OnClickCloseIntersCrossAds") : nullptr) Tap(&close->Owner());
}

void AutoplayBot::OnReviewSheet() {
    if (auto* review = engine_.Service<Services::IReviewOverlay>()) {
        review->Dismiss();
        Touched();
    }
}

void AutoplayBot::OnRating() {
    Menu* menu = Menu::instance.Get();
    auto* rating = menu ? dynamic_cast<Kestrun::RatingPopup*>(menu->ratingPopup.Get()) : nullptr;
    if (!rating) return;
    // A player who got this far likes the game: the top star.
    for (auto star = rating->ListButton.rbegin(); star != rating->ListButton.rend(); ++star)
        if (IsActive(star->Get()) && Tap(star->Get())) return;
    // Reached when no active star took the tap; the popup is then closed so that the run can go
    // on.
    OnClosablePopup(&rating->Owner());
}

void AutoplayBot::OnClosablePopup(Engine::SceneObject* popup) {
    if (popup) Tap(ObjectOf(ButtonCalling(*popup, "OnClose")));
}

void AutoplayBot::OnLevelList() {
    Menu* menu = Menu::instance.Get();
    Kestrun::UILevelsPopup* list = menu ? menu->levelPopup.Get() : nullptr;
    if (!list) return;
    const int target = TargetLevel();
    Engine::SceneObject* entries = list->contentContainer.Get();
    // The list is of use only when it leads to another level that is open. If the wanted level is
    // already current or still locked, closing the list brings back the screen behind it.
    if (seen_.levelId == target || !Unlocked(target) || !entries) return OnClosablePopup(&list->Owner());
    for (std::size_t i = 0; i < entries->ChildCount(); ++i) {
        auto& entry = entries->Child(i);
        auto* item = entry.GetComponent<Kestrun::UILevelItem>();
        // Entries are matched by the level id they carry, not by their position in the container.
        if (!item || item->levelData.id != target || !entry.ActiveInHierarchy()) continue;
        if (Tap(&entry)) return;
        // The tap did not get through, so find out what stands in the way; the search ends at the
        // first matching entry.
        return ReachForEntry(entry, *list);
    }
}

// An entry that cannot be tapped is either scrolled out of the view (drag the list)
// or covered by something that is not the list: a player taps where the entry is
// anyway, and whatever covers it takes the tap, as it would a finger.
void AutoplayBot::ReachForEntry(const Engine::SceneObject& entry, const Kestrun::UILevelsPopup& list) {
    auto* rect = entry.GetComponent<Engine::Ui::RectTransform>();
    if (!rect) return;
    const Engine::Vec2 at = Engine::Ui::UiDriver::ScreenCenterOf(*rect);
    const Engine::Ui::Graphic* top = Engine::Ui::RaycastTop(engine_.GetScene(), at);
    // Decides between scrolling and tapping. If the topmost graphic at the entry's centre belongs
    // to the list, the entry is taken to be scrolled away; if it is foreign, or there is none, the
    // point itself is tapped.
    const bool insideList = top && IsWithin(top->Owner(), list.Owner());
    if (!insideList) return TapAt(at);
    if (auto* scroll = list.scrollRect.Get(); scroll && ScrollTowards(entry, scroll->Owner())) Touched();
}

// Drags the list a quarter of the screen towards an entry that lies outside its view.
bool AutoplayBot::ScrollTowards(const Engine::SceneObject& entry, const Engine::SceneObject& view) {
    auto* entryRect = entry.GetComponent<Engine::Ui::RectTransform>();
    auto* viewRect = view.GetComponent<Engine::Ui::RectTransform>();
    // The drag must begin on a spot of the view that input can reach; without one there is no
    // drag, and the short pause from the failed tap stands.
    auto from = driver_.ReachablePoint(view);
    if (!entryRect || !viewRect || !from) return false;
    const Engine::Vec2 entryAt = Engine::Ui::UiDriver::ScreenCenterOf(*entryRect);
    const Engine::Vec2 viewAt = Engine::Ui::UiDriver::ScreenCenterOf(*viewRect);
    const float reach = static_cast<float>(engine_.ScreenHeight()) / 4;
    // Screen y grows upwards: an entry below the view comes up when the list is dragged up.
    const float dy = entryAt.y < viewAt.y ? reach : -reach;
    driver_.DragFromTo(*from, Engine::Vec2{from->x, from->y + dy});
    return true;
}

void AutoplayBot::OnFailPopup() {
    Menu* menu = Menu::instance.Get();
    Kestrun::FailPopup* fail = menu ? menu->failPopup.Get() : nullptr;
    if (!fail) return;
    // The rewarded ad could not be shown: the popup offers a restart instead.
    if (Engine::SceneObject* notice = fail->ParentFailLoadAds.Get(); IsActive(notice))
        return void(Tap(ObjectOf(ButtonCalling(*notice, "AttemptToRestartLevel"))));
    Engine::SceneObject* watch = ObjectOf(fail->continueButton.Get());
    // Without the offer (a first stage) the popup restarts the level by itself.
    if (!IsActive(watch)) return;
    // Decided once per loss and kept, because this handler runs again while the popup stays open.
    // Deciding anew would draw another random number or flip the alternation before the first
    // choice was carried out.
    if (!recovery_) recovery_ = DecideRecovery();
    if (*recovery_ == Recovery::Continue) return void(Tap(watch));
    // The restart button comes a moment after the offer; the countdown would restart anyway.
    if (Engine::SceneObject* no = ObjectOf(fail->noButton.Get()); IsActive(no)) Tap(no);
}

// Levels outside the wanted range are only passed through, so they take the continue offer in
// every mode and use up neither the alternation nor a random number.
AutoplayBot::Recovery AutoplayBot::DecideRecovery() {
    if (!Counting(seen_.levelId)) return Recovery::Continue;
    switch (options_.mode) {
        case AutoplayMode::Wrong:
            // exchange returns the old value while storing its opposite, so the answers run
            // continue, restart, continue and so on.
            return std::exchange(continueNext_, !continueNext_) ? Recovery::Continue : Recovery::Restart;
        case AutoplayMode::Random: return choices_.Range(0, 2) == 0 ? Recovery::Continue : Recovery::Restart;
        case AutoplayMode::Right: break;
    }
    return Recovery::Continue;
}

void AutoplayBot::OnWinPopup() {
    Menu* menu = Menu::instance.Get();
    Kestrun::WinPopup* win = menu ? menu->winPopup.Get() : nullptr;
    // Until the celebration lets them, the popup ignores its buttons.
    if (!win || !win->isClickEnabled) return;
    // Next comes first, so the restart button is used only when there is no next button to go on
    // with.
    if (IsActive(win->btnNextGO.Get())) return void(Tap(win->btnNextGO.Get()));
    // After the last level the popup offers the first one again.
    if (IsActive(win->btnRestartGO.Get())) Tap(win->btnRestartGO.Get());
}

void AutoplayBot::OnOptions() {
    Menu* menu = Menu::instance.Get();
    Kestrun::ChooseStagePopup* popup = menu ? menu->selectStagePopup.Get() : nullptr;
    if (!popup) return;
    const auto shown = ShownOptions(*popup);
    // Must come before PickOption, which dereferences the first passing option without a check. An
    // empty list ends up here too, reported as 0 options.
    if (std::none_of(shown.begin(), shown.end(), Passes)) {
        GiveUp("cannot be won: none of the " + std::to_string(shown.size()) + " options shown passes");
        return;
    }
    bool wrongOnPurpose = false;
    ItemChooseButton* pick = PickOption(shown, wrongOnPurpose);
    // Recorded only when the click got through; otherwise the stage would count as failed on
    // purpose and the retry would take the passing option.
    if (Tap(&pick->Owner()) && wrongOnPurpose) failedOnPurpose_.emplace(seen_.levelId, seen_.stageId);
}

// Needs at least one passing option in the list. The flag is set only for a deliberate wrong pick;
// a random pick that happens to fail leaves it alone.
ItemChooseButton* AutoplayBot::PickOption(const std::vector<ItemChooseButton*>& shown, bool& wrongOnPurpose) {
    ItemChooseButton* right = *std::find_if(shown.begin(), shown.end(), Passes);
    if (!Counting(seen_.levelId)) return right;
    // The upper bound has to be exclusive for this index: three options need 0, 1 or 2.
    if (options_.mode == AutoplayMode::Random)
        return shown[static_cast<std::size_t>(choices_.Range(0, static_cast<int>(shown.size())))];
    // Each stage is failed on purpose once per run, since entries are never removed; later visits
    // take the passing option, also after a restart.
    if (options_.mode != AutoplayMode::Wrong || failedOnPurpose_.count({seen_.levelId, seen_.stageId})) return right;
    auto wrong = std::find_if_not(shown.begin(), shown.end(), Passes);
    // All shown options pass, so there is nothing to fail with.
    if (wrong == shown.end()) return right;
    wrongOnPurpose = true;
    return *wrong;
}

void AutoplayBot::OnMainMenu() {
    Menu* menu = Menu::instance.Get();
    if (!menu || !menu->UIMenu) return;
    const int target = TargetLevel();
    // The wanted level is open in the level list: go there; otherwise play on towards it.
    if (seen_.levelId != target && Unlocked(target) && IsActive(menu->ButtonLstLevelGO.Get()))
        return void(Tap(menu->ButtonLstLevelGO.Get()));
    // Also the way forward when the wanted level is locked: playing the current level brings it
    // closer, though levels before the range do not count.
    Tap(ObjectOf(ButtonCalling(*menu->UIMenu, "HandleTapToStartLevel")));
}

// True means the driver accepted the click, not that the game reacted to it. A change shows up in
// a later look at the screen, and without one the same handler tries again after the retap pause.
bool AutoplayBot::Tap(const Engine::SceneObject* object) {
    if (!object) return false;
    if (!driver_.Click(*object)) {
        // Still growing in or covered: look again shortly rather than every frame.
        nextTapAt_ = Now() + LookAgainSeconds;
        return false;
    }
    ++report_.taps;
    Touched();
    return true;
}

// Unlike Tap, this does not ask whether an object can be reached, so it counts as a tap whatever
// lies at that point.
void AutoplayBot::TapAt(Engine::Vec2 screen) {
    driver_.ClickAt(screen);
    ++report_.taps;
    Touched();
}

// Holds back the next attempt; Track drops the wait as soon as the situation changes.
void AutoplayBot::Touched() { nextTapAt_ = Now() + RetapSeconds; }

}  // namespace Brindlo::Autoplay
