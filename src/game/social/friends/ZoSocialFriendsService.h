#pragma once

#include "game/core/services/ISocialModuleFriendService.h"

class IPersistencyService;
class ZoFriendCamp;
class ZoPlayer;

// A friend service whose friends and requests stay on the device: it keeps the invite and gift windows in the
// shared player record and answers as a signed-in service with no server. The game registers the other service;
// only the camp visit's request and reply, class-level, are used.
class ZoSocialFriendsService : public ISocialModuleFriendService {
public:
    static constexpr int NUMBER_OF_GIFTS_TO_SEND = 5;
    static constexpr int kInvitesForADragon = 4;
    static constexpr const char* VISIT_CAMP_FUNCTIONNAME = "social-visit_camp";
    static constexpr const char* PERSISTENCY_KEY__LOCAL_GIFT_SENT_USERS = "";

    // The camp visit: the request "social-visit_camp" and the reply that starts the camp scene.
    static void SendVisitCampRequest(const std::string& userId);
    // The reply's JSON text; nothing happens unless it holds a camp that this build can show.
    static void OnResponseVisitCamp(const std::string& reply);
    // How a camp that the reply holds is entered: the application object registers it at start-up, and until it has
    // the camp is dropped. Answers the entry that it replaces.
    using CampEntry = void (*)(const Shared<ZoUserModel>& user, const Shared<ZoFriendCamp>& camp);
    static CampEntry SetCampEntry(CampEntry entry) { return std::exchange(s_campEntry, entry); }
    static void RegisterRoutes();

    // The counters live in `player`; the gift list in `persistencyService`.
    ZoSocialFriendsService(Shared<ZoPlayer> player, Shared<IPersistencyService> persistencyService);

    void Awake() override {}
    void Start() override;
    void Destroy() override {}

    bool IsAuthenticated() const override { return true; }
    void Authenticate(Action<bool> callback) override;
    bool IsSocialModuleEnabled() const override { return socialModuleEnabledForUserFlag; }
    Shared<ZoUserModel::Player> GetMyUserModel() const override { return ownPlayer; }
    bool HasCampProfileBeenSet() const override;
    void SetProfileInfo(const std::string&, const std::string&, Action<>, Action<>) override {}
    void OnSync(const Shared<ZoUserModel::Player>&) override {}
    void GetRequestsList(Action<const std::vector<Shared<ZoBaseRequestModel>>&>, Action<>) override {}
    void GetNPCs(Action<const std::vector<Shared<ZoUserModel::Friend>>&>, Action<>) override {}
    int GetRequestCount() const override { return 0; }
    bool HasInviteBeenSent(const Shared<ZoUserModel>&) const override { return false; }
    int GetSocialInvitesSent() const override;
    void SocialInviteSent(Action<bool> callback) override;
    void SetUserShowHideStatus(const Shared<ZoUserModel>& user, bool hidden, Action<> success, Action<> error) override;
    bool IsUserHidden(const Shared<ZoUserModel>&) const override { return false; }
    bool HasUserBeenSentGift(const Shared<ZoUserModel>& user) const override;
    bool IsGiftingInCooldown() const override;
    std::string GetFormattedGiftCooldown() const override;
    int GetNumberOfGiftsLeftToSend() const override;
    bool IsSocialInviteInCooldown() const override;
    std::string GetFormattedFindFriendsCooldown() const override;
    std::string GetFormattedInviteCooldown() const override;
    bool CanClaimSocialDragon() const override;
    void TryClaimSocialDragon(Action<bool> callback) override;
    bool IsSuggestionsCacheExpired() const override { return false; }
    void SetAsSecondaryDevice(const std::string& tag, Action<bool> callback) override;

    bool NeedsRefresh() const { return _needsRefresh; }
    bool IsFindFriendsResetInCooldown() const;
    void ResetFindFriendsCooldown();
    int NumberOfGiftsLeft() const;
    // The device's clock, moved by the server's offset.
    static DateTime Now();

    bool socialModuleEnabledForUserFlag = true;
    Shared<ZoUserModel::Player> ownPlayer;
    std::vector<Shared<ZoUserModel::Friend>> activeFriendsListLocalCopy, hiddenFriendsListLocalCopy,
        blockedPlayersListLocalCopy;
    std::vector<Shared<ZoGiftRequestModel>> sentGiftRequestListLocalCopy, receivedGiftRequestListLocalCopy;
    std::vector<Shared<ZoFriendRequestModel>> receivedFriendRequestsListLocalCopy;
    mutable std::vector<std::string> giftSentDuringCooldownUserIDLocalPersistedList;

private:
    // A new period of gifts once all were sent and the cooldown is over.
    void CheckGiftCooldown() const;
    void WriteGiftList() const;

    Shared<ZoPlayer> m_player;
    Shared<IPersistencyService> persistencyService;
    bool _needsRefresh = false;

    static inline CampEntry s_campEntry = nullptr;
};
