/*
 * Ties component classes to the text names under which content refers to them. The caller passes
 * in the registry, and a single pass fills it: audio types first, then the game's own classes,
 * with actions, small widgets and popup parts handed to helper functions that add to the same
 * registry.
 */
#include "Scripts/GameTypes.h"

#include "Scripts/Ads/AoaLauncher.h"
#include "Scripts/CrossAd/CrossAdItemButton.h"
#include "Scripts/CrossAd/CrossAdItemPopup.h"
#include "Scripts/CrossAd/CrossAdManager.h"
#include "Scripts/CrossAd/UIMoreGamePopup.h"
#include "Scripts/Framework/SoundController.h"
#include "Scripts/GameConfig/GameConfigManager.h"
#include "Scripts/GameControl/ActionController.h"
#include "Scripts/GameControl/ClipController.h"
#include "Scripts/GameControl/GamePlayController.h"
#include "Scripts/GameControl/LevelController.h"
#include "Scripts/GameControl/LevelCreativeController.h"
#include "Scripts/GameControl/StageController.h"
#include "Scripts/GameControl/StoryStageController.h"
#include "Scripts/GameManager.h"
#include "Scripts/Level/LevelManager.h"
#include "Scripts/Notifications/LocalNotificationsManager.h"
#include "Scripts/Notifications/NotificationGateway.h"
#include "Scripts/Review/ReviewClient.h"
#include "Scripts/UI/Menu.h"
#include "Scripts/UI/UiGameTypes.h"
#include "Scripts/UI/Popup/ChooseStagePopup.h"
#include "Scripts/UI/Popup/ComingSoonPopup.h"
#include "Scripts/UI/Popup/FailPopup.h"
#include "Scripts/UI/Popup/WinPopup.h"
#include "platform/engine.h"
#include "platform/engine/audio/Audio.h"

namespace Brindlo::Kestrun {

// The string is the link to content, so renaming a class must leave its string alone, or content
// that uses the old name no longer finds it. A new component needs an entry here or in one of the
// helpers.
void RegisterGameTypes(Engine::TypeRegistry& types) {
    Engine::RegisterAudioTypes(types);
    types.Register<SoundController>("SoundController");
    types.Register<GameConfigManager>("GameConfigManager");
    types.Register<GameManager>("GameManager");
    types.Register<Ads::AoaLauncher>("AoaLauncher");
    types.Register<ReviewClient>("ReviewClient");
    types.Register<LevelManager>("LevelManager");
    types.Register<GamePlayController>("GamePlayController");
    types.Register<LevelController>("LevelController");
    types.Register<StageController>("StageController");
    types.Register<StoryStageController>("StoryStageController");
    types.Register<ClipController>("ClipController");
    types.Register<LevelCreativeController>("LevelCreativeController");
    RegisterActionTypes(types);
    types.Register<Menu>("Menu");
    types.Register<Popup>("Popup");
    types.Register<ChooseStagePopup>("ChooseStagePopup");
    types.Register<FailPopup>("FailPopup");
    types.Register<WinPopup>("WinPopup");
    types.Register<ComingSoonPopup>("ComingSoonPopup");
    // The string leaves out the namespace: Ads::CrossAdManager is registered as plain
    // "CrossAdManager". Classes that share a short name across namespaces would therefore need
    // different strings.
    types.Register<Ads::CrossAdManager>("CrossAdManager");
    types.Register<Ads::CrossAdItemButton>("CrossAdItemButton");
    types.Register<Ads::CrossAdItemPopup>("CrossAdItemPopup");
    types.Register<Ads::UIMoreGamePopup>("UIMoreGamePopup");
    RegisterUiGameTypes(types);
    // Defined apart from this function but declared in the same header, so it must be given the
    // same registry for its types to join these.
    RegisterPopupGameTypes(types);
    types.Register<Notifications::LocalNotificationsManager>("LocalNotificationsManager");
    types.Register<Notifications::NotificationGateway>("NotificationGateway");
}

}  // namespace Brindlo::Kestrun
