/*
 * Turns JSON into league, member and chat message objects. Each of the three parsers clears its
 * result first, fills a local object and hands it over as its last step, so a false return goes
 * with a null result; exceptions are logged and end as false too. ParseOneLeagueData uses
 * ParseOneLeagueMemberData for the entries of its member list and, besides its result, may set
 * memberData_Myself on the LeagueSystem instance. Most values are read as text and then converted,
 * and one that does not convert leaves a default.
 */
#include "game/core/debug/DebugSetting.h"
#include "game/social/league/LeagueSystem.h"
#include "game/ui/helpers/UIGlobal.h"

namespace {

// A nested object may come as JSON or as text holding JSON.
Json AsObject(const Json& value) {
    // Empty text gives a null Json and null input passes through, so a caller that needs an object
    // still has to check IsObject. Text that holds another kind of JSON, such as "[1]", throws.
    if (value.IsString()) {
        const std::string text = value.AsString();
        if (text.empty())
            return Json();
        const Json parsed = Json::Parse(text);
        if (!parsed.IsObject())
            throw Error("not an object");
        return parsed;
    }
    if (!value.IsNull() && !value.IsObject())
        throw Error("not an object");
    return value;
}

std::optional<int> IntOf(const Json& value) {
    return Parse::Int(value.AsString());
}

// "True" counts as well as "true", but "1" or "yes" gives no value, which the callers here turn
// into false.
std::optional<bool> BoolOf(const Json& value) {
    const std::string text = Text::ToLower(value.AsString());
    if (text == "true" || text == "false")
        return text == "true";
    return std::nullopt;
}

DateTimeOffset TimeOf(const Json& value) {
    DateTimeOffset time;
    return UIGlobal::TryParseTimeStampToDateTimeOffest(value.AsString(), time) ? time : DateTimeOffset();
}

// The numeric values of the enum are the power limits themselves, so a limit gets the type whose
// number equals it. Any other limit becomes Other, and the exact number stays readable in
// minPowerLimitCount.
LeagueMinPowerLimitType LimitTypeOf(int count) {
    for (const LeagueMinPowerLimitType type : EnumValues<LeagueMinPowerLimitType>()) {
        if (type != LeagueMinPowerLimitType::Other && static_cast<int>(type) == count)
            return type;
    }
    return LeagueMinPowerLimitType::Other;
}

} // namespace

bool LeagueSystem::ParseOneLeagueData(const Json& map, Shared<LeagueData>& result) {
    result = nullptr;
    try {
        const Json object = AsObject(map);
        if (!object.IsObject() || object.Size() == 0)
            return false;
        if (!object.Has("league_id")) {
            DebugSetting::LogError("cannot found league_id");
            return false;
        }
        auto league = MakeShared<LeagueData>();
        league->leagueID = object["league_id"].AsString();
        league->leagueName = object["league_name"].AsString();
        if (object.Has("flag"))
            league->leagueFlag = LeagueData::LeagueFlag_Prefix + object["flag"].AsString();
        const std::string type = object["type"].AsString();
        // Any text but "easy" and "hard" ends as Noraml.
        league->leagueType = type == "easy" ? LeagueType::Easy : type == "hard" ? LeagueType::Hard : LeagueType::Noraml;
        league->leagueDescription = object["description"].AsString();
        league->daily_message = object["daily_message"].AsString();
        if (object.Has("language")) {
            const std::string code = object["language"].AsString();
            // Enum names cannot hold a hyphen, so "zh-TW" is looked up as "zh_TW". The name is
            // compared once more after parsing, so that only the exact spelling of a member
            // counts; otherwise the default language stays.
            const std::string name = Text::Replace(code, "-", "_");
            const std::optional<LeagueLanguageType> language = EnumParse<LeagueLanguageType>(name);
            if (language && EnumName(*language) == name) {
                league->leagueLanguageType = *language;
            } else {
                DebugSetting::LogWarning("cannot parse LeagueData.LeagueLanguageType:" + code);
            }
        }
        if (const std::optional<int> limit = IntOf(object["limit_min_power"])) {
            league->minPowerLimitCount = *limit;
            league->minPowerLimitType = LimitTypeOf(*limit);
        }
        league->visibility = BoolOf(object["visibility"]).value_or(false);
        league->createTime = TimeOf(object["create_timestamp"]);
        league->changeTime = TimeOf(object["change_timestamp"]);
        league->Banned_All = BoolOf(object["banned_All"]).value_or(false);
        league->Banned_chat = BoolOf(object["banned_chat"]).value_or(false);
        // The leader may come as an object or as text holding one. With neither, leaderInfo stays
        // unset.
        if (!object["leader"].AsString().empty() || object["leader"].IsObject()) {
            const Json leader = AsObject(object["leader"]);
            auto info = MakeShared<LeagueMemberData>();
            info->isLeader = true;
            if (!leader["leader_uid"].AsString().empty())
                info->uid = leader["leader_uid"].AsString();
            info->name = leader["leader_name"].AsString();
            info->profile = leader["leader_profile"].AsString();
            league->leaderInfo = info;
        }
        league->membersCount = IntOf(object["members_count"]).value_or(0);
        if (object.Has("members")) {
            const Json members = AsObject(object["members"]);
            // A missing "members" key leaves membersList unset, while a key without usable entries
            // gives an empty list, so readers can tell an unknown list from an empty one.
            league->membersList.emplace();
            for (const auto& [key, value] : members.Members()) {
                Shared<LeagueMemberData> member;
                // When the member parser returns false, as for an empty object, only that entry is
                // dropped. AsObject is evaluated here, outside that parser's own try, so an entry
                // of the wrong kind throws and fails the whole league.
                if (ParseOneLeagueMemberData(AsObject(value), member)) {
                    league->membersList->push_back(member);
                    if (Instance()->IsMySelf_ByUid(member->uid))
                        Instance()->memberData_Myself = member;
                }
            }
        }
        league->RecalucateMemberNumIndex();
        league->RecalucateTotalPowerAndStar();
        result = league;
        return true;
    } catch (const std::exception& e) {
        DebugSetting::LogError(Concat("ParseLeagueData error!", e));
        return false;
    }
}

