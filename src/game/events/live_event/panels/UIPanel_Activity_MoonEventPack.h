#pragma once

#include "game/ui/framework/PopupUIBase.h"
#include "game/ui/framework/UIBase.h"

class Component_Kivo_DrawnObjectIcon;
class DrawnObject;
class PremiumCurrencyPackDefinition;
struct BillingPriceInfo;

// One object of an event pack: its icon, count, level, name and where it goes.
class UI_Activity_MoonEventLevel_Item : public UIBase {
public:
    static void Build(PanelBuilder<UI_Activity_MoonEventLevel_Item>& ui);
    void SetItemInfo(const std::string& prefabNameIcon, int count, const std::string& level, const std::string& name,
                     bool canShowTarget, int target);

    Ref<Component_Kivo_DrawnObjectIcon> drawnObjectIcon;
    Ref<Label> countLabel;
    Ref<Label> LevelLabel;
    Ref<Label> nameLabel;
    Ref<Label> targetLabel;
    Ref<DrawnObject> drawnObject;
};

// A real-money offer pack of an event level, with its objects, store price and title, and a countdown to the end of
// the event after which it closes itself.
class UIPanel_Activity_MoonEventPack : public PopupUIBase {
public:
    static constexpr int kItemCells = 4;

    static void Build(PanelBuilder<UIPanel_Activity_MoonEventPack>& ui);
    // The term that says where a pack's object goes.
    static std::string TargetTerm(int target);

    void InitPanel() override;
    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;
    void OnRefresh() override;
    void OnShowBegin() override;
    void OnRemove() override;
    void Update() override;
    void ClickBuyBtn();
    void MarketPaymentCB(const BillingPriceInfo& info);

    std::vector<Ref<UI_Activity_MoonEventLevel_Item>> eventLevelItemArray;
    Ref<Label> lab_Tips;
    Ref<Label> titleLabel;
    Ref<SceneObject> closeBtn;
    Ref<SceneObject> buyBtn;
    Ref<Label> costLabel;
    Ref<Label> countDownLabel;
    bool isSet = false;
    DateTime endTime;
    TimeSpan timeSpan;
    Shared<PremiumCurrencyPackDefinition> _packDefinition;
    int showSecond = 0;
    int _moonEventPackID = 0;
    float timer = 1;

private:
    void SetUI();
};

// How many of the event level's goals are finished, on a bar, and the objects that finishing all of them pays, with
// a check mark once they were given.
class UIPanel_Activity_MoonGoalProgress : public PopupUIBase {
public:
    static constexpr int kRewardSlots = 3;

    static void Build(PanelBuilder<UIPanel_Activity_MoonGoalProgress>& ui);

    void InitPanel() override;
    void OnRefresh() override;
    void SetGoalProgress(int finished, int total);
    void Click1Btn() { ClickSlot(0); }
    void Click2Btn() { ClickSlot(1); }
    void Click3Btn() { ClickSlot(2); }

    std::array<Ref<Component_Kivo_DrawnObjectIcon>, kRewardSlots> drawnObjectIcons;
    std::array<Ref<Label>, kRewardSlots> levelTips;
    std::array<Ref<Label>, kRewardSlots> rewardNameLabel;
    std::array<Ref<Label>, kRewardSlots> rewardCounts;
    std::array<Ref<SceneObject>, kRewardSlots> checkIcons;
    Ref<Slider> goalProgressSlider;
    Ref<SceneObject> sliderThumb;
    Ref<Label> goalProgressLabel;
    Ref<SceneObject> okBtn;
    Ref<Label> okBtnLabel;
    std::array<Ref<DrawnObject>, kRewardSlots> drawnObjects;

private:
    void ClickSlot(int slot);
};
