#include "game/backend/config/DownloadLevelConfigManager.h"
#include "game/persistence/records/files/CarriedRecords.h"
#include "game/persistence/records/files/SaveData_Tutorial.h"
#include "game/persistence/records/level/SaveData_Level.h"
#include "game/persistence/records/level/StatsRecords.h"
#include "game/persistence/records/player/SaveData_PlayerData.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/service/ZoFileHandler.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/persistence/sqlite/SqliteDatabase.h"
#include "game/persistence/sqlite/UEncryptionUtil.h"
#include "game/persistence/stores/MMHelper.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/persistence/stores/StoreGate.h"
#include "game/persistence/sync/ZoSyncAction.h"
#include "game/persistence/sync/ZoSyncManager.h"
#include "game/persistence/sync/ZoSyncObject.h"
#include "support/SaveFixture.h"

#include <sqlite3.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const std::string kCampJson = R"({"2":{"1":{"0":"1","1":"Seed"}}})";

// Runs a statement on the save database through a connection of its own.
void RunSql(const std::string& sql) {
    sqlite3* connection = nullptr;
    sqlite3_open(SqliteUtilities::GetPathToDatabaseFile("md_db").c_str(), &connection);
    EXPECT_EQ(sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(connection);
    sqlite3_close(connection);
}

// A column of a stored file's row; empty where it holds none.
std::string StoredColumn(const std::string& fileId, const std::string& column) {
    sqlite3* connection = nullptr;
    sqlite3_open(SqliteUtilities::GetPathToDatabaseFile("md_db").c_str(), &connection);
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(connection, ("SELECT " + column + " FROM storage WHERE file = ?").c_str(), -1, &query, nullptr);
    sqlite3_bind_text(query, 1, fileId.c_str(), -1, SQLITE_TRANSIENT);
    std::string value;
    if (sqlite3_step(query) == SQLITE_ROW && sqlite3_column_text(query, 0))
        value = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
    sqlite3_finalize(query);
    sqlite3_close(connection);
    return value;
}

// The JSON text of a stored file.
std::string StoredJson(const std::string& fileId) {
    return UEncryptionUtil::Decrypt(StoredColumn(fileId, "data"));
}

void RefuseWritesOf(const std::string& fileId) {
    RunSql("CREATE TRIGGER refuse BEFORE INSERT ON storage WHEN NEW.file = '" + fileId +
           "' BEGIN SELECT RAISE(ABORT, 'disk full'); END");
}

Shared<SaveData_HomeStats> StatsWithPower(int power) {
    const auto stats = MakeShared<SaveData_HomeStats>();
    stats->m_dragonPower = power;
    return stats;
}

std::optional<bool> SaveTrees(const SyncFiles& files) {
    std::optional<bool> result;
    ZoSaveLoad::SaveAllSyncObjects(files, [&](bool saved) { result = saved; });
    return result;
}

std::optional<bool> Migrate() {
    std::optional<bool> result;
    ZoSaveLoad::MigrateAllSaveFilesToSyncManager([&](bool migrated) { result = migrated; });
    return result;
}

std::optional<bool> RestoreSavedGame(const std::string& text) {
    std::optional<bool> result;
    ZoSaveLoad::ReplaceLocalBinarySaveFilesWithCloudData(text, [&](bool restored) { result = restored; });
    return result;
}

void WriteLegacyFile(const std::string& name, const std::string& words) {
    Files::WriteAtomic(Application::DataFolder() / name, BytesToText(Layout(words)));
}

std::vector<std::string> LegacyFileNames() {
    return Lists::Select(Files::List(Application::DataFolder(), ".txt"),
                         [](const Files::Path& path) { return path.filename().string(); });
}

// A store that never answers.
class SilentStore : public ZoSyncManager {
    void LoadGameState(Action<bool>) override {}
    void QueryAllData() override {}
    void DoStart() override {}
    void DoReconnect() override {}
    void ExecuteSyncCommand(const SyncCommand&, const Answer&) override {}
    bool DoReplaceAll(const std::vector<ZoKeyValuePair>&) override { return false; }
};

class SaveStore : public SaveTest {
protected:
    SaveStore() {
        OpenStore();
        ZoSyncManager::Instance()->OnSyncErrorEvent.Add(
            [this](const std::string& code, const std::string&) { fatalCode = code; });
    }

    std::string fatalCode;
};

} // namespace

