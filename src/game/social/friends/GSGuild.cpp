/*
 * Keeps guilds in memory and controls who enters and leaves them. The manager holds the guilds by
 * id and passes join and removal calls to the guild concerned, which checks its own rules. A join
 * request is dropped, parked for approval or turned into a member at once, depending on the
 * guild's settings. Each guild also keeps a running sum of its members' dragon power, so members
 * must be added and removed through its methods and not directly in the dictionary.
 */
#include "game/social/friends/GSGuild.h"

#include "base/Digest.h"
#include "game/core/data/ZoUserModel.h"
#include "game/core/services/ISocialModuleFriendService.h"
#include "game/core/services/ZoServices.h"

GSJoinRequest::GSJoinRequest(std::string id, std::string name, int star, int power, int secondsFromNow)
    : m_userId(std::move(id)),
      m_userName(std::move(name)),
      m_starNumber(star),
      m_dragonPower(power),
      m_requestTime(secondsFromNow) {}

// Copies the values as they stand, so a later change to the request doesn't reach the member. The
// role isn't taken from the request and keeps its default.
GSGuildMember::GSGuildMember(const GSJoinRequest& request)
    : m_userId(request.m_userId),
      m_userName(request.m_userName),
      m_starNumber(request.m_starNumber),
      m_dragonPower(request.m_dragonPower),
      m_campScore(request.m_campScore) {}

GSGuildMember GSGuildMember::NewLeader(std::string id, std::string name, int star, int power) {
    GSGuildMember leader;
    leader.m_userId = std::move(id);
    leader.m_userName = std::move(name);
    leader.m_starNumber = star;
    leader.m_dragonPower = power;
    leader.m_guildRole = GSGuildRoleID::LEADER;
    return leader;
}

GSGuild::GSGuild(std::string guildId, std::string titleName, std::string desc, std::string language, std::string flag)
    : m_uniqueId(std::move(guildId)),
      m_titleName(std::move(titleName)),
      m_adDesc(std::move(desc)),
      m_language(std::move(language)),
      m_userFlag(std::move(flag)) {}

void GSGuild::RequestJoin(const GSJoinRequest& request) {
    // A player below the minimum is turned away silently: the caller gets no result. With a
    // minimum of 100, a power of 99 is dropped and 100 goes on.
    if (request.m_dragonPower < m_joinMinDragonPower)
        return;
    // Parked requests are keyed by user, so asking again replaces the earlier request instead of
    // queuing a second.
    if (m_requireToRequst)
        joinRequestDict.Set(request.m_userId, request);
    else
        AddGuildMember(request);
}

void GSGuild::AddGuildMember(const GSJoinRequest& request) {
    // The member limit is checked here and not in the overload below, which refuses only
    // duplicates.
    if (memberDict.ContainsKey(request.m_userId) || memberDict.Count() >= MaxMemberNumber)
        return;
    AddGuildMember(GSGuildMember(request));
}

void GSGuild::AddGuildMember(const GSGuildMember& member) {
    if (memberDict.ContainsKey(member.m_userId))
        return;
    // The sum grows only when a member is really added; counting a duplicate would leave it too
    // high after that member is removed.
    memberDict.Set(member.m_userId, member);
    m_combineDragonPower += member.m_dragonPower;
}

void GSGuild::RemoveRequest(const std::string& userId) {
    // A guild that admits players directly parks no requests, so whatever is left from a stricter
    // setting is dropped together, whichever user was named.
    if (!m_requireToRequst)
        joinRequestDict.Clear();
    else
        joinRequestDict.Remove(userId);
}

bool GSGuild::RemoveGuildMember(const std::string& userId) {
    const GSGuildMember* member = memberDict.Find(userId);
    if (!member)
        return false;
    // The power is subtracted before the removal because `member` points into the dictionary's
    // entry. A sum of 500 with a member of 120 becomes 380.
    m_combineDragonPower -= member->m_dragonPower;
    memberDict.Remove(userId);
    return true;
}

Shared<GSGuild> GSGuildManager::CreateGuild(const std::string& titleName, const std::string& desc,
                                            const std::string& language, const std::string& flag,
                                            int joinMinDragonPower, bool openToView, bool requireToRequst) {
    const auto service = ZoServices::GetFriendService();
    const Shared<ZoUserModel::Player> user = service ? service->GetMyUserModel() : nullptr;
    if (!user)
        return nullptr;
    const GSGuildMember leader = GSGuildMember::NewLeader(user->Id, user->Name, user->StarCount, user->DragonPower);
    Shared<GSGuild> guild = CreateGuild(leader, Digest::NewGuid(), titleName, desc, language, flag, joinMinDragonPower,
                                        openToView, requireToRequst);
    // The player belongs to the guild only when it was made.
    if (guild) {
        // Written to the player's own model, so that it agrees with the leader stored in the
        // guild.
        user->GuildId = guild->m_uniqueId;
        user->GuildRole = static_cast<int>(GSGuildRoleID::LEADER);
    }
    return guild;
}

Shared<GSGuild> GSGuildManager::CreateGuild(const GSGuildMember& leader, const std::string& guildId,
                                            const std::string& titleName, const std::string& desc,
                                            const std::string& language, const std::string& flag,
                                            int joinMinDragonPower, bool openToView, bool requireToRequst) {
    // An id already in use gives null and leaves the existing guild untouched.
    if (userGuildDict.ContainsKey(guildId))
        return nullptr;
    auto guild = MakeShared<GSGuild>(guildId, titleName, desc, language, flag);
    guild->m_joinMinDragonPower = joinMinDragonPower;
    guild->m_openToView = openToView;
    guild->m_requireToRequst = requireToRequst;
    guild->m_level = 1;
    guild->m_leaderId = leader.m_userId;
    guild->m_leaderName = leader.m_userName;
    // The leader is added directly, not through a join request, so neither the minimum power nor
    // the approval setting can keep the leader out.
    guild->AddGuildMember(leader);
    userGuildDict.Set(guildId, guild);
    return guild;
}

void GSGuildManager::RequestJoin(const std::string& guildId, const GSJoinRequest& request) {
    if (const Shared<GSGuild> guild = GetGuildByID(guildId))
        guild->RequestJoin(request);
}

Shared<GSGuild> GSGuildManager::GetGuildByID(const std::string& guildId) const {
    return userGuildDict.Get(guildId);
}

bool GSGuildManager::RemoveGuildMember(const std::string& guildId, const std::string& userId) {
    const Shared<GSGuild> guild = GetGuildByID(guildId);
    // False means either that there is no such guild or that the user isn't in it.
    return guild && guild->RemoveGuildMember(userId);
}

std::vector<Shared<GSGuild>> GSGuildManager::GetOpenViewGuildList() const {
    // The list shares the guilds with the manager, so a change made through it changes the stored
    // guild.
    std::vector<Shared<GSGuild>> open;
    for (const auto& [id, guild] : userGuildDict) {
        if (guild && guild->m_openToView)
            open.push_back(guild);
    }
    return open;
}
