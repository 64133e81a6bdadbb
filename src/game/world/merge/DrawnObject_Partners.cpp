/*
 * Finds partners for a merge, holds them and starts it. TryFindAndTriggerAnyMerges picks the
 * search for objects that sit in cells or the one for objects off the grid; both empty
 * m_matchPartners again when they find too few. Partners wait in a reserved state until the
 * reservation is released or TryActivateMatch turns the whole group to Matching. The leader is the
 * object whose m_matchTarget is itself, and the tally at the end sets the counts that the finale
 * pays out from.
 */
#include "game/core/data/ObjectEnums.h"
#include "game/core/debug/DebugSystem.h"
#include "game/core/play/PlayState.h"
#include "game/creatures/behaviour/Monster.h"
#include "game/services/analytics/LevelUtils.h"
#include "game/world/board/Board.h"
#include "game/world/board/Cell.h"
#include "game/world/definitions/CategoryID.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/definitions/MatchRecipe.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/objects/EarlyGame.h"
#include "game/world/objects/EventLevelRules.h"
#include "game/world/objects/MetaCell.h"
#include "game/world/objects/ObjectAnim.h"

namespace {

// The leader is not in the partner list, so these counts are one below the size of the group.
constexpr int kPartnersForThree = 2;
constexpr int kPartnersForFive = 4;

} // namespace

bool DrawnObject::IsMatchLeader() const {
    return m_matchTarget == this;
}

bool DrawnObject::IsValidInputCategoryMatch(Ref<DrawnObject> otherObject) const {
    const Shared<MatchRecipe>& recipe = Definition->MatchRecipe;
    return otherObject && recipe && recipe->HasInputCategory() &&
           otherObject->Definition->HasCategory(recipe->m_inputCategory);
}

bool DrawnObject::IsBlockedAsWonderItem() const {
    const std::string name = GetPrefabName();
    return EventLevelRules::KeepsFromWonders && EventLevelRules::KeepsFromWonders(name);
}

bool DrawnObject::CanStartMerges() const {
    return Definition && (Definition->Matchable() || IsUniversalEgg()) && !DebugSystem::DisableMatching;
}

bool DrawnObject::MayChain() const {
    return ChainReactionDepth <= 0 || PlayState::CampAllowChainReactions;
}

// Returns true only after the object has been moved to ReservedForMatch; a refusal may still have
// completed a swoop.
bool DrawnObject::TryClaimForMatch(Ref<DrawnObject> requesterToIgnore) {
    if (requesterToIgnore == this || IsBlockedAsWonderItem())
        return false;
    // An object that the player has just let go need not be waited for.
    if (_matchState == MatchStateID::SwoopingToCell && m_userDirectedOnGridSwoop &&
        SwoopToCell_IsCloseEnoughToForceComplete())
        SwoopToCell_ForceComplete();
    // Comes after the forced completion, as an object still swooping would be refused.
    // ReservedForMatchRecheck is accepted so that an off-grid search can claim its earlier
    // partners anew.
    if (!IsInState({MatchStateID::Idle, MatchStateID::ReservedForMatchRecheck}) || WasUnlockedWithGems())
        return false;
    if (IsAMonster() && !AsMonster()->IsActive())
        return false;
    SetMatchState(MatchStateID::ReservedForMatch);
    RemoveWhiteLight();
    return true;
}

void DrawnObject::ReleaseMatchReservation() {
    RemoveHighlight();
    ObjectAnim::StopPotentialMatch(this);
    // A partner that was sold or broken while the group was held stays on its way out.
    if (IsInState({MatchStateID::ReservedForMatch, MatchStateID::ReservedForMatchRecheck, MatchStateID::Matching}))
        SetMatchState(MatchStateID::Idle);
}

void DrawnObject::ClearMatchPartners() {
    if (m_matchPartners.empty())
        return;
    // The list is emptied before the partners are released, so nothing that runs on release sees
    // the old partners.
    for (const Ref<DrawnObject> partner : std::exchange(m_matchPartners, {})) {
        if (partner)
            partner->ReleaseMatchReservation();
    }
    ObjectAnim::StopPotentialMatch_OnOwner(this);
    if (m_selected && m_highlight && RequiresCellPlacement())
        HighlightWhite();
}