TEST_F(SaveStore, ASaveIsOnDiskWhenTheCallReturnsAndNullRecordsAreSkipped) {
    ZoSaveLoad::Save({{"nothing", nullptr}, {ZoSaveLoad::HOME_STATS, StatsWithPower(7)}});
    ZoSaveLoad::SaveSettings(nullptr);
    EXPECT_TRUE(ZoSyncManager::Instance()->IsConnected());

    ASSERT_TRUE(OpenStore());
    EXPECT_EQ(ZoSaveLoad::LoadHomeStats()->m_dragonPower, 7);
    EXPECT_THAT(ZoSyncManager::Instance()->GetFilenames(), ElementsAre("_homeStats"));
    EXPECT_EQ(errors, "");
}

TEST_F(SaveStore, TheCipherIsPublishedRc4) {
    EXPECT_EQ(Text::ToHex(BytesToText(UEncryptionUtil::Encrypt(TextToBytes("Key"), TextToBytes("Plaintext")))),
              "bbf316e8d940af0ad3");
}

TEST_F(SaveStore, AFailedWriteIsReportedAndLeavesTheLastGoodSave) {
    ZoSaveLoad::SaveHomeStats("", StatsWithPower(1));
    RefuseWritesOf("second");
    EXPECT_EQ(
        SaveTrees({{ZoSaveLoad::HOME_STATS, StatsWithPower(2)->Export()}, {"second", ZoSyncObject(R"({"0":1})")}}),
        false);
    Engine::Step();
    EXPECT_EQ(fatalCode, "SAVE_FAILED");

    ASSERT_TRUE(OpenStore());
    EXPECT_EQ(ZoSaveLoad::LoadHomeStats()->m_dragonPower, 1);
}

TEST_F(SaveStore, TheCampCannotBeEmptiedOrClearedExceptByForce) {
    SaveTrees({{ZoSaveLoad::CAMP, ZoSyncObject(kCampJson)}});
    ZoSaveLoad::SaveLevelData(MakeShared<SaveData_Level>(), ZoSaveLoad::CAMP);
    ZoSaveLoad::ClearLevelData(ZoSaveLoad::CAMP);
    EXPECT_EQ(ZoSaveLoad::GetFileTree(ZoSaveLoad::CAMP).WriteToJson(), kCampJson);
    ASSERT_TRUE(OpenStore());
    EXPECT_EQ(ZoSaveLoad::GetFileTree(ZoSaveLoad::CAMP).WriteToJson(), kCampJson);

    ZoSaveLoad::ForceDeleteCorruptedFile(ZoSaveLoad::CAMP);
    EXPECT_FALSE(ZoSaveLoad::HasGameData(ZoSaveLoad::CAMP));
    EXPECT_TRUE(ZoSyncManager::EnableFileProtection());
}

// A record is written to the store as text without building its tree: the text must be the tree's, and the file must
// still count as holding a camp.
TEST_F(SaveStore, ACampWrittenAsTextIsItsTreeAndStaysProtected) {
    const auto camp = ImportRecord<SaveData_Level>(ZoSyncObject(
        R"({"0":40,"2":{"1":{"0":"1","1":"Seed","2":{"x":1,"y":2,"z":0}},"2":{"0":"2","1":"Stone \"big\""}},)"
        R"("3":{"0":{"x":1.5,"y":-2,"z":-10},"1":8}})"));
    const std::string tree = camp->Export().WriteToJson();
    ZoSaveLoad::SaveLevelData(camp, ZoSaveLoad::CAMP);
    EXPECT_EQ(StoredJson(ZoSaveLoad::CAMP), tree);
    EXPECT_EQ(ZoSaveLoad::GetFileTree(ZoSaveLoad::CAMP).WriteToJson(), tree);

    ZoSaveLoad::SaveLevelData(MakeShared<SaveData_Level>(), ZoSaveLoad::CAMP);
    EXPECT_THAT(errors, HasSubstr("would clear a protected file: Level_Home"));
    EXPECT_EQ(ZoSaveLoad::GetFileTree(ZoSaveLoad::CAMP).WriteToJson(), tree);
    ASSERT_TRUE(OpenStore());
    EXPECT_EQ(ZoSaveLoad::GetFileTree(ZoSaveLoad::CAMP).WriteToJson(), tree);
}

