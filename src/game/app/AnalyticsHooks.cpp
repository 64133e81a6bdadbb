/*
 * Answers the questions of the analytics from the live game through one stateless object, which
 * Install hands over and Withdraw takes back. Each figure is read from its owner when it is asked
 * for, so nothing here has to be kept up to date. Where the game, the event or the level is
 * absent, the optional figures come back empty instead of as a number or name that could be taken
 * for a real one.
 */
#include "game/app/AnalyticsHooks.h"

#include "game/app/Game.h"
#include "game/core/services/ISocialModuleFriendService.h"
#include "game/core/services/ZoServices.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/offers/UserLayer.h"
#include "game/events/live/ZoEventManager.h"
#include "game/events/passes/BattlePassActivity.h"
#include "game/level/Level.h"
#include "game/level/LevelData.h"
#include "game/level/LevelDataManager.h"
#include "game/level/LevelManager.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/services/analytics/AdjustEvents.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/world/objects/DrawnObject.h"

namespace {

class LiveFigures final : public ZoAnalyticsHelper::Figures {
public:
    int CurrencyAmount(CurrencyID currency) const override { return Currencies::GetCurrencyAmount(currency); }
    int CampDragonPower() const override { return DrawnObject::GetCampDragonPower(); }
    int AreaDragonPower() const override { return DrawnObject::TotalDragonPower; }
    int TotalStars() const override { return LevelDataManager::TotalStarsEarned(); }
    // The camp counts as existing once its level data can be found, whether or not it is the
    // current level.
    bool CampExists() const override { return static_cast<bool>(LevelDataManager::Find(ZoSaveLoad::CAMP)); }
    int CampHighScore() const override { return Level::TryGetCampHighScore(); }
    int HighestUnlockedLevel() const override { return LevelManager::Instance()->TryGetUnLockMaxLevel(); }
    bool IsPayingUser() const override { return UserLayer::Instance()->IsPayUser(); }
    std::string OwnUserModelId() const override {
        // The id is empty both without a friend service and while the service has no user model.
        const auto friends = ZoServices::GetFriendService();
        return friends && friends->GetMyUserModel() ? friends->GetMyUserModel()->Id : "";
    }
    std::optional<SceneID> CurrentScene() const override {
        const Ref<Game> game = Game::Instance();
        return game ? std::optional(game->m_currentScene) : std::nullopt;
    }
    std::optional<std::string> LiveEventName() const override {
        const auto event = ZoEventManager::eventDefinition;
        return event ? std::optional(event->GetEventName()) : std::nullopt;
    }
    std::optional<int> LevelGoalsComplete() const override {
        const Shared<LevelData> level = Game::CurrentLevelData();
        return level ? std::optional(level->GoalsCompleteInAllChains()) : std::nullopt;
    }
    int BattlePassMonth() const override { return BattlePassActivity::Instance()->monthlyIndex; }
};

// Handed over by address, so it has to outlive every game; as a static it does, and one object
// serves each new Install.
const LiveFigures s_liveFigures;

} // namespace

void AnalyticsHooks::Install() {
    ZoAnalyticsHelper::SetFigures(&s_liveFigures);
    AdjustEvents::LevelIndexOf = [](const std::string& levelId) {
        const Shared<LevelData> level = LevelDataManager::Find(levelId);
        // An id without level data gives 0, unlike the -1 that the ad hooks give when no level is
        // loaded.
        return level ? level->LevelIndex : 0;
    };
}

void AnalyticsHooks::Withdraw() {
    // Only the figures are withdrawn. LevelIndexOf stays set, which it can since it captures
    // nothing and looks the level up by id.
    ZoAnalyticsHelper::SetFigures(nullptr);
}
