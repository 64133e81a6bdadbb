#pragma once

class DrawnObject;
class Component_Kivo_DailyQuest_Progress;

// The quest ship's behaviour: it grows in, flags an unseen request and shows its progress popup. It finds its
// picture and collider on its own object and adds its decorations itself.
class Component_DailyQuest_Ship : public Component {
public:
    void OnStart() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SpawnAnimation();
    void SetQuestIndicator();
    void CreatePopup();
    void ShowGuide();

    Ref<Component_Kivo_DailyQuest_Progress> progressPopup;

private:
    void AddDecorations();
    void WakeUp();

    void UpdatePopup();

    Ref<DrawnObject> drawnObject;
    Ref<BoxCollider> shipCollider;
    Ref<SceneObject> newQuestIndicator;
    Ref<SceneObject> vortexOff;
    Ref<SceneObject> vortexOn;
    Rect m_hull;
    bool checkedForDupes = false;
};
