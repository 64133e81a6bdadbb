/*
 * Gathers feature switches and tuning values behind static methods, so callers need not know where
 * a value is kept. The groups below follow the source of their values, which decides when an
 * answer can change. There is no object to create and no set-up call, but values from the store
 * answer with their fallbacks until the store is registered.
 */
#pragma once

// The game's feature switches and tuning values. Each is read from its source on every use: the settings context,
// the settings store, or a constant.
class VorivTumlinsAppConfig {
public:
    static constexpr char APPLICATION_ID[] = "vorivtumlinssa";
    // Writable and shared by the whole program, unlike the values that are read through methods.
    static inline bool COMPLETE_TRANSACTIONS = true;

    static bool CHILD_MODE_ON(); // read once a run
    static std::string APPLICATION_TOKEN_ADJUST();

    // This group, down to DIVO_REFRESH_TIME, comes from the settings context, which has to be
    // filled before the answers mean anything.
    static bool CHALLENGE_LEVELS_OPTIONAL();
    static bool ALARM_BONUSES_ENABLED();
    static bool TIMED_BUNDLE_CHESTS_ENABLED();
    static int PREMIUM_TIMED_BUNDLE_CHESTS_STATE();
    static bool MANUAL_WAKE_SLEEP_ENABLED();
    static int PURPLE_STARS_AB_TEST();
    static bool IN_BUNDLE_TEST();
    static bool REMOTE_TIMED_BUNDLES_ENABLED();
    static float LOCKED_CHEST_APPEARANCE_MULTIPLIER();
    static float LOCKED_CHEST_FREQUENCY_MULTIPLIER();
    static float LOCKED_CHEST_TIER_CONST();
    static int DIVO_REFRESH_TIME(); // hours

    // This group comes from the settings store, down to PROGRESSION_EVENT_DUPE_DURATION.
    static bool PROGRESS_LOSS_DETECTION_ENABLED();
    static int RV_CHALICE_REWARD();
    static int RV_CHALICE_COOLDOWN();
    static int RV_CHALICE_DAILY_THRESHOLD();
    static int RV_DRAGON_SLEEP_COOLDOWN();
    static int RV_DRAGON_SLEEP_DAILY_THRESHOLD();
    static std::string FRIENDS_INVITE_URL();
    static bool FRIENDS_ENABLED();
    static bool MINUTE_TRACKING_ENABLED();
    static bool LOOT_BOX_INFO_ENABLED();
    static bool UPDATE_OPTIMISATION_ENABLED();
    static int FRIENDS_NOTIFICATIONS_POLLING_INTERVAL();
    static bool UPLOAD_CAMP_TO_NAKAMA_ENABLED();
    static bool FRIEND_REPORTING_ENABLED();
    static int PROGRESSION_HOME_DUPE_DURATION();
    static int PROGRESSION_EVENT_DUPE_DURATION();

    // The answers written inline here are fixed: no context or store entry can change them.
    static bool CHALLENGE_LEVELS_ENABLED() { return true; }
    static int PREMIUM_SHOP_2_STATE() { return 1; }
    static bool CHALLENGE_LEVEL_VERSION_2_ACTIVE() { return true; }
    static int CHALLENGE_LEVEL_VERSION_2_VARIANT() { return 1; }
    static int CHALLENGE_LEVEL_VARIANT() { return 0; }
    static bool ASSET_BUNDLE_ENABLED() { return false; }
    static int AUTO_SAVE_INTERVAL(); // seconds
    static bool CRM_SERVER_ATTRIBUTES_ENABLED();
};
