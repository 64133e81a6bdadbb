/*
 * Asks the player to confirm a purchase and can offer a rewarded ad beside the price. Build lays
 * out the widgets, InitFromDefinition fills them from m_record, and RefreshPurchasePanel sets the
 * price and the ad button again after an ad has changed what is owed. The dialog reports back
 * through ConfirmCallback or, by way of OnHideBegin, through CloseCallback. m_answered keeps the
 * two apart, so it has to be set before anything hides a dialog that was not refused.
 */
#include "game/economy/shop/panels/Component_Kivo_ModalConfirmPurchase.h"

#include "game/backend/config/RemoteConfig.h"
#include "game/core/data/CurrencyID.h"
#include "game/core/play/PlayState.h"
#include "game/core/services/VorivTumlinsAppConfig.h"
#include "game/creatures/homes/Component_MonsterHome.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/shop/ShopPurchase.h"
#include "game/economy/shop/panels/Component_Kivo_LootInfoButton.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/presentation/effects/EffectManager.h"
#include "game/services/ads/AdManager.h"
#include "game/services/ads/UIPanel_Dialogue_AdConfirm.h"
#include "game/services/ads/ZoPlayer.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/dialogs/ModalGenericDefinitions.h"
#include "game/ui/framework/Component_Kivo_IsModal.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"
#include "game/world/definitions/CategoryID.h"

using ConfirmPurchase = Component_Kivo_ModalConfirmPurchase;

REGISTER_PANEL("Kivo/UIPanel_ConfirmPurchase", ConfirmPurchase);

namespace {

// Gives the text key for both the ad button's label and the header of the ad panel that the button
// opens, so the two read alike. The default also covers WaitForSet, for which OffersAd hides the
// button.
std::string AdOfferTerm(ADRewardType type) {
    switch (type) {
    case ADRewardType::Energy: return "Script/RV_Chalice_GetDialog_Header";
    case ADRewardType::SleeperTime: return "Script/RV_Wake_GetDialog_Header";
    case ADRewardType::LevelTime: return "SceneUI/AD/AddTime/Desc";
    case ADRewardType::ReduceOpenChestCost: return "Script/RV_Chest_GetDialog_Header";
    default: return "Script/RV_VideoRewards_Button";
    }
}

void WakeSleeperForAd() {
    // Copied to a local before the UI is hidden, because closing a dialog can clear the shared
    // pointer, as CloseBoxPressed does. The UI is hidden even when there is no home to wake.
    const auto home = Component_MonsterHome::currentWaveSleeperHome;
    UIManager::Instance()->HideAllUI();
    if (!home)
        return;
    home->WakeOneForRewardedVideo();
    home->UpdateProgressMeterPresence();
}

void GiveEnergyForAd() {
    ShopPurchase::ClaimAdEnergy();
    EffectManager::CreateMainFaceFlyingEffect(CurrencyID::Energy);
}

} // namespace

void ConfirmPurchase::Build(PanelBuilder<ConfirmPurchase>& ui) {
    ui.Add<Component_Kivo_IsModal>();
    const UiNode body = ui.TitledDialog(&ConfirmPurchase::CloseBoxPressed);
    ui->m_header = ui.Find("Title");
    const UiNode icon = GameUi::IconWithRays(body, "FocalObject");
    ui->m_drawnFocalObject = icon;
    // Hides the icon's parent, which also holds the loot button. ShowFocalObject turns it on once
    // there is something to picture, so a purchase without a picture leaves no empty frame.
    ui->m_lootInfoButton = Component_Kivo_LootInfoButton::AddTo(icon.Up().Hidden());
    ui->m_body = body.Text("", "Body").MinSize(0, 110).MaxSize(0, 300);
    const UiNode buttons = body.Row("Buttons").Gap(30);
    const UiNode ad = buttons.Button("ADBtn", "", &ConfirmPurchase::Click_AdBtn, ButtonStyle::Blue);
    ad.Image("Icon", "Icon_Ad", 60);
    ui->adContainer = ad;
    ui->adLabel = ad.FontSize(32);
    ui->m_confirmButton = buttons.PriceButton("Confirm", &ConfirmPurchase::ConfirmButtonPressed);
}

