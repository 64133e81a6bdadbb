#pragma once

#include "game/economy/gifts/LoginRewardSystem.h"
#include "game/ui/framework/PopupUIBase.h"
#include "game/ui/framework/UIBase.h"

class Component_Kivo_DrawnObjectIcon;
class Label;
class UIPanel_ADShop;
class UIPanel_ReturnedReward;

// A tab of the sign-in panels, lit while it is the current one.
class UI_DailyActivity_TabItem : public UIBase {
public:
    // A tab of `width` interface units; a panel of few tabs gives them room for a long name.
    static Ref<UI_DailyActivity_TabItem> Make(const UiNode& parent, const std::string& name, float width = 300);
    void SetTabItem(bool showLight, const std::string& tabName, Action<> action);
    void SetTabBg(bool showLight);
    void Click();

    Ref<SceneObject> lightBg;
    Ref<SceneObject> darkBg;
    Ref<Label> nameLabel;

private:
    Action<> m_action;
};

// One day of the sign-in calendar.
class UI_LoginReward_BtnItem : public UIBase {
public:
    static void Build(PanelBuilder<UI_LoginReward_BtnItem>& ui);
    void SetItemInfo(int day, const std::string& prefabName, int count, LoginRewardItemState rewardState);
    void Explain();

    Ref<SceneObject> yellowBg;
    Ref<SceneObject> blueBg;
    Ref<SceneObject> greyMask;
    Ref<SceneObject> checkMark;
    Ref<SceneObject> missedLabel;
    Ref<Label> dayLabel;
    Ref<Label> countLabel;
    Ref<Component_Kivo_DrawnObjectIcon> icon;
    std::string shownPrefab;
};

// The sign-in tab: the thirty days, the time the window has left, and the collect and ad buttons.
class UIPanel_LoginReward : public UIBase {
public:
    static void Build(PanelBuilder<UIPanel_LoginReward>& ui);
    void OnEnable() override;
    void OnDisable() override;
    void RefreshButtons();
    void Collect();
    void WatchAd();

    std::vector<Ref<UI_LoginReward_BtnItem>> dayItems;
    Ref<Label> refreshLabel;
    Ref<SceneObject> collectButton;
    Ref<SceneObject> adButton;
    Ref<Label> adLabel;
    Ref<Label> adBadge;
    Ref<Label> countdownLabel;
    Ref<ScrollView> scroll;

private:
    Routine EverySecond();
    void Tick();
    static void RefreshHudPip();

    DateTime m_windowEnd;
    DateTime m_buttonCountdownEnd;
    bool m_countdownOn = false;
};

// The sign-in calendar, the ad shop and the returning player's rewards, one tab each.
class UIPanel_DailyActivity : public PopupUIBase {
public:
    static constexpr int kTabCount = 3;

    static void Build(PanelBuilder<UIPanel_DailyActivity>& ui);
    void InitPanel() override;
    void OnRefresh() override;
    void FixedUpdate() override;
    void SwitchTab(int index, bool forceUpdate);
    void RefreshPip(bool show);
    void RefreshReturnedPip(bool show);
    int CurrentTab() const { return m_currentTab; }

    std::vector<Ref<UI_DailyActivity_TabItem>> tabItems;
    Ref<UIPanel_LoginReward> loginReward;
    Ref<SceneObject> adShop;
    Ref<UIPanel_ADShop> adShopPanel;
    Ref<UIPanel_ReturnedReward> returnedReward;
    Ref<SceneObject> adShopPip;
    Ref<SceneObject> returnedPip;

private:
    int m_currentTab = -1;
    int m_requestedTab = 0;
};
