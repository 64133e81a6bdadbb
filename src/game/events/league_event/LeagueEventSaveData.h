#pragma once

// The player's own state of the current league event, kept in the key/value store under "leagueEventSaveData" and
// carried by the event level's cloud document: the instance, the points and coins, the pass, the wish and its
// candidates, the free vault card's timer and a few flags of what was already shown.
struct LeagueEventSaveData {
    static constexpr const char* SaveKey = "leagueEventSaveData";

    int dataVersion = 1;
    std::string eventID;
    bool isOpenLeagueBattlePass = true;
    int selfScore = 0;
    int selfCoin = 0;
    bool isLock_LeagueEvent_Divo_Ship = false;
    bool isLockedWishWellWorldUI = false;
    bool IsLeagueWish = false;
    std::optional<std::string> LeagueWishTarget;
    std::optional<std::string> LeagueWishTargetTime;
    bool hasGiveGoalReward = false;
    bool LeagueEvent_ChoosingPet = false;
    std::optional<std::string> LeagueEvent_ChoosingPet_1;
    std::optional<std::string> LeagueEvent_ChoosingPet_2;
    std::optional<std::string> LeagueEvent_ChoosingPet_3;
    bool isNeedOpenWishEndPanel = false;
    bool league_event_isHighLight = false;
    int LeagueEvent_wishPointCount = 0;
    bool hasPayPass = false;
    bool hasBuyEventPack = false;
    bool hasBuyBubblePack = false;
    int64_t lastCollectFreeDate = 0;
    int freeCardWatchADCount = 0;

    // Every member in its fixed order.
    Json ToJson() const;
    // Reads a stored text over this record: only version 1 with an "eventID" is read, member by member, and a value
    // that does not read leaves its field. False when nothing was read.
    bool ReadStored(const std::string& text);
};
