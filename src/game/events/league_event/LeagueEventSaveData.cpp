/*
 * Turns the league event record into a Json object and reads such a text back over an existing
 * record. ToJson writes a fixed list of keys, using OptionalText for the texts that may be absent.
 * ReadStored first checks the whole document, then copies value by value through tables that pair
 * a key with the field it fills. The key strings are the link between the two directions, so a key
 * changed in one has to change in the other.
 */
#include "game/events/league_event/LeagueEventSaveData.h"

namespace {

// An absent text still gets its key, with an empty Json as value. ReadStored skips null values, so
// "no target" and a target that is an empty string stay different.
Json OptionalText(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json();
}

} // namespace

Json LeagueEventSaveData::ToJson() const {
    return Json::Object({{"dataVersion", dataVersion},
                         {"eventID", eventID},
                         {"isOpenLeagueBattlePass", isOpenLeagueBattlePass},
                         {"selfScore", selfScore},
                         {"selfCoin", selfCoin},
                         {"isLock_LeagueEvent_Divo_Ship", isLock_LeagueEvent_Divo_Ship},
                         {"isLockedWishWellWorldUI", isLockedWishWellWorldUI},
                         {"IsLeagueWish", IsLeagueWish},
                         {"LeagueWishTarget", OptionalText(LeagueWishTarget)},
                         {"LeagueWishTargetTime", OptionalText(LeagueWishTargetTime)},
                         {"hasGiveGoalReward", hasGiveGoalReward},
                         {"LeagueEvent_ChoosingPet", LeagueEvent_ChoosingPet},
                         {"LeagueEvent_ChoosingPet_1", OptionalText(LeagueEvent_ChoosingPet_1)},
                         {"LeagueEvent_ChoosingPet_2", OptionalText(LeagueEvent_ChoosingPet_2)},
                         {"LeagueEvent_ChoosingPet_3", OptionalText(LeagueEvent_ChoosingPet_3)},
                         {"isNeedOpenWishEndPanel", isNeedOpenWishEndPanel},
                         {"league_event_isHighLight", league_event_isHighLight},
                         {"LeagueEvent_wishPointCount", LeagueEvent_wishPointCount},
                         {"hasPayPass", hasPayPass},
                         {"hasBuyEventPack", hasBuyEventPack},
                         {"hasBuyBubblePack", hasBuyBubblePack},
                         {"lastCollectFreeDate", lastCollectFreeDate},
                         {"freeCardWatchADCount", freeCardWatchADCount}});
}

bool LeagueEventSaveData::ReadStored(const std::string& text) {
    // An empty text counts as nothing stored and never reaches the parser.
    const std::optional<Json> parsed = text.empty() ? std::nullopt : Json::TryParse(text);
    if (!parsed || !parsed->IsObject())
        return false;
    const Json& stored = *parsed;
    // A version that does not parse gives an empty optional, which is unequal to 1, so it is
    // refused just like version 2.
    if (!stored.Has("dataVersion") || Parse::Int(stored["dataVersion"].AsString()) != 1)
        return false;
    if (!stored.Has("eventID") || stored["eventID"].IsNull())
        return false;
    // The first write to the record. The rejections above come before it, so a false result leaves
    // the record untouched.
    eventID = stored["eventID"].AsString();
    const auto present = [&](const char* key) { return stored.Has(key) && !stored[key].IsNull(); };
    const std::pair<const char*, bool*> flags[] = {
        {"isOpenLeagueBattlePass", &isOpenLeagueBattlePass},
        {"isLock_LeagueEvent_Divo_Ship", &isLock_LeagueEvent_Divo_Ship},
        {"isLockedWishWellWorldUI", &isLockedWishWellWorldUI},
        {"IsLeagueWish", &IsLeagueWish},
        {"hasGiveGoalReward", &hasGiveGoalReward},
        {"LeagueEvent_ChoosingPet", &LeagueEvent_ChoosingPet},
        {"isNeedOpenWishEndPanel", &isNeedOpenWishEndPanel},
        {"league_event_isHighLight", &league_event_isHighLight},
        {"hasPayPass", &hasPayPass},
    };
    // The text is lowered before parsing, so "True" and "true" read alike. A missing, null or
    // unreadable value keeps what the field held before.
    for (const auto& [key, field] : flags) {
        if (present(key)) {
            if (const std::optional<bool> value = Parse::Bool(Text::ToLower(stored[key].AsString())))
                *field = *value;
        }
    }
    const std::pair<const char*, int*> numbers[] = {{"selfScore", &selfScore},
                                                    {"selfCoin", &selfCoin},
                                                    {"LeagueEvent_wishPointCount", &LeagueEvent_wishPointCount},
                                                    {"freeCardWatchADCount", &freeCardWatchADCount}};
    for (const auto& [key, field] : numbers) {
        if (present(key)) {
            if (const std::optional<int> value = Parse::Int(stored[key].AsString()))
                *field = *value;
        }
    }
    if (present("lastCollectFreeDate")) {
        if (const std::optional<int64_t> value = Parse::Int64(stored["lastCollectFreeDate"].AsString()))
            lastCollectFreeDate = *value;
    }
    const std::pair<const char*, std::optional<std::string>*> texts[] = {
        {"LeagueWishTarget", &LeagueWishTarget},
        {"LeagueWishTargetTime", &LeagueWishTargetTime},
        {"LeagueEvent_ChoosingPet_1", &LeagueEvent_ChoosingPet_1},
        {"LeagueEvent_ChoosingPet_2", &LeagueEvent_ChoosingPet_2},
        {"LeagueEvent_ChoosingPet_3", &LeagueEvent_ChoosingPet_3},
    };
    // A null here does not clear the field. Reading over a record already in use therefore keeps
    // its old texts, while a fresh record keeps them absent.
    for (const auto& [key, field] : texts) {
        if (present(key))
            *field = stored[key].AsString();
    }
    return true;
}
