/*
 * Moves a world object from the start of a drag to its resting place: a footprint of cells, a spot
 * off the grid, a storehouse or a loot orb. Two fields carry the state: m_metaCell is the
 * footprint the object holds, m_targetMetaCell the one it aims for, and they differ while the
 * aimed-for footprint is blocked. New targets go through UpdateDragOrClickTargetCell, which claims
 * a free footprint at once or previews a merge, a push or a refusal. When the swoop ends,
 * SwoopToCell_ForceComplete turns that preview into a result. Footprints change hands through
 * OccupyMetaCell and VacateMetaCell, which keep both fields in step with the cells.
 */
#include "game/core/data/ObjectEnums.h"
#include "game/core/play/PlayState.h"
#include "game/persistence/service/SaveSet.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/audio/VibrateSystem.h"
#include "game/presentation/effects/FloatingText.h"
#include "game/services/analytics/LevelUtils.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/GuiManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/board/Board.h"
#include "game/world/board/Cell.h"
#include "game/world/components/Component_DragMomentum.h"
#include "game/world/definitions/CategoryID.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/fog/CloudDungeon.h"
#include "game/world/globals/Globals.h"
#include "game/world/handling/EggStorehouse.h"
#include "game/world/loot/LootOrb.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/objects/MetaCell.h"
#include "game/world/objects/ObjectAnim.h"

namespace {

// Radius for the searches of last resort: where one of these finds nothing, the object becomes a
// loot orb.
constexpr int kAnyRadius = -1;
// How far from an obstacle a dropped object looks for room before it goes back.
constexpr int kNearObstacleRadius = 2;

// Accepts a null object, so it can serve directly as the predicate for a list search.
bool IsEggStorehouse(Ref<DrawnObject> object) {
    return object && object->GetPrefabName() == "Tumlin_house";
}

} // namespace

// Remembers in lastCell where a refused egg should return. isHaveCellEmpty tells whether that is a
// footprint the object really held; if it is merely the one centred under the object, OnDrag may
// still replace it.
void DrawnObject::StartingDrag() {
    isHaveCellEmpty = static_cast<bool>(m_metaCell);
    lastCell = m_metaCell ? m_metaCell : Board::Instance()->GetMetaCell_CenteredOn(X(), Y(), this);
    VibrateSystem::Haptic(HapticTypes::Selection);
}

void DrawnObject::OnDrag(float dragDelta_x, float dragDelta_y) {
    if (m_dragMomentum)
        m_dragMomentum->RecordDrag({dragDelta_x, dragDelta_y});
    if (!RequiresCellPlacement())
        CheckForMatchPartners_OffGrid();
    // An object picked up without a footprint takes the first one it gains during the drag as its
    // origin. The flag then stops later footprints from overwriting it.
    if (!isHaveCellEmpty && m_metaCell) {
        lastCell = m_metaCell;
        isHaveCellEmpty = true;
    }
    // Once there are enough partners for a match, the merge takes precedence: no drop target is
    // looked up and any highlight is hidden.
    const Ref<DrawnObject> target = EnoughMatchPartners() ? nullptr : GetDropTarget(false);
    if (!target || !UpdateDragTargetFeedback(target))
        HideDropTargetHighlightAndInfo();
}

void DrawnObject::PlayerDroppedFromDrag() {
    isHaveCellEmpty = false;
    ++LevelUtils::Stats().movesCount;
    // A drop is a step of play: an object that stands off the grid rests where it is let go, with no swoop to end.
    SaveSet::Request();
    if (m_dragMomentum)
        m_dragMomentum->DragReleased();
    HideDropTargetHighlightAndInfo();
    // An egg that the storehouse refuses has been replaced, so this object may be gone either way.
    if (AddScoreForTumlinsTree() || CheckForTumlinHouse() || IsDying())
        return;

    if (m_targetMetaCell) {
        SetMatchState(MatchStateID::SwoopingToCell);
        // The flag sticks once set, so a second drop during the same swoop cannot lose it;
        // SwoopToCell_ForceComplete clears it.
        m_userDirectedOnGridSwoop =
            m_userDirectedOnGridSwoop || !Board::Instance()->InBounds_WorldSpace(Position2D(), true);
    } else if (RequiresCellPlacement() ||
               (!Definition->CanDropFarOutOfBounds && !Board::Instance()->InWideBounds_WorldSpace(X(), Y()))) {
        // Reached without a target footprint, by an object that needs cells or one let go beyond
        // the wide bounds that its definition keeps it within. Any other object stays where it was
        // released.
        Globals::SwoopDropToFreeMetaCell(this);
    }
    // A creature that is about to merge takes no work.
    if (!EnoughMatchPartners())
        CheckForDropOnMonsterActionTarget(true);
}

