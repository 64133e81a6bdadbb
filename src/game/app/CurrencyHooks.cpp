/*
 * Stands between the wallet and the economy: each question or grant goes straight to Currencies,
 * and the store keeps no amounts itself.
 */
#include "game/app/CurrencyHooks.h"

#include "game/core/data/CurrencyWallet.h"
#include "game/economy/currency/Currencies.h"

namespace {

class LiveStore final : public CurrencyWallet::Store {
public:
    int Cap(CurrencyID currency) const override { return Currencies::GetCurrencyCaps(currency); }
    int ShownCount(CurrencyID currency) const override { return Currencies::currentShowCountDict[currency]; }
    bool CanAfford(CurrencyID currency, int cost) const override { return Currencies::CanAfford(currency, cost); }
    std::string IconPrefab(CurrencyID currency) const override {
        // A currency with no icon listed gives an empty string.
        return Currencies::CurrencyIconPrefabs.Get(currency, "");
    }
    // The third argument picks the overload: an earn type here, a text reason in the next. Both
    // can be const because the change happens in Currencies.
    void Grant(CurrencyID currency, int amount, EnumEconEarnType earnType) const override {
        Currencies::Grant(currency, amount, earnType);
    }
    void Grant(CurrencyID currency, int amount, const std::string& reason) const override {
        Currencies::Grant(currency, amount, reason);
    }
    void GrantPastCap(CurrencyID currency, int amount, const std::string& reason) const override {
        Currencies::GrantPastCap(currency, amount, reason);
    }
};

// Lives as long as the program, since the wallet is given its address and not a copy.
const LiveStore s_liveStore;

} // namespace

void CurrencyHooks::Install() {
    CurrencyWallet::SetStore(&s_liveStore);
}
