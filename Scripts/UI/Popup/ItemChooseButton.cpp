/*
 * Turns presses, releases and clicks on one picture into scaling and dimming, and passes a click
 * to its choice popup, which decides about it. Every scaling goes through ScaleTo, which holds a
 * single tween and the `isTweening` flag. When a choice is confirmed, OnItemChosen grows the
 * picture, and the end of that growth leads to HandleItemChosen, which informs the popup and then
 * the option's clip.
 */
#include "Scripts/UI/Popup/ItemChooseButton.h"

#include "Scripts/Framework/SoundController.h"
#include "Scripts/GameControl/ClipController.h"
#include "Scripts/GameManager.h"
#include "Scripts/UI/Popup/ChooseStagePopup.h"
#include "Scripts/UI/WidgetSteps.h"
#include "Scripts/Utils.h"
#include "platform/engine/ui/Image.h"

namespace Brindlo::Kestrun {

using namespace WidgetSteps;

namespace {
// Seconds for one scale step. A choice first waits this long and then grows for as long, so
// HandleItemChosen runs 0.1 s after OnItemChosen.
constexpr float PressTime = 0.05f;

}  // namespace

void ItemChooseButton::Describe(Engine::TypeBuilder<ItemChooseButton>& t) {
    t.Field("currentImage", &ItemChooseButton::currentImage)
        .Field("maskBlur", &ItemChooseButton::maskBlur)
        .Field("FailCollect", &ItemChooseButton::FailCollect)
        .Field("SuccessCollect", &ItemChooseButton::SuccessCollect)
        .Field("XmasTopOptionGO", &ItemChooseButton::XmasTopOptionGO);
}

// Runs once, however many paths call it. A second run would take a pressed or grown scale as
// `originalScale` and hide an outcome mark already shown.
void ItemChooseButton::SetUp() {
    if (setUp) return;
    setUp = true;
    SetActive(maskBlur, false);
    SetActive(FailCollect, false);
    SetActive(SuccessCollect, false);
    if (auto* image = currentImage.Get()) {
        image->sprite = chooseItem.spriteItem;
        if (!image->sprite.empty()) image->SetNativeSize();
    }
    originalScale = Owner().LocalScale();
    isTweening = false;
    auto* game = GameManager::instance.Get();
    SetActive(XmasTopOptionGO, game && game->isShowXMax);
}

// A button without a popup counts as locked, since there would be nobody to take its choice.
bool ItemChooseButton::InputLocked() const {
    auto* popup = currentPopup.Get();
    return !popup || popup->IsLocked();
}

void ItemChooseButton::ScaleTo(Engine::Vec3 to, float delay, std::function<void()> then) {
    // One scale tween at a time: a release or a choice replaces a press still running.
    scaleTween.Kill();
    isTweening = true;
    Engine::Ref<ItemChooseButton> self(this);
    scaleTween = Engine::Tweens::Scale(Owner(), to, PressTime).SetDelay(delay).OnComplete([self, then] {
        if (!self) return;
        self->isTweening = false;
        if (then) then();
    });
}

void ItemChooseButton::OnPointerDown(const Engine::Ui::PointerEventData&) {
    SetUp();
    // A press during a running tween is ignored, while OnPointerUp makes no such check, so a
    // release can still bring the picture back to full size.
    if (!InputLocked() && !isTweening) DeactivateItem();
}

void ItemChooseButton::OnPointerUp(const Engine::Ui::PointerEventData&) {
    SetUp();
    if (InputLocked()) return;
    SetActive(maskBlur, false);
    ScaleTo(originalScale, 0, nullptr);
}

void ItemChooseButton::OnPointerClick(const Engine::Ui::PointerEventData&) {
    auto* popup = currentPopup.Get();
    if (!popup || popup->IsLocked()) return;
    // The popup's own choice path, the same one code and tests take.
    popup->ChooseButton(*this);
}

void ItemChooseButton::DeactivateItem() {
    SetUp();
    SetActive(maskBlur, true);
    ScaleTo(originalScale * Utils::CHOOSE_OPTION_SMALL_COEFFICIENT, 0, nullptr);
}

void ItemChooseButton::OnItemChosen() {
    SetUp();
    Engine::Ref<ItemChooseButton> self(this);
    ScaleTo(originalScale * Utils::CHOOSE_OPTION_BIG_COEFFICIENT, PressTime, [self] {
        if (self) self->HandleItemChosen();
    });
}

void ItemChooseButton::HandleItemChosen() {
    if (auto* sound = SoundController::instance.Get()) sound->PlayRandomSfx(sound->Button, 1.3f);
    auto* popup = currentPopup.Get();
    // The popup is marked as clicked before it handles the choice, and the clip's start event
    // comes last, after the popup has dealt with the ID.
    if (popup) popup->isClick = true;
    SetActive(maskBlur, false);
    if (popup) popup->HandleOnItemClicked(ID);
    if (auto* clip = chooseItem.clipControl.Get()) clip->eventStartCall.Invoke();
}

// Both marks need SetUp to have run before, because its first run hides them.
void ItemChooseButton::OnChooseFail() { SetActive(FailCollect, true); }
void ItemChooseButton::OnChooseSuccess() { SetActive(SuccessCollect, true); }

}  // namespace Brindlo::Kestrun
