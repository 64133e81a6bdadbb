/*
 * Finds places on the board: single cells, rectangular footprints of cells and the footprints of
 * objects of a given kind, and tells whether the board is too full. The proximity searches share
 * one path: a world position gives a start cell, square rings of growing radius around it supply
 * candidates, unfit ones are dropped, and a random one of those gathered is returned. A negative
 * search radius stands for the whole board. The searches only read the board's cell lists, so an
 * answer reserves nothing and holds just until the board changes.
 */
#include "game/world/board/Board.h"

#include "game/ui/text/GuiManager.h"
#include "game/world/board/Cell.h"
#include "game/world/board/DropCover.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/globals/Globals.h"
#include "game/world/land/Component_FilledWithDeath.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/objects/MetaCell.h"

namespace {

// How far, in cells, an object set down off the grid keeps from its cell's edges.
constexpr float k_offGridMarginInCell = 0.25f;

// The border of a grid rectangle, clockwise from its top left corner.
std::vector<IntVector2> BorderPositions(int left, int bottom, int right, int top) {
    // Each side stops one short of the corner where the next begins, so no corner is listed twice:
    // left 0, bottom 0, right 2, top 2 gives two positions a side, 8 in all. A rectangle of a
    // single position gives an empty list, which is why both ring builders handle radius 0 on
    // their own.
    std::vector<IntVector2> border;
    for (int x = left; x < right; ++x)
        border.emplace_back(x, top);
    for (int y = top; y > bottom; --y)
        border.emplace_back(right, y);
    for (int x = right; x > left; --x)
        border.emplace_back(x, bottom);
    for (int y = bottom; y < top; ++y)
        border.emplace_back(left, y);
    return border;
}

// The candidates of all rings up to a radius, or of the nearest ring that has any.
template <class Ring>
auto GatherRings(int maxRadius, CellProximitySearchTypeID searchType, Ring candidatesAtRadius) {
    decltype(candidatesAtRadius(0)) gathered;
    for (int radius = 0; radius <= maxRadius; ++radius) {
        Lists::AddRange(gathered, candidatesAtRadius(radius));
        // PreferCloser stops after a whole ring, not at its first candidate, so the later random
        // choice is among all that are equally near. Nearness counts in square rings: from (5, 5),
        // the cells (6, 5) and (6, 6) are both at radius 1.
        if (searchType == CellProximitySearchTypeID::PreferCloser && !gathered.empty())
            break;
    }
    return gathered;
}

// As above, but the candidates that the cover hides count only where no ring up to the radius has another.
template <class Ring>
auto GatherRingsInSight(int maxRadius, CellProximitySearchTypeID searchType, Ring candidatesAtRadius,
                        const DropCover& cover) {
    decltype(candidatesAtRadius(0)) seen;
    decltype(candidatesAtRadius(0)) hidden;
    // Under PreferCloser this keeps later rings from adding hidden candidates that are farther
    // away. If ring 1 has two hidden ones and ring 3 the first in sight, ring 3's are returned; if
    // nothing is in sight up to the radius, ring 1's two are.
    bool hiddenRingDone = false;
    for (int radius = 0; radius <= maxRadius; ++radius) {
        bool ringHid = false;
        for (auto& candidate : candidatesAtRadius(radius)) {
            if (!cover.Hides(*candidate)) {
                seen.push_back(std::move(candidate));
            } else if (!hiddenRingDone) {
                hidden.push_back(std::move(candidate));
                ringHid = true;
            }
        }
        if (searchType == CellProximitySearchTypeID::PreferCloser) {
            if (!seen.empty())
                break;
            // Set once the ring is through; setting it at the first hidden candidate would lose
            // the others of the same ring.
            hiddenRingDone = hiddenRingDone || ringHid;
        }
    }
    return seen.empty() ? hidden : seen;
}

} // namespace

// Positions off the board are left out, so a ring near an edge is shorter and a distant one may be
// empty. From radius 1 on the centre must exist, as its indices are read without a test.
Board::Cells Board::GetCellRing(Ref<Cell> center, int radius) const {
    if (radius < 1)
        return {center};
    const int x = center->XIndex();
    const int y = center->YIndex();
    Cells ring;
    for (const IntVector2 position : BorderPositions(x - radius, y - radius, x + radius, y + radius))
        if (InBounds(position.x, position.y, true))
            ring.push_back(GetCell(position.x, position.y));
    return ring;
}

