/*
 * Moves the tower's state between the running game and the player's cloud documents: one for the
 * common state, one per slot for its level save. On the way out, SendCloudMapData picks the
 * documents, and their content is built from TumlinsTowerSystem; two static force flags allow this
 * outside a tower level. On the way back, OnSync hands level saves to the sync files and
 * SaveCloudDataToLocal writes the stored keys. The tower document has to be restored before the
 * maps, which are checked against its reset date. Slots count from 0 in memory and from 1 in
 * document keys.
 */
#include "game/events/maps/TumlinsTowerCloud.h"

#include "game/backend/ServerManager.h"
#include "game/core/play/PlayState.h"
#include "game/events/maps/TumlinsTowerSystem.h"
#include "game/level/Level.h"
#include "game/persistence/records/level/SaveData_Level.h"
#include "game/persistence/stores/MMUtils.h"

namespace {

std::string TowerCloudText(const Json& value) {
    // Brings native and text values to one form, so that one parser serves both: 3 and "3" both
    // give "3", and null gives an empty text.
    return value.IsString() ? value.AsString() : value.IsNull() ? "" : value.Dump();
}

// A level save kept in a document, as "maplevelid_<n>" and "map_<n>"; none when either is missing or unreadable.
void AddTowerLevelSave(const Json& document, int number, SyncFiles& files) {
    const std::string levelID = TowerCloudText(document[Concat("maplevelid_", number)]);
    const Json& map = document[Concat("map_", number)];
    if (levelID.empty() || map.IsNull())
        return;
    // The save may be held as an object or as the JSON text of one. Text that doesn't parse, or
    // holds something other than an object, adds nothing.
    const std::optional<Json> save = map.IsString() ? Json::TryParse(map.AsString()) : std::optional<Json>(map);
    if (!save || !save->IsObject())
        return;
    Log::Guard("restoring the tower level " + levelID, [&] {
        // What reaches the files is Export's form of the parsed save, not the raw cloud value, and
        // it is filed under the level id, not the slot number.
        if (const Shared<SaveData_Level> level = SaveData_Level::Parse(*save))
            files.Set(levelID, level->Export());
    });
}

bool InAnyTowerLevel() {
    return TumlinsTowerSystem::Instance()->IsInTumlinsTowerLevel(PlayState::CurrentLevelID());
}

} // namespace

Json TumlinsTower_Level::GetLocalData() {
    const auto tower = TumlinsTowerSystem::Instance();
    // Nothing is built before the tower's reset has finished, even when forced. The flag is
    // cleared below this check, so a forced send asked for too early stays pending.
    if (!tower->IsInitFinish_ResetData || (!needForceSendCommonData && !InAnyTowerLevel()))
        return {};
    needForceSendCommonData = false;
    Json document = Json::Object();
    document.Set("version", TumlinsTowerSystem::tumlinsTowerVersion);
    document.Set("is_open", tower->IsOpen);
    document.Set("reset_date", tower->EventResetDate.ToString("o"));
    // Slot index 0 becomes "level_1". A slot without a record gets no key, and on restore
    // SaveCloudDataToLocal then leaves that slot's stored record alone.
    for (int n = 1; n <= TumlinsTowerSystem::kLevelCount; ++n)
        if (const auto& record = tower->saveDataDict[n - 1])
            document.Set(Concat("level_", n), record->ToJson());
    document.Set("max_unlock", tower->maxUnlockLevelNumber);
    document.Set("need_show_unlock", tower->needShowUnlock);
    return document;
}

std::string TumlinsTower_Level::RestoredResetDate() const {
    return m_cloudData.IsObject() ? TowerCloudText(m_cloudData["reset_date"]) : "";
}

void TumlinsTower_Level::OnSync(SyncFiles& files) const {
    if (!m_cloudData.IsObject())
        return;
    for (int n = 1; n <= TumlinsTowerSystem::kLevelCount; ++n)
        AddTowerLevelSave(m_cloudData, n, files);
}

void TumlinsTower_Level::SaveCloudDataToLocal() {
    const Json& document = m_cloudData;
    // Returns before anything is written, so a player without a cloud document keeps the local
    // state.
    if (!document.IsObject() || document.Size() == 0)
        return;
    try {
        // Numbers and flags are written only if they parse; a missing or malformed one leaves the
        // local key as it is.
        if (const auto version = Parse::Int(TowerCloudText(document["version"])))
            MMUtils::SetInt("TumlinsTower_Version", *version);
        if (const auto open = Parse::Bool(TowerCloudText(document["is_open"])))
            MMUtils::SetBool("TumlinsTower_IsOpen", *open);
        if (document.Has("reset_date"))
            MMUtils::SetString("TumlinsTower_ResetDate", TowerCloudText(document["reset_date"]));
        for (int n = 1; n <= TumlinsTowerSystem::kLevelCount; ++n) {
            const Json& record = document[Concat("level_", n)];
            if (!record.IsNull())
                MMUtils::SetString(Concat(TumlinsTowerSystem::kLevelKeyPrefix, n),
                                   record.IsString() ? record.AsString() : record.Dump());
        }
        if (const auto max = Parse::Int(TowerCloudText(document["max_unlock"])))
            MMUtils::SetInt("TumlinsTower_MaxUnlockLevel", *max);
        if (const auto pending = Parse::Bool(TowerCloudText(document["need_show_unlock"])))
            MMUtils::SetBool("TumlinsTower_NeedShowUnlock", *pending);
    } catch (const std::exception& e) {
        Log::Error(Concat("TumlinsTower SaveCloudDataToLocal error: ", e.what()));
    }
    // Also runs after an exception: keys written before it stay written, and cached stars may no
    // longer match them.
    TumlinsTowerSystem::Instance()->ClearGetStarCache();
}

