#pragma once

#include "game/core/collections/UberDictionary.h"
#include "game/core/data/CurrencyID.h"
#include "game/core/time/TimeStamp.h"
#include "game/services/analytics/EconomyReasons.h"

enum class GameActionTypeID : int;
class DrawnObject;
class MatchObjectDefinition;
class PremiumCurrencyPackDefinition;

class CurrencyCheats;
class CurrencyRestore;
struct Spend;

// The player's balances and their caps: the one wallet. What a balance holds changes only through its ways in, so that
// no writer can forget the save, the count or the cap that goes with a change:
// - a spend (`Spend`, economy/spend): the charge, the goods, the marks and the counts in one save;
// - a grant of a claim (`Grant`, `GrantOnce`): what a claim, a reward or a sale gives, with the claim's once-only mark;
// - a refund (`Refund`) of what a grant or a charge moved, whole, whatever the cap;
// - a price that the server settles (`AskPrice`, `SettlePrice`, `ReturnPrice`), taken with its ask.
// The raw credit and charge below are private; the saves as they are read (`CurrencyRestore`) and the developer's
// tools (`CurrencyCheats`) set balances outright through the doors that they are friends for.
class Currencies {
    friend struct Spend;
    friend class CurrencyRestore;
    friend class CurrencyCheats;

public:
    // Raised while a home area is in play as the stores are looked at, with whether the coins and the stone are full:
    // the HUD offers to spend what is full.
    static inline Event<bool, bool> OnStoresLookedAt;
    // Raised as a currency that tasks count is charged, with the action its spending counts as and the amount: the
    // passes and events count it.
    static inline Event<GameActionTypeID, int> OnSpent;
    // What the counts of spending added for one charge, each under the key of what it added to (a goal, a task, a
    // score), which may be less than the charge where a count stops at its target.
    using SpentCounts = std::vector<std::pair<std::string, int>>;
    // A count of spending notes, as it hears `OnSpent`, what it added under its own key, so that a refund of the charge
    // takes back exactly that.
    static void NoteCounted(std::string key, int added);
    // Notes what a count below the wallet in the floors answered (the daily goals).
    static void NoteCounted(SpentCounts counted);
    // Raised as a refund takes back what its charge counted: once for each key that its counts noted, with what was
    // added under it. Each count takes its own keys off again, so that a spend given back leaves no count behind.
    static inline Event<std::string, int> OnSpentTakenBack;

    // What a grant or a charge moved; a refund takes back exactly this. Only the wallet writes one, so that a refund
    // gives back nothing that was not moved.
    class Receipt {
    public:
        Receipt() = default;
        CurrencyID Currency() const { return m_currency; }
        // What the balance gained (above 0) or lost (below 0).
        int Moved() const { return m_moved; }
        // What the charge counted as spent for the goals, passes and events that count spending; a refund takes
        // exactly this off them again.
        const SpentCounts& Counted() const { return m_counted; }

    private:
        friend class Currencies;
        friend struct Spend;
        Receipt(CurrencyID currency, int moved, SpentCounts counted = {})
            : m_currency(currency), m_moved(moved), m_counted(std::move(counted)) {}
        CurrencyID m_currency = CurrencyID::Emblems;
        int m_moved = 0;
        SpentCounts m_counted;
    };
    // The price of a spend: what it charges, and how the charge is told to analytics (a spend type, or else the
    // reason).
    struct Price {
        CurrencyID currency = CurrencyID::Premium;
        int cost = 0;
        std::string reason;
        std::optional<EnumEconSpendType> spendType;
    };

    static void Init();

    static int GetCurrencyAmount(CurrencyID currency);
    static int Emblems() { return GetCurrencyAmount(CurrencyID::Emblems); }
    static int Stone() { return GetCurrencyAmount(CurrencyID::Stone); }
    static int Premium() { return GetCurrencyAmount(CurrencyID::Premium); }
    static int Energy() { return GetCurrencyAmount(CurrencyID::Energy); }
    static int Life() { return GetCurrencyAmount(CurrencyID::Life); }
    static int Booster_Shovel() { return GetCurrencyAmount(CurrencyID::Booster_Shovel); }
    static int Booster_Bomb() { return GetCurrencyAmount(CurrencyID::Booster_Bomb); }
    static int Booster_Swapper() { return GetCurrencyAmount(CurrencyID::Booster_Swapper); }

