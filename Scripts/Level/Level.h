#pragma once

namespace Brindlo::Kestrun {

// One entry of the level list.
struct Level {
    int id = -1;
    bool inProgress = false;
    bool unlocked = false;

    void Unlock() { unlocked = true; }
    void Win() {}
};

}  // namespace Brindlo::Kestrun
