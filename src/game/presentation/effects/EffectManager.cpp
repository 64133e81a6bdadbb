#include "game/presentation/effects/EffectManager.h"

#include "game/core/data/CurrencyID.h"
#include "game/core/data/CurrencyWallet.h"
#include "game/core/debug/DebugSetting.h"
#include "game/core/globals/GlobalValues.h"
#include "game/core/play/PlayState.h"
#include "game/economy/currency/Component_CurrencyBar.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/presentation/effects/EffectFlyCurrencyBar.h"

namespace {

Ref<SceneObject> EffectPoint() {
    const auto panel = CommonUISystem::MainPanel();
    return panel ? panel->MainfaceEffectPoint : Ref<SceneObject>();
}

Ref<Component_CurrencyBar> BarShowing(const UIPanel_MainPanel& panel, CurrencyID currency) {
    switch (currency) {
    case CurrencyID::Emblems: return panel.Bar_Coins;
    case CurrencyID::Stone: return panel.Bar_Stone;
    case CurrencyID::Premium: return panel.Bar_Premium;
    case CurrencyID::Energy:
        if (PlayState::InAHomeArea())
            return panel.ChooseLevel_Bar_Energy;
        if (PlayState::InAwayLevel() && !PlayState::InAnEventArea() && !PlayState::InAChallengeArea())
            return panel.Bar_Energy;
        return {};
    default: return {};
    }
}

int IconsForRoom(int room) {
    return room < 10 ? 6 : room < 100 ? 12 : room < 2000 ? 18 : 28;
}

} // namespace

void EffectManager::CreateMainFaceFlyingEffect(CurrencyID currency) {
    const auto panel = CommonUISystem::MainPanel();
    const auto bar = panel ? BarShowing(*panel, currency) : Ref<Component_CurrencyBar>();
    if (!bar || !bar->m_iconSprite)
        return;
    const int room = CurrencyWallet::Cap(currency) - CurrencyWallet::ShownCount(currency);
    if (room > 0)
        CreateMainFaceFlyingEffect(bar, IconsForRoom(room));
}

void EffectManager::CreateMainFaceFlyingEffect(Ref<Component_CurrencyBar> bar, int count) {
    const auto point = EffectPoint();
    if (!point)
        return DebugSetting::LogError("CreateMainFaceFlyingEffect error!MainfaceEffectPoint == null");
    // Icons that cannot run would hold the bar for ever.
    if (!point->IsActiveInHierarchy())
        return;
    constexpr float kIconScale = 0.6f;
    constexpr int kScatterStep = 15;
    // Icons still on their way to another bar are left alone.
    auto icons = Lists::Where(point->GetComponentsInChildren<EffectFlyCurrencyBar>(true),
                              [](const auto& icon) { return !icon->IsLaunched(); });
    while (Lists::Count(icons) < count)
        icons.push_back(UiNode(point).Image("flying_icon").Add<EffectFlyCurrencyBar>());
    for (int i = 0; i < count; ++i) {
        const auto image = icons[i]->GetComponent<Image>();
        image->picture = bar->m_iconSprite->picture;
        image->SetColor(bar->m_iconSprite->GetColor());
        image->SetSize(bar->m_iconSprite->Size() * kIconScale);
        const int x = GlobalValues::DecorRandomInt(-3, 3) * kScatterStep;
        const int y = GlobalValues::DecorRandomInt(-2, 2) * kScatterStep;
        image->Object()->SetName("flying_icon_" + ToText(i));
        image->Object()->SetLocalPosition(Vec3(x, y));
        icons[i]->MoveEffect(bar);
    }
}

void EffectManager::SceneChangeCleanup() {
    if (const auto point = EffectPoint())
        point->DestroyChildren();
    else
        DebugSetting::LogError("SceneCleanAllUp error!MainfaceEffectPoint == null");
}
