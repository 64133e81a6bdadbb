/*
 * Turns the rows of the combo sheets into recipes kept by input name, and rolls what a match
 * yields. LoadRecipes builds one MatchRecipe per row that names an input; its constructor gathers
 * the default output and the chance outputs. GetPrefabsOfOutputs then decides whether a chance
 * output is drawn, and asks each chosen MatchOutput for a name. An output finds out only when
 * asked whether its name is a prefab or a loot table, so recipes can be built before loot tables
 * can be looked up.
 */
#include "game/world/definitions/MatchRecipe.h"

#include "game/core/assets/PrefabDB.h"
#include "game/core/data/ConfigRow.h"
#include "game/core/debug/DebugSystem.h"
#include "game/core/random/RangeI.h"
#include "game/core/random/WeightedList.h"
#include "game/ui/text/GuiManager.h"
#include "game/world/definitions/CategoryID.h"
#include "game/world/definitions/Sheets.h"
#include "game/world/globals/Globals.h"

namespace {

// Highest number tried in the "Chance Item", "Weight" and "Drop Count" columns.
constexpr int kMaxChanceOutputs = 4;

} // namespace

MatchOutput::MatchOutput(std::string outputPrefabName, RangeI dropAmountRange)
    : m_outputPrefabName(std::move(outputPrefabName)), m_dropAmountRange(dropAmountRange) {}

std::string MatchOutput::GetOutput() {
    // A prefab wins over a loot table of the same name.
    if (PrefabDB::PrefabDefinitionExists(m_outputPrefabName))
        return m_outputPrefabName;
    // A found table is kept for later calls, while a failed lookup is tried again on the next one.
    if (!m_lootTableOutput)
        m_lootTableOutput = Globals::TryGetLoot(m_outputPrefabName);
    if (m_lootTableOutput)
        return m_lootTableOutput->DropPrefab();
    GuiManager::ErrorMessage("Croikey! There's a MatchOutput with no actual output defined!");
    return {};
}

// The default output is created even if its column is blank, so the other methods use
// m_defaultOutput without a null check.
MatchRecipe::MatchRecipe(const ConfigRow& row)
    : m_inputPrefabName(row.GetString("Match Input Item")),
      m_defaultOutput(MakeShared<MatchOutput>(row.GetString("Default Output"), RangeI(1, 1))),
      m_defaultDropsEvenIfChanceDrops(row.GetBool("Also Drop Default Even if Chance Drops")),
      m_chanceOfAChanceDrop(row.GetFloat("Chance of a Chance Drop")) {
    if (row.ContainsKey("Voriv Category"))
        m_inputCategory = Globals::GetEnumValue<CategoryID>(row.GetString("Voriv Category"));
    // Reading stops at the first blank item: with items in columns 1 and 3 but not 2, only the
    // first is loaded.
    for (int number = 1; number <= kMaxChanceOutputs; ++number) {
        if (!TryAddChanceItem(row, ToText(number)))
            break;
    }
}

void MatchRecipe::LoadRecipes() {
    // Emptied before the sheets are joined, so a failed join leaves no recipes rather than those
    // of the last load.
    MatchRecipes.Clear();
    for (const ConfigRow& row : Sheets::Join(k_ComboDataResourceFileNames)) {
        const std::string input = row.GetString("Match Input Item");
        if (!input.empty())
            MatchRecipes.Add(input, MakeShared<MatchRecipe>(row));
    }
}

void MatchRecipe::CleanUp() {
    // Only the registry lets go here; a recipe that something else still shares stays alive.
    MatchRecipes.Clear();
}

bool MatchRecipe::TryAddChanceItem(const ConfigRow& row, const std::string& chanceIndexAppend) {
    const std::string item = row.GetString("Chance Item " + chanceIndexAppend);
    if (item.empty())
        return false;
    const std::string weight = row.GetString("Weight " + chanceIndexAppend);
    const std::string count = row.GetString("Drop Count " + chanceIndexAppend);
    // A blank weight counts as 1 and a blank count as exactly one drop, so an item name alone
    // makes a valid entry.
    AddChanceOutput(item, weight.empty() ? 1 : Parse::FloatOrThrow(weight),
                    count.empty() ? RangeI(1, 1) : RangeI(count));
    return true;
}

void MatchRecipe::AddChanceOutput(const std::string& chanceItemName, float weight, RangeI dropCountRange) {
    // The list is created with its first entry, so a null list means that the recipe has no chance
    // outputs.
    if (!m_additionalChanceOutputs)
        m_additionalChanceOutputs = MakeShared<WeightedList<Shared<MatchOutput>>>();
    m_additionalChanceOutputs->Add(MakeShared<MatchOutput>(chanceItemName, dropCountRange), weight);
    if (DebugSystem::LogRecipes)
        Log::Info(Format("-------Adding Recipe Output: [{0}] -> {1}% chance of [{2}] x {3}", m_inputPrefabName,
                         Math::ToInt(weight * 100), chanceItemName, dropCountRange));
}

std::vector<std::string> MatchRecipe::GetPrefabsOfOutputs() {
    Shared<MatchOutput> drawn;
    // First a roll on whether there is a chance drop at all, then a weighted draw of one entry.
    // The weights only share out the successes of the first roll.
    if (m_additionalChanceOutputs && Globals::Chance(m_chanceOfAChanceDrop))
        drawn = m_additionalChanceOutputs->GetRandomElementWeighted();

    std::vector<std::string> outputs;
    // The default is left out only when something was drawn and the flag is off. With a drawn
    // count of 2, the list is default, drawn, drawn with the flag on, and drawn, drawn with it
    // off.
    if (!drawn || m_defaultDropsEvenIfChanceDrops)
        outputs.push_back(m_defaultOutput->GetOutput());
    // GetOutput runs once per copy, so a loot table is rolled anew each time and one draw can give
    // different objects.
    for (int left = drawn ? drawn->m_dropAmountRange.Random() : 0; left > 0; --left)
        outputs.push_back(drawn->GetOutput());
    // Reached when the drawn count came out as 0 and the default had been left out.
    if (outputs.empty()) {
        GuiManager::ErrorMessage("Outputs list for matching [" + m_inputPrefabName +
                                 "] is empty! Returning default item.");
        outputs.push_back(m_defaultOutput->GetOutput());
    }
    return outputs;
}