void ConfirmPurchase::InitFromDefinition(const Shared<ModalDialogDefinition>& definition) {
    m_record = definition.As<ModalConfirmPurchaseDefinition>();
    // A definition of another type leaves m_record null, and the widgets keep what Build gave
    // them. ConfirmButtonPressed and OnHideBegin test for that null.
    if (!m_record)
        return;
    const bool forGems = m_record->CurrencyType == CurrencyID::Premium;
    m_header->SetText(m_record->HeaderText);
    m_body->SetText(m_record->BodyText);
    adLabel->SetText(ScriptLocalization::Get(AdOfferTerm(m_record->adRewardType)));
    Theme::SetStyle(m_confirmButton, forGems ? ButtonStyle::Orange : ButtonStyle::Green);
    // A gem price can be pressed even when the player is short, because the press runs
    // CheckBalance, which answers missing gems.
    m_confirmButton->SetInteractable(forGems || Currencies::CanAfford(m_record->CurrencyType, m_record->Cost));
    ShowFocalObject();
    RefreshPurchasePanel(GameUi::Digits::Grouped);
}

void ConfirmPurchase::ShowFocalObject() {
    const auto& pictured = m_record->FocalObjectDefinition;
    const auto focal = pictured ? MatchObjectDefinition::GetDefinition(pictured->FocalPrefabName()) : nullptr;
    // Both a record without a picture and a prefab name without a definition end here, with the
    // icon's parent still hidden.
    if (!focal)
        return;
    m_drawnFocalObject->Object()->Parent()->SetActive(true);
    if (const auto shown = m_drawnFocalObject->Show(focal->PrefabName); focal->IsAMonsterDef())
        UIGlobal::RemoveAnimTween(shown);
    // The loot button needs all three: an object with a tap behaviour, no category that hides the
    // button, and the app's switch turned on.
    const bool explainsLoot = focal->TapBehavior && !focal->HasCategory(CategoryID::HideLootInfoButtonInBuyConf) &&
                              VorivTumlinsAppConfig::LOOT_BOX_INFO_ENABLED();
    m_lootInfoButton->Object()->SetActive(explainsLoot);
    if (explainsLoot)
        m_lootInfoButton->SetObject(focal);
}

// Builds the key from the record's guidString, so ads watched for one purchase do not lower the
// price of another.
std::string ConfirmPurchase::ReductionKey() const {
    return "ReduceOpenChestCost_" + m_record->guidString;
}

// The first showing groups the price's digits; a price asked again after an ad reads as a plain number.
void ConfirmPurchase::RefreshPurchasePanel(GameUi::Digits digits) {
    // Must come before OffersAd, which reads m_currencyCost. A Cost of 12 with 5 taken off asks 7;
    // a Cost of 3 with 5 taken off asks 0, not -2. Records without a saved reduction read 0 and
    // keep their full price.
    m_currencyCost = std::max(0, m_record->Cost - CampKeys::GetInt(ReductionKey(), 0, CampKeys::From::Preferences));
    GameUi::SetPrice(m_confirmButton, m_record->CurrencyType, m_currencyCost, digits);
    adContainer->SetActive(OffersAd());
}

// Decides whether the ad button shows. A price already down to 0 offers no further ad, and a chest
// reduction also needs the remote setting to be at least 1.
bool ConfirmPurchase::OffersAd() const {
    const ADRewardType type = m_record->adRewardType;
    if (type == ADRewardType::ReduceOpenChestCost && RemoteConfig::TryGet_DisplayADChest() < 1)
        return false;
    return m_record->showAdButton && type != ADRewardType::WaitForSet && m_currencyCost > 0 &&
           AdManager::CanShowAD_Normal();
}

