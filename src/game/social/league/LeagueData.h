#pragma once

#include "game/core/data/GiftReward.h"

// One member of a club; also the speaker of a chat message and the leader of a club.
struct LeagueMemberData {
    bool isLeader = false;
    // The 0-based place in the club's rank order; rows show numIndex + 1.
    int numIndex = 0;
    std::string uid;
    std::string name;
    std::string profile;
    int power = 0;
    int star = 0;
    DateTimeOffset lastOnlineTime;
};

// The club's rank order of members: more power first, then more stars, then the larger uid.
bool RanksAbove(const LeagueMemberData& a, const LeagueMemberData& b);

NAMED_ENUM(LeagueType, Noraml = 0, Easy = 1, Hard = 2)
NAMED_ENUM(LeagueLanguageType, None = 0, en = 1, es = 2, de = 3, nl = 4, fr = 5, it = 6, pt_BR = 7, ru = 8, tr = 9,
           zh_CN = 10, zh_TW = 11, ja = 12, ko = 13)
NAMED_ENUM(LeagueMinPowerLimitType, NoLimit = 0, Min50 = 50, Min100 = 100, Min500 = 500, Min1000 = 1000, Other = 1001)

// One club, which the game calls a league, as the server last described it.
class LeagueData {
public:
    using LeagueType = ::LeagueType;
    using LeagueLanguageType = ::LeagueLanguageType;
    using LeagueMinPowerLimitType = ::LeagueMinPowerLimitType;

    static constexpr const char* LeagueFlag_Prefix = "AllianceFlag";

    static std::string ConvertLanguageTypeToCode(LeagueLanguageType type);
    static LeagueLanguageType ConvertCodeToLanguageType(const std::string& code);
    static std::string ConvertLanguageTypeToDisplayText(LeagueLanguageType type);
    static std::string ConvertLanguageCodeToDisplayText(const std::string& code);

    std::string LeagueLanguageCode() const { return ConvertLanguageTypeToCode(leagueLanguageType); }
    std::string LeagueLanguageDisplay() const { return ConvertLanguageTypeToDisplayText(leagueLanguageType); }

    // Sorts the members by power, then stars, then uid, all descending, and numbers them.
    void RecalucateMemberNumIndex();
    void RecalucateTotalPowerAndStar();

    std::string leagueID;
    std::string leagueName;
    std::string leagueFlag;
    LeagueType leagueType = LeagueType::Noraml;
    std::string leagueDescription;
    LeagueLanguageType leagueLanguageType = LeagueLanguageType::None;
    LeagueMinPowerLimitType minPowerLimitType = LeagueMinPowerLimitType::NoLimit;
    int minPowerLimitCount = 0;
    bool visibility = false;
    DateTimeOffset createTime;
    DateTimeOffset changeTime;
    Shared<LeagueMemberData> leaderInfo;
    int membersCount = 0;
    std::string daily_message;
    int TotalPower = 0;
    int TotalStar = 0;
    // Null when the server sent no members.
    std::optional<std::vector<Shared<LeagueMemberData>>> membersList;
    bool Banned_chat = false;
    bool Banned_All = false;
};

NAMED_ENUM(LeagueChatMessageType, None = 0, Join = 1, Exit = 2, Text = 3, Reward = 4)

// A message of the club chat: a join or an exit, and the base of the other kinds.
class LeagueChatMessageBase {
public:
    virtual ~LeagueChatMessageBase() = default;

    std::string messageID;
    Shared<LeagueMemberData> speaker;
    LeagueChatMessageType chatType = LeagueChatMessageType::None;
    DateTimeOffset sendTime;
};

class LeagueChatMessage_Text : public LeagueChatMessageBase {
public:
    std::string chatTextContext;
};

// A gift that the club's members may claim, posted when a member buys the battle pass.
class LeagueChatMessage_GiftReward : public LeagueChatMessageBase {
public:
    static constexpr int kMonthlyUnknown = 10;

    bool IsGiftRewardClaimedCountNotMax() const { return claimeMaxCount >= 1 && claimCount < claimeMaxCount; }
    bool HasGiftRewardClaimed() const;

    int claimCount = 0;
    int claimeMaxCount = 0;
    int monthly = kMonthlyUnknown;
    std::optional<OrderedMap<std::string, DateTimeOffset>> claimedUIDDict;
    GiftReward chatGiftReward;
};

// The chat of the player's club, by id and in the order of sending.
class LeagueChatData {
public:
    // False for a message without a time or id, and for one whose id is known, which replaces the stored copy.
    bool TryAddChatMessage(const Shared<LeagueChatMessageBase>& message);
    void ClearChatMessageList();

    std::optional<OrderedMap<std::string, Shared<LeagueChatMessageBase>>> ChatMessageDict;
    std::optional<std::vector<Shared<LeagueChatMessageBase>>> ChatMessageList;
};
