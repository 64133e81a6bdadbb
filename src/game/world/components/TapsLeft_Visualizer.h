#pragma once

class DrawnObject;

class Component_DoubleSpring;

// Sits on a direct child of a world object and shows one icon of its loot for each tap left. Its own children mark the
// places of the icons, and their box colliders the sizes.
class TapsLeft_Visualizer : public Component {
public:
    void OnStart() override;
    void OnDestroy() override;

    void TapAmountChanged();
    void SetDoubleFriend(Ref<Component_DoubleSpring> spring);

private:
    void Initialize();
    std::string FindSetUpFault();
    int ShownCount() const;
    int PickSlot(bool shown) const;
    void ShowOne();
    void HideOne();
    void CreateIconIn(int slot);
    void DestroyIcons();

    int SlotCount = 0;
    std::vector<Ref<SceneObject>> Locators;
    std::vector<Ref<DrawnObject>> CurrentIcons;
    // A single flag when there is a double.
    std::vector<bool> DrawnIcons;
    Ref<DrawnObject> m_drawnObject;
    std::string m_drawnIconPrefab;
    bool m_initialized = false;
    Ref<Component_DoubleSpring> doubleSpringFriend;
};

// A second picture of an object, shown in place of its own while it has a tap left.
class Component_DoubleSpring : public Component {
public:
    void OnStart() override { Initialize(); }
    void ShowDouble() { Show(true); }
    void HideDouble() { Show(false); }

private:
    void Initialize();
    void Show(bool showDouble);

    Ref<Renderer> friendRender;
    Ref<Renderer> drawnRender;
    bool m_initialized = false;
    Ref<TapsLeft_Visualizer> otherSpringFriend;
};
