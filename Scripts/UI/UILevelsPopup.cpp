/*
 * Fills a container with one entry per level, animates the popup in and out, and scrolls to the
 * current level. InitData builds the entries and stores the count from which the scroll position
 * is worked out; it only adds, so ResetData has to clear the list before a second fill. OnOpen
 * scales the content up and scrolls when that ends, while OnClose reaches Popup::OnClose only
 * after its fade.
 */
#include "Scripts/UI/UILevelsPopup.h"

#include <cmath>

#include "Scripts/GameManager.h"
#include "Scripts/UI/UILevelItem.h"
#include "platform/engine/core/Resources.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/tween/Tween.h"

namespace Brindlo::Kestrun {

void UILevelsPopup::Describe(Engine::TypeBuilder<UILevelsPopup>& t) {
    t.Inherits<Popup>();
    t.Field("contentContainer", &UILevelsPopup::contentContainer)
        .Field("levelItemTemplate", &UILevelsPopup::levelItemTemplate)
        .Field("contentGO", &UILevelsPopup::contentGO)
        .Field("scrollRect", &UILevelsPopup::scrollRect);
}

void UILevelsPopup::InitData(const std::vector<Level>& levels) {
    // Set before the checks, so IsInitiated is true even when the container or the template is
    // missing and no entry was made.
    isInitiated = true;
    totalLevelNum = static_cast<int>(levels.size());
    auto* container = contentContainer.Get();
    auto entryTemplate = levelItemTemplate.empty() ? nullptr : GetEngine().GetResources().LoadTemplate(levelItemTemplate);
    if (!container || !entryTemplate) return;
    for (const auto& level : levels) {
        auto* object = GetEngine().GetResources().Instantiate(*entryTemplate, container);
        auto* item = object ? object->GetComponent<UILevelItem>() : nullptr;
        if (!item) continue;
        item->UpdateDisplay(level);
        item->levelsPopup = this;
    }
}

void UILevelsPopup::ResetData() {
    isInitiated = false;
    auto* container = contentContainer.Get();
    if (!container) return;
    // Going from the last child down keeps the remaining indices valid if a child leaves the
    // container, and testing before the decrement stops the unsigned index at 0.
    for (std::size_t i = container->ChildCount(); i-- > 0;) {
        auto& child = container->Child(i);
        child.SetActive(false);  // out of the grid now; gone at the end of the frame
        GetScene().Destroy(child);
    }
}

void UILevelsPopup::OnOpen() {
    Popup::OnOpen();
    Engine::Ref<UILevelsPopup> self(this);
    if (auto* content = contentGO.Get()) {
        Engine::Tweens::KillAll(*content);
        content->LocalScale() = Engine::Vec3{0, 0, 0};
        Engine::Tweens::Scale(*content, Engine::Vec3::One(), 0.75f)
            .SetEase(Engine::Ease::OutExpo)
            .OnComplete([self] {
                if (self) self->UpdateNormalizedPosition();
            });
        if (auto* group = content->GetComponent<Engine::Ui::CanvasGroup>()) {
            Engine::Tweens::KillAll(*group);
            group->alpha = 0;
            // The delay of 0.25 and the fade of 0.5 add up to 0.75, so the fade ends together with
            // the scaling.
            Engine::Tweens::To(Engine::Field(*group, group->alpha), 1.0f, 0.5f).SetDelay(0.25f);
        }
    } else {
        UpdateNormalizedPosition();
    }
    if (auto* canvas = GetComponent<Engine::Ui::Canvas>()) canvas->sortingOrder = 5;
    if (auto* group = GetComponent<Engine::Ui::CanvasGroup>()) {
        Engine::Tweens::KillAll(*group);
        // Starts from the current alpha, so reopening during a closing fade carries on from there
        // without a jump.
        Engine::Tweens::To(Engine::Field(*group, group->alpha), 1.0f, 0.5f);
    }
}

void UILevelsPopup::OnClose() {
    if (auto* content = contentGO.Get()) {
        Engine::Tweens::KillAll(*content);
        Engine::Tweens::Scale(*content, Engine::Vec3{0.8f, 0.8f, 0.8f}, 0.25f).SetEase(Engine::Ease::OutExpo);
    }
    auto* group = GetComponent<Engine::Ui::CanvasGroup>();
    // Without a group there is nothing to fade, so the popup closes at once.
    if (!group) return Popup::OnClose();
    Engine::Tweens::KillAll(*group);
    Engine::Ref<UILevelsPopup> self(this);
    Engine::Tweens::To(Engine::Field(*group, group->alpha), 0.0f, 0.25f).OnComplete([self] {
        if (self) self->Popup::OnClose();
    });
}

// Looks for the grid on the scroll content first, then on the entry container. A fixed column
// count is taken as it is; otherwise the grid works the columns out from its width, and 1 is the
// answer when neither way is open.
int UILevelsPopup::Columns() const {
    const Engine::Ui::GridLayoutGroup* grid = nullptr;
    if (auto* scroll = scrollRect.Get(); scroll && scroll->content)
        grid = scroll->content->GetComponent<Engine::Ui::GridLayoutGroup>();
    if (!grid && contentContainer) grid = contentContainer->GetComponent<Engine::Ui::GridLayoutGroup>();
    if (!grid) return 1;
    if (grid->constraint == Engine::Ui::GridConstraint::FixedColumnCount) return grid->constraintCount;
    if (auto* rect = grid->GetComponent<Engine::Ui::RectTransform>())
        return grid->Columns(totalLevelNum, rect->Size().x);
    return 1;
}

float UILevelsPopup::NormalizedPositionFor(int current, int total, int columns) {
    // An empty list, or a grid without columns, has nothing to scroll to.
    if (total <= 0 || columns <= 0) return 1;
    // The row is rounded down in the first half and up in the second, so early levels lean to the
    // top and the last one reaches the bottom. With 40 levels in 4 columns there are 10 rows:
    // level 1 gives row 0 and 1.0, level 20 row 4 and 0.6, level 21 row 6 and 0.4, level 40 row 10
    // and 0.
    const int half = total / 2;
    const double cols = columns;
    const int row = current > half ? static_cast<int>(std::ceil(current / cols))
                                   : static_cast<int>(std::floor((current - 1) / cols));
    const int rows = static_cast<int>(std::ceil(total / cols));
    return 1.0f - static_cast<float>(row) / static_cast<float>(rows);
}

void UILevelsPopup::UpdateNormalizedPosition() {
    auto* scroll = scrollRect.Get();
    auto* game = GameManager::instance.Get();
    if (!scroll || !game) return;
    scroll->SetVerticalNormalizedPosition(NormalizedPositionFor(game->GetCurrentLevelId(), totalLevelNum, Columns()));
}

}  // namespace Brindlo::Kestrun
