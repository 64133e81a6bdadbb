#pragma once

#include "game/ui/framework/PopupUIBase.h"
#include "game/ui/framework/UIBase.h"

class Component_Kivo_DrawnObjectIcon;
class DrawnObject;

// One card of the vault: its icon and price, the event's main reward and two of the objects it may hold. The free
// card shows when it is due, and counts down to it. The card asks the current event level's owner about the free
// card; a vault of another event overrides the three questions.
class UI_Activity_MoonColorBubbleCard : public UIBase {
public:
    static void Build(PanelBuilder<UI_Activity_MoonColorBubbleCard>& ui);

    void SetItemInfo(bool isCardFree, const std::string& packIconPrefabName, int cost, const std::string& mainRewards,
                     const std::optional<std::vector<std::string>>& potentialRewardsList, Action<> buy,
                     Action<> watchAD);
    void SetPrefabAndCount(const std::string& prefabName, int count, Ref<Component_Kivo_DrawnObjectIcon> icon,
                           Ref<SceneObject> container, Ref<Label> countLabel);
    void RefreshCardFree(bool isCardFree);
    void SetCountDownLabel(const std::string& countStr);
    void Update() override;

    void ClickBuyBtn();
    void ClickFreeCardWatchADBtn();
    void ClickInfoBtn();

    Ref<Component_Kivo_DrawnObjectIcon> drawnObjectIcon;
    Ref<SceneObject> pipBtn;
    Ref<SceneObject> buyBtn;
    Ref<Label> buyCostLabel;
    Ref<SceneObject> mainRewardContainer;
    Ref<Component_Kivo_DrawnObjectIcon> mainDrawnObjectIcon;
    Ref<Label> mainRewardCountLabel;
    Ref<SceneObject> otherReward1Container;
    Ref<Component_Kivo_DrawnObjectIcon> other1DrawnObjectIcon;
    Ref<Label> otherReward1CountLabel;
    Ref<SceneObject> otherReward2Container;
    Ref<Component_Kivo_DrawnObjectIcon> other2DrawnObjectIcon;
    Ref<Label> otherReward2CountLabel;
    Ref<Label> freeCountDownLabel;
    Ref<SceneObject> watchADBtn;
    Ref<DrawnObject> drawnObject;
    Action<> buyCB;
    Action<> watchADCB;
    bool needCountDown = false;
    // False for a card of another event's vault.
    bool isLiveEventCard = true;
    TimeSpan CanCollectTimeSpan;
    float collectedTimer = 1;

protected:
    virtual bool FreeCardDue() const;
    virtual TimeSpan TimeUntilFreeCard() const;
    // Whether an ad may bring the free card closer now.
    virtual bool FreeCardAdAllowed() const;
    // Today's watches of the free-card ad are below the remote daily limit.
    static bool UnderFreeCardAdLimit(const std::string& adKey);

private:
    std::string m_prefabName;
};

// The four vault cards of the current event level side by side. The owner is the tower level, the league event's
// level or the live event, whichever the current level belongs to.
class UIPanel_Activity_MoonColorBubble : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_Activity_MoonColorBubble>& ui);

    void InitPanel() override;
    void OnRefresh() override;
    void TryConfirmBuy(int cardIndex, int baseCost, const std::string& prefabName);
    void CompleteBuy(int cardIndex);

    std::array<Ref<UI_Activity_MoonColorBubbleCard>, 4> colorBubblaCardArray;
    Ref<Label> titleBtn;

private:
    void WatchAdForCard(int cardIndex);
};
