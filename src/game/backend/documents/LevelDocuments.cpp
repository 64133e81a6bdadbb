/*
 * Builds the cloud documents of the camp, the level statistics, the owned creatures and the events
 * from live records, and turns some of them back into save files on a restore. What the features
 * above know arrives through one set of hooks, each tested before it is called, so the documents
 * also work before registration. GetLocalData gives a whole document, while the Send methods pass
 * on single members as they change. On a restore, the OnSync methods that take a file set add to
 * it what they can read from m_cloudData. Progress of an event goes through SendEventMember, which
 * remembers what it sent in order to leave out repeats.
 */
#include "game/backend/documents/LevelDocuments.h"

#include "game/backend/ServerManager.h"
#include "game/core/patterns/Singleton.h"
#include "game/core/play/PlayState.h"
#include "game/persistence/records/level/SaveData_Level.h"
#include "game/persistence/records/level/StatsRecords.h"
#include "game/persistence/records/objects/SaveData_DrawnObject.h"
#include "game/persistence/records/objects/SaveData_OwnedMonsters.h"
#include "game/persistence/records/player/SaveData_Event.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/persistence/stores/ZoJson.h"

namespace {

constexpr const char* kPremiumLandCheckedKey = "check_premiumLand5";
constexpr const char* kCampCreaturesEntry = "mk_monsters";

LevelDocumentHooks s_levelHooks{};

Shared<SaveData_Level> RecordOfPlayedLevel() {
    return s_levelHooks.playedLevelRecord ? s_levelHooks.playedLevelRecord() : nullptr;
}

Shared<SaveData_LevelStats> StatsOfLevel(const std::string& levelId) {
    return s_levelHooks.levelStats ? s_levelHooks.levelStats(levelId) : nullptr;
}

// Gives an empty record, not null, before registration, since Owner_Monster::GetLocalData uses the
// result unchecked.
Shared<SaveData_OwnedMonsters> OwnedCreatureRecords() {
    return s_levelHooks.ownedCreatures ? s_levelHooks.ownedCreatures() : MakeShared<SaveData_OwnedMonsters>();
}

} // namespace

// The value is a static that outlives a world, so it is put back to 0, "unknown", by hand;
// otherwise the next world would start with the power of the last one.
AT_START_UP(Engine::OnWorldEnd([] { Level_Home::server_homeTumlinsPower = 0; }));

void LevelDocumentHooks::Set(const LevelDocumentHooks& hooks) {
    s_levelHooks = hooks;
}

bool Level_Home::LoadCheck_PremiumLand5() {
    return CampKeys::GetBool(kPremiumLandCheckedKey, false, CampKeys::From::KeyValueStore);
}

void Level_Home::SaveCheck_PremiumLand5(bool value) {
    CampKeys::SetBool(kPremiumLandCheckedKey, value);
}

Shared<SaveData_OwnedMonsters> Level_Home::CampCreatures() {
    const auto creatures = MakeShared<SaveData_OwnedMonsters>(ZoSaveLoad::CAMP);
    creatures->GetOwnedMonsterLevelList();
    return creatures;
}

Json Level_Home::GetLocalData() {
    // Played, the camp is told from its objects, which hold what was saved last and anything since: reading its
    // file would take a tree some five times the size of its text, on top of the scene.
    const bool played = PlayState::CurrentLevelID() == ZoSaveLoad::CAMP &&
                        PlayState::GameState == GameStateID::InLevel && !PlayState::IsChangingScenes;
    const Shared<SaveData_Level> camp = played ? RecordOfPlayedLevel() : ZoSaveLoad::LoadLevelData(ZoSaveLoad::CAMP);
    if (!camp)
        return {};
    Json document = camp->GetMessage();
    // The creatures travel as one stream beside the camp's own members; GetMonsters reads them
    // back from the same entry.
    document.Set(kCampCreaturesEntry, MMUtils::GetSaveStream(CampCreatures()));
    return document;
}

Shared<SaveData_OwnedMonsters> Level_Home::GetMonsters() const {
    const auto creatures = MakeShared<SaveData_OwnedMonsters>(ZoSaveLoad::CAMP);
    if (!MMUtils::InitFromStream(creatures, m_cloudData[kCampCreaturesEntry].AsString()))
        return nullptr;
    if (!creatures->OwnedMonsters.IsEmpty() && s_levelHooks.placePremiumLandCreatures)
        s_levelHooks.placePremiumLandCreatures(creatures);
    return creatures;
}

