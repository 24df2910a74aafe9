/*
 * Shows the saved sound and music switches on a panel that grows and fades in, and shrinks and
 * fades out on closing. A tap flips the saved setting, then its look, then the running sound
 * controller, so the three stay in step. Closing is finished by the fade's completion, which is
 * why opening must stop tweens still running.
 */
#include "Scripts/UI/Popup/SettingPopup.h"

#include "Scripts/Framework/SoundController.h"
#include "Scripts/Misc/SectionSettings.h"
#include "platform/engine/ui/Ui.h"
#include "platform/engine/tween/Tween.h"

namespace Brindlo::Kestrun {

void SettingPopup::Describe(Engine::TypeBuilder<SettingPopup>& t) {
    t.Inherits<Popup>()
        .Field("soundEnableObj", &SettingPopup::soundEnableObj)
        .Field("musicEnableObj", &SettingPopup::musicEnableObj)
        .Field("content", &SettingPopup::content)
        .Method("OnSoundButtonClick", &SettingPopup::OnSoundButtonClick)
        .Method("OnMusicButtonClick", &SettingPopup::OnMusicButtonClick);
}

void SettingPopup::OnOpen() {
    Popup::OnOpen();
    if (auto* panel = content.Get()) {
        // A close still fading out would otherwise hide the popup just reopened.
        Engine::Tweens::KillAll(*panel);
        panel->LocalScale() = Engine::Vec3{0.8f, 0.8f, 0.8f};
        Engine::Tweens::Scale(*panel, Engine::Vec3{1, 1, 1}, 0.25f);
        if (auto* group = panel->GetComponent<Engine::Ui::CanvasGroup>()) {
            Engine::Tweens::KillAll(*group);
            group->alpha = 0;
            Engine::Tweens::To(Engine::Field(*group, group->alpha), 1.0f, 0.25f);
        }
    }
    // The looks are read from the saved settings at each opening, so a change made elsewhere in
    // the meantime is shown too.
    if (auto* on = soundEnableObj.Get()) on->SetActive(SectionSettings::SoundEnable());
    if (auto* on = musicEnableObj.Get()) on->SetActive(SectionSettings::MusicEnable());
}

void SettingPopup::OnClose() {
    auto* panel = content.Get();
    auto* group = panel ? panel->GetComponent<Engine::Ui::CanvasGroup>() : nullptr;
    // Closes at once when no fade can run or be seen; otherwise the popup would wait for a
    // completion that may not come.
    if (!group || !Engine::Tweens::System() || !Owner().ActiveInHierarchy()) return Popup::OnClose();
    Engine::Tweens::Scale(*panel, Engine::Vec3{0.8f, 0.8f, 0}, 0.25f);
    Engine::Tweens::KillAll(*group);
    Engine::Ref<SettingPopup> me(this);
    Engine::Tweens::To(Engine::Field(*group, group->alpha), 0.0f, 0.25f).OnComplete([me] {
        // The qualified call goes to the base and deactivates the object. A plain OnClose would
        // come back to this override and start another fade.
        if (me) me->Popup::OnClose();
    });
}

void SettingPopup::OnSoundButtonClick() {
    const bool on = !SectionSettings::SoundEnable();
    SectionSettings::SetSoundEnable(on);
    if (auto* look = soundEnableObj.Get()) look->SetActive(on);
    if (auto* sound = SoundController::instance.Get()) {
        // The new state is applied before the click is played, so the click is subject to it.
        sound->TurnSound(on);
        sound->PlayRandomSfx(sound->Button, 1.3f);
    }
}

void SettingPopup::OnMusicButtonClick() {
    const bool on = !SectionSettings::MusicEnable();
    SectionSettings::SetMusicEnable(on);
    if (auto* look = musicEnableObj.Get()) look->SetActive(on);
    if (auto* sound = SoundController::instance.Get()) sound->TurnMusicBackGround(on);
}

}  // namespace Brindlo::Kestrun
