#pragma once

#include "game/core/collections/UberDictionary.h"

class DrawnObject;

// The record of one chain of merges. It lasts from the first merge until none of the chain's outputs can merge any
// more, and then celebrates the chain's length.
class ChainMatchInfo {
public:
    ChainMatchInfo(uint64_t originatorGuid, std::string originatorPrefabName);

    static void MasterCreatedAMatch(Ref<DrawnObject> masterDrawnObject, const std::string& masterPrefabName);
    static void MatchOutputCreated(Ref<DrawnObject> drawnObjectOutput);
    static void MatchLeaderRetired(Ref<DrawnObject> matchLeaderToRetire);
    static void ObjectFailedToChain(Ref<DrawnObject> drawnObject);
    static void PingFromNonMatchableMatchOutput(Ref<DrawnObject> drawnObject);
    static void PingFromDyingMatchSlaveInput(Ref<DrawnObject> m_dyingMatchInput);
    static void CheckForChainEnd(const Shared<ChainMatchInfo>& chainInfo);
    static bool VerifyGUID(uint64_t guid, bool printErrors = false);

    void IncrementMatches() { ++ChainCount; }
    void ChainEndCelebration() const;

    static inline UberDictionary<uint64_t, Shared<ChainMatchInfo>> ChainMatchInfos{"ChainMatchInfos", "ChainMatchInfo"};

    uint64_t MatchOriginatorGUID;
    std::string OriginatorPrefabName;
    Vec3 MostRecentMatchLeaderPosition;
    int ChainCount = 0;
    std::vector<Ref<DrawnObject>> m_activePotentialMatchers;

private:
    static Shared<ChainMatchInfo> ChainOf(Ref<DrawnObject> member);
};
