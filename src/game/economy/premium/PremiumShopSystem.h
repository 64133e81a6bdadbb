#pragma once

#include "game/core/patterns/Singleton.h"

class PremiumCurrencyPackDefinition;

// Opens the real-money shop, and keeps the lifetime cards, which give gems every day. A card and its last
// collection are purchase stamps of the shop's save, so they travel with the player record.
class PremiumShopSystem : public SingletonClass<PremiumShopSystem> {
public:
    void ShowPanel(bool centerOnFirstDoubleReward = false, const std::string& source = "default");
    // Shows the shop by itself, with callbacks for the start and the end of its show and for the end of its hide.
    void ShowPanel(Action<> startCB, Action<> endCB, Action<> hideEndCB = {});
    void OnPaySuccessBilling(const std::string& payId);
    void RefreshShowMainPanelTip();
    // What the HUD hears from it: that its shared button spot and the camp's gem fountain are to be looked at again.
    static inline Event<> OnMainPanelTipDue;
    // What the open shop hears from it: that its cards are to be redrawn.
    static inline Event<> OnShopChanged;
    // What the open panel of the lifetime cards hears: that a second generation's daily pass was bought.
    static inline Event<> OnLifetimeCardsChanged;

    // Marks land 1 to 5 as bought, completes its goal and lifts its fog. The mark is saved by the save of the set
    // that it asks for, which a delivery or a claim under way makes one with the rest of what it gives.
    static void UnlockLand(int land);
    // Lifts the fog of land 1 to 5 from the board, when a home area is played; nothing else.
    static void LiftLandFog(int land);
    // Gives land 4 or 5 without a payment (a mail's gift), once: false when it was given before.
    static bool ClaimLand(int land);
    // Whether today's gems of the daily pass or of a permanent card wait to be collected, and whether such a purchase
    // runs: a daily pass with days left to collect, or a paid permanent card.
    static bool DailyGemsWantsToShow();
    static bool DailyGemsPurchaseInTime();

    static std::vector<Shared<PremiumCurrencyPackDefinition>> PermanentCardDefList();
    // How many lifetime cards the player's data holds: one for each card the shop sells.
    int PermanentCardCount() const { return static_cast<int>(PermanentCardDefList().size()); }
    void ForceReloadPermanentCardData() { RefreshShowMainPanelTip(); }
    bool HasPaidPermanentCard(const std::string& saveID);
    bool HasPaidPermanentCardInAll();
    bool HasCollectedPermanentCardToday(const std::string& saveID);
    bool CanCollectPermanentCardTodayInAll();
    bool TryGiveTodayGemsReward(const std::string& saveID);
    void GivePayPermanentCardReward(const Shared<PremiumCurrencyPackDefinition>& def);
    void ShowPermanentConfirm(const Shared<PremiumCurrencyPackDefinition>& def, Action<> success = {});

    std::string openSource;
    int purchasesThisVisit = 0;
};
