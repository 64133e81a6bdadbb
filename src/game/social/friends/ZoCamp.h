#pragma once

#include "game/core/patterns/Singleton.h"

class ZoUserModel;

// TODO(camp-visits): not built yet.

// A friend's camp, as it was downloaded.
class ZoFriendCamp {};

// Builds a visited camp.
class ZoCamp : public Singleton<ZoCamp> {
public:
    void LoadCamp(const Shared<ZoUserModel>&, const Shared<ZoFriendCamp>&) {}
};