bool DrawnObject::EnoughMatchPartners() const {
    if (m_matchPartners.empty())
        return false;
    const Ref<DrawnObject> first = m_matchPartners.front();
    // The front partner stands for the whole group, so a universal egg may lead a merge but not
    // come first among the partners.
    if (!first || first->IsUniversalEgg())
        return false;
    const bool needsFive =
        PlayState::PreferDragonVoriv5 && PlayState::InAHomeArea() && first->HasCategory(CategoryID::EggsandDragons);
    // With the preference for five on, eggs and dragons at home need 4 partners; otherwise 2 are
    // enough.
    return Lists::Count(m_matchPartners) >= (needsFive ? kPartnersForFive : kPartnersForThree);
}

void DrawnObject::CheckForMatchPartners() {
    if (!CanStartMerges() || WasUnlockedWithGems())
        return;
    // Partners of an earlier search go back to idle first, so that they can be claimed again.
    ClearMatchPartners();
    CheckForMatchPartners_CellBased();
    if (EnoughMatchPartners())
        AddVisualsToPotentialMatchPartners();
    else
        ClearMatchPartners();
}

// Null when no merge can start from that footprint.
Shared<MatchObjectDefinition> DrawnObject::DefinitionToSearchFor(const Shared<MetaCell>& footprint) {
    // At home the object may have to lie on a partner to start a merge. A chain reaction has a
    // depth above zero and is exempt.
    const bool needsOverlap =
        PlayState::CampVorivRequiresOverlapToInitiate && PlayState::InAHomeArea() && ChainReactionDepth <= 0;
    if (!needsOverlap && !IsUniversalEgg())
        return Definition;

    // For a universal egg the search goes by the ordinary egg it lies on. An occupant of an
    // unfitting kind, or an empty footprint, gives null, so nothing is searched.
    Shared<MatchObjectDefinition> searched;
    for (const Ref<DrawnObject> occupant : footprint->GetOccupants()) {
        const Shared<MatchObjectDefinition>& kind = occupant->Definition;
        if (occupant == this)
            return {};
        if (IsUniversalEgg() && kind->IsEgg && kind->Matchable() && !occupant->IsUniversalEgg())
            searched = kind;
        else if (kind != Definition && !IsValidInputCategoryMatch(occupant))
            return {};
        else if (!searched)
            searched = Definition;
    }
    return searched;
}

void DrawnObject::CheckForMatchPartners_CellBased() {
    // The target comes first, so an object with a destination is matched from there and not from
    // its present cell.
    const Shared<MetaCell> footprint = m_targetMetaCell ? m_targetMetaCell : m_metaCell;
    if (!footprint || !MayChain())
        return;
    if (const Shared<MatchObjectDefinition> searched = DefinitionToSearchFor(footprint))
        footprint->FindAvailableMatchesFor_Recursive(searched, m_matchPartners, this);
}

void DrawnObject::CheckForMatchPartnersInCell(const Shared<MetaCell>& cellToCheckWithRespectTo,
                                              std::vector<Ref<DrawnObject>>& matchPartners) {
    std::set<int> cellsChecked;
    cellToCheckWithRespectTo->FindAvailableMatchesFor_Recursive_NoReservation(Definition, matchPartners, this,
                                                                              cellsChecked);
}

bool DrawnObject::CheckForEnoughMatchPartnersWithRespectToCell(const Shared<MetaCell>& cellToCheckWithRespectTo) {
    // The partners found stay in m_matchPartners even when there are too few, so releasing them is
    // left to the caller.
    cellToCheckWithRespectTo->FindAvailableMatchesFor_Recursive(Definition, m_matchPartners, this);
    return EnoughMatchPartners();
}

void DrawnObject::CheckForMatchPartners_OffGrid() {
    if (!Definition->Matchable() || !CanStartMerges() || !MayChain())
        return;
    if (Summoned() || EarlyGame::IsHomeGoalTipPending())
        return;

    // Those found before keep their animation when they are found again.
    const std::vector<Ref<DrawnObject>> earlier = Lists::Where(
        std::exchange(m_matchPartners, {}), [](Ref<DrawnObject> partner) { return partner && !partner->IsDying(); });
    // Puts the earlier partners in a state that TryClaimForMatch accepts; those that the search
    // does not find again are released below.
    for (const Ref<DrawnObject> partner : earlier)
        partner->SetStateForOffGridRematchTest();
    CheckForMatchPartners_OffGridSubroutine();
    for (const Ref<DrawnObject> partner : earlier) {
        if (!Lists::Contains(m_matchPartners, partner))
            partner->ReleaseMatchReservation();
    }
    if (!EnoughMatchPartners()) {
        ClearMatchPartners();
        // ClearMatchPartners does nothing on an empty list, so the owner's animation is stopped
        // here as well.
        if (!earlier.empty())
            ObjectAnim::StopPotentialMatch_OnOwner(this);
        return;
    }
    for (const Ref<DrawnObject> partner : m_matchPartners) {
        if (!Lists::Contains(earlier, partner))
            partner->AddVisualsAsAMatchPartner(this, {});
    }
    if (earlier.empty())
        ObjectAnim::PlayPotentialMatch_OnOwner(this);
}

