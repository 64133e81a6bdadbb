/*
 * Answers what may be done with an object right now: save, sell, select, drag, harvest, build or
 * let it time out. Most answers start from the match state, tested against a list of states, and
 * then add the definition's flags, fog and whether the object is dead. The stricter questions
 * build on the looser ones, so a change to one state list reaches the methods that call it. The
 * methods change nothing on the object.
 */
#include "game/world/objects/DrawnObject.h"

#include "game/core/data/FogGroupID.h"
#include "game/core/data/ObjectEnums.h"
#include "game/core/play/PlayState.h"
#include "game/world/board/Board.h"
#include "game/world/board/Cell.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/fog/Component_FogArea.h"
#include "game/world/fog/Component_KeyObject.h"
#include "game/world/objects/EarlyGame.h"
#include "game/world/objects/MetaCell.h"

bool DrawnObject::IsInState(std::initializer_list<MatchStateID> states) const {
    return Lists::Contains(states, _matchState);
}

bool DrawnObject::Verify() const {
    return IsAlive();
}

// An object without a meta cell or an anchor cell counts as outside the fog.
bool DrawnObject::InFog() const {
    const Ref<Cell> anchor = m_metaCell ? m_metaCell->Anchor() : nullptr;
    return anchor && anchor->Fogged();
}

bool DrawnObject::OnAnyDeadCell() const {
    return m_metaCell && m_metaCell->HasAnyDeadCells();
}

bool DrawnObject::RequiresCellPlacement() const {
    // OriginalDefinition, when present, decides over the object's own flag.
    if (OriginalDefinition)
        return OriginalDefinition->RequiresCellPlacement;
    return _requiresCellPlacement;
}

bool DrawnObject::HasSavablePosition() const {
    return !IsOnlyAPicture();
}

// Looks at the state alone, not at fog or Dead(). ShouldCheckForSpriteFlip shares this list, so an
// edit here also changes when sprites may flip.
bool DrawnObject::CanDieFromTimeoutRightNow() const {
    using enum MatchStateID;
    return !IsInState(
        {BeingCarried, ReservedForMatch, ReservedByEnemy, Matching, Dying, Death, Icon, Keyhole, DrawOnly});
}

bool DrawnObject::ShouldCheckForSpriteFlip() const {
    return CanDieFromTimeoutRightNow();
}

// Unlike a timeout, this goes on while the object is reserved, but stops while it flies to the UI,
// is dead or lies in fog.
bool DrawnObject::CanLoseLifetimeRightNow() const {
    using enum MatchStateID;
    return !IsInState({BeingCarried, Matching, FlyingToUI, Dying, Death, Icon, Keyhole, DrawOnly}) && !Dead() &&
           !InFog();
}

bool DrawnObject::CanSpawnObjectsRightNow() const {
    return !IsInState({MatchStateID::ReservedForMatch, MatchStateID::ReservedByEnemy}) && CanLoseLifetimeRightNow();
}

bool DrawnObject::InTappableState() const {
    using enum MatchStateID;
    return !IsInState({BeingCarried, FlyingToUI, Dying, Death, Icon, DrawOnly});
}

// Dying is not in this list, which is why IsInASellableState tests for it separately.
bool DrawnObject::IsInAKillableState() const {
    using enum MatchStateID;
    return !IsInState({BeingCarried, ReservedForMatch, Matching, Death, Icon, DrawOnly});
}

// This list names the states that allow the action, so a newly added state is refused here, while
// the lists of forbidden states above would let it through.
bool DrawnObject::BeingIsAttackable() const {
    using enum MatchStateID;
    return IsInState({Idle, SwoopingToCell, SwoopingToOffGridLocation, PostSwoopStillSelected});
}

bool DrawnObject::CanBringHome() {
    return !IsDying() && !IsOnlyAPicture() && Definition && Definition->CanTakeHome;
}

bool DrawnObject::ShouldSave() {
    if (_matchState == MatchStateID::BeingCarried || IsOnlyAPicture())
        return false;
    // A dying object is not saved, except a monster whose death reason is UnSummoned; that one
    // still needs Definition->Saves.
    if (IsDying() && !(IsAMonster() && m_deathReason == DeathReasonID::UnSummoned))
        return false;
    return Definition && Definition->Saves;
}

