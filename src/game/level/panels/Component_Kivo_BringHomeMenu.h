#pragma once

#include "game/ui/framework/PopupUIBase.h"

class Component_Kivo_BringHomeMenuItem;
class SaveData_BringHome;
class SaveData_DrawnObject;

// The sheet on which the player picks what goes home after a won level. The HUD owns it; the panel manager does not.
class Component_Kivo_BringHomeMenu : public PopupUIBase {
public:
    static inline std::vector<Ref<Component_Kivo_BringHomeMenuItem>> Kivo_MenuItems;
    static inline int s_numSelected = 0;

    // Builds the hidden menu under the given interface node.
    static Ref<Component_Kivo_BringHomeMenu> Create(Ref<SceneObject> parent);
    static void Build(PanelBuilder<Component_Kivo_BringHomeMenu>& ui);
    static void SceneChangeCleanup() {}
    static bool IsOpen() { return s_menu && s_menu->m_open; }
    static void UpdateNumSelected(int delta);
    static void UpdateAffordabilityOfAllItems();
    // Keeps what is taken in the bring-home file, so that an item already paid for survives a quit before Done.
    static void SaveTakenItems();
    static std::vector<Ref<Component_Kivo_BringHomeMenuItem>> GetSelectedItems();

    void TriggerBringHomeMenu();
    void HideMenu();
    Shared<SaveData_BringHome> GetSaveDataObject(); // null when nothing is taken
    void TrackSelectedPurchases();

    void Update() override;

    Ref<SceneObject> BringHomeMenu_Grid;
    Ref<Label> BringHomeMenu_SelectedObjectCount;

private:
    static bool IsRewardsTutorialDue();
    static Routine CheckLevelRewardTutor();

    void AddAllMenuItems();
    Shared<SaveData_BringHome> MakeRecord(bool paidOnly) const;
    void ClearItems();
    void PressDone();
    Routine SlideIn();
    Routine SlideOut();

    static inline Ref<Component_Kivo_BringHomeMenu> s_menu;

    Ref<Label> m_gems;
    Ref<Widget> m_shade;
    Ref<SceneObject> m_sheet;
    Ref<ScrollView> scrollView;
    std::vector<Shared<SaveData_DrawnObject>> m_alreadyWaiting; // in the bring-home file when the menu opened
    bool m_open = false;
};
