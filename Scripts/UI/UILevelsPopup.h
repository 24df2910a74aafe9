#pragma once
// The level list: one entry per level, scrolled so that the current level is in view.
#include <string>
#include <vector>

#include "Scripts/Level/Level.h"
#include "Scripts/UI/Popup/Popup.h"

namespace Brindlo::Engine::Ui {
class ScrollRect;
}

namespace Brindlo::Kestrun {

class UILevelsPopup : public Popup {
public:
    Engine::Ref<Engine::SceneObject> contentContainer;
    std::string levelItemTemplate;  // resource path of one entry
    Engine::Ref<Engine::SceneObject> contentGO;
    Engine::Ref<Engine::Ui::ScrollRect> scrollRect;
    int totalLevelNum = 0;

    bool IsInitiated() const { return isInitiated; }
    void InitData(const std::vector<Level>& levels);
    void ResetData();
    void OnOpen() override;
    void OnClose() override;
    void UpdateNormalizedPosition();

    // Vertical position (1 = top) that brings level number `current` (1-based) into
    // view in a list of `total` entries laid out in `columns` columns.
    static float NormalizedPositionFor(int current, int total, int columns);

    static void Describe(Engine::TypeBuilder<UILevelsPopup>& t);

private:
    int Columns() const;
    bool isInitiated = false;
};

}  // namespace Brindlo::Kestrun
