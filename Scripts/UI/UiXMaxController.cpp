/*
 * Shows one of two sets of objects and hides the other, by a game manager flag read once at the
 * start; a later change needs a call to SetActiveGoUiXmax.
 */
#include "Scripts/UI/UiXMaxController.h"

#include "Scripts/GameManager.h"

namespace Brindlo::Kestrun {

void UiXMaxController::Describe(Engine::TypeBuilder<UiXMaxController>& t) {
    t.Field("ObjUiXmaxs", &UiXMaxController::ObjUiXmaxs)
        .Field("ObjNormals", &UiXMaxController::ObjNormals)
        .Method("SetActiveGoUiXmax", &UiXMaxController::SetActiveGoUiXmax);
}

void UiXMaxController::OnStart() {
    auto* game = GameManager::instance.Get();
    SetActiveGoUiXmax(game ? game->isShowXMax : false);
}

void UiXMaxController::SetActiveGoUiXmax(bool value) {
    for (auto& o : ObjUiXmaxs)
        if (auto* obj = o.Get()) obj->SetActive(value);
    // Runs second, so an object in both lists ends up with the state of the ordinary ones.
    for (auto& o : ObjNormals)
        if (auto* obj = o.Get()) obj->SetActive(!value);
}

}  // namespace Brindlo::Kestrun
