/*
 * Lays out the children of an object in a grid and can size the object to that grid. DriveRect
 * places one child at a time: it finds the child's index among those taking part, and CellRect
 * turns that into a rect. Column and row counts are worked out afresh from the child count and the
 * width, so no layout is stored that could go stale. ContentSizeFitter asks the same grid for its
 * preferred size.
 */
#include "platform/engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/SceneObject.h"

namespace Brindlo::Engine::Ui {
namespace {
// The one test for who fills a cell. Counting and placing both use it, because a child counted but
// not placed would leave a gap.
bool TakesPart(const SceneObject& child) {
    return child.ActiveSelf() && !child.IsDestroyed() && child.GetComponent<RectTransform>();
}
}  // namespace

void GridLayoutGroup::Describe(TypeBuilder<GridLayoutGroup>& t) {
    t.Field("padding", &GridLayoutGroup::padding)
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount)
        .Field("childAlignment", &GridLayoutGroup::childAlignment)
        .Field("shrinkToFit", &GridLayoutGroup::shrinkToFit);
}

void GridLayoutGroup::OnCreate() { RequireRect(Owner()); }

int GridLayoutGroup::ActiveChildCount() const {
    int count = 0;
    for (std::size_t i = 0; i < Owner().ChildCount(); ++i)
        if (TakesPart(Owner().Child(i))) ++count;
    return count;
}

int GridLayoutGroup::Columns(int count, float width) const {
    switch (constraint) {
        case GridConstraint::FixedColumnCount: return std::max(1, constraintCount);
        case GridConstraint::FixedRowCount: {
            int rows = std::max(1, constraintCount);
            // Rounds up so all children fit: 7 in 3 rows need 3 columns. Fewer rows than asked for
            // may be used, as 4 children give 2 columns and thus 2 rows.
            return std::max(1, (count + rows - 1) / rows);
        }
        case GridConstraint::Flexible: break;
    }
    float step = cellSize.x + spacing.x;
    // Cells that take no width would divide by zero below, so everything goes into one row.
    if (step <= 0) return std::max(1, count);
    // n cells have only n - 1 gaps, so one spacing is added to the room. A width of 320 with cells
    // of 100 and spacing of 10 gives 330 / 110 = 3 columns.
    float room = width - padding.left - padding.right + spacing.x;
    // A hair of slack so a width that fits n cells exactly is not read as n - 1.
    return std::max(1, static_cast<int>(std::floor(room / step + 1e-4f)));
}

int GridLayoutGroup::Rows(int count, float width) const {
    if (count <= 0) return 0;
    int columns = Columns(count, width);
    return (count + columns - 1) / columns;
}

// Uses the full column count, even if the children do not fill the first row. The width matters as
// an input because a flexible grid picks its columns from it.
Vec2 GridLayoutGroup::PreferredSize(float width) const {
    int count = ActiveChildCount();
    int columns = Columns(count, width), rows = Rows(count, width);
    return {padding.left + padding.right + static_cast<float>(columns) * cellSize.x +
                static_cast<float>(std::max(0, columns - 1)) * spacing.x,
            padding.top + padding.bottom + static_cast<float>(rows) * cellSize.y +
                static_cast<float>(std::max(0, rows - 1)) * spacing.y};
}

// The factor that makes the used columns fit the width, at most 1. Four columns of 100 without
// gaps in a room of 300 give 0.75. Height is not looked at, and with no room or no block width the
// scale stays 1.
float GridLayoutGroup::FitScale(int count, float width) const {
    if (!shrinkToFit) return 1;
    int used = std::clamp(Columns(count, width), 1, std::max(1, count));
    float blockWidth = static_cast<float>(used) * cellSize.x + static_cast<float>(used - 1) * spacing.x;
    float room = width - padding.left - padding.right;
    if (blockWidth <= room || blockWidth <= 0 || room <= 0) return 1;
    return room / blockWidth;
}

