#pragma once

#include "game/ui/framework/PopupUIBase.h"
#include "game/ui/framework/UIBase.h"

class Component_Kivo_DrawnObjectIcon;
class Label;
class UI_DailyActivity_TabItem;
class UI_LoginReward_BtnItem;
struct GiftReward;

// One day of the new player's week, in the look of a day of the sign-in calendar.
struct UI_FreshmanLogIn_Item {
    void SetItem(bool isCollected, bool isCurrentDay, bool islock, int day, const std::string& prefabName, int num);

    Ref<UI_LoginReward_BtnItem> view;
};

// The week of sign-ins: the seven days and a collect button, or the time left until tomorrow's.
class UI_FreshmanLogIn : public UIBase {
public:
    static void Build(PanelBuilder<UI_FreshmanLogIn>& ui);
    void SetLogInInfo(bool isSignInToday, int currentDayIndex, const std::vector<GiftReward>& giftRewards,
                      Action<> clickBtnCB, Action<> refreshPanelCB);
    void Update() override;
    void Collect();

    Ref<Label> titleLabel;
    Ref<Label> clockLabel;
    Ref<SceneObject> clock;
    Ref<SceneObject> collectArea;
    std::vector<UI_FreshmanLogIn_Item> items;

private:
    Action<> m_collect;
    Action<> m_refresh;
    DateTime m_target;
    bool m_counting = false;
    float m_tick = 1;
};

// The gift of energy without end, collected on two days.
class UI_FreshmanReward : public UIBase {
public:
    static void Build(PanelBuilder<UI_FreshmanReward>& ui);
    void SetRewardInfo(bool isCollectedToday, bool canShowTomorrow, const std::string& prefabName, Action<> clickBtnCB,
                       Action<> refreshCB);
    void Update() override;
    void Collect();

    Ref<Label> description;
    Ref<Label> timeLabel;
    Ref<Component_Kivo_DrawnObjectIcon> icon;
    Ref<SceneObject> button;
    Ref<SceneObject> refreshArea;
    Ref<Label> refreshLabel;
    Ref<Label> countdownLabel;

private:
    Action<> m_collect;
    Action<> m_refresh;
    DateTime m_target;
    bool m_counting = false;
    float m_tick = 1;
};

// The new player's sign-in popup, with the week's tab and the energy gift's.
class UIPanel_Freshman : public PopupUIBase {
public:
    static constexpr const char* TemplateKey = "Kivo/UIPanel_Freshman";

    static void Build(PanelBuilder<UIPanel_Freshman>& ui);
    void InitPanel() override;
    void OnRefresh() override;
    void ClickCloseBtnEvent() override;
    void OnHideEnd() override;
    void SwitchTab(int index, bool force);

    std::vector<Ref<UI_DailyActivity_TabItem>> tabItems;
    Ref<UI_FreshmanLogIn> logIn;
    Ref<UI_FreshmanReward> reward;
    bool receiveInfinityEnergy = false;

private:
    void ShowCurrentTab();
    int m_currentTab = 0;
};
