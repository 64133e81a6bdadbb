#pragma once

#include "game/ui/framework/UIBase.h"

class Button;
class Component_Kivo_DrawnObjectIcon;
class Slider;

// The chest room's daily ad chest: each UTC day one chest of twelve, given in the camp after three ads watched at
// least 20 seconds apart. All times are the server's; until it has answered, the slot stays locked.
class UI_ChestRoom_Item_AD : public UIBase {
public:
    static constexpr int watchADDelayTimes = 20;
    static constexpr int oneDayWatchADTimes = 3;
    static constexpr const char* PlayerPref_ChestRoom_ADChest_Record = "PlayerPref_ChestRoom_ADChest_Record";

    static inline bool isInitData = false;
    static inline TimeSpan timeSpan = TimeSpan::FromSeconds(watchADDelayTimes);
    static inline DateTime lastRefreshDateTime;
    static inline bool todayIsCollected = false;
    static inline int todayWatchTimes = 0;
    static inline std::string todayPrefabName;

    static void Build(PanelBuilder<UI_ChestRoom_Item_AD>& ui);
    void OnEnable() override;
    void Update() override;

    void ClickWatchAD();
    void ClickDrawnObject();
    static void LoadData();
    static void SaveData();
    void SetItemInfo();
    void RefreshADCardState();
    void SetSlider(int watchTimes);
    // "Ad_Chest_" with a kind drawn from A to D and a tier from 1 to 3; empty when no such chest is defined.
    static std::string GetRandomReward(const std::function<int(int, int)>& range);
    static std::string GetPrefabName(int leftIndex, int rightIndex);
    void TryGiveRewardOrRefresh();
    void FobidUI();

    bool ShowsEmptyLook() const;

private:
    void ShowButton(bool green, const std::string& term);
    void StartCountDown(DateTime end, bool toNextDay);
    void StopCountDown();
    void OnWatched();
    static bool CoolDownPassed();

    Ref<Label> chestTitleLabel;
    Ref<Component_Kivo_DrawnObjectIcon> drawnObjectIcon;
    Ref<SceneObject> countDownContainer;
    Ref<Label> countLabel;
    Ref<SceneObject> sliderContainer;
    std::vector<Ref<Slider>> sliderArray;
    Ref<Label> progressLabel;
    Ref<Button> watchADBtn;
    Ref<Label> watchADBtnLabel;
    Ref<SceneObject> emptyIcon;
    Ref<SceneObject> adIcon;
    Ref<SceneObject> refreshContainer;
    Ref<Label> refreshBtnLabel;
    Ref<Label> refreshTipLabel;

    bool startCountDown = false;
    bool getTime = false;
    bool isRefreshCountDown = false;
    bool m_canWatch = false;
    float countDownTimer = 1;
    DateTime endDateTime;
    static inline bool s_loggedMissingChest = false;
};
