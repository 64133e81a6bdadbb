#pragma once

#include "game/economy/currency/Currencies.h"

// The saves' door into the wallet: the balances and caps that a load gives back, and a new game's, set outright as
// they were saved. Only the loading of the saves includes it (`tools/check_wallet.py`).
class CurrencyRestore {
public:
    static void NewGame() { Currencies::SetNewGameData(); }
    static void Balance(CurrencyID currency, int amount, const std::string& reason = "") {
        Currencies::SetCurrencyAmount(currency, amount, true, reason);
    }
    static void BaseCap(CurrencyID currency, int cap) { Currencies::SetBaseCurrencyCaps(currency, cap); }
    static void OverfilledEnergy(int saved) { Currencies::RestoreOverfilledEnergy(saved); }
};
