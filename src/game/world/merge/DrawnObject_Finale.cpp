/*
 * Carries a merge from the inputs' flight to the finished outputs. On each update partners move
 * toward their leader, while the leader waits until they have arrived, checks the output and then
 * runs the finale. Up to that check the merge can be undone with AbandonMerge; RunFinale destroys
 * the inputs, so from there it can only go forward. The finale makes the main output first, then
 * the chance drops and the outputs for excess inputs, and registers them with the chain under one
 * guid. TryChainReactionMatch later lets an output continue the chain or leave it.
 */
#include "game/core/data/DataExtensions.h"
#include "game/core/data/ObjectEnums.h"
#include "game/core/logging/LogUtils.h"
#include "game/core/play/PlayState.h"
#include "game/creatures/behaviour/Monster.h"
#include "game/goals/actions/GameActionHandler.h"
#include "game/goals/actions/GameActionTypeID.h"
#include "game/presentation/audio/VibrateSystem.h"
#include "game/presentation/effects/FloatingText.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/text/GuiManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/definitions/CategoryID.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/discovery/ItemDiscoveries.h"
#include "game/world/dupes/ZoProgressionDupeController.h"
#include "game/world/globals/Globals.h"
#include "game/world/loot/LootBundle.h"
#include "game/world/loot/LootOrb.h"
#include "game/world/merge/ChainMatchInfo.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/objects/EarlyGame.h"
#include "game/world/objects/MetaCell.h"

namespace {

constexpr int kTier2NestLevel = 6;

int& MergeCounterFor(const Shared<MatchObjectDefinition>& inputs) {
    using Counters = ZoAnalyticsHelper;
    if (inputs->IsAMonsterDef())
        return PlayState::InAHomeArea()     ? Counters::TrackTotalVorivTumlinCountInHome
               : PlayState::InAnEventArea() ? Counters::TrackTotalVorivTumlinCountInEvent
                                            : Counters::TrackTotalVorivTumlinCountInLevel;
    return PlayState::InAHomeArea()     ? Counters::TrackTotalVorivItemCountInHome
           : PlayState::InAnEventArea() ? Counters::TrackTotalVorivItemCountInEvent
                                        : Counters::TrackTotalVorivItemCountInLevel;
}

// The object itself when it is of the sought kind, else the first such thing that it holds.
Shared<MatchObjectDefinition> FindInOrOn(Ref<DrawnObject> object,
                                         const std::function<bool(const Shared<MatchObjectDefinition>&)>& isSought) {
    if (isSought(object->Definition))
        return object->Definition;
    return object->HasCustomLoot() ? Lists::Find(object->CustomLootBundle()->Definitions(), isSought) : nullptr;
}

} // namespace

void DrawnObject::Update_Matching() {
    if (IsMatchLeader())
        Update_Matching_CheckForFinaleReadiness();
    else
        Update_Matching_MatchSlaveUpdate();
}

void DrawnObject::Update_Matching_MatchSlaveUpdate() {
    // A partner whose leader is gone or has left the Matching state goes back by itself, so a
    // broken merge does not leave it stuck.
    if (!m_matchTarget || m_matchTarget->State() != MatchStateID::Matching)
        ReturnFromMerge();
    else if (!m_readyToBeDestroyedOnMatchComplete)
        m_readyToBeDestroyedOnMatchComplete =
            StepToward(m_matchTarget->Position2D(), k_MatchSwoopDistanceRatioToCoverPer60thSecond);
}

void DrawnObject::Update_Matching_CheckForFinaleReadiness() {
    try {
        RunFinaleWhenGathered();
    } catch (const std::exception& e) {
        // The exchange clears the flag, so repeated failures do not log on every update.
        if (std::exchange(isDebugUpdate_Matching_CheckForFinaleReadinessError, false))
            LogUtils::LogErrorToSDK("[_Matching_FinaleReadiness]", e);
        // RunFinale destroys the partners before the leader, so once the leader is destroyed there
        // is nothing to put back.
        if (!m_destroyedProperly)
            AbandonMerge();
    }
}

