#pragma once

#include "game/economy/currency/Currencies.h"

// The developer's door into the wallet: a balance or a cap set outright, as no play sets it. Only the developer's
// tools, the driver and the tests include it (`tools/check_wallet.py`).
class CurrencyCheats {
public:
    static void Set(CurrencyID currency, int amount) {
        Currencies::SetCurrencyAmount(currency, amount, true, currency == CurrencyID::Premium ? "Premium" : "");
    }
    // Added past the cap, or taken down to 0, counting nothing as spent.
    static void Add(CurrencyID currency, int delta, const std::string& reason) {
        Currencies::UpdateCurrencyAmount_CanBiggerThanCapacity(currency, delta, reason);
    }
    static void SetBaseCap(CurrencyID currency, int cap) { Currencies::SetBaseCurrencyCaps(currency, cap); }
    static void CapTo(CurrencyID currency, int cap) { Currencies::DEBUG_CheatCapTo(currency, cap); }
};
