#pragma once

#include "game/core/collections/UberDictionary.h"
#include "game/core/random/RangeI.h"
#include "game/core/random/WeightedList.h"
#include "game/world/definitions/CategoryID.h"

class ConfigRow;
class LootTable;

// One result of a recipe: an object, or a loot table that is rolled on each use.
class MatchOutput {
public:
    MatchOutput(std::string outputPrefabName, RangeI dropAmountRange);

    const std::string& GetOutputName() const { return m_outputPrefabName; }
    // Empty when the output resolves to nothing.
    std::string GetOutput();

    std::string m_outputPrefabName;
    RangeI m_dropAmountRange;

private:
    Shared<LootTable> m_lootTableOutput;
};

// What a merge of one object type produces: a default output and up to four weighted chance outputs.
class MatchRecipe {
public:
    static constexpr std::array<const char*, 2> k_ComboDataResourceFileNames{"Combos", "Combos_Event"};

    explicit MatchRecipe(const ConfigRow& row);

    static void LoadRecipes();
    // Once the definitions are loaded, recipes are reached only through them.
    static void CleanUp();

    bool TryAddChanceItem(const ConfigRow& row, const std::string& chanceIndexAppend);
    void AddChanceOutput(const std::string& chanceItemName, float weight, RangeI dropCountRange);
    std::vector<std::string> GetPrefabsOfOutputs();
    bool HasInputCategory() const { return m_inputCategory != CategoryID::NONE; }

    static inline UberDictionary<std::string, Shared<MatchRecipe>> MatchRecipes{"MatchRecipes", "MatchRecipe"};

    std::string m_inputPrefabName;
    Shared<MatchOutput> m_defaultOutput;
    bool m_defaultDropsEvenIfChanceDrops = false;
    float m_chanceOfAChanceDrop = 0;
    Shared<WeightedList<Shared<MatchOutput>>> m_additionalChanceOutputs;
    CategoryID m_inputCategory = CategoryID::NONE;
};
