/*
 * Ties each save file name to the record type it holds, and builds the sets of records that are
 * written together. The single-file methods pass a fixed or derived name to `Save`, `Load` or
 * `ClearGameData`, while the level, camp and current-area saves gather several records and hand
 * them to `WriteFiles` in one call. A level's board is kept under its id, its statistics under a
 * name derived from that id, and the versus copies under a prefixed id. Live state comes in
 * through `s_hooks`: `activeLevel` and `inVersusLevel` are called unchecked and must be set before
 * the saves that use them.
 */
#include "game/persistence/service/ZoSaveLoad.h"

#include "game/backend/ServerManager.h"
#include "game/backend/documents/LevelDocuments.h"
#include "game/core/data/UGameFileNames.h"
#include "game/core/debug/DebugSetting.h"
#include "game/core/play/PlayState.h"
#include "game/persistence/records/files/CarriedRecords.h"
#include "game/persistence/records/files/FeatureRecords.h"
#include "game/persistence/records/files/RewardRecords.h"
#include "game/persistence/records/files/SaveData_BattlePassActivity.h"
#include "game/persistence/records/files/SaveData_CampKeys.h"
#include "game/persistence/records/files/SaveData_InnerMetrics.h"
#include "game/persistence/records/files/SaveData_ObjectDefState.h"
#include "game/persistence/records/files/SaveData_PurchaseHistory.h"
#include "game/persistence/records/files/SaveData_ReturnedPlayer.h"
#include "game/persistence/records/files/SaveData_Settings.h"
#include "game/persistence/records/files/SaveData_TumlinsBook.h"
#include "game/persistence/records/files/SaveData_Tutorial.h"
#include "game/persistence/records/files/ScoreRunRecords.h"
#include "game/persistence/records/level/SaveData_Level.h"
#include "game/persistence/records/level/StatsRecords.h"
#include "game/persistence/records/objects/BringHomeRecords.h"
#include "game/persistence/records/objects/SaveData_OwnedMonsters.h"
#include "game/persistence/records/player/SaveData_PlayerData.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/stores/MMHelper.h"
#include "game/persistence/sync/ZoSyncManager.h"
#include "game/services/analytics/InnerMetrics.h"
#include "game/services/analytics/UserDayAction.h"

