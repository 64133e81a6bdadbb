/*
 * Turns game state into local notifications: each Send method works out a delay in seconds, or
 * none, and hands it to ScheduleNotification, which schedules or cancels under a fixed id through
 * ZentaSdk. The player's switch lives in the store behind ZoServices::GetDB and is read afresh for
 * each request. Two delays come from hooks that other systems fill in, and the checks registered
 * at the end test that those hooks are set.
 */
#include "game/services/notifications/UPushNotification.h"

#include "BuildSettings.h"
#include "game/backend/documents/Increament_Data.h"
#include "game/core/services/ZoServices.h"
#include "game/core/wiring/NeededAnswers.h"
#include "game/persistence/stores/IPersistencyService.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/ui/text/ScriptLocalization.h"

namespace {

constexpr const char* kNotificationSwitch = "local_notif_toggle";
// So that what is announced has surely happened when the player comes back.
constexpr int kGraceSeconds = 5;

// No delay cancels it.
void ScheduleNotification(const char* id, const char* bodyTerm, std::optional<int> delaySeconds) {
    if (!UPushNotification::isLocalNotificationsOn())
        return;
    if (!delaySeconds)
        return ZentaSdk::Instance()->CancelLocalNotification(id);
    // The grace is added here, after the cancel decision, so callers pass the bare time left: 60
    // seconds left is announced after 65.
    ZentaSdk::Instance()->PushLocalNotification(id, ScriptLocalization::Get(UPushNotification::LOCATE_PUSH_Title_Key),
                                                ScriptLocalization::Get(bodyTerm), *delaySeconds + kGraceSeconds);
}

// Turns a time that has run out into a cancellation: 1 stays a delay of 1, while 0 or -3 becomes
// no delay.
std::optional<int> IfAhead(int seconds) {
    return seconds >= 1 ? std::optional(seconds) : std::nullopt;
}

} // namespace

bool UPushNotification::isLocalNotificationsOn() {
    // Without a store yet, or without a saved choice, notifications count as on.
    return !ZoServices::GetDB() || ZoServices::GetDB()->GetBool(kNotificationSwitch, true);
}

void UPushNotification::SetIsLocalNotificationsOn(bool on) {
    ZoServices::GetDB()->SetBool(kNotificationSwitch, on);
}

void UPushNotification::ToggleLocalNotifications() {
    SetIsLocalNotificationsOn(!isLocalNotificationsOn());
    // Reads the switch back instead of reusing the negated value, so what is passed on is what the
    // store now holds.
    Increament_Data::SetNotifyOn(isLocalNotificationsOn());
}

void UPushNotification::SendPushEnergyFull() {
    ScheduleNotification(LOCATE_PUSH_ENERGY_FULL, "Script/Notifications_Energy_Full",
                         IfAhead(SecondsToFullEnergy ? SecondsToFullEnergy() : 0));
}

void UPushNotification::SendPushBoxHomeTimeOver(int leftTime) {
    ScheduleNotification(LOCATE_PUSH_BOXHOME_TIMEOVER, "Script/Notifications_Chest_Room_Ready", IfAhead(leftTime));
}

void UPushNotification::SendPushMonsterWakeUP() {
    // The cast drops fractions, so 0.9 seconds of sleep left becomes 0 and cancels the reminder.
    ScheduleNotification(LOCATE_PUSH_MONSTER_HOME, "Script/Notifications_Dragons_Awake",
                         IfAhead(static_cast<int>(GetMaxHomeSleepSecondsLeftForAllOccupants())));
}

void UPushNotification::SendPushCrazyVorivChancePlus(bool isCancel, int timeLeftSecond) {
    // Here isCancel alone decides: the time does not pass through IfAhead, so 0 is still
    // scheduled, 5 seconds ahead.
    ScheduleNotification(LOCATE_PUSH_CRAZYMERGE_CHANCE_PLUSONE, "Script/Event_CrazyVoriv_Tips5",
                         isCancel ? std::nullopt : std::optional(timeLeftSecond));
}

float UPushNotification::GetMaxHomeSleepSecondsLeftForAllOccupants() {
    return LongestSleepInHomes ? LongestSleepInHomes() : 0;
}

void CrossPlatformPushNotificationController::OnStart() {
    const std::string applicationId = BuildSettings::kPushAppId;
    if (!applicationId.empty())
        client(applicationId, BuildSettings::kPushProjectNumber, [] { Log::Info("A push notification arrived"); });
}

AT_START_UP(NeededAnswers::Need("full energy notification",
                                [] { return UPushNotification::SecondsToFullEnergy != nullptr; }));
AT_START_UP(NeededAnswers::Need("waking creatures notification",
                                [] { return UPushNotification::LongestSleepInHomes != nullptr; }));
