/*
 * Shows how full the saving pot is and sells its content once the pot has reached its buying mark.
 * OnShowBegin copies the pot's type, maximum and pay id from SavingPotManager; RefreshValue and
 * ClickBuy then work from those fields and ask the manager for the current value. A finished
 * purchase refreshes the numbers and hides the panel. The second panel is a short list of steps
 * that the help button opens over it.
 */
#include "game/economy/gifts/panels/SavingPotPanels.h"

#include "game/core/time/SecondTick.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/purchase/Billing.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/GameUi.h"

REGISTER_PANEL(SavingPotManager::PanelKey, UIPanel_SavingPot);
REGISTER_PANEL(SavingPotManager::TutorKey, UIPanel_SavingPotTutor);

void UIPanel_SavingPot::Build(PanelBuilder<UIPanel_SavingPot>& ui) {
    ui->SetCycleType(UICycleType::Destory);
    const UiNode body = ui.TitledDialog(&PopupUIBase::ClickCloseBtnEvent, 980).Gap(12);
    ui->title = body.Find("Title");
    const UiNode head = body.Row("Head").Gap(16);
    head.Image("Pot", "SavingPot_Gems", 190);
    const UiNode words = head.Column("Words").Gap(8);
    ui->description = words.Text("", "Description").FontSize(28).MaxSize(560, 120);
    const UiNode time = words.Row("Time").Gap(12);
    ui->timeLabel = time.Countdown("TimeLeft");
    time.IconButton("Help", "Icon_Info", &UIPanel_SavingPot::ClickHelp, 60);
    const UiNode bar = body.Column("Fill").Gap(6);
    const UiNode filling = bar.Row("Bar").Gap(10);
    filling.Image("Gem", "Icon_Gem", 56);
    ui->progress = filling.ProgressBar("Progress", 640, 48);
    // The value is written on the progress bar's own label, so the text lies on the bar.
    ui->valueLabel = ui->progress->label;
    // The marks stand under two thirds of the bar and under its end.
    const UiNode marks = bar.Box("Marks", 760, 40);
    // Measured from the middle: the row above is 56 + 10 + 640 = 706 wide, so the bar runs from
    // -287 to 353. Two thirds of it falls at about 140 and its end at about 350. A change to the
    // gem's size, the gap or the bar's width moves both marks.
    ui->canBuyLabel = marks.Number("CanBuy").FontSize(28).At(140, 0);
    ui->maxLabel = marks.Number("Max").FontSize(28).At(350, 0);
    const UiNode buy = body.Button("Buy", "", &UIPanel_SavingPot::ClickBuy, ButtonStyle::Green).Width(340);
    ui->buyButton = buy;
    ui->priceLabel = buy;
    const UiNode notYet = body.Pill("NotYet").Gap(8);
    notYet.Image("Lock", "Icon_Lock", 44);
    notYet.Text("SavingPot_NotYet", "Text").FontSize(28).MaxSize(600, 60);
    ui->notYetMarker = notYet;
}

void UIPanel_SavingPot::OnShowBegin() {
    const auto pot = SavingPotManager::Instance();
    // Type, maximum and pay id have to be set before RefreshValue runs below, as it divides by the
    // maximum and asks for the value by type.
    m_type = pot->GetPotType();
    title->SetText(ScriptLocalization::Get("SavingPot_Title"));
    description->SetText(ScriptLocalization::Get("SavingPot_Cotent"));
    m_maxValue = pot->GetPotMaxValue();
    m_payID = pot->PayID();
    if (m_type == PotType::Gems) {
        canBuyLabel->SetText(ToText(pot->GetCanBuyValue()));
        maxLabel->SetText(ToText(m_maxValue));
    }
    timeLabel->SetText(UIGlobal::GetFormatTime_BySecond_TwoUnit(pot->GetLeftTime()));
    RefreshValue();
    priceLabel->SetText("1.99");
    // The label keeps the text set above until an answer comes. The pay id is compared because the
    // answer may concern another product.
    Billing::AddToPriceInfoWaitSearchList(m_payID, Bind(this, [this](const BillingPriceInfo& info) {
                                              if (info.PayId == m_payID)
                                                  priceLabel->SetText(info.Price);
                                          }));
}

void UIPanel_SavingPot::RefreshValue() {
    const auto pot = SavingPotManager::Instance();
    const int value = pot->GetPotValue(m_type);
    // A pot of 150 out of 300 fills the bar to 0.5. A maximum of 0 would divide by zero, so the
    // bar is then shown empty.
    progress->SetValue(m_maxValue > 0 ? static_cast<float>(value) / static_cast<float>(m_maxValue) : 0);
    valueLabel->SetText(Concat(value, "/", m_maxValue));
    // The button and the marker take opposite states, so exactly one of them is visible. For the
    // Gems type a true GemsBuy() keeps the button away however full the pot is.
    const bool buyable = value >= pot->GetCanBuyValue() && !(m_type == PotType::Gems && pot->GemsBuy());
    buyButton->SetActive(buyable);
    notYetMarker->SetActive(!buyable);
}

void UIPanel_SavingPot::Update() {
    if (IsClosing() || !WholeSecondPassed(m_tick))
        return;
    timeLabel->SetText(UIGlobal::GetFormatTime_BySecond_TwoUnit(SavingPotManager::Instance()->GetLeftTime()));
}

void UIPanel_SavingPot::ClickBuy() {
    const auto pot = SavingPotManager::Instance();
    const int value = pot->GetPotValue(m_type);
    // Checked again at the tap, against two thirds of the maximum: with 300, a value of 199 is
    // turned away and 200 passes.
    if (IsClosing() || static_cast<float>(value) < 2.0f * static_cast<float>(m_maxValue) / 3.0f)
        return;
    // The order's single reward is the value read at the top of this method, so the amount checked
    // is the amount ordered.
    const auto product = PremiumCurrencyPackDefinition::Create(SavingPotManager::ProductId(m_type), ToText(m_payID),
                                                               std::vector<GiftReward>{{"gems", value}}, 0, 0);
    Billing::TryMakePurchase(product, Bind(this, [this](const Shared<BillingDataBase>&) {
                                 buyButton->SetActive(false);
                                 notYetMarker->SetActive(true);
                                 RefreshValue();
                                 UIManager::Instance()->HideUI(this);
                             }));
}

void UIPanel_SavingPot::ClickHelp() {
    UIManager::Instance()->OpenUIPanel(SavingPotManager::TutorKey, UIShowLayer::Popup);
}

void UIPanel_SavingPotTutor::Build(PanelBuilder<UIPanel_SavingPotTutor>& ui) {
    ui->SetCycleType(UICycleType::Destory);
    const UiNode body = ui.Dialog("SavingPot_Tutor_Title", &PopupUIBase::ClickCloseBtnEvent, 860).Gap(14);
    const UiNode steps = body.Column("Steps").Gap(12);
    const std::pair<const char*, const char*> lines[] = {{"Icon_Merge", "SavingPot_Tutor_Merge"},
                                                         {"SavingPot_Gems", "SavingPot_Tutor_Buy"},
                                                         {"Icon_Clock", "SavingPot_Tutor_Window"}};
    int index = 0;
    for (const auto& [picture, term] : lines) {
        const UiNode row = steps.Row(Concat("Step", ++index)).Gap(16);
        row.Image("Icon", picture, 84);
        row.Text(term, "Text").FontSize(28).MaxSize(620, 100);
    }
    body.Button("Ok", "UI/Btn/OK", &PopupUIBase::ClickCloseBtnEvent);
}