TEST_F(SaveStore, DamagedRowsAreKeptAndNeverThrow) {
    RunSql(R"(INSERT INTO storage (file, data) VALUES ('_homeStats', 'QUJDRA=='), ('_Settings', '{"0":"no bool"}'),)"
           R"(('Tutorial', '{"0":{"0":"plain"}}'), ('DragonBook', 'no Base64!'), ('_BringHome', ''))");
    ASSERT_TRUE(OpenStore());
    EXPECT_FALSE(ZoSaveLoad::LoadHomeStats());
    EXPECT_FALSE(ZoSaveLoad::LoadSettings());
    EXPECT_THAT(ZoSaveLoad::LoadTutorial()->m_tipsShownBefore, ElementsAre("plain"));
    EXPECT_FALSE(ZoSaveLoad::LoadDragonBook());
    EXPECT_FALSE(ZoSaveLoad::HasGameData(ZoSaveLoad::BRING_HOME));

    const auto copies = Lists::Select(Files::List(Application::DataFolder() / "damaged"), Files::Read);
    EXPECT_THAT(copies, testing::UnorderedElementsAre("QUJDRA==", R"({"0":"no bool"})", "no Base64!"));
    EXPECT_THAT(errors, HasSubstr("_homeStats is damaged"));
    EXPECT_THAT(errors, HasSubstr("DragonBook is damaged"));
    EXPECT_THAT(errors, testing::Not(HasSubstr("_BringHome")));
}

// The store's copy holds, for each file, the last generation that reads as the file would at a start, and a damaged
// row of the store is restored from it: a camp whose text was saved damaged from the camp saved before it, and one that
// the store holds otherwise than it was given from the camp as it was saved, whether its row no longer deciphers or
// deciphers into another camp.
TEST_F(SaveStore, ADamagedRowIsRestoredFromTheLastGenerationThatReadsGood) {
    const std::string laterCamp = R"({"2":{"1":{"0":"1","1":"Stone"}}})";
    const auto spoilWith = [](const std::string& data) {
        return "CREATE TRIGGER spoil AFTER INSERT ON storage BEGIN UPDATE storage SET data = '" + data +
               "' WHERE file = NEW.file; END";
    };
    const struct {
        const char* name;
        std::string text;
        std::string spoilsTheRow;
        const std::string& restored;
        const char* logged;
    } cases[] = {
        {"saved damaged", R"({"2":{"1":{"0":"1","1":"Sto})", "", kCampJson, "Level_Home was saved damaged"},
        {"held otherwise", laterCamp, spoilWith("no Base64!"), laterCamp, "The save file Level_Home is damaged"},
        // RC4 changes the text where its bytes change: four letters of the row make "Stone" read "Stony".
        {"changed bytes", laterCamp, spoilWith(UEncryptionUtil::Encrypt(R"({"2":{"1":{"0":"1","1":"Stony"}}})")),
         laterCamp, "The save file Level_Home is damaged"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        ZoSyncManager::Instance()->ClearAllData();
        errors.clear();
        SaveTrees({{ZoSaveLoad::CAMP, ZoSyncObject(kCampJson)}});
        if (!each.spoilsTheRow.empty())
            RunSql(each.spoilsTheRow);
        ZoSyncManager::Instance()->ApplyActionToGameState(
            ZoSyncAction(SyncType::Asynchronous, SyncAction_ReplaceFile(ZoSaveLoad::CAMP, SyncText({"2"}, each.text))));
        ZoSyncManager::Instance()->Flush();
        ASSERT_TRUE(ZoSaveLoad::WaitForDisk());
        RunSql("DROP TRIGGER IF EXISTS spoil");

        ASSERT_TRUE(OpenStore());
        EXPECT_EQ(ZoSaveLoad::GetFileTree(ZoSaveLoad::CAMP).WriteToJson(), each.restored);
        EXPECT_THAT(errors, HasSubstr(each.logged));
        EXPECT_THAT(errors, HasSubstr("The save file Level_Home is damaged"));
    }
}

// A store of an older version gains the column of the rows' checks as it is opened, and a row without a check reads as
// it did; the next save of the file writes its check.
TEST_F(SaveStore, ARowWrittenBeforeRowsHadTheirCheckReadsAsItDid) {
    RunSql("DROP TABLE storage; CREATE TABLE storage ('file' TEXT PRIMARY KEY, 'data' TEXT NOT NULL); "
           "INSERT INTO storage VALUES ('Level_Home', '" +
           UEncryptionUtil::Encrypt(kCampJson) + "')");
    ASSERT_TRUE(OpenStore());
    EXPECT_EQ(ZoSaveLoad::GetFileTree(ZoSaveLoad::CAMP).WriteToJson(), kCampJson);
    EXPECT_EQ(errors, "");

    EXPECT_EQ(StoredColumn(ZoSaveLoad::CAMP, "digest"), "");
    SaveTrees({{ZoSaveLoad::CAMP, ZoSyncObject(kCampJson)}});
    ASSERT_TRUE(ZoSaveLoad::WaitForDisk());
    EXPECT_EQ(StoredColumn(ZoSaveLoad::CAMP, "digest"), ZoSyncManagerSQLite::RowDigest(kCampJson));
}

