#include "game/app/Game.h"
#include "game/backend/account/FirebaseSystem.h"
#include "game/level/Level.h"
#include "game/persistence/records/level/SaveData_Level.h"
#include "game/persistence/records/objects/BringHomeRecords.h"
#include "game/persistence/records/player/DailyRecords.h"
#include "game/persistence/records/player/PlayerPartRecords.h"
#include "game/persistence/records/player/SaveData_Event.h"
#include "game/persistence/records/player/SaveData_PlayerData.h"
#include "game/persistence/records/player/SaveData_Shop.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/persistence/sqlite/SqliteDatabase.h"
#include "game/persistence/stores/MMUtils.h"
#include "support/GameFixture.h"

#include <sqlite3.h>

namespace {

class SavingInPlay : public GameTest {
protected:
    SavingInPlay() { Play("skip-tutorial\n unfog\n put Dragon_Crimson_1_Root 7 25\n wait 5"); }

    static void RunSql(const char* sql) {
        sqlite3* connection = nullptr;
        sqlite3_open(SqliteUtilities::GetPathToDatabaseFile("md_db").c_str(), &connection);
        EXPECT_EQ(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(connection);
    }
};

TEST_F(SavingInPlay, ALiveCampSurvivesTheLegacyForm) {
    const Shared<SaveData_Level> camp = Game::ActiveLevel()->GetSaveDataObject();
    const auto read = ZoSaveLoad::Deserialize<SaveData_Level>(ZoSaveLoad::Serialize(camp).value());
    EXPECT_EQ(read->Export().WriteToJson(), camp->Export().WriteToJson());
}

// A player file written by a build with live events, chests and passes, then loaded and saved again here.
TEST_F(SavingInPlay, ThePartsOfFeaturesNotPlayedHereSurviveALoadAndASave) {
    const auto pass = [](int gemsPerDay) {
        const auto record = MakeShared<SaveData_DailyPass>();
        record->GemsPerDay = gemsPerDay;
        record->DaysLeftToCollect = 12;
        return record;
    };
    const Shared<SaveData_PlayerData> written = SaveData_PlayerData::GetSaveDataObject();
    written->eventsData.push_back(MakeShared<SaveData_Event>());
    written->eventsData.back()->m_eventId = "Moon_Festival";
    written->eventsData.back()->m_eventProgress = 340;
    written->victoryChestsInventory.push_back(MakeShared<SaveData_VictoryChest>());
    written->victoryChestsInventory.back()->m_chestPrefabName = "Chest_Gold";
    written->timeOfLastDailyChest = 1700000000;
    written->totalDailyChestsReceived = 9;
    written->numOfTimesPlayerEnteredCamp = 31;
    written->m_shopSaveData->m_dailyPass = pass(20);
    const ZoSyncObject file = written->Export();
    // The later passes are written from the live ones, which this game never has.
    constexpr int kMonthlyPassKey = 18;
    file.GetSyncObjectReference(SyncKeys_Player::ShopSaveData).SetValue(kMonthlyPassKey, pass(50)->Export());
    ZoSaveLoad::SaveAllSyncObjects(SyncFiles{{ZoSaveLoad::PLAYER, file}}, [](bool saved) { ASSERT_TRUE(saved); });
    const std::string stored = ZoSaveLoad::GetFileTree(ZoSaveLoad::PLAYER).WriteToJson();
    ASSERT_THAT(stored, testing::HasSubstr(R"("18":{"-1":2,"0":50)"));

    ZoSaveLoad::LoadPlayerData(true)->InitGameWithLoadedPlayerData();
    ZoSaveLoad::SavePlayerData(SaveData_PlayerData::GetSaveDataObject());
    EXPECT_EQ(ZoSaveLoad::GetFileTree(ZoSaveLoad::PLAYER).WriteToJson(), stored);

    // A record that is only read, such as one from a saved game that is then refused, changes nothing.
    file.GetSyncObjectReference(SyncKeys_Player::ShopSaveData).SetValue(kMonthlyPassKey, pass(70)->Export());
    ImportRecord<SaveData_PlayerData>(file);
    ZoSaveLoad::SavePlayerData(SaveData_PlayerData::GetSaveDataObject());
    EXPECT_EQ(ZoSaveLoad::GetFileTree(ZoSaveLoad::PLAYER).WriteToJson(), stored);
}

// The backend is sent the played camp as its objects tell it, and the files as they are held, without reading them.
TEST_F(SavingInPlay, WhatIsSentOfThePlayedCampIsWhatWasSaved) {
    ZoSaveLoad::SaveCamp(Game::ActiveLevel());
    EXPECT_EQ(MMUtils::GetSaveStream(Game::ActiveLevel()->GetSaveDataObject()),
              MMUtils::GetSaveStream(ZoSaveLoad::LoadLevelData(ZoSaveLoad::CAMP)));
    for (const char* fileId : {ZoSaveLoad::CAMP, ZoSaveLoad::PLAYER, ZoSaveLoad::MONSTERS, "no such file"})
        EXPECT_EQ(ZoSaveLoad::GetFileJson(fileId), ZoSaveLoad::GetFileTree(fileId).WriteToJson()) << fileId;
}

TEST_F(SavingInPlay, WhatWasBroughtHomeIsKeptUntilTheCampIsSaved) {
    const auto won = MakeShared<SaveData_BringHome>();
    won->BringLevelID = "Level_1_1";
    ZoSaveLoad::SaveBringHomeData(won);
    ZoSaveLoad::SaveCamp(Game::ActiveLevel());
    EXPECT_FALSE(ZoSaveLoad::LoadBringHomeData());

    ZoSaveLoad::SaveBringHomeData(won);
    RunSql("CREATE TRIGGER refuse BEFORE INSERT ON storage WHEN NEW.file = 'Level_Home' "
           "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    ZoSaveLoad::SaveCamp(Game::ActiveLevel());
    EXPECT_TRUE(ZoSaveLoad::LoadBringHomeData());
    Play("wait 1\n expect-error \"disk full\"");
}

TEST_F(SavingInPlay, AServerMessageIsActedOnOnceAndOthersWait) {
    Play("sdk message first_login_time 1700000000\n sdk message unheard_of 1\n wait 3");
    EXPECT_EQ(ZoSaveLoad::LoadMetrics()->TimeStamp_FirstSession.GetTime(), 1700000000u);

    std::string left;
    FirebaseSystem::Instance()->ReadFirestoreAsync("messages", [&](const std::string& json) { left = json; });
    Play("wait 1");
    EXPECT_EQ(left, R"({"unheard_of":1})");
}

} // namespace
