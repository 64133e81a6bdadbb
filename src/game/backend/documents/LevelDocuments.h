#pragma once

#include "game/backend/documents/ServerMessage.h"
#include "game/persistence/sync/ZoSyncAction.h"

class SaveData_Event;
class SaveData_Level;
class SaveData_LevelStats;
class SaveData_OwnedMonsters;

// What the features above tell the level documents, registered at start-up. Before that no level is played or known,
// no creature is owned and no event is under way.
struct LevelDocumentHooks {
    // The record of the level being played, built from its objects; null when none is.
    Shared<SaveData_Level> (*playedLevelRecord)();
    // The statistics of a level of the table; null for a level that it does not know.
    Shared<SaveData_LevelStats> (*levelStats)(const std::string& levelId);
    // The statistics of the levels of the table that were played, and of the camp, in the table's order.
    std::vector<std::pair<std::string, Shared<SaveData_LevelStats>>> (*playedLevelStats)();
    Shared<SaveData_OwnedMonsters> (*ownedCreatures)();
    // Moves the creatures of a premium land that a record holds to where the land now keeps them.
    void (*placePremiumLandCreatures)(const Shared<SaveData_OwnedMonsters>& creatures);
    // The level of the league's event under way; empty when there is none.
    std::string (*leagueLevelId)();
    Shared<SaveData_Event> (*eventUnderWay)();

    static void Set(const LevelDocumentHooks& hooks);
};

// The camp and its creatures, in the compact form in which friends visit them.
class Level_Home : public CloudDocument<Level_Home> {
public:
    static bool LoadCheck_PremiumLand5();
    static void SaveCheck_PremiumLand5(bool value);
    // The live creatures whose home is the camp.
    static Shared<SaveData_OwnedMonsters> CampCreatures();
    // The camp's creature power as the cloud's summary last told it; 0 while unknown.
    static inline int server_homeTumlinsPower = 0;

    std::string GetMessageName() const override { return "level_home"; }
    void OnSync(SyncFiles& files) const override;
    // Null when the document holds none.
    Shared<SaveData_OwnedMonsters> GetMonsters() const;

protected:
    Json GetLocalData() override;
};

// The statistics of every level that was played, as streams by level id.
class Level_StatsList : public CloudDocument<Level_StatsList> {
public:
    static void SendLevelID(const std::string& levelId);

    std::string GetMessageName() const override { return "level_stats_list"; }
    void OnSync(SyncFiles& files) const override;

protected:
    Json GetLocalData() override;
};

// Every owned creature, in message form.
class Owner_Monster : public CloudDocument<Owner_Monster> {
public:
    static Shared<SaveData_OwnedMonsters> ConvertUserJson(const std::string& json);

    std::string GetMessageName() const override { return "owner_monster"; }

protected:
    Json GetLocalData() override;
};

// The level being played in an event area. Each kind of event has a document of its own.
template <class T>
class EventLevelDocument : public CloudDocument<T> {
protected:
    Json GetLocalData() override;
};

class Level_Event : public EventLevelDocument<Level_Event> {
public:
    std::string GetMessageName() const override { return "level_event"; }

    // Reads the document afresh, then calls back whether or not the read succeeded.
    void RequestCallBack(Action<> callback);
    using ServerMessage::OnSync;
    // The saved event level in the document when it is the level of that event, else null.
    Shared<SaveData_Level> OnSync(const std::string& eventId) const;
};

// The league event's level, with the event's own record beside it.
class Level_League : public EventLevelDocument<Level_League> {
public:
    std::string GetMessageName() const override { return "level_league"; }
    // The event level's save, under its level id.
    void OnSync(SyncFiles& files) const override;
    // The event's own record goes back into the key/value store.
    void SaveCloudDataToLocal() override;

protected:
    Json GetLocalData() override;
};

// The player's progress in the live events.
class Player_Event : public CloudDocument<Player_Event> {
public:
    static void SendLiveEvent();
    // Each changes one member of the event's entry, when uploads are allowed and the event is not over.
    static void SendEventProgress(const Shared<SaveData_Event>& record);
    static void SendEventAgainRewardIndex(const Shared<SaveData_Event>& record, int index);
    static void SendPayPremiumPack(const Shared<SaveData_Event>& record);
    static void SendLeaderBoardId(const Shared<SaveData_Event>& record);
    static void SendHasRankReward(const Shared<SaveData_Event>& record);

    std::string GetMessageName() const override { return "player_event"; }
    void SendMembers(const std::string& updateId, const Json& members);

protected:
    Json GetLocalData() override { return {}; }
};
