#pragma once

#include "platform/backend/DatedBoardFamily.h"

namespace Platform {

// The "crazymerge-" functions of the timed merge event: one board per window, keyed "crazy_voriv_" + the window's
// start date (yyyyMMdd), where the player's latest total stands against rivals from the population whose totals grow
// over the window. The window is the one that "configs"/"event_crazymerge" serves. After it ends the rank reward is
// claimed once.
class CrazyMergeFunctions : public DatedBoardFamily {
public:
    static constexpr const char* kContentFile = "remote/crazymerge_boards.json";
    static constexpr const char* kKeyPrefix = "crazy_voriv_";

    explicit CrazyMergeFunctions(ServerContext server);

    Json Run(const std::string& name, const Json& parameters) override;

    // The window of the configuration document whose start gives that key, if any.
    static std::optional<BoardWindow> WindowIn(const Json& config, const std::string& key);

private:
    Json Init(const Json& parameters);
    Json Update(const Json& parameters);
    Json GetRanks(const Json& parameters);
    Json ClaimRewards(const Json& parameters);

    std::optional<BoardWindow> Served(const std::string& key) const override;
};

} // namespace Platform