void Level_Home::OnSync(SyncFiles& files) const {
    // A camp that is already among the files wins, and its creatures with it: neither file is
    // touched, so the two are not mixed from different sources.
    if (files.ContainsKey(ZoSaveLoad::CAMP))
        return;
    if (const Shared<SaveData_Level> camp = SaveData_Level::Parse(m_cloudData))
        files.Set(ZoSaveLoad::CAMP, camp->Export());
    // Judged apart from the camp above: if one of the two cannot be read, the other is still
    // restored.
    if (const Shared<SaveData_OwnedMonsters> creatures = GetMonsters())
        files.Set(ZoSaveLoad::MONSTERS, creatures->Export());
}

void Level_StatsList::SendLevelID(const std::string& levelId) {
    if (!ServerManager::IsCanSend())
        return;
    if (const Shared<SaveData_LevelStats> stats = StatsOfLevel(levelId))
        Instance()->SendUpdate(levelId, Json::Object({{levelId, MMUtils::GetSaveStream(stats)}}));
}

Json Level_StatsList::GetLocalData() {
    Json document = Json::Object();
    if (!s_levelHooks.playedLevelStats)
        return document;
    for (const auto& [levelId, stats] : s_levelHooks.playedLevelStats())
        document.Set(levelId, MMUtils::GetSaveStream(stats));
    return document;
}

// Each level is sent as it ends, so these are at least as new as the backup's.
void Level_StatsList::OnSync(SyncFiles& files) const {
    for (const auto& [levelId, text] : m_cloudData.Members()) {
        // A level that the table does not know is skipped before its text is parsed, so damage
        // there does not matter. For a known level, damaged text ends the whole sync with an
        // error.
        if (!StatsOfLevel(levelId))
            continue;
        const Shared<SaveData_LevelStats> stats = SaveData_LevelStats::Parse(text.ToString());
        if (!stats)
            throw Error("The statistics of " + levelId + " are damaged");
        files.Set(ZoSaveLoad::GetLevelStatsFileName(levelId), stats->Export());
    }
}

Json Owner_Monster::GetLocalData() {
    return OwnedCreatureRecords()->GetMessage();
}

Shared<SaveData_OwnedMonsters> Owner_Monster::ConvertUserJson(const std::string& json) {
    const auto owned = MakeShared<SaveData_OwnedMonsters>();
    for (const auto& creature : ParseRecords<SaveData_DrawnObject>(ZoJson::Deserialize(json)["monsters"].Items()))
        owned->OwnedMonsters.Add(creature->m_guid, creature);
    return owned;
}

template <class T>
Json EventLevelDocument<T>::GetLocalData() {
    if (!PlayState::InAnEventArea())
        return {};
    Json document = RecordOfPlayedLevel()->GetMessage();
    // Both members hold the same id because they have different readers: Level_League::OnSync
    // looks at "level_id", Level_Event::OnSync at "level_name".
    document.Set("level_id", PlayState::CurrentLevelID());
    document.Set("level_name", PlayState::CurrentLevelID());
    return document;
}

Json Level_League::GetLocalData() {
    // Another event's level must not take the league level's place in the cloud.
    const std::string league = s_levelHooks.leagueLevelId ? s_levelHooks.leagueLevelId() : "";
    if (league.empty() || PlayState::CurrentLevelID() != league)
        return {};
    Json document = EventLevelDocument<Level_League>::GetLocalData();
    // The shared part returns nothing outside an event area; the check keeps the league's record
    // from turning that into a document without a level.
    if (document.IsObject())
        document.Set("leagueEventSaveData",
                     CampKeys::GetString("leagueEventSaveData", "", CampKeys::From::KeyValueStore));
    return document;
}

void Level_League::OnSync(SyncFiles& files) const {
    const std::string levelId = m_cloudData["level_id"].AsString();
    if (levelId.empty() || files.ContainsKey(levelId))
        return;
    if (const Shared<SaveData_Level> level = SaveData_Level::Parse(m_cloudData))
        files.Set(levelId, level->Export());
}

