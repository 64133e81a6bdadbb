#include "game/economy/offers/panels/GeneralPackPanel.h"

#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/gifts/CumulativePaymentManager.h"
#include "game/economy/gifts/panels/UI_CumulativePoint.h"
#include "game/economy/offers/GeneralPackManager.h"
#include "game/economy/offers/OfferTime.h"
#include "game/economy/purchase/Billing.h"
#include "game/economy/rewards/RewardPackItem.h"
#include "game/economy/spend/Spend.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/rewards/RewardWidgets.h"
#include "game/ui/widgets/GameUi.h"
#include "game/world/fog/FogChestSystem.h"
#include "game/world/globals/Globals.h"
#include "game/world/objects/DrawnObject.h"

REGISTER_PANEL(GeneralPackOffer::kPanelKey, GeneralPackPanel);

namespace {

void ShowUnlessEmpty(Ref<Label> label, const std::string& text) {
    label->SetText(text);
    label->Object()->SetActive(!text.empty());
}

// The closing flight of an event shop pack: it shrinks towards the HUD's right column, then goes into its button.
constexpr float kFlightScale = 0.12f;
constexpr float kFlightShrinkSeconds = 0.1f;
constexpr Vec3 kFlightWaypoint{529, 154, 0};
constexpr float kFlightWaypointSeconds = 0.15f;
constexpr float kFlightIntoButtonSeconds = 0.1f;
constexpr float kFlightEndSeconds = 0.15f;
// Any other pack shrinks where it stands.
constexpr float kShrinkScale = 0.2f;
constexpr float kShrinkSeconds = 0.2f;

// The sheet is as wide as the rewards it shows, one to five; more wrap onto a second row of the sheet as built.
constexpr float kBuiltSheetWidth = 1040;
constexpr float kSheetWidthByRewards[] = {kBuiltSheetWidth, 734, 875, 951, 1028, 1252};
// Of the wooden frame and the ribbon's ends beside the sheet.
constexpr float kRibbonMargin = 140;
// A single reward's narrow sheet has a smaller title, a narrower tip and a narrower button.
constexpr float kSingleTitleSize = 36;
constexpr float kSingleTipWidth = 495;
constexpr float kSingleTipHeight = 92;
constexpr float kSingleBuyWidth = 339;

bool FillWithOffer(Ref<Oxa::UI::UIBase> shown, const GeneralPackOffer& offer) {
    const Ref<GeneralPackPanel> panel = shown.As<GeneralPackPanel>();
    if (!panel)
        return false;
    panel->SetDefinition(offer.type, offer.title, offer.tip, offer.pack, offer.isCountdown, offer.leftTime,
                         offer.clicked, offer.offerText);
    if (!offer.saveId.empty())
        panel->ChangeSaveID(offer.saveId);
    return true;
}

[[maybe_unused]] const bool kFillGiven = (GeneralPackOffer::Filler() = FillWithOffer, true);

} // namespace

void GeneralPackPanel::Build(PanelBuilder<GeneralPackPanel>& ui) {
    ui->SetCycleType(UICycleType::Destory);
    const UiNode body = ui.TitledDialog(&PopupUIBase::ClickCloseBtnEvent, kBuiltSheetWidth);
    ui->m_sheet = body.Up();
    ui->m_title = body.Find("Title");
    ui->m_offer = body.Text("", "Offer");
    const UiNode well = body.Well();
    ui->m_rewards = well.Grid("Rewards", 5);
    ui->m_tip = body.Text("", "Tip");
    ui->m_timeLeft = body.Countdown("TimeLeft");
    const UiNode buy = body.Button("Buy", "", &GeneralPackPanel::ClickBuyBtn, ButtonStyle::Orange);
    ui->m_storeButton = buy;
    ui->m_storePrice = buy;
    UI_CumulativePoint::AddTo(buy);
    const UiNode spend = body.PriceButton("Spend", &GeneralPackPanel::ClickBuyBtn);
    ui->m_currencyPrice = spend;
    UI_CumulativePoint::AddTo(spend);
}

