#pragma once

class Component_ProgressMeter;
class Component_ProgressMeterRider;
class DrawnObject;

// The plinth in the camp: the chest and its big flame once it is due, a small flame while it waits, a light from the
// second visit on, and the bar of the time left.
class ZoDailyChestView : public Component {
public:
    // Set once the arrow has pointed at a chest that came due.
    static constexpr const char* kShownArrowKey = "SHOW_TUTOR_DAILY_CHEST";

    void OnStart() override;
    void Update() override;
    void OnDestroy() override;

    void ShowFriendCampLook();
    void UpdateProgressMeter();

    Ref<SceneObject> Chest;
    Ref<SceneObject> LeftFlameLarge;
    Ref<SceneObject> LeftFlameSmall;
    Ref<SceneObject> ChestLight;
    Ref<Component_ProgressMeter> meter;
    Ref<Component_ProgressMeterRider> progressMeterRider;
    bool arrowShow = false;

private:
    void TryMoveCameraToChest();
    void ShowChest(bool shown);
    static bool IsAway();
    Ref<SceneObject> Part(const char* name) const;

    bool m_friendCamp = false;
    bool m_chestShown = false;
    std::optional<Rect> m_plinthOnlyCollider;
    float m_shownFill = -1;
    std::string m_shownLabel;
};
