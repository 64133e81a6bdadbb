/*
 * Sends a burst of currency icons from the point that `EffectPoint` answers to the bar that
 * `BarShowing` answers. The first overload picks the bar and derives the number of icons from the
 * room left in the wallet; the second dresses, scatters and launches them. Icons live as children
 * of the burst point and are taken up again by later bursts until SceneChangeCleanup destroys
 * them. Both hooks may be unset, and then no icon is made.
 */
#include "game/presentation/effects/EffectManager.h"

#include "game/core/data/CurrencyID.h"
#include "game/core/data/CurrencyWallet.h"
#include "game/core/debug/DebugSetting.h"
#include "game/core/globals/GlobalValues.h"
#include "game/core/wiring/NeededAnswers.h"
#include "game/presentation/effects/CountBar.h"
#include "game/presentation/effects/EffectFlyCurrencyBar.h"

namespace {

Ref<SceneObject> BurstPoint() {
    return EffectManager::EffectPoint ? EffectManager::EffectPoint() : Ref<SceneObject>();
}

// The steps exclude their upper bound: a room of 9 gives 6 icons, 10 gives 12, 1999 gives 18 and
// 2000 gives 28.
int IconsForRoom(int room) {
    return room < 10 ? 6 : room < 100 ? 12 : room < 2000 ? 18 : 28;
}

} // namespace

void EffectManager::CreateMainFaceFlyingEffect(CurrencyID currency) {
    const auto bar = BarShowing ? BarShowing(currency) : Ref<CountBar>();
    if (!bar || !bar->m_iconSprite)
        return;
    // With a cap of 100 and 40 shown, the room is 60 and 12 icons fly. A wallet shown as full or
    // over its cap gives zero or less, so nothing flies.
    const int room = CurrencyWallet::Cap(currency) - CurrencyWallet::ShownCount(currency);
    if (room > 0)
        CreateMainFaceFlyingEffect(bar, IconsForRoom(room));
}

void EffectManager::CreateMainFaceFlyingEffect(Ref<CountBar> bar, int count) {
    const auto point = BurstPoint();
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
    // Only the shortfall is created: with 4 idle icons and a count of 6, two are added. Idle icons
    // beyond the count stay as they are.
    while (Lists::Count(icons) < count)
        icons.push_back(UiNode(point).Image("flying_icon").Add<EffectFlyCurrencyBar>());
    for (int i = 0; i < count; ++i) {
        const auto image = icons[i]->GetComponent<Image>();
        image->picture = bar->m_iconSprite->picture;
        image->SetColor(bar->m_iconSprite->GetColor());
        image->SetSize(bar->m_iconSprite->Size() * kIconScale);
        // Whole steps keep the icons on a coarse grid, at most 45 sideways and 30 up or down from
        // the point.
        const int x = GlobalValues::DecorRandomInt(-3, 3) * kScatterStep;
        const int y = GlobalValues::DecorRandomInt(-2, 2) * kScatterStep;
        image->Object()->SetName("flying_icon_" + ToText(i));
        image->Object()->SetLocalPosition(Vec3(x, y));
        icons[i]->MoveEffect(bar);
    }
}

void EffectManager::SceneChangeCleanup() {
    if (const auto point = BurstPoint())
        point->DestroyChildren();
    else
        DebugSetting::LogError("SceneCleanAllUp error!MainfaceEffectPoint == null");
}

AT_START_UP(NeededAnswers::Need("start of flying currency icons",
                                [] { return EffectManager::EffectPoint != nullptr; }));
AT_START_UP(NeededAnswers::Need("currency bar of flying icons", [] { return EffectManager::BarShowing != nullptr; }));
