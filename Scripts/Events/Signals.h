#pragma once
// The event bus: one shared instance per event class, created on first use and
// kept until the process ends. Main thread only.
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "Scripts/Events/INuboEvent.h"

namespace Brindlo::Kestrun {

class Signals {
public:
    template <class E>
    static E& Get() {
        static_assert(std::is_base_of_v<INuboEvent, E>);
        // The per-class pointer spares the map lookup on every Get after the first.
        static E* instance = &static_cast<E&>(Find(typeid(E), [] { return std::unique_ptr<INuboEvent>(new E()); }));
        return *instance;
    }

private:
    using Factory = std::unique_ptr<INuboEvent> (*)();
    static INuboEvent& Find(std::type_index type, Factory create);
    static std::unordered_map<std::type_index, std::unique_ptr<INuboEvent>>& Hub();
};

}  // namespace Brindlo::Kestrun