// A null target clears the push preview but leaves the current target standing. An unchanged
// target is skipped unless the claim is forced, so dragging within one footprint does not restart
// the swoop or its feedback.
void DrawnObject::UpdateDragOrClickTargetCell(Shared<MetaCell> newTargetCell, bool createGreenArrowFeedback,
                                              bool /*expectCurrentTargetMetaCellToBeNull*/,
                                              bool forceOccupyNewTargetImmediately) {
    if (!newTargetCell) {
        ClearCurrentPushList();
        return;
    }
    // Copied before the claim, because OccupyMetaCell overwrites m_targetMetaCell and the old
    // footprint is still needed to remove its red cells.
    const Shared<MetaCell> previousTarget = m_targetMetaCell;
    if (forceOccupyNewTargetImmediately)
        OccupyMetaCell(newTargetCell);
    else if (newTargetCell->Equals(previousTarget))
        return;

    m_targetMetaCell = newTargetCell->Equals(m_metaCell) ? m_metaCell : newTargetCell;
    // Must come before ApproachTarget, which may highlight red cells and claim partners for the
    // new target; withdrawing afterwards would wipe those out when old and new are the same
    // footprint.
    WithdrawFrom(previousTarget);
    SetMatchState(MatchStateID::SwoopingToCell);
    ApproachTarget(createGreenArrowFeedback);
}

// Takes back whatever was shown for the target that the object has just given up.
void DrawnObject::WithdrawFrom(const Shared<MetaCell>& previousTarget) {
    RemoveGreenArrow();
    if (previousTarget)
        previousTarget->UnhighlightAnyRedCells();
    ClearMatchPartners();
}

// Tries the outcomes in order of preference: take a free footprint, overlap its occupant for a
// merge, preview a push, or mark the obstructing cells red. In the last two cases the object keeps
// the footprint it already holds, and the matter is decided when the swoop completes.
void DrawnObject::ApproachTarget(bool showGreenArrow) {
    const Shared<MetaCell> target = m_targetMetaCell;
    if (TryOccupyTargetCell()) {
        CheckForMatchPartners();
        if (showGreenArrow)
            AddGreenArrow(target->Center);
        ClearCurrentPushList();
        return;
    }

    const bool canShare = target->CanBeOverlapOccupiedBy(this);
    const bool canPush = target->OccupantsCanBePushedOutAndOccupiedBy(this);
    // Partners are gathered before the choice below, since EnoughMatchPartners decides between
    // overlapping and pushing when both are possible.
    if (canShare || canPush)
        CheckForMatchPartners();
    if (canShare && EnoughMatchPartners()) {
        OverlapOccupyMetaCell(target);
        ClearCurrentPushList();
    } else if (canPush) {
        UpdatePushListForNewTargetMetaCell();
    } else {
        target->HighlightRed_AnyObstructingCells(this);
        ClearCurrentPushList();
    }
}

// Applies only to an object that has arrived but is still held. Without an origin the old target
// is kept; the footprint it holds is not released here.
void DrawnObject::UpdateDragToFreeOffGrid(const Shared<MetaCell>& originMetaCell) {
    if (_matchState != MatchStateID::PostSwoopStillSelected)
        return;
    WithdrawFrom(m_targetMetaCell);
    if (originMetaCell)
        m_targetMetaCell = originMetaCell;
    ClearCurrentPushList();
}

// Claims the footprint before the object gets there, so later searches see it as taken while the
// object is still swooping towards it.
void DrawnObject::TakeNow(const Shared<MetaCell>& footprint, bool showGreenArrow) {
    UpdateDragOrClickTargetCell(footprint, showGreenArrow, false, true);
}

void DrawnObject::TrySwitchToSwooping() {
    if (IsInState({MatchStateID::Idle, MatchStateID::PostSwoopStillSelected}))
        SetMatchState(MatchStateID::SwoopingToCell);
}

