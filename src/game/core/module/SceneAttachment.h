#pragma once

// A scene object that lives for the whole run and lends plain code a frame tick, pause notices and a host for
// routines.
class SceneAttachment : public Component {
public:
    static constexpr char OBJECT_NAME[] = "_SceneAttachment";

    using UpdateListener = Shared<Action<>>;
    using PauseListener = Shared<Action<bool>>;

    // Empty when first asked for after the application began to quit.
    static Ref<SceneAttachment> GetInstance();
    static void AddPauseListener(const PauseListener& listener);
    static void RemovePauseListener(const PauseListener& listener);
    static void AddUpdateListener(const UpdateListener& listener);
    static void RemoveUpdateListener(const UpdateListener& listener);
    static RoutineHandle AttachCoroutine(Routine routine);
    static void KillCoroutine(RoutineHandle handle);

    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { isApplicationQuit = true; }

private:
    static inline Ref<SceneAttachment> _instance;
    static inline bool isApplicationQuit = false;

    std::vector<PauseListener> _pauseListeners;
    std::vector<UpdateListener> _updateListeners;
};
