/*
 * Runs the rating panel from opening to closing as a chain of delayed steps and fades: the stars
 * are shown, one tap is taken, the rating panel is swapped for the thank-you panel, and the popup
 * closes by itself. The popup's own canvas group fades the whole popup, while each panel has its
 * own group and scale. Callbacks of tweens hold a Ref and test it, since the popup may be gone
 * when they run.
 */
#include "Scripts/UI/Popup/RatingPopup.h"

#include "Scripts/GameManager.h"
#include "Scripts/Misc/SectionSettings.h"
#include "Scripts/Misc/TaskUtil.h"
#include "platform/engine/ui/Ui.h"
#include "platform/engine/tween/Tween.h"

namespace Brindlo::Kestrun {

namespace {
Engine::Ui::CanvasGroup* GroupOf(Engine::SceneObject* object) {
    return object ? object->GetComponent<Engine::Ui::CanvasGroup>() : nullptr;
}
Engine::Tween FadeTo(Engine::Ui::CanvasGroup* group, float to, float duration, float delay = 0) {
    // Without a canvas group an empty tween is returned, so callers need no check of their own.
    if (!group) return {};
    return Engine::Tweens::To(Engine::Field(*group, group->alpha), to, duration).SetDelay(delay);
}
// Scales a panel in from nothing while it fades in.
void ShowPanel(Engine::SceneObject& panel, Engine::Ui::CanvasGroup* popupGroup, std::function<void()> shown) {
    panel.SetActive(true);
    panel.LocalScale() = Engine::Vec3{0, 0, 0};
    auto* group = GroupOf(&panel);
    if (group) group->alpha = 0;
    Engine::Tweens::Scale(panel, Engine::Vec3{1, 1, 1}, 0.75f).SetEase(Engine::Ease::OutExpo);
    FadeTo(popupGroup, 1, 0.5f);
    // The panel's fade ends at 0.25 + 0.5 = 0.75 s, together with the scaling, and then calls
    // `shown`. Without a group there is no fade to wait for, so `shown` is called at once.
    if (group) {
        auto fade = Engine::Tweens::To(Engine::Field(*group, group->alpha), 1.0f, 0.5f).SetDelay(0.25f);
        if (shown) fade.OnComplete(std::move(shown));
    } else if (shown) {
        shown();
    }
}
}  // namespace

void RatingPopup::Describe(Engine::TypeBuilder<RatingPopup>& t) {
    t.Inherits<Popup>()
        .Field("ContentGO", &RatingPopup::ContentGO)
        .Field("ContentGoThankyou", &RatingPopup::ContentGoThankyou)
        .Field("ListButton", &RatingPopup::ListButton)
        .Method("OnRating", &RatingPopup::OnRating);
}

void RatingPopup::OnOpen() {
    Popup::OnOpen();
    SectionSettings::SetHasRate(true);
    hasRated_ = false;
    FillStars(-1);
    if (auto* thanks = ContentGoThankyou.Get()) thanks->SetActive(false);
    auto* popupGroup = GroupOf(&Owner());
    // Stops a fade-out left from OnCloseThankYou, whose completion would deactivate the popup just
    // opened.
    if (popupGroup) Engine::Tweens::KillAll(*popupGroup);
    if (auto* content = ContentGO.Get()) ShowPanel(*content, popupGroup, nullptr);
    else FadeTo(popupGroup, 1, 0.5f);
    if (auto* canvas = Owner().GetComponent<Engine::Ui::Canvas>()) canvas->sortingOrder = 6;
}

void RatingPopup::FillStars(int upTo) {
    for (std::size_t i = 0; i < ListButton.size(); ++i) {
        Engine::SceneObject* star = ListButton[i].Get();
        // The cast keeps the comparison signed: with `upTo` at -1 no star is filled, whereas an
        // unsigned comparison would fill them all. With 2, the first three are filled.
        if (star && star->ChildCount() > 0) star->Child(0).SetActive(static_cast<int>(i) <= upTo);
    }
}

void RatingPopup::OnRating(int star) {
    // One rating per opening: a second tap would ask for a second review and
    // run the thank-you panel twice.
    if (hasRated_) return;
    hasRated_ = true;
    FillStars(star);
    TaskUtil::Schedule(
        *this,
        [this, star] {
            // As `star` counts from 0, only 4, the fifth star, asks for a review; 3, the fourth
            // star, goes straight to the thank-you panel.
            if (star > 3)
                if (auto* game = GameManager::instance.Get()) game->RequestInAppReview();
            OnOpenThankYou();
        },
        0.5f);
}

void RatingPopup::OnOpenThankYou() {
    auto* popupGroup = GroupOf(&Owner());
    if (auto* content = ContentGO.Get())
        Engine::Tweens::Scale(*content, Engine::Vec3{0.8f, 0.8f, 0.8f}, 0.25f).SetEase(Engine::Ease::OutExpo);
    Engine::Ref<RatingPopup> me(this);
    // Runs when the popup has faded out, so the change of panels is not seen. The popup may have
    // been closed during the fade, hence the test for being active, which closeLater repeats after
    // the next fade.
    auto swap = [me] {
        if (!me || !me->Owner().ActiveInHierarchy()) return;
        if (auto* content = me->ContentGO.Get()) content->SetActive(false);
        auto closeLater = [me] {
            if (me && me->Owner().ActiveInHierarchy())
                TaskUtil::Schedule(*me, [p = me.Get()] { p->OnCloseThankYou(); }, 1.0f);
        };
        if (auto* thanks = me->ContentGoThankyou.Get()) {
            ShowPanel(*thanks, GroupOf(&me->Owner()), closeLater);
        } else {
            FadeTo(GroupOf(&me->Owner()), 1, 0.5f);
            closeLater();
        }
        if (auto* canvas = me->Owner().GetComponent<Engine::Ui::Canvas>()) canvas->sortingOrder = 6;
    };
    // Without a canvas group the panels are swapped at once. With all groups present, a tap leads
    // to the final close after 0.5 + 0.25 + 0.75 + 1.0 + 0.25 = 2.75 s.
    if (popupGroup) Engine::Tweens::To(Engine::Field(*popupGroup, popupGroup->alpha), 0.0f, 0.25f).OnComplete(swap);
    else swap();
}

void RatingPopup::OnCloseThankYou() {
    if (auto* thanks = ContentGoThankyou.Get())
        Engine::Tweens::Scale(*thanks, Engine::Vec3{0.8f, 0.8f, 0.8f}, 0.25f).SetEase(Engine::Ease::OutExpo);
    auto* popupGroup = GroupOf(&Owner());
    if (!popupGroup) return Popup::OnClose();
    Engine::Ref<RatingPopup> me(this);
    Engine::Tweens::To(Engine::Field(*popupGroup, popupGroup->alpha), 0.0f, 0.25f).OnComplete([me] {
        if (me) me->Popup::OnClose();
    });
}

}  // namespace Brindlo::Kestrun