    // The cap with buffs; -1 for a currency without one.
    static int GetCurrencyCaps(CurrencyID currency);
    static int GetBaseCurrencyCaps(CurrencyID currency);
    static bool IsCurrencyCaps(CurrencyID currency);
    static void MakeSureCapIsAtLeast(CurrencyID currency, int cap);
    static void UpdateCurrencyCap(CurrencyID currency, int delta, bool decreaseCurrencyIfCapSinksBelowIt = false);
    static bool IsFull(CurrencyID currency) { return GetCurrencyAmount(currency) >= GetCurrencyCaps(currency); }
    static int LifeDepleted() { return GetCurrencyCaps(CurrencyID::Life) - Life(); }
    static void UpdateLifeFromAppointment();

    // A spend as the rules below `Spend` in the game's floors (the board, the levels, the goals) make it: the balance
    // tested, the grant run (it puts the goods where they go and writes the feature's marks), the price charged and
    // counted as spent, and one save for all of it at the end of the frame. None, with nothing done, when the balance
    // does not cover the cost or the grant gave nothing; else the receipt of the charge.
    static std::optional<Receipt> Pay(const Price& price, const std::function<bool()>& grant = {});
    // A grant of a claim. It stops at the cap (the gems' cap rises with them, and energy's credit past it is kept)
    // and asks for the save that holds it; the claim's once-only mark is the caller's record, saved with the credit
    // (a mail claimed, an object picked up, an order's grant). The receipt holds what came in.
    static Receipt Grant(CurrencyID currency, int amount, const std::string& reason = "");
    static Receipt Grant(CurrencyID currency, int amount, EnumEconEarnType creditType, Ref<DrawnObject> source = {},
                         const Shared<PremiumCurrencyPackDefinition>& premiumPackDef = {},
                         const std::string& product = "");
    // A grant that passes the cap, as rewards do.
    static Receipt GrantPastCap(CurrencyID currency, int amount, const std::string& reason = "");
    // A grant up to the cap.
    static void GrantToFull(CurrencyID currency, const std::string& reason);
    static void GrantToFull(CurrencyID currency, EnumEconEarnType creditType, Ref<DrawnObject> source = {});
    // A grant of a claim that has no record of its own: its once-only mark in the set (`SaveSet::GrantOnce`). False,
    // with nothing credited, when the mark was granted before.
    static bool GrantOnce(const std::string& mark, CurrencyID currency, int amount, const std::string& reason);
    // Takes back what a grant brought, or gives back what a charge took, whole and past the cap, counting nothing as
    // spent: an undone sale takes back only the coins that it brought, near the cap fewer than the item's worth. What
    // the charge counted as spent is taken off the counts again (`OnSpentTakenBack`), so that they stand where they
    // stood before the spend.
    static void Refund(const Receipt& receipt, const std::string& reason);
    // A price that the server settles: taken with its ask (false, with nothing taken, when the balance does not cover
    // it), so that the save that holds the ask holds the charge and nothing spent meanwhile lowers it; counted as spent
    // once the server's answer says that it did what was paid for; given back whole, with nothing counted, at a
    // refusal or for an ask that the server never heard.
    [[nodiscard]] static bool AskPrice(CurrencyID currency, int cost, const std::string& reason);
    static void SettlePrice(CurrencyID currency, int cost);
    static void ReturnPrice(CurrencyID currency, int cost, const std::string& reason);

    static bool CanAfford(CurrencyID currencyType, int cost);
    static bool CanAffordOrTip(CurrencyID currencyType, int cost, Action<> confirmCB = {});
    static void ShowNotEnoughPremiumCurrency(bool openUberShopAfterComplete = false,
                                             bool openCRMOfferAfterComplete = false, Action<> confirmCB = {});
    // Tells analytics that the player lacked coins, stone or gems.
    static void ReportShortfall(CurrencyID currency);

    static void UpdateShopPips();
    static void UpdateShopBanners();
    static Shared<MatchObjectDefinition>
    GetCurrencyObjectEqualToOrLessThan(const std::vector<Shared<MatchObjectDefinition>>& defs, int amount);

