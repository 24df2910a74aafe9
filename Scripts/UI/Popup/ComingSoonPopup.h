/*
 * Fades and scales a notice in, and on closing fades it out before the base close and the request
 * for the first level. Both directions animate the same canvas group's alpha, so each kills the
 * other's tween before starting its own. Closed is the common end point, reached when the fade
 * completes or at once when no fade can run.
 */
#pragma once
// Shown when a requested level does not exist yet; closing it takes the player
// back to the first level.
#include "Scripts/UI/Menu.h"
#include "Scripts/UI/Popup/Popup.h"
#include "platform/engine.h"
#include "platform/engine/ui/Ui.h"
#include "platform/engine/tween/Tween.h"

namespace Brindlo::Kestrun {

class ComingSoonPopup : public Popup {
public:
    Engine::Ref<Engine::SceneObject> ContentGO;  // the panel, with a canvas group

    void OnOpen() override {
        Popup::OnOpen();
        auto* group = Owner().GetComponent<Engine::Ui::CanvasGroup>();
        if (group) {
            // A close still fading out would otherwise end this opening.
            Engine::Tweens::KillAll(*group);
            // Fades from whatever alpha is left, so reopening halfway through a close goes on
            // without a jump.
            Engine::Tweens::To(Engine::Field(*group, group->alpha), 1.0f, 0.5f);
        }
        if (auto* content = ContentGO.Get()) {
            Engine::Tweens::KillAll(*content);
            content->LocalScale() = Engine::Vec3{0, 0, 0};
            Engine::Tweens::Scale(*content, Engine::Vec3{1, 1, 1}, 0.75f).SetEase(Engine::Ease::OutExpo);
            if (auto* panel = content->GetComponent<Engine::Ui::CanvasGroup>()) {
                Engine::Tweens::KillAll(*panel);
                panel->alpha = 0;
                // The panel's fade ends together with the scaling, at 0.25 + 0.5 = 0.75 seconds.
                Engine::Tweens::To(Engine::Field(*panel, panel->alpha), 1.0f, 0.5f).SetDelay(0.25f);
            }
        }
        if (auto* canvas = Owner().GetComponent<Engine::Ui::Canvas>()) canvas->sortingOrder = 6;
    }

    void OnClose() override {
        if (auto* content = ContentGO.Get())
            Engine::Tweens::Scale(*content, Engine::Vec3{0.8f, 0.8f, 0.8f}, 0.25f).SetEase(Engine::Ease::OutExpo);
        auto* group = Owner().GetComponent<Engine::Ui::CanvasGroup>();
        // Without a group, a tween system or an active object there is no fade to wait for, so the
        // close finishes immediately.
        if (!group || !Engine::Tweens::System() || !Owner().ActiveInHierarchy()) return Closed();
        Engine::Tweens::KillAll(*group);
        Engine::Ref<ComingSoonPopup> me(this);
        Engine::Tweens::To(Engine::Field(*group, group->alpha), 0.0f, 0.25f).OnComplete([me] {
            if (me) me->Closed();
        });
    }

    static void Describe(Engine::TypeBuilder<ComingSoonPopup>& t) {
        t.Inherits<Popup>().Field("ContentGO", &ComingSoonPopup::ContentGO);
    }

private:
    void Closed() {
        Popup::OnClose();
        if (auto* menu = Menu::instance.Get()) menu->LoadTheFirstLevel();
    }
};

}  // namespace Brindlo::Kestrun
