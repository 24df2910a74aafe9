/*
 * Runs one notice at a time as a tween sequence: the object moves vertically, its text fades, then
 * a callback hides the object. The short ShowNotice calls the long one, which finds the text if
 * needed, lets ResetNotice end the previous flight, and stores the new handle in `sequence`. By
 * that handle the callback knows whether its flight is still the current one.
 */
#include "Scripts/UI/UIInfoNotice.h"

#include "platform/engine/ui/Text.h"

namespace Brindlo::Kestrun {

// The cast picks the one-argument overload, since the bare name would be ambiguous.
void UIInfoNotice::Describe(Engine::TypeBuilder<UIInfoNotice>& t) {
    t.Method("ShowNotice", static_cast<void (UIInfoNotice::*)(const std::string&)>(&UIInfoNotice::ShowNotice));
}

void UIInfoNotice::Init() { notice = Owner().GetComponentInChildren<Engine::Ui::Text>(true); }

void UIInfoNotice::ShowNotice(const std::string& noticeText) {
    auto& engine = GetEngine();
    ShowNotice(static_cast<float>(engine.ScreenWidth()) * 0.5f, static_cast<float>(engine.ScreenHeight()) * 0.5f,
               noticeText, NoticeFlyingDirection::Up, LONG_MOVE_DURATION_TIME);
}

void UIInfoNotice::ResetNotice(float startX, float startY, const std::string& noticeText) {
    if (sequence.IsPlaying()) sequence.Kill(true);
    sequence = {};
    if (auto* text = notice.Get()) {
        text->text = noticeText;
        // The last fade leaves alpha at 0, so the colour goes back to opaque black.
        text->color = Engine::Color(0, 0, 0, 1);
    }
    Owner().SetWorldPosition({startX, startY, 0});
    Owner().SetActive(true);
}

void UIInfoNotice::ShowNotice(float startX, float startY, const std::string& noticeText,
                              NoticeFlyingDirection direction, float movingTime) {
    if (!notice) Init();
    ResetNotice(startX, startY, noticeText);
    // The travel is a tenth of the start height, not a fixed distance: from 500, Up ends at 550
    // and Down at 450.
    const float targetY =
        startY * (direction == NoticeFlyingDirection::Up ? 1 + END_Y_MULTIPLIER : 1 - END_Y_MULTIPLIER);

    Engine::Ref<UIInfoNotice> self(this);
    auto move = Engine::Tweens::To<float>(
        Engine::Ref<Engine::Object>(&Owner()), [self] { return self ? self->Owner().WorldPosition().y : 0.0f; },
        [self](float y) {
            if (!self) return;
            auto p = self->Owner().WorldPosition();
            self->Owner().SetWorldPosition({p.x, y, p.z});
        },
        targetY, movingTime);
    auto builder = Engine::Tweens::Sequence();
    builder.Append(move);
    // The interval stands in for the fade, so a notice without text is still hidden after
    // movingTime plus 0.5.
    if (auto* text = notice.Get()) builder.Append(Engine::Tweens::To(Engine::Field(*text, text->color.a), 0.0f, FADE_DURATION_TIME));
    else builder.AppendInterval(FADE_DURATION_TIME);
    Engine::Tween mine = builder.Handle();
    // A flight ended by a newer notice must not hide that newer one.
    builder.AppendCallback([self, mine] {
        if (!self || self->IsDestroyed() || !(self->sequence == mine)) return;
        self->Owner().SetActive(false);
        self->sequence = {};
    });
    builder.SetTarget(Owner());
    sequence = mine;
}

void UIInfoNotice::OnDestroy() {
    if (sequence.IsPlaying()) sequence.Kill(true);
    sequence = {};
}

}  // namespace Brindlo::Kestrun
