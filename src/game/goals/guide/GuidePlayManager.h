#pragma once

#include "game/core/play/PlayState.h"
#include "game/core/time/Timer.h"

class Cell;
class Component_FingerMove;
class DrawnObject;

// The scripted newbie guide: a numbered step with sub-steps, advanced once a frame. It leads the first play of the
// first three levels, and holds a camp sequence.
class GuidePlayManager : public Component {
public:
    // The parts of the HUD that the guide holds the player to, and the camp's scenery that it counts from.
    enum class HudPart { MaskHolder, LevelsButton, LevelsButtonArrow, GoalStar, CampScenery };
    // As the HUD answers while it stands; none without it.
    static inline std::function<Ref<SceneObject>(HudPart)> PartOfTheHud;
    // The shade of the HUD that leaves one control lit, under a finger over the hole (four world points) or an arrow;
    // the shade gives these as the program starts. `find` gives the shade under the holder, none without one, and
    // `followed` whether the player has touched the control or the finger has shown it its times.
    struct Mask {
        Ref<Component> (*find)(Ref<SceneObject> holder);
        void (*light)(Ref<Component> mask, Ref<SceneObject> control, const std::vector<Vec2>& fingerHole);
        bool (*followed)(Ref<Component> mask);
    };
    static inline Mask HudMask{};
    // Raised for the HUD: a headline to show, by its text key, and the info bar's buttons shielded or bared.
    static inline Event<std::string> OnHeadlineAsked;
    static inline Event<bool> OnInfoBarShielded;

    static constexpr int GUIDE_GAME_START = 0;
    static constexpr int GUIDE_START_PLAYANIMATION = 1;
    static constexpr int GUIDE_TOMTIP_WELCOMECAMP = 2;
    static constexpr int GUIDE_BLACK_FINGELMOVE = 3;
    static constexpr int GUIDE_TOME_ESSENCE = 4;
    static constexpr int GUIDE_ENTER_LEVEL = 5;
    static constexpr int GUIDE_WAIT_ENTER_LEVEL = 6;
    static constexpr int GUIDE_LEVEL_START_1 = 21;
    static constexpr int GUIDE_LEVEL_START_2 = 22;
    static constexpr int GUIDE_LEVEL_START_3 = 23;
    static constexpr int GUIDE_INTERRUPT = 1000;

    static constexpr char Key_Guide_Step[] = "_game_guide_step";
    static constexpr char Key_guide_subStep[] = "_game_guide_substep";
    static constexpr char kMovingLandTip[] = "MovingLandTip";

    static inline const std::vector<Vec2> singleGridShadowOffset = {
        {-0.34f, -0.47f}, {-0.85f, 0.19f}, {0.4f, 0.48f}, {0.9f, -0.15f}};
    static inline bool& PauseSimulate = PlayState::GuidePausesTheLevel;
    // Raised as the guide's play ends, when the shop's daily strip that waited for it comes.
    static inline Event<> OnPlayDone;

    static Ref<GuidePlayManager> Instance() { return s_instance; }
    static bool IsNoPlay();
    static bool IsShieldButton();
    static int OnNextStep(int step);

    void OnCreate() override;

    bool IsGuideStep(int step) const { return GuideStep == step; }
    void SetStep(int step);
    void FinishStep(int step = 0); // 0 stands for the current step
    void FinishSubStep(int subStep = -1);
    void ReloadGameLoad();
    void UpdatePlaying();
    void PlayAction(int actionId, Ref<DrawnObject> target);
    void PlayAction(const std::string& reason, Ref<DrawnObject> target);

    void AddObject(const std::string& key, Ref<Component> object) { GuideObjectDict[key] = object; }
    void AddValue(const std::string& key, int value) { GuideValueDict[key] = value; }
    bool IsHaveGuide(const std::string& key) const { return GuideObjectDict.contains(key); }
    bool IsObject(const std::string& key) const { return static_cast<bool>(Find(key)); }
    int GetValue(const std::string& key, int defaultValue = 0) const;
    void DestroyObject(const std::string& key);

    template <typename T>
    Ref<T> GetObject(const std::string& key) const {
        return Find(key).template As<T>();
    }

    // The object held under the key, made from the template when it is missing.
    template <typename T>
    Ref<T> GetObjectSafe(const std::string& key, const std::string& prefabName, Vec3 position) {
        if (IsObject(key))
            return GetObject<T>(key);
        Ref<T> made = MakeObject(prefabName, position)->template GetComponent<T>();
        if (!made)
            ReportMissingComponent(prefabName, typeid(T));
        AddObject(key, made);
        return made;
    }

    int GuideStep = GUIDE_INTERRUPT;
    int GuideSubStep = 0;
    Action<> finishLevel_1_CallBack; // parked here by the HUD, run by the level map when it closes

private:
    static Ref<SceneObject> MakeObject(const std::string& prefabName, Vec3 position);
    static void ReportMissingComponent(const std::string& prefabName, const std::type_info& type);

    Ref<Component> Find(const std::string& key) const;
    void StoreStep(int step);
    void ReadStep();
    bool TimerRunsOut();

    void PlayWelcome();
    void PlayEggFinger();
    void ShowEggFinger();
    bool EggsAreGone() const;
    void PlayEssence();
    void PointAtFlower();
    void ReleaseFlowerAndCreature();
    void PlayEnterLevel();
    void PlayWaitForMerges();
    // Without a hole the mask points at the control with an arrow, with one it taps it with a finger.
    bool ForceControl(Ref<SceneObject> control, float seconds, const std::vector<Vec2>& fingerHole = {});
    bool MaskIsDone();

    void PlayFirstLevel();
    void PlaySecondLevel();
    void PlayThirdLevel();
    void PlayStatueMerge(bool prefersDeadPiece);
    bool ShowFirstStatueDrag(bool prefersDeadPiece);
    bool FirstStatueDragIsDone() const;
    void ShowDragToPair(Ref<DrawnObject> piece, Ref<DrawnObject> first, Ref<DrawnObject> second, bool freeCellsOnly);
    Ref<Component_FingerMove> ShowDragFinger(Ref<Cell> from, Ref<Cell> to);
    void HideFinger(bool onlyWhenDone);

    static inline Ref<GuidePlayManager> s_instance;

    std::map<std::string, Ref<Component>> GuideObjectDict;
    std::map<std::string, int> GuideValueDict;
    Timer actionTimer{1.0f};
};
