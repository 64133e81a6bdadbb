#pragma once

// Short camera moments: black bars slide in, the HUD goes and the camera zooms, until the moment is ended.
class ZoCinematicController : public Component {
public:
    static void Build(PanelBuilder<ZoCinematicController>& ui);

    // Each returns false, changing nothing, while a cinematic runs.
    bool TryStartCinematic(Vec3 position, Action<> onTransitionComplete, bool shouldMoveCamera, float transitionTime,
                           float zoom);
    bool TryStartCinematic(const std::string& targetName, Action<> onTransitionComplete, bool shouldMoveCamera,
                           float transitionTime, float zoom);
    bool TryStartCinematic(Ref<SceneObject> target, Action<> onTransitionComplete, bool shouldMoveCamera,
                           float transitionTime, float zoom);
    bool TryStartCinematic(Action<> onTransitionComplete);
    void EndCinematic(float delay);
    bool IsInCinematic() const { return _isInCinematicMode; }
    void OnOKClicked();
    Routine ShowFirstDragonPopup();
    void OnDestroy() override;

    std::vector<Ref<SceneObject>> CinematicTargets;
    Ref<SceneObject> HUD;
    Ref<SceneObject> ScreenTakeoverUI;
    Ref<SceneObject> _screenTakeoverAnimation;

private:
    void PlaceBars(float progress);
    void ZoomToSize(float zoom, float time);
    void ReturnToInitialZoom();
    void Leave();

    Ref<SceneObject> TopBlackBar;
    Ref<SceneObject> BottomBlackBar;
    bool _isInCinematicMode = false;
    // The camera size before the last zoom; 0 when none is remembered.
    float _currentZoom = 0;
};

// The animation of a screen takeover, which goes when the player confirms it.
class ZoScreenTakeoverAnimation : public Component {
public:
    void Init(Action<> onTutorialConfirmed) { _onTutorialConfirmed = std::move(onTutorialConfirmed); }
    void OnTutorialConfirmClicked();

private:
    Action<> _onTutorialConfirmed;
};
