#pragma once

#include "game/core/random/RangeI.h"
#include "game/presentation/audio/AudioClipRef.h"
#include "game/world/taps/Component_OnTapBehavior.h"

class ConfigRow;
class DrawnObject;
class LootListDefinition;
class LootTable;
class LootTableRef;
class PrefabRef;

// What a tap does to objects of one type: the tap columns of its row.
class OnTapBehaviorDefinition {
public:
    using TapFunction = Component_OnTapBehavior::TapFunction;

    explicit OnTapBehaviorDefinition(const ConfigRow& row);

    // Null for a row without tap columns.
    static Shared<OnTapBehaviorDefinition> CreateIfHasBehaviors(const ConfigRow& row);

    void ActivateTapBehavior(Ref<DrawnObject> objectTapped) const;
    // Whether a tap takes the object to a currency's bar: a coin, stone, gem or energy lying on the board.
    bool IsACurrencyPickup() const;
    void TryCollectTapPayment(Ref<DrawnObject> objectTapped) const;

    bool HasOnTapGemCost() const { return OnTapGemCost > 0; }
    Shared<LootTable> CreateOnTap() const;
    const Shared<LootTableRef>& CreateOnTapRef() const { return _createOnTapRef; }
    std::string OnTapParticles() const;
    ::AudioClip AudioClip() const { return _audioClipRef.AudioClip(); }
    Shared<LootTable> BonusLoot() const;
    Shared<LootTable> BonusLoot_2() const;

    int OnTapGemCost = 0;
    RangeI CreationCount_Range{0, 0};
    bool ShrinkOnTap = false;
    bool DieOnTap = false;
    bool UseLootOrb = false;
    TapFunction Event_CustomTapFunction = nullptr;
    bool Has_AutoTap = false;
    float AutoTap_Seconds = -1;
    bool RechargesTaps = false;
    float RechargeTapEveryNSeconds = 0;
    Shared<LootListDefinition> BonusLootList;
    RangeI BonusLootCount_Range{0, 0};
    RangeI BonusLoot_2_CountRange{0, 0};
    float BonusLoot_2_Chance = 1;

    Shared<LootTableRef> _createOnTapRef;
    Shared<LootTableRef> _bonusLootRef;
    Shared<LootTableRef> _bonusLoot_2Ref;
    Shared<PrefabRef> _onTapParticlesRef;
    AudioClipRef _audioClipRef;
};
