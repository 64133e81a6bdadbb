#pragma once

#include "game/events/live_event/PackRemoteConfigPriceInfo.h"
#include "game/ui/framework/PopupUIBase.h"

class SaveData_Event;
struct BillingPriceInfo;
struct TumlinsTowerShowLevel;
class UI_Activity_MoonRewardItem;

// After a live event is over, offers the rewards that were missed: both tracks as reached so far, the reward of the
// next unreached tier at 80 % of its price in gems, one tier after the other up to the last, and the gold pass, which
// pays the pass rewards of every reached and bought tier at once. Its run-time flags live in ActivitySystem_Moon.
class UIPanel_Activity_MoonEnd : public PopupUIBase {
public:
    static constexpr int kTierCells = 10;
    static constexpr int kFirstOfferCost = 300;

    static void Build(PanelBuilder<UIPanel_Activity_MoonEnd>& ui);
    // The discounted price of a reward whose full price is that.
    static int OfferPrice(int fullPrice) { return static_cast<int>(std::ceil(fullPrice * 0.8)); }

    void OnCreate() override;
    void InitPanel() override;
    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;
    void OnRefresh() override;
    void OnRemove() override;

    void OnClickBtnPayPremium();
    void ClickBuyBtn();
    void ClickCloseBtn();
    void PayPremiumCallBack();
    void MarketPaymentCB_Pass(const BillingPriceInfo& info);

    Ref<Slider> progressSlider;
    std::vector<Ref<UI_Activity_MoonRewardItem>> moonRewardItemArray;
    std::vector<Ref<UI_Activity_MoonRewardItem>> moonGoldRewardItemArray;
    Ref<SceneObject> collectBtn;
    Ref<Label> costLabel;
    Ref<Label> sellTipLabel;
    Ref<Label> oldCostLabel;
    Ref<SceneObject> buyGoldBtn;
    Ref<Label> lbl_Premium;
    Ref<Label> lbl_Pass_Gems;
    Ref<SceneObject> icon_Pass_Gems;
    Ref<Label> lbl_BottomTitle;
    Ref<Label> lbl_GoldBtnTitle;
    int purchaseCost = 0;
    bool hasItemBeenAwarded = false;
    Shared<SaveData_Event> eventSaveData;
    bool isTumlinsTowerEvent = false;
    Shared<TumlinsTowerShowLevel> showLevel;
    std::optional<PackRemoteConfigPriceInfo> priceInfo;
    int index = 0;
    bool isLastOne = false;
    bool isJustBuy = false;

private:
    bool InitSaveData();
    bool RefreshItemAndTip();
    bool RefreshPassButton();
    void HidePopup();
    void CloseAndDropQueue();
    std::string EventKey() const;
    bool PassOwned() const;
};