std::string TumlinsTower_MapDocument::GetMessageName() const {
    return Concat(TumlinsTower_Map::CollectionName_Prefix, m_mapIndex + 1);
}

Json TumlinsTower_MapDocument::GetLocalData() {
    return TumlinsTower_Map::GetLocalDataJson(m_mapIndex);
}

void TumlinsTower_MapDocument::OnSync(SyncFiles& files) const {
    if (!m_cloudData.IsObject() || m_cloudData.Size() == 0)
        return;
    // A map of another season than the restored tower brings back nothing.
    const auto restored = DateTimeOffset::TryParse(TumlinsTower_Level::Instance()->RestoredResetDate());
    // Compared as points in time, not as text. If no tower document was restored, its date is
    // empty and doesn't parse, so the map is dropped.
    const auto own = DateTimeOffset::TryParse(TowerCloudText(m_cloudData["reset_date"]));
    if (!restored || !own || *restored == DateTimeOffset::MinValue() || *restored != *own)
        return;
    AddTowerLevelSave(m_cloudData, m_mapIndex + 1, files);
    TumlinsTowerSystem::Instance()->ClearGetStarCache();
}

Ref<TumlinsTower_MapDocument> TumlinsTower_Map::Document(int mapIndex) {
    // Built on the first call and kept until the program ends, so the returned pointers stay
    // valid. Raising kLevelCount needs more entries here, since the class has no default
    // constructor.
    static std::array<TumlinsTower_MapDocument, TumlinsTowerSystem::kLevelCount> documents = {
        TumlinsTower_MapDocument(0), TumlinsTower_MapDocument(1),  TumlinsTower_MapDocument(2),
        TumlinsTower_MapDocument(3), TumlinsTower_MapDocument(4),  TumlinsTower_MapDocument(5),
        TumlinsTower_MapDocument(6), TumlinsTower_MapDocument(7),  TumlinsTower_MapDocument(8),
        TumlinsTower_MapDocument(9), TumlinsTower_MapDocument(10), TumlinsTower_MapDocument(11)};
    if (mapIndex < 0 || mapIndex >= TumlinsTowerSystem::kLevelCount)
        return nullptr;
    return &documents[mapIndex];
}

// The tower's documents, which a restore reads back, copy its levels and claims: they follow the save that holds them.
void TumlinsTower_Map::SendData(int mapIndex) {
    if (const auto document = Document(mapIndex))
        document->SendAfterSave();
}

Json TumlinsTower_Map::GetLocalDataJson(int mapIndex) {
    const auto tower = TumlinsTowerSystem::Instance();
    if (mapIndex < 0 || mapIndex >= TumlinsTowerSystem::kLevelCount || !tower->IsInitFinish_ResetData)
        return {};
    if (!needForceSendLevelData && !InAnyTowerLevel())
        return {};
    // One flag serves all the map documents and is used up by the first one built, which is why
    // SendCloudMapData raises it again for each slot.
    needForceSendLevelData = false;
    const int number = mapIndex + 1;
    Json document = Json::Object();
    document.Set("version", TumlinsTowerSystem::tumlinsTowerVersion);
    document.Set("reset_date", tower->EventResetDate.ToString("o"));
    if (const auto& record = tower->saveDataDict[mapIndex]) {
        document.Set(Concat("maplevelid_", number), record->levelID);
        Json map = "";
        Log::Guard("sending the tower level " + record->levelID, [&] {
            if (!record->levelID.empty())
                if (const Shared<SaveData_Level> save = Level::LoadSaveFileWithID(record->levelID))
                    map = save->GetMessage();
        });
        // Set even when no save was loaded; the value is then an empty text.
        document.Set(Concat("map_", number), map);
    }
    return document;
}

void TumlinsTowerSystem::SendCloudMapData() {
    if (!IsInitFinish_ResetData || !ServerManager::IsCanSend())
        return;
    // Asked only after the checks above: the question gives true once, and asking it while sending
    // is impossible would use up the full send.
    if (NeedSendAllDataToCloud()) {
        for (int i = 0; i < kLevelCount; ++i) {
            if (!saveDataDict[i])
                continue;
            TumlinsTower_Map::needForceSendLevelData = true;
            TumlinsTower_Map::SendData(i);
        }
        TumlinsTower_Level::needForceSendCommonData = true;
        TumlinsTower_Level::Instance()->SendAfterSave();
        return;
    }
    Shared<TumlinsTowerShowLevel> slot;
    if (IsInTumlinsTowerLevel(PlayState::CurrentLevelID(), slot))
        TumlinsTower_Map::SendData(slot->levelIndex);
}

bool TumlinsTowerSystem::NeedSendAllDataToCloud() {
    // The first call in a run sets the flag and goes on to the stored key; later calls stop here.
    // The stored key makes later runs answer false too.
    if (std::exchange(hasCheckSendAllOnce, true))
        return false;
    if (MMUtils::HasKey(kSendAllKey))
        return false;
    MMUtils::SetBool(kSendAllKey, true);
    return true;
}
