/*
 * Lays out a grid's active children in rows and keeps a list of the enabled grids. Arrange derives
 * the columns from the width unless they are fixed, then gives the cells their places in child
 * order. Inactive children and those without a rect take up no place.
 */
#include "engine/ui/GridLayout.h"

#include "engine/core/FieldVisitor.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

std::vector<GridLayout*> enabledGrids;

std::vector<RectTransform*> CellsOf(const Transform& grid) {
    std::vector<RectTransform*> cells;
    for (Transform* child : grid.Children()) {
        if (child->AsRect() && child->GetSceneObject().ActiveSelf()) cells.push_back(child->AsRect());
    }
    return cells;
}

}  // namespace

void GridLayout::Fields(FieldVisitor& field) {
    field("cellSize", cellSize);
    field("spacing", spacing);
    field("columns", columns);
    field("centered", centered);
}

void GridLayout::OnEnable() {
    OnValidate();
    enabledGrids.push_back(this);
}

void GridLayout::OnDisable() { std::erase(enabledGrids, this); }

const std::vector<GridLayout*>& GridLayout::All() { return enabledGrids; }

void GridLayout::Arrange() {
    const Rect& area = GetRectTransform().GetRect();
    const std::vector<RectTransform*> cells = CellsOf(GetTransform());
    const int count = static_cast<int>(cells.size());
    // Without this, a centred grid would have 0 columns and divide by zero below.
    if (count == 0) return;

    const Vector2 pitch = cellSize + spacing;
    // The last column needs no spacing after it, hence the added one: width 320 with cells of 100
    // and spacing 10 gives 330 / 110 = 3. A narrower rectangle still gets one column.
    int across = columns > 0 ? columns : std::max(1, FloorToInt((area.size.x + spacing.x) / pitch.x));
    if (centered) across = std::min(across, count);
    const Vector2 extent = Vector2{across, (count - 1) / across + 1} * pitch - spacing;
    // Three such columns extend over 320, so their centres lie at -110, 0 and 110.
    const Vector2 firstCenter{(cellSize.x - extent.x) / 2, ((centered ? extent.y : area.size.y) - cellSize.y) / 2};

    for (int i = 0; i < count; ++i) {
        RectTransform::Layout cell;
        cell.anchoredPosition = firstCenter + Vector2{i % across, -(i / across)} * pitch;
        cell.sizeDelta = cellSize;
        if (cell != cells[i]->GetLayout()) cells[i]->SetLayout(cell);
    }
}

}  // namespace Engine
