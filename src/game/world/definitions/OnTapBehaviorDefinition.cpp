/*
 * Reads the tap columns of an object's row and carries out a tap on such an object.
 * ActivateTapBehavior either opens a purchase dialog, when the object must be paid for first, or
 * spends a tap and hands over to the object's Component_OnTapBehavior. Loot tables are held as
 * references and resolved when a getter is called, so a definition can be built without the tables
 * themselves.
 */
#include "game/world/definitions/OnTapBehaviorDefinition.h"

#include "game/core/assets/PrefabRef.h"
#include "game/core/data/ConfigRow.h"
#include "game/core/data/CurrencyID.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/GuiManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/definitions/CategoryID.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/loot/LootListDefinition.h"
#include "game/world/loot/LootTable.h"
#include "game/world/objects/DrawnObject.h"

OnTapBehaviorDefinition::OnTapBehaviorDefinition(const ConfigRow& row) {
    _createOnTapRef = LootTableRef::FromColumn(row, "TapCreate");
    // The count and the orb flag mean something only with a table to create from; without one they
    // keep their defaults of 0 and false.
    if (_createOnTapRef) {
        CreationCount_Range = RangeI(row.GetString("TapCreationCount", "0"));
        UseLootOrb = row.GetBool("IsTapUseLoot");
    }
    // Unlike the table references around it, this list is looked up at once, so the loot lists
    // have to be loaded before any definition is built.
    BonusLootList = LootListDefinition::Definitions.Get(row.GetString("OT: Bonus List"));
    _bonusLootRef = LootTableRef::FromColumn(row, "OT: Bonus Loot");
    if (_bonusLootRef)
        BonusLootCount_Range = RangeI(row.GetString("OT: Bonus Loot Count", "0"));
    _bonusLoot_2Ref = LootTableRef::FromColumn(row, "OT: BL2");
    if (_bonusLoot_2Ref) {
        BonusLoot_2_CountRange = RangeI(row.GetString("OT: BL2 Count", "0"));
        // Without a chance column the second bonus has a chance of 1.
        BonusLoot_2_Chance = row.GetFloat("OT: BL2 Chance", 1);
    }

    DieOnTap = row.GetBool("IsTapDie");
    ShrinkOnTap = row.GetBool("IsTapShrink");
    OnTapGemCost = row.GetInt("TapGemCost");
    Event_CustomTapFunction = Component_OnTapBehavior::FindTapFunction(row.GetString("TapCustomFunc"));
    _audioClipRef = AudioClipRef(row.GetString("TapAudio"));
    // Left null without the column; OnTapParticles turns that into an empty name.
    if (row.ContainsKey("TapParticle"))
        _onTapParticlesRef = MakeShared<PrefabRef>(row.GetString("TapParticle"));

    // The flag records that the column is there, while a missing column leaves the seconds at -1,
    // the member's own default passed as the fallback.
    Has_AutoTap = row.ContainsKey("Auto Tap After Num Seconds");
    AutoTap_Seconds = row.GetFloat("Auto Tap After Num Seconds", AutoTap_Seconds);
    if (row.ContainsKey("TapRechargeSeconds")) {
        RechargeTapEveryNSeconds = row.GetFloat("TapRechargeSeconds");
        // A recharge time of 30 turns recharging on. A time of 0 or less is reported and leaves it
        // off, though RechargeTapEveryNSeconds keeps the number read.
        RechargesTaps = RechargeTapEveryNSeconds > 0;
        if (!RechargesTaps)
            GuiManager::ErrorMessage(Concat("Found an invalid On Tap Recharge Time: ", RechargeTapEveryNSeconds));
    }
}

Shared<OnTapBehaviorDefinition> OnTapBehaviorDefinition::CreateIfHasBehaviors(const ConfigRow& row) {
    static constexpr std::array kTapColumns{"TapCreate", "IsTapDie", "OTapParticle", "TapCustomFunc", "TapAudio"};
    if (!Lists::Any(kTapColumns, [&](const char* column) { return row.ContainsKey(column); }))
        return {};
    return MakeShared<OnTapBehaviorDefinition>(row);
}