namespace {

using RecordMaker = Shared<IBinarySerialization> (*)();

// Gives every record type the same plain function signature, so that the table below can hold a
// pointer to each instantiation. No record is made until the pointer is called.
template <class T>
Shared<IBinarySerialization> NewRecord() {
    return MakeShared<T>();
}

// `GetDataType` takes a name that is missing here for a level's file, so a new file with a fixed
// name needs a row, or its bytes would be read as a board. Rows may share a type, as the carried
// records and the two camp key files do.
constexpr std::pair<const char*, RecordMaker> kDataTypes[] = {
    {ZoSaveLoad::OBJECT_STATES, NewRecord<SaveData_ObjectDefState>},
    {ZoSaveLoad::MONSTERS, NewRecord<SaveData_OwnedMonsters>},
    {ZoSaveLoad::METRICS, NewRecord<SaveData_InnerMetrics>},
    {ZoSaveLoad::HOME_STATS, NewRecord<SaveData_HomeStats>},
    {ZoSaveLoad::BRING_HOME, NewRecord<SaveData_BringHome>},
    {ZoSaveLoad::BRING_EVENT_LEVEL, NewRecord<SaveData_BringEventLevel>},
    {ZoSaveLoad::PLAYER, NewRecord<SaveData_PlayerData>},
    {ZoSaveLoad::SETTINGS, NewRecord<SaveData_Settings>},
    {ZoSaveLoad::TUTORIAL, NewRecord<SaveData_Tutorial>},
    {ZoSaveLoad::DRAGON_BOOK, NewRecord<SaveData_TumlinsBook>},
    {ZoSaveLoad::PURCHASE_HISTORY, NewRecord<SaveData_PurchaseHistory>},
    {ZoSaveLoad::Activity_BattlePass, NewRecord<SaveData_BattlePassActivity>},
    {ZoSaveLoad::HOME_REWARD_LIST, NewRecord<SaveData_HomeRewardList>},
    {ZoSaveLoad::UserModalPlayer, NewRecord<SaveData_UserModalPlayer>},
    {ZoSaveLoad::Activity_SignInReward, NewRecord<SaveData_LoginReward>},
    {ZoSaveLoad::Activity_ADShop, NewRecord<SaveData_ADShop>},
    {ZoSaveLoad::Activity_ChestRoomADChest, NewRecord<SaveData_ChestRoom_ADChest>},
    {ZoSaveLoad::Activity_FindTreasure, NewRecord<SaveData_Activity_FindTreasure>},
    {ZoSaveLoad::User_Action_Data, NewRecord<SaveData_UserActions>},
    {ZoSaveLoad::RETURNED_PLAYER, NewRecord<SaveData_ReturnedPlayer>},
    {ZoSaveLoad::Activity_AutoChooseShopPay, NewRecord<SaveData_AutoChooseShop>},
    {ZoSaveLoad::Activity_BabyTask_Task, NewRecord<CarriedRecord>},
    {ZoSaveLoad::Activity_BabyTask_Chapter, NewRecord<CarriedRecord>},
    {ZoSaveLoad::Activity_DailyChestTask, NewRecord<CarriedRecord>},
    {CampKeys::FILE, NewRecord<SaveData_CampKeys>},
    {CampKeys::STAMP_FILE, NewRecord<SaveData_CampKeys>},
};

// The level-versus event keeps its own copies of a level's files.
std::string VersusFileName(const std::string& levelId) {
    // For "Level_1_1" this gives "pklevel_Level_1_1", and the statistics name is then derived from
    // that longer id. Saving, loading, asking and clearing all have to build the name here, or
    // they would miss each other's files.
    return "pklevel_" + levelId;
}

// Joins the essentials with the level's board and statistics, so that the player's progress and
// the level it was made in go into the same `WriteFiles` call. The names come from the level's own
// id.
SaveFiles EssentialsWithLevel(ISavedLevel& level) {
    SaveFiles files = ZoSaveLoad::GetEssentialSaveObjects();
    files.Set(level.SavedLevelId(), level.GetSaveDataObject());
    files.Set(ZoSaveLoad::GetLevelStatsFileName(level.SavedLevelId()), level.GetStatsSaveDataObject());
    return files;
}

// The player and the level's files make the whole set be written, behind play.
void AutoSave(ISavedLevel& level, const std::string& fileId, const Shared<SaveData_LevelStats>& stats) {
    // `fileId` may differ from the level's own id: the versus save passes the prefixed name, which
    // moves both the board and the statistics to the copies and leaves the level's normal files
    // alone. The player is stored under its usual name either way.
    ZoSaveLoad::WriteFiles({{ZoSaveLoad::PLAYER, SaveData_PlayerData::GetSaveDataObject()},
                            {fileId, level.GetSaveDataObject()},
                            {ZoSaveLoad::GetLevelStatsFileName(fileId), stats}},
                           false);
}

// Only reports: a level whose board has no fog map is logged and still returned, so callers must
// be ready for it. A null level or one without board data passes through unlogged. The message
// names the level asked for, which need not be the name of the file that was read.
Shared<SaveData_Level> ReportIncompleteBoard(Shared<SaveData_Level> level, const std::string& levelId) {
    if (level && level->m_boardData && !level->m_boardData->m_fogMapData)
        DebugSetting::LogError("LoadLevelData SaveData_Level Read error!levelId: " + levelId);
    return level;
}

} // namespace

// Makes a new, empty record of the type that the named file holds, ready for a reader to fill. It
// never answers null, because a name that no row matches falls through to one of the two level
// types.
Shared<IBinarySerialization> ZoSaveLoad::GetDataType(const std::string& fileId) {
    for (const auto& [id, newRecord] : kDataTypes) {
        if (fileId == id)
            return newRecord();
    }
    // Reached only after the exact names, so a fixed name that happens to end in "_stats" keeps
    // its own type. Otherwise "Level_1_1_stats" gives level statistics and "Level_1_1" a board.
    return fileId.ends_with("_stats") ? NewRecord<SaveData_LevelStats>() : NewRecord<SaveData_Level>();
}

