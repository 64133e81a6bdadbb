#pragma once

#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/PopupUIBase.h"

class PremiumCurrencyPackDefinition;
struct BillingPriceInfo;

// Sells the two paid tiers of the battle pass: the premium gold pass above, the gold pass below. Once either is owned
// neither is offered.
class UIPanel_PremiumBattlePass : public PopupUIBase {
public:
    static constexpr int kEndTipSeconds = 432000;
    static constexpr const char* goldLabelColor = "D56400";
    static constexpr const char* topLabelColor = "B360D2";
    static constexpr const char* bottomLabelColor = "58B16F";

    static void Build(PanelBuilder<UIPanel_PremiumBattlePass>& ui);
    void InitPanel() override;
    void OnRefresh() override;
    void Update() override;
    void RefreshPremiumGoldPass();
    void RefreshNormalGoldPass();
    void RefreshBtnState();
    void MarketPaymentCB_TopPass(const BillingPriceInfo& info);
    void MarketPaymentCB_BottomPass(const BillingPriceInfo& info);
    void OnBtnPremiumBattlePassClicked();
    void OnBtnNormalBattlePassClicked();
    // "[gold]number[-] [colour]text[-]", in the markup of labels.
    static std::string BenefitLine(const std::string& number, const char* textColor, const std::string& term);

    Ref<Label> lbl_CountDown;
    Ref<Label> lbl_Top_Tip, lbl_Top_Buy, lbl_Bottom_Tip, lbl_Bottom_Buy;
    Ref<Button> btn_Top_Buy, btn_Bottom_Buy;
    std::vector<Ref<Label>> lbl_Top_Titles, lbl_Top_Container1, lbl_Top_Container2, lbl_Top_Container3;
    std::vector<Ref<Label>> lbl_Bottom_Titles, lbl_Bottom_Container1, lbl_Bottom_Container2;
    bool isGetPrice_Top = false;
    bool isGetPrice_Bottom = false;
    float timer = 0;

private:
    void Buy(const Shared<PremiumCurrencyPackDefinition>& product);
};

// The open record of the end tip: the product to buy.
class UIPanelData_BattlePassEndTip : public ModalDialogDefinition {
public:
    explicit UIPanelData_BattlePassEndTip(Shared<PremiumCurrencyPackDefinition> pack);

    Shared<PremiumCurrencyPackDefinition> packDef;
};

// Warns that the season ends soon, with the time left, before a pass is bought anyway.
class UIPanel_BattlePassEndTip : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_BattlePassEndTip>& ui);
    void InitPanel() override;
    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;
    void OnRefresh() override;
    void Update() override;
    void Event_Cancel();
    void Event_OK();
    void MarketPaymentCB_TopPass(const BillingPriceInfo& info);

    Ref<Button> greenBtn;
    Ref<Label> greenBtnLabel, titleLabel, bodyLabel;
    Shared<PremiumCurrencyPackDefinition> packDef;
    bool isGetPrice_Top = false;
    float timer = 1;
    int secondLeft = 0;
    std::string body;

private:
    void RefreshBody();
};
