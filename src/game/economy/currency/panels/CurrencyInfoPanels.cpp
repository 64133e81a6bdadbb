/*
 * Builds and drives the energy dialog and one dialog class shared by coins and stone. The static
 * builders lay out the widgets and leave the labels and buttons that change later in the panel's
 * fields. The energy dialog rewrites those fields on every Update, while the currency dialog fills
 * its labels when showing begins. Building must come first, because the later steps use the fields
 * without checking them.
 */
#include "game/economy/currency/panels/CurrencyInfoPanels.h"

#include "game/economy/currency/Currencies.h"
#include "game/economy/currency/panels/Component_EnergyAppointment.h"
#include "game/services/ads/AdManager.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/framework/UIPanelDataBase.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/GameUi.h"

using EnergyInfo = Component_Kivo_ModalEnergyInfo;
using CurrencyInfo = Component_Kivo_ModalCurrencyInfo;

REGISTER_PANEL("Kivo/UIPanel_EnergyInfo", EnergyInfo);
REGISTER_PANEL("Kivo/UIPanel_CoinInfo", CurrencyInfo, &CurrencyInfo::BuildCoins);
REGISTER_PANEL("Kivo/UIPanel_StoneInfo", CurrencyInfo, &CurrencyInfo::BuildStone);

namespace {

// Joins the texts of the terms stem1 to stemN, one numbered line each. The stem
// "UI/Main/CoinGetWay" with a count of 3 looks up "UI/Main/CoinGetWay1" to "UI/Main/CoinGetWay3".
std::string NumberedTerms(const std::string& termStem, int count) {
    std::vector<std::string> lines;
    for (int number = 1; number <= count; ++number)
        lines.push_back(Concat(number, "、", ScriptLocalization::Get(Concat(termStem, number))));
    return Text::Join("\n", lines);
}

} // namespace

void EnergyInfo::Build(PanelBuilder<EnergyInfo>& ui) {
    const UiNode body = ui.Dialog("UI/Main/Energy", &EnergyInfo::Event_OkayClicked);
    const UiNode balance = body.Row();
    balance.Image("Icon", "Icon_Energy", 150);
    ui->EnergyCount = balance.Number("Count").FontSize(90);
    ui->EnergyCountdown = body.Countdown("Countdown");
    body.Text("UI/Main/EnergyDesc");
    const UiNode buttons = body.Row("Buttons");
    ui->m_RewardAdBtn = buttons.IconButton("WatchAd", "Icon_Ad", &EnergyInfo::OnClickRewardADButton).Hidden();
    ui->ButtonRefill = buttons.Button("Refill", "UI/Btn/Refill", &EnergyInfo::Event_RefillClicked, ButtonStyle::Orange);
    buttons.Button("Okay", "Script/Button_Okay", &EnergyInfo::Event_OkayClicked);
}

void EnergyInfo::UpdateState() {
    // A missing next-energy time counts as full too, which keeps the countdown below from
    // dereferencing an empty value.
    const bool full = Currencies::IsFull(CurrencyID::Energy) || !Currencies::s_nextEnergyTime;
    EnergyCount->SetText(ToText(Currencies::Energy()));
    EnergyCountdown->SetText(full ? ScriptLocalization::Script::Dialog_Energy_Full()
                                  : Currencies::s_nextEnergyTime->GetDisplayStringOfCountdown(false, 2));
    ButtonRefill->SetInteractable(!full);
    // The button is built hidden and its visibility is decided here on each update, so it follows
    // both the energy balance and the ad's availability.
    SetActive(m_RewardAdBtn, !full && AdManager::CanShowAD_Normal());
}

void EnergyInfo::Event_RefillClicked() {
    // A click that arrives while the dialog is already closing must not open the refill dialog a
    // second time.
    if (IsClosing())
        return;
    Currencies::ShowRefillEnergyDialog();
    ClickCloseBtnEvent();
}

void EnergyInfo::Event_Show() {
    UIManager::Instance()->OpenUIPanel(Ref<PopupUIBase>(this));
}

void EnergyInfo::OnClickRewardADButton() {
    // Asked again at the click, since the ad may have become unavailable after the last update
    // showed the button.
    if (AdManager::CanShowAD_Normal())
        UIManager::Instance()->OpenUIPanel(Component_EnergyAppointment::MakeAdOffer(), UIShowLayer::PopupFront);
}

void CurrencyInfo::BuildCoins(PanelBuilder<CurrencyInfo>& ui) {
    Build(ui, CurrencyID::Emblems, "UI/Main/Coins");
}

void CurrencyInfo::BuildStone(PanelBuilder<CurrencyInfo>& ui) {
    Build(ui, CurrencyID::Stone, "UI/Main/Stone");
}

void CurrencyInfo::Build(PanelBuilder<CurrencyInfo>& ui, CurrencyID currency, const std::string& titleTerm) {
    // Kept for OnShowBegin, which picks the capacity and the description terms by it.
    ui->m_currencyType = currency;
    const UiNode body = ui.Dialog(titleTerm, &PopupUIBase::ClickCloseBtnEvent, 1180);
    const UiNode capacity = body.Row("Capacity");
    capacity.Image("Icon", GameUi::CurrencyPicture(currency), 110);
    capacity.Label("Caption").Term("UI/Main/Capacity");
    ui->Label_Capacity = capacity.Number("Amount").FontSize(56);

    const UiNode columns = body.Row();
    // Adds one titled column and returns its still empty body label, which OnShowBegin fills.
    const auto section = [&](const std::string& name, const std::string& headingTerm) {
        const UiNode well = columns.Well(name).Size(520, 350).Align(Side::Top).Gap(10);
        well.Heading(headingTerm);
        return well.Text("", "Body").FontSize(32).MaxSize(470, 230).AlignText(TextAlign::Left);
    };
    ui->getWayDescLabel = section("How to Get", "UI/Main/HowToGet");
    ui->spendWayDescLabel = section("Where to Spend", "UI/Main/WhereToSpend");
    body.Button("OKBtn", "Script/Button_Okay", &PopupUIBase::ClickCloseBtnEvent);
}

void CurrencyInfo::InitPanel() {
    PopupUIBase::InitPanel();
    SetUIInfo(UITweenSpeed::Slow, UICycleType::Destory);
}

void CurrencyInfo::OnShowBegin() {
    // Any currency other than Emblems takes the stone terms, so a third kind of panel needs its
    // own case here. The counts 3 and 2 below must match the numbered terms that exist for both
    // stems.
    const std::string stem = Concat("UI/Main/", m_currencyType == CurrencyID::Emblems ? "Coin" : "Stone");
    Label_Capacity->SetText(ToText(Currencies::GetCurrencyCaps(m_currencyType)));
    getWayDescLabel->SetText(NumberedTerms(stem + "GetWay", 3));
    spendWayDescLabel->SetText(NumberedTerms(stem + "SpendWay", 2));
}
