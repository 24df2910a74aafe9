#pragma once
// One promoted game: authored in the scene or read from a promotion list string.
#include <string>

#include "platform/engine.h"

namespace Brindlo::Ads {

struct CrossAdItem {
    int Id = -1;               // position in the parsed list string
    std::string Title;         // shown on buttons and list entries
    std::string Des;           // shown in the more-games list
    std::string PathInternet;  // web address of the icon picture
    std::string AndroidId;     // Android store id, reported as "app_id" on clicks
    std::string IOsId;         // iOS store id
    std::string IconTexture;   // sprite shown in the more-games list

    CrossAdItem() = default;
    CrossAdItem(int id, std::string title, std::string des, std::string pathInternet, std::string androidId,
                std::string iOsId)
        : Id(id),
          Title(std::move(title)),
          Des(std::move(des)),
          PathInternet(std::move(pathInternet)),
          AndroidId(std::move(androidId)),
          IOsId(std::move(iOsId)) {}

    static void Describe(Engine::RecordFields<CrossAdItem>& f) {
        f.Field("Id", &CrossAdItem::Id)
            .Field("Title", &CrossAdItem::Title)
            .Field("Des", &CrossAdItem::Des)
            .Field("PathInternet", &CrossAdItem::PathInternet)
            .Field("AndroidId", &CrossAdItem::AndroidId)
            .Field("IOsId", &CrossAdItem::IOsId)
            .Field("IconTexture", &CrossAdItem::IconTexture);
    }
};

}  // namespace Brindlo::Ads