void DrawnObject::CheckForMatchPartners_OffGridSubroutine() {
    // A merge takes at least three objects, so with two or fewer of the kind the search is
    // skipped.
    if (GetObjectCountOfType(Definition) <= kPartnersForThree)
        return;
    // The locations must be current before the cell is searched.
    Board::Instance()->UpdateOffGridMatchLocations(DrawnObjectLists[Definition]);
    const Ref<Cell> cell = Board::Instance()->GetCell(X(), Y());
    if (cell && !cell->Fogged())
        cell->FindAvailableMatchesFor_OffGrid(this, m_matchPartners, this);
}

void DrawnObject::SetStateForOffGridRematchTest() {
    SetMatchState(MatchStateID::ReservedForMatchRecheck);
}

void DrawnObject::AddVisualsToPotentialMatchPartners() {
    for (const Ref<DrawnObject> partner : m_matchPartners)
        partner->AddVisualsAsAMatchPartner(this, m_targetMetaCell);
    ObjectAnim::PlayPotentialMatch_OnOwner(this);
}

void DrawnObject::AddVisualsAsAMatchPartner(Ref<DrawnObject> master, const Shared<MetaCell>& masterTargetMetaCell) {
    HighlightGreen();
    ObjectAnim::PlayPotentialMatch(master, this, masterTargetMetaCell);
}

bool DrawnObject::TryFindAndTriggerAnyMerges() {
    if (RequiresCellPlacement())
        CheckForMatchPartners();
    else
        CheckForMatchPartners_OffGrid();
    return TryActivateMatch();
}

bool DrawnObject::TryActivateMatch() {
    if (!CanStartMerges() || m_matchPartners.empty())
        return false;
    // One lost partner calls off the merge, and AbandonMerge releases the others.
    if (Lists::Any(m_matchPartners, [](Ref<DrawnObject> partner) { return !partner || partner->IsDying(); })) {
        AbandonMerge();
        return false;
    }
    // The leader goes first, because a partner whose target is not in Matching would turn back on
    // its update.
    SetToMatchingState(this);
    // Works on a copy, as listeners of OnVorivStart run inside the loop and could change the list.
    for (const Ref<DrawnObject> partner : std::vector<Ref<DrawnObject>>(m_matchPartners)) {
        ObjectAnim::StopPotentialMatch(partner);
        partner->RemoveHighlight();
        partner->SetToMatchingState(this);
    }

    ++LevelUtils::Stats().vorivCount;
    if (ChainReactionDepth >= 1)
        ++LevelUtils::Stats().comboCount;
    // The one added is the leader.
    TryActivateMatch_TallyVorivOutputs_NormalLevel(Lists::Count(m_matchPartners) + 1);
    if (PlayState::InAHomeArea())
        OnKindRemains.Raise(GetPrefabName(), m_matchObjectRemainders);
    return true;
}

// A leader gets itself as target, which is what IsMatchLeader tests.
void DrawnObject::SetToMatchingState(Ref<DrawnObject> matchLeaderTarget) {
    m_matchTarget = matchLeaderTarget;
    m_readyToBeDestroyedOnMatchComplete = false;
    SetMatchState(MatchStateID::Matching);
    OnVorivStart.Raise(this);
}

// Groups of five are taken first, then a group of three: seven are 5 + 2, not 3 + 3 + 1.
void DrawnObject::TryActivateMatch_TallyVorivOutputs_NormalLevel(int totalMatchInputs) {
    const int fives = totalMatchInputs / 5;
    const int rest = totalMatchInputs % 5;
    m_matchInputOverflowPast3 = totalMatchInputs - 3;
    m_bonusMatchOutputsFrom5Matches = fives;
    // The main output already pays for one group, hence the -1. Seven inputs give fives 1 and rest
    // 2, so no extra triple, 1 bonus and 2 leftovers; eight give rest 3, so 1 extra triple, 1
    // bonus and no leftover, which makes three payouts with the main one.
    m_extraMatchTriples = fives + rest / 3 - 1;
    m_matchObjectRemainders = rest % 3;
}
