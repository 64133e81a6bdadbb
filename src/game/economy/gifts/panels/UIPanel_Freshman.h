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

// A tab of the new player's popup: its collect button, or the time left until the next gift, after which the popup
// is refreshed.
class UI_FreshmanTab : public UIBase {
public:
    void Collect();

protected:
    // Counts down to the target on the labels, once a second from the next second on.
    void StartCountdown(DateTime target, const Ref<Label>& label);
    void TickCountdown(const std::vector<Ref<Label>>& labels);

    Action<> m_collect;
    Action<> m_refresh;
    bool m_counting = false;
    float m_tick = 1;

private:
    DateTime m_target;
};

// The week of sign-ins: the seven days and a collect button, or the time left until tomorrow's.
class UI_FreshmanLogIn : public UI_FreshmanTab {
public:
    static void Build(PanelBuilder<UI_FreshmanLogIn>& ui);
    void SetLogInInfo(bool isSignInToday, int currentDayIndex, const std::vector<GiftReward>& giftRewards,
                      Action<> clickBtnCB, Action<> refreshPanelCB);
    void Update() override;

    Ref<Label> titleLabel;
    Ref<Label> clockLabel;
    Ref<SceneObject> clock;
    Ref<SceneObject> collectArea;
    std::vector<UI_FreshmanLogIn_Item> items;
};

// The gift of energy without end, collected on two days.
class UI_FreshmanReward : public UI_FreshmanTab {
public:
    static void Build(PanelBuilder<UI_FreshmanReward>& ui);
    void SetRewardInfo(bool isCollectedToday, bool canShowTomorrow, const std::string& prefabName, Action<> clickBtnCB,
                       Action<> refreshCB);
    void Update() override;

    Ref<Label> description;
    Ref<Label> timeLabel;
    Ref<Component_Kivo_DrawnObjectIcon> icon;
    Ref<SceneObject> button;
    Ref<SceneObject> refreshArea;
    Ref<Label> refreshLabel;
    Ref<Label> countdownLabel;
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
