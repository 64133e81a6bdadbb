/*
 * Builds two of the player's cloud documents from the live game and gives them back in a restore.
 * The backup carries the save files and, beside them, stream forms of some records; OnSync reads
 * the files first and fills gaps from the streams. The other document carries store keys, number
 * marks, tutorials, tree progress and single entries, and SaveCloudDataToLocal writes the single
 * entries last so that they win over the keys. Both reach the features through one shared set of
 * function pointers. Tutorials are only set aside in a restore and wait for RestoreTutorials.
 */
#include "game/backend/documents/Player_Backup.h"

#include "game/backend/ServerUtils.h"
#include "game/backend/documents/LevelDocuments.h"
#include "game/core/debug/DebugSetting.h"
#include "game/core/services/ZoServices.h"
#include "game/persistence/records/SaveRecord.h"
#include "game/persistence/records/files/FeatureRecords.h"
#include "game/persistence/records/files/SaveData_BattlePassActivity.h"
#include "game/persistence/records/objects/SaveData_OwnedMonsters.h"
#include "game/persistence/service/ZoCloudSaveManager.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/persistence/stores/IPersistencyService.h"
#include "game/persistence/stores/MMHelper.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/persistence/stores/PlayerKeys.h"
#include "game/persistence/sync/ZoSyncObject.h"

namespace {

constexpr const char* kFilesEntry = "files";

struct StreamEntry {
    const char* name;
    const char* fileId;
};

// GetLocalData and OnSync both walk this table. A new row needs a record under its file id in
// GetLocalData, where At looks it up. The names stand in documents already uploaded, so a renamed
// one would no longer be found there.
constexpr StreamEntry kStreamEntries[] = {
    {"player", ZoSaveLoad::PLAYER},           {"monsters", ZoSaveLoad::MONSTERS},
    {"objectDef", ZoSaveLoad::OBJECT_STATES}, {"Tutorial", ZoSaveLoad::TUTORIAL},
    {"inner", ZoSaveLoad::METRICS},           {"SignInReward", ZoSaveLoad::Activity_SignInReward},
    {"BP", ZoSaveLoad::Activity_BattlePass},
};

// Fills a blank record of the type that belongs to the file id from the stream, then exports it in
// the form of a save file. A stream that cannot be read throws, which ends OnSync instead of
// passing on a half-filled record.
ZoSyncObject FileFromStream(const StreamEntry& entry, const std::string& stream) {
    Shared<IBinarySerialization> record = ZoSaveLoad::GetDataType(entry.fileId);
    // The creatures' record is made anew for CAMP, in step with GetLocalData, which fills this
    // entry with the camp's creatures.
    if (record.As<SaveData_OwnedMonsters>())
        record = MakeShared<SaveData_OwnedMonsters>(ZoSaveLoad::CAMP);
    if (!MMUtils::InitFromStream(record.As<IMMKVByteStream>(), stream))
        throw Error(Concat("The backup's entry ", entry.name, " is damaged"));
    // Exporting a player record rewrites the mirror, and the restore may still fail.
    const MMHelper::BalanceMirror mirror = MMHelper::ReadBalanceMirror();
    ZoSyncObject file = record.As<ISyncObject>()->Export();
    MMHelper::WriteBalanceMirror(mirror);
    return file;
}

// The timed merge event's record and the crawl tower's run travel as entries of their own, under their keys.
struct ActivityEntry {
    const char* key;
    PlayerKeys::Kind kind;
};

// A key names both the value in the store and the member of the document. The kind chooses getter
// and setter, so it must match the type under which the game stores that key.
constexpr ActivityEntry kActivityEntries[] = {
    {"crazymerge_data", PlayerKeys::Kind::String},
    {"WonderLand_CoinNum", PlayerKeys::Kind::Int},
    {"WonderLand_NowFloorNum", PlayerKeys::Kind::Int},
    {"WonderLand_BadChooseNum", PlayerKeys::Kind::Int},
    {"WonderLand_AlreadyChooseIndex", PlayerKeys::Kind::Int},
    {"WonderLand_LastPlayDate", PlayerKeys::Kind::String},
    {"WonderLand_FloorDic", PlayerKeys::Kind::String},
    {"WonderLand_IsWaitPay", PlayerKeys::Kind::Bool},
    {"WonderLand_SafeLevelNum", PlayerKeys::Kind::Int},
    {"WonderLand_IsWaitRecover", PlayerKeys::Kind::Bool},
    {"WonderLand_isHaveContinued", PlayerKeys::Kind::Bool},
    {"WonderLand_guideNum", PlayerKeys::Kind::Int},
    {"WonderLand_haveOpenTip", PlayerKeys::Kind::Bool},
};

Json ReadActivityEntry(const ActivityEntry& entry) {
    switch (entry.kind) {
    case PlayerKeys::Kind::Int: return MMUtils::GetInt(entry.key);
    case PlayerKeys::Kind::Bool: return MMUtils::GetBool(entry.key);
    case PlayerKeys::Kind::Long:
    case PlayerKeys::Kind::String: break;
    }
    return MMUtils::GetString(entry.key);
}

// A value of another kind than the entry's is left out rather than read as something else.
void WriteActivityEntry(const ActivityEntry& entry, const Json& value) {
    if (entry.kind == PlayerKeys::Kind::Int && value.IsNumber())
        MMUtils::SetInt(entry.key, value.AsInt());
    else if (entry.kind == PlayerKeys::Kind::Bool && value.IsBool())
        MMUtils::SetBool(entry.key, value.AsBool());
    else if (entry.kind == PlayerKeys::Kind::String && value.IsString())
        MMUtils::SetString(entry.key, value.AsString());
    else
        DebugSetting::LogError(Concat("The other activity data holds ", entry.key, " in a form it cannot take"));
}

// Starts out with null pointers, so each use below tests its hook first.
PlayerDocumentHooks s_playerHooks{};

} // namespace

