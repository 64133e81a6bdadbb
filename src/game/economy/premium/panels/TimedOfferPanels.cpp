/*
 * Runs two limited-time offers, one for a bundle and one for an alarm clock. Each is filled from
 * its definition record in InitFromDefinition, counts down in Update, and on Buy closes itself
 * before it hands the product to Billing. The bundle reads its remaining time from the timer
 * service, while the clock offer counts down a number of its own. The thanks for a bought clock
 * hang on an event and not on the open panel.
 */
#include "game/economy/premium/panels/TimedOfferPanels.h"

#include "game/core/data/BundleItem.h"
#include "game/core/data/GiftReward.h"
#include "game/core/services/ZoServices.h"
#include "game/core/time/TimerData.h"
#include "game/core/time/TimerService.h"
#include "game/creatures/homes/ZoAlarmClockManager.h"
#include "game/economy/catalog/BundleService.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/premium/UIPanelData_Premium.h"
#include "game/economy/purchase/Billing.h"
#include "game/economy/purchase/PurchaseDelivery.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/dialogs/ModalGenericDefinitions.h"
#include "game/ui/framework/Component_Kivo_IsModal.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/rewards/RewardWidgets.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/GameUi.h"
#include "game/world/definitions/MatchObjectDefinition.h"

REGISTER_PANEL("Kivo/UIPanel_TimedBundle", Modal_TimedBundle);
REGISTER_PANEL("Kivo/UIPanel_TimedBonus", Modal_TimedBonus);
// Subscribed once at start-up with a static handler, so the thanks appear for a bought clock
// whether or not the offer is open. The comma and true only give the macro an expression with a
// value.
AT_START_UP((ZoAlarmClockManager::OnClockBought.Add(&Modal_TimedBonus::Event_PurchaseSuccess), true));

namespace {

// The placeholder in the translated text has to read exactly {SLEEPBONUS}; with a bonus of 15 it
// becomes "15".
std::string WithSleepBonus(const std::string& term, int bonus) {
    return Text::Replace(ScriptLocalization::Get(term), "{SLEEPBONUS}", Concat(bonus));
}

} // namespace

void Modal_TimedBundle::Build(PanelBuilder<Modal_TimedBundle>& ui) {
    ui.Add<Component_Kivo_IsModal>();
    const UiNode body = ui.Dialog("Dialogs/TimedBundle_Title", &PopupUIBase::ClickCloseBtnEvent, 1040);
    body.Text("Dialogs/TimedBundle_Body");
    ui->m_contents = body.Well().Grid("Contents", 5);
    ui->m_timeLeft = body.Countdown("TimeLeft");
    ui->m_price = body.Button("Buy", "", &Modal_TimedBundle::Buy, ButtonStyle::Orange);
}

// The definition has to be a UIPanelData_TimedBundle, since its bundle is used straight away.
void Modal_TimedBundle::InitFromDefinition(const Shared<ModalDialogDefinition>& definition) {
    m_bundle = definition.As<UIPanelData_TimedBundle>()->bundleData;
    for (const GiftReward& reward : BundleItem::AsGifts(m_bundle->BundleItems))
        GameUi::RewardSlot(UiNode(m_contents, this))->SetRewardItem(reward.name, reward.num);
    // The bundle names its product by ProductID, but the store price is looked up by that
    // product's PayID. Without a listed product the button keeps its empty caption.
    if (const auto product = PremiumCurrencyPackDefinition::Find(m_bundle->ProductID))
        Billing::ShowPrice(m_price, product->PayID);
}

void Modal_TimedBundle::Update() {
    // Update may run before a bundle is set, hence the test. The timer is found by the bundle's
    // ID, not by its ProductID.
    const auto timer = m_bundle ? ZoServices::GetTimerService()->GetTimer(m_bundle->ID) : nullptr;
    const bool runs = timer && timer->Status == EnumTimerStatus::STARTED;
    // Hides the whole countdown, not just its text, when the timer is missing or not in the
    // started state.
    m_timeLeft->Object()->Parent()->SetActive(runs);
    if (runs)
        m_timeLeft->SetText(UIGlobal::GetFormatTime(static_cast<int>(timer->RemainingTime)));
}

