#pragma once

#include "game/ui/framework/PopupUIBase.h"

class ClipAnimator;
class ScrollView;
struct TumlinsTowerShowLevel;

// The receiver of the lock's animation: the lock breaks, then the animation ends.
class AnimEvent_TumlinsTowerLevel_Lock : public Component {
public:
    void BreakLockCallBack();
    void UnlockFinishCallBack();

    Action<> finishCB;
    Action<> breakLockCB;
};

// One level on the tower's path: its name, its lock or its goal stars, and a loading sign while its map is missing.
class UI_TumlinsTower_LevelHUD : public Component {
public:
    static constexpr const char* kLockClip = "TowerLockTween";

    void SetInfo(const std::string& levelName, bool showLock, bool getCloudSuccess, int starCount, int totalStarCount);
    void ShowCloudLoading();
    void HideCloudLoading();
    // The lock breaks, the unlock is recorded, and the stars pop in.
    void ShowUnlockAnim();

    Ref<Label> lbl_LevelName;
    Ref<SceneObject> container_Lock;
    Ref<SceneObject> container_Star;
    Ref<Label> lbl_StarCount;
    Ref<ClipAnimator> unlockAnim;
    Ref<AnimEvent_TumlinsTowerLevel_Lock> animEvent_Lock;
    Ref<SceneObject> networkIcon;
    Action<> breakLockCB;
    Action<> finishUnlockCB;

private:
    void OnLockClipEnded(const std::string& clip);
};

// The path from one level to the next: lit pieces over dark ones.
class UI_TumlinsTower_Level_Line : public Component {
public:
    void ShowLine(bool showLight);

    std::vector<Ref<SceneObject>> gO_light;
    std::vector<Ref<SceneObject>> gO_dark;
};

// The tower's twelve levels as a path to climb: which are open, how many goals each has finished, the season's time
// left, and the unlock of the next level.
class UIPanel_TumlinsTower : public PopupUIBase {
public:
    static constexpr Color UnlockGray{0.65f, 0.65f, 0.65f, 1};
    static inline bool IsFirstOpen = true;

    static void Build(PanelBuilder<UIPanel_TumlinsTower>& ui);
    void InitPanel() override;
    void OnRefresh() override;
    void OnHideBegin() override;
    void Update() override;

    void ClickLevelBtn(const Shared<TumlinsTowerShowLevel>& slot);
    void OnBtnEventClicked();

    Ref<Label> lbl_CountDown;
    Ref<ScrollView> scrollView;
    std::vector<Ref<Graphic>> sprite_Levels;
    std::vector<Ref<Button>> btn_Levels;
    std::vector<Ref<UI_TumlinsTower_LevelHUD>> levelHUDs;
    std::vector<Ref<UI_TumlinsTower_Level_Line>> levelLines;
    TimeSpan timeSpan;
    float timer = 1;

private:
    Routine TryShowUnlockTween();
    bool IsShownNow() const;
    void LightUp(int levelIndex);
    // Once the level's map is in: the loading sign goes and the level takes its colour, when the panel still shows.
    Action<> LightUpWhenReady(int levelIndex, bool onlyUnlocked);
    void ScrollToCurrent();
};
