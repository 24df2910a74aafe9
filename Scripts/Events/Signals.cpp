/*
 * Holds one event object per type in a map built at the first lookup; later lookups of that type
 * return the same object.
 */
#include "Scripts/Events/Signals.h"

namespace Brindlo::Kestrun {

std::unordered_map<std::type_index, std::unique_ptr<INuboEvent>>& Signals::Hub() {
    static std::unordered_map<std::type_index, std::unique_ptr<INuboEvent>> hub;
    return hub;
}

INuboEvent& Signals::Find(std::type_index type, Factory create) {
    auto& hub = Hub();
    auto it = hub.find(type);
    if (it == hub.end()) it = hub.emplace(type, create()).first;
    return *it->second;
}

}  // namespace Brindlo::Kestrun
