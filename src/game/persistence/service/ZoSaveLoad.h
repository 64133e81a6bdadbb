#pragma once

#include "game/persistence/binary/ZoBinaryWriter.h"
#include "game/persistence/records/SaveRecord.h"
#include "game/persistence/service/ISavedLevel.h"
#include "game/persistence/sync/ZoSyncAction.h"
#include "game/persistence/sync/ZoSyncObject.h"

class SaveData_ADShop;
class SaveData_Activity_FindTreasure;
class SaveData_AutoChooseShop;
class SaveData_BattlePassActivity;
class SaveData_BringEventLevel;
class SaveData_BringHome;
class SaveData_ChestRoom_ADChest;
class SaveData_HomeStats;
class SaveData_Level;
class SaveData_LevelStats;
class SaveData_LevelVersion;
class SaveData_LoginReward;
class SaveData_ObjectDefState;
class SaveData_OwnedMonsters;
class SaveData_PlayerData;
class SaveData_ReturnedPlayer;
class SaveData_Settings;
class SaveData_Tutorial;
class SaveData_UserModalPlayer;
class ZoCloudSaveManager;
class ZoLocalSaveManager;
class SaveData_InnerMetrics;
class SaveData_UserActions;
class SaveData_HomeRewardList;
class SaveData_TumlinsBook;

// Records by file id.
using SaveFiles = OrderedMap<std::string, Shared<IBinarySerialization>>;
// The bytes of legacy files by file id; none for a file that could not be read.
using LegacyFiles = OrderedMap<std::string, std::optional<SaveBytes>>;

// The one way in and out of the named save files. They live in the sync store or, while that is switched off, in one
// legacy file each. A save is on disk when the call returns, unless it is written behind (see `WriteFiles`); a load
// never throws and gives null for a file that is missing, empty or unreadable. Loads read the game state in memory,
// which holds what is written behind as well.
class ZoSaveLoad {
public:
    static constexpr const char* OBJECT_STATES = "_ObjectDefState";
    static constexpr const char* MONSTERS = "_ownedMonsters";
    static constexpr const char* METRICS = "_InnerMetrics";
    static constexpr const char* HOME_STATS = "_homeStats";
    static constexpr const char* BRING_HOME = "_BringHome";
    static constexpr const char* BRING_EVENT_LEVEL = "_BringEventLevel";
    static constexpr const char* HOME_REWARD_LIST = "_HomeRewardList";
    static constexpr const char* PLAYER = "_playerData";
    static constexpr const char* SETTINGS = "_Settings";
    static constexpr const char* TUTORIAL = "Tutorial";
    static constexpr const char* PURCHASE_HISTORY = "PurchaseHistory";
    static constexpr const char* DRAGON_BOOK = "DragonBook";
    static constexpr const char* RETURNED_PLAYER = "ReturnedPlayer";
    static constexpr const char* CAMP = "Level_Home";
    static constexpr const char* UserModalPlayer = "UserModalPlayer";
    static constexpr const char* Activity_BattlePass = "BattlePassActivity";
    static constexpr const char* Activity_DailyChestTask = "DailyChestTask";
    static constexpr const char* Activity_BabyTask_Task = "BabyTaskTask";
    static constexpr const char* Activity_BabyTask_Chapter = "BabyTaskChapter";
    static constexpr const char* Activity_AutoChooseShopPay = "AutoChooseShopPay";
    static constexpr const char* Activity_ChestRoomADChest = "ChestRoomADChest";
    static constexpr const char* Activity_SignInReward = "SignInReward";
    static constexpr const char* Activity_ADShop = "ADShop";
    static constexpr const char* Activity_FindTreasure = "ActivityFindTreasure";
    static constexpr const char* User_Action_Data = "UserActions";

