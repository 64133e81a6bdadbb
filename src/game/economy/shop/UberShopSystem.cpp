#include "game/economy/shop/UberShopSystem.h"

#include "game/core/config/Consts.h"
#include "game/core/play/PlayState.h"
#include "game/economy/shop/Component_Kivo_BuildMenu.h"
#include "game/economy/shop/Component_Kivo_ShopMenu.h"
#include "game/economy/shop/Component_Kivo_TimedShopMenu.h"
#include "game/goals/quest/DailyQuestManager.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/world/objects/DrawnObject.h"

namespace {} // namespace

void UberShopSystem::OpenUberShop() {
    UIManager::Instance()->OpenUIPanel(Consts::UIPanel_UberShop, UIShowLayer::Normal);
}

void UberShopSystem::RefreshUberShop() {
    OnPipsDue.Raise();
}

void UberShopSystem::CleanUberShop() {
    Component_Kivo_TimedShopMenu::CleanTimedShopMenu();
    Component_Kivo_ShopMenu::HideChestMenuShop();
    Component_Kivo_ShopMenu::HideEggMenuShop();
    Component_Kivo_BuildMenu::HideBuildMenu();
}

bool UberShopSystem::IsAnyShopShowing() {
    return UIManager::Instance()->GetUIByPrefabName(Consts::UIPanel_UberShop) ||
           UIManager::Instance()->ContainesUI(Consts::UIPanel_PremiumShop);
}

// The midnight roll comes whatever the camp's power, but the offer is loaded again at a start only for a camp that is
// strong enough; a weaker camp keeps it waiting, so that it does not show for a day and then go.
bool UberShopSystem::IsTimedShopOpen() {
    const auto ship = DailyQuestManager::Current();
    return PlayState::InAHomeArea() && !Component_Kivo_TimedShopMenu::smartTimedShopIds.empty() && ship &&
           ship->IsEnabled() && DrawnObject::TotalDragonPower >= DailyQuestManager::k_powerToOpen;
}

void Component_Kivo_ShopButton::SetPipStatus(int count) {
    m_count = count;
    if (!Button_Pip)
        return;
    Button_Pip->SetActive(count != 0);
    Button_PipCount->SetText(Concat(count));
}
