/*
 * Treats a rectangle of board cells as one unit: ties it to the board, tests, fills and clears its
 * cells, compares it with other rectangles and carries a match search out over its edge. The
 * constructors go through AlignToCells, which checks the bounds before it fills Cells and sets
 * Center. Walks over the cells rest on AnyCellOf, which skips null cells and stops at the first
 * hit. The methods that fill, clear or highlight are const because they change the cells and not
 * the footprint.
 */
#include "game/world/objects/MetaCell.h"

#include "game/ui/text/GuiManager.h"
#include "game/world/board/Board.h"
#include "game/world/board/Cell.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/objects/DrawnObject.h"

namespace {

// Walks the cells that still exist, column by column, until one passes the test.
template <class Test>
bool AnyCellOf(const MetaCell& footprint, Test test) {
    for (const auto& column : footprint.Cells) {
        for (const Ref<Cell>& cell : column) {
            if (cell && test(*cell))
                return true;
        }
    }
    return false;
}

// All pass when none fails, so the walk stops at the first failure. With no cells at all the
// answer is true, which callers must rule out where it matters.
template <class Test>
bool EveryCellOf(const MetaCell& footprint, Test test) {
    return !AnyCellOf(footprint, [&](Cell& cell) { return !test(cell); });
}

template <class Visit>
void ForEachCellOf(const MetaCell& footprint, Visit visit) {
    // The false keeps the walk going, so that no cell is left out.
    AnyCellOf(footprint, [&](Cell& cell) {
        visit(cell);
        return false;
    });
}

// On one axis: the spans begin or end together, or an end of the first lies strictly inside the second.
bool SpansLineUp(int first, int size, int otherFirst, int otherSize) {
    // Ends are inclusive, hence the -1: a first index of 3 and a size of 2 cover 3 and 4. Against
    // a span from 2 to 6 that lines up, as 3 lies strictly between the ends.
    const int last = first + size - 1;
    const int otherLast = otherFirst + otherSize - 1;
    const auto inside = [&](int index) { return otherFirst < index && index < otherLast; };
    return first == otherFirst || last == otherLast || inside(first) || inside(last);
}

} // namespace

MetaCell::MetaCell(int boardX, int boardY, int metaCellWidth, int metaCellHeight) {
    AlignToCells(boardX, boardY, metaCellWidth, metaCellHeight);
}

// Reads the cell without a check, so it must not be null.
MetaCell::MetaCell(Ref<Cell> targetCell) : MetaCell(targetCell->XIndex(), targetCell->YIndex(), 1, 1) {}

void MetaCell::AlignToCells(int x, int y, int width, int height) {
    // Leaves before any field is set, so a refused rectangle keeps its -1 values and has no cells.
    if (Board::Instance()->WouldMetaCellBeOutOfBounds_OrOverNullCell(x, y, width, height, OOBErrorTypeID::ShowIfAnyOOB))
        return;
    m_xCellIndexLowerLeft = x;
    m_yCellIndexLowerLeft = y;
    m_widthInCells = width;
    m_heightInCells = height;
    // Both steps read the index and size fields, so these are set first.
    InitCellArray();
    InitPosition();
}

void MetaCell::InitCellArray() {
    if (m_widthInCells < 1 || m_heightInCells < 1) {
        GuiManager::ErrorMessage(
            Format("Trying to make MetaCell with less than a dimension of 1! Size requested: ({0}, {1})",
                   m_widthInCells, m_heightInCells));
        return;
    }
    const Ref<Board> board = Board::Instance();
    // The outer index is the column and the inner one the row, which Anchor and OppositeAnchor
    // rely on. For a 3 by 2 footprint at (4, 7), the first cell is (4, 7) and the last of the last
    // column is (6, 8).
    Cells.resize(m_widthInCells);
    for (int i = 0; i < m_widthInCells; ++i) {
        for (int j = 0; j < m_heightInCells; ++j)
            Cells[i].push_back(board->GetCell(m_xCellIndexLowerLeft + i, m_yCellIndexLowerLeft + j, true, true));
    }
}