TEST_F(SaveStore, RunsOfOneKindArePackedTogether) {
    ZoSyncAction action(SyncType::Asynchronous);
    action.Add(SyncAction_ReplaceFile("A", ZoSyncObject(R"({"old":1})")));
    action.Add(SyncAction_ReplaceFile("A", ZoSyncObject(R"({"new":1})")));
    action.Add(SyncAction_ClearFile("C"));
    action.Add(SyncAction_ReplaceFile("D", ZoSyncObject(R"({"0":1})")));
    const auto commands = ZoSyncManager::GeneratePackedServerActionListFromSnapshotList({action});
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].Data.at(0).value, R"({"new":1})");

    ZoSyncManager::Instance()->ApplyActionToGameState(action);
    Engine::Step();
    ASSERT_TRUE(OpenStore());
    EXPECT_THAT(ZoSyncManager::Instance()->GetFilenames(), ElementsAre("A", "D"));
}

TEST_F(SaveStore, AStoreThatNeverAnswersWarnsAndTimesOut) {
    ZoSyncManager::CreateInstance(MakeShared<SilentStore>());
    std::vector<std::string> events;
    const auto note = [&](const auto& event) { events.push_back(Concat(event, " ", static_cast<int>(Time::Now()))); };
    ZoSyncManager::Instance()->OnConnectionWarningEvent.Add(note);
    ZoSyncManager::Instance()->OnConnectionErrorEvent.Add(note);
    ZoSyncManager::Instance()->ApplyActionToGameState(SyncType::Asynchronous, SyncAction_ClearFile("A"));
    Engine::Run(20);
    EXPECT_THAT(events, ElementsAre("True 8", "False 11", "CNX_TIMEOUT 14", "CNX_WAITING 19"));
}

TEST_F(SaveStore, TheMirroredBalancesWinAtStartUpButNotInAReload) {
    const auto player = MakeShared<SaveData_PlayerData>();
    player->m_premium = 500;
    ZoSaveLoad::SavePlayerData(player);
    {
        const StoreGate::Unwatched mirror("a mirror of the balances that no save of this test names");
        MMUtils::SetInt("play_base_premium", 450);
    }
    EXPECT_EQ(ZoSaveLoad::LoadPlayerData(false)->m_premium, 450);
    EXPECT_EQ(ZoSaveLoad::LoadPlayerData(true)->m_premium, 500);
}

// A save that fails leaves the mirror at the balances that are on disk, beside the camp that was saved with them.
TEST_F(SaveStore, AFailedSaveLeavesTheMirroredBalancesAsTheyWere) {
    const auto player = MakeShared<SaveData_PlayerData>();
    player->m_premium = 500;
    ZoSaveLoad::SavePlayerData(player);
    RefuseWritesOf(ZoSaveLoad::HOME_STATS);
    player->m_premium = 800;
    ZoSaveLoad::Save({{ZoSaveLoad::PLAYER, player}, {ZoSaveLoad::HOME_STATS, StatsWithPower(3)}});
    Engine::Step();
    EXPECT_EQ(fatalCode, "SAVE_FAILED");

    ASSERT_TRUE(OpenStore());
    EXPECT_EQ(ZoSaveLoad::LoadPlayerData(false)->m_premium, 500);
}

TEST_F(SaveStore, MigrationDeletesOnlyWhatItConverted) {
    WriteLegacyFile("_homeStats.txt", "1 7 0 0 0 0 ' ' ' 0");
    WriteLegacyFile("_BringEventLevel_TEMP.txt", "1 0");
    WriteLegacyFile("_Settings.txt", "9 T");
    WriteLegacyFile("DailyChestTask.txt", "1 0");
    WriteLegacyFile("notes.txt", "'shopping 'list");
    EXPECT_EQ(Migrate(), true);
    EXPECT_THAT(LegacyFileNames(), ElementsAre("DailyChestTask.txt", "_Settings.txt", "notes.txt"));
    EXPECT_TRUE(MMUtils::GetBool(MMHelper::kSaveDamagedKey));

    ASSERT_TRUE(OpenStore());
    EXPECT_THAT(ZoSyncManager::Instance()->GetFilenames(), ElementsAre("_homeStats", "_BringEventLevel"));
    EXPECT_EQ(ZoSaveLoad::LoadHomeStats()->m_dragonPower, 7);
}

