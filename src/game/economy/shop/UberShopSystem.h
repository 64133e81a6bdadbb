#pragma once

// Opens the tabbed shop and remembers its tab between openings.
class UberShopSystem {
public:
    // Raised as one of the shops has counted what it offers anew, when the HUD's shop button and the shop show it.
    static inline Event<> OnCountsChanged;
    // What the open shop hears: that its tab badges are to be redrawn.
    static inline Event<> OnPipsDue;

    static void OpenUberShop();
    // Refreshes the tab badges of the open panel.
    static void RefreshUberShop();
    static void CleanUberShop();
    static bool IsAnyShopShowing();
    static bool IsTimedShopOpen();

    static constexpr int kFirstTab = 1;
    static inline int currentTabIndex = kFirstTab;
    // A new game's shop opens at its first tab.
    static void StartNewGame() { currentTabIndex = kFirstTab; }
};

// A button with a count badge.
class Component_Kivo_ShopButton : public Component {
public:
    void OnCreate() override { SetPipStatus(m_count); }
    void SetPipStatus(int count);

    Ref<SceneObject> Button_Pip;
    Ref<Label> Button_PipCount;

private:
    int m_count = 0;
};
