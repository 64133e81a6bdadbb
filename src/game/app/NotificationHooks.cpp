/*
 * Installs two time queries for the reminders, computed when asked.
 */
#include "game/app/NotificationHooks.h"

#include "game/creatures/homes/Component_MonsterHome.h"
#include "game/economy/currency/Currencies.h"
#include "game/services/notifications/UPushNotification.h"

void NotificationHooks::Install() {
    UPushNotification::SecondsToFullEnergy = [] { return Currencies::GetEnergyToFullTime(); };
    UPushNotification::LongestSleepInHomes = [] {
        // Starting from zero makes zero the answer when there are no homes. Homes with 30, 120 and
        // 45 seconds left give 120.
        float longest = 0;
        for (const Ref<Component_MonsterHome> home : Component_MonsterHome::GetAllMonsterHomes())
            longest = std::max(longest, home->GetSleepSecondsLeftForAllOccupants());
        return longest;
    };
}
