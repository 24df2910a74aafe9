/*
 * Runs a creative level by itself and then hands over to the normal level whose id is held in the
 * engine session. Starting it begins loading that level's template and, after a delay, shows the
 * overlay and raises the game speed. Listed stages are answered in list order, one for each
 * OnPlayPassClip call. Closing the overlay or opening the store restores the speed and goes
 * through ProcessNextLevel, while OnDisable cleans up however the level ends.
 */
#include "Scripts/GameControl/LevelCreativeController.h"

#include <algorithm>

#include "Scripts/CrossAd/CrossAdManager.h"
#include "Scripts/Events/Signals.h"
#include "Scripts/GameControl/GamePlayController.h"
#include "Scripts/GameControl/StageController.h"
#include "Scripts/Level/LevelManager.h"
#include "Scripts/Misc/TaskUtil.h"
#include "Scripts/UI/Menu.h"
#include "Scripts/UI/Popup/ComingSoonPopup.h"
#include "Scripts/Utils.h"

namespace Brindlo::Kestrun {

namespace {
struct CreativeSession {
    int nextLevelId = 0;
};
// Returns a reference into the session, so the getter and the setter share one value; it is 0
// until a level id is set.
int& NextLevel() { return Engine::Engine::Instance().Session<CreativeSession>().nextLevelId; }
}  // namespace

int LevelCreativeData::NextLevelId() { return NextLevel(); }
void LevelCreativeData::SetNextLevelId(int _id) { NextLevel() = _id; }

void LevelCreativeController::Describe(Engine::TypeBuilder<LevelCreativeController>& t) {
    t.Field("listStageAutoClick", &LevelCreativeController::listStageAutoClick)
        .Field("storeId", &LevelCreativeController::storeId)
        .Method("OnPlayPassClip", &LevelCreativeController::OnPlayPassClip)
        .Method("OnOpenPellorInStore", &LevelCreativeController::OnOpenPellorInStore)
        .Method("OnClose", &LevelCreativeController::OnClose);
}

void LevelCreativeController::OnEnable() {
    subscriptions.Add<&LevelCreativeController::OnClose>(Signals::Get<CloseIntersCrossAdsEvent>(), this);
}

void LevelCreativeController::OnDisable() {
    // Ended first, so the close event can no longer reach OnClose while the overlay is taken down
    // below.
    subscriptions.End();
    // However the level goes (moved on, restarted, replaced from the level list),
    // the game must not stay fast nor keep the overlay over another level.
    if (spedUp_) NormalSpeed();
    if (auto* cross = Ads::CrossAdManager::instance.Get(); cross && cross->IsIntersUIShown()) cross->ShowIntersUI(false);
}

void LevelCreativeController::OnStart() {
    currentStageId = 0;
    PreloadNextLevel();
    TaskUtil::Schedule(
        *this,
        [this] {
            if (auto* cross = Ads::CrossAdManager::instance.Get()) cross->ShowIntersUI(true);
            SpeedUp();
        },
        OverlayDelay);
}

void LevelCreativeController::PreloadNextLevel() {
    // The id is read here and again when the delayed load runs, so it must be set before this
    // level starts and stay unchanged until then.
    Utils::PrefetchLevelTemplate(LevelCreativeData::NextLevelId());
    TaskUtil::Schedule(
        *this, [this] { nextLevelTemplate = Utils::LoadLevelTemplate(LevelCreativeData::NextLevelId()); }, PreloadDelay);
}

void LevelCreativeController::SpeedUp() {
    // A delayed call that arrives once the next level has been started must not speed that one up.
    if (leaving_) return;
    GetEngine().SetTimeScale(PlaySpeed);
    spedUp_ = true;
}

void LevelCreativeController::NormalSpeed() {
    spedUp_ = false;
    GetEngine().SetTimeScale(1);
}

bool LevelCreativeController::ListsStage(const StageController& stage) const {
    return std::any_of(listStageAutoClick.begin(), listStageAutoClick.end(),
                       [&](const Engine::Ref<StageController>& listed) { return listed.Get() == &stage; });
}

// ---- auto choice -----------------------------------------------------------------------

void LevelCreativeController::OnPlayPassClip() {
    if (currentStageId < static_cast<int>(listStageAutoClick.size())) StartRoutine(WaitToPlayPassClip());
}

Engine::Routine LevelCreativeController::WaitToPlayPassClip() {
    // The index is read after the wait, not when the call was made. With two listed stages and the
    // index at 1, two quick calls both pass the first check; the first to wake plays entry 1 and
    // moves the index to 2, and the second then stops at the check below.
    co_await Engine::WaitSeconds{AutoChoiceDelay};
    if (currentStageId >= static_cast<int>(listStageAutoClick.size())) co_return;
    auto stage = listStageAutoClick[static_cast<std::size_t>(currentStageId)];
    // Advanced before the stage is played, so a call made from inside it sees the next entry. An
    // empty entry still uses up its turn.
    ++currentStageId;
    if (stage) stage->OnPlayPassClip();
}

// ---- leaving -----------------------------------------------------------------------------

void LevelCreativeController::OnClose() {
    if (leaving_) return;
    NormalSpeed();
    ProcessNextLevel();
}

void LevelCreativeController::OnOpenPellorInStore() {
    if (leaving_) return;
    NormalSpeed();
    auto* cross = Ads::CrossAdManager::instance.Get();
    // The level's own id comes first, then the manager's; with neither, an empty string is passed.
    Ads::CrossAdManager::OpenStorePage(!storeId.empty() ? storeId : cross ? cross->pellorStoreId : std::string());
    ProcessNextLevel();
}

void LevelCreativeController::ProcessNextLevel() {
    if (auto* cross = Ads::CrossAdManager::instance.Get()) cross->ShowIntersUI(false);
    const int nextId = LevelCreativeData::NextLevelId();
    // Leaving before the background load: look the level up now rather than
    // sending the player away from a level that exists.
    if (!nextLevelTemplate) nextLevelTemplate = Utils::LoadLevelTemplate(nextId);
    // Held in a local so the template stays alive through StartLevelWithTemplate even if this
    // component does not.
    auto levelTemplate = std::move(nextLevelTemplate);
    nextLevelTemplate.reset();
    auto* play = GamePlayController::instance.Get();
    // The overlay is already hidden here, but leaving_ stays false, so the current level remains
    // and a later close can try again.
    if (!levelTemplate || !play) {
        auto* menu = Menu::instance.Get();
        if (auto* soon = menu ? menu->comingSoonPopup.Get() : nullptr) soon->OnOpen();
        return;
    }
    // Set before the next level starts, so further close or store calls during the handover return
    // early. From here on only locals and other objects are used, not this component's members.
    leaving_ = true;
    play->StartLevelWithTemplate(*levelTemplate, nextId);
    if (auto* levels = LevelManager::instance.Get()) levels->UpdateCurrentLevel(nextId);
}

}  // namespace Brindlo::Kestrun
