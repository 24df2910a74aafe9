#pragma once
// Layout of children in a grid of equal cells, and a fitter that sizes a rect to
// the grid it holds (the content of a scroll view).
#include <array>
#include <cstdint>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Reflection.h"
#include "platform/engine/ui/RectTransform.h"

namespace Brindlo::Engine::Ui {

enum class GridConstraint : std::uint8_t { Flexible, FixedColumnCount, FixedRowCount };
enum class ChildAlignment : std::uint8_t {
    UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight
};
enum class FitMode : std::uint8_t { Unconstrained, PreferredSize };

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    static void Describe(RecordFields<Padding>& f) {
        f.Field("left", &Padding::left).Field("right", &Padding::right).Field("top", &Padding::top).Field(
            "bottom", &Padding::bottom);
    }
};

}  // namespace Brindlo::Engine::Ui

namespace Brindlo::Engine {
template <>
struct EnumTraits<Ui::GridConstraint> {
    static constexpr std::array<EnumEntry, 3> entries{
        {{"Flexible", 0}, {"FixedColumnCount", 1}, {"FixedRowCount", 2}}};
};
template <>
struct EnumTraits<Ui::ChildAlignment> {
    static constexpr std::array<EnumEntry, 9> entries{{{"UpperLeft", 0},
                                                       {"UpperCenter", 1},
                                                       {"UpperRight", 2},
                                                       {"MiddleLeft", 3},
                                                       {"MiddleCenter", 4},
                                                       {"MiddleRight", 5},
                                                       {"LowerLeft", 6},
                                                       {"LowerCenter", 7},
                                                       {"LowerRight", 8}}};
};
template <>
struct EnumTraits<Ui::FitMode> {
    static constexpr std::array<EnumEntry, 2> entries{{{"Unconstrained", 0}, {"PreferredSize", 1}}};
};
}  // namespace Brindlo::Engine

namespace Brindlo::Engine::Ui {

// Places its active children (in sibling order) in cells of cellSize, left to
// right then top to bottom, from the top-left corner inside the padding. The
// column count is fixed, derived from a fixed row count, or (Flexible) as many
// as fit the width. The block of cells is aligned in the padded rect by
// childAlignment. Children keep their pivots; their anchors and size are taken over.
// With shrinkToFit, a block of cells wider than the padded rect is scaled down, cells
// and spacing alike, until it fits its width (a row of four cards on a phone).
class GridLayoutGroup : public Component, public ChildLayout {
public:
    Padding padding;
    Vec2 cellSize{100, 100};
    Vec2 spacing{};
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;
    bool shrinkToFit = false;

    static void Describe(TypeBuilder<GridLayoutGroup>& t);

    // Columns and rows for `count` cells in a rect `width` wide.
    int Columns(int count, float width) const;
    int Rows(int count, float width) const;
    // The size that holds every active child with the padding, for a rect `width` wide.
    Vec2 PreferredSize(float width) const;
    // Cell `index` of `count` in the rect of this object (in its own space).
    Rect CellRect(int index, int count, const Rect& ownRect) const;
    int ActiveChildCount() const;
    // The factor (at most 1) cells and spacing are scaled by for `count` cells in `width`.
    float FitScale(int count, float width) const;

    void DriveRect(const RectTransform& target, const Rect& parentRect, Placement& placement) const override;

protected:
    void OnCreate() override;
};

// Sizes this object's rect to the GridLayoutGroup on the same object, along the
// axes set to PreferredSize.
class ContentSizeFitter : public Component, public SelfLayout {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    static void Describe(TypeBuilder<ContentSizeFitter>& t);
    void DriveRect(const RectTransform& target, const Rect& parentRect, Placement& placement) const override;
};

}  // namespace Brindlo::Engine::Ui
