#pragma once

#include "game/core/data/GiftReward.h"
#include "game/ui/framework/PopupUIBase.h"
#include "game/ui/framework/UIBase.h"

class Component_Kivo_DrawnObjectIcon;
class UI_GiftReward_Item;

// One day of a step pack: its rewards, and a claim button while that day can be claimed.
class UI_NewbieStepPackItem_Type2_DayItem : public UIBase {
public:
    static constexpr int kRewardSlots = 3;

    static Ref<UI_NewbieStepPackItem_Type2_DayItem> Create(const UiNode& parent, const std::string& name);
    void Init(const std::string& saveId, int day, const std::vector<GiftReward>& rewards);
    void Refresh();
    void Claim();
    void Update() override;

    Ref<Label> title, cannotLabel;
    Ref<SceneObject> claimButton, cannotButton, claimedMask;
    std::vector<Ref<UI_GiftReward_Item>> slots;
    // Only the paged panel counts down to the next day.
    bool countsDown = true;
    Action<> onClaimed;

private:
    std::string m_saveId;
    int m_day = 0;
    bool m_counting = false;
    float m_elapsed = 0;
};

// The day of the tabbed layout is the same, with its countdown off: claimed days lie under a mask.
using UI_NewbieStpePackItem = UI_NewbieStepPackItem_Type2_DayItem;

// A pack of the paged panel: its three days and its buy button until it is bought.
class UI_NewbieStepPackItem_Type2 : public UIBase {
public:
    static Ref<UI_NewbieStepPackItem_Type2> Create(const UiNode& parent, int index);
    void Init(const std::string& saveId, int index);
    void Refresh();

    Ref<Label> title, price;
    Ref<SceneObject> buyButton;
    std::vector<Ref<UI_NewbieStepPackItem_Type2_DayItem>> days;

private:
    std::string m_saveId;
    int m_index = 0;
};

// The newbie step packs, one page each, paged by two arrows.
class UIPanel_NewbieStepPack_Type2 : public PopupUIBase {
public:
    void OnCreate() override;
    static void Build(PanelBuilder<UIPanel_NewbieStepPack_Type2>& ui);
    void InitPanel() override;
    void OnRefresh() override;
    void RefreshItems();
    void RefreshArrows();
    void ClickLeft();
    void ClickRight();

    Ref<Label> title;
    Ref<SceneObject> leftArrow, rightArrow;
    std::vector<Ref<UI_NewbieStepPackItem_Type2>> items;
    int currentIndex = 0;
};

// The same packs with a tab each, one shown at a time with its big picture.
class UIPanel_NewbieStepPack : public PopupUIBase {
public:
    void OnCreate() override;
    static void Build(PanelBuilder<UIPanel_NewbieStepPack>& ui);
    void InitPanel() override;
    void OnRefresh() override { Refresh(); }
    void Refresh();
    void SelectTab(int index);
    void ClickBuy();

    std::vector<Ref<SceneObject>> tabs;
    std::vector<Ref<Label>> tabLabels;
    std::vector<Ref<UI_NewbieStpePackItem>> days;
    Ref<Component_Kivo_DrawnObjectIcon> bigIcon;
    Ref<SceneObject> buyButton;
    Ref<Label> price;
    int selected = 0;
};