void DrawnObject::RunFinaleWhenGathered() {
    Shared<MatchObjectDefinition> partnerDefinition;
    for (const Ref<DrawnObject> partner : m_matchPartners) {
        if (!partner)
            continue;
        // A partner that has left the merge or follows another leader cannot be spent here, so the
        // whole merge is called off.
        if (partner->State() != MatchStateID::Matching || partner->m_matchTarget != this)
            return AbandonMerge();
        if (!partner->m_readyToBeDestroyedOnMatchComplete)
            return;
        // Kept for a universal egg as leader: the merge then yields the outputs of its partners'
        // kind, not of the egg's own.
        if (!partnerDefinition)
            partnerDefinition = partner->Definition;
    }

    // The output is made sure of before any input is given up for it.
    const Shared<MatchObjectDefinition> inputs = IsUniversalEgg() && partnerDefinition ? partnerDefinition : Definition;
    std::vector<std::string> outputs = inputs->GetMatchOutputList();
    if (outputs.empty() || outputs.front().empty()) {
        GuiManager::ErrorMessage("Match Outputs for matching [" + GetPrefabName() + "] has zero elements!");
        return AbandonMerge();
    }
    // The front entry is the main output, without which RunFinale would throw after the inputs are
    // gone; a missing chance drop is merely skipped there.
    outputs.front() = ResolveName(outputs.front());
    if (!MatchObjectDefinition::ContainsKey(outputs.front())) {
        GuiManager::ErrorMessage("The output of matching [" + GetPrefabName() +
                                 "] is no known object: " + outputs.front());
        return AbandonMerge();
    }
    RunFinale(inputs, std::move(outputs));
}

void DrawnObject::AbandonMerge() {
    // Collected before ClearMatchPartners empties the list. That call only resets state and
    // visuals, so the partners' targets and positions still have to be put right by
    // ReturnFromMerge.
    const std::vector<Ref<DrawnObject>> partners = Lists::Where(
        m_matchPartners, [this](Ref<DrawnObject> partner) { return partner && partner->m_matchTarget == this; });
    ClearMatchPartners();
    for (const Ref<DrawnObject> partner : partners)
        partner->ReturnFromMerge();
    RemoveHighlight();
    ReturnFromMerge();
}

void DrawnObject::ReturnFromMerge() {
    m_matchTarget = {};
    // A dying object gives up its target but keeps its state, so it stays on its way out.
    if (IsDying())
        return;
    SetMatchState(MatchStateID::Idle);
    if (!m_metaCell)
        return;
    SetRootPosition(m_metaCell->Center);
    UpdateZ(true);
    // A leader that was dropped onto a partner has no cell of its own to go back to.
    if (!m_metaCell->IsOverlapObject(this))
        return;
    VacateMetaCell();
    Globals::SwoopDropToFreeMetaCell_OrShoveIntoOrb(this, false);
}

// The leader is destroyed on the way, and stays readable until the end of the frame.
void DrawnObject::RunFinale(const Shared<MatchObjectDefinition>& inputs, std::vector<std::string> outputs) {
    while (!m_matchPartners.empty()) {
        if (const Ref<DrawnObject> partner = DataExtensions::PopLast(m_matchPartners))
            partner->DestroyDrawnObject(DeathReasonID::SlaveMatched);
    }
    // Position, chain key and output name are taken before the leader is destroyed; the key
    // matches the one that MasterCreatedAMatch files the record under.
    const Vec2 point = Position2D();
    const uint64_t chain = MatchChainOriginatorGuid != k_NO_GUID ? MatchChainOriginatorGuid : m_guid;
    const std::string masterName = DataExtensions::Dequeue(outputs);
    // The inputs are spent by now, so a fault in one of the listeners must not cost the player the outputs.
    Log::Guard("announcing a merge", [&] { AnnounceMerge(masterName); });
    ItemDiscoveries::MeetMergedKind(inputs);
    // Has to come before the outputs join, because MatchOutputCreated ignores an output whose
    // chain has no record.
    ChainMatchInfo::MasterCreatedAMatch(this, inputs->PrefabName);
    DestroyDrawnObject(DeathReasonID::MasterMatched);
    // Restarts the sum that JoinChainAsOutput adds to for the outputs of this merge.
    m_dragonPowerCreatedInMatch = 0;

    const Ref<DrawnObject> master = CreateAtPointAndSwoopToFreeCell(masterName, point);
    if (!master)
        throw Error("Create empty" + masterName);
    JoinChainAsOutput(master, chain, ChainReactionDepth);
    master->WasTheMasterMatchOutput = master->MasterCreatedByMatch = true;
    master->PlayMatchCreatedSound();
    if (IsAMonster() && master->IsAMonster() && !AsMonster()->FirstName.empty())
        master->AsMonster()->FirstName = AsMonster()->FirstName;

    Update_Matching_HandleChanceDrops(chain, ChainReactionDepth, outputs, point);
    Update_Matching_HandleExcessInputs(chain, ChainReactionDepth, master, inputs);
    // Comes after the outputs are registered, so that a leader on the chain's list keeps the chain
    // from looking finished in the meantime.
    ChainMatchInfo::MatchLeaderRetired(this);
    HandletDragonPowerDeltaForCurrentMatch(master);
    master->MatchCreated_HandleSpecialCelebrations();
    MatchCreated_UpdateDup(master);
}

