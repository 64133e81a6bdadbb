#include "game/backend/documents/LevelDocuments.h"
#include "game/events/maps/TumlinsTowerCloud.h"
#include "game/events/maps/TumlinsTowerSystem.h"
#include "game/events/maps/panels/UIPanel_TumlinsTowerTip.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/persistence/stores/StoreGate.h"
#include "support/ClockFixture.h"
#include "support/SaveFixture.h"

namespace {

using System = TumlinsTowerSystem;

DateTimeOffset Utc(int year, int month, int day, int hour = 0) {
    return {year, month, day, hour, 0, 0, TimeSpan()};
}

TEST(TowerSeason, IsTheThreeMonthWindowFromJune2022WhoseEndIsNotPast) {
    struct Case {
        DateTimeOffset now, start, end;
    };
    for (const Case& c : std::vector<Case>{
             {Utc(2022, 6, 1), Utc(2022, 6, 1), Utc(2022, 9, 1)},
             {Utc(2024, 2, 29, 12), Utc(2023, 12, 1), Utc(2024, 3, 1)},
             // The end instant still belongs to the season.
             {Utc(2024, 3, 1), Utc(2023, 12, 1), Utc(2024, 3, 1)},
             {Utc(2024, 3, 1).AddSeconds(1), Utc(2024, 3, 1), Utc(2024, 6, 1)},
             {Utc(2026, 12, 29, 15), Utc(2026, 12, 1), Utc(2027, 3, 1)},
         }) {
        const auto [start, end] = System::SeasonOf(c.now);
        EXPECT_EQ(start, c.start) << c.now.ToString("o");
        EXPECT_EQ(end, c.end) << c.now.ToString("o");
    }
}

TEST(TowerTrack, WalksTheTenTierSizes) {
    const std::vector<int> sizes = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    const std::vector<int> withEmpty = {10, 0, 30, 40, 50, 60, 70, 80, 90, 100};
    struct Case {
        const std::vector<int>* sizes;
        int score, tier, progress, size;
    };
    for (const Case& c : std::vector<Case>{
             {&sizes, 0, 0, 0, 10},
             {&sizes, 9, 0, 9, 10},
             {&sizes, 10, 1, 0, 20},
             {&sizes, 549, 9, 99, 100},
             // Past the last tier the progress counts from the tenth tier's start and may exceed its size.
             {&sizes, 550, 10, 100, 100},
             {&sizes, 700, 10, 250, 100},
             // A tier of size 0 is passed at once.
             {&withEmpty, 10, 2, 0, 30},
         }) {
        EXPECT_EQ(System::TierOf(*c.sizes, c.score), std::make_tuple(c.tier, c.progress, c.size)) << c.score;
    }
}

TEST(TowerRecord, ReadsOnlyVersionOneWithItsEventAndLevel) {
    TumlinsTowerEventSaveData record;
    record.eventID = "level_event_tower_2";
    record.levelID = "Level_Event_Tower_2";
    record.totalScore = 42;
    record.hasPayPass = true;
    record.lastCollectFreeDate = 638000000000000000;
    const auto back = TumlinsTowerEventSaveData::FromJson(Json::Parse(record.ToJson().Dump()));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ToJson(), record.ToJson());
    EXPECT_EQ(record.ToJson().Keys(),
              (std::vector<std::string>{"dataVersion", "eventID", "levelID", "totalScore", "hasBuyEventPack",
                                        "hasBuyBubblePack", "hasGiveGoalReward", "lastCollectFreeDate",
                                        "freeCardWatchADCount", "hasPayPass"}));
    for (const char* stored :
         {R"({"dataVersion": 2, "eventID": "e", "levelID": "l"})", R"({"dataVersion": 1, "eventID": "e"})",
          R"({"dataVersion": 1, "levelID": "l"})", R"({"eventID": "e", "levelID": "l"})", "[]"})
        EXPECT_FALSE(TumlinsTowerEventSaveData::FromJson(Json::Parse(stored))) << stored;
}

TEST(TowerTip, ShowsThePowerOverTheLimitUnclamped) {
    EXPECT_EQ(UIPanel_TumlinsTowerTip::ProgressText(80, 100), "80/100  Tumlin Power");
    EXPECT_EQ(UIPanel_TumlinsTowerTip::ProgressText(150, 100), "150/100  Tumlin Power");
}

// The stored state is read back at start-up before the season check, so a restart neither resets the season nor
// loses the records; a season that has passed resets them, and the backend's list resets single levels.
class TowerStore : public OnTheClock<SaveTest, DateTimeOffset> {
protected:
    TowerStore() : OnTheClock(Utc(2026, 12, 29, 15)) { OpenStore(); }

    // What a restart reads: a new system over the same store.
    static std::unique_ptr<System> Restarted() {
        auto tower = std::make_unique<System>();
        tower->LoadData();
        return tower;
    }
};

