#include "game/app/Game.h"
#include "game/backend/account/FirebaseSystem.h"
#include "game/persistence/records/level/SaveData_Level.h"
#include "game/persistence/records/objects/BringHomeRecords.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/persistence/sqlite/SqliteDatabase.h"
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
