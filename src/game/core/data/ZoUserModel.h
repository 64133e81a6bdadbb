#pragma once

#include "game/core/data/FriendStats.h"

// A player's public profile, as other players see it. `Player` is the local player's own, with the gift and invite
// windows; `Friend` is someone else's, as a friend list holds it.
class ZoUserModel {
public:
    struct Player;
    struct Friend;

    virtual ~ZoUserModel() = default;

    // An empty camp name reads as the localized default.
    std::string CampName() const;
    void SetCampName(const std::string& name) { campName = name; }
    const std::string& RawCampName() const { return campName; }

    // Whether the user shows in a friends list, outside or in its edit mode.
    virtual bool ShouldAppear(bool editMode) const;
    int GetGuildRole() const { return GuildRole; }
    // The numbers that the friend server keeps of a player.
    ZoNakamaFriendApi::Payload::Stats GetStats() const;
    // "Id: <id>, Tag: <tag>, Name: <name>".
    std::string ToString() const;

    // Every public field under its own name, plus "CampName".
    virtual Json ToJson() const;
    virtual void ReadJson(const Json& json);

    std::string Id;
    std::string Tag;
    std::string Name;
    // The user's id on the studio's own backend.
    std::string StudioUserId;
    std::string ProfilePicUrl;
    int DragonPower = 0;
    int DragonsDiscovered = 0;
    int Score = 0;
    int StarCount = 0;
    std::string BestLevelId;
    bool Disabled = false;
    std::optional<std::string> GuildId;
    int GuildRole = 0;

private:
    std::string campName;
};

struct ZoUserModel::Player : ZoUserModel {
    Json ToJson() const override;
    void ReadJson(const Json& json) override;
    // Throws for text that does not decode to an object.
    static Shared<Player> FromJson(const std::string& text);

    int GiftsSent() const { return Lists::Count(GiftRecipients); }
    // Only outside a list's edit mode: the own row cannot be edited.
    bool ShouldAppear(bool editMode) const override { return !editMode; }
    bool IsCreated() const { return !Tag.empty(); }
    int RewardsClaimed = 0; // social creatures already claimed

    int InvitesSent = 0;
    int64_t InviteResetTimestamp = 0; // Unix seconds
    int64_t GiftResetTimestamp = 0;   // Unix seconds
    std::vector<std::string> GiftRecipients;
    std::vector<bool> GoogleAchieveMonsterNumber;
};

struct ZoUserModel::Friend : ZoUserModel {
    Friend() = default;
    explicit Friend(const ZoUserModel& user) : ZoUserModel(user) {}
    bool ShouldAppear(bool editMode) const override;

    Json ToJson() const override;
    void ReadJson(const Json& json) override;

    bool IsHidden = false;
    bool IsBlocked = false;
    int ProfileType = 0; // 1: a built-in camp that no player owns
    std::string Source;
    std::string Status;
};

// A friend request or a gift between two users.
struct ZoBaseRequestModel {
    virtual ~ZoBaseRequestModel() = default;
    std::string From;
    std::string To;
    std::string RequestKey;
};

struct ZoFriendRequestModel : ZoBaseRequestModel {
    std::string SenderId;
    std::string FriendSource;
    int FriendRequestStatus = 0;
};

struct ZoGiftRequestModel : ZoBaseRequestModel {
    std::string SenderID;
    std::string GiftID;
};