int Board::MaxCellCountToEdgeOfBoardFrom(Ref<Cell> start) const {
    if (!start)
        return 0;
    // Cell indices start at the board's offsets, not at 0, so the offsets come off before
    // comparing with the board's size.
    const int x = start->XIndex() - xCellOffset;
    const int y = start->YIndex() - yCellOffset;
    // On a 10 by 10 board, a start 2 columns and 3 rows in gives max(2, 8, 3, 7) = 8. The last
    // column is 7 away, so square rings up to 8 reach every cell, corners included.
    return std::max({x, m_widthInCells - x, y, m_heightInCells - y});
}

// Edits the caller's list in place. An overlap occupant alone does not make a cell occupied here.
void Board::RemoveOccupiedCells(Cells& cells) {
    std::erase_if(cells, [](Ref<Cell> cell) { return cell->Occupied(); });
}

void Board::RemoveDeadCells(Cells& cells) {
    std::erase_if(cells, [](Ref<Cell> cell) { return bool(cell->DeathComponent()); });
}

Ref<Cell> Board::GetEmptyCellNear(Vec2 nearPosition, int searchCellRadius, CellProximitySearchTypeID searchType,
                                  bool allowDeadCells) const {
    const Ref<Cell> start = GetCellNear(nearPosition);
    if (!start)
        return {};
    const int maxRadius = searchCellRadius < 0 ? MaxCellCountToEdgeOfBoardFrom(start) : searchCellRadius;
    // The filters run inside the callback, before GatherRings looks at the ring. Filtering
    // afterwards would let an occupied start cell end a PreferCloser search at radius 0 with
    // nothing left.
    return Globals::RandomElement(GatherRings(maxRadius, searchType, [&](int radius) {
        Cells ring = GetCellRing(start, radius);
        RemoveOccupiedCells(ring);
        if (!allowDeadCells)
            RemoveDeadCells(ring);
        return ring;
    }));
}

// Without a cell this still returns a point: the wished one if it lies within the wide bounds,
// else a random grid joint. The result therefore does not tell a caller whether an empty cell was
// found.
Vec2 Board::GetEmptyWorldPointNear(Vec2 nearPosition, int searchCellRadius, CellProximitySearchTypeID searchType,
                                   bool allowDeadCells) const {
    const Ref<Cell> cell = GetEmptyCellNear(nearPosition, searchCellRadius, searchType, allowDeadCells);
    if (!cell)
        return InWideBounds_WorldSpace(Vec3(nearPosition)) ? nearPosition : GetRandomPointOnInternalGridJoint();
    // Over the cell's own ground: the box around its drawing reaches into the cells around it, which may be fog or
    // the sky beyond the cliff.
    const float x = Globals::Random(k_offGridMarginInCell, 1 - k_offGridMarginInCell);
    const float y = Globals::Random(k_offGridMarginInCell, 1 - k_offGridMarginInCell);
    // Whole numbers in grid space are cell borders, so cell (4, 7) gives x from 4.25 to 4.75 and y
    // from 7.25 to 7.75.
    return MapGridToWorld(float(cell->XIndex()) + x, float(cell->YIndex()) + y);
}

Board::Cells Board::GetDeadCellsClosestTo(Vec2 searchStart, int numToFind, DeadCellSearchID deadSearchType) const {
    // Builds a filtered list of its own, so the sorting and cutting below leave DeadCells as it
    // is.
    Cells found = Lists::Where(DeadCells, [&](Ref<Cell> cell) {
        const auto death = cell->DeathComponent();
        return death && (deadSearchType == DeadCellSearchID::Any || death->NeedsMoreHealing());
    });
    Lists::SortBy(found, [&](Ref<Cell> cell) { return (cell->Center() - searchStart).SqrMagnitude(); });
    // Asking for more than were found returns them all, and a negative number returns none.
    // Without the clamp, resize would pad the list with empty entries.
    found.resize(Math::Clamp(numToFind, 0, Lists::Count(found)));
    return found;
}

