/*
 * Gives callers the interface of the league event's level with inert answers: actions do nothing,
 * and queries return false, zero or empty values.
 */
#pragma once

class Component_TomeTipObj;
class DrawnObject;

// TODO(league): not built yet.

// The rules of the league event's level.
class LeagueEventLevelController {
public:
    void EnterLeagueEventLevel() {}
    // Ends the current wish in the level.
    void EndWish() {}
    void InfoAfterEnterLevel() {}
    void GiveGoalReward() {}
    void HealLandCell(Ref<DrawnObject>) {}
    bool CanCollectedFreeCard() const { return false; }
    // The vault of the league event's level.
    std::vector<std::string> RefreshActivity_ColorBubble() const { return {}; }
    // The braces make an empty optional, not an empty list, so a caller has to test it before
    // reading it.
    std::optional<std::vector<std::string>> GetPotentialRewardList(int) const { return {}; }
    void BuyColorBubbleCard(int) {}
    DateTimeOffset GetNextFreeCardCanCollectedDateTime() const { return {}; }
    void MinusOneHourFreeCardCanCollectedTime() {}
    bool CanShowFreeCardAD() const { return false; }
    int GetStarCount(int& total) const {
        // The out parameter is written too, so the caller never reads a leftover value.
        total = 0;
        return 0;
    }
    bool ChangeHarvestOutputInLegueEvent(const std::string&, std::string&) const { return false; }
    bool ChangeOutputInLegueEvent(const std::string&, std::string&) const { return false; }
    bool IsBlockTobeWonderItem(const std::string&) const { return false; }
    bool IsWishTarget(Ref<DrawnObject>) const { return false; }
    bool TryCreateFloatingItem(float, const std::string&) { return false; }

    bool isHighLight = false;
    bool isWish = false;
    bool isShowShop = false;
    // Shared by the whole class, so the tip can be stored without a controller instance.
    static inline Ref<Component_TomeTipObj> tipObj;
};
