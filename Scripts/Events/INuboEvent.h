#pragma once

namespace Brindlo::Kestrun {

// Marker for every event class; the bus stores instances under it.
class INuboEvent {
public:
    virtual ~INuboEvent() = default;
};

}  // namespace Brindlo::Kestrun
