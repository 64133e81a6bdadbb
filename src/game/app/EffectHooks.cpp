/*
 * Fills the effects' slots with functions that find the fog signs, the event's bar, the effect
 * point and the currency bars. The lookups run at each call, so a slot does not hold on to a panel
 * that has since been replaced.
 */
#include "game/app/EffectHooks.h"

#include "game/core/play/PlayState.h"
#include "game/economy/currency/Component_CurrencyBar.h"
#include "game/events/live/panels/Component_Kivo_EventBar.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/presentation/effects/EffectManager.h"
#include "game/presentation/effects/FloatingText.h"
#include "game/world/fog/FogSigns.h"

namespace {

// The bar of the main panel that shows a currency in this area: the energy shows only at home and in the levels of
// the map.
Ref<Component_CurrencyBar> MainPanelBarOf(const UIPanel_MainPanel& panel, CurrencyID currency) {
    switch (currency) {
    case CurrencyID::Emblems: return panel.Bar_Coins;
    case CurrencyID::Stone: return panel.Bar_Stone;
    case CurrencyID::Premium: return panel.Bar_Premium;
    case CurrencyID::Energy:
        // Home is tested first and has its own energy bar. An away level uses the other bar unless
        // it belongs to an event or a challenge; there the answer is empty, as it is for a
        // currency with no case.
        if (PlayState::InAHomeArea())
            return panel.ChooseLevel_Bar_Energy;
        if (PlayState::InAwayLevel() && !PlayState::InAnEventArea() && !PlayState::InAChallengeArea())
            return panel.Bar_Energy;
        return {};
    default: return {};
    }
}

} // namespace

void EffectHooks::Install() {
    FloatingText::FogSigns = [] { return FogSignsDrawn(); };
    FloatingText::EventCurrencyBar = []() -> Ref<SceneObject> {
        const auto bar = Component_Kivo_EventBar::Instance();
        return bar ? bar->Object() : nullptr;
    };
    EffectManager::EffectPoint = []() -> Ref<SceneObject> {
        const auto panel = CommonUISystem::MainPanel();
        return panel ? panel->MainfaceEffectPoint : nullptr;
    };
    // Gives null without a main panel, and otherwise whatever bar the area allows, which may also
    // be none.
    EffectManager::BarShowing = [](CurrencyID currency) -> Ref<CountBar> {
        const auto panel = CommonUISystem::MainPanel();
        return panel ? MainPanelBarOf(*panel, currency) : nullptr;
    };
}
