/*
 * Rebuilds the shared table of mists from "Main_Mists", keyed by UID; rows without a UID are left
 * out.
 */
#include "game/world/fog/MainMistsDefinition.h"

#include "game/core/config/ConfigService.h"
#include "game/core/data/ConfigRow.h"

void MainMistsDefinition::LoadMainMistsDefinition() {
    Definitions.clear();
    for (const ConfigRow& row : ConfigService::GetTable("Main_Mists")) {
        const auto mist = MakeShared<MainMistsDefinition>();
        mist->UID = row.GetString("UID");
        if (mist->UID.empty())
            continue;
        // "12,-3" gives (12, -3) and "12" gives (12, 0). When the first number can't be parsed,
        // the position keeps its default.
        const std::vector<std::string> position = Text::Split(row.GetString("Position"), ',');
        if (const std::optional<int> x = Parse::Int(position.front()))
            mist->Position = {*x, Parse::Int(Lists::At(position, 1)).value_or(0)};
        mist->MistMana = row.GetInt("MistMana");
        Definitions.Add(mist->UID, mist);
    }
}
