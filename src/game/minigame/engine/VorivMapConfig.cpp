/*
 * Turns the JSON text of a level layout into a board of cells and starting items, and registers it
 * by level name. Two entry points take differently wrapped texts and share ReadLayout, which reads
 * the head of the layout and passes each entry of its map to ReadCell. Faults inside a layout are
 * thrown, and the entry points turn them into false, so a broken layout is not registered.
 */
#include "game/minigame/engine/VorivMapConfig.h"

#include "game/minigame/engine/CustomJSON.h"

namespace MiniGame::VorivTwo {

namespace {

std::string CellTextOf(const Json& value) {
    return CustomJSONObject(value).ToString();
}

} // namespace

void VorivMapConfig::ReadCell(const Json& cell, VorivMapConfig& config) {
    const Json& x = cell["X"].IsNull() ? cell["PositionX"] : cell["X"];
    const Json& y = cell["Y"].IsNull() ? cell["PositionY"] : cell["Y"];
    if (x.IsNull() || y.IsNull())
        throw Error("A cell of the layout has no position");
    const std::string xText = CellTextOf(x);
    const std::string yText = CellTextOf(y);
    // A position that is present but blank skips the cell silently, whereas a missing one above
    // rejects the whole layout.
    if (xText.empty() || yText.empty())
        return;
    const std::optional<int> column = Parse::Int(xText);
    const std::optional<int> row = Parse::Int(yText);
    // One unreadable coordinate moves the whole cell to the origin: "3" and "a" give 0,0, not 3,0.
    const VorivGridPos pos = column && row ? VorivGridPos{*column, *row} : VorivGridPos{0, 0};
    const std::string prefab = cell["Prefab"].IsNull() ? "" : CellTextOf(cell["Prefab"]);
    const bool locked = !cell["Lock"].IsNull() && CellTextOf(cell["Lock"]) == "x";
    const bool inBox = !cell["InBox"].IsNull() && CellTextOf(cell["InBox"]) == "x";
    const int limit = cell["Limit"].IsNull() ? 0 : Parse::Int(CellTextOf(cell["Limit"])).value_or(0);
    if (!config.gridDataDict.TryAdd(pos, MakeShared<VorivGridData>(VorivGridData{pos})))
        throw Error(Format("Two cells of the layout stand at {0},{1}", pos.x, pos.y));
    // A cell without a prefab is still part of the board, so it is added to the grid before this
    // return and merely has no item.
    if (prefab.empty())
        return;
    const Shared<VorivItemConfig> item = VorivItemConfig::Find(prefab);
    if (!item) {
        Log::Error("VorivObjectConfig表中没找到prefabName！" + prefab);
        throw Error("The layout names an unknown item " + prefab);
    }
    config.itemDataDict.Set(pos, VorivItemData::CreateFromLayout(item, pos, locked, inBox, limit));
}

void VorivMapConfig::ReadLayout(const Json& layout, VorivMapConfig& config, bool plainGridCounts) {
    if (layout["LevelName"].IsNull())
        throw Error("The layout has no LevelName");
    config.levelName = CellTextOf(layout["LevelName"]);
    if (layout["LevelType"].IsNull())
        throw Error("The layout has no LevelType");
    // A type name that the enum does not know leaves levelType at none and does not reject the
    // layout.
    if (const auto type = EnumParse<VorivLevelType>(CellTextOf(layout["LevelType"])))
        config.levelType = *type;
    for (const auto& [key, field] : {std::pair{"GridX", &config.gridXCount}, std::pair{"GridY", &config.gridYCount}}) {
        const Json& value = layout[key];
        if (value.IsNull())
            continue;
        *field = plainGridCounts ? value.AsInt() : CustomJSONObject(value).i();
    }
    if (const Json& map = layout["Map"]; !map.IsNull())
        for (const Json& cell : map.Items())
            ReadCell(cell, config);
}

bool VorivMapConfig::TryParseMapConfig(const std::string& json, Shared<VorivMapConfig>& mapDef) {
    mapDef = MakeShared<VorivMapConfig>();
    const CustomJSONObject document = json.empty() ? CustomJSONObject() : CustomJSON::Deserialize(json, true);
    if (document.isNull())
        throw Error("The layout is empty or unreadable");
    // The layout is the value under the single key of the outer object. That key is not read; the
    // layout is registered under its own LevelName, and a later one of the same name replaces it.
    if (!document.isDict() || document.count() != 1)
        return false;
    try {
        ReadLayout(document.dict()[0].second, *mapDef, false);
        TotalDefinitionsDict.Set(mapDef->levelName, mapDef);
        return true;
    } catch (const std::exception&) {
        // ReadLayout may have filled part of the object before it threw, so the caller gets a
        // fresh, empty one.
        mapDef = MakeShared<VorivMapConfig>();
        return false;
    }
}

bool VorivMapConfig::TryAddMapConfig(const std::string& json, Shared<VorivMapConfig>& mapDef) {
    mapDef = nullptr;
    try {
        auto config = MakeShared<VorivMapConfig>();
        ReadLayout(Json::Parse(json), *config, true);
        TotalDefinitionsDict.Set(config->levelName, config);
        mapDef = config;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace MiniGame::VorivTwo