void DrawnObject::AnnounceMerge(const std::string& masterOutputName) {
    // The overflow is the input count minus 3, so 2 stands for five inputs. Five monsters thus
    // register Match5Plus, Match and twice MatchDragon, and add 2 to the counter.
    const bool isFiveOrMore = m_matchInputOverflowPast3 >= 2;
    EarlyGame::AdvanceMergeLesson();
    VibrateSystem::Haptic(HapticTypes::Selection);
    if (isFiveOrMore)
        GameActionHandler::RegisterAction(GameActionTypeID::Match5Plus, this);
    GameActionHandler::RegisterAction(GameActionTypeID::Match, this);
    if (IsAMonster()) {
        GameActionHandler::RegisterAction(GameActionTypeID::MatchDragon, this);
        if (isFiveOrMore)
            GameActionHandler::RegisterAction(GameActionTypeID::MatchDragon, this);
    }
    MergeCounterFor(Definition) += isFiveOrMore ? 2 : 1;
    OnMergeMade.Raise(this, masterOutputName);
}

void DrawnObject::JoinChainAsOutput(Ref<DrawnObject> output, uint64_t matchOriginatorGuid, int originatorChainDepth) {
    // The depth grows by one per link: an output of a merge at depth 0 gets 1, and an output of
    // its own merge gets 2. Above zero, MayChain asks whether chain reactions are allowed.
    output->ChainReactionDepth = originatorChainDepth + 1;
    // The guid must be set first, since MatchOutputCreated finds the record through it.
    output->MatchChainOriginatorGuid = matchOriginatorGuid;
    output->CreatedByMatch = true;
    ChainMatchInfo::MatchOutputCreated(output);
    m_dragonPowerCreatedInMatch += output->Definition->DragonPower;
}

Ref<DrawnObject> DrawnObject::Update_Matching_HandleChanceDrops(uint64_t matchOriginatorGuid, int originatorChainDepth,
                                                                const std::vector<std::string>& prefabsToCreate,
                                                                Vec2 creationPoint) {
    Ref<DrawnObject> first;
    Ref<LootOrb> sharedOrb;
    for (const std::string& name : prefabsToCreate) {
        const Ref<DrawnObject> output = CreateAtPointAndSwoopToFreeCell(name, creationPoint, sharedOrb);
        // An output whose loot is the orb of an earlier one is not joined again, so only the
        // output that brought the orb counts for the chain and for dragon power.
        if (!output || (sharedOrb && output->m_loot == sharedOrb))
            continue;
        JoinChainAsOutput(output, matchOriginatorGuid, originatorChainDepth);
        if (!sharedOrb)
            sharedOrb = output->m_loot;
        if (!first)
            first = output;
    }
    return first;
}

void DrawnObject::Update_Matching_HandleExcessInputs(uint64_t matchOriginatorGuid, int originatorChainDepth,
                                                     Ref<DrawnObject> matchOutput,
                                                     const Shared<MatchObjectDefinition>& definitionOfMatchInputs) {
    const Vec2 point = matchOutput->Position2D();
    // Asks for a new output list on each call, the front entry included, so one call pays out a
    // full merge.
    const auto rollAgain = [&] {
        return Update_Matching_HandleChanceDrops(matchOriginatorGuid, originatorChainDepth,
                                                 definitionOfMatchInputs->GetMatchOutputList(), point);
    };
    for (int i = 0; i < m_extraMatchTriples; ++i)
        rollAgain();
    for (int i = 0; i < m_bonusMatchOutputsFrom5Matches; ++i)
        TreatAsBonusDrop(rollAgain());
    // Leftovers are inputs handed back. They can chain, but skip JoinChainAsOutput, so their depth
    // and the dragon power sum stay as they are.
    for (int i = 0; i < m_matchObjectRemainders; ++i) {
        const Ref<DrawnObject> leftover = CreateAtPointAndSwoopToFreeCell(definitionOfMatchInputs->PrefabName, point);
        leftover->IsLeftoverFromMatch = true;
        leftover->MatchChainOriginatorGuid = matchOriginatorGuid;
        ChainMatchInfo::MatchOutputCreated(leftover);
    }
}

