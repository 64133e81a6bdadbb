/*
 * Fills the static table of loot lists from the joined sheets, one list for each row with an ID,
 * after clearing what was there. Item and count pairs are read up to the fifth or the first
 * missing item column.
 */
#include "game/world/loot/LootListDefinition.h"

#include "game/core/data/ConfigRow.h"
#include "game/world/definitions/Sheets.h"

void LootListDefinition::LoadPredefinedBundles() {
    constexpr int kMaxItems = 5;
    Definitions.Clear();
    for (const ConfigRow& row : Sheets::Join(k_DataResourceFileNames)) {
        const std::string id = row.GetString("List ID");
        if (id.empty())
            continue;
        const auto list = MakeShared<LootListDefinition>();
        for (int number = 1; number <= kMaxItems && row.ContainsKey(Concat("Item ", number)); ++number)
            list->Items.push_back({row.GetString(Concat("Item ", number)), row.GetInt(Concat("Count ", number), 1)});
        Definitions.Add(id, list);
    }
}
