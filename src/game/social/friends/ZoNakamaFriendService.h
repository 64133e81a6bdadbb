#pragma once

#include "game/app/module/IService.h"
#include "game/core/patterns/Singleton.h"

// TODO(friends): not built yet.

// A player's public profile.
class ZoUserModel {
public:
    std::string CampName() const { return {}; }

    std::string Id;
    std::string ProfilePicUrl;
};

// The player's own profile and friends.
class ISocialModuleFriendService : public virtual IService {
public:
    bool IsSocialModuleEnabled() const { return false; }
    bool HasCampProfileBeenSet() const { return false; }
    Shared<ZoUserModel> GetMyUserModel() const { return m_me; }

private:
    Shared<ZoUserModel> m_me = MakeShared<ZoUserModel>();
};

// The friend service that the game registers.
class ZoNakamaFriendService : public ISocialModuleFriendService {
public:
    void Awake() override {}
    void Start() override {}
    void Destroy() override {}
};

// Invitations and gifts between friends.
class FriendsSystem : public SingletonClass<FriendsSystem> {
public:
    void SocialInit(Action<> /*onNews*/) {}
    void OnShareFriendSuccessCB() {}
};

// The editor of the camp's profile.
class Component_Kivo_EditCampProfile : public Component {
public:
    static int GetCampScore() { return 0; }
};
