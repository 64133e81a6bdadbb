#pragma once

#include "game/level/map/ModalChooseLevelDefinition.h"
#include "game/ui/framework/PopupUIBase.h"

class ChooseLevelPageContainer;
class LevelData;
class UIWrapContent_ChooseLevelPage;

// The level map: a winding trail of level buttons on pages that scroll upward. After a win it plays the progress made.
class UIPanel_ChooseLevel : public PopupUIBase {
public:
    static inline bool isFirstOpenOrJustLoadDataFromCloud = false; // the next opening scrolls to the furthest level

    static void Build(PanelBuilder<UIPanel_ChooseLevel>& ui);
    // The level indexes that the first win of that level unlocked, by page.
    static std::map<int, std::vector<int>> GetNewUnlockDict(const std::string& lastLevelID);

    void InitPanel() override;
    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;
    void OnRefresh() override;
    void OnShowBegin() override;
    void OnShowEnd() override;
    void OnHideBegin() override;
    void OnHideEnd() override;
    void OnRemove() override;
    void Update() override;
    Routine ShowPopupTween() override;

    void ClosePanel();

private:
    void GetRefreshLevelData();
    void CreateLevelPage();
    void ScrollToLevel(const Shared<LevelData>& level);
    void RefreshItem(Ref<ChooseLevelPageContainer> page, int index);
    Routine ShowLevelUnlockTween();
    Routine AddNewStars();
    void RunFirstLevelHook();

    Ref<ScrollView> scrollView;
    Ref<UIWrapContent_ChooseLevelPage> wrapContent;
    Ref<Label> m_starTotal;
    Ref<Label> m_energy;
    std::string showLevelID;
    std::map<int, std::vector<int>> newUnlockDataDict;
    RoutineHandle m_progressAnimation;
    bool isOn = false; // the first-level hook has run
};