    // The files that a saved game always carries. The first seven are the essential ones, which every full save writes.
    static constexpr std::array coreFiles{MONSTERS,
                                          PLAYER,
                                          TUTORIAL,
                                          OBJECT_STATES,
                                          METRICS,
                                          SETTINGS,
                                          PURCHASE_HISTORY,
                                          HOME_STATS,
                                          BRING_HOME,
                                          DRAGON_BOOK,
                                          Activity_BattlePass,
                                          HOME_REWARD_LIST,
                                          Activity_BabyTask_Task,
                                          Activity_BabyTask_Chapter,
                                          UserModalPlayer,
                                          Activity_SignInReward,
                                          Activity_ADShop,
                                          Activity_ChestRoomADChest,
                                          Activity_FindTreasure};

    static inline Shared<ZoLocalSaveManager> localManager;
    static inline Shared<ZoCloudSaveManager> cloudManager;

    // What the features above answer to the named files, registered at start-up. Before that the creatures' and the
    // tips' records are empty, no level is played or known, and the save of an event level uploads nothing.
    struct Hooks {
        Shared<SaveData_OwnedMonsters> (*creatures)();
        Shared<SaveData_Tutorial> (*tips)();
        // The level being played; null while none is.
        Shared<ISavedLevel> (*activeLevel)();
        // Whether the level being played is the level-versus event's, whose files are kept apart.
        bool (*inVersusLevel)();
        // The levels that the table unlocks with a level.
        std::vector<std::string> (*unlockedBy)(const std::string& levelId);
        // The unlocked levels of the table that were played at least once, in the table's order.
        std::vector<std::string> (*playedLevels)();
        // An event's level whose event is not the one under way.
        bool (*isOldEventLevel)(const std::string& levelId);
        // Sends the documents of the event level being played, after its save.
        void (*uploadEventLevel)();
    };
    static void SetHooks(const Hooks& hooks) { s_hooks = hooks; }

    // Any file.
    static void Save(const SaveFiles& files);
    static void Save(const Shared<IBinarySerialization>& record, const std::string& fileId);
    // Saves, and tells whether every file reached the disk. Without `toDisk` the sync store enciphers and writes the
    // files behind, on its writer's thread, and the answer tells only whether it took them; a failure to write them
    // stops the store on a later frame. The balance mirror follows once they are on disk.
    static bool WriteFiles(const SaveFiles& files, bool toDisk = true);
    // Writes the whole save set, built once from live state (see SaveSet.h), with the files of `given` (records of
    // the set that stand for the fresh ones, and files beside it); false while it is not live.
    static bool WriteSet(bool toDisk = true, const SaveFiles& given = {});
    // Waits until every save made so far is on disk, and tells whether it got there.
    static bool WaitForDisk();
    template <class T>
    static Shared<T> Load(const std::string& fileId) {
        auto record = MakeShared<T>();
        return LoadInto(*record, fileId) ? record : Shared<T>();
    }
    template <class T>
    static Shared<T> Deserialize(const SaveBytes& bytes) {
        auto record = MakeShared<T>();
        return DeserializeInto(*record, bytes) ? record : Shared<T>();
    }
    static std::optional<SaveBytes> Serialize(const Shared<IBinarySerialization>& record);
    static bool HasGameData(const std::string& levelId);
    static bool HasGameData_PKLevel(const std::string& levelId);
    static void ClearGameData(const std::string& fileId);
    // Clears a file even when it is protected.
    static void ForceDeleteCorruptedFile(const std::string& levelId);

    // Several files at once.
    static SaveFiles GetEssentialSaveObjects();
    static void SaveLevel(const Shared<ISavedLevel>& level);
    static void SaveCamp(const Shared<ISavedLevel>& camp, bool upload = false);
    static void AutoSaveLevel();
    static void AutoSaveLevel_PKLevel();
    static void ClearAllCache();