// The set has the same seven names on every call. Where the hook for the creatures or the tips is
// not set, a newly made record takes the place of the live one.
SaveFiles ZoSaveLoad::GetEssentialSaveObjects() {
    return {
        {MONSTERS, s_hooks.creatures ? s_hooks.creatures() : MakeShared<SaveData_OwnedMonsters>()},
        {PLAYER, SaveData_PlayerData::GetSaveDataObject()},
        {TUTORIAL, s_hooks.tips ? s_hooks.tips() : MakeShared<SaveData_Tutorial>()},
        {OBJECT_STATES, SaveData_ObjectDefState::GetSaveDataObject()},
        {METRICS, InnerMetrics::GetSaveDataObject()},
        {SETTINGS, SaveData_Settings::GetSaveDataObject()},
        {PURCHASE_HISTORY, SaveData_PurchaseHistory::GetSaveDataObject()},
    };
}

void ZoSaveLoad::SaveEssentials() {
    WriteFiles(GetEssentialSaveObjects());
}

// The files are handed over for writing before anything is sent. The upload hook runs only for an
// event level, and only while the server can be sent to and the hook is set.
void ZoSaveLoad::SaveLevel(const Shared<ISavedLevel>& level) {
    WriteFiles(EssentialsWithLevel(*level));
    Level_StatsList::SendLevelID(level->SavedLevelId());
    if (level->IsSavedEventLevel() && ServerManager::IsCanSend() && s_hooks.uploadEventLevel)
        s_hooks.uploadEventLevel();
}

// `upload` decides only whether the level id is sent; the files are written in both cases.
void ZoSaveLoad::SaveCamp(const Shared<ISavedLevel>& camp, bool upload) {
    SaveFiles files = EssentialsWithLevel(*camp);
    // Added to the same set, so that the camp and its home statistics are written by one call and
    // not by two that could be parted.
    files.Set(HOME_STATS, camp->GetHomeStatsSaveDataObject());
    WriteFiles(files);
    if (upload)
        Level_StatsList::SendLevelID(camp->SavedLevelId());
}

// In a home area the active level is taken to be the camp and is saved whole. Anywhere else only
// the essentials are written, and the board of the level being played is not.
void ZoSaveLoad::SaveCurrentArea() {
    if (PlayState::InAHomeArea())
        SaveCamp(s_hooks.activeLevel());
    else
        SaveEssentials();
}

void ZoSaveLoad::AutoSaveLevel() {
    const Shared<ISavedLevel> level = s_hooks.activeLevel();
    AutoSave(*level, level->SavedLevelId(), level->GetStatsSaveDataObject());
}

// Does nothing outside a versus level, so it can be called without asking first.
void ZoSaveLoad::AutoSaveLevel_PKLevel() {
    if (!s_hooks.inVersusLevel())
        return;
    const Shared<ISavedLevel> level = s_hooks.activeLevel();
    const Shared<SaveData_LevelStats> stats = level->GetStatsSaveDataObject();
    // Raised before the write so that the stored statistics already count this exit: 2 becomes 3
    // in the file. Every call in a versus level adds one.
    ++stats->m_timesExitedWithoutEnd;
    AutoSave(*level, VersusFileName(level->SavedLevelId()), stats);
}

