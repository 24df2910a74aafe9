#pragma once
// One picture button of the choice popup: shrinks and dims while pressed, grows
// when chosen, and shows the outcome of its option's clip.
#include "Scripts/UI/Popup/ChooseItem.h"
#include "platform/engine.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/tween/Tween.h"

namespace Brindlo::Engine::Ui {
class Image;
}

namespace Brindlo::Kestrun {

class ChooseStagePopup;

class ItemChooseButton : public Engine::Component, public Engine::Ui::PointerPressHandler {
public:
    int ID = -1;
    ChooseItem chooseItem;
    Engine::Ref<ChooseStagePopup> currentPopup;
    Engine::Ref<Engine::Ui::Image> currentImage;
    Engine::Ref<Engine::SceneObject> maskBlur;
    Engine::Ref<Engine::SceneObject> FailCollect;
    Engine::Ref<Engine::SceneObject> SuccessCollect;
    Engine::Ref<Engine::SceneObject> XmasTopOptionGO;
    Engine::Vec3 originalScale = Engine::Vec3::One();
    bool isTweening = false;

    void OnPointerDown(const Engine::Ui::PointerEventData& data) override;
    void OnPointerUp(const Engine::Ui::PointerEventData& data) override;
    void OnPointerClick(const Engine::Ui::PointerEventData& data) override;

    void OnItemChosen();
    void OnItemChosenAuto() { OnItemChosen(); }
    void HandleItemChosen();
    void DeactivateItem();
    void OnItemUnSelected() { DeactivateItem(); }
    void OnChooseFail();
    void OnChooseSuccess();

    static void Describe(Engine::TypeBuilder<ItemChooseButton>& t);

protected:
    void OnStart() override { SetUp(); }

private:
    friend class ChooseStagePopup;
    // The popup may choose a button in the frame it was built, before its first
    // frame, so every path makes sure the set-up has run.
    void SetUp();
    bool InputLocked() const;
    void ScaleTo(Engine::Vec3 to, float delay, std::function<void()> then);

    bool setUp = false;
    Engine::Tween scaleTween;
};

}  // namespace Brindlo::Kestrun
