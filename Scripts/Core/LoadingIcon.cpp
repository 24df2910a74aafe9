/*
 * Picks the icon once on creation, then starts an endless rotation on each enable and kills it on
 * each disable, so one tween at most runs per component.
 */
#include "Scripts/Core/LoadingIcon.h"

namespace Brindlo::Kestrun {

void LoadingIcon::Describe(Engine::TypeBuilder<LoadingIcon>& t) {
    t.Field("androidLoadingIcon", &LoadingIcon::androidLoadingIcon)
        .Field("iOSLoadingIcon", &LoadingIcon::iOSLoadingIcon)
        .Field("loadingIcon", &LoadingIcon::loadingIcon);
}

void LoadingIcon::OnCreate() {
    if (auto* android = androidLoadingIcon.Get()) android->SetActive(true);
    if (auto* ios = iOSLoadingIcon.Get()) ios->SetActive(false);
    // Without an Android icon, the loadingIcon set in the scene is kept and spun instead.
    if (androidLoadingIcon) loadingIcon = androidLoadingIcon;
}

void LoadingIcon::OnEnable() {
    auto* icon = loadingIcon.Get();
    if (!icon) return;
    // Incremental loops keep turning from where the last turn ended: one steady spin.
    tweener = Engine::Tweens::Rotate(*icon, rotateDestination, 1.0f)
                  .SetEase(Engine::Ease::Linear)
                  .SetLoops(-1, Engine::LoopType::Incremental);
}

void LoadingIcon::OnDisable() {
    // The loop count of -1 never finishes by itself, so the tween has to be killed here.
    if (tweener.IsActive()) tweener.Kill();
    tweener = {};
}

}  // namespace Brindlo::Kestrun