void DrawnObject::TreatAsBonusDrop(Ref<DrawnObject> bonusDrop) {
    if (bonusDrop)
        FloatingText::CreateInfoText(ScriptLocalization::Get("Script/Bonus"), InfoTextColorID::Green, bonusDrop);
}

void DrawnObject::HandletDragonPowerDeltaForCurrentMatch(Ref<DrawnObject> newObject) {
    // If three inputs of power 1 were used and the outputs add up to 5, then 5 - 3 * 1 = 2 is
    // shown; zero or less shows nothing.
    const int delta = m_dragonPowerCreatedInMatch - NumItemsUsedInMatch() * Definition->DragonPower;
    if (delta > 0)
        Globals::Specific_ThrowDragonPowerFloatingText(newObject, delta);
}

void DrawnObject::MatchCreated_UpdateDup(Ref<DrawnObject> createdObject) {
    const Ref<ZoProgressionDupeController> dupes = ZoProgressionDupeController::Instance();
    if (dupes && (PlayState::InAHomeArea() || PlayState::InAnEventArea()))
        dupes->CreateCase(createdObject);
}

void DrawnObject::TryChainReactionMatch() {
    // The exchange lets an object try only once. An object outside a chain has nothing to report.
    if (std::exchange(m_checkedForChainReactions, true) || MatchChainOriginatorGuid == k_NO_GUID)
        return;
    if (!Definition->Matchable()) {
        ChainMatchInfo::PingFromNonMatchableMatchOutput(this);
    } else {
        // A chance drop does not start a merge of its own and leaves the chain here. On success
        // the guid and depth stay, as the next finale reads them.
        if (Idle() && (MasterCreatedByMatch || IsLeftoverFromMatch) && TryFindAndTriggerAnyMerges())
            return;
        ChainMatchInfo::ObjectFailedToChain(this);
    }
    // With the depth back at zero, a later merge led by this object no longer counts as a chain
    // reaction.
    ChainReactionDepth = 0;
}

void DrawnObject::MatchCreated_HandleSpecialCelebrations() {
    if (!PlayState::InLevelOrHome() || OnCelebrated.IsEmpty())
        return;
    if (const Shared<MatchObjectDefinition> wonder = FindInOrOn(
            this, [](const Shared<MatchObjectDefinition>& item) { return item->HasCategory(CategoryID::Wonders); })) {
        MatchCreated_CelebrateSpecialObject(wonder, ScriptLocalization::Get("Script/MadeWonder"), false);
    } else if (const Shared<MatchObjectDefinition> nest =
                   FindInOrOn(this, [](const Shared<MatchObjectDefinition>& item) {
                       return item->HasCategory(CategoryID::Nests) && item->ItemLevel == kTier2NestLevel;
                   })) {
        MatchCreated_CelebrateSpecialObject(nest, ScriptLocalization::Get("Script/MadeT2Nest"), true);
    }
}

// victoryTextKey holds text that the callers have already localized, and it is passed on
// unchanged.
void DrawnObject::MatchCreated_CelebrateSpecialObject(const Shared<MatchObjectDefinition>& definitionOfCelbratedObject,
                                                      const std::string& victoryTextKey, bool addLabelWithItemName) {
    if (!definitionOfCelbratedObject) {
        GuiManager::ErrorMessage("Trying to celebrate a created object, but the definition passed to "
                                 "MatchCreated_CelebrateSpecialObject() was null. Running in: " +
                                 ToString());
        return;
    }
    if (addLabelWithItemName)
        SetLabel(definitionOfCelbratedObject->Name());
    // The player made it where they were looking: the bars frame it, and the camera stays as the player left it.
    OnMomentFramed.Raise(1, 1.5f);
    StartRoutine(Celebrate(victoryTextKey));
}

// The text is taken by value because the routine outlives the call that started it. Counted from
// the start, the text comes at 2.5 seconds and the cheers at 5, 6.5 and 8, with the particles
// right after the last.
Routine DrawnObject::Celebrate(std::string victoryText) {
    constexpr int kCheers = 3;
    // Fixed before the first wait, so the cheers stay at this spot even if the object moves.
    const Vec3 center = DrawnCenter();
    co_await Seconds(2.5f);
    if (IsDying())
        co_return;
    OnCelebrated.Raise(victoryText);
    for (int cheer = 0; cheer < kCheers; ++cheer) {
        co_await Seconds(cheer == 0 ? 2.5f : 1.5f);
        if (IsDying())
            co_return;
        FloatingText::CreateCelebrationText(center);
    }
    AttachParticles("ParticleRoot_ShopBuyImpact", 1.5f);
}
