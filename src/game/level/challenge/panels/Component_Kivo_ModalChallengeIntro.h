#pragma once

#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/PopupUIBase.h"

class LevelData;
class Component_Kivo_DrawnObjectIcon;

class ModalDialogDefinition_ChallengeIntro : public ModalDialogDefinition {
public:
    explicit ModalDialogDefinition_ChallengeIntro(Action<> closeCallBack);

    Action<> closeCallBack;
};

// Tells the player what to make and in what time, before a timed level starts.
class Component_Kivo_ModalChallengeIntro : public PopupUIBase {
public:
    static void Build(PanelBuilder<Component_Kivo_ModalChallengeIntro>& ui);

    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;
    void Hide();
    void OnBackKey() override { Leave(); }

private:
    // Whether backing out now drops the level's board and gives back its entry: a fresh start, not a resumed visit.
    static bool BackingOutDropsTheVisit();
    void Leave();
    void ShowRefund();
    float ShowLevelTarget(const Shared<LevelData>& level);
    float ShowEventTargets();

    Ref<Label> TimeLimit;
    Ref<Label> m_refund;
    Ref<SceneObject> oneIcon;
    Ref<Component_Kivo_DrawnObjectIcon> ItemTarget;
    Ref<Label> ItemTargetCount;
    Ref<SceneObject> threeIcon;
    std::array<Ref<Component_Kivo_DrawnObjectIcon>, 3> threeItemTargets;
    std::array<Ref<Label>, 3> threeItemTargetCounts;
    Action<> closeCallBack;
};
