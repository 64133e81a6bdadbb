#pragma once

#include "game/core/data/CurrencyID.h"
#include "game/services/analytics/EconomyReasons.h"

// The player's currencies as the bottom of the game reaches them: their caps, their shown counts, their icons, and
// the grants that a dialog or a reward hands over, which go into the wallet (`Currencies`) as grants of their claims.
// Nothing here charges: an amount below 1 grants nothing. The economy registers its store at start-up; until it has,
// every cap and count is 0, nothing is affordable and a credit goes nowhere.
class CurrencyWallet {
public:
    class Store {
    public:
        virtual ~Store() = default;
        virtual int Cap(CurrencyID currency) const = 0;
        // The count that the currency's bar shows, which lags behind while icons fly to it.
        virtual int ShownCount(CurrencyID currency) const = 0;
        virtual bool CanAfford(CurrencyID currency, int cost) const = 0;
        virtual std::string IconPrefab(CurrencyID currency) const = 0;
        virtual void Grant(CurrencyID currency, int amount, EnumEconEarnType earnType) const = 0;
        // Stops at the cap.
        virtual void Grant(CurrencyID currency, int amount, const std::string& reason) const = 0;
        virtual void GrantPastCap(CurrencyID currency, int amount, const std::string& reason) const = 0;
    };

    // The store outlives every query. Answers the store that it replaces.
    static const Store* SetStore(const Store* store) { return std::exchange(s_store, store); }

    static int Cap(CurrencyID currency) { return s_store ? s_store->Cap(currency) : 0; }
    static int ShownCount(CurrencyID currency) { return s_store ? s_store->ShownCount(currency) : 0; }
    static bool CanAfford(CurrencyID currency, int cost) { return s_store && s_store->CanAfford(currency, cost); }
    static std::string IconPrefab(CurrencyID currency) { return s_store ? s_store->IconPrefab(currency) : ""; }
    static void Grant(CurrencyID currency, int amount, EnumEconEarnType earnType) {
        if (s_store && amount > 0)
            s_store->Grant(currency, amount, earnType);
    }
    static void Grant(CurrencyID currency, int amount, const std::string& reason) {
        if (s_store && amount > 0)
            s_store->Grant(currency, amount, reason);
    }
    static void GrantPastCap(CurrencyID currency, int amount, const std::string& reason) {
        if (s_store && amount > 0)
            s_store->GrantPastCap(currency, amount, reason);
    }

private:
    static inline const Store* s_store = nullptr;
    // Names the answer above as needed by every full start-up.
    static const bool s_storeNeeded;
};
