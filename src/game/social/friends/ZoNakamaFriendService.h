#pragma once

#include "game/app/module/IService.h"
#include "game/core/patterns/Singleton.h"
#include "game/social/friends/ISocialModuleFriendService.h"

// TODO(friends): not built yet.

// The friend service that the game registers.
class ZoNakamaFriendService : public ISocialModuleFriendService {
public:
    void Awake() override {}
    void Start() override {}
    void Destroy() override {}
};
