#pragma once

#include "game/events/live_event/PackRemoteConfigPriceInfo.h"
#include "game/ui/framework/PopupUIBase.h"

struct BillingPriceInfo;
struct TumlinsTowerShowLevel;
class UI_Activity_MoonRewardItem;

// The reward track of an event: progress in the current tier, the free row and the gold pass row with what is
// collected and what is locked, the pass button with its price, the next tier of the great tree, the time left, and
// the button that takes the player to the event's level. It serves the live event and a tower level.
class UIPanel_Activity_MoonProgress : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_Activity_MoonProgress>& ui);
    // The bar's widths for a track of n tiers: 136 units a tier.
    static float TrackWidth(int tiers) { return 136.0f * static_cast<float>(tiers); }

    void InitPanel() override;
    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;
    void OnRefresh() override;
    void OnShowBegin() override;
    void Update() override;

    void OnClickBtnPayPremium();
    void ClickShowGoldPassInfoBtn();
    void ClickCollectedBtn();
    void OnUpdateBtnClick();
    void MarketPaymentCB_Pass(const BillingPriceInfo& info);
    void RefreshItem_Event();
    void RefreshItem_TumlinsTower();
    void BuyTowerPass();
    void RefreshProgressLayout(int tiers);

    Ref<Label> lbl_Title;
    Ref<Label> lbl_nextReward;
    Ref<Label> lbl_progress;
    Ref<Label> lbl_finished;
    Ref<Slider> slider_progress;
    std::vector<Ref<UI_Activity_MoonRewardItem>> currentRewardItems;
    std::vector<Ref<UI_Activity_MoonRewardItem>> currentRewardPremiumItems;
    std::vector<Ref<UI_Activity_MoonRewardItem>> nextRewardItems;
    Ref<Label> lbl_CurrentTier;
    Ref<Label> lbl_NextTier;
    Ref<SceneObject> currentTreeContainer;
    Ref<SceneObject> nextTreeContainer;
    Ref<SceneObject> currentScrollViewItem;
    Ref<SceneObject> nextScrollViewItem;
    Ref<SceneObject> btn_Collect;
    Ref<Label> lbl_Collect;
    Ref<SceneObject> collectBtnScale;
    Ref<Label> lbl_CountDown;
    Ref<SceneObject> tipObj;
    Ref<SceneObject> tipBtn;
    Ref<SceneObject> btn_Premium;
    Ref<Label> lbl_Premium;
    Ref<Label> lbl_Pass_Gems;
    Ref<SceneObject> icon_Pass_Gems;
    Ref<Label> lbl_PremiumDesc;
    Ref<SceneObject> btn_PremiumTip;
    Ref<Label> lbl_UnLockTip;
    bool isTumlinsTowerEvent = false;
    Shared<TumlinsTowerShowLevel> showLevel;
    bool isTip = false;
    int tipTime = 0;
    DateTime endDateTime;
    float timer = 1;
    TimeSpan timeSpan;

private:
    // The pass is owned: its button reads "Active" and stands grey, a state that nothing more is bought from.
    void ShowPassOwned();
    // Shows the pass's price in gems, or its label for the store's price; true for a price in money, which the caller
    // asks the store for.
    bool ShowPassPrice(const PackRemoteConfigPriceInfo& price);
    // Every tier reached: the progress and the next reward give way to the words that the rewards are complete.
    void ShowFinished(bool finished);
    struct RowCell {
        std::string name;
        int count = 0;
    };
    void FillRow(std::vector<Ref<UI_Activity_MoonRewardItem>>& cells, const std::vector<RowCell>& rewards,
                 const std::function<void(Ref<UI_Activity_MoonRewardItem>, size_t, const RowCell&)>& fill);
    void SetNextRewardTier(bool isMax, const std::vector<RowCell>& next);
    void SetTreeTierLabels(int current, int next);
    void HideTip();
    void Tick();
    Routine FollowTree();

    Ref<SceneObject> m_freeRow;
    Ref<SceneObject> m_passRow;
    Ref<SceneObject> m_nextRow;
    Ref<Widget> m_barBack;
    Ref<Widget> m_barFill;
};
