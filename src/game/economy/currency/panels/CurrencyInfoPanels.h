#pragma once

#include "game/core/data/CurrencyID.h"
#include "game/ui/framework/PopupUIBase.h"

// Shows the energy balance and the time to the next point, and offers a refill or an ad.
class Component_Kivo_ModalEnergyInfo : public PopupUIBase {
public:
    static void Build(PanelBuilder<Component_Kivo_ModalEnergyInfo>& ui);
    void Update() override { UpdateState(); }

    void UpdateState();
    void Event_OkayClicked() { ClickCloseBtnEvent(); }
    void Event_RefillClicked();
    void Event_Show();
    void OnClickRewardADButton();

private:
    Ref<Label> EnergyCount, EnergyCountdown;
    Ref<Button> ButtonRefill, m_RewardAdBtn;
};

// Tells how much coin or stone the camp can store, where it comes from and what it buys.
class Component_Kivo_ModalCurrencyInfo : public PopupUIBase {
public:
    static void BuildCoins(PanelBuilder<Component_Kivo_ModalCurrencyInfo>& ui);
    static void BuildStone(PanelBuilder<Component_Kivo_ModalCurrencyInfo>& ui);
    void InitPanel() override;
    void OnShowBegin() override;

private:
    static void Build(PanelBuilder<Component_Kivo_ModalCurrencyInfo>& ui, CurrencyID currency,
                      const std::string& titleTerm);

    CurrencyID m_currencyType = CurrencyID::NONE;
    Ref<Label> Label_Capacity, getWayDescLabel, spendWayDescLabel;
};
