#pragma once
// The attribution service with its ad-revenue connector.
#include <functional>
#include <map>
#include <string>

namespace Brindlo::Platform {

class IAttribution {
public:
    virtual ~IAttribution() = default;
    using Parameters = std::map<std::string, std::string>;
    virtual void SetCustomerUserId(const std::string& id) = 0;
    // Called on the main thread with each request's result (the game ignores it).
    virtual void SetRequestResponseHandler(std::function<void(int status, const std::string& error)> handler) = 0;
    virtual void Initialize(const std::string& devKey, const std::string& appId) = 0;
    virtual void Start() = 0;
    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
    // The ad-revenue connector; `mediation` names the kind of mediation that served it.
    virtual void LogAdRevenue(const std::string& monetizationNetwork, const std::string& mediation, double revenue,
                              const std::string& currency, const Parameters& parameters) = 0;
};

}  // namespace Brindlo::Platform