// Tests the lower left cell, then the upper right one, then looks for missing cells in between.
// ShowIfAnyOOB reports a failure of either corner, ShowIfLowerLeftAnchorIsOOB that of the lower
// left alone, and isCancelLog silences both. A missing cell within the bounds gives true without a
// message.
bool Board::WouldMetaCellBeOutOfBounds_OrOverNullCell(int boardX, int boardY, int metaCellWidth, int metaCellHeight,
                                                      OOBErrorTypeID errorType, bool isCancelLog) const {
    const bool reportsEdge = !isCancelLog && errorType == OOBErrorTypeID::ShowIfAnyOOB;
    const bool reportsAnchor = reportsEdge || (!isCancelLog && errorType == OOBErrorTypeID::ShowIfLowerLeftAnchorIsOOB);
    if (!InBounds(boardX, boardY)) {
        if (reportsAnchor)
            GuiManager::ErrorMessage(Format("MetaCell would be out of bounds: [{0}, {1}]   :(", boardX, boardY));
        return true;
    }
    // The anchor cell is part of the size, hence the - 1: an anchor at 8 with width 3 covers 8, 9
    // and 10.
    if (InBounds(boardX + metaCellWidth - 1, boardY + metaCellHeight - 1))
        return WouldMetaCellBeOverNullCell(boardX, boardY, metaCellWidth, metaCellHeight);
    if (reportsEdge)
        GuiManager::ErrorMessage(Format("MetaCell would extend over the edge of the board. Lower left of MetaCell "
                                        "cell: [{0}, {1}] with dimensions {2} x {3}",
                                        boardX, boardY, metaCellWidth, metaCellHeight));
    return true;
}

bool Board::WouldMetaCellBeOverNullCell(int boardX, int boardY, int metaCellWidth, int metaCellHeight, bool) const {
    for (int i = 0; i < metaCellWidth; ++i)
        for (int j = 0; j < metaCellHeight; ++j)
            if (!GetCell(boardX + i, boardY + j))
                return true;
    return false;
}

// Checks that the cells exist, not what is on them: the footprint may cover occupied or dead
// cells, which GetMetaCellRing sorts out through MeetsRequirements. Each success makes a new
// MetaCell, so two results for the same cells are different objects and comparing their pointers
// does not show that they match.
Shared<MetaCell> Board::GetMetaCell(int boardX, int boardY, int metaCellWidth, int metaCellHeight,
                                    OOBErrorTypeID errorType) const {
    if (WouldMetaCellBeOutOfBounds_OrOverNullCell(boardX, boardY, metaCellWidth, metaCellHeight, errorType))
        return nullptr;
    return MakeShared<MetaCell>(boardX, boardY, metaCellWidth, metaCellHeight);
}

Shared<MetaCell> Board::GetMetaCell_WithLowerLeftIndex(int lowerLeftXIndex, int lowerLeftYIndex, int metaWidth,
                                                       int metaHeight, OOBErrorTypeID errorType) const {
    return GetMetaCell(lowerLeftXIndex, lowerLeftYIndex, metaWidth, metaHeight, errorType);
}

// For a centre at 5.3, width 3 gives 5 - 1 = 4, so cells 4 to 6; width 2 gives 5 - 1 = 4, so cells
// 4 and 5, which meet at joint 5. At 5.6, width 2 moves on to cells 5 and 6. An even size at
// exactly 5.5 goes to the lower joint.
int Board::GetLowerLeftMetaCellCornerIndex(float metaCellCenterCoordinate, int dimensionSizeInCells) {
    // An odd footprint centres on a cell, an even one on the nearest grid joint.
    const int middle = Globals::IsEven(dimensionSizeInCells) ? Math::CeilToInt(metaCellCenterCoordinate - 0.5f)
                                                             : Math::FloorToInt(metaCellCenterCoordinate);
    return middle - dimensionSizeInCells / 2;
}

Shared<MetaCell> Board::GetMetaCell_CenteredOn(float worldX, float worldY, int metaWidth, int metaHeight, bool) const {
    const Vec2 grid = MapWorldToGrid({worldX, worldY});
    // The upper limit leaves room for the footprint's own width: with offset 0 and 10 columns,
    // width 3 can start at 7 at most. A point beyond the edge thus gives the footprint at the
    // border.
    const int x = Math::Clamp(GetLowerLeftMetaCellCornerIndex(grid.x, metaWidth), xCellOffset,
                              xCellOffset + m_widthInCells - metaWidth);
    const int y = Math::Clamp(GetLowerLeftMetaCellCornerIndex(grid.y, metaHeight), yCellOffset,
                              yCellOffset + m_heightInCells - metaHeight);
    if (const auto footprint = GetMetaCell(x, y, metaWidth, metaHeight))
        return footprint;
    // Reached when the clamped footprint covers a missing cell. The search then spreads over the
    // whole board and accepts dead, occupied and sticky cells, because this method promises a
    // place near the point, not a free one. The added 0.5 aims at the middle of the corner cell,
    // away from the border it shares with its neighbours.
    return GetMetaCellNear(1, 1, true, -1, metaWidth, metaHeight, CellProximitySearchTypeID::PreferCloser,
                           MapGridToWorld(x + 0.5f, y + 0.5f), CellAdjacencySearchTypeID::AllowAll, true, true, true);
}