// Returns the cell in the same space as `own`, with y pointing up and index 0 at the top left of
// the block. Cells and gaps shrink by one scale, so their proportions hold.
Rect GridLayoutGroup::CellRect(int index, int count, const Rect& own) const {
    int columns = Columns(count, own.width);
    int rows = std::max(1, Rows(count, own.width));
    const float scale = FitScale(count, own.width);
    const Vec2 cell = cellSize * scale, gap = spacing * scale;
    // Alignment places the block of cells actually used, not the full column count.
    int used = std::clamp(columns, 1, std::max(1, count));
    float blockWidth = static_cast<float>(used) * cell.x + static_cast<float>(used - 1) * gap.x;
    float blockHeight = static_cast<float>(rows) * cell.y + static_cast<float>(rows - 1) * gap.y;
    // Spare room may be negative when the block is larger than the rect; the alignment then
    // decides on which side it sticks out.
    float roomX = own.width - padding.left - padding.right - blockWidth;
    float roomY = own.height - padding.top - padding.bottom - blockHeight;
    int a = static_cast<int>(childAlignment);
    // The value is read as a 3 x 3 table, column by remainder and row by division: 4 gives 0.5 and
    // 0.5, the centre.
    float alignX = static_cast<float>(a % 3) / 2, alignY = static_cast<float>(a / 3) / 2;  // alignY from the top
    float left = own.x + padding.left + roomX * alignX;
    float top = own.y + own.height - padding.top - roomY * alignY;
    int column = index % columns, row = index / columns;
    // Rows go downwards from `top`, and a rect starts at its bottom edge, hence the extra cell
    // height taken off.
    return {left + static_cast<float>(column) * (cell.x + gap.x), top - static_cast<float>(row) * (cell.y + gap.y) - cell.y,
            cell.x, cell.y};
}

void GridLayoutGroup::DriveRect(const RectTransform& target, const Rect& parentRect, Placement& p) const {
    const SceneObject& child = target.Owner();
    if (child.Parent() != &Owner() || !TakesPart(child)) return;
    // The index counts only the siblings taking part, so an inactive child closes up instead of
    // leaving an empty cell.
    int index = -1, count = 0;
    for (std::size_t i = 0; i < Owner().ChildCount(); ++i) {
        const SceneObject& sibling = Owner().Child(i);
        if (!TakesPart(sibling)) continue;
        if (&sibling == &child) index = count;
        ++count;
    }
    if (index < 0) return;
    Rect cell = CellRect(index, count, parentRect);
    // Anchored at the parent's bottom-left corner with the cell's size, the pivot
    // lands where the child's own pivot is inside the cell.
    p.anchorMin = {0, 0};
    p.anchorMax = {0, 0};
    p.sizeDelta = {cell.width, cell.height};
    // Worked for x: a parent rect starting at -150 with its first cell there, 100 wide and with
    // pivot 0.5, gives -150 + 50 + 150 = 50.
    p.anchoredPosition = {cell.x + p.pivot.x * cell.width - parentRect.x,
                          cell.y + p.pivot.y * cell.height - parentRect.y};
}

void ContentSizeFitter::Describe(TypeBuilder<ContentSizeFitter>& t) {
    t.Field("horizontalFit", &ContentSizeFitter::horizontalFit).Field("verticalFit", &ContentSizeFitter::verticalFit);
}

void ContentSizeFitter::DriveRect(const RectTransform& target, const Rect& parentRect, Placement& p) const {
    // Only the object's own rect is fitted; its children are the grid's business.
    if (&target.Owner() != &Owner()) return;
    const GridLayoutGroup* grid = GetComponent<GridLayoutGroup>();
    if (!grid || !grid->IsActiveAndEnabled()) return;
    float spanX = parentRect.width * (p.anchorMax.x - p.anchorMin.x);
    float spanY = parentRect.height * (p.anchorMax.y - p.anchorMin.y);
    // The width is the one the rect would have without the fitter, held at 0 or more as in
    // RectTransform::Place. It decides the columns before either axis is changed.
    Vec2 preferred = grid->PreferredSize(std::max(0.0f, spanX + p.sizeDelta.x));
    // The final size is the anchor span plus sizeDelta, so the span is taken off: 320 preferred
    // over a span of 200 gives 120.
    if (horizontalFit == FitMode::PreferredSize) p.sizeDelta.x = preferred.x - spanX;
    if (verticalFit == FitMode::PreferredSize) p.sizeDelta.y = preferred.y - spanY;
}

}  // namespace Brindlo::Engine::Ui