// Replaces the whole set: a member left null in `hooks` also drops the one registered before.
void PlayerDocumentHooks::Set(const PlayerDocumentHooks& hooks) {
    s_playerHooks = hooks;
}

Json Player_Backup::GetLocalData() {
    Json document = Json::Object({{kFilesEntry, ZoSaveLoad::GetGoogleSaveJsonData()}});
    SaveFiles records = ZoSaveLoad::GetEssentialSaveObjects();
    // These three are set by hand on top of the essential records. Without a battle pass hook a
    // blank record stands in, so that the loop below still finds one under that file id.
    records.Set(ZoSaveLoad::MONSTERS, Level_Home::CampCreatures());
    records.Set(ZoSaveLoad::Activity_SignInReward, ZoSaveLoad::LoadLoginReward());
    records.Set(ZoSaveLoad::Activity_BattlePass, s_playerHooks.battlePassRecord
                                                     ? s_playerHooks.battlePassRecord()
                                                     : MakeShared<SaveData_BattlePassActivity>());
    for (const StreamEntry& entry : kStreamEntries)
        ServerUtils::SendString(document, entry.name,
                                MMUtils::GetSaveStream(records.At(entry.fileId).As<IMMKVByteStream>()));
    return document;
}

void Player_Backup::OnSync(SyncFiles& files) const {
    // A document without readable save files leaves `files` as it came, and the streams below then
    // supply what they can.
    if (const auto saveMap = ZoCloudSaveManager::DeserializeSaveString(m_cloudData[kFilesEntry].ToString())) {
        files = ZoCloudSaveManager::ReadFiles(*saveMap);
        // Fewer files than the map has entries means that one could not be read. With 9 entries
        // and 8 files the restore stops here, before a poorer stream could quietly take the lost
        // file's place.
        if (files.Count() != saveMap->Count())
            throw Error("The backup holds a damaged save file");
    }
    for (const StreamEntry& entry : kStreamEntries) {
        // A stream is used only for a file id that is still missing. A record that is in neither
        // form is passed over without an error.
        if (!files.ContainsKey(entry.fileId) && m_cloudData.Has(entry.name))
            files.Set(entry.fileId, FileFromStream(entry, m_cloudData[entry.name].AsString()));
    }
}