// The event shop packs list their event share between the panel's creation and its definition, so the list of the
// pack before is dropped here and not when the definition comes.
void GeneralPackPanel::InitPanel() {
    PopupUIBase::InitPanel();
    GeneralPackManager::Instance()->Clear();
}

void GeneralPackPanel::SetDefinition(GeneralPackPanelType type, const std::string& titleText,
                                     const std::string& tipText, const Shared<PremiumCurrencyPackDefinition>& pack,
                                     bool isCountdown, TimeSpan leftTime, Ref<DrawnObject> clicked,
                                     const std::string& offerText) {
    this->type = type;
    PremiumPackDef = pack;
    clickObj = clicked;
    if (pack->SaveID.empty())
        pack->SaveID = EnumName(type);
    m_endTime = isCountdown ? std::optional(DateTime::UtcNow() + leftTime) : std::nullopt;

    m_title->SetText(titleText);
    ShowUnlessEmpty(m_tip, tipText);
    ShowUnlessEmpty(m_offer, offerText);
    m_timeLeft->Object()->Parent()->SetActive(isCountdown);
    ShowRewards();
    ShowPrice();
    FitSheetToRewards();
}

void GeneralPackPanel::FitSheetToRewards() {
    const size_t rewards = PremiumPackDef->RewardPackList.size();
    const float width = rewards < std::size(kSheetWidthByRewards) ? kSheetWidthByRewards[rewards] : kBuiltSheetWidth;
    // The close button keeps to the sheet's top right corner, and the sheet blocks presses as far as it reaches.
    UiNode(m_sheet).Width(width);
    UiNode(m_sheet).Find("Ribbon").MaxSize(width - kRibbonMargin);
    if (rewards != 1)
        return;
    UiNode(m_title->Object()).FontSize(kSingleTitleSize);
    UiNode(m_tip->Object()).MaxSize(kSingleTipWidth, kSingleTipHeight);
    UiNode(m_storeButton).Width(kSingleBuyWidth);
    UiNode(m_currencyPrice->Object()).Width(kSingleBuyWidth);
}

void GeneralPackPanel::ShowRewards() {
    size_t index = 0;
    for (const RewardPackItem& reward : PremiumPackDef->RewardPackList) {
        const UiNode slot = UiNode(m_rewards, this).Column("Slot");
        GameUi::RewardSlot(slot)->SetRewardItem(reward.Name, reward.Num);
        if (index < levelInfoText.size())
            Ref<Label>(slot.Label("Info").FontSize(24))->SetText(levelInfoText[index++]);
    }
}

void GeneralPackPanel::ShowPrice() {
    const Shared<FogChestConfigData> chest = ChestSoldForCurrency();
    isUseGems = !chest && PremiumPackDef->PayID == 0;
    const bool costsMoney = !chest && !isUseGems;
    m_storeButton->SetActive(costsMoney);
    m_currencyPrice->Object()->SetActive(!costsMoney);
    if (chest) {
        GameUi::SetPrice(m_currencyPrice, chest->Currency(), chest->Cost);
    } else if (costsMoney) {
        Billing::ShowPrice(m_storePrice, PremiumPackDef->PayID);
    } else {
        GameUi::SetPrice(m_currencyPrice, CurrencyID::Premium, PremiumPackDef->NumberOfGems);
    }
    CumulativePaymentManager::TryShowCumulativePoint(costsMoney ? m_storeButton : m_currencyPrice->Object(),
                                                     PremiumPackDef->SaveID);
}

void GeneralPackPanel::ChangeSaveID(const std::string& newId) {
    if (PremiumPackDef)
        PremiumPackDef->SaveID = newId;
}

Shared<FogChestConfigData> GeneralPackPanel::ChestSoldForCurrency() const {
    const auto kind = clickObj ? FogChestSystem::Instance()->FindConfig(clickObj->FogChest_ID) : nullptr;
    return kind && kind->Currency() != CurrencyID::NONE ? kind : nullptr;
}