void DrawnObject::SwoopOffGridTo(float newWorldX, float newWorldY, bool showGreenArrow, bool userDirected) {
    SetMatchState(MatchStateID::SwoopingToOffGridLocation);
    m_offGridSwoopTarget = {newWorldX, newWorldY};
    m_userDirectedOffGridSwoop = userDirected;
    if (showGreenArrow)
        AddGreenArrow(m_offGridSwoopTarget);
}

void DrawnObject::SwoopOffGridTo(Vec2 newWorldPos, int speed) {
    SwoopOffGridTo(newWorldPos.x, newWorldPos.y);
    swoopMoveSpeed = speed;
}

bool DrawnObject::SwoopToCell_IsCloseEnoughToForceComplete() const {
    return m_targetMetaCell && Vec2::Distance(Position2D(), m_targetMetaCell->Center) <= k_SwoopForceCompleteTolerance;
}

// Snaps the object to its target and settles the claim. While the player still holds the object, a
// failed claim has no consequence yet: pushing others out or being sent back waits until a swoop
// completes unselected.
void DrawnObject::SwoopToCell_ForceComplete() {
    if (!m_targetMetaCell)
        return;
    SetRootPosition(m_targetMetaCell->Center);
    UpdateZ(true);
    m_userDirectedOnGridSwoop = false;
    const bool isTaken = TryOccupyTargetCell() || (EnoughMatchPartners() && TryOverlapOccupyTargetCell());
    if (m_selected)
        SetMatchState(MatchStateID::PostSwoopStillSelected);
    else if (isTaken)
        Settle();
    else
        TryOccupyTargetMetaCellByPushingOccupants_OtherwiseInvalidPlacementDrop();
}

void DrawnObject::Settle() {
    SetMatchState(MatchStateID::Idle);
    RemoveGreenArrow();
    // The object may stand on no footprint or one without an anchor, hence the null check before
    // the keyhole test.
    if (const Ref<Cell> anchor = m_metaCell ? m_metaCell->Anchor() : nullptr; anchor && anchor->IsLockedKeyhole())
        CloudDungeon::UnlockCloudDungeon(anchor->KeyedFogGroupId);
    TryActivateMatch();
}

bool DrawnObject::TryOccupyTargetCell() {
    if (!m_targetMetaCell->CanBeOccupiedBy(this))
        return false;
    OccupyMetaCell(m_targetMetaCell);
    return true;
}

bool DrawnObject::TryOverlapOccupyTargetCell() {
    if (!m_targetMetaCell->CanBeOverlapOccupiedBy(this))
        return false;
    OverlapOccupyMetaCell(m_targetMetaCell);
    return true;
}

// Takes the footprint by value on purpose: callers pass m_targetMetaCell itself, which
// VacateMetaCell can empty before the new occupant is set.
void DrawnObject::OccupyMetaCell(Shared<MetaCell> newMetaCell, bool useOverlappingSlot) {
    if (!RequiresCellPlacement()) {
        GuiManager::ErrorMessage("Trying to make object " + ToString() +
                                 " occupy a cell when it isn't a cell-placeable item.");
        return;
    }
    if (!newMetaCell) {
        GuiManager::ErrorMessage("In OccupyMetaCell newMetaCell was null.");
        return;
    }
    // Already the full occupant: the fields are refreshed, with no vacating and no request to
    // save.
    if (newMetaCell->IsFullyOccupiedBy(this, true)) {
        m_targetMetaCell = m_metaCell = newMetaCell;
        return;
    }
    // Has to precede the assignment below, because vacating clears m_metaCell and also the target
    // when both are the same footprint.
    VacateMetaCell();
    m_targetMetaCell = m_metaCell = newMetaCell;
    if (useOverlappingSlot)
        newMetaCell->SetOverlapOccupant(this);
    else
        newMetaCell->SetOccupant(this);
    // Every way onto a cell passes here: a drop, a jump out of an orb or a reward, a creature's set-down, a push.
    AskToSavePlace();
}

void DrawnObject::VacateMetaCell() {
    if (!m_metaCell)
        return;
    const Shared<MetaCell> footprint = m_metaCell;
    footprint->Vacate(this);
    // A target elsewhere survives, so an object can give up its cells while still heading for
    // another footprint.
    if (footprint->Equals(m_targetMetaCell))
        m_targetMetaCell = {};
    m_metaCell = {};
}

