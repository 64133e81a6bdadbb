/*
 * Shows the dialog that sells one of five premium lands and, on a separate path, hands a land
 * over. An id arriving through InitFromDefinition is looked up in a table whose row order gives
 * the land number, and the product found with it fills the price, the text and the buy button. A
 * press closes the dialog and passes the product to billing, without waiting here for the outcome.
 * Grant is the way in for a delivery: it checks the saved flag first and only then runs Unlock,
 * which saves the flag before it touches the goal and the fog.
 */
#include "game/economy/premium/Component_Kivo_PremiumLand.h"

#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/catalog/ShopSaveManager.h"
#include "game/economy/gifts/LoyaltyRewards.h"
#include "game/economy/premium/UIPanelData_Premium.h"
#include "game/economy/purchase/Billing.h"
#include "game/goals/level/Goal.h"
#include "game/goals/level/GoalManager.h"
#include "game/hud/area/InLevel_UIEventHandler.h"
#include "game/persistence/records/player/SaveData_PlayerData.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/Component_Kivo_IsModal.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"

using PremiumLandPanel = Component_Kivo_PremiumLand;

REGISTER_PANEL("Kivo/UIPanel_PremiumLandInfo", PremiumLandPanel);

namespace {

// The last two fields are plain pointers, so the table can be constexpr; the goal is looked up
// when a land is unlocked, not when the table is built.
struct PremiumLandInfo {
    std::string_view id;
    int cells;
    int discount;
    Shared<Goal> (*goal)();
    void (InLevel_UIEventHandler::*liftFog)();
};

// Row order is part of the data: land n is row n - 1, so "premium_land_3" at index 2 is land 3.
// Moving a row would make Unlock complete another land's goal and lift another land's fog.
constexpr std::array<PremiumLandInfo, 5> kPremiumLands{{
    {"premium_land", 33, 58, GoalManager::GetPremiumLandGoal, &InLevel_UIEventHandler::CompletePremiumLandPurchase},
    {"premium_land_2", 17, 79, GoalManager::GetPremiumLandGoal2, &InLevel_UIEventHandler::CompletePremiumLandPurchase2},
    {"premium_land_3", 33, 58, GoalManager::GetPremiumLandGoal3, &InLevel_UIEventHandler::CompletePremiumLandPurchase3},
    {"premium_land_4", 24, 65, GoalManager::GetPremiumLandGoal4, &InLevel_UIEventHandler::CompletePremiumLandPurchase4},
    {"premium_land_5", 10, 58, GoalManager::GetPremiumLandGoal5, &InLevel_UIEventHandler::CompletePremiumLandPurchase5},
}};

} // namespace

void PremiumLandPanel::Build(PanelBuilder<PremiumLandPanel>& ui) {
    ui.Add<Component_Kivo_IsModal>();
    const UiNode body = ui.Dialog("Dialogs/PremiumLand_Title", &PopupUIBase::ClickCloseBtnEvent);
    const UiNode preview = GameUi::IconWithRays(body, "Preview", 320);
    ui->premiumLandIcon = preview;
    ui->DiscountPercentageLabel = preview.Up().Badge("Discount").Scale(1.5f);
    ui->PremiumLandDescription = body.Text("", "Body");
    const UiNode buy = body.Button("Buy", "", &PremiumLandPanel::Event_PurchaseButtonPressed, ButtonStyle::Orange);
    ui->PurchaseButton = buy;
    ui->PriceText = buy;
}

void PremiumLandPanel::InitPanel() {
    PopupUIBase::InitPanel();
    SetUIInfo(UITweenSpeed::Slow);
}

// A record of another type leaves the panel as Build made it.
void PremiumLandPanel::InitFromDefinition(const Shared<ModalDialogDefinition>& definition) {
    if (const auto record = definition.As<UIPanelData_PremiumLand>())
        ShowForPremiumLandId(record->premiumLandId, record->isGoalComplete);
}

void PremiumLandPanel::ShowForPremiumLandId(const std::string& premiumLandId, bool isGoalComplete) {
    const auto land = std::ranges::find(kPremiumLands, premiumLandId, &PremiumLandInfo::id);
    m_product =
        PremiumCurrencyPackDefinition::GetPremiumLandDefinition(static_cast<int>(land - kPremiumLands.begin()) + 1);
    if (land == kPremiumLands.end() || !m_product) {
        Log::Error("No product for the premium land " + premiumLandId);
        return;
    }
    CumulativePaymentManager::Instance()->TryShowCumulativePoint(Object(), m_product->SaveID);
    Billing::ShowPrice(PriceText, m_product->PayID);
    premiumLandIcon->Show("PremLand1_DialogImg_Root");
    // A land whose goal is still open can be viewed with its price, but not bought; the text below
    // switches to its locked form by the same flag.
    PurchaseButton->SetInteractable(isGoalComplete);
    PremiumLandDescription->SetText(
        Format(ScriptLocalization::Get(isGoalComplete ? "Script/PremiumLand_Description"
                                                      : "Script/PremiumLand_Description_Locked"),
               land->cells));
    DiscountPercentageLabel->SetText(Concat("-", land->discount, "%"));
}

void PremiumLandPanel::Event_PurchaseButtonPressed() {
    // Closing has begun after the first press, so a second tap during the closing animation does
    // not start another purchase.
    if (IsClosing())
        return;
    ClickCloseBtnEvent();
    if (m_product)
        Billing::TryMakePurchase(m_product);
}

// Takes land 1 to 5; at() throws for other numbers before the flag is touched. The flag is set
// ahead of the save so that the written record holds it.
void PremiumLandPanel::Unlock(int land) {
    const PremiumLandInfo& info = kPremiumLands.at(land - 1);
    ShopSaveManager::PremiumLandFlag(land) = true;
    ZoSaveLoad::SavePlayerData(SaveData_PlayerData::GetSaveDataObject());
    if (const auto goal = info.goal())
        goal->ForceComplete();
    // Without an area handler the fog step is skipped, while the flag and the goal are already
    // done.
    if (const auto area = InLevel_UIEventHandler::Instance())
        ((*area).*info.liftFog)();
}

void PremiumLandPanel::Grant(int land, const std::string& eventName) {
    // A land already flagged is neither unlocked nor reported again, so a repeated delivery has no
    // effect.
    if (ShopSaveManager::PremiumLandFlag(land))
        return;
    Log::Guard("premium land", [land] { Unlock(land); });
    ZoAnalyticsHelper::CustomSendEvent(eventName, {});
}
