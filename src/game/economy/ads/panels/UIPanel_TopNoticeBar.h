#pragma once

#include "game/services/ads/AdRewardSlots.h"
#include "game/services/ads/UIPanelData_TopNoticeBar.h"
#include "game/ui/framework/PopupUIBase.h"

// Once an ad has loaded, offers again what was refused for want of one, and pays it as its feature would have: a
// balloon, a bottle or an ad-shop task. Every way out forgets the offer.
class UIPanel_TopNoticeBar : public PopupUIBase {
public:
    // A balloon's ad has paid: the balloon of that id leaves the board as if tapped.
    static inline Event<uint64_t> OnBalloonPaid;
    // A bottle's ad has paid: the bottle of that name ("bottle1" or "bottle2") and its arrow go.
    static inline Event<std::string> OnBottlePaid;

    static constexpr int kSlots = 3;

    // Offers again what was refused for want of an ad, unless the bar is open already. The panels that made the offer
    // give way to it.
    static void Open(const AdManager::ADFailLoadEvent& offer);
    static void Build(PanelBuilder<UIPanel_TopNoticeBar>& ui);

    void InitPanel() override;
    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;
    void OnRefresh() override;
    void OnHideBegin() override;

    void OnBtnEventClicked();
    void OnHandlePlayAd();
    void OnBtnCloseClicked();

private:
    void PayFlyAD();
    void PayBottle();
    void PayADShopTask();
    void CloseBar();

    Ref<SceneObject> uiGrid;
    AdRewardSlots rewardSlots;
    Ref<Label> label_CountDown;
    Ref<Label> label_tip;
    Ref<Label> label_content;
    Ref<SceneObject> btn_Close;
    Ref<SceneObject> btn_Watch;
    std::vector<RewardLine> currentReward;
    Shared<UIPanelData_TopNoticeBar> data;
};