// Works in three passes: empty the footprint, claim it, then rehouse the occupants. If a large
// object lands on two small ones, both vacate first, the large one takes the whole area, and then
// the small ones search around it. Rehousing them earlier could put them straight back into the
// area being claimed. TakeNow returns the object to SwoopingToCell, so it does not settle within
// this call.
bool DrawnObject::TryOccupyTargetMetaCellByPushingOccupants() {
    const Shared<MetaCell> target = m_targetMetaCell;
    if (!target->OccupantsCanBePushedOutAndOccupiedBy(this))
        return false;
    std::vector<Ref<DrawnObject>> pushed = target->GetOccupants();
    // The object itself can be among the occupants when the target overlaps cells it already
    // holds; it must not be pushed out by its own drop.
    Lists::Remove(pushed, this);
    for (const Ref<DrawnObject> occupant : pushed)
        occupant->VacateMetaCell();
    // Released first, or one that was claimed as a partner would be set to rest in the middle of its move.
    ClearMatchPartners();
    TakeNow(target);
    for (const Ref<DrawnObject> occupant : pushed)
        occupant->ForcePushHomelessObjectToNewLocationOrOrb(target);
    return true;
}

void DrawnObject::TryOccupyTargetMetaCellByPushingOccupants_OtherwiseInvalidPlacementDrop() {
    if (!TryOccupyTargetMetaCellByPushingOccupants())
        InvalidPlacementDrop();
}

// Looks for room of this object's own width and height. The result may be empty, and callers must
// handle that.
Shared<MetaCell> DrawnObject::FindRoomNear(const Shared<MetaCell>& place, bool allowOverlapOfCenter, int radius) const {
    return Board::Instance()->GetEmptyMetaCellNear(place, allowOverlapOfCenter, radius, Definition->WidthInTiles,
                                                   Definition->HeightInTiles, CellProximitySearchTypeID::PreferCloser,
                                                   CellAdjacencySearchTypeID::PreferAdjacent);
}

void DrawnObject::BecomeLootOrb() {
    // The orb is built from this instance, so it has to be created before the object is destroyed.
    LootOrb::CreateFromInstance(this);
    DestroyDrawnObject();
}

// Expects an object that has already vacated. One that still holds a footprint is reported and
// released, then rehoused like the others.
void DrawnObject::ForcePushHomelessObjectToNewLocationOrOrb(const Shared<MetaCell>& nearCell) {
    if (m_metaCell) {
        GuiManager::ErrorMessage("Calling ForcePushHomelessObjectToNewLocationOrOrb() on an object that still has a "
                                 "meta cell. That's unexpected.\nObject: " +
                                 ToString() + " in cell " + m_metaCell->ToString());
        VacateMetaCell();
    }
    if (const Shared<MetaCell> room = FindRoomNear(nearCell, true, kAnyRadius))
        TakeNow(room);
    else
        BecomeLootOrb();
}

// Gives an empty result when the spot holds no cell, is unoccupied or fogged, or its occupant has
// no footprint.
Shared<MetaCell> DrawnObject::FindRoomBesideObstacle() const {
    const Ref<Cell> cell = Board::Instance()->GetCell(X(), Y());
    if (!cell || !cell->Occupied() || cell->Fogged() || !cell->Occupant()->m_metaCell)
        return {};
    const Shared<MetaCell> obstacle = cell->Occupant()->m_metaCell;
    const Shared<MetaCell> room = FindRoomNear(obstacle, false, kNearObstacleRadius);
    // An object without a footprint accepts whatever room was found. One that has a footprint
    // moves only if the ring comparison favours the new room; otherwise the empty result lets the
    // caller send it home.
    return room && (!m_metaCell || room->IsCloserToInCellRingCount(m_metaCell, obstacle)) ? room : nullptr;
}

void DrawnObject::InvalidPlacementDrop() {
    Shared<MetaCell> place = FindRoomBesideObstacle();
    if (!place) {
        // An object that merely overlaps another's footprint cannot go back there as its owner, so
        // it searches for room around it instead.
        const bool ownsItsFootprint = m_metaCell && !m_metaCell->IsOverlapObject(this);
        place =
            ownsItsFootprint ? m_metaCell : FindRoomNear(m_metaCell ? m_metaCell : m_targetMetaCell, true, kAnyRadius);
        AudioManager::PlayAt(AudioManager::SFX_InvalidPlacement, RootPosition());
    }
    if (place)
        TakeNow(place);
    else
        BecomeLootOrb();
}

