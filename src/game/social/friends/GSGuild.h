#pragma once

#include "game/core/collections/UberDictionary.h"
#include "game/core/patterns/Singleton.h"
#include "game/core/time/TimeStamp.h"

enum class GSGuildRoleID { NEW_MEMBER = 1, STUDENT = 2, BUILDER = 3, CONTROLLER = 4, LEADER = 5 };

// A wish to join a guild, kept until the guild decides when it asks for approval.
struct GSJoinRequest {
    GSJoinRequest() = default;
    // The request time is now plus `secondsFromNow`.
    GSJoinRequest(std::string id, std::string name, int star, int power, int secondsFromNow);

    std::string m_userId;
    std::string m_userName;
    int m_starNumber = 0;
    int m_dragonPower = 0;
    int m_campScore = 0;
    TimeStamp m_requestTime;
};

struct GSGuildMember {
    GSGuildMember() = default;
    // A new member, joined now, with the request's values.
    explicit GSGuildMember(const GSJoinRequest& request);
    static GSGuildMember NewLeader(std::string id, std::string name, int star, int power);

    std::string m_userId;
    std::string m_userName;
    GSGuildRoleID m_guildRole = GSGuildRoleID::NEW_MEMBER;
    TimeStamp m_joinTime;
    int m_starNumber = 0;
    int m_dragonPower = 0;
    int m_campScore = 0;
    bool m_online = false;
};

// A guild held in memory: its members, pending requests and the members' combined creature power.
class GSGuild {
public:
    static constexpr int MaxMemberNumber = 50;
    // The price of making a guild, in gold; nothing here charges it.
    static constexpr int CREATE_GUILD_GOLD = 500;

    GSGuild(std::string guildId, std::string titleName, std::string desc, std::string language, std::string flag);

    // Too weak a request is ignored; one that needs approval is kept, replacing the user's earlier one.
    void RequestJoin(const GSJoinRequest& request);
    // Admits a new member while the guild is not full.
    void AddGuildMember(const GSJoinRequest& request);
    // Admits the member whatever the guild's size; the leader joins this way.
    void AddGuildMember(const GSGuildMember& member);
    // Without approval nothing is kept, so every stored request goes.
    void RemoveRequest(const std::string& userId);
    // True when the user was a member.
    bool RemoveGuildMember(const std::string& userId);

    std::string m_uniqueId;
    std::string m_titleName;
    std::string m_adDesc;
    std::string m_language;
    int m_joinMinDragonPower = 0;
    bool m_openToView = false;
    bool m_requireToRequst = false;
    std::string m_userFlag;
    std::string m_leaderId;
    std::string m_leaderName;
    int m_campScore = 0;
    int m_combineDragonPower = 0;
    int m_level = 1;
    OrderedMap<std::string, GSJoinRequest> joinRequestDict;
    OrderedMap<std::string, GSGuildMember> memberDict;
};

// Every guild of this device's memory, by id. Nothing is saved or sent.
class GSGuildManager : public SingletonClass<GSGuildManager> {
public:
    // A guild led by the player, under a new random id; none without the player's profile.
    Shared<GSGuild> CreateGuild(const std::string& titleName, const std::string& desc, const std::string& language,
                                const std::string& flag, int joinMinDragonPower, bool openToView, bool requireToRequst);
    // None when the id is taken.
    Shared<GSGuild> CreateGuild(const GSGuildMember& leader, const std::string& guildId, const std::string& titleName,
                                const std::string& desc, const std::string& language, const std::string& flag,
                                int joinMinDragonPower, bool openToView, bool requireToRequst);
    void RequestJoin(const std::string& guildId, const GSJoinRequest& request);
    Shared<GSGuild> GetGuildByID(const std::string& guildId) const;
    // True when the guild exists and the user was one of its members.
    bool RemoveGuildMember(const std::string& guildId, const std::string& userId);
    std::vector<Shared<GSGuild>> GetOpenViewGuildList() const;

    UberDictionary<std::string, Shared<GSGuild>> userGuildDict{"guildMap", "GSGuildManager"};
};
