#pragma once
// One entry of the more-games list: the game's icon, title and description; a
// click opens its store page.
#include "Scripts/CrossAd/CrossAdItem.h"
#include "platform/engine.h"

namespace Brindlo::Engine::Ui {
class Button;
class Image;
class Text;
}  // namespace Brindlo::Engine::Ui

namespace Brindlo::Ads {

class CrossAdItemPopup : public Engine::Component {
public:
    static constexpr float defaultWidthHeight = 256.0f;  // the icon's displayed size in pixels

    Engine::Ref<Engine::Ui::Image> imageIcon;
    Engine::Ref<Engine::Ui::Text> textGameTitle;
    Engine::Ref<Engine::Ui::Text> textGameDescription;
    Engine::Ref<Engine::Ui::Button> button;
    CrossAdItem crossAdItem;

    void Init(const CrossAdItem& item);
    void OnClicked();

    static void Describe(Engine::TypeBuilder<CrossAdItemPopup>& t);
};

}  // namespace Brindlo::Ads
