/*
 * Builds one button per stage option and turns a tap, or the level's own pick, into the start of
 * that option's clip. OnInitListItemButton has to run first, since it fills the option list,
 * clears both locks and builds the buttons. The success or failure signal, received while the
 * popup is enabled, then marks the button with the matching clip id and schedules the close.
 */
#include "Scripts/UI/Popup/ChooseStagePopup.h"

#include "Scripts/Events/GameEvents.h"
#include "Scripts/Events/Signals.h"
#include "Scripts/Framework/SoundController.h"
#include "Scripts/GameControl/ClipController.h"
#include "Scripts/Misc/TaskUtil.h"
#include "Scripts/UI/Popup/ItemChooseButton.h"
#include "platform/engine/core/Resources.h"
#include "platform/engine/tween/Tween.h"

namespace Brindlo::Kestrun {

void ChooseStagePopup::Describe(Engine::TypeBuilder<ChooseStagePopup>& t) {
    t.Inherits<Popup>();
    t.Field("itemButton", &ChooseStagePopup::itemButton).Method("DisableClick", &ChooseStagePopup::DisableClick);
}

void ChooseStagePopup::OnEnable() {
    subscriptions.Add<&ChooseStagePopup::OnChooseSuccessItem>(Signals::Get<ChooseSuccessItem>(), this);
    subscriptions.Add<&ChooseStagePopup::OnChooseFailItem>(Signals::Get<ChooseFailItem>(), this);
}

void ChooseStagePopup::OnDisable() {
    subscriptions.End();
}

void ChooseStagePopup::OnInitListItemButton(const std::vector<ChooseItem>& lstItem) {
    // A close still pending from the previous stage must not close the new options.
    StopRoutine(pendingClose);
    items = lstItem;
    OnOpen();
    Engine::Tweens::KillAll(Owner());  // an entrance still running from a quick reopen
    Owner().LocalScale() = Engine::Vec3{0, 0, 0};
    Engine::Tweens::Scale(Owner(), Engine::Vec3::One(), 0.5f).SetEase(Engine::Ease::OutBack);
    // Both flags are cleared, because IsLocked is true if either is set and one left over from the
    // previous stage would refuse every tap.
    isClick = false;
    chosen = false;
    BuildButtons();
}

void ChooseStagePopup::BuildButtons() {
    // Destruction waits for the end of the frame; the old buttons leave the layout now.
    for (std::size_t i = Owner().ChildCount(); i-- > 0;) {
        // Counting down with i-- > 0 suits the unsigned index: the last pass handles child 0, and
        // with no children the body never runs.
        auto& child = Owner().Child(i);
        child.SetActive(false);
        GetScene().Destroy(child);
    }
    lstItemChoose.clear();
    // An empty path or a template that does not load leaves the button list empty; ChooseOption
    // and OnPlayPassClip then work from items directly.
    if (itemButton.empty()) return;
    auto buttonTemplate = GetEngine().GetResources().LoadTemplate(itemButton);
    if (!buttonTemplate) return;
    for (auto& item : items) {
        auto* object = GetEngine().GetResources().Instantiate(*buttonTemplate, &Owner());
        auto* button = object ? object->GetComponent<ItemChooseButton>() : nullptr;
        if (!button) {
            Engine::Log::Error("choice popup: the option button template has no ItemChooseButton");
            if (object) GetScene().Destroy(*object);
            lstItemChoose.clear();
            return;
        }
        button->chooseItem = item;
        button->currentPopup = this;
        auto* clip = item.clipControl.Get();
        button->ID = clip ? clip->id : -1;
        lstItemChoose.emplace_back(button);
    }
}

void ChooseStagePopup::ChooseOption(std::size_t position) {
    // With three options, 2 is the last position accepted.
    if (IsLocked() || position >= items.size() || !IsOpening()) return;
    if (position < lstItemChoose.size() && lstItemChoose[position]) return ChooseButton(*lstItemChoose[position]);
    // Without buttons (a bare scene) the choice is handled at once.
    Choose(items[position]);
}

void ChooseStagePopup::ChooseButton(ItemChooseButton& button) {
    if (IsLocked() || !IsOpening()) return;
    // Set before OnItemChosen, so whatever that call triggers already finds the popup locked.
    chosen = true;
    button.OnItemChosen();
}

void ChooseStagePopup::OnPlayPassClip(int id) {
    // Tests chosen rather than IsLocked: DisableClick stops taps but still lets the level make its
    // own choice.
    if (chosen) return;
    if (!lstItemChoose.empty()) {
        chosen = true;
        // Kept by value: dimming a button must not be affected by the list changing.
        auto buttons = lstItemChoose;
        for (auto& button : buttons) {
            if (!button) continue;
            if (button->ID == id)
                button->OnItemChosenAuto();
            else
                button->DeactivateItem();
        }
        return;
    }
    // If no clip has this id, nothing is chosen and the popup stays unlocked.
    for (auto& item : items)
        if (auto* clip = item.clipControl.Get(); clip && clip->id == id) return Choose(item);
}

// Handles a choice that has no button to go through. Sound and clip are both optional, but the two
// locks are set regardless.
void ChooseStagePopup::Choose(const ChooseItem& item) {
    chosen = true;
    if (auto* sound = SoundController::instance.Get()) sound->PlayRandomSfx(sound->Button, 1.3f);
    isClick = true;
    if (auto* clip = item.clipControl.Get()) clip->eventStartCall.Invoke();
}

void ChooseStagePopup::HandleOnItemClicked(int itemId) {
    auto buttons = lstItemChoose;
    for (auto& button : buttons)
        if (button && button->ID != itemId) button->DeactivateItem();
}

// The close is scheduled even when no button carries the id, so a popup without buttons closes as
// well.
void ChooseStagePopup::OnChooseSuccessItem(int id) {
    for (auto& button : lstItemChoose)
        if (button && button->ID == id) {
            button->OnChooseSuccess();
            break;
        }
    CloseLater();
}

void ChooseStagePopup::OnChooseFailItem(int id) {
    for (auto& button : lstItemChoose)
        if (button && button->ID == id) {
            button->OnChooseFail();
            break;
        }
    CloseLater();
}

// Stopping the earlier schedule means two outcomes in quick succession give one close, a second
// after the later one.
void ChooseStagePopup::CloseLater() {
    StopRoutine(pendingClose);
    pendingClose = TaskUtil::Schedule(*this, [this] { OnClose(); }, 1.0f);
}

}  // namespace Brindlo::Kestrun