void MetaCell::InitPosition() {
    // Half the size is added because an index names a cell's lower-left corner: a 2 by 1 footprint
    // at (4, 7) has its centre at (5, 7.5) on the grid, which is then mapped to the world.
    Center = Board::MapGridToWorld(m_xCellIndexLowerLeft + m_widthInCells * 0.5f,
                                   m_yCellIndexLowerLeft + m_heightInCells * 0.5f);
}

Ref<Cell> MetaCell::Anchor() const {
    return HasCell() ? Cells.front().front() : nullptr;
}

Ref<Cell> MetaCell::OppositeAnchor() const {
    return HasCell() ? Cells.back().back() : nullptr;
}

bool MetaCell::Occupied() const {
    return AnyCellOf(*this, [](Cell& cell) { return cell.Occupied(); });
}

bool MetaCell::HasAnyDeadCells() const {
    return AnyCellOf(*this, [](Cell& cell) { return cell.Dead(); });
}

bool MetaCell::HasAnyDeadOrFog() const {
    return AnyCellOf(*this, [](Cell& cell) { return cell.Dead() || cell.Fogged(); });
}

bool MetaCell::Contain(Ref<Cell> cell) const {
    // Cells are matched by their XYID and not by reference.
    return cell && AnyCellOf(*this, [&](Cell& own) { return own.XYID() == cell->XYID(); });
}

std::vector<Ref<DrawnObject>> MetaCell::GetOccupants() const {
    std::vector<Ref<DrawnObject>> occupants;
    ForEachCellOf(*this, [&](Cell& cell) {
        if (cell.Occupied())
            Lists::AddUnique(occupants, cell.Occupant());
    });
    return occupants;
}

bool MetaCell::IsOverlapObject(Ref<DrawnObject> obj) const {
    // Looks at the anchor cell alone, which is enough for an overlap set by SetOverlapOccupant,
    // since that fills the whole footprint.
    return Anchor() && Anchor()->OverlapOccupant() == obj;
}

bool MetaCell::VerifySizesMatch(Ref<DrawnObject> obj, bool /*showErrorOnMismatch*/) const {
    const Shared<MatchObjectDefinition>& definition = obj->Definition;
    // Width and height must each agree, so a 2 by 1 object does not fit a 1 by 2 footprint. An
    // object without a definition fits none.
    return definition && definition->WidthInTiles == m_widthInCells && definition->HeightInTiles == m_heightInCells;
}

// Without size parity, a larger object that covers the whole footprint passes too, such as a 2 by
// 2 object over a single cell.
bool MetaCell::IsFullyOccupiedBy(Ref<DrawnObject> obj, bool requireSizeParity) const {
    return (!requireSizeParity || VerifySizesMatch(obj)) &&
           EveryCellOf(*this, [&](Cell& cell) { return cell.Occupant() == obj; });
}

bool MetaCell::CanBeOccupiedBy(Ref<DrawnObject> obj) const {
    // The size test also keeps out a footprint without cells, which EveryCellOf alone would let
    // through.
    return VerifySizesMatch(obj) && EveryCellOf(*this, [&](Cell& cell) { return cell.CanBeOccupiedBy(obj); });
}

bool MetaCell::CanBeOverlapOccupiedBy(Ref<DrawnObject> obj) const {
    return VerifySizesMatch(obj) && EveryCellOf(*this, [&](Cell& cell) { return cell.CanBeOverlapOccupiedBy(obj); });
}

bool MetaCell::OccupantsCanBePushedOutAndOccupiedBy(Ref<DrawnObject> pusher) const {
    return VerifySizesMatch(pusher) &&
           EveryCellOf(*this, [&](Cell& cell) { return cell.OccupantsCanBePushedOutAndOccupiedBy(pusher); });
}

