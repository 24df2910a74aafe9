#pragma once
#include <functional>

namespace Brindlo::Platform {

// The social platform: initialised once, told of every activation of the app.
class ISocialPlatform {
public:
    virtual ~ISocialPlatform() = default;
    virtual bool IsInitialized() const = 0;
    // `done` runs on the main thread.
    virtual void Initialize(std::function<void()> done) = 0;
    virtual void ActivateApp() = 0;
};

}  // namespace Brindlo::Platform
