#pragma once

class Component_TomeTipObj;
class DrawnObject;

// TODO(league): not built yet.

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