bool MetaCell::MeetsRequirements(bool allowedToHaveOccupiedCells, bool allowedToHaveDeadCells, bool allowStickyCells,
                                 bool allowKeyHole) const {
    if (allowedToHaveOccupiedCells && allowedToHaveDeadCells && allowStickyCells)
        return true;
    return !AnyCellOf(*this, [&](Cell& cell) {
        // One bad cell is enough to fail. Fog counts as dead here, and a keyhole passes only when
        // the caller allows it and it is unlocked.
        return (!allowedToHaveOccupiedCells && cell.Occupied()) ||
               (!allowedToHaveDeadCells && (cell.Dead() || cell.Fogged())) || (!allowStickyCells && cell.IsSticky) ||
               (cell.IsKeyhole && !(allowKeyHole && cell.IsUnlocked));
    });
}

bool MetaCell::SharesXorYOverlap(const Shared<MetaCell>& compareTo) const {
    return SpansLineUp(m_xCellIndexLowerLeft, m_widthInCells, compareTo->m_xCellIndexLowerLeft,
                       compareTo->m_widthInCells) ||
           SpansLineUp(m_yCellIndexLowerLeft, m_heightInCells, compareTo->m_yCellIndexLowerLeft,
                       compareTo->m_heightInCells);
}

float MetaCell::GetCellSeparationInCellRings(const Shared<MetaCell>& other) const {
    // Center is in world units, so both are mapped back to the grid, where one cell is 1. The
    // longer axis gives the ring: single cells at (0, 0) and (2, 1) are 2 apart.
    const Vec2 gap = Board::MapWorldToGrid(Center) - Board::MapWorldToGrid(other->Center);
    return std::max(std::abs(gap.x), std::abs(gap.y));
}

bool MetaCell::IsCloserToInCellRingCount(const Shared<MetaCell>& other, const Shared<MetaCell>& compareTo) const {
    // The lead must be larger than the tolerance, so float noise cannot decide: 2 against 2.0005
    // counts as equally far, and neither is closer.
    return GetCellSeparationInCellRings(compareTo) + k_separationToleranceToConsiderSameDistanceApart <
           other->GetCellSeparationInCellRings(compareTo);
}

int MetaCell::GetAverageDeathLevel() const {
    int sum = 0;
    ForEachCellOf(*this, [&](Cell& cell) {
        if (cell.Dead() && cell.DeathComponent()->m_deadLevel)
            sum += cell.DeathComponent()->m_deadLevel->Level;
    });
    // Living cells count as 0 in the average, and the division drops the fraction. One cell of
    // level 3 among four gives 3 / 4 = 0, raised to 1 so that a footprint with some death level
    // never reads as 0.
    return sum > 0 ? std::max(sum / Area(), 1) : 0;
}

bool MetaCell::OverlapsLeftwardOn(const Shared<MetaCell>& other) const {
    // No other footprint, or one with the same columns, counts as true; otherwise the right edges
    // decide. Columns 2 to 3 against 2 to 4 give true, and the reverse gives false.
    return !other ||
           (m_xCellIndexLowerLeft == other->m_xCellIndexLowerLeft && m_widthInCells == other->m_widthInCells) ||
           CellIndex_Right() < other->CellIndex_Right();
}

bool MetaCell::Equals(const Shared<MetaCell>& other) const {
    // Compares place and size, so two footprints built apart for the same rectangle are equal.
    return other && m_widthInCells == other->m_widthInCells && m_heightInCells == other->m_heightInCells &&
           m_xCellIndexLowerLeft == other->m_xCellIndexLowerLeft &&
           m_yCellIndexLowerLeft == other->m_yCellIndexLowerLeft;
}

int MetaCell::GetHashCode() const {
    constexpr uint32_t kPrime = 16777619;
    constexpr uint32_t kBasis = 2166136261;
    // Equal footprints have the same size and a centre worked out from the same numbers, so the
    // hash agrees with Equals. The arithmetic is unsigned, where overflow simply wraps round.
    const uint32_t center = std::bit_cast<uint32_t>(Center.x) ^ (std::bit_cast<uint32_t>(Center.y) << 2);
    return static_cast<int>((center ^ kPrime) * (m_widthInCells ^ kPrime) * (m_heightInCells ^ kPrime) * kBasis);
}

