#pragma once
// Every notification of the game, one class each. They carry no state of their
// own: the payload travels with the dispatch.
#include "Scripts/Events/ANuboEvent.h"
#include "Scripts/UI/ProgressBarItemType.h"

namespace Brindlo::Kestrun {

// Level outcome; the bool is isSaveHim (the rescued person is male).
class WinEvent : public ANuboEvent<bool> {};
class LoseEvent : public ANuboEvent<bool> {};

// Stage flow.
class StartCurrentStageEvent : public ANuboEvent<> {};
class StartNextStageEvent : public ANuboEvent<int> {};  // id of the stage to start
class ChangeProgressBarEvent : public ANuboEvent<ProgressBarItemType> {};
class ShowProgressBarEvent : public ANuboEvent<int, int> {};  // marks to show, level id
class ChooseSuccessItem : public ANuboEvent<int> {};  // option id
class ChooseFailItem : public ANuboEvent<int> {};

// Characters freeze between scenes and move again.
class StopAnimationEvent : public ANuboEvent<> {};
class StartAnimationEvent : public ANuboEvent<> {};

// Ads.
class IntersShowCompletedEvent : public ANuboEvent<> {};
class FullscreenAdsShownEvent : public ANuboEvent<> {};
class FullscreenAdsHiddenEvent : public ANuboEvent<> {};
class BannerLoadedEvent : public ANuboEvent<> {};
class AdManagerInitializedEvent : public ANuboEvent<> {};

// Screens.
class FinishLoadingEvent : public ANuboEvent<> {};
class CloseIntersCrossAdsEvent : public ANuboEvent<> {};

}  // namespace Brindlo::Kestrun

namespace Brindlo::Ads {

class AppOpenAdLoadedEvent : public Kestrun::ANuboEvent<> {};
class AppOpenAdDismissedEvent : public Kestrun::ANuboEvent<> {};

}  // namespace Brindlo::Ads
