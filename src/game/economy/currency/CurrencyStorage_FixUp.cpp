#include "game/economy/currency/CurrencyStorage_FixUp.h"

#include "game/core/data/CurrencyID.h"
#include "game/core/play/PlayState.h"
#include "game/economy/currency/Currencies.h"
#include "game/world/definitions/CategoryID.h"
#include "game/world/globals/Globals.h"
#include "game/world/objects/DrawnObject.h"

void CurrencyStorage_FixUp::Update() {
    if (!PlayState::InAHomeArea() || PlayState::IsSimulationPaused() ||
        !m_secondsBetweenChecks.IsUpdateDone(Time::Delta()))
        return;
    CheckStorage();
    m_secondsBetweenChecks.Reset();
}

void CurrencyStorage_FixUp::CheckStorage() {
    CheckCoinStorageForType(CategoryID::CoinStorage, CurrencyID::Emblems);
    CheckCoinStorageForType(CategoryID::StoneStorage, CurrencyID::Stone);
}

void CurrencyStorage_FixUp::CheckCoinStorageForType(CategoryID storageBuildingCategory, CurrencyID currencyID) {
    int expected = Globals::CurrencyBaseStorageAmounts.Get(currencyID);
    for (const Ref<DrawnObject>& building : DrawnObject::GetDrawnObjectsByCategoryID(storageBuildingCategory)) {
        if (building && building->Verify())
            expected += static_cast<int>(building->Strength());
    }
    if (const int cap = Currencies::GetCurrencyCaps(currencyID); cap != expected)
        Log::Info(Concat(currencyID, " storage check. Have: ", cap, " [should have: ", expected, "]"));
    Currencies::MakeSureCapIsAtLeast(currencyID, expected);
}
