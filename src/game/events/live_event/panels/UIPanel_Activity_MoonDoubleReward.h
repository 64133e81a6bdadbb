#pragma once

#include "game/ui/framework/PopupUIBase.h"
#include "game/ui/framework/UIBase.h"

class Component_Kivo_DrawnObjectIcon;
class DrawnObject;
class SaveData_Event;

// One reward of the spin panel, plain or marked as doubled.
class UI_Activity_MoonDoubleRewardItem : public UIBase {
public:
    static void Build(PanelBuilder<UI_Activity_MoonDoubleRewardItem>& ui);
    void SetItemInfo(const std::string& prefabName);
    void SetIsDouble(bool isDouble);

    Ref<Component_Kivo_DrawnObjectIcon> drawnObjectIcon;
    Ref<SceneObject> upParticle;
    Ref<SceneObject> downParticle;
    Ref<SceneObject> oneTimeBg;
    Ref<SceneObject> doubleTimesBg;

private:
    Ref<DrawnObject> m_icon;
};

// After a live event is over, a spin over its reward track for gems: each spin marks three rewards as doubled, a
// respin costs more, and collecting gives one more copy of each marked reward. The result outlives a trip to the gem
// shop through the values that ActivitySystem_Moon keeps for the run.
class UIPanel_Activity_MoonDoubleReward : public PopupUIBase {
public:
    static constexpr int kRewardCells = 10;
    static inline const Vec3 leftBtnPos{-300, -286, 0};
    static inline const Vec3 rightBtnPos{300, -286, 0};
    static inline const Vec3 middleBtnPos{0, -286, 0};
    static inline const Vec3 textUpBtnPos{0, 79, 0};

    static void Build(PanelBuilder<UIPanel_Activity_MoonDoubleReward>& ui);

    void InitPanel() override;
    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;
    void OnRefresh() override;
    void OnShowEnd() override;

    void ClickShuffleBtn();
    void ClickCollectBtn();
    void ClickCloseBtn();
    void OnPopupCloseConfirm();

    std::vector<Ref<UI_Activity_MoonDoubleRewardItem>> doubleRewardItemArray;
    Ref<PriceButton> shuffleCostLabel;
    Ref<SceneObject> collectButton;
    Ref<SceneObject> shuffleBtn;
    Ref<SceneObject> shuffleText;
    int purchaseCost = 0;
    std::vector<bool> doublingVector;
    int numSlotsSpinning = 0;
    int levelReached = 0;
    int spinCount = 0;
    bool prizeCollected = false;
    std::deque<std::string> prizes;
    std::string eventName;
    Shared<SaveData_Event> eventSaveData;

private:
    void CheckToShowCollectButton();
    void ShowMarks();
    void ShowPrice();
    void ShowNextRewardOrHidePopup(bool first);
    std::vector<int> DoubledIndices() const;
};
