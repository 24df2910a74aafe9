#include "Scripts/UI/Popup/ChooseStagePopup.h"

#include "Scripts/Events/GameEvents.h"
#include "Scripts/Events/Signals.h"
#include "Scripts/GameControl/ClipController.h"
#include "Scripts/Misc/TaskUtil.h"

namespace Brindlo::Kestrun {

void ChooseStagePopup::OnEnable() {
    Signals::Get<ChooseSuccessItem>().AddListener<&ChooseStagePopup::OnChooseSuccessItem>(this);
    Signals::Get<ChooseFailItem>().AddListener<&ChooseStagePopup::OnChooseFailItem>(this);
}

void ChooseStagePopup::OnDisable() {
    Signals::Get<ChooseSuccessItem>().RemoveListener<&ChooseStagePopup::OnChooseSuccessItem>(this);
    Signals::Get<ChooseFailItem>().RemoveListener<&ChooseStagePopup::OnChooseFailItem>(this);
}

void ChooseStagePopup::OnInitListItemButton(const std::vector<ChooseItem>& lstItem) {
    // A close still pending from the previous stage must not close the new options.
    StopRoutine(pendingClose);
    items = lstItem;
    clickLocked = false;
    chosen = false;
    OnOpen();
}

void ChooseStagePopup::ChooseOption(std::size_t position) {
    if (IsLocked() || position >= items.size() || !IsOpening()) return;
    Choose(items[position]);
}

void ChooseStagePopup::OnPlayPassClip(int id) {
    if (chosen) return;
    for (auto& item : items)
        if (auto* clip = item.clipControl.Get(); clip && clip->id == id) {
            Choose(item);
            return;
        }
}

void ChooseStagePopup::Choose(const ChooseItem& item) {
    chosen = true;
    if (auto* clip = item.clipControl.Get()) clip->eventStartCall.Invoke();
}

void ChooseStagePopup::OnChooseSuccessItem(int) { CloseLater(); }
void ChooseStagePopup::OnChooseFailItem(int) { CloseLater(); }

void ChooseStagePopup::CloseLater() {
    pendingClose = TaskUtil::Schedule(*this, [this] { OnClose(); }, 1.0f);
}

}  // namespace Brindlo::Kestrun
