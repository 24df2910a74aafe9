#pragma once
// The choice popup: one picture button per option of the current stage. A tap
// (or the level's own choice) starts the option's clip; the clip's outcome marks
// the option and closes the popup a second later.
#include <string>
#include <vector>

#include "Scripts/Events/Subscriptions.h"
#include "Scripts/UI/Popup/ChooseItem.h"
#include "Scripts/UI/Popup/Popup.h"

namespace Brindlo::Kestrun {

class ItemChooseButton;

class ChooseStagePopup : public Popup {
public:
    std::string itemButton;  // resource path of the option button template
    bool isClick = false;    // input lock: set once a choice is handled or clicks were disabled
    std::vector<Engine::Ref<ItemChooseButton>> lstItemChoose;

    // Opens with these options, in this order.
    void OnInitListItemButton(const std::vector<ChooseItem>& lstItem);
    // The option shown at `position` is chosen: what a tap on its button does.
    void ChooseOption(std::size_t position);
    void ChooseButton(ItemChooseButton& button);
    // The option whose clip id is `id` is chosen by the level itself.
    void OnPlayPassClip(int id);
    void DisableClick() { isClick = true; }
    void HandleOnItemClicked(int itemId);
    void OnChooseSuccessItem(int id);
    void OnChooseFailItem(int id);

    const std::vector<ChooseItem>& ShownItems() const { return items; }
    // Locked from the tap on: the choice itself is handled a moment later, after
    // the button's grow animation, and a second tap meanwhile must not start a
    // second clip.
    bool IsLocked() const { return isClick || chosen; }

    static void Describe(Engine::TypeBuilder<ChooseStagePopup>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void BuildButtons();
    void Choose(const ChooseItem& item);
    void CloseLater();

    std::vector<ChooseItem> items;
    bool chosen = false;
    Engine::RoutineHandle pendingClose;

private:
    Subscriptions subscriptions;  // ended in OnDisable
};

}  // namespace Brindlo::Kestrun