// Clears a fixed list of files, then walks the levels that can be unlocked from the first one and
// clears each one's board and statistics. Files that are neither in the list nor reached by the
// walk stay.
void ZoSaveLoad::ClearAllCache() {
    for (const char* fileId : {PLAYER, TUTORIAL, OBJECT_STATES, METRICS, SETTINGS, PURCHASE_HISTORY, HOME_STATS,
                               BRING_HOME, DRAGON_BOOK, Activity_BattlePass, HOME_REWARD_LIST})
        ClearGameData(fileId);

    // Serves as both queue and record of what was seen. If the first level unlocks A and B and
    // both of them unlock C, C is appended once. That is also what ends the walk when levels
    // unlock each other.
    std::vector<std::string> reached{"Level_1_1"};
    // Counts by index and asks for the size anew each round, since the list grows inside the loop
    // and an iterator would be invalidated.
    for (size_t next = 0; next < reached.size(); ++next) {
        // Has to be a copy: appending below may move the list's strings while the id is still in
        // use.
        const std::string levelId = reached[next];
        // The camp's own files are left alone, but the levels that it unlocks are still followed.
        if (levelId != CAMP) {
            ClearLevelData(levelId);
            ClearGameData(GetLevelStatsFileName(levelId));
        }
        if (s_hooks.unlockedBy) {
            for (const std::string& unlocked : s_hooks.unlockedBy(levelId))
                Lists::AddUnique(reached, unlocked);
        }
    }
}

bool ZoSaveLoad::HasGameData_PKLevel(const std::string& levelId) {
    return HasGameData(VersusFileName(levelId));
}

void ZoSaveLoad::SaveLevelData(const Shared<SaveData_Level>& data, const std::string& levelId) {
    Save(data, levelId);
}

// Looks under the current name first and then under the name the level had before. Null means that
// neither gave a level.
Shared<SaveData_Level> ZoSaveLoad::LoadLevelData(const std::string& levelId) {
    Shared<SaveData_Level> level = Load<SaveData_Level>(levelId);
    // Comparing the names saves a second read of the same file for a level that was never renamed.
    if (const std::string oldName = UGameFileNames::Instance()->GetOldName(levelId); !level && oldName != levelId)
        level = Load<SaveData_Level>(oldName);
    return ReportIncompleteBoard(level, levelId);
}

// Versus copies are looked up under the current id only, without the fallback to an old name.
Shared<SaveData_Level> ZoSaveLoad::LoadLevelData_ForPKLevel(const std::string& levelId) {
    return ReportIncompleteBoard(Load<SaveData_Level>(VersusFileName(levelId)), levelId);
}

// Without the sync store only the version record is read from the level's file, and a missing file
// can give null. With the store the whole level is loaded and its version copied out, so the
// answer is never null.
Shared<SaveData_LevelVersion> ZoSaveLoad::LoadLevelVersion(const std::string& levelId) {
    if (!ZoSyncManager::IsEnabled)
        return Load<SaveData_LevelVersion>(levelId);
    const auto head = MakeShared<SaveData_LevelVersion>();
    // When there is no such level, the record keeps the version it was made with.
    if (const Shared<SaveData_Level> level = LoadLevelData(levelId))
        head->version = level->m_mapVersion;
    return head;
}

void ZoSaveLoad::ClearLevelData(const std::string& levelId) {
    ClearGameData(levelId);
}

void ZoSaveLoad::ClearLevelData_ForPKLevel(const std::string& levelId) {
    ClearGameData(VersusFileName(levelId));
}

void ZoSaveLoad::SaveLevelStats(const Shared<SaveData_LevelStats>& data, const std::string& levelId) {
    Save(data, GetLevelStatsFileName(levelId));
}

// Falls back to the level's old name, as the board does, so that the statistics of a renamed level
// are found too. Null means that neither name has them.
Shared<SaveData_LevelStats> ZoSaveLoad::LoadLevelStats(const std::string& levelId) {
    const auto stats = Load<SaveData_LevelStats>(GetLevelStatsFileName(levelId));
    return stats ? stats
                 : Load<SaveData_LevelStats>(GetLevelStatsFileName(UGameFileNames::Instance()->GetOldName(levelId)));
}

Shared<SaveData_LevelStats> ZoSaveLoad::LoadLevelStats_PKLevel(const std::string& levelId) {
    return Load<SaveData_LevelStats>(GetLevelStatsFileName(VersusFileName(levelId)));
}

