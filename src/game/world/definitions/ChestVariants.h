#pragma once

#include "game/world/definitions/CategoryID.h"

class ConfigRow;
class LootListDefinition;
class MatchObjectDefinition;
class OnTapBehaviorDefinition;
class PrefabRef;

// The objects that belong to one egg: its nest, its egg chest and its nest vault.
class EggNestChestSet {
public:
    EggNestChestSet(const std::string& eggPrefabName, const ConfigRow& row);

    // Empty when the name is missing or does not resolve.
    std::string EggPrefab() const;
    std::string NestPrefab() const;
    std::string EggChestPrefab() const;
    std::string NestVaultPrefab() const;
    bool NullNest() const { return NestPrefab().empty(); }
    bool NullChest() const { return EggChestPrefab().empty(); }
    bool NullVault() const { return NestVaultPrefab().empty(); }

    std::string EggPrefabName;
    std::string NestPrefabName;
    std::string EggChestPrefabName;
    std::string NestVaultPrefabName;

private:
    Shared<PrefabRef> _eggPrefabRef;
    Shared<PrefabRef> _nestPrefabRef;
    Shared<PrefabRef> _eggChestPrefabRef;
    Shared<PrefabRef> _nestVaultPrefabRef;
};

// Finds the alternative loot list of a chest, for trials of richer chest contents.
class EnhancedChestValueAB {
public:
    // No trial is running, so every definition keeps its loot.
    static void TryToEnhanceLootFor(const Shared<MatchObjectDefinition>&, const Shared<OnTapBehaviorDefinition>&) {}
    static Shared<LootListDefinition> GetEnhancedLootListFor(const Shared<MatchObjectDefinition>& chestDef);
    static CategoryID GetChestType(const Shared<MatchObjectDefinition>& chestDef);
    static std::string GetLootListTypeStringForChestCategory(CategoryID chestCategory);
};
