#pragma once
// Five stars; a high rating asks the store for a review, then a thank-you panel
// shows for a moment. Opened once ever: it marks itself shown as it opens.
#include <vector>

#include "Scripts/UI/Popup/Popup.h"
#include "platform/engine.h"

namespace Brindlo::Kestrun {

class RatingPopup : public Popup {
public:
    Engine::Ref<Engine::SceneObject> ContentGO;          // the rating panel, with a canvas group
    Engine::Ref<Engine::SceneObject> ContentGoThankyou;  // the thank-you panel, with a canvas group
    // The star buttons in order; the first child of each is its filled look.
    std::vector<Engine::Ref<Engine::SceneObject>> ListButton;

    void OnOpen() override;
    // `star` counts from 0.
    void OnRating(int star);
    void OnOpenThankYou();
    void OnCloseThankYou();
    bool HasRated() const { return hasRated_; }

    static void Describe(Engine::TypeBuilder<RatingPopup>& t);

private:
    void FillStars(int upTo);
    bool hasRated_ = false;
};

}  // namespace Brindlo::Kestrun
