#pragma once

class Component_Kivo_DrawnObjectIcon;
class Component_Kivo_UITransition;

// A task card of the score event: its icon, the points done over the points needed, and a mark for a task done or
// not yet open. The HUD's score entry is one too, with its rank note, its claim marker and its network icon.
class UI_FindTreasure_Progress : public Component {
public:
    // The card of the score panel's points tab.
    static void Build(PanelBuilder<UI_FindTreasure_Progress>& ui);

    // Fills the card with task `taskIndex` of the live score event, by whether it is done, current or to come.
    void SetInfo(int taskIndex);
    void SetStateComplete();
    void SetStateLocked();
    void SetStateProgressing();

    Ref<Component_Kivo_DrawnObjectIcon> mainIcon;
    Ref<Slider> slider;
    Ref<Label> progressLabel;
    Ref<SceneObject> finalInfoLabel;
    Ref<SceneObject> lockMask;
    Ref<SceneObject> completeMask;
    std::vector<Ref<SceneObject>> lightProgressGO;
    Ref<SceneObject> networkIcon;
    Ref<SceneObject> pip;
    Ref<SceneObject> yellowArrow;
    Ref<Component_Kivo_UITransition> rankTip;
    Ref<SceneObject> rankUpIcon;
    Ref<SceneObject> rankDownIcon;
    Ref<Label> rankLabel;
};
