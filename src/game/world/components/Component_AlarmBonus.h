#pragma once

class Component_ProgressMeter;
class Component_ProgressMeterRider;
class DrawnObject;
class SaveData_DrawnObject;
struct ZoAlarmClock;

// Counts down the time for which an alarm bonus stays on offer. It goes by the clock, so it runs while the player is
// away.
class Component_AlarmBonus final : public Component {
public:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    void Init(const Shared<ZoAlarmClock>& alarm);
    void InitFromSave(const SaveData_DrawnObject& saveData);
    float GetTimeRemaining() const;
    bool isOnCell() const;

    Ref<DrawnObject> drawnObject;
    int64_t startingTime = 0; // UTC ticks
    Shared<ZoAlarmClock> alarmClock;

private:
    void ShowTimeRemaining(float seconds);

    Ref<Component_ProgressMeter> _meter;
    Ref<Component_ProgressMeterRider> _progressMeterRider;
    float _previousTimeRemaining = -1;
};

// Sits on the object that merged alarm bonuses become.
class Component_AlarmBonus_Merged : public Component {
public:
    void OnStart() override;
};