void ConfirmPurchase::ConfirmButtonPressed() {
    if (IsClosing() || !m_record || !m_record->ConfirmCallback)
        return;
    // Tests the price after reductions, the same number the button shows. On a shortage the dialog
    // stays open and unanswered, so closing it later still counts as a refusal.
    if (!ShopPurchase::CheckBalance(m_record->CurrencyType, m_currencyCost))
        return;
    const Ref<PopupUIBase> self = this;
    // Set before the callback runs, because the callback may itself hide this dialog and
    // OnHideBegin would then report a refusal as well.
    m_answered = true;
    m_record->ConfirmCallback();
    // The callback may have destroyed or closed the dialog. The reference is tested first, since
    // IsClosing reads a member of this object.
    if (self && !IsClosing())
        UIManager::Instance()->CloseUIPanel(self);
}

void ConfirmPurchase::CloseBoxPressed() {
    if (IsClosing())
        return;
    // Refusing by the close box also forgets the sleeper's home, so a later WakeSleeperForAd finds
    // nothing to wake.
    Component_MonsterHome::currentWaveSleeperHome = nullptr;
    UIManager::Instance()->CloseUIPanel(Ref<PopupUIBase>(this));
}

void ConfirmPurchase::OnHideBegin() {
    // The exchange marks the dialog answered as it asks, so hiding it a second time does not run
    // CloseCallback again.
    if (m_record && !std::exchange(m_answered, true))
        m_record->CloseCallback();
}

void ConfirmPurchase::Click_AdBtn() {
    const ADRewardType type = m_record->adRewardType;
    const auto offer = [type](const std::string& bodyTerm, ADTag tag, Action<> watched) {
        UIManager::Instance()->ShowUI(MakeShared<UIPanelData_AD>(ScriptLocalization::Get(AdOfferTerm(type)),
                                                                 ScriptLocalization::Get(bodyTerm), tag, watched));
    };
    if (type == ADRewardType::ReduceOpenChestCost)
        offer("Script/RV_Chest_GetDialog_Body", ADTag::Chest, Bind(this, [this] { ReduceChestCost(); }));
    else if (type == ADRewardType::SleeperTime)
        offer("SceneUI/AD/AwakeTumlin/Desc", ADTag::WakeUpTumlin, Bind(this, [this] {
                  // Set first because WakeSleeperForAd hides all UI, and a dialog hidden
                  // unanswered would run CloseCallback.
                  m_answered = true;
                  WakeSleeperForAd();
              }));
    else if (type == ADRewardType::Energy)
        offer("SceneUI/AD/AddEnergy/Desc", ADTag::Energy, [self = Ref<ConfirmPurchase>(this)] {
            GiveEnergyForAd();
            if (self)
                self->AfterEnergyAd();
        });
}

void ConfirmPurchase::AfterEnergyAd() {
    if (IsClosing())
        return;
    // With energyToPlay 5, a balance of 3 after the ad keeps the dialog open at a new price, while
    // 5 closes it. An energyToPlay below 1 names no goal, so the dialog goes on asking.
    if (m_record->energyToPlay < 1 || Currencies::Energy() < m_record->energyToPlay) {
        // What is left to refill costs less now, and that is what a refill charges.
        m_record->Cost = Currencies::CostToRefillEnergy();
        RefreshPurchasePanel(GameUi::Digits::Plain);
        return;
    }
    // The player may play now: no refusal, and no way to the camp offered for one.
    m_answered = true;
    UIManager::Instance()->CloseUIPanel(Ref<PopupUIBase>(this));
}

void ConfirmPurchase::ReduceChestCost() {
    // The discount an ad earned is saved with the chest it lowers.
    CampKeys::SetInt(ReductionKey(),
                     std::min(m_record->Cost, CampKeys::GetInt(ReductionKey(), 0, CampKeys::From::Preferences) + 1));
    // Requests a save once the new count is written, so that the reduction is part of it. With
    // Cost 5 and 2 already taken off, the count becomes 3 and the refreshed price 2; it stops at
    // 5, where the price is 0.
    SaveSet::Request(0);
    RefreshPurchasePanel(GameUi::Digits::Plain);
}
