/*
 * Answers the game's switches and tuning numbers through two small helpers. ContextSetting reads
 * the values held in the settings context, while StoredSwitch and StoredNumber read the settings
 * store and carry a fallback for when there is no answer. A few values bypass both and come from
 * preferences or constants. Apart from child mode, nothing is cached here, so a changed setting
 * shows at the next call.
 */
#include "game/core/services/VorivTumlinsAppConfig.h"

#include "game/core/module/Context.h"
#include "game/core/services/AppBuildSettings.h"
#include "game/core/services/MDConsts.h"
#include "game/core/services/ZoServices.h"

namespace {
// Hands back the raw JSON value; each caller picks the type, and with it what an unset key turns
// into.
Json ContextSetting(const char* key) {
    return Context::GetInstance()->GetData(MDConsts::SETTINGS__CONTEXT_KEY, key);
}

// The fallback serves twice: it is returned while the store is not registered, and passed to the
// store for a key it does not hold. A switch can therefore change its answer once the framework is
// up, so a value read early in start-up should not be kept.
bool StoredSwitch(const char* key, bool fallback) {
    const auto store = ZoServices::GetDB();
    return store ? store->GetBool(key, fallback) : fallback;
}

// Works as StoredSwitch does. RV_CHALICE_REWARD, for example, is 1 until there is a store, and if
// 3 is stored there it is 3 from then on. The number is not checked against any range.
int StoredNumber(const char* key, int fallback) {
    const auto store = ZoServices::GetDB();
    return store ? store->GetInt(key, fallback) : fallback;
}
} // namespace

bool VorivTumlinsAppConfig::CHILD_MODE_ON() {
    // The static is set on the first call, so a preference changed after that takes effect only in
    // the next run. Only the value 1 turns the mode on; 0 or 2 leaves it off.
    static const bool on = Preferences::GetInt("child_mode_on") == 1;
    return on;
}

std::string VorivTumlinsAppConfig::APPLICATION_TOKEN_ADJUST() {
    return AppBuildSettings::kAttributionAppToken;
}

bool VorivTumlinsAppConfig::CHALLENGE_LEVELS_OPTIONAL() {
    return ContextSetting(MDConsts::AB_TEST_KEY__CHALLENGE_LEVELS_OPTIONAL).AsBool();
}

bool VorivTumlinsAppConfig::ALARM_BONUSES_ENABLED() {
    return ContextSetting(MDConsts::AB_TEST_KEY__ABONUS_ENABLED).AsBool();
}

bool VorivTumlinsAppConfig::TIMED_BUNDLE_CHESTS_ENABLED() {
    return ContextSetting(MDConsts::AB_TEST_KEY__TIMED_BUNDLE_CHESTS_ENABLED).AsBool();
}

int VorivTumlinsAppConfig::PREMIUM_TIMED_BUNDLE_CHESTS_STATE() {
    // A number and not a switch: it is passed on unchecked, so callers must cope with a state they
    // do not know.
    return ContextSetting(MDConsts::AB_TEST_KEY__PREMIUM_TIMED_BUNDLE_CHESTS_STATE).AsInt();
}

bool VorivTumlinsAppConfig::MANUAL_WAKE_SLEEP_ENABLED() {
    return ContextSetting(MDConsts::AB_TEST_KEY__DRAGON_SLEEP_MANUAL_CONTROL_ENABLED).AsBool();
}

int VorivTumlinsAppConfig::PURPLE_STARS_AB_TEST() {
    return ContextSetting(MDConsts::AB_TEST_KEY__PURPLE_STAR_DROP_RATE).AsInt();
}

bool VorivTumlinsAppConfig::IN_BUNDLE_TEST() {
    return ContextSetting(MDConsts::AB_TEST_KEY__DOWNLOAD_ASSET_BUNDLES).AsBool();
}

bool VorivTumlinsAppConfig::REMOTE_TIMED_BUNDLES_ENABLED() {
    return ContextSetting(MDConsts::AB_TEST_KEY__REMOTE_BUNDLES_ENABLED).AsBool();
}

float VorivTumlinsAppConfig::LOCKED_CHEST_APPEARANCE_MULTIPLIER() {
    // A factor, so the default of 1 leaves the appearance rate as it is.
    return ContextSetting(MDConsts::AB_TEST_KEY__LOCKED_CHEST_APPEARANCE).AsFloat(1);
}

float VorivTumlinsAppConfig::LOCKED_CHEST_FREQUENCY_MULTIPLIER() {
    return ContextSetting(MDConsts::AB_TEST_KEY__LOCKED_CHEST_FREQUENCY).AsFloat(1);
}

