/*
 * Finds the pieces and cells for a merge drag from grid indices and the four neighbours of a cell.
 * The one-cell search feeds the two-cell search, on which IsTwoCellGoCombine rests. Missing cells
 * give an empty or false answer, except in PositionOf, which needs a real cell.
 */
#include "game/goals/guide/GuideBoard.h"

#include "game/world/board/Cell.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/objects/MetaCell.h"

namespace {
// Counts steps along the grid: cells side by side are 1 apart, diagonal ones 2.
int GridDistance(Ref<Cell> a, Ref<Cell> b) {
    return std::abs(a->XIndex() - b->XIndex()) + std::abs(a->YIndex() - b->YIndex());
}
} // namespace

namespace GuideBoard {

Ref<Cell> AnchorOf(Ref<DrawnObject> object) {
    return object && object->m_metaCell ? object->m_metaCell->Anchor() : nullptr;
}

Vec3 PositionOf(Ref<Cell> cell) {
    return {cell->X(), cell->Y(), 0};
}

Ref<DrawnObject> GetCombineDrawnObject(const std::string& prefabName, const std::vector<Ref<DrawnObject>>& excluded) {
    return Lists::Find(DrawnObject::GetDefObject(prefabName), [&](Ref<DrawnObject> object) {
        return object && !object->Dead() && !Lists::Contains(excluded, object);
    });
}

Cells GetCellRoundCombineCellList(Ref<Cell> cell, bool isOccupy) {
    if (!cell)
        return {};
    const auto [left, right, up, down] = cell->Neighbors();
    Cells cells = {down, right, up, left};
    std::erase_if(cells, [=](Ref<Cell> near) { return !near || near->Dead() || (isOccupy && near->Occupied()); });
    return cells;
}

Cells GetTwoCellRoundCombineCellList(Ref<Cell> a, Ref<Cell> b, bool isOccupy) {
    if (!a || !b)
        return {};
    Cells aroundA = GetCellRoundCombineCellList(a, isOccupy);
    Cells aroundB = GetCellRoundCombineCellList(b, isOccupy);
    // Beside either cell is enough when the two already touch, so the lists are joined. Otherwise
    // a third piece must touch both, and only shared neighbours stay: (2,2) and (2,4) share just
    // (2,3).
    if (GridDistance(a, b) == 1) {
        for (const Ref<Cell>& cell : aroundB)
            Lists::AddUnique(aroundA, cell);
        return aroundA;
    }
    std::erase_if(aroundB, [&](Ref<Cell> cell) { return !Lists::Contains(aroundA, cell); });
    return aroundB;
}

Ref<Cell> GetMinDistanceCell(const Cells& cells, Ref<Cell> target) {
    if (cells.empty() || !target)
        return {};
    // Among equally near cells the first wins, so the order of the list decides ties.
    return *std::ranges::min_element(cells, {}, [target](Ref<Cell> cell) { return GridDistance(cell, target); });
}

// Passing false lets an occupied cell between the two count as a link too.
bool IsTwoCellGoCombine(Ref<Cell> a, Ref<Cell> b) {
    return a && b && (GridDistance(a, b) == 1 || !GetTwoCellRoundCombineCellList(a, b, false).empty());
}

} // namespace GuideBoard
