#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"

class DrawnObject;

// TODO(ads): not built yet.

// The ads that fly across an area.
class FlyADSystem : public SingletonClass<FlyADSystem> {
public:
    static bool CanShowFlyADNow(const auto& /*kind*/) { return false; }
    static void RefreshGardenData() {}
    static void RefreshEventData() {}
    static void RefreshNormalLevelData() {}

    DateTime lastFlyTime;
};
