/*
 * Carries out a cell's part in the game: its set-up and return to the pool, who may enter it, its
 * highlight and keyhole effects, the search for merge partners and its save record. Taking and
 * clearing an occupant also keeps the board's EmptyCells and EmptyLivingCells in step, which the
 * board's searches rely on. The merge search passes back and forth between cells and the
 * footprints of their occupants, and gathers partners in one list that the caller supplies.
 * Initialize must come first, since most later steps go through the board.
 */
#include "game/world/board/Cell.h"
#include "game/world/meters/Component_ProgressMeter.h"

#include "game/core/data/FogGroupID.h"
#include "game/core/data/IntVector2.h"
#include "game/core/play/PlayState.h"
#include "game/persistence/records/level/SaveData_Board.h"
#include "game/ui/text/GuiManager.h"
#include "game/world/board/Board.h"
#include "game/world/board/GroundLook.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/fog/CloudDungeon.h"
#include "game/world/fog/Component_FogArea.h"
#include "game/world/fog/Component_KeyObject.h"
#include "game/world/globals/Globals.h"
#include "game/world/land/Component_FilledDeathColor.h"
#include "game/world/land/Component_FilledWithDeath.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/objects/MetaCell.h"

void Cell::Initialize(Ref<Board> board, int xIndex, int yIndex) {
    m_board = board;
    m_xIndex = xIndex;
    m_yIndex = yIndex;
    look->MoveTo({xIndex, yIndex});
    // The centre is read after the look has been placed and then kept, so X(), Y() and Center() do
    // not follow a later move of the object.
    m_center = Object()->Position().XY();
    // A cell has per-frame work only while it shows a deadening meter.
    SetEnabled(false);
}

void Cell::OnCacheReuse() {
    DestroyImmediate(m_deathComponent);
    m_deathComponent = {};
}

void Cell::OnCacheRecycle() {
    // The components are told of the recycling before they are destroyed, while they can still act
    // on it.
    if (m_deathComponent)
        m_deathComponent->OnRecycle();
    if (FillDeathColor)
        FillDeathColor->OnRecycle();
    DestroyImmediate(m_deathComponent);
    DestroyImmediate(FillDeathColor);
    DestroyImmediate(KeyObjectSilhoutte);
    DestroyImmediate(m_deadeningMeter);
    Tweens::Stop(Object(), true);
    Tweens::Stop(look->crust->Object());

    // With no board, FogGroup() answers NONE and ClearOccupant() stops before it touches the
    // board's lists.
    m_board = {};
    m_left = m_right = m_up = m_down = {};
    m_occupant = m_overlapOccupant = {};
    m_offGridMatchObjects.clear();
    m_deadeningProgressPercent = 0;
    IsOutterRingCell = IsKeyhole = IsUnlocked = false;
    KeyedFogGroupId = FogGroupID::NONE;
    KeyObjectDefinition = nullptr;
}

std::string Cell::UniqueCellID() const {
    return Format("Cell[{0},{1}]", m_xIndex, m_yIndex);
}

std::string Cell::ToString() const {
    return Format("Cell: [{0}, {1}] ({2})", m_xIndex, m_yIndex, m_occupant ? m_occupant->ToString() : "empty");
}

Ref<SpriteRenderer> Cell::Renderer() const {
    return look->face;
}

bool Cell::ContainsPoint(Vec2 position) const {
    return Board::MapWorldToCell(position) == IntVector2(m_xIndex, m_yIndex);
}

void Cell::InitWallsAndTufts(bool show) {
    look->ShowRim(*m_board->m_mapData, show);
    if (Dead())
        m_deathComponent->UpdateRendererSetAndAlignVisuals();
    if (FillDeathColor)
        FillDeathColor->UpdateRendererSetAndAlignVisuals();
}

// A locked keyhole lets in just the object that fits it; dead land lets in none.
bool Cell::RefusesEntryTo(Ref<DrawnObject> object) const {
    return Dead() || (IsLockedKeyhole() && !CloudDungeon::FitsKeyhole(object, *this));
}