// Both the object and its definition must exist, since the size is read from them without a test.
Shared<MetaCell> Board::GetMetaCell_CenteredOn(float worldX, float worldY, Ref<DrawnObject> forObject, bool) const {
    return GetMetaCell_CenteredOn(worldX, worldY, forObject->Definition->WidthInTiles,
                                  forObject->Definition->HeightInTiles);
}

Shared<MetaCell> Board::GetClosestMetaCellToScreenCenter() const {
    const Vec3 center = GuiManager::GetScreenCenterInWorldSpace();
    return GetMetaCell_CenteredOn(center.x, center.y, 1, 1);
}

// The ring is made of lower left corners, not of the cells that the footprints cover. Corners
// whose footprint does not fit on the board are skipped, as are footprints that fail the allow
// flags.
Board::MetaCells Board::GetMetaCellRing(Ref<Cell> lowerLeftAnchor, int anchorWidth, int anchorHeight,
                                        bool allowOverlapOfCenter, int radius, int metaWidth, int metaHeight,
                                        bool allowOccupiedCells, bool allowDeadCells, bool allowStickyCells,
                                        bool allowKeyHole) const {
    const int x = lowerLeftAnchor->XIndex();
    const int y = lowerLeftAnchor->YIndex();
    // Radius 0 is the anchor's own corner, where allowOverlapOfCenter has no say.
    std::vector<IntVector2> corners{{x, y}};
    if (radius > 0) {
        // Without overlap, the left and bottom sides move out by the footprint's size less one,
        // because footprints extend right and up from their corner. Around a 1 x 1 anchor at x =
        // 5, radius 1 and width 2 give corners from 3 to 6: the first covers 3 and 4, the last 6
        // and 7, and both clear column 5. With overlap the left side is 4, which covers 5 as well.
        corners =
            BorderPositions(x - radius - (allowOverlapOfCenter ? 0 : metaWidth - 1),
                            y - radius - (allowOverlapOfCenter ? 0 : metaHeight - 1),
                            x + std::max(anchorWidth, 1) - 1 + radius, y + std::max(anchorHeight, 1) - 1 + radius);
        // The caller's value therefore counts only at radius 0.
        allowKeyHole = true;
    }
    MetaCells ring;
    for (const IntVector2 corner : corners) {
        const auto footprint = GetMetaCell(corner.x, corner.y, metaWidth, metaHeight);
        if (footprint &&
            footprint->MeetsRequirements(allowOccupiedCells, allowDeadCells, allowStickyCells, allowKeyHole))
            ring.push_back(footprint);
    }
    return ring;
}

Board::MetaCells Board::GetMetaCellRing(const Shared<MetaCell>& around, bool allowOverlapOfCenter, int radius,
                                        int metaWidth, int metaHeight, bool allowOccupiedCells, bool allowDeadCells,
                                        bool allowStickyCells) const {
    return GetMetaCellRing(around->Anchor(), around->m_widthInCells, around->m_heightInCells, allowOverlapOfCenter,
                           radius, metaWidth, metaHeight, allowOccupiedCells, allowDeadCells, allowStickyCells);
}