void DrawnObject::UpdatePushListForNewTargetMetaCell() {
    std::vector<Ref<DrawnObject>> occupants = m_targetMetaCell->GetOccupants();
    Lists::Remove(occupants, this);
    // Runs backwards because removal shifts later entries down. With three entries, removing index
    // 1 moves index 2 into its place, and that one has already been checked.
    for (int i = Lists::Count(m_pushList) - 1; i >= 0; --i) {
        if (!Lists::Contains(occupants, m_pushList[i]))
            RemoveFromPushList(i);
    }
    // Returns after the stale entries are dropped but before new ones are added: a universal egg
    // about to merge pushes nobody.
    if (IsUniversalEgg() && EnoughMatchPartners())
        return;

    for (const Ref<DrawnObject> occupant : occupants) {
        // A storehouse is not shown as pushed by an egg it might take in; the egg is drawn one
        // step above it instead. The exchange raises it once however often this runs, which
        // matches the single step down in ClearCurrentPushList.
        if (IsStorableEgg() && IsEggStorehouse(occupant)) {
            if (!std::exchange(isInHigherOrder, true))
                ShiftSortingOrder(1);
        } else if (!Lists::Contains(m_pushList, occupant)) {
            AddToPushList(occupant, m_targetMetaCell);
        }
    }
}

void DrawnObject::AddToPushList(Ref<DrawnObject> obj, const Shared<MetaCell>& pushZone) {
    m_pushList.push_back(obj);
    ObjectAnim::PlayPushed(obj, pushZone);
}

void DrawnObject::RemoveFromPushList(int atIndex) {
    // The reference may have gone null since it was added; the entry is removed either way.
    if (m_pushList[atIndex])
        ObjectAnim::StopPushed(m_pushList[atIndex]);
    Lists::RemoveAt(m_pushList, atIndex);
}

void DrawnObject::ClearCurrentPushList() {
    while (!m_pushList.empty())
        RemoveFromPushList(Lists::Count(m_pushList) - 1);
    if (std::exchange(isInHigherOrder, false))
        ShiftSortingOrder(-1);
}

void DrawnObject::ShiftSortingOrder(int steps) {
    // Shifting by a relative amount preserves the order of the object's sprites among themselves.
    for (const Ref<SpriteRenderer> sprite : GetComponentsInChildren<SpriteRenderer>(true))
        sprite->sortingOrder += steps;
}

bool DrawnObject::TrySwapObjectWith_OrMatchOverlap(Ref<DrawnObject> obj) {
    if (!obj)
        return false;
    if (obj == this) {
        GuiManager::ErrorMessage("Trying to Swap An Object with Itself in TrySwapObjectWith_OrMatchOverlap(): " +
                                 ToString());
        return false;
    }
    if (!m_metaCell || !obj->m_metaCell || !IsInADraggableState() || !obj->IsInADraggableState())
        return false;
    const Shared<MetaCell> target = obj->m_metaCell;
    // The match check here is a trial. Its partners are released right after, and the merge path
    // gathers them again through ApproachTarget.
    const bool merges = Definition == obj->Definition && target->CanBeOverlapOccupiedBy(this) &&
                        CheckForEnoughMatchPartnersWithRespectToCell(target);
    ClearMatchPartners();
    if (!merges)
        return SwapMetaCellsWith(obj);
    UpdateDragOrClickTargetCell(target, true);
    return true;
}

bool DrawnObject::SwapMetaCellsWith(Ref<DrawnObject> obj) {
    if (obj == this) {
        GuiManager::ErrorMessage("Trying to run SwapMetaCellsWith() on the same object as itself: " + ToString());
        return false;
    }
    const Shared<MetaCell> ownPlace = m_metaCell;
    const Shared<MetaCell> otherPlace = obj->m_metaCell;
    // Both objects let go before the search, so that the space either of them held counts as free
    // for this one.
    VacateMetaCell();
    obj->VacateMetaCell();
    // Radius zero keeps the search at the other object's place. If this object does not fit there,
    // both take back their old footprints and the swap fails.
    const Shared<MetaCell> destination = FindRoomNear(otherPlace, true, 0);
    if (!destination) {
        OccupyMetaCell(ownPlace);
        obj->OccupyMetaCell(otherPlace);
        return false;
    }
    TakeNow(destination, true);
    // The other object need not land exactly on the old place: if it is too big for the gap it
    // goes to other room nearby, or becomes an orb, and the swap still counts as done.
    obj->ForcePushHomelessObjectToNewLocationOrOrb(ownPlace);
    return true;
}