TEST_F(TowerStore, KeepsTheCommonStateAndTheRecordsOverARestart) {
    System tower;
    tower.LoadData();
    tower.EventResetDate = now;
    tower.maxUnlockLevelNumber = 3;
    tower.needShowUnlock = true;
    tower.saveDataDict[1]->eventID = "level_event_tower_2";
    tower.saveDataDict[1]->levelID = "Level_Event_Tower_2";
    tower.saveDataDict[1]->totalScore = 17;
    tower.SaveData_All();

    const auto again = Restarted();
    EXPECT_EQ(again->EventResetDate, now);
    EXPECT_EQ(again->maxUnlockLevelNumber, 3);
    EXPECT_TRUE(again->needShowUnlock);
    EXPECT_EQ(again->saveDataDict[1]->totalScore, 17);
    EXPECT_EQ(again->saveDataDict[0]->eventID, "");
    // Out of range, the unlock count is held to 1 … 12.
    CampKeys::SetInt("TumlinsTower_MaxUnlockLevel", 40);
    EXPECT_EQ(Restarted()->maxUnlockLevelNumber, 12);
}

TEST_F(TowerStore, UnlocksInAChainAndTellsTheStates) {
    System tower;
    tower.LoadData();
    tower.maxUnlockLevelNumber = 3;
    tower.needShowUnlock = true;
    using Lock = System::TumlinsTowerLevelLockState;
    EXPECT_EQ(tower.GetCurrentLevelLockState(3), Lock::WaitToUnlock);
    EXPECT_EQ(tower.GetCurrentLevelLockState(2), Lock::Unlock);
    EXPECT_EQ(tower.GetCurrentLevelLockState(4), Lock::Lock);
    tower.SetShowUnlockFinish();
    EXPECT_EQ(tower.GetCurrentLevelLockState(3), Lock::Unlock);
    tower.maxUnlockLevelNumber = 12;
    tower.needShowUnlock = false;
    tower.SetUnlockNextData();
    EXPECT_EQ(tower.maxUnlockLevelNumber, 12);
    EXPECT_TRUE(tower.needShowUnlock);
}

TEST_F(TowerStore, SendsItsDocumentsOnlyFromATowerLevelUnlessForced) {
    const auto tower = System::Instance();
    tower->LoadData();
    tower->IsInitFinish_ResetData = true;
    tower->EventResetDate = now;
    tower->saveDataDict[0]->eventID = "level_event_tower_1";
    EXPECT_TRUE(TumlinsTower_Map::GetLocalDataJson(0).IsNull());
    TumlinsTower_Map::needForceSendLevelData = true;
    const Json map = TumlinsTower_Map::GetLocalDataJson(0);
    EXPECT_FALSE(TumlinsTower_Map::needForceSendLevelData);
    // A record without a level carries an empty level and an empty map.
    EXPECT_EQ(map["maplevelid_1"].AsString(), "");
    EXPECT_EQ(map["map_1"].AsString(), "");
    EXPECT_EQ(DateTimeOffset::Parse(map["reset_date"].AsString()), now);
    EXPECT_TRUE(TumlinsTower_Map::GetLocalDataJson(12).IsNull());
    tower->IsInitFinish_ResetData = false;
}

TEST_F(TowerStore, RestoresTheTowerDocumentIntoTheStoredKeys) {
    const auto document = TumlinsTower_Level::Instance();
    document->ParseCloudData(R"({"version": 2, "is_open": true, "reset_date": "2026-12-02T08:00:00.0000000+00:00",
        "level_2": {"dataVersion": 1, "eventID": "level_event_tower_2", "levelID": "Level_Event_Tower_2",
                    "totalScore": 33, "hasPayPass": true},
        "max_unlock": 2, "need_show_unlock": false})");
    {
        // The restore writes the cloud's game into the stores of older versions, and the set reads them once.
        const StoreGate::Unwatched restore("the document's step of a restore, without the restore around it");
        document->SaveCloudDataToLocal();
    }
    const auto tower = Restarted();
    EXPECT_TRUE(tower->IsOpen);
    EXPECT_EQ(tower->EventResetDate, Utc(2026, 12, 2, 8));
    EXPECT_EQ(tower->maxUnlockLevelNumber, 2);
    EXPECT_EQ(tower->saveDataDict[1]->totalScore, 33);
    EXPECT_TRUE(tower->saveDataDict[1]->hasPayPass);
    document->ParseCloudData("{}");
}

// The league event's level document carries the event's record beside the board; a restore writes it back, in
// either form the document may hold it.
TEST_F(TowerStore, ARestoredLeagueLevelBringsBackTheEventsRecord) {
    const auto document = Level_League::Instance();
    // The restore writes the cloud's game into the stores of older versions, and the set reads them once; only that
    // step, and the stores without the record before it, pass unwatched.
    const auto restoreStep = [&document](bool withoutTheRecord) {
        const StoreGate::Unwatched restore("the document's step of a restore, without the restore around it");
        if (withoutTheRecord)
            MMUtils::DeleteKey("leagueEventSaveData");
        document->SaveCloudDataToLocal();
    };
    for (const char* stored : {R"({"leagueEventSaveData": "{\"eventID\": \"week_52\"}"})",
                               R"({"leagueEventSaveData": {"eventID": "week_52"}})"}) {
        document->ParseCloudData(stored);
        restoreStep(true);
        EXPECT_EQ(Json::Parse(MMUtils::GetString("leagueEventSaveData"))["eventID"].AsString(), "week_52") << stored;
    }
    // A document without the record leaves the stored one alone.
    document->ParseCloudData("{}");
    restoreStep(false);
    EXPECT_TRUE(MMUtils::HasKey("leagueEventSaveData"));
}

} // namespace