    // Levels.
    static std::string GetLevelFileName(const std::string& levelId) { return levelId; }
    static std::string GetLevelStatsFileName(const std::string& levelId) { return levelId + "_stats"; }
    static std::string GetCampStatsFileName(const std::string& = "") { return HOME_STATS; }
    static void SaveLevelData(const Shared<SaveData_Level>& data, const std::string& levelId);
    static Shared<SaveData_Level> LoadLevelData(const std::string& levelId);
    static Shared<SaveData_Level> LoadLevelData_ForPKLevel(const std::string& levelId);
    static Shared<SaveData_LevelVersion> LoadLevelVersion(const std::string& levelId);
    static void ClearLevelData(const std::string& levelId);
    static void ClearLevelData_ForPKLevel(const std::string& levelId);
    static void SaveLevelStats(const Shared<SaveData_LevelStats>& data, const std::string& levelId);
    static Shared<SaveData_LevelStats> LoadLevelStats(const std::string& levelId);
    static Shared<SaveData_LevelStats> LoadLevelStats_PKLevel(const std::string& levelId);
    static void SaveHomeStats(const std::string& levelId, const Shared<SaveData_HomeStats>& data);
    static Shared<SaveData_HomeStats> LoadHomeStats(const std::string& levelId = "");

    // The named files. The trailing flags of the saves have no effect.
    static void SavePlayerData(const Shared<SaveData_PlayerData>& data, bool cmdSave = false);
    // The mirrored balances replace the record's, except in a reload whose record is sound.
    static Shared<SaveData_PlayerData> LoadPlayerData(bool reloadData = false);
    static void SaveMonsters(const Shared<SaveData_OwnedMonsters>& data, bool cmdSave = false);
    static Shared<SaveData_OwnedMonsters> LoadMonsters();
    static void SaveTutorial(const Shared<SaveData_Tutorial>& data, bool cmdSave = false);
    static Shared<SaveData_Tutorial> LoadTutorial();
    static void ClearTutorialData() { ClearGameData(TUTORIAL); }
    static void SaveObjectStates(const Shared<SaveData_ObjectDefState>& data, bool cmdSave = false);
    static Shared<SaveData_ObjectDefState> LoadObjectStates();
    static void SaveMetrics(const Shared<SaveData_InnerMetrics>& data);
    static Shared<SaveData_InnerMetrics> LoadMetrics();
    static void SaveSettings(const Shared<SaveData_Settings>& data);
    static Shared<SaveData_Settings> LoadSettings();
    static void LoadPurchaseHistory();
    static void SaveBringHomeData(const Shared<SaveData_BringHome>& data);
    static Shared<SaveData_BringHome> LoadBringHomeData();
    static void ClearBringHomeData() { ClearGameData(BRING_HOME); }
    static void SaveBringEventLevel(const Shared<SaveData_BringEventLevel>& data);
    static Shared<SaveData_BringEventLevel> LoadBringEventLevelData();
    static void SaveDragonBook(const Shared<SaveData_TumlinsBook>& data);
    static Shared<SaveData_TumlinsBook> LoadDragonBook();
    static void SaveHomeRewardListData(const Shared<SaveData_HomeRewardList>& data);
    static Shared<SaveData_HomeRewardList> LoadHomeRewardListData();
    static void ClearHomeRewardListData() { ClearGameData(HOME_REWARD_LIST); }
    static void SaveBattlePassActivity(const Shared<SaveData_BattlePassActivity>& data);
    static Shared<SaveData_BattlePassActivity> LoadBattlePassActivity();
    static void ClearBattlePassActivity() { ClearGameData(Activity_BattlePass); }
    static void SaveUserModalPlayer(const Shared<SaveData_UserModalPlayer>& data);
    static Shared<SaveData_UserModalPlayer> LoadUserModalPlayer();
    static void SaveLoginReward(const Shared<SaveData_LoginReward>& data);
    static Shared<SaveData_LoginReward> LoadLoginReward();
    static void SaveADShop(const Shared<SaveData_ADShop>& data);
    static Shared<SaveData_ADShop> LoadADShop();
    static void SaveChestRoomADChest(const Shared<SaveData_ChestRoom_ADChest>& data);
    static Shared<SaveData_ChestRoom_ADChest> LoadChestRoomADChest();
    static void SaveActivityFindTreasureData(const Shared<SaveData_Activity_FindTreasure>& data);
    static Shared<SaveData_Activity_FindTreasure> LoadActivityFindTreasureData();
    static void ClearActivityFindTreasureData() { ClearGameData(Activity_FindTreasure); }
    static void SetLocalUserAction(const Shared<SaveData_UserActions>& data);
    static Shared<SaveData_UserActions> GetLocalUserAction();
    static void SaveReturnedPlayer(const Shared<SaveData_ReturnedPlayer>& data);
    static Shared<SaveData_ReturnedPlayer> LoadReturnedPlayer();
    static void SaveAutoChooseShopPay(const Shared<SaveData_AutoChooseShop>& data);
    static Shared<SaveData_AutoChooseShop> LoadAutoChooseShopPay();
    static void ClearDailyActivity() { ClearGameData(Activity_DailyChestTask); }
    // A new, empty record of the type that the file holds.
    static Shared<IBinarySerialization> GetDataType(const std::string& fileId);

