#pragma once

#include "game/core/data/FriendStats.h"
#include "game/core/services/ISocialModuleFriendService.h"

class SaveData_UserModalPlayer;

// The records of the game-server friend backend that the stubbed operations were shaped for.
namespace ZoNakamaFriendApi {
struct Response {
    int status_code = 0;
    Json payload;
};
struct NotificationResponse {
    bool success = false;
    std::string cursor;
};
struct VisitData {
    std::string camp;    // "Level_Home"
    std::string dragons; // "_ownedMonsters"
};
struct VisitResponse {
    bool success = false;
    VisitData data;
};
namespace Request {
struct UpdateInfo {
    std::string display_name;
    std::string avatar_url;
};
struct CreateProfile {
    std::string display_name;
    std::string avatar_url;
};
} // namespace Request
namespace Payload {
struct Invite {
    int64_t timestamp = 0;
};
struct UserMetadata {
    std::string tag;
    std::string best_level;
    std::string brontel_id;
    int dragon_power = 0;
    int dragons_discovered = 0;
    int score = 0;
    int stars = 0;
    bool disabled = false;
};
struct User {
    std::string id;
    std::string display_name;
    std::string avatar_url;
    UserMetadata metadata;
};
struct Metadata {
    struct Gifts {
        std::vector<std::string> recipients;
        int64_t reset_timestamp = 0;
    } gifts;
    struct Invites {
        int rewards_claimed = 0;
        int invites_sent = 0;
        int64_t reset_timestamp = 0;
    } invite;
};
struct Gift {
    std::string gift_id;
};
struct UpdateInfoResponse {
    std::string tag;
};
} // namespace Payload
} // namespace ZoNakamaFriendApi

// The friends of a friend backend: accepted friends and requests not yet accepted.
class FriendsBook {
public:
    struct FriendsCategory {
        std::vector<Shared<ZoUserModel::Friend>> friends;
        std::vector<Shared<ZoUserModel>> pending;
    };
    // How a game-server backend sorts the requests it answers.
    struct AcceptedInvite {
        std::string notificationId;
        std::string friendId;
    };
    struct NotificationCategory {
        std::vector<Shared<ZoGiftRequestModel>> gifts;
        std::vector<Shared<ZoFriendRequestModel>> pendingInvites;
        std::vector<AcceptedInvite> acceptedInvites;
    };

    Shared<ZoUserModel::Friend> GetFriendById(const std::string& userId) const;
    Shared<ZoUserModel::Friend> GetFriendByTag(const std::string& tag, bool includeBlocked) const;
    const std::vector<Shared<ZoUserModel::Friend>>& GetList() const { return friends; }
    Shared<ZoUserModel> GetPending(const std::string& userId) const;
    bool IsPending(const std::string& userId) const { return pending.contains(userId); }
    bool IsFriend(const std::string& userId) const { return friendMap.contains(userId); }
    // Throws for an id that is already pending.
    void AddPending(const Shared<ZoUserModel>& user);
    void RemovePending(const std::string& userId) { pending.erase(userId); }
    void RemoveFriend(const std::string& userId);
    void AcceptPending(const std::string& userId);
    // Throws for a repeated id.
    void Populate(const FriendsCategory& category);
    bool IsPopulated() const { return isPopulated && !IsStale(); }
    // Over ten minutes since the last fill.
    bool IsStale() const;
    void Clear();

private:
    bool isPopulated = false;
    DateTime lastUpdate;
    std::map<std::string, Shared<ZoUserModel>> pending;
    std::map<std::string, Shared<ZoUserModel::Friend>> friendMap;
    std::vector<Shared<ZoUserModel::Friend>> friends;
};

// The requests of a friend backend, by their keys.
class NotificationsBook {
public:
    void Add(const Shared<ZoBaseRequestModel>& request);
    void Remove(const std::string& key);
    std::vector<Shared<ZoBaseRequestModel>> GetList(int limit) const;
    int GetCount() const { return Lists::Count(_notifications); }
    // More seconds than the polling interval since the last update.
    bool IsStale() const;
    void SetLastUpdated(DateTime date) { lastUpdated = date; }
    void Clear();

private:
    std::map<std::string, Shared<ZoBaseRequestModel>> _notificationMap;
    std::vector<Shared<ZoBaseRequestModel>> _notifications;
    DateTime lastUpdated;
};

