#pragma once
// The promotion button on the main menu and the win popup: one promoted game's
// title (and icon), growing in a moment after it is shown.
#include <memory>
#include <string>
#include <vector>

#include "Scripts/CrossAd/CrossAdItem.h"
#include "platform/engine.h"
#include "platform/engine/tween/Tween.h"

namespace Brindlo::Engine::Ui {
class Image;
class Text;
}  // namespace Brindlo::Engine::Ui

namespace Brindlo::Kestrun {
class PopupSkeleton;
}

namespace Brindlo::Ads {

class CrossAdItemButton : public Engine::Component {
public:
    static constexpr float ShowDelay = 1.5f;
    static constexpr float GrowSeconds = 0.5f;

    Engine::Ref<Engine::Ui::Text> textGameTitle;
    Engine::Ref<Engine::Ui::Image> imageIcon;  // optional: shows the item's icon when it has one
    Engine::Ref<Engine::SceneObject> skeleton;  // optional UI skeleton beside the button
    std::vector<std::string> listAnimNames;
    float maxScale = 1;
    CrossAdItem crossAdItem;

    void Init(const CrossAdItem& item);
    void Show();
    void Hide();
    void OnClicked();

    static void Describe(Engine::TypeBuilder<CrossAdItemButton>& t);

    CrossAdItemButton();
    ~CrossAdItemButton() override;

protected:
    void OnStart() override;

private:
    std::unique_ptr<Kestrun::PopupSkeleton> skeleton_;
    Engine::Tween grow_;
};

}  // namespace Brindlo::Ads
