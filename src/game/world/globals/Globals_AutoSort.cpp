/*
 * Sorts the board by drawing objects of one kind together into clusters. GatherSortGroups picks
 * the movable objects and orders each group; SortBoard then lifts all but the leaders off their
 * cells, grows a cluster around each leader and drops what found no place into free cells.
 * DrawnObjectAutoSort wraps this in a begin and an end signal that share the flag
 * DrawnObject::autoSorting.
 */
#include "game/world/globals/Globals.h"

#include "game/core/time/DelayInvoke.h"
#include "game/world/board/Board.h"
#include "game/world/board/Cell.h"
#include "game/world/definitions/CategoryID.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/merge/CompareForChainOrder.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/objects/MetaCell.h"

namespace {

using SortGroup = std::vector<Ref<DrawnObject>>;

// Applies to objects that have neither a chain nor a category: four of one definition stay put,
// five are sorted under their template name.
constexpr size_t k_minObjectsToGroupByName = 5;
constexpr int k_clusterSearchRadius = 2;
constexpr float k_secondsUntilSorted = 0.5f;

// Empty for a kind of object that is left where it stands.
std::string SortGroupKey(const MatchObjectDefinition& definition, size_t count) {
    // The count is that of all the definition's objects, before CanBeSorted filters them. Objects
    // larger than one tile are left out because PlaceCluster looks for 1 by 1 places.
    if (count < 2 || definition.AreaInTiles() != 1 || !definition.Draggable || !definition.Selectable ||
        definition.HasCategory(CategoryID::Dragons))
        return "";
    // The chain comes before the category, so that all members of a chain share one cluster even
    // when a category would group them otherwise.
    if (!definition.m_locKey_Chain.empty())
        return definition.m_locKey_Chain;
    if (!definition.Categories.empty())
        return EnumName(definition.Categories.front());
    return count >= k_minObjectsToGroupByName ? definition.PrefabName : "";
}

bool CanBeSorted(Ref<DrawnObject> object) {
    const Ref<Cell> cell = object && object->m_metaCell ? object->m_metaCell->Anchor() : nullptr;
    return cell && !cell->IsKeyhole && !cell->IsSticky && object->IsInASelectableState(false);
}

// Each group starts with its highest object.
std::vector<SortGroup> GatherSortGroups() {
    // Several definitions can give the same key, and their objects then end up in one group.
    OrderedMap<std::string, SortGroup> groups;
    for (const auto& [definition, objects] : DrawnObject::DrawnObjectLists) {
        const std::string key = definition ? SortGroupKey(*definition, objects.size()) : "";
        if (!key.empty())
            Lists::AddRange(groups[key], Lists::Where(objects, CanBeSorted));
    }
    // A lone object has nothing to gather with. Dropping such groups also lets later steps rely on
    // a leader and at least one follower.
    std::vector<SortGroup> sortable =
        Lists::Where(groups.Values(), [](const SortGroup& group) { return group.size() > 1; });
    for (SortGroup& group : sortable)
        Lists::Sort(group, CompareForChainOrder(false));
    return sortable;
}

void MoveOutIfWalledIn(Ref<DrawnObject> leader) {
    const Ref<Board> board = Board::Instance();
    // The leader stays when the ring around it yields a cell; it moves only when the query comes
    // back empty.
    if (!board->GetMetaCellRing(leader->m_metaCell->Anchor(), 1, 1, false, 1, 1, 1, false, false, false, false).empty())
        return;
    // The new cell is found and checked before the old one is given up, so a failed search leaves
    // the leader in place.
    const Ref<Cell> cell = board->GetRandomLivingCell(true);
    if (!cell || cell->IsSticky || !cell->CanBeOccupiedBy(leader))
        return;
    const auto footprint = MakeShared<MetaCell>(cell);
    leader->VacateMetaCell();
    leader->OccupyMetaCell(footprint);
    leader->SetToAutoSortState(footprint);
}

// The cluster grows from cell to cell. Whatever finds no place near the last one is left over.
void PlaceCluster(const SortGroup& group, SortGroup& leftovers) {
    MoveOutIfWalledIn(group.front());
    const Shared<MetaCell> target = group.front()->m_metaCell;
    // The search starts at the leader and moves on with each object placed, so a cluster spreads
    // in a trail rather than filling rings around the leader. A failed search leaves the cursor
    // where it was.
    Vec2 cursor = target->Center;
    for (const Ref<DrawnObject>& object : std::span(group).subspan(1)) {
        const auto footprint = Board::Instance()->GetEmptyMetaCellNear(
            1, 1, false, k_clusterSearchRadius, 1, 1, CellProximitySearchTypeID::PreferCloser, cursor,
            CellAdjacencySearchTypeID::PreferAdjacent, false, false);
        if (!footprint || !footprint->CanBeOccupiedBy(object)) {
            leftovers.push_back(object);
            continue;
        }
        object->OccupyMetaCell(footprint);
        object->SetToAutoSortState(target);
        cursor = footprint->Center;
    }
}

void SortBoard() {
    const std::vector<SortGroup> groups = GatherSortGroups();
    // All followers leave their cells before the first cluster is placed, so that one group can
    // use the cells of another.
    for (const SortGroup& group : groups)
        for (const Ref<DrawnObject>& object : std::span(group).subspan(1))
            object->VacateMetaCell();
    SortGroup leftovers;
    for (const SortGroup& group : groups)
        PlaceCluster(group, leftovers);
    // Leftovers wait until the clusters are done; dropped earlier, they could take cells that a
    // cluster still needs. Sticky cells are ruled out for them.
    for (const Ref<DrawnObject>& object : leftovers)
        Globals::MoveDropToFreeMetaCell(object, ObjectPlacementMoveTypeID::Jump, false);
}

void SetSortingInProgress(bool sorting) {
    // The flag is set before the event, so listeners that read it see the new state.
    DrawnObject::autoSorting = sorting;
    Globals::OnAutoSorting.Raise(sorting);
}

} // namespace

Routine Globals::DrawnObjectAutoSort() {
    SetSortingInProgress(true);
    Log::Guard("auto-sort", SortBoard);
    // The end is scheduled apart from this routine, so that it comes even if the routine's host goes.
    DelayInvoke::DelayDo([] { SetSortingInProgress(false); }, k_secondsUntilSorted + Time::Delta());
    co_await NextFrame();
}
