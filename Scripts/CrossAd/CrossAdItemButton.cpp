/*
 * Shows one promoted game by scaling its button between zero and maxScale. Init stores the item
 * and fills the labels, Show starts the delayed growth, and a click passes the stored Android id
 * to the manager. The button starts hidden, so it appears only after a Show call.
 */
#include "Scripts/CrossAd/CrossAdItemButton.h"

#include "Scripts/CrossAd/CrossAdManager.h"
#include "Scripts/UI/Popup/FailPopup.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/ui/Ui.h"

namespace Brindlo::Ads {

// Both are defined here because the header only forward-declares PopupSkeleton, and the unique_ptr
// member needs the full type to destroy it.
CrossAdItemButton::CrossAdItemButton() = default;
CrossAdItemButton::~CrossAdItemButton() = default;

void CrossAdItemButton::Describe(Engine::TypeBuilder<CrossAdItemButton>& t) {
    t.Field("textGameTitle", &CrossAdItemButton::textGameTitle)
        .Field("imageIcon", &CrossAdItemButton::imageIcon)
        .Field("skeleton", &CrossAdItemButton::skeleton)
        .Field("listAnimNames", &CrossAdItemButton::listAnimNames)
        .Field("maxScale", &CrossAdItemButton::maxScale)
        .Method("Show", &CrossAdItemButton::Show)
        .Method("Hide", &CrossAdItemButton::Hide)
        .Method("OnClicked", &CrossAdItemButton::OnClicked);
}

void CrossAdItemButton::OnStart() {
    // The skeleton wrapper is created once, and only if a bind function is registered; without it
    // the button works unanimated.
    if (auto* object = skeleton.Get(); object && !skeleton_ && Kestrun::PopupSkeleton::bind())
        skeleton_ = Kestrun::PopupSkeleton::bind()(*object);
    Hide();
}

void CrossAdItemButton::Init(const CrossAdItem& item) {
    crossAdItem = item;
    if (auto* title = textGameTitle.Get()) title->text = item.Title;
    if (auto* icon = imageIcon.Get(); icon && !item.IconTexture.empty()) icon->sprite = item.IconTexture;
}

void CrossAdItemButton::Hide() {
    if (grow_.IsActive()) grow_.Kill();
    grow_ = {};
    // Hides by zero scale and leaves the object active, so the component can still run its next
    // Show.
    Owner().LocalScale() = Engine::Vec3{0, 0, 0};
}

void CrossAdItemButton::Show() {
    // With fewer than two animation names the skeleton is left untouched and only the button
    // grows.
    if (listAnimNames.size() >= 2 && skeleton) {
        skeleton->SetActive(true);
        const auto pick = GetEngine().Rng().Range(0, static_cast<int>(listAnimNames.size()));
        if (skeleton_) skeleton_->Play(listAnimNames[static_cast<std::size_t>(pick)], true);
    }
    // A repeated Show replaces the running tween, so two tweens never pull on the scale and the
    // delay starts afresh.
    if (grow_.IsActive()) grow_.Kill();
    grow_ = Engine::Tweens::Scale(Owner(), Engine::Vec3{maxScale, maxScale, maxScale}, GrowSeconds)
                .SetEase(Engine::Ease::OutBack)
                .SetDelay(ShowDelay);
}

void CrossAdItemButton::OnClicked() { CrossAdManager::OpenStorePage(crossAdItem.AndroidId); }

}  // namespace Brindlo::Ads
