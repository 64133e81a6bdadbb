#pragma once

// TODO(league): not built yet.

#include "game/core/patterns/Singleton.h"
#include "game/events/maps/EventCloudConfig.h"

class Component_TomeTipObj;
class DrawnObject;

NAMED_ENUM(LeagueWeeklyChestState, None = 0, WaitForCollect = 5)

// The rules of the league event's level.
class LeagueEventLevelController {
public:
    void EnterLeagueEventLevel() {}
    void InfoAfterEnterLevel() {}
    void GiveGoalReward() {}
    void HealLandCell(Ref<DrawnObject>) {}
    bool CanCollectedFreeCard() const { return false; }
    bool ChangeHarvestOutputInLegueEvent(const std::string&, std::string&) const { return false; }
    bool ChangeOutputInLegueEvent(const std::string&, std::string&) const { return false; }
    bool IsBlockTobeWonderItem(const std::string&) const { return false; }
    bool IsWishTarget(Ref<DrawnObject>) const { return false; }
    bool TryCreateFloatingItem(float, const std::string&) { return false; }

    bool isHighLight = false;
    bool isWish = false;
    bool isShowShop = false;
    static inline Ref<Component_TomeTipObj> tipObj;
};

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

// The marker over the league's weekly chest.
class Component_Kivo_LeagueChest_Progress : public Component {
public:
    void SetItemIcon(const std::string&) {}
};