// A file whose layout this game does not know is left for a later one, and is no loss. Nor is a damaged file of a
// saved game, which does not touch what is on the device.
TEST_F(SaveStore, MigrationTellsOfNoLossWhenEveryKnownFileIsRead) {
    WriteLegacyFile("_homeStats.txt", "1 7 0 0 0 0 ' ' ' 0");
    WriteLegacyFile("DailyChestTask.txt", "1 0");
    EXPECT_EQ(Migrate(), true);
    EXPECT_THAT(LegacyFileNames(), ElementsAre("DailyChestTask.txt"));

    const Json savedGame = Json::Object({{"_playerData", *ZoSaveLoad::Compress(R"({"10":80})")},
                                         {"Level_Home", *ZoSaveLoad::Compress(kCampJson)},
                                         {"_Settings", Base64::Encode(BytesToText(Layout("9 T")))}});
    EXPECT_EQ(RestoreSavedGame(savedGame.Dump()), true);
    EXPECT_FALSE(MMUtils::HasKey(MMHelper::kSaveDamagedKey));
}

TEST_F(SaveStore, AFailedMigrationKeepsTheLegacyFilesAndIsNotFatal) {
    WriteLegacyFile("_homeStats.txt", "1 7 0 0 0 0 ' ' ' 0");
    RefuseWritesOf("_homeStats");
    EXPECT_EQ(Migrate(), false);
    Engine::Step();
    EXPECT_EQ(fatalCode, "");
    EXPECT_FALSE(ZoSaveLoad::HasDbFile());
    ZoSyncManager::SetEnabled(false);
    EXPECT_EQ(ZoSaveLoad::LoadHomeStats()->m_dragonPower, 7);
}

TEST_F(SaveStore, ASavedGameReplacesEverythingOrNothing) {
    ZoSaveLoad::SaveTutorial(MakeShared<SaveData_Tutorial>());
    {
        const StoreGate::Unwatched mirror("a mirror of the balances that no save of this test names");
        MMUtils::SetInt("play_base_premium", 1);
    }
    const Json savedGame = Json::Object({{"_playerData", *ZoSaveLoad::Compress(R"({"10":80})")},
                                         {"Level_Home", *ZoSaveLoad::Compress(kCampJson)},
                                         {"_homeStats", Base64::Encode(BytesToText(Layout("1 7 0 0 0 0 ' ' ' 0")))}});

    for (const char* unusable : {"", "[1]", "{}", R"({"_playerData":"???"})"})
        EXPECT_EQ(RestoreSavedGame(unusable), false) << unusable;
    RefuseWritesOf("_homeStats");
    EXPECT_EQ(RestoreSavedGame(savedGame.Dump()), false);
    EXPECT_THAT(ZoSyncManager::Instance()->GetFilenames(), ElementsAre("Tutorial"));
    ASSERT_TRUE(OpenStore());
    EXPECT_THAT(ZoSyncManager::Instance()->GetFilenames(), ElementsAre("Tutorial"));

    RunSql("DROP TRIGGER refuse");
    EXPECT_EQ(RestoreSavedGame(savedGame.Dump()), true);
    ASSERT_TRUE(OpenStore());
    EXPECT_THAT(ZoSyncManager::Instance()->GetFilenames(), ElementsAre("_playerData", "Level_Home", "_homeStats"));
    EXPECT_EQ(ZoSaveLoad::LoadPlayerData(false)->m_premium, 80);
}

// The files of features that this program does not read yet travel and are saved again as they came.
TEST_F(SaveStore, AFileOfAFeatureNotReadHereKeepsItsTree) {
    const std::string carried = R"({"0":27,"3":{"1":"Gold","2":[true,false]},"9":"18446744073709551615"})";
    const Json savedGame = Json::Object({{"_playerData", *ZoSaveLoad::Compress(R"({"10":80})")},
                                         {"Level_Home", *ZoSaveLoad::Compress(kCampJson)},
                                         {"AutoChooseShopPay", *ZoSaveLoad::Compress(carried)}});
    EXPECT_EQ(RestoreSavedGame(savedGame.Dump()), true);
    ZoSaveLoad::Save(ZoSaveLoad::Load<SaveData_AutoChooseShop>("AutoChooseShopPay"), "AutoChooseShopPay");
    ASSERT_TRUE(OpenStore());
    EXPECT_EQ(ZoSaveLoad::GetFileTree("AutoChooseShopPay").WriteToJson(), carried);
}

