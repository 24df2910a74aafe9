#pragma once
// The choice popup: one picture button per option of the current stage. A tap
// (or the level's own choice) starts the option's clip; the clip's outcome marks
// the option and closes the popup a second later.
#include <vector>

#include "Scripts/UI/Popup/ChooseItem.h"
#include "Scripts/UI/Popup/Popup.h"

namespace Brindlo::Kestrun {

class ChooseStagePopup : public Popup {
public:
    // Opens with these options, in this order.
    void OnInitListItemButton(const std::vector<ChooseItem>& lstItem);
    // The option shown at `position` is chosen (what a tap on its button does).
    void ChooseOption(std::size_t position);
    // The option whose clip id is `id` is chosen by the level itself.
    void OnPlayPassClip(int id);
    void DisableClick() { clickLocked = true; }
    void OnChooseSuccessItem(int id);
    void OnChooseFailItem(int id);

    const std::vector<ChooseItem>& ShownItems() const { return items; }
    bool IsLocked() const { return clickLocked || chosen; }

    static void Describe(Engine::TypeBuilder<ChooseStagePopup>& t) { t.Inherits<Popup>(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Choose(const ChooseItem& item);
    void CloseLater();

    std::vector<ChooseItem> items;
    bool clickLocked = false;
    bool chosen = false;
    Engine::RoutineHandle pendingClose;
};

}  // namespace Brindlo::Kestrun
