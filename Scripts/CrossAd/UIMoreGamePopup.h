#pragma once
// The more-games list: one entry per promoted game, built at the first opening.
#include <string>

#include "Scripts/UI/Popup/Popup.h"
#include "platform/engine.h"

namespace Brindlo::Ads {

class UIMoreGamePopup : public Kestrun::Popup {
public:
    static constexpr int SortingOrder = 15;

    Engine::Ref<Engine::SceneObject> contentContainer;
    std::string crossAdItemPopupTemplate;  // resource path of one entry (carries a CrossAdItemPopup)
    Engine::Ref<Engine::SceneObject> contentGO;

    bool IsInitiated() const { return isInitiated; }
    void OnOpen() override;
    void OnClose() override;
    void InitData();
    void ResetData();

    static void Describe(Engine::TypeBuilder<UIMoreGamePopup>& t);

private:
    bool isInitiated = false;
};

}  // namespace Brindlo::Ads
