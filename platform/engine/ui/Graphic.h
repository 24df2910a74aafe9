#pragma once
// What a UI object shows: the base of Image and Text. A graphic draws itself as
// screen-space commands in its canvas's sorting order, and is what the pointer
// hits (when raycastTarget is on).
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Reflection.h"
#include "platform/engine/render/Render.h"
#include "platform/engine/ui/RectTransform.h"

namespace Brindlo::Engine::Ui {

class Graphic : public Component, public Renderable {
public:
    Color color = Color::White();  // game code fades widgets by writing this
    bool raycastTarget = true;

    static void Describe(TypeBuilder<Graphic>& t);

    RectTransform* GetRectTransform() const;
    ResolvedRect Resolve() const;

    // A colour laid over `color` by transitions (a button's tint), faded over
    // `duration` seconds of real time. Kept apart from `color` so a fade written
    // by game code and a tint never fight.
    void CrossFadeColor(Color target, float duration);
    Color Tint() const { return tint_; }
    // color x tint x the alphas of the canvas groups above.
    Color FinalColor(const ResolvedRect& resolved) const;

    void CollectDraws(DrawList& out) const final;

protected:
    // Adds this graphic's commands; only called for a valid rect with some alpha left.
    virtual void Draw(const ResolvedRect& resolved, Color finalColor, DrawList& out) const = 0;
    void OnCreate() override;
    // Steps the tint, and leaves the update loop while none is fading (CrossFadeColor
    // brings it back). A graphic with frame work of its own calls StepTint instead.
    void OnUpdate() override;
    void StepTint();

private:
    Color tint_ = Color::White();
    Color tintFrom_ = Color::White();
    Color tintTo_ = Color::White();
    float tintElapsed_ = 0;
    float tintDuration_ = 0;
};

}  // namespace Brindlo::Engine::Ui