TEST_F(SaveStore, ALegacyFileSurvivesAWriteErrorThatItsRecordSwallows) {
    ZoSyncManager::SetEnabled(false);
    WriteLegacyFile("Level_1_TEMP.txt", "8 6");
    EXPECT_EQ(ZoSaveLoad::LoadLevelVersion("Level_1")->version, 6);
    ZoSaveLoad::SaveLevelData(MakeShared<SaveData_Level>(), "Level_1");
    EXPECT_THAT(errors, HasSubstr("[SaveData_Level] Write error!"));
    EXPECT_EQ(ZoSaveLoad::localManager->LoadBinaryData("Level_1"), Layout("8 6"));
    EXPECT_THAT(LegacyFileNames(), ElementsAre("Level_1.txt"));
}

// Without the sync store the next save replaces the legacy file, so what could not be read of it is kept first.
TEST_F(SaveStore, ADamagedLegacyFileIsKeptBeforeItCanBeReplaced) {
    ZoSyncManager::SetEnabled(false);
    WriteLegacyFile("_homeStats.txt", "1");
    WriteLegacyFile("Level_1.txt", "8 6");
    WriteLegacyFile("_Settings.txt", "");
    EXPECT_FALSE(ZoSaveLoad::LoadHomeStats());
    ZoSaveLoad::LoadLevelData("Level_1");
    EXPECT_FALSE(ZoSaveLoad::LoadSettings());

    const auto copies = Lists::Select(Files::List(Application::DataFolder() / "damaged"), Files::Read);
    EXPECT_THAT(copies, testing::UnorderedElementsAre(BytesToText(Layout("1")), BytesToText(Layout("8 6"))));
    EXPECT_THAT(errors, HasSubstr("_homeStats is damaged"));
    EXPECT_THAT(errors, HasSubstr("Level_1 is damaged"));
}

TEST_F(SaveStore, NamesFromOutsideStayInTheirFolder) {
    for (const char* name : {"../escaped", "sub/file", "sub\\file", "/tmp/absolute", ".."})
        EXPECT_FALSE(ZoSaveLoad::localManager->SaveBinaryData({1}, name)) << name;

    Files::WriteAtomic(Application::DataFolder() / "secret", "private");
    Files::WriteAtomic(Application::DataFolder() / "levelconfigs/2/Level_E", "<map/>");
    Files::WriteAtomic(Application::DataFolder() / "levelconfigs/versions.json",
                       R"({"Level_E":2,"../../secret":2,"secret":".."})");
    DownloadLevelConfigManager::Instance()->InitLocalConfigVersion();
    std::string map;
    EXPECT_FALSE(DownloadLevelConfigManager::Instance()->GetLevelConfig("../../secret", map));
    EXPECT_FALSE(DownloadLevelConfigManager::Instance()->GetLevelConfig("secret", map));
    EXPECT_TRUE(DownloadLevelConfigManager::Instance()->GetLevelConfig("Level_E", map));
}

// A folder deleted without what it holds goes only when it holds nothing, neither a file nor a folder; deleted with
// what it holds, it goes whole.
TEST_F(SaveStore, AFolderDeletedWithoutItsContentsGoesOnlyWhenEmpty) {
    const Files::Path folder = Application::DataFolder() / "damaged" / "folder";
    const struct {
        const char* what;
        const char* holds;
        bool recursive;
        bool gone;
    } cases[] = {
        {"an empty folder", nullptr, false, true},
        {"a folder of a file", "kept.row", false, false},
        {"a folder of a folder", "inner/kept.row", false, false},
        {"a folder of an empty folder", "inner/", false, false},
        {"a folder of a folder, with what it holds", "inner/kept.row", true, true},
    };
    for (const auto& [what, holds, recursive, gone] : cases) {
        SCOPED_TRACE(what);
        std::filesystem::create_directories(folder);
        if (holds && std::string_view(holds).ends_with('/'))
            std::filesystem::create_directories(folder / holds);
        else if (holds)
            Files::WriteAtomic(folder / holds, "row");
        EXPECT_EQ(ZoFileHandler::DeleteFolder(folder.string(), recursive), gone);
        EXPECT_EQ(std::filesystem::exists(folder), !gone);
        if (holds)
            EXPECT_EQ(std::filesystem::exists(folder / holds), !gone);
        std::filesystem::remove_all(folder);
    }
}

