#pragma once

class Component_Kivo_DrawnObjectIcon;
class Component_Kivo_UITransition;
class MatchObjectDefinition;
class TomeTip;

// The dialog that shows a tip page by page. It is no managed panel: the HUD holds one and the tutorial manager
// another, and each shows through its own transition.
class UIPanel_TomeTipDialog : public Component {
public:
    static constexpr char kTemplateKey[] = "Kivo/UIPanel_TomeTipDialog";

    // Builds a hidden dialog under the given interface node.
    static Ref<UIPanel_TomeTipDialog> Create(Ref<SceneObject> parent);
    static void Build(PanelBuilder<UIPanel_TomeTipDialog>& ui);

    bool IsShowing() const;
    void Show(const Shared<TomeTip>& tomeTip, const Shared<MatchObjectDefinition>& def = {});
    void SetData(const Shared<TomeTip>& tomeTip, const Shared<MatchObjectDefinition>& def = {});
    void Tapped();
    // The back key sends the tip a tap, which counts as one on its shade does: only once the page has come up.
    void BackKeyPressed();
    void PreviousTapped();
    void Hide();
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void SetGoNextTutorDelayTime(float delay) { goNextTutorDelay = delay; }

    Ref<Component_Kivo_UITransition> m_transitioner;
    Shared<TomeTip> m_currentTomeTip;
    float goNextTutorDelay = -1; // holds for one completion; -1 means none

private:
    static Routine CheckItemStoreTutor();
    static Routine CheckDeadLandTutor();
    static void OfferItemStoreTutor();
    static void StartFollowUpLesson();

    void OnAnyPress(Ref<SceneObject> object, bool pressed);
    bool HasComeUp() const;
    void TapAreaClicked();
    void ShowFocalObject(const std::string& prefabName);
    void FitBubbleToTallestPage(const TomeTip& tip);
    // The box stands at the foot of the screen. A lesson's box that would hide a title or a button of a panel under
    // it has the panels' sheets stand in the room above it while it shows: the lesson that comes up over a panel speaks
    // of what is read and pressed there.
    void KeepPanelsClear();
    bool HidesWhatAPanelShows() const;
    void OnTipCompleted(const Shared<TomeTip>& tip);

    Ref<SceneObject> m_tapArea;
    Ref<SceneObject> m_bubble;
    Ref<Widget> m_stage;
    bool m_keepsPanelsClear = false;
    Ref<SceneObject> m_focalGroup;
    Ref<Image> m_speaker;
    Ref<Component_Kivo_DrawnObjectIcon> m_drawnFocalObject;
    Ref<Label> m_label_focusObject;
    Ref<Label> m_label_text;
    Ref<Label> m_label_header;
    Ref<Label> m_label_pageCount;
    Ref<SceneObject> m_obj_nextArrow;
    Ref<SceneObject> m_obj_doneCheckmark;
    Ref<SceneObject> m_obj_prevArrow;
    std::string drawnObjectSelectedGameTip;
    bool tappedComplete = false;
    // Counts the pages put up, so that a tap is known to have begun on the page that it would turn.
    int m_pagesShown = 0;
    int m_pressedOnPage = -1;
    float m_readyAt = 0; // unscaled time from which a press counts: once the box has come up, or a turned page
    // The frame whose drawing first showed the box fully up since it was shown; -1 while it is still coming up.
    int m_risenInFrame = -1;
    // The tip that the bubble's height was last fitted to.
    Shared<TomeTip> m_sizedFor;
};