// The checks run in a fixed order: a null object is ignored, a payment that is due comes before
// the tap count is looked at, and an object with no taps left does nothing.
void OnTapBehaviorDefinition::ActivateTapBehavior(Ref<DrawnObject> objectTapped) const {
    if (!objectTapped)
        return;
    if (objectTapped->OnTapRequiresPayment()) {
        TryCollectTapPayment(objectTapped);
        // Asking for payment uses up no tap and runs no tap behavior.
        return;
    }
    if (!objectTapped->HasTapsAvailable())
        return;

    const Ref<Component_OnTapBehavior> component = objectTapped->Object()->GetOrAddComponent<Component_OnTapBehavior>();
    // Objects with infinite taps, and those that a feature takes for itself, keep their count but
    // still reach Tap() below.
    if (!objectTapped->Definition->InfiniteTaps &&
        !Component_OnTapBehavior::TakenByItsFeature(objectTapped->GetPrefabName(), objectTapped)) {
        --objectTapped->m_tapsLeft;
        // The scale is refreshed after the count has dropped, so it can follow the new number.
        objectTapped->RefreshShrinkScaleFromTapOrHarvest();
    }
    // Runs last, so the behavior sees the count after this tap: an object that had 3 taps left
    // shows 2 by now.
    component->Tap();
}

bool OnTapBehaviorDefinition::IsACurrencyPickup() const {
    using Tap = Component_OnTapBehavior;
    constexpr TapFunction kPickups[] = {&Tap::CustomCall_EmblemTapped, &Tap::CustomCall_StoneTapped,
                                        &Tap::CustomCall_PremiumTapped, &Tap::CustomCall_EnergyTapped};
    // The answer depends on the tap function alone, compared by pointer. A definition without a
    // custom function matches none of the four.
    return std::ranges::find(kPickups, Event_CustomTapFunction) != std::end(kPickups);
}

// Only opens the dialog; the unlocking itself is left to TapPaymentConfirmed, bound to this object
// as the callback. The object must not be null, as it is used without a check.
void OnTapBehaviorDefinition::TryCollectTapPayment(Ref<DrawnObject> objectTapped) const {
    // Despite the variable's name, this is the definition of whatever object was tapped, treasure
    // chest or not.
    const Shared<MatchObjectDefinition>& chest = objectTapped->Definition;
    // The category picks the kind of ad reward that the dialog is given: a lower opening cost for
    // treasure chests, the wait kind for everything else.
    const ADRewardType adReward = objectTapped->HasCategory(CategoryID::TreasureChests)
                                      ? ADRewardType::ReduceOpenChestCost
                                      : ADRewardType::WaitForSet;
    UIManager::Instance()->OpenUIPanel(
        ModalDialogDefinition::Presets::PurchaseConfirmation(
            ScriptLocalization::Get("Script/UnlockAsk"),
            Text::Replace(ScriptLocalization::Get("Script/Dialog_ConfirmUnlock_Body"), "{0}", chest->Name()),
            CurrencyID::Premium, OnTapGemCost, true, chest, true, Bind(objectTapped, &DrawnObject::TapPaymentConfirmed),
            {}, true, adReward, objectTapped->m_guidString),
        UIShowLayer::Normal);
}

Shared<LootTable> OnTapBehaviorDefinition::CreateOnTap() const {
    // Resolved on each call rather than stored, and likewise for both bonus tables below.
    return LootTableRef::Resolve(_createOnTapRef);
}

std::string OnTapBehaviorDefinition::OnTapParticles() const {
    return _onTapParticlesRef ? _onTapParticlesRef->Prefab() : "";
}

Shared<LootTable> OnTapBehaviorDefinition::BonusLoot() const {
    return LootTableRef::Resolve(_bonusLootRef);
}

Shared<LootTable> OnTapBehaviorDefinition::BonusLoot_2() const {
    return LootTableRef::Resolve(_bonusLoot_2Ref);
}
