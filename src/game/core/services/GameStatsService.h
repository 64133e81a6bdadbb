/*
 * Lets code publish values under string keys and other code react to them. Increment goes through
 * Update, so it reaches the callbacks too.
 */
#pragma once

#include "game/core/module/AbstractService.h"
#include "game/core/module/IService.h"

class IGameStatsService : public virtual IService {
public:
    using StatCallback = Action<const std::string&, const Json&>;

    // A new callback is not told the value already stored; it first runs at the next Update.
    virtual void TrackStat(const std::string& key, StatCallback callback) = 0;
    virtual void Update(const std::string& key, const Json& value) = 0;
    virtual void Increment(const std::string& key, int delta) = 0;
};

// Named statistics of this run, with callbacks on every change.
class GameStatsService : public AbstractService, public IGameStatsService {
public:
    static constexpr char kHomeTotalStars[] = "hometotalstar";

    void TrackStat(const std::string& key, StatCallback callback) override;
    void Update(const std::string& key, const Json& value) override;
    void Increment(const std::string& key, int delta) override;

private:
    std::map<std::string, Json> statMap;
    // Nothing removes a callback, so whatever it captures must stay valid as long as the service.
    std::map<std::string, std::vector<StatCallback>> callbackMap;
};