void Modal_TimedBundle::Buy() {
    // A second tap while the panel is closing would otherwise start a second purchase.
    if (IsClosing())
        return;
    // The product may not be found. The panel then closes and nothing is bought, because
    // TryMakePurchase returns at once on null.
    const auto product = PremiumCurrencyPackDefinition::Find(m_bundle->ProductID);
    ClickCloseBtnEvent();
    Billing::TryMakePurchase(product);
}

void Modal_TimedBundle::AwardBundleContents(const Shared<BundleData>& bundle) {
    PurchaseDelivery::GiveBundleContents(bundle);
}

void Modal_TimedBonus::Build(PanelBuilder<Modal_TimedBonus>& ui) {
    ui.Add<Component_Kivo_IsModal>();
    const UiNode body = ui.Dialog("Dialogs/TimedBonus_Alarm_Offer_Title", &PopupUIBase::ClickCloseBtnEvent);
    const UiNode icon = GameUi::IconWithRays(body, "Clock");
    ui->m_icon = icon;
    ui->m_discount = icon.Up().Badge("Discount").Scale(1.5f);
    ui->m_body = body.Text("", "Body");
    ui->m_timeLeft = body.Countdown("TimeLeft");
    ui->m_price = body.Button("Buy", "", &Modal_TimedBonus::Buy, ButtonStyle::Orange);
}

void Modal_TimedBonus::InitFromDefinition(const Shared<ModalDialogDefinition>& definition) {
    const auto record = definition.As<UIPanelData_TimedBonus>();
    const ZoAlarmClock& clock = *record->alarmClock;
    // Copied once from the record; from here on Update does the counting without asking a timer.
    m_secondsLeft = record->timeRemaining;
    m_product = PremiumCurrencyPackDefinition::Find(clock.iapId);
    m_icon->Show(clock.prefabName);
    m_discount->SetText(Concat("-", clock.discount, "%"));
    // The label sits inside the badge, so its parent is switched off to keep an empty "-0%" badge
    // from showing.
    m_discount->Object()->Parent()->SetActive(clock.discount > 0);
    // The offer names the total that the player would reach: a clock worth 10 on top of 5 already
    // owned reads 15.
    m_body->SetText(WithSleepBonus("Dialogs/TimedBonus_Alarm_Offer_Body",
                                   clock.sleepReduction + ZoAlarmClockManager::TotalSleepReduction()));
    if (m_product)
        Billing::ShowPrice(m_price, m_product->PayID);
}

void Modal_TimedBonus::Update() {
    // Stops at zero, so a frame longer than the time left cannot show a negative time. The cast
    // below drops the fraction, and 59.9 seconds are shown as 59.
    m_secondsLeft = std::max(0.f, m_secondsLeft - Time::Delta());
    m_timeLeft->SetText(UIGlobal::GetFormatTime(static_cast<int>(m_secondsLeft)));
}

void Modal_TimedBonus::Buy() {
    if (IsClosing())
        return;
    ClickCloseBtnEvent();
    Billing::TryMakePurchase(m_product);
}

void Modal_TimedBonus::Event_PurchaseSuccess(const Shared<ZoAlarmClock>& /*alarmClock*/) {
    // Unlike the offer's text, this one uses the total alone, so the total must already include
    // the new clock when the event is raised.
    UIManager::Show(ModalGeneric1ButtonDefinition::Presets::Simple1Button(
        ScriptLocalization::Get("Script/SuccessExclamation"),
        WithSleepBonus("Dialogs/TimedBonus_Alarm_Success_Body", ZoAlarmClockManager::TotalSleepReduction()),
        ScriptLocalization::Get("Script/Button_Awesome"), true, MatchObjectDefinition::GetDefinition("Alarm_Bonus_1"),
        true));
    AudioManager::Play(AudioManager::SFX_PremiumPurchased);
}