Json Player_OtherActivityData::GetLocalData() {
    // The numbers of the settings database are the marks of offers that were made, missed or bought.
    const Shared<IPersistencyService> settings = ZoServices::GetDB();
    Json marks = Json::Object();
    for (const std::string& key : settings->GetKeys()) {
        // Settings of other types are left out, because the restore writes each mark back with
        // SetInt.
        if (std::holds_alternative<int>(settings->Item(key).value()))
            marks.Set(key, settings->GetInt(key));
    }
    Json document =
        Json::Object({{"keys", PlayerKeys::Export()},
                      {"marks", marks},
                      {"tutorials", s_playerHooks.tutorialProgress ? s_playerHooks.tutorialProgress() : Json()}});
    if (s_playerHooks.treeProgress) {
        for (const auto& [member, value] : s_playerHooks.treeProgress().Members())
            document.Set(member, value);
    }
    for (const ActivityEntry& entry : kActivityEntries) {
        // An unset key is left out rather than sent as a default value: its absence is what later
        // tells SaveCloudDataToLocal to delete the key.
        if (MMUtils::HasKey(entry.key))
            document.Set(entry.key, ReadActivityEntry(entry));
    }
    return document;
}

void Player_OtherActivityData::SaveCloudDataToLocal() {
    // Kept for RestoreTutorials, since a reload after this point would end any tutorial taken up
    // now.
    m_restoredTutorials = m_cloudData["tutorials"];
    // The tree's members lie at the top level of the document, so the hook gets all of it.
    if (s_playerHooks.restoreTreeProgress)
        s_playerHooks.restoreTreeProgress(m_cloudData);
    if (m_cloudData.Has("keys")) {
        // The two hooks enclose the swap. By the time the second one runs, the keys are replaced
        // and the marks are persisted.
        if (s_playerHooks.beforeKeysReplaced)
            s_playerHooks.beforeKeysReplaced();
        PlayerKeys::Replace(m_cloudData["keys"]);
        for (const auto& [key, mark] : m_cloudData["marks"].Members())
            ZoServices::GetDB()->SetInt(key, mark.AsInt(), false);
        ZoServices::GetDB()->PersistData();
        if (s_playerHooks.afterKeysReplaced)
            s_playerHooks.afterKeysReplaced();
    }
    // A document written before these entries had their own names holds them among the keys only, which have been
    // written back above.
    for (const ActivityEntry& entry : kActivityEntries) {
        // Runs after the keys are replaced, so an entry's own value overrides the one among them.
        // If the document has WonderLand_CoinNum as 40, 40 is written; if only "keys" has it, the
        // value written above stays; if neither has it, the local key is deleted, so that no part
        // of the local run mixes with the restored one.
        if (m_cloudData.Has(entry.key) && !m_cloudData[entry.key].IsNull())
            WriteActivityEntry(entry, m_cloudData[entry.key]);
        else if (!m_cloudData["keys"].Has(entry.key))
            MMUtils::DeleteKey(entry.key);
    }
}

void Player_OtherActivityData::RestoreTutorials() {
    // Taken and emptied in one step, so a second call finds null and does nothing. A document made
    // without a tutorial hook holds null here too and ends at the same test.
    const Json tutorials = std::exchange(m_restoredTutorials, {});
    if (!tutorials.IsObject())
        return;
    if (s_playerHooks.restoreTutorialProgress)
        s_playerHooks.restoreTutorialProgress(tutorials);
}