float VorivTumlinsAppConfig::LOCKED_CHEST_TIER_CONST() {
    // Defaults to 2, unlike the two multipliers above, because this value is not a neutral factor.
    return ContextSetting(MDConsts::AB_TEST_KEY__LOCKED_CHEST_TIER).AsFloat(2);
}

int VorivTumlinsAppConfig::DIVO_REFRESH_TIME() {
    return ContextSetting(MDConsts::AB_TEST_KEY__DIVO_REFRESH_TIME).AsInt(24);
}

bool VorivTumlinsAppConfig::PROGRESS_LOSS_DETECTION_ENABLED() {
    return StoredSwitch(MDConsts::PROGRESS_LOSS_DETECTION_ENABLED, true);
}

int VorivTumlinsAppConfig::RV_CHALICE_REWARD() {
    return StoredNumber(MDConsts::RV_CHALICE_REWARD, 1);
}

int VorivTumlinsAppConfig::RV_CHALICE_COOLDOWN() {
    // The fallback is below zero, so callers cannot assume that the cooldown is zero or more.
    return StoredNumber(MDConsts::RV_CHALICE_COOLDOWN, -1);
}

int VorivTumlinsAppConfig::RV_CHALICE_DAILY_THRESHOLD() {
    return StoredNumber(MDConsts::RV_CHALICE_DAILY_THRESHOLD, 2);
}

int VorivTumlinsAppConfig::RV_DRAGON_SLEEP_COOLDOWN() {
    return StoredNumber(MDConsts::RV_DRAGON_SLEEP_COOLDOWN, 1440);
}

int VorivTumlinsAppConfig::RV_DRAGON_SLEEP_DAILY_THRESHOLD() {
    return StoredNumber(MDConsts::RV_DRAGON_SLEEP_DAILY_THRESHOLD, 2);
}

bool VorivTumlinsAppConfig::MINUTE_TRACKING_ENABLED() {
    return StoredSwitch(MDConsts::MINUTE_TRACKING_ENABLED, true);
}

bool VorivTumlinsAppConfig::LOOT_BOX_INFO_ENABLED() {
    // Off unless the store turns it on, where most switches around it default to on.
    return StoredSwitch(MDConsts::LOOT_BOX_INFO_ENABLED_FIELD, false);
}

bool VorivTumlinsAppConfig::UPDATE_OPTIMISATION_ENABLED() {
    return StoredSwitch(MDConsts::UPDATE_OPTIMISATION_ENABLED, true);
}

bool VorivTumlinsAppConfig::FRIENDS_ENABLED() {
    // The default is kept in MDConsts beside the key, so change it there and not here.
    return StoredSwitch(MDConsts::FRIENDS_ENABLED_FIELD, MDConsts::FRIENDS_ENABLED_DEFAULT);
}

int VorivTumlinsAppConfig::FRIENDS_NOTIFICATIONS_POLLING_INTERVAL() {
    return StoredNumber(MDConsts::FRIENDS_NOTIFICATIONS_POLLING_INTERVAL_FIELD,
                        MDConsts::FRIENDS_NOTIFICATIONS_POLLING_INTERVAL_DEFAULT);
}

bool VorivTumlinsAppConfig::UPLOAD_CAMP_TO_NAKAMA_ENABLED() {
    // Off by default, so no camp is uploaded on the strength of this switch until the store holds
    // true.
    return StoredSwitch(MDConsts::UPLOAD_CAMP_TO_NAKAMA, false);
}

bool VorivTumlinsAppConfig::FRIEND_REPORTING_ENABLED() {
    return StoredSwitch(MDConsts::REPORTING_ENABLED, true);
}

int VorivTumlinsAppConfig::PROGRESSION_HOME_DUPE_DURATION() {
    // The home and event durations have separate keys and defaults; changing one does not affect
    // the other.
    return StoredNumber(MDConsts::PROGRESSION_DUPE_DURATION_HOME_FIELD,
                        MDConsts::PROGRESSION_DUPE_DURATION_HOME_DEFAULT);
}

int VorivTumlinsAppConfig::PROGRESSION_EVENT_DUPE_DURATION() {
    return StoredNumber(MDConsts::PROGRESSION_DUPE_DURATION_EVENT_FIELD,
                        MDConsts::PROGRESSION_DUPE_DURATION_EVENT_DEFAULT);
}

std::string VorivTumlinsAppConfig::FRIENDS_INVITE_URL() {
    return ZoServices::GetDB()->GetString(MDConsts::FRIENDS_INVITE_URL);
}

int VorivTumlinsAppConfig::AUTO_SAVE_INTERVAL() {
    // Does not look at the store, so a stored value cannot change the interval.
    return MDConsts::AUTO_SAVE_INTERVAL_DEFAULT;
}

bool VorivTumlinsAppConfig::CRM_SERVER_ATTRIBUTES_ENABLED() {
    return MDConsts::crmUseServerAttributes;
}
