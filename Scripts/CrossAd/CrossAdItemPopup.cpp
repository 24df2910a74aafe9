/*
 * Fills one list entry from a promoted game and keeps a copy of it, so that a later click can hand
 * the Android id to the manager.
 */
#include "Scripts/CrossAd/CrossAdItemPopup.h"

#include "Scripts/CrossAd/CrossAdManager.h"
#include "platform/engine/ui/Ui.h"

namespace Brindlo::Ads {

void CrossAdItemPopup::Describe(Engine::TypeBuilder<CrossAdItemPopup>& t) {
    t.Field("imageIcon", &CrossAdItemPopup::imageIcon)
        .Field("textGameTitle", &CrossAdItemPopup::textGameTitle)
        .Field("textGameDescription", &CrossAdItemPopup::textGameDescription)
        .Field("button", &CrossAdItemPopup::button)
        .Method("OnClicked", &CrossAdItemPopup::OnClicked);
}

void CrossAdItemPopup::Init(const CrossAdItem& item) {
    crossAdItem = item;
    if (auto* icon = imageIcon.Get()) {
        // Assigned even when the item has no icon, so an entry that is filled again does not keep
        // the previous game's picture.
        icon->sprite = item.IconTexture;
        // Whatever size the picture has, it shows in a square of the default size.
        if (auto* rect = icon->GetComponent<Engine::Ui::RectTransform>())
            rect->sizeDelta = Engine::Vec2{defaultWidthHeight, defaultWidthHeight};
    }
    // Each label is optional; a missing one is skipped and the rest of the entry is still filled.
    if (auto* title = textGameTitle.Get()) title->text = item.Title;
    if (auto* description = textGameDescription.Get()) description->text = item.Des;
}

void CrossAdItemPopup::OnClicked() { CrossAdManager::OpenStorePage(crossAdItem.AndroidId); }

}  // namespace Brindlo::Ads