// A save written behind play is on disk once waited for; when its write fails, the store stops and the balance
// mirror stays with the save that is on disk.
TEST_F(SaveStore, ASaveWrittenBehindReachesTheDiskOrStopsTheStore) {
    const auto player = MakeShared<SaveData_PlayerData>();
    player->m_premium = 500;
    EXPECT_TRUE(ZoSaveLoad::WriteFiles({{ZoSaveLoad::PLAYER, player}, {"first", StatsWithPower(1)}}, false));
    EXPECT_TRUE(ZoSaveLoad::WaitForDisk());
    EXPECT_THAT(StoredJson("first"), HasSubstr(R"("0":1)"));

    RefuseWritesOf("first");
    player->m_premium = 800;
    EXPECT_TRUE(ZoSaveLoad::WriteFiles({{ZoSaveLoad::PLAYER, player}, {"first", StatsWithPower(2)}}, false));
    EXPECT_FALSE(ZoSaveLoad::WaitForDisk());
    Engine::Step();
    EXPECT_EQ(fatalCode, "SAVE_FAILED");
    EXPECT_THAT(errors, HasSubstr("disk full"));

    ASSERT_TRUE(OpenStore());
    EXPECT_THAT(StoredJson("first"), HasSubstr(R"("0":1)"));
    EXPECT_EQ(ZoSaveLoad::LoadPlayerData(false)->m_premium, 500);
}

// Files replaced and cleared by one write are written in one transaction: all of them, or none.
TEST_F(SaveStore, AWriteThatReplacesAndClearsFilesIsWholeOrNothing) {
    ZoSaveLoad::WriteFiles({{"first", StatsWithPower(1)}, {"second", StatsWithPower(2)}});
    RefuseWritesOf("third");
    EXPECT_FALSE(ZoSaveLoad::WriteFiles(
        {{"first", StatsWithPower(10)}, {"second", MakeShared<ClearedFile>()}, {"third", StatsWithPower(30)}}));
    EXPECT_THAT(errors, HasSubstr("disk full"));
    RunSql("DROP TRIGGER refuse");
    ASSERT_TRUE(OpenStore());
    EXPECT_THAT(StoredJson("first"), HasSubstr(R"("0":1)"));
    EXPECT_TRUE(ZoSaveLoad::HasGameData("second"));

    EXPECT_TRUE(ZoSaveLoad::WriteFiles({{"first", StatsWithPower(10)}, {"second", MakeShared<ClearedFile>()}}));
    EXPECT_THAT(StoredJson("first"), HasSubstr(R"("0":10)"));
    EXPECT_FALSE(ZoSaveLoad::HasGameData("second"));
}

// The camp's creatures live in their own file, so a camp that holds nothing else still has its land to save.
TEST_F(SaveStore, ACampOfOnlyCreaturesIsSavedAndAnEmptyOneIsNot) {
    const auto onlyLand = ImportRecord<SaveData_Level>(ZoSyncObject(R"({"0":40,"1":{"0":{"4_24":{"0":4,"1":24}}}})"));
    ZoSaveLoad::SaveLevelData(onlyLand, ZoSaveLoad::CAMP);
    EXPECT_THAT(StoredJson(ZoSaveLoad::CAMP), HasSubstr("4_24"));
    EXPECT_THAT(errors, testing::Not(HasSubstr("protected file")));

    ZoSaveLoad::SaveLevelData(MakeShared<SaveData_Level>(), ZoSaveLoad::CAMP);
    EXPECT_THAT(errors, HasSubstr("would clear a protected file: Level_Home"));
    EXPECT_THAT(StoredJson(ZoSaveLoad::CAMP), HasSubstr("4_24"));
}

// The text of a level built from the live one is written behind play. What the file holds is known at once, as its
// text tells it, so that the camp stays protected; whatever reads the file, and the store's transaction, wait for it.
TEST_F(SaveStore, ALevelBuiltFromPlayIsWrittenBehindAndWaitedFor) {
    const std::vector<std::string> levels{
        R"({"0":1})",
        R"({"0":40,"1":{"0":{"4_24":{"0":4,"1":24}}}})",
        R"({"2":{"1":{"0":"1","1":"Seed"},"2":{"0":"2","1":""}},"3":{"0":{"x":1,"y":2,"z":-10},"1":8}})",
        R"({"2":{"2":{"0":"2","1":""}},"4":{"a":{"0":"a"}},"5":{"0":1,"1":1},"6":{"0":0}})",
    };
    for (const std::string& json : levels) {
        const auto level = ImportRecord<SaveData_Level>(ZoSyncObject(json));
        SyncJsonWriter text;
        level->ExportTo(text);
        EXPECT_EQ(level->FilledTrees(), text.FilledTrees()) << json;
    }

    const auto snapshotOf = [](const std::string& json) {
        const auto level = ImportRecord<SaveData_Level>(ZoSyncObject(json));
        level->m_isSnapshot = true;
        return level;
    };
    const auto older = snapshotOf(levels[1]);
    const auto camp = snapshotOf(levels[2]);
    const std::string tree = camp->Export().WriteToJson();
    // Queued one after the other before either is written: the newer text is the one on disk.
    EXPECT_TRUE(ZoSaveLoad::WriteFiles({{ZoSaveLoad::CAMP, older}}, false));
    EXPECT_TRUE(ZoSaveLoad::WriteFiles({{ZoSaveLoad::CAMP, camp}}, false));
    EXPECT_EQ(ZoSaveLoad::GetFileJson(ZoSaveLoad::CAMP), tree);
    EXPECT_TRUE(ZoSaveLoad::WaitForDisk());
    EXPECT_EQ(StoredJson(ZoSaveLoad::CAMP), tree);

    ZoSaveLoad::WriteFiles({{ZoSaveLoad::CAMP, snapshotOf(levels[0])}}, false);
    EXPECT_THAT(errors, HasSubstr("would clear a protected file: Level_Home"));
    ASSERT_TRUE(OpenStore());
    EXPECT_EQ(ZoSaveLoad::GetFileTree(ZoSaveLoad::CAMP).WriteToJson(), tree);
}

