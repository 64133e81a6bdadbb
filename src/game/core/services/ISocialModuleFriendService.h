/*
 * Declares what the game may ask about the player's profile, friends, gifts and invites. Calls
 * that change something or fetch lists answer through callbacks, while the const queries return
 * their answer directly. The error callbacks carry no reason, so a caller learns only that the
 * call failed.
 */
#pragma once

#include "game/core/data/ZoUserModel.h"
#include "game/core/module/IService.h"

// The player's own profile and friends, as the game reaches them through `ZoServices::GetFriendService`.
class ISocialModuleFriendService : public virtual IService {
public:
    virtual bool IsAuthenticated() const = 0;
    virtual void Authenticate(Action<bool> callback) = 0;
    virtual bool IsSocialModuleEnabled() const = 0;
    virtual Shared<ZoUserModel::Player> GetMyUserModel() const = 0;
    // ZoServices::RefreshOwnUserModel asks this first and leaves the model alone while it is
    // false.
    virtual bool HasCampProfileBeenSet() const = 0;
    virtual void SetProfileInfo(const std::string& campName, const std::string& profilePicUrl, Action<> success,
                                Action<> error) = 0;
    // A cloud restore replaces the model.
    virtual void OnSync(const Shared<ZoUserModel::Player>& restored) = 0;
    // The list arrives by reference, so a callback that needs it later should copy the vector; the
    // shared pointers in the copy keep the requests alive.
    virtual void GetRequestsList(Action<const std::vector<Shared<ZoBaseRequestModel>>&> success, Action<> error) = 0;
    virtual void GetNPCs(Action<const std::vector<Shared<ZoUserModel::Friend>>&> success, Action<> error) = 0;
    virtual int GetRequestCount() const = 0;
    virtual bool HasInviteBeenSent(const Shared<ZoUserModel>& user) const = 0;
    virtual int GetSocialInvitesSent() const = 0;
    virtual void SocialInviteSent(Action<bool> callback) = 0;
    virtual void SetUserShowHideStatus(const Shared<ZoUserModel>& user, bool hidden, Action<> success,
                                       Action<> error) = 0;
    virtual bool IsUserHidden(const Shared<ZoUserModel>& user) const = 0;
    virtual bool HasUserBeenSentGift(const Shared<ZoUserModel>& user) const = 0;
    // The yes-or-no answer is for logic. The formatted text below is for display and should not be
    // parsed to decide whether a gift may be sent.
    virtual bool IsGiftingInCooldown() const = 0;
    virtual std::string GetFormattedGiftCooldown() const = 0;
    virtual int GetNumberOfGiftsLeftToSend() const = 0;
    virtual bool IsSocialInviteInCooldown() const = 0;
    virtual std::string GetFormattedFindFriendsCooldown() const = 0;
    virtual std::string GetFormattedInviteCooldown() const = 0;
    virtual bool CanClaimSocialDragon() const = 0;
    virtual void TryClaimSocialDragon(Action<bool> callback) = 0;
    virtual bool IsSuggestionsCacheExpired() const = 0;
    virtual void SetAsSecondaryDevice(const std::string& tag, Action<bool> callback) = 0;
};
