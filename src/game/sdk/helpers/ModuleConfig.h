#pragma once

namespace Oxa::ModuleConfig {

// Which of the SDK module's account features the settings dialog shows.
class Config {
public:
    static inline bool enable_account_manager = true;
    static inline bool enable_googleAchievement = true;
    static inline bool enable_googleLeaderboard = true;
};

} // namespace Oxa::ModuleConfig
