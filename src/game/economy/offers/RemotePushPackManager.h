#pragma once

#include "game/core/patterns/Singleton.h"

// TODO(push-packs): not built yet.

// Packs that the server pushes to one player.
class RemotePushPackManager : public SingletonClass<RemotePushPackManager> {
public:
    void LoadConfig() {}
    bool NeedShowIcon() const { return false; }
    void TryShowPanel() {}
};
