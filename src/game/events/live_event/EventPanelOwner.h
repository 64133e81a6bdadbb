#pragma once

#include "game/core/data/GiftReward.h"
#include "game/services/ads/AdManager.h"

struct TumlinsTowerShowLevel;

// The event that the vault, pack and goal panels of an event level serve, chosen from the current level: a tower
// level first, then the league event's level, else the live event. Each owner answers the same questions.
class EventPanelOwner {
public:
    enum class Kind { Tower, League, Live };

    // One card of the vault; empty when the event has none there.
    struct VaultCard {
        std::string prefabName;
        int baseCost = 0;
    };

    static EventPanelOwner Current();

    Kind GetKind() const { return m_kind; }
    const std::string& TowerEventId() const { return m_towerEventId; }

    std::vector<std::optional<VaultCard>> Cards() const;
    std::string MainReward(int cardIndex) const;
    std::optional<std::vector<std::string>> PotentialRewards(int cardIndex) const;
    void BuyCard(int cardIndex) const;
    bool FreeCardDue() const;
    // The live event's due time counts on the server's UTC clock, the others on the server's clock with offset.
    TimeSpan TimeUntilFreeCard() const;
    void MinusOneHourFreeCard() const;
    bool CanShowFreeCardAD() const;
    std::string VaultTitleTerm() const;
    std::string AdKey() const;
    ADTag AdPlacement() const;

    // The goal reward and how many goals of the level are finished.
    std::vector<GiftReward> GoalRewards() const;
    bool GoalCounts(int& finished, int& total) const;
    // Whether the goal reward was given; none when the owner does not say.
    std::optional<bool> GoalRewardGiven() const;

    DateTime EndTime() const;

private:
    Kind m_kind = Kind::Live;
    std::string m_towerEventId;
};
