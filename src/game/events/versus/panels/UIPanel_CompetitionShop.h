#pragma once

#include "engine/theme/PanelBuilder.h"
#include "game/ui/framework/PopupUIBase.h"
#include "game/ui/framework/UIBase.h"

class Component_Kivo_DrawnObjectIcon;
class Label;
class PremiumCurrencyPackDefinition;
class ScrollView;
struct BillingPriceInfo;

// An object of the versus shop, sold for gems.
class UI_CompetitionShop_Card : public UIBase {
public:
    static void Build(PanelBuilder<UI_CompetitionShop_Card>& ui);
    void SetCardInfo(const std::string& giftReward_name, int giftReward_num, int cost, Action<> buyCB,
                     Action<> refreshCB);

    Ref<Component_Kivo_DrawnObjectIcon> drawnObjectIcon;
    Ref<Label> lbl_Count;
    Ref<SceneObject> btn_Buy;
    Ref<Label> btn_Cost, lbl_Title, lbl_Desc;
    Action<> buyCB;
    std::string shownName;
};

// The event's real-money pack, first in the shop.
class UI_CompetitionShop_PayCard : public UIBase {
public:
    static void Build(PanelBuilder<UI_CompetitionShop_PayCard>& ui);
    void SetPayCard(const Shared<PremiumCurrencyPackDefinition>& def, Action<> payCB);
    void Action_Pay(const BillingPriceInfo& info);
    void ClickPayBtn();

    Ref<Label> lbl_Title;
    Ref<Component_Kivo_DrawnObjectIcon> drawnObjectIcon;
    Ref<Label> lbl_PayCost;
    Ref<SceneObject> discountContainer;
    Ref<Label> lbl_Discount;
    Ref<Component_Kivo_DrawnObjectIcon> rewardIcon;
    Ref<Label> lbl_RewardCount;
    std::string payID;
    Action<> payCB;
};

// The shop of the merge-task versus event: objects for gems, and the event's pack. It closes at the event's end.
class UIPanel_CompetitionShop : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_CompetitionShop>& ui);
    void InitPanel() override;
    void OnRefresh() override;
    void Update() override;

    Ref<ScrollView> scrollView;
    Ref<SceneObject> grid;
    Ref<Label> lbl_CountDown, lbl_title, lbl_desc;
    Ref<UI_CompetitionShop_PayCard> payCard;
    std::vector<Ref<UI_CompetitionShop_Card>> cardList;
    float timer = 1;
    TimeSpan timeSpan;

private:
    void Buy(const std::string& name, int num, int price);
};
