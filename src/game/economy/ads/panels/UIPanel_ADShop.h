/*
 * Declares the ad shop's tab and its rows. The panel owns the list of rows and the daily
 * countdown, while each row holds one shared task and its own cooldown, so a row can go from
 * waiting to ready without the panel.
 */
#pragma once

#include "game/services/ads/ADShopSystem.h"
#include "game/ui/framework/UIBase.h"

class Button;
class Component_Kivo_DrawnObjectIcon;
class ScrollView;

enum class ADShopItemState { NormalState = 0, CountDownState = 1, FinishedState = 2 };

// One task of the ad shop: its rewards, the watches made towards the next payout, and the watch button.
class UI_ADShop_Item : public UIBase {
public:
    static constexpr int kSlots = 3;

    static void Build(PanelBuilder<UI_ADShop_Item>& ui);
    void Update() override;

    void SetItemInfo(const Shared<ADShop_Task>& task);
    void RefreshBtnState();
    void SetCountDown();
    void ClickBtn();
    // Static because paying depends only on the task's key, not on a row.
    static void TryGiveReward(const std::string& taskKey);
    void ClickDrawnObject1() { ClickDrawnObject(0); }
    void ClickDrawnObject2() { ClickDrawnObject(1); }
    void ClickDrawnObject3() { ClickDrawnObject(2); }

    // The state as last drawn by RefreshBtnState; it can lag behind the shop's own answer.
    ADShopItemState State() const { return adShopItemState; }
    const Shared<ADShop_Task>& Task() const { return task; }

private:
    void ClickDrawnObject(int slot);
    void OnWatched();

    std::vector<Ref<SceneObject>> iconContainers;
    std::vector<Ref<Component_Kivo_DrawnObjectIcon>> drawnObjectIcons;
    std::vector<Ref<Label>> countLabels;
    // Shown names by slot, kept to skip needless icon rebuilds and to open the info window.
    std::vector<std::string> drawnObjects;
    Ref<Label> watchTimesLabel;
    Ref<Label> btnLabel;
    Ref<Button> mainBtn;
    Ref<SceneObject> pipGO;
    Ref<SceneObject> clockGO;
    Ref<SceneObject> adIcon;
    Shared<ADShop_Task> task;
    ADShopItemState adShopItemState = ADShopItemState::NormalState;
    TimeSpan interalSpan;
    // While false, Update does nothing.
    bool startCountDown = false;
    float timer = 0;
    // When this row's cooldown ends, in server UTC time.
    DateTime endDateTime;
};

// The ad shop's tab of the daily activity panel: today's tasks and the time until new ones are drawn.
class UIPanel_ADShop : public UIBase {
public:
    static constexpr const char* kItemTemplate = "Kivo/UI_ADShop_Item";

    static void Build(PanelBuilder<UIPanel_ADShop>& ui);
    void OnEnable() override;
    void OnDisable() override;

    void RefreshUIItems(bool forceUpdate);
    void SetCountDownDate();
    void CleanAll();
    void RefreshPanel_AdShop() {}

    const std::vector<Ref<UI_ADShop_Item>>& Items() const { return adShopItemList; }

private:
    Routine EverySecond();

    Ref<Label> countDownLabel;
    Ref<ScrollView> scrollView;
    Ref<SceneObject> uiGrid;
    Ref<SceneObject> emptyLabel;
    // Holds pooled rows; empty it through CleanAll so that they return to the pool.
    std::vector<Ref<UI_ADShop_Item>> adShopItemList;
    // The next UTC midnight, unlike the row's field of the same name.
    DateTime endDateTime;
    TimeSpan timeSpan;
};