void DrawnObject::AddGreenArrow(Vec2 target) {
    if (!m_greenDownArrow)
        m_greenDownArrow = Globals::CreateFromPrefab("GreenDownArrow_Root");
    m_greenDownArrow->SetPosition(target);
    ObjectAnim::PlayGreenArrowAppear(m_greenDownArrow);
}

void DrawnObject::RemoveGreenArrow() {
    // Emptying the field along with the destruction makes the next AddGreenArrow create a fresh
    // arrow instead of moving a destroyed one.
    Destroy(std::exchange(m_greenDownArrow, {}));
}

bool DrawnObject::IsStorableEgg() const {
    return Definition->IsEgg && HasCategory(CategoryID::Eggs) && !Dead() && !IsFogArea;
}

// Returns true only when the egg has been stored. A refused egg has already been given a new place
// or turned into an orb by the time this returns false, so PlayerDroppedFromDrag goes on with the
// new target, or stops at its IsDying check.
bool DrawnObject::CheckForTumlinHouse() {
    if (!PlayState::InAHomeArea() || !IsInState({MatchStateID::PostSwoopStillSelected, MatchStateID::SwoopingToCell}) ||
        !IsStorableEgg())
        return false;
    // The egg lags behind the finger, so the footprint that it aims for tells best where it was dropped.
    const Ref<DrawnObject> house =
        m_targetMetaCell ? Lists::Find(m_targetMetaCell->GetOccupants(), IsEggStorehouse) : nullptr;
    if (!house)
        return false;
    // With no Store callback set, the egg is treated as refused.
    if (!EggStorehouse::Store || !EggStorehouse::Store(GetPrefabName())) {
        ReturnRefusedEgg();
        return false;
    }
    // The target's highlight must be removed before vacating, which may clear m_targetMetaCell.
    // The cells are freed now, not after the flight, and the Death state keeps the egg from being
    // stored a second time.
    WithdrawFrom(m_targetMetaCell);
    VacateMetaCell();
    SetMatchState(MatchStateID::Death);
    StartRoutine(FlyIntoHouse(house));
    return true;
}

void DrawnObject::ReturnRefusedEgg() {
    // The lack-of-space message is skipped for an egg the storehouse never keeps, since space is
    // not the reason there.
    if (!EggStorehouse::NeverKeeps || !EggStorehouse::NeverKeeps(GetPrefabName()))
        FloatingText::CreateInfoText(ScriptLocalization::Get("Script/Info_NotEnoughSpace"), InfoTextColorID::Red, this);
    // The origin may have been taken during the drag. The search then starts from it, or from the
    // target if no origin was recorded.
    const Shared<MetaCell> origin = lastCell && lastCell->CanBeOccupiedBy(this)
                                        ? lastCell
                                        : FindRoomNear(lastCell ? lastCell : m_targetMetaCell, true, kAnyRadius);
    if (origin)
        TakeNow(origin);
    else
        BecomeLootOrb();
}

Routine DrawnObject::FlyIntoHouse(Ref<DrawnObject> house) {
    const Vec2 start = Position2D();
    const Vec2 door = house->Position2D() + Vec2(0.09f, 0);
    const Vec2 apex = (start + door) / 2 + Vec2(0, 2);
    Tweens::Value(m_root, 0, 1, 0.5f,
                  Bind(this, [=, this](float t) { SetRootPosition(UIGlobal::Bezier(start, apex, door, t)); }));
    Tweens::ScaleTo(m_root, 0.0f, 0.6f);
    co_await Seconds(0.4f);
    // The house may have disappeared during the wait. The door position was worked out beforehand,
    // so the particles do not depend on it.
    if (house) {
        const Ref<SceneObject> building = house->m_root;
        Tweens::Sequence(building)
            .Append(Tweens::ScaleTo(building, {0.9f, 1.1f, 1}, 0.2f))
            .Append(Tweens::ScaleTo(building, 1.0f, 0.1f));
    }
    Globals::CreateFromPrefabAt("ParticleSystem_HitTumlinsTree", Vec3(door, door.y));
    co_await Seconds(0.1f);
    DestroyDrawnObject_Immediate();
}
