#pragma once

class DrawnObject;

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

    // Shows the item that the request asks for on the popup, or its check mark once the quest is done.
    void ShowRequestItem(const std::string& prefab);

    // What the popup shows, which it gives as the program starts: the item that the request asks for, and the
    // request's progress with the button that gives from the camp.
    struct PopupFace {
        void (*showItem)(Ref<SceneObject> popup, const std::string& prefab);
        void (*showProgress)(Ref<SceneObject> popup, int current, int requested);
    };
    static inline PopupFace Popup{};

    Ref<SceneObject> progressPopup;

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
