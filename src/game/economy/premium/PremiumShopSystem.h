#pragma once

#include "game/core/patterns/Singleton.h"

class PremiumCurrencyPackDefinition;

// The player's state of one lifetime card.
struct PermanentCardData {
    std::string saveID;
    int gemsPerDay = 0;
    bool isBuyPermanentCard = false;
    DateTime lastCollectedDateTime;
    int totalCollectedDays = 0;
};

// Opens the real-money shop, and keeps the lifetime cards, which give gems every day.
class PremiumShopSystem : public SingletonClass<PremiumShopSystem> {
public:
    void ShowPanel(bool centerOnFirstDoubleReward = false, const std::string& source = "default");
    void OnPaySuccessBilling(const std::string& payId);
    void RefreshShowMainPanelTip();

    void LoadPermanentCardData(Action<> loadSuccessCB = {});
    void ForceReloadPermanentCardData();
    bool HasPaidPermanentCard(const std::string& saveID);
    bool HasPaidPermanentCardInAll();
    bool HasCollectedPermanentCardToday(const std::string& saveID);
    bool CanCollectPermanentCardTodayInAll();
    bool TryGiveTodayGemsReward(const std::string& saveID);
    void GivePayPermanentCardReward(const Shared<PremiumCurrencyPackDefinition>& def);
    void ShowPermanentConfirm(const Shared<PremiumCurrencyPackDefinition>& def, Action<> success = {});

    static constexpr int PermanentCardCount = 3;
    bool HasLoaded_PermanentCardData = false;
    bool IsInLoading_PermanentCardData = false;
    std::vector<Shared<PremiumCurrencyPackDefinition>> PermanentCardDefList;
    std::vector<Shared<PermanentCardData>> PermanentCardDataList;
    std::string openSource;
    int purchasesThisVisit = 0;

private:
    Shared<PermanentCardData> FindCard(const std::string& saveID) const;
    void SaveCards() const;
};
