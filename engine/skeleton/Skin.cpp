/*
 * Finds a slot's region attachment by binary search, which needs entries_ sorted by slot and then
 * by attachment name.
 */
#include "platform/engine/skeleton/Skin.h"

#include <algorithm>

namespace Brindlo::Engine::Skeletal {

const RegionAttachment* Skin::Find(std::uint32_t slot, std::string_view key) const {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), std::pair{slot, key},
                               [](const Entry& e, const std::pair<std::uint32_t, std::string_view>& k) {
                                   if (e.slot != k.first) return e.slot < k.first;
                                   return std::string_view(e.attachment.name) < k.second;
                               });
    // A miss still lands on the next larger entry, so slot and name are both checked.
    if (it == entries_.end() || it->slot != slot || it->attachment.name != key) return nullptr;
    return &it->attachment;
}

}  // namespace Brindlo::Engine::Skeletal