// The friend service that the game registers. It owns the local player's profile, keeps it in the preference
// "__player_cache" and the save file "UserModalPlayer", and answers the gift and invite windows. The operations of a
// game-server friend backend are present but do nothing, as this game has none.
class ZoNakamaFriendService : public ISocialModuleFriendService {
public:
    // Raised with the picture that the player's own profile takes on.
    static inline Event<std::string> OnOwnPictureChanged;

    static constexpr const char* kPlayerCacheKey = "__player_cache";
    static constexpr const char* kFriendsCacheKey = "__friends_cache";
    static constexpr const char* kFriendsCacheTimestampKey = "__friends_cache_timestamp";
    static constexpr const char* FRIEND_TAG_USERPREF = "FRIEND_TAG";
    static constexpr int GIFT_LIMIT = 5;
    static constexpr int INVITE_LIMIT = 4;

    ZoNakamaFriendService();

    void Awake() override {}
    void Start() override {}
    void Destroy() override {}

    bool IsAuthenticated() const override { return _isAuthenticated; }
    void Authenticate(Action<bool>) override {}
    bool IsSocialModuleEnabled() const override;
    Shared<ZoUserModel::Player> GetMyUserModel() const override { return _myUser; }
    bool HasCampProfileBeenSet() const override;
    void SetProfileInfo(const std::string& i_campName, const std::string& i_profilePicUrl, Action<> i_successCallback,
                        Action<> i_errorCallback) override;
    void OnSync(const Shared<ZoUserModel::Player>& restored) override;
    void GetRequestsList(Action<const std::vector<Shared<ZoBaseRequestModel>>&>, Action<>) override {}
    void GetNPCs(Action<const std::vector<Shared<ZoUserModel::Friend>>&> success, Action<> error) override;
    int GetRequestCount() const override { return _notifications.GetCount(); }
    bool HasInviteBeenSent(const Shared<ZoUserModel>& user) const override;
    int GetSocialInvitesSent() const override { return _myUser ? _myUser->InvitesSent : 0; }
    void SocialInviteSent(Action<bool>) override {}
    void SetUserShowHideStatus(const Shared<ZoUserModel>&, bool, Action<>, Action<>) override {}
    bool IsUserHidden(const Shared<ZoUserModel>&) const override { return false; }
    bool HasUserBeenSentGift(const Shared<ZoUserModel>& user) const override;
    bool IsGiftingInCooldown() const override;
    std::string GetFormattedGiftCooldown() const override;
    int GetNumberOfGiftsLeftToSend() const override;
    bool IsSocialInviteInCooldown() const override;
    std::string GetFormattedFindFriendsCooldown() const override;
    std::string GetFormattedInviteCooldown() const override;
    bool CanClaimSocialDragon() const override { return _myUser && _myUser->InvitesSent >= INVITE_LIMIT; }
    void TryClaimSocialDragon(Action<bool>) override {}
    bool IsSuggestionsCacheExpired() const override;
    void SetAsSecondaryDevice(const std::string&, Action<bool>) override {}

    void SaveLocal();
    void Logout();
    bool IsGiftingCooldownExpired() const;
    int GetGiftsRemaining() const;

    static void SaveUserModalPlayer(const Shared<ZoUserModel::Player>& user);
    static Shared<SaveData_UserModalPlayer> GetSaveDataUserModalPlayer(const Shared<ZoUserModel::Player>& user);
    // The user as the preference cache holds it, else a new default one.
    static Shared<ZoUserModel::Player> LocalTestUser();
    // The user as the save file holds it, else a new default one.
    static Shared<ZoUserModel::Player> GetUserModalPlayerSaveData(const std::string& currentUserId = {});
    // The localized default name, "#" and five digits.
    static std::string DefaultCampName(const std::string& userId);

    std::vector<Shared<ZoUserModel>> ReadCachedSuggestions() const;
    void CacheSuggestions(const std::vector<Shared<ZoUserModel>>& users);
    void ClearSuggestionCache();
    void RemoveCachedSuggestion(const std::string& userId);
    void ResetSuggestionsCampTimestamp();
    DateTime GetSuggestionTimestamp() const;

private:
    Shared<ZoUserModel::Player> _myUser;
    bool _isAuthenticated = false;
    NotificationsBook _notifications;
    std::string _notificationCursor;
    FriendsBook _friendsBook;
};
