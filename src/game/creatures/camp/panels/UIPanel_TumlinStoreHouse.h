#pragma once

#include "game/ui/framework/PopupUIBase.h"
#include "game/ui/framework/UIBase.h"

class UIPanel_TumlinStoreHouse;
class Component_Kivo_DrawnObjectIcon;

// One nest of the storehouse. A tap takes its egg out; dragging moves the egg to another nest.
class UIPanel_TumlinStoreHouseSlot : public UIBase {
public:
    static void Build(PanelBuilder<UIPanel_TumlinStoreHouseSlot>& ui);

    // Shows what the storehouse holds in that cell, counted from 1.
    void InfoData(Ref<UIPanel_TumlinStoreHouse> owner, int cell);
    bool CanTakeDropAt(Vec2 screenPoint) const;

    void OnPress(bool pressed) override;
    void OnDrag(Vec2 pixels) override;
    void OnClick() override;

private:
    bool IsOwned() const;
    bool IsAnimating() const;
    void IgnoreInputFor(float seconds);
    void ShowEgg(const std::string& prefabName);
    void ShrinkEggAway();
    void ClickBtn();
    void Buy();
    void DropEgg();

    Ref<UIPanel_TumlinStoreHouse> panel;
    Ref<Widget> self;
    Ref<SceneObject> nest;
    Ref<SceneObject> lockObj;
    Ref<PriceButton> btn;
    Ref<Component_Kivo_DrawnObjectIcon> icon;
    std::string eggName;
    int order = 0;
    double m_animatingUntil = 0;
    bool m_dragged = false;
};

// The storehouse's nests, with buttons to store every egg and to leave for the creature book.
class UIPanel_TumlinStoreHouse : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_TumlinStoreHouse>& ui);

    void OnRefresh() override;
    Ref<UIPanel_TumlinStoreHouseSlot> DropSlotAt(Vec2 screenPoint) const;
    void SetScrollable(bool scrollable) { view->draggable = scrollable; }

private:
    void OpenTip();
    void StoreAll();
    void OpenBook();

    Ref<ScrollView> view;
    std::vector<Ref<UIPanel_TumlinStoreHouseSlot>> oldSlots;
};

class UIPanel_TumlinStoreHouseTip : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_TumlinStoreHouseTip>& ui);
};
