#pragma once

// TODO(league): not built yet.

#include "game/core/patterns/Singleton.h"
#include "game/events/maps/EventCloudConfig.h"
#include "game/social/league/LeagueEventLevelController.h"

class Component_TomeTipObj;
class DrawnObject;

NAMED_ENUM(LeagueWeeklyChestState, None = 0, WaitForCollect = 5)

// The league event that is running.
struct LeagueEventData {
    std::string EventID;
    DateTimeOffset EndDate;
    Shared<EventCloudConfig> nowEventConfig;
};

// The player's record of that event.
struct LeagueEventSaveData {
    bool isOpenLeagueBattlePass = false;
};

// The player's club and its weekly league.
class LeagueSystem : public SingletonClass<LeagueSystem> {
public:
    void InitSystem() {}
    bool PowerEnoughToOpenLeague() const { return false; }
    bool HasLeague() const { return false; }
    bool IsInLeagueEventLevel() const { return false; }
    std::string nowLeagueEventLevelName() const { return {}; }
    bool CanShowLeaguePip(bool /*ignoreChest*/) const { return false; }
    bool HasWeeklyChestToCollect() const { return false; }
    bool CheckIsLeagueChestRewards(const std::string&, Ref<DrawnObject> = {}) { return false; }
    void UpdateLeagueWeeklyChest_BeforeQuit() {}
    void UpdateLeagueEventPoint(int, int, bool) {}
    void RecieveEventCurrency(int) {}
    void BuyGoldPassSuccessCallBack() {}
    void TrySendBattlePassMessage() {}

    bool isInitSystem = false;
    bool isOpenEvent = false;
    bool isNoticeEvent = false;
    int tempLevel = 0;
    LeagueWeeklyChestState leagueWeeklyChestActivityState = LeagueWeeklyChestState::None;
    Shared<LeagueEventData> currentEventData;
    Shared<LeagueEventSaveData> _leagueEventSaveData;
    Shared<LeagueEventLevelController> eventLevelController = MakeShared<LeagueEventLevelController>();
};
