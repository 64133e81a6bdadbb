#pragma once

#include "game/ui/framework/PopupUIBase.h"

class Component_Kivo_DrawnObjectIcon;

// The crawl tower's entry: the window's countdown, the big reward and samples, and the ways in (continue a lost
// run, start for tower coins or gems, or once a day for free).
class UIPanel_WonderLand : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_WonderLand>& ui);
    void InitPanel() override;
    void OnRefresh() override;
    void OnHideEnd() override;
    void Update() override;

    Ref<Label> titleLabel, gemLabel, coinLabel, countdownLabel;
    Ref<Label> tipLabel_1, tipLabel_2, tipLabel_3, tipLabel_4;
    Ref<SceneObject> continueBtn, startBtn_coin, startBtn_gem, freePlayBtn;
    Ref<Label> continueLabel, continueGemLabel, startLabel_coin, startGemLabel_coin, startLabel_gem, startGemLabel_gem;
    Ref<Label> freePlayLabel, freePlayObj;
    Ref<SceneObject> normalPlayObj;
    Ref<Component_Kivo_DrawnObjectIcon> bigIcon;
    std::vector<Ref<Component_Kivo_DrawnObjectIcon>> leftIcons, rightIcons;

    float timer = 1;
    DateTimeOffset EndDate;
    DateTime NextPlayDate;
    std::string timeStr;

private:
    void Continue();
    void StartForCoins();
    void StartForGems();
    void StartFree();
    void Tick();
};

// Shown by the camp's tower while the window is open and the camp lacks creature power.
class UIPanel_WonderLandNotEnoughTip : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_WonderLandNotEnoughTip>& ui);
    void InitPanel() override;

    Ref<Label> titleLabel, bodyLabel, powerLabel, okButtonLabel;
    std::array<Ref<Label>, 6> tipLabels;
};

// The crawl tower's rules, four pages.
class UIPanel_WonderLandTip : public PopupUIBase {
public:
    static constexpr std::array<Vec2, 4> kMarkers{Vec2{-74.9f, -409.1f}, Vec2{-24.4f, -409.1f}, Vec2{24.1f, -409.1f},
                                                  Vec2{75.5f, -409.1f}};
    static void Build(PanelBuilder<UIPanel_WonderLandTip>& ui);
    void InitPanel() override;
    void OnRefresh() override;
    void Left();
    void Right();

    Ref<SceneObject> btn_Left, btn_Right, tips, selectSprite;
    std::array<Ref<SceneObject>, 4> pages;
    int index = 0;

private:
    void Turn();
};
