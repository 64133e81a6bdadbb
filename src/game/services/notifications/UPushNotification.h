#pragma once

#include "game/core/patterns/Singleton.h"

// Schedules and cancels the game's local notifications. While they are switched off it does neither.
class UPushNotification : public SingletonClass<UPushNotification> {
public:
    static constexpr const char* LOCATE_PUSH_ENERGY_FULL = "energy_full";
    static constexpr const char* LOCATE_PUSH_BOXHOME_TIMEOVER = "boxhome_timeover";
    static constexpr const char* LOCATE_PUSH_MONSTER_HOME = "tumlins_wakeup";
    static constexpr const char* LOCATE_PUSH_CRAZYMERGE_CHANCE_PLUSONE = "crazymerge_chance_plusone";
    static constexpr const char* LOCATE_PUSH_Title_Key = "Voriv Tumlins";

    // What the reminders ask of the energy and the camp's homes, which those answer at start-up. Until they have, the
    // energy is full and nobody sleeps.
    static inline std::function<int()> SecondsToFullEnergy;
    static inline std::function<float()> LongestSleepInHomes;

    static bool isFeatureEnabled() { return true; }
    static bool isPermissionGranted() { return true; }
    static bool isLocalNotificationsOn();
    static void SetIsLocalNotificationsOn(bool on);
    static void ToggleLocalNotifications();

    static void SendPushEnergyFull();
    static void SendPushBoxHomeTimeOver(int leftTime);
    static void SendPushMonsterWakeUP();
    static void SendPushCrazyVorivChancePlus(bool isCancel, int timeLeftSecond);
    static float GetMaxHomeSleepSecondsLeftForAllOccupants();
};

// Starts the client of the remote push service, in builds that have an application id for it.
class CrossPlatformPushNotificationController : public Component {
public:
    using Client = Action<const std::string&, const std::string&, Action<>>;

    // Takes the application id, the project number and the handler of received notifications. The desktop has none.
    static inline Client client;

    void OnStart() override;
};
