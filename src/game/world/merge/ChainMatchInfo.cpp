/*
 * Follows a chain of merges from the first one to its end and then shows a floating text for its
 * length. Records are kept in a static map keyed by the originator's guid, which members carry in
 * MatchChainOriginatorGuid. A merge first calls MasterCreatedAMatch, so that the record exists,
 * and then registers its outputs as potential matchers. Members leave that list when they lead a
 * merge, are used up in one or fail to chain, and CheckForChainEnd closes the record once the list
 * is empty.
 */
#include "game/world/merge/ChainMatchInfo.h"

#include "game/core/debug/DebugSystem.h"
#include "game/presentation/effects/FloatingText.h"
#include "game/ui/text/GuiManager.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/globals/Globals.h"
#include "game/world/objects/DrawnObject.h"

namespace {

constexpr int kLongestNamedChain = 8;
constexpr std::array kComboVariants{'A', 'B', 'C'};

void LogLingeringChains() {
    for (const auto& [guid, chain] : ChainMatchInfo::ChainMatchInfos)
        Log::Info(Format("The chain {0} still waits for: {1}", guid, JoinText(", ", chain->m_activePotentialMatchers)));
}

} // namespace

ChainMatchInfo::ChainMatchInfo(uint64_t originatorGuid, std::string originatorPrefabName)
    : MatchOriginatorGUID(originatorGuid), OriginatorPrefabName(std::move(originatorPrefabName)) {}

Shared<ChainMatchInfo> ChainMatchInfo::ChainOf(Ref<DrawnObject> member) {
    return ChainMatchInfos.Get(member->MatchChainOriginatorGuid);
}

bool ChainMatchInfo::VerifyGUID(uint64_t guid, bool /*printErrors*/) {
    return guid != DrawnObject::k_NO_GUID;
}

void ChainMatchInfo::MasterCreatedAMatch(Ref<DrawnObject> masterDrawnObject, const std::string& masterPrefabName) {
    // The first merge of a chain has a leader without a chain guid, so its own guid becomes the
    // key. RunFinale works out the same key to stamp on the outputs.
    const uint64_t key = VerifyGUID(masterDrawnObject->MatchChainOriginatorGuid)
                             ? masterDrawnObject->MatchChainOriginatorGuid
                             : masterDrawnObject->m_guid;
    Shared<ChainMatchInfo>& chain = ChainMatchInfos.GetOrAdd(key);
    if (!chain)
        chain = MakeShared<ChainMatchInfo>(key, masterPrefabName);
    chain->MostRecentMatchLeaderPosition = masterDrawnObject->RootPosition();
    chain->IncrementMatches();
}

void ChainMatchInfo::MatchOutputCreated(Ref<DrawnObject> drawnObjectOutput) {
    const Shared<ChainMatchInfo> chain = ChainOf(drawnObjectOutput);
    // Outputs that cannot merge are not waited for; they report through
    // PingFromNonMatchableMatchOutput instead.
    if (chain && drawnObjectOutput->Definition->Matchable() &&
        !Lists::AddUnique(chain->m_activePotentialMatchers, drawnObjectOutput))
        GuiManager::ErrorMessage("In ChainMatchInfo::MatchOutputCreated(), trying to add the same drawnObjectOutput a "
                                 "2nd time to the chainInfo.m_activePotentialMatchers list!");
}

// Takes the leader off the list without checking for the chain's end. RunFinale calls this after
// the outputs have been registered, so the chain stays open for them.
void ChainMatchInfo::MatchLeaderRetired(Ref<DrawnObject> matchLeaderToRetire) {
    // A leader that started the chain carries no guid and has nothing to be taken off.
    if (!VerifyGUID(matchLeaderToRetire->MatchChainOriginatorGuid))
        return;
    if (const Shared<ChainMatchInfo> chain = ChainOf(matchLeaderToRetire))
        Lists::Remove(chain->m_activePotentialMatchers, matchLeaderToRetire);
    else
        GuiManager::ErrorMessage("In ChainMatchInfo::MatchLeaderRetired(), the match leader to retire doesn't have an "
                                 "originator guid that that's in the match info list.");
}

void ChainMatchInfo::ObjectFailedToChain(Ref<DrawnObject> drawnObject) {
    const Shared<ChainMatchInfo> chain = ChainOf(drawnObject);
    if (!chain) {
        GuiManager::ErrorMessage("In ChainMatchInfo::ObjectFailedToChain(), the drawnObject doesn't have an originator "
                                 "guid that that's in the match info list.");
    } else if (!Lists::Remove(chain->m_activePotentialMatchers, drawnObject)) {
        GuiManager::ErrorMessage("In ChainMatchInfo::ObjectFailedToChain(), trying to remove a drawnObject that isn't "
                                 "even in the ChainInfo object.");
    } else {
        // The guid is cleared so that a later merge led by this object starts a new chain with a
        // count of one.
        drawnObject->MatchChainOriginatorGuid = DrawnObject::k_NO_GUID;
        CheckForChainEnd(chain);
    }
}

void ChainMatchInfo::PingFromNonMatchableMatchOutput(Ref<DrawnObject> drawnObject) {
    if (const Shared<ChainMatchInfo> chain = ChainOf(drawnObject))
        CheckForChainEnd(chain);
}

void ChainMatchInfo::PingFromDyingMatchSlaveInput(Ref<DrawnObject> m_dyingMatchInput) {
    const Shared<ChainMatchInfo> chain = ChainOf(m_dyingMatchInput);
    if (!chain)
        return;
    // Unlike in ObjectFailedToChain, not being on the list is no error here.
    Lists::Remove(chain->m_activePotentialMatchers, m_dyingMatchInput);
    CheckForChainEnd(chain);
}

// The callers hold their own shared pointer to the record, which keeps it alive when the removal
// below drops the map's entry.
void ChainMatchInfo::CheckForChainEnd(const Shared<ChainMatchInfo>& chainInfo) {
    // An output that was collected or sold before it came to rest will never answer.
    Lists::RemoveAll(chainInfo->m_activePotentialMatchers, [](Ref<DrawnObject> output) { return !output; });
    if (!chainInfo->m_activePotentialMatchers.empty())
        return;
    if (DebugSystem::PrintMatchChains)
        Log::Info(Format("[{0}] Match Chain Length from Originator [{1}] for guid: {2}", chainInfo->ChainCount,
                         chainInfo->OriginatorPrefabName, chainInfo->MatchOriginatorGUID));
    chainInfo->ChainEndCelebration();
    ChainMatchInfos.Remove(chainInfo->MatchOriginatorGUID);
    if (DebugSystem::CheckErrors_ThisIsASlowOperation)
        LogLingeringChains();
}

void ChainMatchInfo::ChainEndCelebration() const {
    // One merge alone counts as 1 and gets no text.
    if (ChainCount <= 1)
        return;
    const char variant = kComboVariants[Globals::DecorRandomInt(0, Lists::Count(kComboVariants) - 1)];
    // Names stop at 8 while the number shown does not: a chain of 11 with variant B uses
    // Misc/Combo_8B and passes 11.
    FloatingText::CreateChainText(Concat("Misc/Combo_", std::min(ChainCount, kLongestNamedChain), variant), ChainCount,
                                  Vec3(MostRecentMatchLeaderPosition.XY(), -2));
}
