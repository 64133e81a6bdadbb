/*
 * Resolves the prefabs that belong to one egg, and finds the alternative loot list of a chest. For
 * the list, a name is built from the chest's categories and tier, given the letter B and looked up
 * among the loot list definitions. A failure in either step is reported and gives a null list.
 */
#include "game/world/definitions/ChestVariants.h"

#include "game/core/assets/PrefabRef.h"
#include "game/core/data/ConfigRow.h"
#include "game/ui/text/GuiManager.h"
#include "game/world/definitions/CategoryID.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/loot/LootListDefinition.h"

namespace {

// A null reference stands for an empty name, and ResolvedName turns it back into an empty string.
Shared<PrefabRef> RefUnlessEmpty(const std::string& name) {
    return name.empty() ? nullptr : MakeShared<PrefabRef>(name);
}

std::string ResolvedName(const Shared<PrefabRef>& ref) {
    return ref ? ref->Prefab() : "";
}

// Without the variant's letter; empty when the chest has no tier or type.
std::string EnhancedListStem(const Shared<MatchObjectDefinition>& chestDef) {
    // Super and mega nests have one list for all tiers, so they are handled before the tier is
    // read.
    if (chestDef->HasCategory(CategoryID::Chest_SuperNest))
        return "List_DropAB_SuperNest_";
    if (chestDef->HasCategory(CategoryID::Chest_MegaNest))
        return "List_DropAB_MegaNest_";
    const int tier = Math::ToInt(chestDef->Strength);
    const std::string type =
        EnhancedChestValueAB::GetLootListTypeStringForChestCategory(EnhancedChestValueAB::GetChestType(chestDef));
    // A Chest_Red of strength 3 gives "List_DropAB_T3_Red_".
    if (tier != 0 && !type.empty())
        return Format("List_DropAB_T{0}_{1}_", tier, type);
    GuiManager::ErrorMessage(
        Format("Trying to build a loot list string, but there was a failure parsing the chest tier ({0}) or type ({1})",
               tier, type));
    return {};
}

} // namespace

// The references are built from the name members, which works because those are declared first and
// so initialized first. The egg's reference is made even for an empty name, unlike the other
// three.
EggNestChestSet::EggNestChestSet(const std::string& eggPrefabName, const ConfigRow& row)
    : EggPrefabName(eggPrefabName),
      NestPrefabName(row.GetString("Nest")),
      EggChestPrefabName(row.GetString("Chest")),
      NestVaultPrefabName(row.GetString("Vault")),
      _eggPrefabRef(MakeShared<PrefabRef>(eggPrefabName)),
      _nestPrefabRef(RefUnlessEmpty(NestPrefabName)),
      _eggChestPrefabRef(RefUnlessEmpty(EggChestPrefabName)),
      _nestVaultPrefabRef(RefUnlessEmpty(NestVaultPrefabName)) {}

std::string EggNestChestSet::EggPrefab() const {
    return ResolvedName(_eggPrefabRef);
}

std::string EggNestChestSet::NestPrefab() const {
    return ResolvedName(_nestPrefabRef);
}

std::string EggNestChestSet::EggChestPrefab() const {
    return ResolvedName(_eggChestPrefabRef);
}

std::string EggNestChestSet::NestVaultPrefab() const {
    return ResolvedName(_nestVaultPrefabRef);
}

Shared<LootListDefinition> EnhancedChestValueAB::GetEnhancedLootListFor(const Shared<MatchObjectDefinition>& chestDef) {
    const std::string stem = EnhancedListStem(chestDef);
    // EnhancedListStem has already reported the failure.
    if (stem.empty())
        return {};
    const std::string name = stem + "B";
    const Shared<LootListDefinition> list = LootListDefinition::Definitions.Get(name);
    if (!list)
        GuiManager::ErrorMessage(
            "Trying to find a loot list for Locked Chest Enhanced Value AB test, but it wasn't there. LootListID: " +
            name);
    return list;
}

CategoryID EnhancedChestValueAB::GetChestType(const Shared<MatchObjectDefinition>& chestDef) {
    using enum CategoryID;
    // The order decides for a chest in several of these categories: the first match wins.
    for (const CategoryID type :
         {Chest_Red, Chest_Nature, Chest_Crystal, Chest_Purple, Chest_SuperNest, Chest_MegaNest}) {
        if (chestDef->HasCategory(type))
            return type;
    }
    return NONE;
}

// Chest_Purple becomes "Purple". NONE lacks the prefix, so it is reported and gives an empty
// string, which makes EnhancedListStem fail as well.
std::string EnhancedChestValueAB::GetLootListTypeStringForChestCategory(CategoryID chestCategory) {
    const std::string name = EnumName(chestCategory);
    if (Text::Contains(name, "Chest_"))
        return Text::Replace(name, "Chest_", "");
    GuiManager::ErrorMessage("Trying to get loot list string for chest with category: " + name + " but failed.");
    return {};
}
