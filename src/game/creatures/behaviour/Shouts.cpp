#include "game/creatures/behaviour/Shouts.h"

#include "game/app/config/ConfigService.h"
#include "game/core/data/ConfigRow.h"
#include "game/hud/effects/FloatingText.h"
#include "game/ui/text/GuiManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/globals/Globals.h"
#include "game/world/objects/DrawnObject.h"

void Shouts::LoadShouts() {
    ShoutSets.clear();
    for (const ConfigRow& row : ConfigService::GetTable(k_DataResourceFileName))
        if (!row.GetString("Category").empty())
            AddShout(row);
}

void Shouts::AddShout(const ConfigRow& row) {
    const auto category = EnumParse<ShoutCategoryID>(row.GetString("Category"));
    if (!category)
        throw Error("Shouts: there is no category " + row.GetString("Category"));
    ShoutSets[*category].push_back(row.GetString("Loc Key"));
}

std::string Shouts::GetShout(ShoutCategoryID category) {
    if (const auto* lines = ShoutSets.Find(category))
        return '"' + ScriptLocalization::Get(Globals::DecorRandomElement(*lines)) + '"';
    GuiManager::ErrorMessage("No shout exists of category: " + EnumName(category));
    return "";
}

void Shouts::Shout(ShoutCategoryID category, ShoutPrefabID style, Ref<DrawnObject> speaker) {
    if (const std::string line = GetShout(category); !line.empty())
        Shout(line, style, speaker);
}

void Shouts::Shout(const std::string& text, ShoutPrefabID style, Ref<DrawnObject> speaker) {
    FloatingText::CreateOverheadSpeech(text, EnumName(style), speaker->PositionTopCenter(),
                                       speaker->LocalPositionAnimTarget());
}
