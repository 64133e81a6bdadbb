/*
 * Declares the shop drawer and the small component on each of its tab buttons. The panel's per-tab
 * arrays share TabIndex as their index and are filled while the panel is built; the overrides are
 * the stages of a popup's life, and SwitchTabTo ties tabs, grids and tip together.
 */
#pragma once

#include "game/ui/framework/PopupUIBase.h"

class Component_Kivo_DrawnObjectIcon;
class Component_Kivo_ShopButton;
struct ShopCardList;

// The button of one tab of the shop.
class Component_Kivo_UberShop_Tab : public Component {
public:
    void SetBtnState(bool isSelected, bool canActive);

    Ref<SceneObject> lockIcon, shopIcon;
};

// The shop of coins, stone and gems: a drawer along the bottom of the screen, so that what is bought lands in view.
class Component_Kivo_UberShop : public PopupUIBase {
public:
    void OnCreate() override;
    // A new tab goes before kTabCount and needs an entry in each table of the implementation that
    // is indexed by these values.
    enum TabIndex { kTimedTab, kEggTab, kChestTab, kBuildTab, kTabCount };

    static void Build(PanelBuilder<Component_Kivo_UberShop>& ui);

    void InitPanel() override;
    void OnRefresh() override;
    void OnShowBegin() override;
    void OnHideEnd() override;
    void OnRemove() override;
    Routine ShowPopupTween() override;
    Routine HidePopupTween() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnTabClicked(int tabIndex);
    void ShowBuildTab() { OnTabClicked(kBuildTab); }
    void SwitchTabTo(int index);
    void RefreshAllPips();
    void CloseShopClicked();
    void OnBtnPremiumShopClicked();
    static bool GetCanActiveAtIndex(int index);
    static int GetPipCountAtIndex(int index);

    std::array<Ref<Component_Kivo_UberShop_Tab>, kTabCount> TabButtons;

private:
    void AddTab(int index, const UiNode& tabRow, const UiNode& drawer);
    void ShowTimedShopTip();
    void HideTimedShopTip(bool quickly);
    void StopTip();
    Routine ShowTip();
    Routine HideTip(bool quickly);

    std::array<Ref<Component_Kivo_ShopButton>, kTabCount> TabPips;
    // The inner grids that receive the cards; showing or hiding a page acts on their parents.
    std::array<Ref<SceneObject>, kTabCount> m_grids;
    Ref<Widget> m_drawer;
    Ref<SceneObject> timedShopTipsGO, timedShopTipsDialogRoot;
    Ref<Component_Kivo_DrawnObjectIcon> timedShopTipsContainer;
    Ref<Label> timedShopCountdownText;
    // Turns true as soon as the tip is asked for, before it is visible, and false when hiding
    // begins. Update writes the countdown only in between.
    bool showTimedShopTip = false;
    // Holds either ShowTip or HideTip; StopTip ends the old one before another starts.
    RoutineHandle m_tipRoutine;
};