// The level id is ignored: there is one file of home statistics, whichever area asks.
void ZoSaveLoad::SaveHomeStats(const std::string&, const Shared<SaveData_HomeStats>& data) {
    Save(data, HOME_STATS);
}

Shared<SaveData_HomeStats> ZoSaveLoad::LoadHomeStats(const std::string&) {
    return Load<SaveData_HomeStats>(HOME_STATS);
}

// Goes through `WriteFiles`, as the saves of several records do, and not through `Save` like the
// other records with a file of their own. The flag has no effect.
void ZoSaveLoad::SavePlayerData(const Shared<SaveData_PlayerData>& data, bool) {
    WriteFiles({{PLAYER, data}});
}

// Answers null when no player could be loaded. The steps depend on their order: the camp keys are
// reloaded first, and the times are upgraded before the mirror is checked and the record returned.
Shared<SaveData_PlayerData> ZoSaveLoad::LoadPlayerData(bool reloadData) {
    // The small values of the set come with the player, and the mirror is checked against them.
    CampKeys::Reload();
    const auto data = Load<SaveData_PlayerData>(PLAYER);
    // A legacy file of an older format counts some times in other units, and the next save writes them as they are.
    if (data)
        data->UpgradeTimes();
    // A first load is always checked against the mirror, a reload only when the record reports an
    // error. With `reloadData` true and no error the mirror is left as it is.
    if (data && (!reloadData || data->DataError()))
        MMHelper::VerifiyInitFromData(data);
    return data;
}

// The loaded record is not handed on, so the call counts only for what reading it does. A save
// takes the history from `SaveData_PurchaseHistory::GetSaveDataObject`.
void ZoSaveLoad::LoadPurchaseHistory() {
    Load<SaveData_PurchaseHistory>(PURCHASE_HISTORY);
}

// From here on each saver and its loader use the same name and the same type as the row in
// `kDataTypes`. All three have to change together, or a file would be read as a record it does not
// hold.
void ZoSaveLoad::SaveMonsters(const Shared<SaveData_OwnedMonsters>& data, bool) {
    Save(data, MONSTERS);
}

Shared<SaveData_OwnedMonsters> ZoSaveLoad::LoadMonsters() {
    return Load<SaveData_OwnedMonsters>(MONSTERS);
}

// The flag is accepted and ignored, as in the savers of the monsters and the object states.
void ZoSaveLoad::SaveTutorial(const Shared<SaveData_Tutorial>& data, bool) {
    Save(data, TUTORIAL);
}

Shared<SaveData_Tutorial> ZoSaveLoad::LoadTutorial() {
    return Load<SaveData_Tutorial>(TUTORIAL);
}

void ZoSaveLoad::SaveObjectStates(const Shared<SaveData_ObjectDefState>& data, bool) {
    Save(data, OBJECT_STATES);
}

Shared<SaveData_ObjectDefState> ZoSaveLoad::LoadObjectStates() {
    return Load<SaveData_ObjectDefState>(OBJECT_STATES);
}

void ZoSaveLoad::SaveMetrics(const Shared<SaveData_InnerMetrics>& data) {
    Save(data, METRICS);
}

Shared<SaveData_InnerMetrics> ZoSaveLoad::LoadMetrics() {
    return Load<SaveData_InnerMetrics>(METRICS);
}

void ZoSaveLoad::SaveSettings(const Shared<SaveData_Settings>& data) {
    Save(data, SETTINGS);
}

Shared<SaveData_Settings> ZoSaveLoad::LoadSettings() {
    return Load<SaveData_Settings>(SETTINGS);
}

void ZoSaveLoad::SaveBringHomeData(const Shared<SaveData_BringHome>& data) {
    Save(data, BRING_HOME);
}

Shared<SaveData_BringHome> ZoSaveLoad::LoadBringHomeData() {
    return Load<SaveData_BringHome>(BRING_HOME);
}

void ZoSaveLoad::SaveBringEventLevel(const Shared<SaveData_BringEventLevel>& data) {
    Save(data, BRING_EVENT_LEVEL);
}

