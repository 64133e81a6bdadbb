#pragma once

// The step types that act on the game. Their fields are named as their JSON keys; times are in seconds.
#include "game/goals/tutorial/UI_TutorAtomBaseData.h"
#include "game/ui/framework/UIEnums.h"

class DrawnObject;
class TutorPointer;
class UI_TutorLayer;

// A step that plays a state of the hint object, and switches that off when it ends.
class UI_TutorHintedStep : public UI_TutorAtomBaseData {
public:
    void OnEndTutor(Ref<UI_TutorLayer> layer) override;

    int animatorState = 0;
};

// Plays the hint and waits for a tap anywhere.
class UI_TutorAnimation : public UI_TutorHintedStep {
public:
    void OnBeginTutor(Ref<UI_TutorLayer> layer, Ref<TutorPointer> hint) override;

private:
    void VisitFields(TutorFields& field) override { field("animatorState", animatorState); }
};

// Moves and zooms the world camera.
class UI_TutorCameraControl : public UI_TutorHintedStep {
public:
    static void GlideCamera(Vec2 position, float zoom, float seconds);

    void OnBeginTutor(Ref<UI_TutorLayer> layer, Ref<TutorPointer> hint) override;
    void OnEndTutor(Ref<UI_TutorLayer> layer) override;

    static std::string TimeCheck(float seconds) { return RejectNegative(seconds, "时间不能为负数!"); }

    Vec3 endPos;
    float endSize = 0;
    bool tweenMove = false;
    float tweenTime = 0;
    float delayAutoNextTutorTime = 0;

private:
    void VisitFields(TutorFields& field) override;
};

// Runs a named action of the game.
class UI_TutorDoAction : public UI_TutorHintedStep {
public:
    // Raised as a lesson gives the camera back, when the HUD's lock stops shaking.
    static inline Event<> OnCameraRestored;

    enum class ActionName {
        test,
        ChainReactionsForceOff,
        ChainReactionsForceOn,
        ChainReactionsReturn,
        PauseAllMonster,
        ResumeAllMonster,
        LockWorldCamera,
        RestoreWorldCamera,
        SwitchTabViewToCrimson,
        RunTutorLater,
        FinishTutor,
        OpenLimitlessWindow,
        CloseAllUI,
        ShowControls, // the parameter lists paths under the interface root, separated by commas
    };

    void OnBeginTutor(Ref<UI_TutorLayer> layer, Ref<TutorPointer> hint) override;

    static std::string TimeCheck(float seconds) { return RejectNegative(seconds, "时间不能为负数!"); }

    std::string actionInfo;
    float delayTimeDo = 0; // negative for at once
    ActionName action = ActionName::test;
    float delayTimeNext = 0;
    std::string paramValue1;

    // Runs a tutorial that has not been done, unless another is running. A merge lesson whose pieces are gone passes
    // through unseen; one whose pieces stand on withered land waits for them to be healed.
    static void RunPendingTutorial(const std::string& name);

private:
    static void ForceChainReactions(bool allowed);

    void VisitFields(TutorFields& field) override;
    void RunAction() const;

    static inline bool CampAllowChainReactionsTutor = true;
};

// Waits for a tap on a control of a full-screen panel, or anywhere.
class UI_TutorPanelView : public UI_TutorHintedStep {
public:
    void OnBeginTutor(Ref<UI_TutorLayer> layer, Ref<TutorPointer> hint) override;
    void OnEndTutor(Ref<UI_TutorLayer> layer) override;

    std::string PanelName;
    float panelDelay = 0;
    std::string controlName;
    float delayTime = 0;

private:
    void VisitFields(TutorFields& field) override;

    Ref<Component> m_target;
};

// Opens a panel.
class UI_TutorShowPanel : public UI_TutorHintedStep {
public:
    enum class CustomModalDialogDefine { None, ModalChooseLevelDefinition, DiscoveryMenuDefinition };

    void OnBeginTutor(Ref<UI_TutorLayer> layer, Ref<TutorPointer> hint) override;

    std::string PanelName;
    UIShowLayer showUILayer = UIShowLayer::Background;
    ShowUIType showType = ShowUIType::AddFirst;
    CustomModalDialogDefine customDefine = CustomModalDialogDefine::None;
    float delayTime = 0;

private:
    void VisitFields(TutorFields& field) override;
};

// Darkens the world around an object or an area of cells. The mask stays until a later step hides it.
class UI_TutorShowWorldMask : public UI_TutorAtomBaseData {
public:
    static std::vector<Vec2> AreaOutline(Vec2 cornerCell, int rightCount, int downCount);

    void OnBeginTutor(Ref<UI_TutorLayer> layer, Ref<TutorPointer> hint) override;

    static std::string TimeCheck(float seconds) { return RejectNegative(seconds, "延迟时间不能为负数!"); }
    bool IsNoHighlightArea() const { return !highlightArea; }

    float GoNextTutorTime_ = 0;
    bool digHoleMask = true;
    std::string highlightPrefabName;
    int highlightObjNum = 1;
    bool highlightObjIncludeDead = false;
    int needTapCount = 1;
    bool drawnObjectNeedDoubleTap = false;
    bool highlightArea = false;
    Vec2 leftTopCellIdx;
    int leftTopCellDeadLevelValue = 0;
    int rightCount = 0;
    int downCount = 0;
    int animatorState = 0;

private:
    void VisitFields(TutorFields& field) override;
    std::vector<Vec2> PrepareArea() const; // empty when the step cannot be played
    std::vector<Vec2> PrepareObjects(const std::vector<Ref<DrawnObject>>& objects) const;
};

// Takes the world mask away.
class UI_TutorHideWorldMask : public UI_TutorHintedStep {
public:
    void OnBeginTutor(Ref<UI_TutorLayer> layer, Ref<TutorPointer> hint) override;

    static std::string TimeCheck(float seconds) { return RejectNegative(seconds, "延迟时间不能为负数!"); }

    float GoNextTutorTime_ = 0;

private:
    void VisitFields(TutorFields& field) override;
};
