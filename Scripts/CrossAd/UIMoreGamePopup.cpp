/*
 * Shows the promoted games as a scrolled-in popup whose entries are built once and kept between
 * openings. OnOpen calls InitData if the entries are not built yet, then scales and fades the
 * content in; OnClose fades out first and hands over to the base class when the fade completes.
 * ResetData removes the entries and clears the flag, so the next opening builds them from whatever
 * CrossAdManager offers then.
 */
#include "Scripts/CrossAd/UIMoreGamePopup.h"

#include "Scripts/CrossAd/CrossAdItemPopup.h"
#include "Scripts/CrossAd/CrossAdManager.h"
#include "platform/engine/core/JsonText.h"
#include "platform/engine/core/Resources.h"
#include "platform/engine/ui/Ui.h"
#include "platform/engine/tween/Tween.h"

namespace Brindlo::Ads {

void UIMoreGamePopup::Describe(Engine::TypeBuilder<UIMoreGamePopup>& t) {
    t.Inherits<Kestrun::Popup>();
    t.Field("contentContainer", &UIMoreGamePopup::contentContainer)
        .Field("crossAdItemPopupTemplate", &UIMoreGamePopup::crossAdItemPopupTemplate)
        .Field("contentGO", &UIMoreGamePopup::contentGO);
}

void UIMoreGamePopup::OnOpen() {
    Popup::OnOpen();
    if (!isInitiated) InitData();
    if (auto* content = contentGO.Get()) {
        Engine::Tweens::KillAll(*content);
        // Scaling takes 0.75 seconds; the content's fade waits 0.25 and lasts 0.5, so both finish
        // together.
        content->LocalScale() = Engine::Vec3{0, 0, 0};
        Engine::Tweens::Scale(*content, Engine::Vec3::One(), 0.75f).SetEase(Engine::Ease::OutExpo);
        if (auto* group = content->GetComponent<Engine::Ui::CanvasGroup>()) {
            Engine::Tweens::KillAll(*group);
            group->alpha = 0;
            Engine::Tweens::To(Engine::Field(*group, group->alpha), 1.0f, 0.5f).SetDelay(0.25f);
        }
    }
    if (auto* canvas = GetComponent<Engine::Ui::Canvas>()) canvas->sortingOrder = SortingOrder;
    if (auto* group = GetComponent<Engine::Ui::CanvasGroup>()) {
        // The alpha is not reset here, so the fade starts from its current value, for instance the
        // 0 a finished closing fade left.
        Engine::Tweens::KillAll(*group);
        Engine::Tweens::To(Engine::Field(*group, group->alpha), 1.0f, 0.5f);
    }
}

void UIMoreGamePopup::OnClose() {
    auto* group = GetComponent<Engine::Ui::CanvasGroup>();
    // Without a group, a tween system or an active object there is no fade whose completion could
    // close the popup, so it closes at once.
    if (!group || !Engine::Tweens::System() || !Owner().ActiveInHierarchy()) return Popup::OnClose();
    Engine::Tweens::KillAll(*group);
    // The popup may be destroyed during the quarter second of fading; the reference lets the
    // callback notice.
    Engine::Ref<UIMoreGamePopup> self(this);
    Engine::Tweens::To(Engine::Field(*group, group->alpha), 0.0f, 0.25f).OnComplete([self] {
        // Named with its class so the base version runs; a virtual call would come back to this
        // override and start another fade.
        if (self) self->Popup::OnClose();
    });
}

void UIMoreGamePopup::InitData() {
    // Set before the checks, so an attempt that returns early is not repeated at each opening,
    // only after ResetData.
    isInitiated = true;
    auto* manager = CrossAdManager::instance.Get();
    auto* container = contentContainer.Get();
    auto& resources = GetEngine().GetResources();
    auto entryTemplate = crossAdItemPopupTemplate.empty() ? nullptr : resources.LoadTemplate(crossAdItemPopupTemplate);
    if (!manager || !container || !entryTemplate) return;
    for (const CrossAdItem& item : manager->GetAllCrossAds()) {
        auto* object = resources.Instantiate(*entryTemplate, container);
        auto* entry = object ? object->GetComponent<CrossAdItemPopup>() : nullptr;
        // All entries share one template, so the first unsuitable one ends the build instead of
        // logging the same error per game.
        if (!entry) {
            Engine::Log::ContentError(crossAdItemPopupTemplate + ".json", "/components",
                                      "a more-games entry needs a CrossAdItemPopup");
            if (object) GetScene().Destroy(*object);
            return;
        }
        object->LocalScale() = Engine::Vec3::One();
        entry->Init(item);
    }
}

void UIMoreGamePopup::ResetData() {
    // Cleared before the container check, so the next opening builds again even if nothing could
    // be removed here.
    isInitiated = false;
    auto* container = contentContainer.Get();
    if (!container) return;
    // Counts down, so a child leaving the container would not shift those still to visit: 3
    // children are taken as 2, 1, 0, and none skips the loop.
    for (std::size_t i = container->ChildCount(); i-- > 0;) {
        auto& child = container->Child(i);
        child.SetActive(false);  // out of the layout now; gone at the end of the frame
        GetScene().Destroy(child);
    }
}

}  // namespace Brindlo::Ads
