#pragma once

#include "game/goals/tutorial/TutorStep.h"
#include "game/goals/tutorial/UI_TutorData.h"

class Component_FingelGuide;
class DrawnObject;
class TomeTip;
class TutorPointer;
class UI_TutorAtomBaseData;

// The full-screen shade that tutorial steps fade in and out. It swallows every touch while it is on.
class UI_TutorLayer : public Component {
public:
    Ref<Image> MaskLayer_;
};

// Runs the data-driven tutorials, one at a time, remembers which are still pending, and lends the steps its masks and
// highlights.
class UI_TutorManager : public Component {
public:
    // Raised as the lesson of the chests ends, when the HUD's chests show.
    static inline Event<> OnChestLessonDone;

    static constexpr char kCoinPrefab[] = "Magic_Coin_1_Root";
    static constexpr char kLifeOrbPrefab[] = "Life_Orb_1_Root";
    static constexpr char kVorivStep1Prefab[] = "PlainGrass";
    static constexpr char kVorivStep2Prefab[] = "Dreamflower_1";
    static constexpr char kVorivStep3Prefab[] = "Dragon_Crimson_0";
    static constexpr char kFirstEggPrefab[] = "Dragon_Grass_0";
    static constexpr char kEggNestPrefab[] = "Guide_Tumlin_Treant_Nest_Tutorial";
    static constexpr char kQuestShipPrefab[] = "Divo_Ship";
    static constexpr char kFirstPlayKey[] = "_game_firstplay_fortutor";
    static constexpr int kRewardsTutorLevelIndex = 7;

    // World offsets of one cell step to the right, and of one step down (y is subtracted).
    static constexpr float leftRightCellDeltaX = 1.2f;
    static constexpr float leftrightCellDeltaY = 0.258f;
    static constexpr float upDownCellDeltaX = 0.51f;
    static constexpr float upDownCellDeltaY = 0.63f;
    static inline const Vec3 worldMaskPos{14, 18, 0};

    // Cells to which the object mover limits selection during the merge tutorials.
    static constexpr int SD_DragonEggs_PCX1 = 6;
    static constexpr int SD_DragonEggs_PCX2 = 7;
    static constexpr int SD_DragonEggs_PCY = 25;
    static constexpr int SD_VorivStep1_PCX = 6;
    static constexpr int SD_VorivStep1_PCY1 = 26;
    static constexpr int SD_VorivStep1_PCY2 = 27;
    static constexpr int SD_VorivStep2_PCX = 6;
    static constexpr int SD_VorivStep2_PCY1 = 27;
    static constexpr int SD_VorivStep2_PCY2 = 28;
    static constexpr int SD_VorivStep3_PCX = 4;
    static constexpr int SD_VorivStep3_PCY1 = 28;
    static constexpr int SD_VorivStep3_PCY2 = 29;

    static Ref<UI_TutorManager> Instance(); // made, without panels, when the scene has none

    static Ref<UI_TutorManager> CreateWithPanels(Ref<SceneObject> uiRoot);
    // How the layer is made with its pointer and the window of the lessons' tips, and what that window does; the
    // window gives these as the program starts.
    struct Panels {
        void (*make)(Ref<UI_TutorManager> manager, const UiNode& panel, Ref<SceneObject> root);
        bool (*tipShows)(Ref<Component> window);
        void (*showTip)(Ref<Component> window, const Shared<TomeTip>& tip, float goNextTutorDelay);
        void (*hideTip)(Ref<Component> window);
    };
    static inline Panels TheirPanels{};
    // Raised as a control is copied to stand lit over the shade, for each part of it and its copy: the game's own
    // components are not copied with it.
    static inline Event<Ref<SceneObject>, Ref<SceneObject>> OnPartCopied;
    void HideTip();

    static bool GetTutorState(TutorStep step); // true while pending
    // Whether a lesson runs now.
    static bool AnyTutoring() { return Instance() && Instance()->IsTutoring(); }
    static void UpdateTutorState(TutorStep step, bool state);
    static void UpdateTutorState(const std::string& name, bool state);

    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    bool IsTutoring() const { return static_cast<bool>(CurrentRunningTutorData_); }
    bool IsRunning(TutorStep step) const;
    Shared<UI_TutorAtomData> CurrentRunningTutorData() const { return CurrentRunningTutorData_; }
    Shared<UI_TutorAtomData> GetCurrentRunningTutorData() const { return CurrentRunningTutorData_; }
    int GetCurrentRunningDataIndex() const { return CurrentRunningDataIndex_; }
    Shared<UI_TutorAtomBaseData> GetCureentRunningIndexData() const;
    bool IsCurrentRunningShowWorldMaskStep() const;
    bool IsCurrentTutorShowingTip() const;
    // The ground, in grid units, that the running step's world mask lights for the player to tap on, or none; a
    // double tap sends a creature there, and the fog lesson lights fog.
    std::optional<Rect> GroundLitForATap() const;
    // What the running step lights, in screen pixels: the holes in its shade and the controls that it raises above it.
    std::vector<Rect> LitOnScreen() const;
    // Changes whenever a step begins or a tutorial ends, so that a late callback can tell it is out of date.
    int StepSerial() const { return m_stepSerial; }

