#pragma once

class Component_Kivo_DrawnObjectIcon;
class Component_Kivo_UITransition;

// The treasure hunt's HUD entry: its icon, the progress of the current task and a note of rank changes.
class UI_FindTreasure_Progress : public Component {
public:
    Ref<Component_Kivo_DrawnObjectIcon> mainIcon;
    Ref<Slider> slider;
    Ref<Label> progressLabel;
    Ref<SceneObject> finalInfoLabel;
    Ref<SceneObject> networkIcon;
    Ref<SceneObject> pip;
    Ref<SceneObject> yellowArrow;
    Ref<Component_Kivo_UITransition> rankTip;
    Ref<SceneObject> rankUpIcon;
    Ref<SceneObject> rankDownIcon;
    Ref<Label> rankLabel;
};
