/*
 * Fills the named contexts with the settings that other services look up by key, taking the
 * build's own values from AppBuildSettings. The one computed value is the milestone token map,
 * which is parsed from a setting string.
 */
#include "game/core/services/ContextInitializer.h"

#include "game/core/module/Context.h"
#include "game/core/module/ZoApp.h"
#include "game/core/services/AppBuildSettings.h"
#include "game/core/services/MDConsts.h"
#include "game/core/services/VorivTumlinsAppConfig.h"

namespace {
// Gives every listed milestone a value first, then lets the configured pairs replace it. The order
// matters: the other way round, the defaults would overwrite the configured tokens. A configured
// name outside the list is added as a new key.
Json MilestoneTokens() {
    Json tokens = Json::Object();
    for (const char* milestone :
         {"event_day_7", "event_day_30", "event_first_purchase", "event_level_1_complete", "event_level_5_complete",
          "event_level_10_complete", "event_level_20_complete", "event_level_30_complete", "event_level_100_complete",
          "event_home_unlocked", "event_chest_open5plus", "event_chest_open7plus"})
        tokens.Set(milestone, "000000");
    // Dropping empty pieces allows a trailing ";", so "event_day_7=abc;" yields a single pair.
    for (const std::string& pair : Text::Split(AppBuildSettings::kAttributionEventTokens, ';', Text::RemoveEmpty)) {
        const std::vector<std::string> parts = Text::Split(pair, '=');
        tokens.Set(parts.front(), parts.back());
    }
    return tokens;
}
} // namespace

void ContextInitializer::Initialize() {
    const ContextBuilder contexts = ContextBuilder::Create();
    // Each PutData chain belongs to the BeginContext it hangs from, so an entry moved to another
    // chain lands in another context.
    contexts.BeginContext(CoreConsts::COMMON_CONTEXT)
        .PutData(CoreConsts::KEY__ZO_API_SHARED_SECRET, AppBuildSettings::kSharedSecret);
    contexts.BeginContext(CoreConsts::ANALYTICS_CONTEXT)
        .PutData("ApplicationId", VorivTumlinsAppConfig::APPLICATION_ID)
        .PutData("AdjustAppToken", AppBuildSettings::kAttributionAppToken)
        .PutData("AdjustAttributionEventToken", "...")
        .PutData("AdjustRevenueEventToken", AppBuildSettings::kAttributionRevenueToken)
        .PutData("AdjustCustomEventTokenMap", MilestoneTokens())
        .PutData("PayloadExtras", Json::Object());
    contexts.BeginContext("GDPRClientService")
        .PutData("GDPRSkipConsentApproval", false)
        .PutData("HashSecretCode", AppBuildSettings::kConsentHashSecret)
        .PutData("RollbackTimeScaleValue", 1.0f);
    contexts.BeginContext("ctx/gamebackend").PutData("gameBackendAdapter", "Gamesparks");
    // This context is begun without any data of its own.
    contexts.BeginContext("ctx/crmservice");
    contexts.BeginContext(MDConsts::SETTINGS__CONTEXT_KEY)
        .PutData(MDConsts::SETTINGS__KEY__IAPITEMFILTERENABLED, false, true)
        .PutData(MDConsts::SETTINGS__KEY__REWARDEDENABLED, true, true);
}
