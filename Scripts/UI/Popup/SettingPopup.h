#pragma once
// The sound and music switches; each tap takes effect and is saved at once.
#include "Scripts/UI/Popup/Popup.h"
#include "platform/engine.h"

namespace Brindlo::Kestrun {

class SettingPopup : public Popup {
public:
    Engine::Ref<Engine::SceneObject> soundEnableObj;  // the switched-on look of the sound switch
    Engine::Ref<Engine::SceneObject> musicEnableObj;  // the switched-on look of the music switch
    Engine::Ref<Engine::SceneObject> content;         // the panel, with a canvas group

    void OnOpen() override;
    void OnClose() override;
    void OnSoundButtonClick();
    void OnMusicButtonClick();

    static void Describe(Engine::TypeBuilder<SettingPopup>& t);
};

}  // namespace Brindlo::Kestrun
