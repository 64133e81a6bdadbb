/*
 * Swaps the fountain's two pictures and its effects according to the state of the daily gems, and
 * opens the collected-gems panel on a tap. Each new fountain announces itself through OnCreated.
 */
#include "game/creatures/camp/Component_MonthlyCardGems.h"

#include "game/economy/premium/PremiumShopSystem.h"
#include "game/economy/premium/UIPanelData_Premium.h"
#include "game/ui/framework/UIManager.h"

namespace {

// Emitters are started anew at each call that shows the effect, even if it was already visible.
void ShowEffect(Ref<SceneObject> effect, bool show) {
    effect->SetActive(show);
    if (show)
        for (const auto& particles : effect->GetComponentsInChildren<ParticleEmitter>())
            particles->Play();
}

} // namespace

void Component_MonthlyCardGems::OnCreate() {
    OnCreated.Raise(this);
}

void Component_MonthlyCardGems::UpdateMonthlyGemsInCampFountain(bool forceHide) {
    const bool isPurchased = !forceHide && PremiumShopSystem::DailyGemsPurchaseInTime();
    m_receiveRender->Object()->SetActive(isPurchased);
    m_unRender->Object()->SetActive(!isPurchased);
    ShowEffect(m_receiveParticle, isPurchased);
    // The light asks its own question, so it need not match the pictures.
    ShowEffect(m_LightParticle, !forceHide && PremiumShopSystem::DailyGemsWantsToShow());
}

void Component_MonthlyCardGems::Touch_Gems() {
    UIManager::Instance()->OpenUIPanel(MakeShared<UIPanelData_CollectedGems>(true));
}