bool LeagueSystem::ParseOneLeagueMemberData(const Json& map, Shared<LeagueMemberData>& result) {
    result = nullptr;
    try {
        if (!map.IsObject() || map.Size() == 0)
            return false;
        auto member = MakeShared<LeagueMemberData>();
        member->uid = map["uid"].AsString();
        member->name = map["name"].AsString();
        member->profile = map["profile"].AsString();
        // A star or power that does not convert keeps the member's default and does not fail the
        // member.
        if (const std::optional<int> star = IntOf(map["star"]))
            member->star = *star;
        if (const std::optional<int> power = IntOf(map["power"]))
            member->power = *power;
        if (map.Has("last_online"))
            member->lastOnlineTime = DateTimeOffset::MinValue();
        result = member;
        return true;
    } catch (const std::exception& e) {
        DebugSetting::LogError(Concat("ParseleagueMemberData error!", e));
        return false;
    }
}

// The type picks the class of the message. Fields common to all kinds are filled after the
// branches, so a new kind needs only a branch that sets chatType and its own fields. An unknown or
// empty type is logged and gives false.
bool LeagueSystem::ParseOneLeagueChatMessage(const Json& map, Shared<LeagueChatMessageBase>& result) {
    result = nullptr;
    try {
        if (!map.IsObject() || map.Size() == 0)
            return false;
        const std::string type = map["type"].AsString();
        if (type.empty()) {
            DebugSetting::LogError("message type is not found");
            return false;
        }
        Shared<LeagueChatMessageBase> message;
        if (type == "join" || type == "exit") {
            message = MakeShared<LeagueChatMessageBase>();
            message->chatType = type == "join" ? LeagueChatMessageType::Join : LeagueChatMessageType::Exit;
        } else if (type == "text") {
            auto text = MakeShared<LeagueChatMessage_Text>();
            text->chatType = LeagueChatMessageType::Text;
            text->chatTextContext = map["content"].AsString();
            message = text;
        } else if (type == "reward") {
            auto gift = MakeShared<LeagueChatMessage_GiftReward>();
            gift->chatType = LeagueChatMessageType::Reward;
            if (const std::optional<int> most = IntOf(map["claim_max_count"]))
                gift->claimeMaxCount = *most;
            if (const std::optional<int> monthly = IntOf(map["monthly"]))
                gift->monthly = *monthly;
            if (map.Has("claimed")) {
                const Json claimed = AsObject(map["claimed"]);
                if (claimed.IsObject()) {
                    gift->claimedUIDDict.emplace();
                    for (const auto& [uid, ticks] : claimed.Members()) {
                        // An entry whose ticks are no whole number is left out. claimCount is
                        // taken from the dictionary afterwards, so three claims with one such
                        // entry count as 2.
                        if (const std::optional<int64_t> value = Parse::Int64(ticks.AsString()))
                            gift->claimedUIDDict->Set(uid, DateTimeOffset(*value, TimeSpan()));
                    }
                    gift->claimCount = gift->claimedUIDDict->Count();
                }
            }
            if (map.Has("reward")) {
                // "gold,20" gives 20 gold. A text that does not split into two parts, or whose
                // count is no number, leaves the gift's own default, whereas a missing key gives
                // the 50 gold set below.
                const std::vector<std::string> parts = Text::Split(map["reward"].AsString(), ',');
                if (parts.size() == 2 && Parse::Int(parts[1]))
                    gift->chatGiftReward = {parts[0], *Parse::Int(parts[1])};
            } else {
                gift->chatGiftReward = {"gold", 50};
            }
            message = gift;
        } else {
            DebugSetting::LogError("message type error:" + type);
            return false;
        }
        message->messageID = map["_id"].AsString();
        message->sendTime = TimeOf(map["timestamp"]);
        // The speaker is built from the message alone and is not the object in the member list, so
        // its star and power stay at their defaults.
        auto speaker = MakeShared<LeagueMemberData>();
        speaker->uid = map["uid"].AsString();
        speaker->name = map["name"].AsString();
        speaker->profile = map["profile"].AsString();
        message->speaker = speaker;
        result = message;
        return true;
    } catch (const std::exception& e) {
        DebugSetting::LogError(Concat("ParseLeagueChatMessage error!", e));
        return false;
    }
}
