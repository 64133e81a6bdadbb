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
        return Currencies::CurrencyIconPrefabs.Get(currency, "");
    }
    void Credit(CurrencyID currency, int amount, EnumEconEarnType earnType) const override {
        Currencies::Credit(currency, amount, earnType);
    }
    void Update(CurrencyID currency, int delta, const std::string& reason) const override {
        Currencies::UpdateCurrencyAmount(currency, delta, reason);
    }
    void UpdatePastCap(CurrencyID currency, int delta, const std::string& reason) const override {
        Currencies::UpdateCurrencyAmount_CanBiggerThanCapacity(currency, delta, reason);
    }
};

const LiveStore s_liveStore;

} // namespace

void CurrencyHooks::Install() {
    CurrencyWallet::SetStore(&s_liveStore);
}