// Gathers fitting footprints ring by ring and picks one at random. The result is null if no cell
// lies near the position, so callers must test it. With seenFirst given, footprints that the cover
// hides are a last resort.
Shared<MetaCell> Board::GetMetaCellNear(int innerCellWidth, int innerCellHeight, bool allowOverlapOfCenter,
                                        int maxSearchCellRadius, int metaWidth, int metaHeight,
                                        CellProximitySearchTypeID searchType, Vec2 lowerLeftCellSearchAnchorWorld,
                                        CellAdjacencySearchTypeID adjacencyPreference, bool allowDeadCells,
                                        bool allowOccupiedCells, bool allowStickyCells,
                                        const DropCover* seenFirst) const {
    const Ref<Cell> anchor = GetCellNear(lowerLeftCellSearchAnchorWorld);
    if (!anchor)
        return nullptr;
    const int maxRadius = maxSearchCellRadius < 0 ? MaxCellCountToEdgeOfBoardFrom(anchor) : maxSearchCellRadius;
    const auto ring = [&](int radius) {
        // GetMetaCellRing takes the occupied flag before the dead one, while this method takes
        // dead before occupied. All are bool, so the compiler would not notice a swap.
        return GetMetaCellRing(anchor, innerCellWidth, innerCellHeight, allowOverlapOfCenter, radius, metaWidth,
                               metaHeight, allowOccupiedCells, allowDeadCells, allowStickyCells);
    };
    const MetaCells candidates = seenFirst ? GatherRingsInSight(maxRadius, searchType, ring, *seenFirst)
                                           : GatherRings(maxRadius, searchType, ring);
    // The preference works on the candidates already gathered. Under PreferCloser these come from
    // one ring, so a diagonal footprint there wins over one in line farther out.
    if (adjacencyPreference == CellAdjacencySearchTypeID::PreferAdjacent) {
        const auto inner =
            GetMetaCell(anchor->XIndex(), anchor->YIndex(), std::max(innerCellWidth, 1), std::max(innerCellHeight, 1));
        // The inner block may not fit on the board near an edge; then, as when nothing is in line,
        // the choice falls back to all candidates.
        const MetaCells inLine = inner ? GetListWithRemovedNonAdjacentCells(candidates, inner) : MetaCells();
        if (!inLine.empty())
            return Globals::RandomElement(inLine);
    }
    return Globals::RandomElement(candidates);
}

Shared<MetaCell> Board::GetEmptyMetaCellNear(int innerCellWidth, int innerCellHeight, bool allowOverlapOfCenter,
                                             int maxSearchCellRadius, int metaWidth, int metaHeight,
                                             CellProximitySearchTypeID searchType, Vec2 lowerLeftCellSearchAnchorWorld,
                                             CellAdjacencySearchTypeID adjacencyPreference, bool allowDeadCells,
                                             bool allowStickyCells) const {
    return GetMetaCellNear(innerCellWidth, innerCellHeight, allowOverlapOfCenter, maxSearchCellRadius, metaWidth,
                           metaHeight, searchType, lowerLeftCellSearchAnchorWorld, adjacencyPreference, allowDeadCells,
                           false, allowStickyCells);
}

Shared<MetaCell> Board::GetEmptyMetaCellNear(const Shared<MetaCell>& searchAround, bool allowOverlapOfCenter,
                                             int searchCellRadius, int metaWidth, int metaHeight,
                                             CellProximitySearchTypeID searchType,
                                             CellAdjacencySearchTypeID adjacencyPreference, bool allowDeadCells,
                                             bool allowStickyCells) const {
    if (!searchAround || !searchAround->Anchor())
        return nullptr;
    // The anchor's centre is passed rather than its corner, so that the lookup by position leads
    // back to the same cell.
    return GetEmptyMetaCellNear(searchAround->m_widthInCells, searchAround->m_heightInCells, allowOverlapOfCenter,
                                searchCellRadius, metaWidth, metaHeight, searchType, searchAround->Anchor()->Center(),
                                adjacencyPreference, allowDeadCells, allowStickyCells);
}

Shared<MetaCell> Board::GetNearestEmptyMetaCell(Vec2 nearWorld, int metaWidth, int metaHeight,
                                                bool allowStickyCells) const {
    // Taken once so that all rings are judged against the same cover. The search gets a pointer to
    // this local, which lasts until it has returned.
    const DropCover cover = DropCover::Now();
    return GetMetaCellNear(1, 1, true, -1, metaWidth, metaHeight, CellProximitySearchTypeID::PreferCloser, nearWorld,
                           CellAdjacencySearchTypeID::AllowAll, false, false, allowStickyCells, &cover);
}

Board::MetaCells Board::GetListWithRemovedNonAdjacentCells(const MetaCells& metaCells,
                                                           const Shared<MetaCell>& compareTo) {
    return Lists::Where(metaCells,
                        [&](const Shared<MetaCell>& footprint) { return footprint->SharesXorYOverlap(compareTo); });
}

