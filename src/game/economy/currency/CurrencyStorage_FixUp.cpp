/*
 * Keeps the coin and stone caps in step with the storage buildings on the board. A storage adds
 * its strength to the cap when it is created and takes it away when it is destroyed, through hooks
 * registered at start up. Beside them a timed check in home areas adds up the buildings afresh and
 * raises a cap that is too low. The caps themselves are held by Currencies.
 */
#include "game/economy/currency/CurrencyStorage_FixUp.h"

#include "game/core/data/CurrencyID.h"
#include "game/core/data/ObjectEnums.h"
#include "game/core/play/PlayState.h"
#include "game/economy/currency/Currencies.h"
#include "game/persistence/service/SaveSet.h"
#include "game/presentation/effects/FloatingText.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/definitions/CategoryID.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/globals/Globals.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/taps/CustomCalls.h"

namespace {

void ShowStorageText(Ref<DrawnObject> storage, const std::string& text) {
    FloatingText::CreateCurrencyFloatingText(text, storage->Definition->CurrencyTypeStored,
                                             storage->DrawnObjectPosition(), storage->Definition->ItemLevel);
}

} // namespace

// Undoes what Created_CurrencyStorage added, and skips icons because those never added anything.
// The cap falls for every death reason, but the text shows only for the ones listed: a storage of
// 200 that is sold lowers the cap by 200 and shows "- 200" with the storage's label.
void CustomCalls::Destroyed_CurrencyStorage(Ref<DrawnObject> storageDestroyed, DeathReasonID deathReason) {
    if (storageDestroyed->IsIcon)
        return;
    const CurrencyID currency = storageDestroyed->Definition->CurrencyTypeStored;
    const int amount = static_cast<int>(storageDestroyed->Strength());
    Currencies::UpdateCurrencyCap(currency, -amount);
    if (deathReason == DeathReasonID::SoldOrTrashed || deathReason == DeathReasonID::Sold ||
        deathReason == DeathReasonID::NoHPLeft)
        ShowStorageText(storageDestroyed,
                        Concat("- ", amount, " ",
                               ScriptLocalization::Get(currency == CurrencyID::Emblems ? "Script/CoinStorage"
                                                                                       : "Script/StoneStorage")));
}

// Raises the cap once for each storage. One that was loaded from the save is skipped, except when
// it dropped from instance loot, which counts as new. Adding a loaded one again would make the cap
// grow with every load.
void CustomCalls::Created_CurrencyStorage(Ref<DrawnObject> storageCreated) {
    // The caps are saved, so a storage that was on the board is in them already.
    const bool alreadyCounted = storageCreated->LoadedFromSave && !storageCreated->DroppedFromInstanceLoot;
    if (storageCreated->Strength() == 0 || storageCreated->IsIcon || alreadyCounted)
        return;
    // The text is only for a storage that was just matched or built; others raise the cap
    // silently.
    if (storageCreated->CreatedByMatch || storageCreated->m_justBuilt)
        ShowStorageText(storageCreated, storageCreated->Definition->Text2());
    Currencies::UpdateCurrencyCap(storageCreated->Definition->CurrencyTypeStored,
                                  static_cast<int>(storageCreated->Strength()));
}

AT_START_UP(CustomCalls::RegisterObjectHook("Created_CurrencyStorage", &CustomCalls::Created_CurrencyStorage));
AT_START_UP(CustomCalls::RegisterDestroyedHook("Destroyed_CurrencyStorage", &CustomCalls::Destroyed_CurrencyStorage));

// The timer stands last in the condition, so time spent in a level or in a pause does not count
// towards the 300 seconds.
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

// The expected cap is the base amount plus the strength of each standing storage: a base of 100
// with buildings of 50 and 30 gives 180.
void CurrencyStorage_FixUp::CheckCoinStorageForType(CategoryID storageBuildingCategory, CurrencyID currencyID) {
    int expected = Globals::CurrencyBaseStorageAmounts.Get(currencyID);
    for (const Ref<DrawnObject>& building : DrawnObject::GetDrawnObjectsByCategoryID(storageBuildingCategory)) {
        // Empty references and buildings that fail Verify add nothing.
        if (building && building->Verify())
            expected += static_cast<int>(building->Strength());
    }
    if (const int cap = Currencies::GetCurrencyCaps(currencyID); cap != expected)
        Log::Info(Concat(currencyID, " storage check. Have: ", cap, " [should have: ", expected, "]"));
    // A cap raised here is held as any other, and asks for its save.
    const int before = Currencies::GetBaseCurrencyCaps(currencyID);
    // The base cap is read before and after this call, so a save is asked for only when it really
    // changed.
    Currencies::MakeSureCapIsAtLeast(currencyID, expected);
    if (Currencies::GetBaseCurrencyCaps(currencyID) != before)
        SaveSet::Request();
}
