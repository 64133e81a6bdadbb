#pragma once

NAMED_ENUM(ActivityModuleState, None = 0, Success = 1, Error = 2, Closed = 3, NeedRefresh = 4, Initializing = 5)

// A small feature whose rules come from remote configuration. While the registry is not ready, every activity
// reports the registry's state, so that none is open between a cloud download and the initialization that applies it.
class ActivityBase {
public:
    // The state of the activities' registry, which the registry gives as the program starts; before that an activity
    // reports only its own.
    static inline ActivityModuleState (*RegistryState)() = nullptr;

    virtual ~ActivityBase() = default;
    // Parses the configuration, loads the data and sets the state; an empty text closes the activity.
    virtual void InitActivity(const std::string& remoteConfig) = 0;

    ActivityModuleState InitState() const;
    // Stores the state, then tells the listeners; a listener that throws is passed over.
    void SetInitState(ActivityModuleState state);
    bool IsOpen() const { return InitState() == ActivityModuleState::Success; }
    // The name its callers have long used for IsOpen.
    bool IsReady() const { return IsOpen(); }

    Event<> OnActivityStateChanged;

private:
    ActivityModuleState _initState = ActivityModuleState::None;
};