Board::MetaCells
Board::GetFootprintsOfOccupants(bool allowDeadCells,
                                const std::function<bool(const MatchObjectDefinition&)>& accepts) const {
    MetaCells footprints;
    const auto collectFrom = [&](const Cells& cells) {
        for (const Ref<Cell>& cell : cells) {
            const Ref<DrawnObject> occupant = cell->Occupant();
            // An object that covers several cells is met in each of them, and the anchor test lets
            // it count once. It also decides which list the object belongs to: one anchored on a
            // living cell is collected even if it reaches over dead ones and allowDeadCells is
            // false.
            if (occupant && occupant->m_metaCell && occupant->m_metaCell->Anchor() == cell &&
                accepts(*occupant->Definition))
                footprints.push_back(occupant->m_metaCell);
        }
    };
    collectFrom(LivingCells);
    if (allowDeadCells)
        collectFrom(DeadCells);
    return footprints;
}

// Matches the very same definition object, not an equal one. A null definition matches nothing.
Board::MetaCells Board::GetMetaCellsWithOccupantOfType(const Shared<MatchObjectDefinition>& defToMatch,
                                                       bool allowDeadCells) const {
    return GetFootprintsOfOccupants(allowDeadCells,
                                    [&](const MatchObjectDefinition& def) { return &def == defToMatch.Get(); });
}

Board::MetaCells Board::GetMetaCellsWithOccupantOfSameChainAs(const std::string& chain, int chainIndexToBiasToward,
                                                              bool allowDeadCells) const {
    const MetaCells footprints = GetFootprintsOfOccupants(allowDeadCells, [&](const MatchObjectDefinition& def) {
        return def.HasChain && def.EnglishChainName == chain;
    });
    // A negative index means no bias. The empty case must leave here too, because taking the
    // minimum of an empty range below is undefined.
    if (chainIndexToBiasToward < 0 || footprints.empty())
        return footprints;
    const auto tiersApart = [&](const Shared<MetaCell>& footprint) {
        return std::abs(footprint->Anchor()->Occupant()->Definition->ChainPosition - chainIndexToBiasToward);
    };
    // Every footprint at the smallest distance is kept. With an index of 4 and occupants at
    // positions 2, 3 and 5, the distances are 2, 1 and 1, so those at 3 and 5 are returned.
    const int nearest = std::ranges::min(Lists::Select(footprints, tiersApart));
    return Lists::Where(footprints,
                        [&](const Shared<MetaCell>& footprint) { return tiersApart(footprint) == nearest; });
}

// Looks for one spot where the whole footprint fits. Having no definition, or one that needs no
// cell, counts as not too full.
bool Board::BoardTooFullFor(const Shared<MatchObjectDefinition>& def) const {
    if (!def || !def->RequiresCellPlacement)
        return false;
    const auto fitsAt = [&](Ref<Cell> corner) {
        for (int i = 0; i < def->WidthInTiles; ++i) {
            for (int j = 0; j < def->HeightInTiles; ++j) {
                const Ref<Cell> cell = GetCell(corner->XIndex() + i, corner->YIndex() + j);
                // The other cells come from the board, not from the list of empty ones, so each is
                // tested in full; a footprint over the edge fails on the missing cell. The keyhole
                // test matters for the corner too, as Cell::ClearOccupant lists an empty cell as
                // living without asking about keyholes.
                if (!cell || cell->Fogged() || !cell->EmptyAndAlive() || cell->IsLockedKeyhole())
                    return false;
            }
        }
        return true;
    };
    // The corner cell must itself be free, so trying the empty living cells as corners misses no
    // spot.
    return !Lists::Any(EmptyLivingCells, fitsAt);
}

// An unknown name gives false, the same answer as for a board with room.
bool Board::BoardTooFullFor(const std::string& prefabName) const {
    Shared<MatchObjectDefinition> definition;
    return MatchObjectDefinition::TryGetValue(prefabName, definition) && BoardTooFullFor(definition);
}

// Counts free cells wherever they lie, so it says nothing about room for a larger footprint.
// Having exactly the minimum already counts as too full.
bool Board::BoardTooFullForBeingToMakeNewObjects() const {
    return Lists::Count(EmptyLivingCells) <= Globals::k_minFreeLivingTilesForBeingToCreateObjects;
}

bool Board::BoardTooFullForBeingToHarvest() const {
    return Lists::Count(EmptyLivingCells) <= Globals::k_minFreeLivingTilesToInitiateHarvests;
}