bool Cell::CanBeOccupiedBy(Ref<DrawnObject> newOccupant) const {
    if (RefusesEntryTo(newOccupant) || Fogged())
        return false;
    // The present occupant is accepted, so an object can be checked against its own cell.
    // SetOccupant is stricter and refuses even that.
    return !m_occupant || m_occupant == newOccupant;
}

// An overlap is allowed over an occupant of the same definition, one of a matching input category,
// or any egg if the newcomer is a universal egg. The newcomer must exist, as it is asked about
// this.
bool Cell::CanBeOverlapOccupiedBy(Ref<DrawnObject> newOccupant) const {
    if (RefusesEntryTo(newOccupant) || Fogged())
        return false;
    if (m_occupant) {
        const bool isWildEgg = newOccupant->IsUniversalEgg() && m_occupant->Definition->IsEgg;
        if (m_occupant->Definition != newOccupant->Definition && !m_occupant->IsValidInputCategoryMatch(newOccupant) &&
            !isWildEgg)
            return false;
    }
    return !m_overlapOccupant || m_overlapOccupant == newOccupant;
}

// Unlike the entry tests above, this refuses a locked keyhole even to the object that fits it.
bool Cell::OccupantsCanBePushedOutAndOccupiedBy(Ref<DrawnObject> pusher) const {
    if (Dead() || IsLockedKeyhole() || Fogged())
        return false;
    return !m_occupant || m_occupant == pusher || m_occupant->IsInADraggableState();
}

// Tests neither death, fog nor keyholes, so callers should ask CanBeOccupiedBy first. The occupant
// is stored before the keyhole effects run, because these read it from the cell. False means that
// nothing was changed.
bool Cell::SetOccupant(Ref<DrawnObject> newOccupant) {
    if (m_occupant)
        return false;
    m_occupant = newOccupant;
    TryShowPendingKeyholeEffects();
    Lists::Remove(m_board->EmptyCells, this);
    Lists::Remove(m_board->EmptyLivingCells, this);
    newOccupant->TryAddDeathComponents();
    return true;
}

bool Cell::SetOverlapOccupant(Ref<DrawnObject> newObject) {
    if (m_overlapOccupant) {
        GuiManager::ErrorMessage(
            "Trying to set the Overlap Occupant of a cell that's already got one.\nExisting Overlap Occupant: " +
            m_overlapOccupant->ToString() + "\nNew Overlap Occupant: " + newObject->ToString());
        return false;
    }
    m_overlapOccupant = newObject;
    return true;
}

void Cell::ClearOccupant() {
    // The cell is emptied first, so that the healing and the event below already find it vacant;
    // the local copy keeps the leaver for the event.
    const Ref<DrawnObject> leaver = std::exchange(m_occupant, {});
    if (!m_board)
        return;
    // AddUnique, because clearing a cell that was already empty must not list it twice.
    Lists::AddUnique(m_board->EmptyCells, this);
    // A dead cell is healed by the departure and is not added to the living list here. A fogged
    // one is left out as well, which keeps it from counting as free room.
    if (Dead()) {
        m_deathComponent->InstantHeal(k_pointMultiplierForHealingDeadTileByPullingObjectFromIt);
        if (leaver)
            OnLeftWitheredLand.Raise(leaver);
    } else if (!Fogged()) {
        Lists::AddUnique(m_board->EmptyLivingCells, this);
    }
    TryRemovePendingKeyholeParticles();
}

void Cell::ClearOverlapOccupant() {
    m_overlapOccupant = {};
    TryRemovePendingKeyholeParticles();
}

bool Cell::HighlightedRed() const {
    return m_redHighlight && m_redHighlight->IsActiveSelf();
}

