/*
 * Writes player and friend records as JSON, reads them back, and decides whether a record is
 * listed. The player and friend versions of ToJson and ReadJson run the shared one first and then
 * handle their own keys, so a field common to both is added in one place. Reading overwrites the
 * fields it covers, with empty text, 0 or false for an absent key, so an older record still loads.
 * A key must be spelled alike in the writer and the reader, or its value is lost on the way.
 */
#include "game/core/data/ZoUserModel.h"

#include "game/core/services/VorivTumlinsAppConfig.h"
#include "game/ui/text/ScriptLocalization.h"

std::string ZoUserModel::CampName() const {
    // The localised default is for display only. ToJson writes the raw field, so an unnamed camp
    // stays unnamed in the record and follows a change of language.
    return campName.empty() ? ScriptLocalization::Get("UI/Main/GardenName") : campName;
}

bool ZoUserModel::ShouldAppear(bool) const {
    return true;
}

ZoNakamaFriendApi::Payload::Stats ZoUserModel::GetStats() const {
    // The values are matched to the fields of Stats by position, so their order matters.
    return {BestLevelId, DragonPower, DragonsDiscovered, Score, StarCount};
}

std::string ZoUserModel::ToString() const {
    return Format("{0}: {1}, {2}: {3}, {4}: {5}", "Id", Id, "Tag", Tag, "Name", Name);
}

bool ZoUserModel::Friend::ShouldAppear(bool editMode) const {
    // A disabled friend is left out in both modes. IsHidden counts only outside edit mode: a
    // hidden, unblocked friend with ProfileType 0 is missing from the normal list but appears in
    // edit mode while reporting is off.
    if (Disabled)
        return false;
    if (!editMode)
        return !IsHidden && !IsBlocked;
    // In edit mode, with reporting on, only blocked friends show; built-in camps never do.
    if (VorivTumlinsAppConfig::FRIEND_REPORTING_ENABLED() && !IsBlocked)
        return false;
    return ProfileType != 1;
}

Json ZoUserModel::ToJson() const {
    return Json::Object({{"Id", Id},
                         {"Tag", Tag},
                         {"Name", Name},
                         {"CampName", campName},
                         {"StudioUserId", StudioUserId},
                         {"ProfilePicUrl", ProfilePicUrl},
                         {"DragonPower", DragonPower},
                         {"DragonsDiscovered", DragonsDiscovered},
                         {"Score", Score},
                         {"StarCount", StarCount},
                         {"BestLevelId", BestLevelId},
                         {"Disabled", Disabled},
                         {"GuildId", GuildId ? Json(*GuildId) : Json()},
                         {"GuildRole", GuildRole}});
}

void ZoUserModel::ReadJson(const Json& json) {
    // Thrown before any field is touched, so the model keeps its old values.
    if (!json.IsObject())
        throw Error("a user model is a JSON object");
    // A value of another type, such as a number under "Name", reads as empty text.
    const auto text = [&](const char* key) { return json[key].IsString() ? json[key].AsString() : std::string(); };
    Id = text("Id");
    Tag = text("Tag");
    Name = text("Name");
    campName = text("CampName");
    StudioUserId = text("StudioUserId");
    ProfilePicUrl = text("ProfilePicUrl");
    DragonPower = json["DragonPower"].AsInt(0);
    DragonsDiscovered = json["DragonsDiscovered"].AsInt(0);
    Score = json["Score"].AsInt(0);
    StarCount = json["StarCount"].AsInt(0);
    BestLevelId = text("BestLevelId");
    Disabled = json["Disabled"].AsBool(false);
    // ToJson writes null for a player without a guild, and null is not text, so it reads back as
    // no guild. An empty string would count as a guild id.
    GuildId = json["GuildId"].IsString() ? std::optional(json["GuildId"].AsString()) : std::nullopt;
    GuildRole = json["GuildRole"].AsInt(0);
}

Json ZoUserModel::Player::ToJson() const {
    Json json = ZoUserModel::ToJson();
    json.Set("RewardsClaimed", RewardsClaimed);
    json.Set("InvitesSent", InvitesSent);
    json.Set("InviteResetTimestamp", InviteResetTimestamp);
    json.Set("GiftResetTimestamp", GiftResetTimestamp);
    Json recipients = Json::Array();
    for (const std::string& id : GiftRecipients)
        recipients.Push(id);
    json.Set("GiftRecipients", recipients);
    // This comes from a call, not a stored field, and ReadJson does not take it back.
    json.Set("GiftsSent", GiftsSent());
    Json flags = Json::Array();
    for (const bool flag : GoogleAchieveMonsterNumber)
        flags.Push(flag);
    json.Set("GoogleAchieveMonsterNumber", flags);
    return json;
}

void ZoUserModel::Player::ReadJson(const Json& json) {
    ZoUserModel::ReadJson(json);
    RewardsClaimed = json["RewardsClaimed"].AsInt(0);
    InvitesSent = json["InvitesSent"].AsInt(0);
    InviteResetTimestamp = json["InviteResetTimestamp"].AsInt64(0);
    GiftResetTimestamp = json["GiftResetTimestamp"].AsInt64(0);
    // Both lists are emptied before they are filled, or a second read into the same player would
    // append to the first.
    GiftRecipients.clear();
    for (const Json& id : json["GiftRecipients"].Items())
        if (id.IsString())
            GiftRecipients.push_back(id.AsString());
    GoogleAchieveMonsterNumber.clear();
    for (const Json& flag : json["GoogleAchieveMonsterNumber"].Items())
        GoogleAchieveMonsterNumber.push_back(flag.AsBool(false));
}

Shared<ZoUserModel::Player> ZoUserModel::Player::FromJson(const std::string& text) {
    auto player = MakeShared<Player>();
    // Malformed text or a document that is not an object throws from here, so a half-read player
    // is never returned.
    player->ReadJson(Json::Parse(text));
    return player;
}

Json ZoUserModel::Friend::ToJson() const {
    Json json = ZoUserModel::ToJson();
    json.Set("IsHidden", IsHidden);
    json.Set("IsBlocked", IsBlocked);
    json.Set("ProfileType", ProfileType);
    json.Set("Source", Source);
    json.Set("Status", Status);
    return json;
}

void ZoUserModel::Friend::ReadJson(const Json& json) {
    ZoUserModel::ReadJson(json);
    IsHidden = json["IsHidden"].AsBool(false);
    IsBlocked = json["IsBlocked"].AsBool(false);
    // An absent type reads as 0, which ShouldAppear does not take for a built-in camp.
    ProfileType = json["ProfileType"].AsInt(0);
    Source = json["Source"].IsString() ? json["Source"].AsString() : "";
    Status = json["Status"].IsString() ? json["Status"].AsString() : "";
}
