#include "game/app/EffectHooks.h"

#include "game/events/live/panels/Component_Kivo_EventBar.h"
#include "game/presentation/effects/FloatingText.h"
#include "game/world/fog/FogSigns.h"

void EffectHooks::Install() {
    FloatingText::FogSigns = [] { return FogSignsDrawn(); };
    FloatingText::EventCurrencyBar = []() -> Ref<SceneObject> {
        const auto bar = Component_Kivo_EventBar::Instance();
        return bar ? bar->Object() : nullptr;
    };
}
