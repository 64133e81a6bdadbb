#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/services/promotion/CrossPromotionSystem.h"

// The SDK's promotion module: start-up makes the cross-promotion system and has it read its configuration.
class DrennicSystem : public SingletonClass<DrennicSystem> {
public:
    static void Init() {
        if (const Ref<Oxa::CrossPromotion::CrossPromotionSystem> system =
                Oxa::CrossPromotion::CrossPromotionSystem::GetInstance())
            system->InitSystem();
    }
};