    // Migration of legacy files, and writes whose caller needs the result. Completions are always called, once.
    static bool IsMigrated();
    static bool HasDbFile();
    static int GetBinaryFileCount();
    static void MigrateAllSaveFilesToSyncManager(Action<bool> completion);
    static void MigrateSaveDataToSyncManager(const LegacyFiles& saveData, Action<bool> completion);
    static SyncFiles DeserializeSaveDataIntoSyncObjects(const LegacyFiles& saveData);
    static void SaveAllSyncObjects(const SyncFiles& files, Action<bool> completion);
    static void SaveAllSyncObjects(const SaveFiles& files, Action<bool> completion);
    // Makes these files the whole save, or changes nothing and answers false. What waited to be written with the area
    // being played goes with the save it replaces.
    static bool ReplaceAllSaveFiles(const SyncFiles& files);

    // The saved-game map: a JSON object from file id to the Base64 of the gzip of the file's JSON.
    static Json GetGoogleSaveJsonData();
    static bool ReplaceLocalBinarySaveFilesWithCloudData(const std::string& cloudJson, Action<bool> completion);
    static std::optional<std::string> Compress(const std::string& text);
    static std::optional<std::string> Decompress(const SaveBytes& bytes);
    static bool IsGZipped(const SaveBytes& bytes);
    // Saves what is being played, so that the files are current.
    static void SaveCurrentArea();
    // A file's tree in whichever storage is in use; empty when there is none.
    static ZoSyncObject GetFileTree(const std::string& fileId);
    // The file's JSON text, as `GetFileTree(fileId).WriteToJson()` gives it; a file held as text is not read.
    static std::string GetFileJson(const std::string& fileId);

    static std::string ConvertJsonString(const std::string& json);
    static void PrintSaveDataToFile(const std::string& key, const std::string& json);

    using FileIds = std::set<std::string>;
    static FileIds ExtractOldEvents(const FileIds& ids);
    static FileIds DiscardOldEvents(const FileIds& ids);
    static FileIds ExtractCamp(const FileIds&) { return {CAMP}; }
    static FileIds ExtractCoreFiles(const FileIds& ids);
    static bool HasCamp(const FileIds& ids) { return ids.contains(CAMP); }
    static bool HasCoreFiles(const FileIds& ids) { return !ExtractCoreFiles(ids).empty(); }

private:
    // A write of the essential files that waits for the disk, which only the moments that must flush reach: a change
    // of area, pause and quit (`Game`). A step of play, a store's purchase among them, asks for the set's save
    // (`SaveSet::Request(0)`) instead, which is written once the step has made all of its changes; a write of its own
    // in the middle of a step would reach the disk without what the step does after.
    static void SaveEssentials();
    friend class Game;

    static inline Hooks s_hooks{};
    // Names the answers above as needed by every full start-up.
    static const bool s_hooksNeeded;
    static bool LoadInto(IBinarySerialization& record, const std::string& fileId);
    static bool DeserializeInto(IBinarySerialization& record, const SaveBytes& bytes);
};
