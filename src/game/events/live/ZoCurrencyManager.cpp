/*
 * Keeps currencies in one static map, where only SetCurrency adds entries; OnLoad or
 * SetNewGameData therefore has to run before OnSave can read the event currency.
 */
#include "game/events/live/ZoCurrencyManager.h"

#include "game/persistence/records/player/SaveData_PlayerData.h"

ZoCurrency& ZoCurrencyManager::Find(ZoCurrencyId id) {
    const auto found = currencies.find(id);
    if (found == currencies.end())
        throw Error(Format("Currency {0} not set", EnumName(id)));
    return found->second;
}

void ZoCurrencyManager::SetCurrency(ZoCurrencyId id, int value) {
    // An existing entry keeps its maximum; only the value is replaced.
    currencies.try_emplace(id).first->second.Value = value;
}

int ZoCurrencyManager::GetCurrencyValue(ZoCurrencyId id) {
    return Find(id).Value;
}

void ZoCurrencyManager::AdjustCurrency(ZoCurrencyId id, int delta) {
    Find(id).Value += delta;
}

bool ZoCurrencyManager::TryAdjustCurrency(ZoCurrencyId id, int delta) {
    ZoCurrency& currency = Find(id);
    // Summed in 64 bits, so a large delta cannot overflow before the range check. With value 95
    // and maximum 100, a delta of 10 is refused and 95 stays. A maximum of 0 or less sets no
    // limit.
    const int64_t value = int64_t{currency.Value} + delta;
    if (value < 0 || (currency.MaxValue > 0 && value > currency.MaxValue))
        return false;
    currency.Value = static_cast<int>(value);
    return true;
}

void ZoCurrencyManager::OnLoad(const SaveData_PlayerData& playerData) {
    SetCurrency(ZoCurrencyId::EventCurrency, playerData.eventCurrencyValue);
}

void ZoCurrencyManager::OnSave(SaveData_PlayerData& playerData) {
    playerData.eventCurrencyValue = GetCurrencyValue(ZoCurrencyId::EventCurrency);
}

void ZoCurrencyManager::SetNewGameData() {
    SetCurrency(ZoCurrencyId::EventCurrency, 0);
}