std::string MetaCell::ToString() const {
    if (m_widthInCells == 1 && m_heightInCells == 1)
        return Format("-=MetaCell=- Size 1, Cell Index: [{0}, {1}]", m_xCellIndexLowerLeft, m_yCellIndexLowerLeft);
    return Format("-=MetaCell=- Size({0}, {1}) Lower Left Cell Index: [{2}, {3}]", m_widthInCells, m_heightInCells,
                  m_xCellIndexLowerLeft, m_yCellIndexLowerLeft);
}

void MetaCell::SetOccupant(Ref<DrawnObject> obj) const {
    // An object of another size changes nothing. The size test reads the object, so null cannot be
    // used to empty the cells; Vacate does that.
    if (VerifySizesMatch(obj))
        ForEachCellOf(*this, [&](Cell& cell) { cell.SetOccupant(obj); });
}

void MetaCell::SetOverlapOccupant(Ref<DrawnObject> obj) const {
    if (VerifySizesMatch(obj))
        ForEachCellOf(*this, [&](Cell& cell) { cell.SetOverlapOccupant(obj); });
}

void MetaCell::Vacate(Ref<DrawnObject> obj) const {
    ForEachCellOf(*this, [&](Cell& cell) {
        // Only cells that hold this object are cleared, so whatever has moved into the others
        // stays.
        if (cell.Occupant() == obj)
            cell.ClearOccupant();
        else if (cell.OverlapOccupant() == obj)
            cell.ClearOverlapOccupant();
    });
}

void MetaCell::HighlightRed_AnyObstructingCells(Ref<DrawnObject> obj) const {
    ForEachCellOf(*this, [&](Cell& cell) {
        if (!cell.CanBeOccupiedBy(obj))
            cell.HighlightRed();
    });
}

void MetaCell::UnhighlightAnyRedCells() const {
    ForEachCellOf(*this, [](Cell& cell) {
        // Goes by the colour and not by the obstruction test, so a cell that has become free since
        // it was marked is reset too.
        if (cell.HighlightedRed())
            cell.Unhighlight();
    });
}

std::vector<Ref<Cell>> MetaCell::BorderingCells() const {
    std::vector<Ref<Cell>> border;
    const auto add = [&](bool onThatEdge, Ref<Cell> neighbor) {
        if (onThatEdge && neighbor)
            border.push_back(neighbor);
    };
    // A cell offers its neighbour only across the edge it lies on, so neither the footprint's own
    // cells nor diagonal ones are returned. A 3 by 2 footprint has ten bordering cells, fewer
    // where a neighbour is null.
    ForEachCellOf(*this, [&](Cell& cell) {
        add(cell.XIndex() == m_xCellIndexLowerLeft, cell.m_left);
        add(cell.XIndex() == CellIndex_Right(), cell.m_right);
        add(cell.YIndex() == m_yCellIndexLowerLeft, cell.m_down);
        add(cell.YIndex() == m_yCellIndexLowerLeft + m_heightInCells - 1, cell.m_up);
    });
    return border;
}

void MetaCell::FindAvailableMatchesFor_Recursive(const Shared<MatchObjectDefinition>& definition,
                                                 std::vector<Ref<DrawnObject>>& matchPartners,
                                                 Ref<DrawnObject> requesterToIgnore) const {
    // Starts from outside, so the footprint's own cells are not starting points. The searches add
    // to the same partner list.
    for (const Ref<Cell>& cell : BorderingCells())
        cell->RecursiveFindMatches(definition, matchPartners, requesterToIgnore);
}

void MetaCell::FindAvailableMatchesFor_Recursive_NoReservation(const Shared<MatchObjectDefinition>& definition,
                                                               std::vector<Ref<DrawnObject>>& matchPartners,
                                                               Ref<DrawnObject> requesterToIgnore,
                                                               std::set<int>& cellsChecked) const {
    // The set of checked cells is handed from one starting cell to the next, so later searches can
    // see where earlier ones have been.
    for (const Ref<Cell>& cell : BorderingCells())
        cell->RecursiveFindMatches_NoReservation(definition, matchPartners, requesterToIgnore, cellsChecked);
}