void Cell::HighlightRed() {
    if (!m_redHighlight)
        m_redHighlight = Globals::CreateFromPrefabAt("Highlight_Red1x1", Object()->Position());
    SetActive(m_redHighlight, true);
}

void Cell::Unhighlight() {
    SetActive(m_redHighlight, false);
}

// Looked up in the fog map on each call and not stored, so Fogged() follows the map at once.
FogGroupID Cell::FogGroup() const {
    return m_board ? m_board->m_fogMap->GetFogGroupId(m_xIndex, m_yIndex) : FogGroupID::NONE;
}

Ref<Component_FogArea> Cell::FogArea() const {
    // Fogged() is false without a board, so the board can be used on the right.
    return Fogged() ? m_board->m_fogMap->GetFogArea(FogGroup()) : nullptr;
}

void Cell::TryShowPendingKeyholeEffects() {
    // The particles double as the mark that the effects are already showing, which keeps a second
    // call from making more.
    if (!IsLockedKeyhole() || m_pendingPlacementParticles || !CloudDungeon::FitsKeyhole(m_occupant, *this))
        return;
    m_pendingPlacementParticles = Globals::CreateFromPrefabAt("ParticleRoot_KeyholePendingMatch", X(), Y());
    if (KeyObjectSilhoutte) {
        KeyObjectSilhoutte->ValidUnlockPending();
    } else if (PlayState::InAnEventArea() && PlayState::CurrentLevelID() == "Level_Event_Wedding") {
        // With no silhouette to take the news, this level opens the keyhole at once and removes
        // the particles just made.
        IsUnlocked = true;
        TryRemovePendingKeyholeParticles();
    }
}

void Cell::TryRemovePendingKeyholeParticles() {
    // The reference is emptied along with the particles, or the effects could not be shown again.
    Destroy(std::exchange(m_pendingPlacementParticles, {}));
    if (KeyObjectSilhoutte)
        KeyObjectSilhoutte->ValidUnlockPending_Ended();
}

// Without a requestor, only the same definition counts.
bool Cell::HoldsMatchFor(const Shared<MatchObjectDefinition>& definition, Ref<DrawnObject> requestor) const {
    return m_occupant &&
           (m_occupant->Definition == definition || (requestor && requestor->IsValidInputCategoryMatch(m_occupant)));
}

Shared<MetaCell> Cell::FootprintOfPartner() const {
    if (!m_occupant->m_metaCell)
        GuiManager::ErrorMessage("ERROR: Found a match partner through a cell, but the partner's m_metaCell is null: " +
                                 m_occupant->ToString());
    return m_occupant->m_metaCell;
}

// Claims each partner and goes on from its footprint. No visited cells are kept, so the search
// ends only because an object already claimed refuses to be claimed again.
void Cell::RecursiveFindMatches(const Shared<MatchObjectDefinition>& definition, Objects& matchPartners,
                                Ref<DrawnObject> requestor) {
    // The occupant is tested once more after the claim, in case claiming has emptied the cell.
    if (!HoldsMatchFor(definition, requestor) || !m_occupant->TryClaimForMatch(requestor) || !m_occupant)
        return;
    matchPartners.push_back(m_occupant);
    if (const auto footprint = FootprintOfPartner())
        footprint->FindAvailableMatchesFor_Recursive(definition, matchPartners, requestor);
}

// The counterpart that claims nothing, for asking what would match. The visited set takes over the
// task of ending the search, and also records cells without a match.
void Cell::RecursiveFindMatches_NoReservation(const Shared<MatchObjectDefinition>& definition, Objects& matchPartners,
                                              Ref<DrawnObject> requestor, VisitedCells& cellsChecked) {
    // An object that covers several cells is met through each of them, and must count once.
    if (!cellsChecked.insert(XYID()).second || !HoldsMatchFor(definition, requestor) ||
        !Lists::AddUnique(matchPartners, m_occupant))
        return;
    if (const auto footprint = FootprintOfPartner())
        footprint->FindAvailableMatchesFor_Recursive_NoReservation(definition, matchPartners, requestor, cellsChecked);
}