bool DrawnObject::IsInASellableState(bool ignoreSellable) const {
    if (!Definition)
        return false;
    const bool isStandIn =
        IsTemporary || GetPrefabName().starts_with("Temporary_Object_") || GetPrefabName().starts_with("NeedDownLoad_");
    // ignoreSellable and the temporary kinds bypass only the definition's sellable flag. The state
    // and the active root are still required below.
    if (!ignoreSellable && !isStandIn && !Definition->GetIsSellable(PlayState::InAnEventArea()))
        return false;
    return _matchState != MatchStateID::Dying && IsInAKillableState() && m_root->IsActiveSelf();
}

bool DrawnObject::IsInASelectableState(bool checkTutor) const {
    // A missing definition does not block selection, whereas dragging requires one.
    if ((Definition && !Definition->Selectable) || InFog() || didDestroyComponent)
        return false;
    using enum MatchStateID;
    if (IsInState(
            {BeingCarried, ReservedForMatch, ReservedByEnemy, Matching, FlyingToUI, Dying, Death, Icon, DrawOnly}))
        return false;

    // The lesson's state is read from the preferences by name, so it is asked last, and only of a fog area or of an
    // object in the very first minutes, in which even withered objects answer a tap.
    if (checkTutor && (IsFogArea || EarlyGame::IsInCampBefore(FogGroupID::A)) &&
        EarlyGame::WaitsForSecondMergeLesson()) {
        // Returning here skips the tests for dead and key objects at the end.
        if (!IsFogArea)
            return true;
        const Ref<Component_FogArea> fog = GetComponent<Component_FogArea>();
        // A fog area whose component is missing is refused, just like one whose goal is
        // incomplete.
        if (!(fog && fog->IsGoalComplete()))
            return false;
    }
    return !Dead() && !GetComponent<Component_KeyObject>();
}

bool DrawnObject::IsInADraggableState() const {
    if (!Definition || !Definition->Draggable || Definition->PrefabName == k_dailyChestPlinth)
        return false;
    if (m_metaCell && m_metaCell->Anchor() && m_metaCell->Anchor()->IsSticky)
        return false;
    if (EarlyGame::IsTutoring() && !EarlyGame::IsMergeLessonRunning() && EarlyGame::IsInCampBefore(FogGroupID::C))
        return false;
    // Dead and key objects are tested again here because IsInASelectableState can return true
    // during the lesson before it reaches those tests.
    return !Dead() && !GetComponent<Component_KeyObject>() && IsInASelectableState(true);
}

bool DrawnObject::AvailableForGeneralUse() const {
    return Idle() && !Dead() && !InFog();
}

bool DrawnObject::Harvest_IsAvailable(AutonomyLevelID autonomyLevel) const {
    if (!AvailableForGeneralUse() || !Definition || !Definition->HarvestLoot())
        return false;
    // Every level except UserDirected counts as autonomous; the dead-land and home-area limits
    // below do not bind the player.
    const bool autonomous = autonomyLevel != AutonomyLevelID::UserDirected;
    if (autonomous && Definition->HarvestRequiresDeadLand && !Board::Instance()->HasDeadCells())
        return false;
    if (autonomous && Definition->PreventHomeAutonomyHarvest &&
        (PlayState::InAHomeArea() || PlayState::InAnEventArea()))
        return false;
    if (!HarvestSlotsAvailable(autonomyLevel) || (m_harvestTimeoutTimer && m_harvestTimeoutTimer->Going()))
        return false;
    if (!Definition->HarvestIsExhaustible())
        return true;
    // The player may send a creature to take over the last charge from another.
    const bool takesOver = !autonomous && !m_harvesters.empty();
    // One harvester is allowed per charge left. With 2 charges and 2 harvesters an autonomous
    // request fails, since 2 < 2 is false, but the player's passes. With no harvesters and no
    // charges both fail.
    return takesOver || Lists::Count(m_harvesters) < m_harvestChargesLeft;
}

bool DrawnObject::Build_IsAvailable() const {
    return Constructible && AvailableForGeneralUse();
}

bool DrawnObject::WorkOnIsAvailable() const {
    return WorkableComponent && AvailableForGeneralUse();
}

// The autonomy level matters only for harvesting; breaking and building ask just for general
// availability.
bool DrawnObject::HasActionsAvailable(AutonomyLevelID forAutonomyLevel) const {
    return Definition && ((Definition->DragonBreakable && AvailableForGeneralUse()) ||
                          Harvest_IsAvailable(forAutonomyLevel) || Build_IsAvailable());
}
