#pragma once

#include <map>

class SaveData_PlayerData;

NAMED_ENUM(ZoCurrencyId, EventCurrency = 0)

struct ZoCurrency {
    int Value = 0;
    // -1 for none.
    int MaxValue = -1;
};

// A generic store of currencies by id, which nothing in the game calls: it holds no balance of the player's. The player
// data keeps the event currency as a value of its own (`eventCurrencyValue`), saved with it; `OnLoad` and `OnSave` copy
// it in and out only when called, and no load or save calls them. tools/check_wallet.py keeps the game's code from
// naming the store, so that no balance of the game comes to rest outside the wallet's ways in. Every operation on an
// id that was never set throws.
class ZoCurrencyManager {
public:
    // Adds the currency, without a maximum, or sets its value.
    static void SetCurrency(ZoCurrencyId id, int value);
    static int GetCurrencyValue(ZoCurrencyId id);
    static void AdjustCurrency(ZoCurrencyId id, int delta);
    // Refuses a change that would take the value below 0 or above a maximum.
    static bool TryAdjustCurrency(ZoCurrencyId id, int delta);

    static void OnLoad(const SaveData_PlayerData& playerData);
    static void OnSave(SaveData_PlayerData& playerData);
    static void SetNewGameData();

    static inline std::map<ZoCurrencyId, ZoCurrency> currencies;

private:
    static ZoCurrency& Find(ZoCurrencyId id);
};