bool Cell::CheckForOffGridMatchPartners(Ref<DrawnObject> masterObject, Objects& matchPartners,
                                        Ref<DrawnObject> requesterToIgnore) {
    const size_t foundBefore = matchPartners.size();
    for (const Ref<DrawnObject>& object : m_offGridMatchObjects) {
        // The list is only renewed where objects stand now, so it may name some that have left.
        const bool isHere = object && ContainsPoint(object->Position2D());
        // Off the grid the definition must be the same; input categories do not count.
        if (isHere && object != masterObject && object->Definition == masterObject->Definition &&
            object->TryClaimForMatch(requesterToIgnore))
            matchPartners.push_back(object);
    }
    // Tells whether this call added any, not whether the list has any; SpreadOffGridSearch goes on
    // by this answer.
    return matchPartners.size() > foundBefore;
}

void Cell::FindAvailableMatchesFor_OffGrid(Ref<DrawnObject> masterObject, Objects& matchPartners,
                                           Ref<DrawnObject> requesterToIgnore) {
    CheckForOffGridMatchPartners(masterObject, matchPartners, requesterToIgnore);
    SpreadOffGridSearch(masterObject, matchPartners, requesterToIgnore);
}

// Goes on only through cells that gave a new partner. From (3, 3), a partner over (4, 3) is found,
// but one over (6, 3) is not if (5, 3) and all other ways round have none.
void Cell::SpreadOffGridSearch(Ref<DrawnObject> masterObject, Objects& matchPartners,
                               Ref<DrawnObject> requesterToIgnore) {
    for (const Ref<Cell>& neighbor : Neighbors())
        if (neighbor && neighbor->CheckForOffGridMatchPartners(masterObject, matchPartners, requesterToIgnore))
            neighbor->SpreadOffGridSearch(masterObject, matchPartners, requesterToIgnore);
}

// Scans the list of all off-grid objects, so it is current where m_offGridMatchObjects may not be,
// at a cost that grows with their number.
Cell::Objects Cell::GetOffGridObjectsAboveMe() const {
    return Lists::Where(DrawnObject::OffGridObjects,
                        [&](Ref<DrawnObject> object) { return object && ContainsPoint(object->Position2D()); });
}

// The occupant is not part of the record, and a death component too slight to save is left out.
// The fog group and key object are stored by name, so renaming either breaks the link to existing
// saves.
Shared<SaveData_Cell> Cell::GetSaveDataObject() const {
    const auto record = MakeShared<SaveData_Cell>();
    record->m_xIndex = m_xIndex;
    record->m_yIndex = m_yIndex;
    if (m_deathComponent && m_deathComponent->DeadEnoughToSave()) {
        record->m_exists_deathComponent = true;
        record->m_deathSaveData = m_deathComponent->GetSaveDataObject();
    }
    if (IsKeyhole) {
        record->m_isKeyhole = true;
        record->m_isUnlocked = IsUnlocked;
        record->m_keyedFogGroupIdName = EnumName(KeyedFogGroupId);
        record->m_keyObjectPrefabName = KeyObjectDefinition ? KeyObjectDefinition->PrefabName : "";
    }
    return record;
}

// The board must be set, as it is the board that adds the death component.
void Cell::InitFromLoadedData(const Shared<SaveData_Cell>& record) {
    if (record->m_exists_deathComponent)
        m_board->AddDeathComponentToCell(this)->InitFromSave(record->m_deathSaveData, Object());
    if (record->m_isKeyhole) {
        IsKeyhole = true;
        IsUnlocked = record->m_isUnlocked;
        KeyedFogGroupId = Globals::GetEnumValue<FogGroupID>(record->m_keyedFogGroupIdName.value_or(""));
        KeyObjectDefinition = MatchObjectDefinition::GetDefinition(record->m_keyObjectPrefabName.value_or(""));
    }
}