// A text that fails to be written behind play fails its save as a refused write does: the store stops. Whether its
// writing has failed by the time the save is handed to the store, or only fails while the store waits for it.
TEST_F(SaveStore, ATextThatCannotBeWrittenBehindStopsTheStore) {
    for (const bool failedBeforeTheFlush : {true, false}) {
        SCOPED_TRACE(failedBeforeTheFlush ? "failed before the flush" : "fails after the flush");
        ASSERT_TRUE(OpenStore());
        ZoSyncManager::Instance()->OnSyncErrorEvent.Add(
            [this](const std::string& code, const std::string&) { fatalCode = code; });
        fatalCode.clear();
        errors.clear();
        ZoSaveLoad::WriteFiles({{"first", StatsWithPower(1)}});
        std::promise<void> release;
        const std::shared_future<void> released = release.get_future().share();
        const SyncText broken = SyncText::Behind({}, [released]() -> std::string {
            released.wait();
            throw Error("the record broke");
        });
        if (failedBeforeTheFlush) {
            release.set_value();
            EXPECT_THROW(broken.Json(), Error);
        }
        ZoSyncManager::Instance()->ApplyActionToGameState(
            ZoSyncAction(SyncType::Asynchronous, SyncAction_ReplaceFile("broken", broken)));
        ZoSyncManager::Instance()->ApplyActionToGameState(
            ZoSyncAction(SyncType::Asynchronous, SyncAction_ReplaceFile("first", ZoSyncObject(R"({"0":2})"))));
        ZoSyncManager::Instance()->Flush();
        if (!failedBeforeTheFlush)
            release.set_value();
        EXPECT_FALSE(ZoSaveLoad::WaitForDisk());
        Engine::Step();
        EXPECT_EQ(fatalCode, "SAVE_FAILED");
        EXPECT_THAT(errors, HasSubstr("the record broke"));

        ASSERT_TRUE(OpenStore());
        EXPECT_THAT(StoredJson("first"), HasSubstr(R"("0":1)"));
        EXPECT_FALSE(ZoSaveLoad::HasGameData("broken"));
    }
}

// A feature's value moves into the set from its old store once. At the load, what the saves hold wins over a value set
// while the game started.
TEST_F(SaveStore, CampKeysComeFromTheirOldStoreOnceAndTheSavedValuesWin) {
    // The old store as an older version left it, and wrote it again.
    const StoreGate::Unwatched olderVersion("the stores as an older version left them");
    MMUtils::SetInt("stored_count", 5);
    CampKeys::SetInt("lesson", 1);
    CampKeys::SetInt("set_at_start", 7);
    SaveTrees({{CampKeys::FILE, ZoSyncObject(R"({"lesson":"0"})")}});
    CampKeys::Reload();
    EXPECT_EQ(CampKeys::GetInt("lesson", 1), 0);
    EXPECT_EQ(CampKeys::GetInt("set_at_start"), 7);

    EXPECT_EQ(CampKeys::GetInt("stored_count", 0, CampKeys::From::KeyValueStore), 5);
    MMUtils::SetInt("stored_count", 9);
    EXPECT_EQ(CampKeys::GetInt("stored_count", 0, CampKeys::From::KeyValueStore), 5);
    CampKeys::DeleteKey("stored_count");
    EXPECT_FALSE(CampKeys::HasKey("stored_count", CampKeys::From::KeyValueStore));
}
