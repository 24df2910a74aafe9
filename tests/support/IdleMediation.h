/*
 * Answers the mediation interface with empty calls, false and a default layout, so a derived fake
 * overrides just what its test scripts. Nothing here calls back: the listener is stored for
 * derived classes, which send the events themselves. Initialize does not change the state, so a
 * test sets the two public flags directly.
 */
#pragma once
// A mediation service that does nothing unless a test says so: test fakes derive
// from it and override only the calls they script.
#include <memory>
#include <string>

#include "platform/services/ad_mediation.h"
#include "platform/engine/core/Engine.h"

namespace Brindlo::Testing {

class IdleMediation : public Platform::IAdMediation {
public:
    explicit IdleMediation(Engine::Engine& engine) : engine_(engine) {}

    bool initialized = false;
    bool userConsent = false;

    void SetListener(std::weak_ptr<Platform::IAdMediationListener> l) override { listener_ = std::move(l); }
    void SetSdkKey(const std::string&) override {}
    void Initialize() override {}
    bool IsInitialized() const override { return initialized; }
    bool HasUserConsent() const override { return userConsent; }
    void LoadInterstitial(const std::string&) override {}
    bool IsInterstitialReady(const std::string&) const override { return false; }
    void ShowInterstitial(const std::string&) override {}
    void LoadRewarded(const std::string&) override {}
    bool IsRewardedReady(const std::string&) const override { return false; }
    void ShowRewarded(const std::string&) override {}
    void CreateBanner(const std::string&, Platform::BannerPosition) override {}
    void SetBannerExtraParameter(const std::string&, const std::string&, const std::string&) override {}
    void SetBannerBackgroundColor(const std::string&, Engine::Color) override {}
    void ShowBanner(const std::string&) override {}
    void HideBanner(const std::string&) override {}
    Engine::Rect GetBannerLayout(const std::string&) const override { return {}; }

protected:
    // A reference, so the engine must outlive the fake; it is kept for derived classes.
    Engine::Engine& engine_;
    // Weak, so the fake does not keep the listener alive; lock it and check for null before each
    // use.
    std::weak_ptr<Platform::IAdMediationListener> listener_;
};

}  // namespace Brindlo::Testing
