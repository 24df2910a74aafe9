/*
 * Each frame, the keys that went down are passed one at a time to Handle, which turns them into
 * calls on the current Menu and its popups. Nothing is stored here: what a key does depends on
 * what is open at that moment, and without a Menu it does nothing.
 */
#include "Scripts/UI/KeyboardShortcuts.h"

#include "Scripts/UI/Menu.h"
#include "Scripts/UI/Popup/ChooseStagePopup.h"
#include "Scripts/UI/Popup/ComingSoonPopup.h"
#include "Scripts/UI/Popup/FailPopup.h"
#include "Scripts/UI/Popup/WinPopup.h"
#include "Scripts/UI/UILevelsPopup.h"
#include "platform/engine/core/Input.h"

namespace Brindlo::Kestrun {
namespace {
template <class P>
P* OpenPopup(const Engine::Ref<P>& popup) {
    P* p = popup.Get();
    return p && p->IsOpening() ? p : nullptr;
}
}  // namespace

void KeyboardShortcuts::OnUpdate() {
    for (const auto& key : GetEngine().Input().Keys())
        if (key.down) Handle(key.key);
}

void KeyboardShortcuts::Handle(Engine::Key key) {
    using Engine::Key;
    switch (key) {
        case Key::Digit1:
        case Key::Digit2:
        case Key::Digit3:
        case Key::Digit4:
            // Subtracting Digit1 gives a zero-based option, so Digit3 chooses 2. This needs the
            // four digit keys to have consecutive values in the enum.
            if (auto* menu = Menu::instance.Get())
                if (auto* choice = OpenPopup(menu->selectStagePopup))
                    choice->ChooseOption(static_cast<std::size_t>(key) - static_cast<std::size_t>(Key::Digit1));
            break;
        case Key::Enter:
        case Key::Space: Confirm(); break;
        case Key::Escape:
        case Key::Back: Back(); break;
    }
}

void KeyboardShortcuts::Confirm() {
    Menu* menu = Menu::instance.Get();
    if (!menu) return;
    // An open win or fail popup takes the key before the menu does, and each return limits a key
    // press to one action.
    if (auto* win = OpenPopup(menu->winPopup)) return win->OnNextLevelButtonClick();
    if (auto* fail = OpenPopup(menu->failPopup)) return fail->OnWatchVideoContinueButtonClick();
    if (menu->UIMenu && menu->UIMenu->ActiveInHierarchy()) menu->HandleTapToStartLevel();
}

void KeyboardShortcuts::Back() {
    Menu* menu = Menu::instance.Get();
    if (!menu) return;
    // Small popups first, top-most first; then the offers; then leave from the main menu.
    for (Popup* popup : {static_cast<Popup*>(menu->comingSoonPopup.Get()), menu->ratingPopup.Get(),
                         menu->settingPopup.Get(), static_cast<Popup*>(menu->levelPopup.Get())})
        if (popup && popup->IsOpening()) return popup->OnClose();
    // Declined through its own handler instead of OnClose, so it cannot join the loop above.
    if (auto* fail = OpenPopup(menu->failPopup)) return fail->OnNoButtonClicked();
    if (menu->UIMenu && menu->UIMenu->ActiveInHierarchy()) GetEngine().RequestQuit();
}

}  // namespace Brindlo::Kestrun