void Level_League::SaveCloudDataToLocal() {
    const Json& record = m_cloudData["leagueEventSaveData"];
    // The record may be text or an object, which is written out as text. Anything else counts as
    // empty and leaves the stored value alone.
    const std::string text = record.IsString() ? record.AsString() : record.IsObject() ? record.Dump() : "";
    if (!text.empty())
        MMUtils::SetString("leagueEventSaveData", text);
}

// The body of EventLevelDocument::GetLocalData is in this file alone, so it is instantiated here
// for its users elsewhere. A further kind of event document needs its own line.
template class EventLevelDocument<Level_Event>;
template class EventLevelDocument<Level_League>;

void Level_Event::RequestCallBack(Action<> callback) {
    Request([callback](bool) { callback(); });
}

Shared<SaveData_Level> Level_Event::OnSync(const std::string& eventId) const {
    // The document may still hold the level of another event, so the name has to match before it
    // is parsed.
    if (eventId.empty() || m_cloudData["level_name"].AsString() != eventId)
        return nullptr;
    return SaveData_Level::Parse(m_cloudData);
}

namespace {

// The last value sent of each member, so that an unchanged one is not sent again.
struct SentMembers {
    // Keyed by the full path with the event's id, so the same member of two events is remembered
    // separately.
    std::map<std::string, Json> members;
};

std::map<std::string, Json>& SentEventMembers() {
    return WorldInstance<SentMembers>().members;
}

void SendEventMember(const Shared<SaveData_Event>& record, const std::string& updateId, const std::string& member,
                     const Json& value) {
    // These checks come before the value is remembered. One refused because uploads are not
    // allowed yet is thus not taken for sent, and a later call can still send it.
    if (!record || record->m_eventId.empty() || record->IsEventOver() || !ServerManager::IsCanSend())
        return;
    const std::string path = "events." + record->m_eventId + "." + member;
    Json& sent = SentEventMembers()[path];
    if (sent == value)
        return;
    sent = value;
    Player_Event::Instance()->SendMembers(updateId, Json::Object({{path, value}}));
}

} // namespace

// Public so that SendEventMember, a free function, can send through the document.
void Player_Event::SendMembers(const std::string& updateId, const Json& members) {
    SendUpdate(updateId, members);
}

void Player_Event::SendEventProgress(const Shared<SaveData_Event>& record) {
    if (record)
        SendEventMember(record, "event_progress", "progress", record->EventProgress());
}

void Player_Event::SendEventAgainRewardIndex(const Shared<SaveData_Event>& record, int index) {
    // With three entries, indexes 0 to 2 pass; index 1 is sent as "again_adtimes.1", so a single
    // entry is addressed and not the list.
    const bool known = record && index >= 0 && index < Lists::Count(record->m_rewardAgainAdTimes);
    if (known)
        SendEventMember(record, "event_againrewards", "again_adtimes." + std::to_string(index),
                        record->m_rewardAgainAdTimes[index]);
}

void Player_Event::SendLeaderBoardId(const Shared<SaveData_Event>& record) {
    if (record)
        SendEventMember(record, "event_leaderboard", "leaderboard_id", record->m_leaderBoardId);
}

// Goes around SendEventMember and its memory of sent values, so each call that passes the checks
// sends, even with an unchanged value.
void Player_Event::SendHasRankReward(const Shared<SaveData_Event>& record) {
    // The rank's reward comes after the event's end, so this member is written over.
    if (record && !record->m_eventId.empty() && ServerManager::IsCanSend())
        Instance()->SendMembers("event_rankreward", Json::Object({{"events." + record->m_eventId + ".has_rank_rewards",
                                                                   record->m_hasRankRewards}}));
}

void Player_Event::SendPayPremiumPack(const Shared<SaveData_Event>& record) {
    if (record)
        SendEventMember(record, "event_paypremium", "has_Pay_PremiumPass", record->hasPayPremiumPassPack);
}

// Sends the event's entire entry, not one member. The exported text is parsed again so that the
// entry is stored as an object, whose members the paths of the other methods can address.
void Player_Event::SendLiveEvent() {
    const Shared<SaveData_Event> event = s_levelHooks.eventUnderWay ? s_levelHooks.eventUnderWay() : nullptr;
    if (event && !event->IsEventOver())
        Instance()->SendUpdate(
            "event_live", Json::Object({{"events." + event->m_eventId, Json::Parse(event->Export().WriteToJson())}}));
}
