/*
 * Offers the copy in a glass case for gems and closes itself when the case or its time is gone.
 * TakeOffer, which the ad popup also uses, turns the request into the case, timer id and item
 * definition that the other methods rely on, so it has to succeed first. Update then looks the
 * timer up by id to refresh the clock. OnPurchase closes the popup before it checks the gems and
 * passes the case on to Purchases.
 */
#include "game/world/dupes/panels/Modal_ProgressionDupeOffer.h"

#include "game/core/data/CurrencyID.h"
#include "game/core/play/PlayState.h"
#include "game/core/services/ZoServices.h"
#include "game/core/time/TimerData.h"
#include "game/core/time/TimerService.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/spend/Purchases.h"
#include "game/services/analytics/EconomyReasons.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/dupes/ZoProgressionDupeController.h"
#include "game/world/meters/ProgressMeter_TimeDown.h"

REGISTER_PANEL("Kivo/UIPanel_ProgressionDupe", Modal_ProgressionDupeOffer);

Shared<UIPanelData_ProgressionDupeOffer>
ProgressionDupePopup::TakeOffer(const Shared<ModalDialogDefinition>& definition) {
    // Null for a request of another kind; the fields then keep their values and the callers stop.
    const auto offer = definition.As<UIPanelData_ProgressionDupeOffer>();
    if (!offer)
        return nullptr;
    glassCase = offer->glassCase;
    // Kept as text, so the timer can still be looked up once the case itself no longer exists.
    timerId = ZoProgressionDupeController::GetDupeId(glassCase);
    matchObjectDefinition = MatchObjectDefinition::GetDefinition(offer->itemInCase);
    return offer;
}

Shared<TimerData> ProgressionDupePopup::CaseTimer() const {
    return ZoServices::GetTimerService()->GetTimer(timerId);
}

void Modal_ProgressionDupeOffer::Build(PanelBuilder<Modal_ProgressionDupeOffer>& ui) {
    const UiNode body = ui.Dialog("Dialogs/ProgressionDupe_Title", &Modal_ProgressionDupeOffer::Hide);
    ui->m_icon = GameUi::IconWithRays(body, "Item");
    ui->m_description = body.Text("", "Description");
    const UiNode clock = body.Row("Clock");
    ui->disappearsInLabel = clock.Label("Caption").Term("Dialogs/ProgressionDupe_TimerLabel");
    const UiNode bar = clock.ProgressBar("Progress", 360);
    ui->m_progress = bar;
    ui->m_timeLeft = bar.Number("TimeLeft").FontSize(30).At(0, 0);
    ui->m_buy = body.PriceButton("Confirm", &Modal_ProgressionDupeOffer::OnPurchase);
    ui->getNowLabel = ui->m_buy->caption;
}

void Modal_ProgressionDupeOffer::InitFromDefinition(const Shared<ModalDialogDefinition>& definition) {
    const auto offer = TakeOffer(definition);
    if (!offer)
        return;
    m_icon->Show(offer->itemInCase);
    // The trim drops the space left at the end when the item has no level text.
    const std::string name = Text::Trim(matchObjectDefinition->Name() + " " +
                                        matchObjectDefinition->GetVisibleLevelTextShortParenthetical());
    m_description->SetText(Format(ScriptLocalization::Get("Script/ProgressionDupe_TimerLabel"), name, "\n\n"));
    m_buy->SetCaption(ScriptLocalization::Get("Dialogs/ProgressionDupe_BuyLabel"));
    disappearsInLabel->SetText(ScriptLocalization::Get("Dialogs/ProgressionDupe_TimerLabel"));
    GameUi::SetPrice(m_buy, CurrencyID::Premium, Cost());
}

// The button's price, the check for enough gems and the analytics event all use this, and it
// depends on the area the player is in.
int Modal_ProgressionDupeOffer::Cost() const {
    return matchObjectDefinition->GetDupeCostGems(PlayState::InAnEventArea());
}

void Modal_ProgressionDupeOffer::Update() {
    const Shared<TimerData> timer = CaseTimer();
    // Closes when the case is gone or its timer has expired. A missing timer alone does not close
    // the popup; the clock then keeps its last reading.
    if (!glassCase || (timer && timer->Status == EnumTimerStatus::EXPIRED))
        return Hide();
    if (!timer)
        return;
    m_timeLeft->SetText(UIGlobal::GetFormatTime(static_cast<int>(timer->RemainingTime), 2));
    m_progress->SetValue(ProgressMeter_TimeDown::ProgressValue(timer->RemainingTime, timer->Duration));
}

void Modal_ProgressionDupeOffer::OnPurchase() {
    // Ignores a second tap while the popup is closing, which could otherwise buy twice.
    if (IsClosing() || !glassCase)
        return;
    // Closed first, so that the message about too few gems does not appear over the offer.
    Hide();
    if (!Currencies::CanAfford(CurrencyID::Premium, Cost()))
        return Currencies::ShowNotEnoughPremiumCurrency();
    // Timer and cost are read before the purchase, since replacing the case removes its timer.
    // Without a timer the event reports -1 as the time left.
    const Shared<TimerData> timer = CaseTimer();
    const int cost = Cost();
    Purchases::BuyDupeCase(glassCase, matchObjectDefinition);
    ZoAnalyticsHelper::SendProgressionDupeEvent("purchase", matchObjectDefinition, 0, timer ? timer->RemainingTime : -1,
                                                cost);
}

// Reached from the dialog, from Update and from OnPurchase; the test stops a second request to
// hide.
void Modal_ProgressionDupeOffer::Hide() {
    if (!IsClosing())
        UIManager::Instance()->HideUI(this);
}
