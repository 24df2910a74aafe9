#pragma once
#include <string>

namespace Brindlo::Ads {

// The argument object of ad notifications; the empty one carries nothing.
class AdEventArgs {
public:
    virtual ~AdEventArgs() = default;
};

// What a granted reward was for.
class AdPlacement : public AdEventArgs {
public:
    AdPlacement(std::string placementName, std::string rewardName, int rewardAmount)
        : rewardName(std::move(rewardName)), rewardAmount(rewardAmount), placementName(std::move(placementName)) {}

    const std::string& GetPlacementName() const { return placementName; }
    const std::string& GetRewardName() const { return rewardName; }
    int GetRewardAmount() const { return rewardAmount; }
    std::string ToString() const { return placementName + " : " + rewardName + " : " + std::to_string(rewardAmount); }

    std::string rewardName;
    int rewardAmount;
    std::string placementName;
};

}  // namespace Brindlo::Ads
