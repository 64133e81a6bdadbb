#pragma once

class Cell;
class DrawnObject;

// The questions that the guide asks of the board to find the drag it should show.
namespace GuideBoard {

using Cells = std::vector<Ref<Cell>>;

Ref<Cell> AnchorOf(Ref<DrawnObject> object); // empty for no object, or one off the grid
Vec3 PositionOf(Ref<Cell> cell);

// The first living object of a template that is not one of the excluded.
Ref<DrawnObject> GetCombineDrawnObject(const std::string& prefabName,
                                       const std::vector<Ref<DrawnObject>>& excluded = {});
// The living neighbours: down, right, up, left. With `isOccupy`, only the free ones.
Cells GetCellRoundCombineCellList(Ref<Cell> cell, bool isOccupy);
// The cells where a third piece would join pieces on these two.
Cells GetTwoCellRoundCombineCellList(Ref<Cell> a, Ref<Cell> b, bool isOccupy);
Ref<Cell> GetMinDistanceCell(const Cells& cells, Ref<Cell> target);
bool IsTwoCellGoCombine(Ref<Cell> a, Ref<Cell> b);

} // namespace GuideBoard
