#pragma once

#include "game/app/module/IService.h"
#include "game/social/friends/ZoUserModel.h"

// TODO(friends): not built yet.

// The player's own profile and friends.
class ISocialModuleFriendService : public virtual IService {
public:
    bool IsSocialModuleEnabled() const { return false; }
    bool HasCampProfileBeenSet() const { return false; }
    Shared<ZoUserModel> GetMyUserModel() const { return m_me; }

private:
    Shared<ZoUserModel> m_me = MakeShared<ZoUserModel>();
};