    void RunTutorWithName(const std::string& name);
    void RunTutorWithTutorStep(TutorStep step);
    void RunTutorWithIndex(int index);
    void GoNextTutor();
    // An action that advances past the current step, and does nothing once that step is over.
    Action<> NextStepAction();
    void GoNextTutorAfter(float seconds); // at once for 0
    void EndCurrentTutor();
    void StopCurrentTutor();
    void ClearMasks();

    bool CheckNewPlayer();
    void ReloadGameLoad();
    // Which tutorials are pending, for the cloud backup.
    Json ExportProgress();
    void RestoreProgress(const Json& progress);
    bool CheckTutor(); // false when it has skipped the step
    void CheckFirstTutor();
    void CheckQuestGiverTutor();

    Ref<SceneObject> HighLightUIItem(Ref<SceneObject> originItem, float delayHighlightTime = 0,
                                     bool inactivateObjFirst = false, bool autoActive = true,
                                     bool originRestoreInactive = false);
    void EndHightLightUI();
    Ref<Component_FingelGuide> ShowWorldMask(Vec3 pos, const std::vector<Vec2>& poly,
                                             const std::vector<Ref<DrawnObject>>& targetObjList, bool digHoleMask);
    void HideWorldMask();
    void ShowTomeTip(const std::string& tipId, float goNextTutorDelay);
    void PlayAnimator(Ref<TutorPointer> animator, int animatorState, float delay = 0);
    void SetCurrentTutorAnimObjState(bool state);
    void SetKivoCameraState(bool state);
    void SetMaskLayerState(bool state);

    Ref<SceneObject> tutorUIPanel;
    Ref<SceneObject> tutorMaskPanel;
    Ref<Component> guideTomeTipDlg;
    Shared<UI_TutorData> UI_TutorData_;
    Ref<UI_TutorLayer> UI_TutorLayer_;
    bool IsNewPlayer = false;

private:
    static void FinishAllTutorials();
    // The saves were read again: a check made before is made again from them.
    void CheckNewPlayerAgain();
    static Routine WaitForPopupsThenShowQuestGiver();
    Routine CheckVorivEggTip();
    void OnSceneLoaded(const std::string& sceneName);
    void BeginStep(const Shared<UI_TutorAtomBaseData>& step);
    void WatchMergeLesson();
    void ResetHint();
    void RaiseWorldObjects(const std::vector<Ref<DrawnObject>>& objects);
    void ShadeFog(Color shade, int shadeOrder);
    void ShadeOverFog(Color shade, int shadeOrder);

    static inline Ref<UI_TutorManager> s_instance;

    Shared<UI_TutorAtomData> CurrentRunningTutorData_;
    // Lessons done while they still run: saved as done once they end, so that a start in between teaches them again.
    static inline std::set<std::string> s_doneWhileRunning;
    int CurrentRunningDataIndex_ = -1;
    int m_stepSerial = 0;
    float m_lessonUnplayableSeconds = 0;
    int newPlayerValue = -1;
    std::vector<Ref<SceneObject>> originTargetList;
    std::vector<Ref<SceneObject>> hightLightUIList;
    bool originTargetRestoreInactive = false;
    Ref<Component_FingelGuide> _fingelGuide;
    std::vector<std::pair<Ref<Renderer>, int>> highlightedSpriteList; // each with its former sorting layer
    struct ShadedFog {
        Ref<Renderer> sprite;
        Color tint;
        int order;
    };
    std::vector<ShadedFog> shadedFogList;     // each with its former tint and order
    std::vector<ShadedFog> shadedOverFogList; // each with its former colour and order; it may fade meanwhile
    struct ShadedPanel {
        Ref<WidgetPanel> panel;
        std::string layer;
        int order;
    };
    std::vector<ShadedPanel> shadedPanelList;                     // world widgets, each with its former layer and order
    std::vector<std::pair<Ref<Graphic>, Color>> shadedWidgetList; // their parts, each with its former tint
};