Shared<SaveData_BringEventLevel> ZoSaveLoad::LoadBringEventLevelData() {
    return Load<SaveData_BringEventLevel>(BRING_EVENT_LEVEL);
}

void ZoSaveLoad::SaveDragonBook(const Shared<SaveData_TumlinsBook>& data) {
    Save(data, DRAGON_BOOK);
}

Shared<SaveData_TumlinsBook> ZoSaveLoad::LoadDragonBook() {
    return Load<SaveData_TumlinsBook>(DRAGON_BOOK);
}

void ZoSaveLoad::SaveHomeRewardListData(const Shared<SaveData_HomeRewardList>& data) {
    Save(data, HOME_REWARD_LIST);
}

Shared<SaveData_HomeRewardList> ZoSaveLoad::LoadHomeRewardListData() {
    return Load<SaveData_HomeRewardList>(HOME_REWARD_LIST);
}

void ZoSaveLoad::SaveBattlePassActivity(const Shared<SaveData_BattlePassActivity>& data) {
    Save(data, Activity_BattlePass);
}

Shared<SaveData_BattlePassActivity> ZoSaveLoad::LoadBattlePassActivity() {
    return Load<SaveData_BattlePassActivity>(Activity_BattlePass);
}

void ZoSaveLoad::SaveUserModalPlayer(const Shared<SaveData_UserModalPlayer>& data) {
    Save(data, UserModalPlayer);
}

Shared<SaveData_UserModalPlayer> ZoSaveLoad::LoadUserModalPlayer() {
    return Load<SaveData_UserModalPlayer>(UserModalPlayer);
}

void ZoSaveLoad::SaveLoginReward(const Shared<SaveData_LoginReward>& data) {
    Save(data, Activity_SignInReward);
}

Shared<SaveData_LoginReward> ZoSaveLoad::LoadLoginReward() {
    return Load<SaveData_LoginReward>(Activity_SignInReward);
}

void ZoSaveLoad::SaveADShop(const Shared<SaveData_ADShop>& data) {
    Save(data, Activity_ADShop);
}

Shared<SaveData_ADShop> ZoSaveLoad::LoadADShop() {
    return Load<SaveData_ADShop>(Activity_ADShop);
}

void ZoSaveLoad::SaveChestRoomADChest(const Shared<SaveData_ChestRoom_ADChest>& data) {
    Save(data, Activity_ChestRoomADChest);
}

Shared<SaveData_ChestRoom_ADChest> ZoSaveLoad::LoadChestRoomADChest() {
    return Load<SaveData_ChestRoom_ADChest>(Activity_ChestRoomADChest);
}

void ZoSaveLoad::SaveActivityFindTreasureData(const Shared<SaveData_Activity_FindTreasure>& data) {
    Save(data, Activity_FindTreasure);
}

Shared<SaveData_Activity_FindTreasure> ZoSaveLoad::LoadActivityFindTreasureData() {
    return Load<SaveData_Activity_FindTreasure>(Activity_FindTreasure);
}

void ZoSaveLoad::SetLocalUserAction(const Shared<SaveData_UserActions>& data) {
    Save(data, User_Action_Data);
}

Shared<SaveData_UserActions> ZoSaveLoad::GetLocalUserAction() {
    return Load<SaveData_UserActions>(User_Action_Data);
}

void ZoSaveLoad::SaveReturnedPlayer(const Shared<SaveData_ReturnedPlayer>& data) {
    Save(data, RETURNED_PLAYER);
}

Shared<SaveData_ReturnedPlayer> ZoSaveLoad::LoadReturnedPlayer() {
    return Load<SaveData_ReturnedPlayer>(RETURNED_PLAYER);
}

void ZoSaveLoad::SaveAutoChooseShopPay(const Shared<SaveData_AutoChooseShop>& data) {
    Save(data, Activity_AutoChooseShopPay);
}

Shared<SaveData_AutoChooseShop> ZoSaveLoad::LoadAutoChooseShopPay() {
    return Load<SaveData_AutoChooseShop>(Activity_AutoChooseShopPay);
}
