#pragma once

#include "game/core/collections/UberDictionary.h"
#include "game/core/data/CurrencyID.h"
#include "game/core/time/TimeStamp.h"
#include "game/services/analytics/EconomyReasons.h"

enum class GameActionTypeID : int;
class DrawnObject;
class MatchObjectDefinition;
class PremiumCurrencyPackDefinition;

// The player's balances and their caps. Every credit and charge of the game goes through here.
class Currencies {
public:
    // Raised while a home area is in play as the stores are looked at, with whether the coins and the stone are full:
    // the HUD offers to spend what is full.
    static inline Event<bool, bool> OnStoresLookedAt;
    // Raised as a currency that tasks count is charged, with the action its spending counts as and the amount: the
    // passes and events count it.
    static inline Event<GameActionTypeID, int> OnSpent;

    static void Init();
    static void SetNewGameData();

    static int GetCurrencyAmount(CurrencyID currency);
    static void SetCurrencyAmount(CurrencyID currencyType, int newAmount, bool allowOverflowOfCap = false,
                                  const std::string& reason = "");
    static int Emblems() { return GetCurrencyAmount(CurrencyID::Emblems); }
    static int Stone() { return GetCurrencyAmount(CurrencyID::Stone); }
    static int Premium() { return GetCurrencyAmount(CurrencyID::Premium); }
    static int Energy() { return GetCurrencyAmount(CurrencyID::Energy); }
    static int Life() { return GetCurrencyAmount(CurrencyID::Life); }
    static int Booster_Shovel() { return GetCurrencyAmount(CurrencyID::Booster_Shovel); }
    static int Booster_Bomb() { return GetCurrencyAmount(CurrencyID::Booster_Bomb); }
    static int Booster_Swapper() { return GetCurrencyAmount(CurrencyID::Booster_Swapper); }
    static void SetEmblems(int value) { SetCurrencyAmount(CurrencyID::Emblems, value, true); }
    static void SetStone(int value) { SetCurrencyAmount(CurrencyID::Stone, value, true); }
    static void SetPremium(int value) { SetCurrencyAmount(CurrencyID::Premium, value, true, "Premium"); }
    static void SetEnergy(int value) { SetCurrencyAmount(CurrencyID::Energy, value, true); }
    static void SetLife(int value) { SetCurrencyAmount(CurrencyID::Life, value, true); }
    static void SetBooster_Shovel(int value) { SetCurrencyAmount(CurrencyID::Booster_Shovel, value, true); }
    static void SetBooster_Bomb(int value) { SetCurrencyAmount(CurrencyID::Booster_Bomb, value, true); }
    static void SetBooster_Swapper(int value) { SetCurrencyAmount(CurrencyID::Booster_Swapper, value, true); }

    // The cap with buffs; -1 for a currency without one.
    static int GetCurrencyCaps(CurrencyID currency);
    static int GetBaseCurrencyCaps(CurrencyID currency);
    static void SetBaseCurrencyCaps(CurrencyID currency, int value);
    // The saved energy balance as a load gives it back, past the overfill that a direct set allows, where rewards
    // brought it.
    static void RestoreOverfilledEnergy(int saved);
    static bool IsCurrencyCaps(CurrencyID currency);
    static void MakeSureCapIsAtLeast(CurrencyID currency, int cap);
    static void UpdateCurrencyCap(CurrencyID currency, int delta, bool decreaseCurrencyIfCapSinksBelowIt = false);
    static void DEBUG_CheatCapTo(CurrencyID currency, int cap);
    static bool IsFull(CurrencyID currency) { return GetCurrencyAmount(currency) >= GetCurrencyCaps(currency); }
    static int LifeDepleted() { return GetCurrencyCaps(CurrencyID::Life) - Life(); }
    static void UpdateLifeFromAppointment();

    // These stop at the cap and return what did not fit.
    static int UpdateCurrencyAmount(CurrencyID currency, int delta, const std::string& reason = "");
    static int Credit(CurrencyID currency, int delta, const std::string& reason = "") {
        return UpdateCurrencyAmount(currency, delta, reason);
    }
    static int Credit(CurrencyID currency, int delta, EnumEconEarnType creditType, Ref<DrawnObject> source = {},
                      const Shared<PremiumCurrencyPackDefinition>& premiumPackDef = {},
                      const std::string& product = "");
    static void UpdateCurrencyAmount_CanBiggerThanCapacity(CurrencyID currency, int delta,
                                                           const std::string& reason = "");
    static void Fill(CurrencyID currency, const std::string& reason);
    static void Fill(CurrencyID currency, EnumEconEarnType creditType, Ref<DrawnObject> source = {});
    // A charge never refuses: test CanAfford first. It takes the amount and counts it as spent for the goals, passes
    // and events that count spending.
    static void Charge(CurrencyID currency, int delta, const std::string& reason = "");
    // The two halves of a charge, for a price that another party settles: it is taken as the ask is made, and counted
    // as spent only once the other party did what it paid for; a refusal gives it back with nothing counted.
    static void Take(CurrencyID currency, int delta, const std::string& reason = "");
    static void CountSpent(CurrencyID currency, int delta);
    static void Charge(CurrencyID currency, int delta, EnumEconSpendType spendType,
                       const Shared<MatchObjectDefinition>& source = {}, int64_t itemIID = 0,
                       const std::string& objectName = "", const std::string& objectFID = "");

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

    static inline UberDictionary<CurrencyID, int> CurrencyCaps{"CurrencyCaps", "Currencies"};
    static inline UberDictionary<CurrencyID, int> CurrencyAmounts{"CurrencyAmounts", "Currencies"};
    static inline UberDictionary<CurrencyID, int> CurrencyNewGameAmounts{"CurrencyNewGameAmounts", "Currencies"};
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
    static void AnnounceChange(CurrencyID currency, int delta, const std::string& reason, bool refreshEnergyBars);
};