    // Seconds from one regenerated energy point to the next.
    static int EnergyInterval();
    static int CostToRefillEnergy();
    static int GetEnergyToFullTime();
    static void UpdateEnergyFromAppointment();
    static void ShowRefillEnergyDialog();
    static void ShowNotEnoughEnergyDialog(int energyNeeded = 0);
    static void ShowNotEnoughEnergyAutoTimeToAD(int energyNeeded = 0);
    static void Event_EnergyRefillPurchaseRequested();
    static void Event_BuyEnergyCancelledAfterNotEnoughEnergyDialog();
    static void Event_BuyEnergyCancelledAfterNotEnoughEnergyDialog_PressedPlayCamp();
    static void Event_WaitDelayTimeToAd() {}
    static void Event_GoOutNoThanks() { ShowNotEnoughEnergyDialog(); }

    static inline UberDictionary<CurrencyID, std::string> CurrencyIconPrefabs{"CurrencyIconPrefabs", "Currencies"};
    static inline const Color Color_CurrencyTextUnaffordable{1.0f, 0.075f, 0.129f, 1.0f};
    static inline std::optional<TimeStamp> s_nextEnergyTime;
    // What the HUD bars show while they count toward the balances.
    static inline OrderedMap<CurrencyID, int> currentShowCountDict;

    static constexpr int k_MAX_OVERFILLED_ENERGY = 15;
    static inline int k_energyCostInPremium = 8;
    static inline int k_energyEveryNSeconds = 3600;
    static inline int k_Booster_Initial_Value_Shovel = 3;
    static inline int k_Booster_Initial_Value_Bomb = 3;
    static inline int k_Booster_Initial_Value_Swapper = 3;
    // Lives and boosters have prices, but nothing sells them.
    static inline int k_lifeCostPerEachInPremium = 20;
    static inline int k_lifeCostToRefill = 50;
    static inline int k_lifeEveryNSeconds = 3600;
    static inline int k_PremiumCostShovel = 10;
    static inline int k_PremiumCostBomb = 12;
    static inline int k_PremiumCostSwapper = 10;
    static inline int k_PremiumCostBundleShovel = 25;
    static inline int k_PremiumCostBundleBomb = 30;
    static inline int k_PremiumCostBundleSwapper = 25;
    static inline int k_ShovelBundleSize = 5;
    static inline int k_BombBundleSize = 5;
    static inline int k_SwapperBundleSize = 5;

private:
    static void SetNewGameData();
    static void SetCurrencyAmount(CurrencyID currencyType, int newAmount, bool allowOverflowOfCap = false,
                                  const std::string& reason = "");
    static void SetBaseCurrencyCaps(CurrencyID currency, int value);
    // The saved energy balance as a load gives it back, past the overfill that a direct set allows, where rewards
    // brought it.
    static void RestoreOverfilledEnergy(int saved);
    static void DEBUG_CheatCapTo(CurrencyID currency, int cap);
    // These stop at the cap and return what did not fit.
    static int UpdateCurrencyAmount(CurrencyID currency, int delta, const std::string& reason = "");
    static int Credit(CurrencyID currency, int delta, EnumEconEarnType creditType);
    static void UpdateCurrencyAmount_CanBiggerThanCapacity(CurrencyID currency, int delta,
                                                           const std::string& reason = "");
    // A charge never refuses: test CanAfford first. It takes the amount and counts it as spent for the goals, passes
    // and events that count spending, and answers what the counts added.
    static SpentCounts Charge(CurrencyID currency, int delta, const std::string& reason = "");
    static SpentCounts Charge(CurrencyID currency, int delta, EnumEconSpendType spendType);
    // The two halves of a charge. The count answers what the counts added: nothing for a currency that none follows.
    static void Take(CurrencyID currency, int delta, const std::string& reason = "");
    static SpentCounts CountSpent(CurrencyID currency, int delta);
    // Runs `counts` and answers what the counts noted meanwhile.
    static SpentCounts Counting(const std::function<void()>& counts);
    // Takes what a charge's counts added off them again, as a refund of the charge.
    static void TakeBackCounts(const SpentCounts& counted);
    static void AnnounceChange(CurrencyID currency, int delta, const std::string& reason, bool refreshEnergyBars);

    static inline UberDictionary<CurrencyID, int> CurrencyCaps{"CurrencyCaps", "Currencies"};
    static inline UberDictionary<CurrencyID, int> CurrencyAmounts{"CurrencyAmounts", "Currencies"};
    static inline UberDictionary<CurrencyID, int> CurrencyNewGameAmounts{"CurrencyNewGameAmounts", "Currencies"};
    // What the counts note while a charge or a spend is counted; none between them.
    static inline std::optional<SpentCounts> s_counting;
};
