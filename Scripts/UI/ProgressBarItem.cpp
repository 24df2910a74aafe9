/*
 * Changes the sprite of one image to show a stage's state, and shows or hides a seasonal object
 * according to a flag of the game manager.
 */
#include "Scripts/UI/ProgressBarItem.h"

#include "Scripts/GameManager.h"
#include "platform/engine/ui/Image.h"

namespace Brindlo::Kestrun {

void ProgressBarItem::Describe(Engine::TypeBuilder<ProgressBarItem>& t) {
    t.Field("imageNormal", &ProgressBarItem::imageNormal)
        .Field("imagePass", &ProgressBarItem::imagePass)
        .Field("imageFail", &ProgressBarItem::imageFail)
        .Field("image", &ProgressBarItem::image)
        .Field("UIXmasGO", &ProgressBarItem::UIXmasGO);
}

// The flag is read only on enabling, so a change made while the item is enabled shows at the next
// one. Without a game manager the object is hidden.
void ProgressBarItem::OnEnable() {
    auto* game = GameManager::instance.Get();
    if (auto* xmas = UIXmasGO.Get()) xmas->SetActive(game && game->isShowXMax);
}

void ProgressBarItem::OnChangeValue(ProgressBarItemType type) {
    auto* target = image.Get();
    if (!target) return;
    switch (type) {
        case ProgressBarItemType::Normal: target->sprite = imageNormal; break;
        case ProgressBarItemType::Pass: target->sprite = imagePass; break;
        case ProgressBarItemType::Fail: target->sprite = imageFail; break;
    }
}

}  // namespace Brindlo::Kestrun
