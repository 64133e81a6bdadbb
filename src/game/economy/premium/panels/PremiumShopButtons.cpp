/*
 * Holds the entry points to the premium shop: the HUD's purchase button and the world map's
 * shortcut. Both open the panel through PremiumShopSystem. The purchase button depends on
 * PlayState::CanMakePurchase, the shortcut on the number of stars earned.
 */
#include "game/economy/premium/panels/PremiumShopButtons.h"

#include "game/core/play/PlayState.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/premium/PremiumShopSystem.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/level/LevelDataManager.h"
#include "game/ui/dialogs/ModalGenericDefinitions.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"

// Reads the mode once, so a change while the button stays enabled shows only after another call.
void Component_Kivo_PremiumPurchaseButton::UpdateStatusForCurrentNoPurchaseMode() {
    SetActive(m_purchaseLockIcon, !PlayState::CanMakePurchase());
}

void Component_Kivo_PremiumPurchaseButton::Event_Tapped() {
    // The mode is tested again at the tap and not read from the lock icon, which may be out of
    // date.
    if (!PlayState::CanMakePurchase()) {
        UIManager::Show(ModalGeneric1ButtonDefinition::Presets::Simple1Button(
            ScriptLocalization::Get("Script/Dialog_PurchaseFail_NoPurchaseMode_Title"),
            ScriptLocalization::Get("Script/Dialog_PurchaseFail_NoPurchaseMode_Body")));
        return;
    }
    PremiumShopSystem::Instance()->ShowPanel();
    if (const auto hud = CommonUISystem::MainPanel())
        hud->SetWonderLandPanel(false);
}

void Component_Kivo_PremiumPurchaseButton::Event_RefillEnergyTapped() {
    Currencies::ShowRefillEnergyDialog();
}

void Component_Kivo_WorldPremiumShortcut::Build(PanelBuilder<Component_Kivo_WorldPremiumShortcut>& ui) {
    const UiNode shortcut =
        ui.Size(120, 120).Slot("Shortcut", 120).OnClick(&Component_Kivo_WorldPremiumShortcut::Event_Tapped);
    ui->m_shortcut = shortcut;
    ui->m_mainIcon = GameUi::Icon(shortcut, "Icon", 104);
}

void Component_Kivo_WorldPremiumShortcut::OnEnable() {
    // The limit itself counts: 29 stars hide the shortcut and 30 show it. Only the slot inside is
    // switched off, so this component stays enabled and can check again.
    SetActive(m_shortcut, LevelDataManager::TotalLevelStarsEarned >= k_LEVEL_STARS_TO_UNLOCK);
}

void Component_Kivo_WorldPremiumShortcut::OnStart() {
    // An icon that already has a drawn object keeps it; the large pack is just the default.
    if (m_mainIcon && m_mainIcon->PrefabNameOfDrawnObject().empty())
        m_mainIcon->Show("PremiumPack_Large");
}

void Component_Kivo_WorldPremiumShortcut::Event_Tapped() {
    PremiumShopSystem::Instance()->ShowPanel();
}