void GeneralPackPanel::Update() {
    if (!m_endTime || IsClosing())
        return;
    const double seconds = (*m_endTime - DateTime::UtcNow()).TotalSeconds();
    m_timeLeft->SetText(OfferTime::Letters(TimeSpan::FromSeconds(seconds), 3));
    if (seconds <= 0)
        UIManager::Instance()->HideUI(this);
}

void GeneralPackPanel::ClickBuyBtn() {
    if (!PremiumPackDef || IsClosing())
        return;
    if (ChestSoldForCurrency()) {
        FogChestSystem::Instance()->BuyFogChest(clickObj);
    } else if (!isUseGems) {
        FogChestSystem::currentPayDrawnObject = clickObj;
        Billing::TryMakePurchase(PremiumPackDef,
                                 Bind(this, [this](auto&&...) { UIManager::Instance()->HideUI(this); }));
    } else if (Currencies::CanAffordOrTip(CurrencyID::Premium, PremiumPackDef->NumberOfGems)) {
        GeneralPackManager::Instance()->BuyWithGems(PremiumPackDef);
    }
}

void GeneralPackPanel::OnShowEnd() {
    if (m_glow || !m_rewards)
        return;
    m_glow = Globals::CreateParticlesOverUI("ParticleRoot_PackGlow", m_rewards->Parent()->GetComponent<Widget>());
    // The sparkles spread as wide as the rewards stand: narrower for two to four, as wide as five for one or five.
    constexpr float kGlowWidthByRewards[] = {1, 1, 0.47f, 0.67f, 0.88f};
    const size_t rewards = PremiumPackDef ? PremiumPackDef->RewardPackList.size() : 0;
    if (m_glow && rewards < std::size(kGlowWidthByRewards)) {
        for (const Ref<ParticleEmitter>& emitter : m_glow->GetComponentsInChildren<ParticleEmitter>(true))
            emitter->settings.area.x *= kGlowWidthByRewards[rewards];
    }
}

Ref<SceneObject> GeneralPackPanel::FlightTarget() const {
    const Ref<UIPanel_MainPanel> hud = CommonUISystem::MainPanel();
    if (!hud)
        return {};
    Ref<SceneObject> button;
    switch (type) {
    case GeneralPackPanelType::GeneralPack_shopPack_1: button = hud->event_ShopPack; break;
    case GeneralPackPanelType::GeneralPack_shopPack_2: button = hud->event_ShopPack2; break;
    case GeneralPackPanelType::GeneralPack_shopPack_4: button = hud->event_ShopPack4; break;
    default: return {};
    }
    // A pack whose button has gone (the last one bought, or the HUD folded away) has nowhere to fly.
    return button && button->IsActiveInHierarchy() ? button : nullptr;
}

Routine GeneralPackPanel::HidePopupTween() {
    if (m_glow)
        m_glow->SetActive(false);
    if (!_mainContainer)
        co_return;
    const Ref<SceneObject> box = _mainContainer->Object();
    Tweens::Stop(box);
    if (!FlightTarget()) {
        Tweens::ScaleTo(box, kShrinkScale, kShrinkSeconds).SetEase(Ease::InBack);
        co_await Seconds(kShrinkSeconds);
        co_return;
    }
    Tweens::ScaleTo(box, kFlightScale, kFlightShrinkSeconds).SetEase(Ease::Linear);
    Tweens::MoveTo(box, kFlightWaypoint, kFlightWaypointSeconds).SetEase(Ease::Linear);
    co_await RealSeconds(kFlightWaypointSeconds);
    // The trail is drawn at the size of the panel, not of the shrunk pack.
    m_flyEffect = Globals::CreateParticlesOverUI("ParticleRoot_PackFlight", _mainContainer);
    if (m_flyEffect)
        m_flyEffect->SetLocalScale(m_flyEffect->LocalScale() * (1 / kFlightScale));
    if (const Ref<SceneObject> button = FlightTarget())
        Tweens::MoveTo(box, button->Position(), kFlightIntoButtonSeconds, Space::World).SetEase(Ease::Linear);
    co_await Seconds(kFlightEndSeconds);
}
