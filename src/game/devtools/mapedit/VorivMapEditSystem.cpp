/*
 * Holds one map as its size plus the cells that differ from the default, and turns it into JSON
 * text and a file. CreateMap resets this model and EditCurrentMap refills it from a played map;
 * SaveEditMap writes what LayoutText makes of it. LoadMap goes from the file to map data and
 * leaves the model alone. Saving and loading both take their path from FileOf, so a level name
 * refused there can do neither.
 */
#include "game/devtools/mapedit/VorivMapEditSystem.h"

#include "base/Files.h"
#include "game/core/patterns/Singleton.h"
#include "game/minigame/engine/VorivMapConfig.h"
#include "game/minigame/engine/VorivMapData.h"
#include "game/persistence/stores/StoreGate.h"

namespace MiniGame::VorivTwo {

VorivMapEditSystem& VorivMapEditSystem::Instance() {
    return WorldInstance<VorivMapEditSystem>();
}

// Stores name and size unchecked: ClickCreate tests typed input beforehand, and FileOf tests the
// name again on saving.
void VorivMapEditSystem::CreateMap(const std::string& levelName, const std::string& levelType, VorivGridPos size) {
    LevelName = levelName;
    LevelType = levelType;
    GridXY = size;
    GridDataDict.Clear();
}

void VorivMapEditSystem::EditCurrentMap(const Shared<VorivMapData>& mapData) {
    if (!mapData)
        return;
    CreateMap(mapData->LevelName, EnumName(mapData->LevelType), {mapData->GridXCount, mapData->GridYCount});
    for (int y = 1; y <= GridXY.y; ++y) {
        for (int x = 1; x <= GridXY.x; ++x) {
            const VorivGridPos pos{x, y};
            auto cell = MakeShared<VorivMapEditGridData>(VorivMapEditGridData{.gridID = pos});
            cell->active = mapData->GridDataDic.ContainsKey(pos);
            if (const Shared<VorivItemData>* item = mapData->ItemDataDic.Find(pos)) {
                cell->prefabName = (*item)->PrefabName;
                cell->locked = (*item)->Locked;
                cell->inBox = (*item)->InBox;
                cell->openBoxLimit = (*item)->OpenBoxLimit;
            }
            // A bare active cell is the default and is not stored. With an item at (1,1), a gap at
            // (2,1) and nothing on (3,1), only the first two are kept.
            if (!cell->active || !cell->prefabName.empty())
                GridDataDict.Set(pos, cell);
        }
    }
}

std::string VorivMapEditSystem::LayoutText() const {
    Json cells = Json::Array();
    for (int y = 1; y <= GridXY.y; ++y) {
        for (int x = 1; x <= GridXY.x; ++x) {
            const Shared<VorivMapEditGridData>* edited = GridDataDict.Find({x, y});
            // A gap is written by leaving the cell out, while an unedited cell is written with its
            // place alone: if (1,1) is off and (2,1) untouched, the map lists only X 2, Y 1.
            if (edited && !(*edited)->active)
                continue;
            Json cell = Json::Object({{"X", x}, {"Y", y}});
            if (edited && !(*edited)->prefabName.empty()) {
                const VorivMapEditGridData& data = **edited;
                cell.Set("Prefab", data.prefabName);
                if (data.locked)
                    cell.Set("Lock", "x");
                if (data.inBox)
                    cell.Set("InBox", "x");
                if (data.openBoxLimit != 0)
                    cell.Set("Limit", data.openBoxLimit);
            }
            cells.Push(std::move(cell));
        }
    }
    const Json layout = Json::Object({{"LevelName", LevelName},
                                      {"LevelType", LevelType},
                                      {"GridX", GridXY.x},
                                      {"GridY", GridXY.y},
                                      {"Map", std::move(cells)}});
    return Json::Object({{"Layout", layout}}).Dump(1);
}

bool VorivMapEditSystem::IsPlainLevelName(const std::string& levelName) {
    // The empty name needs its own test, as all_of is true for it. The cast is needed because
    // isalnum is undefined for negative char values.
    return !levelName.empty() && std::ranges::all_of(levelName, [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    });
}

std::optional<std::filesystem::path> VorivMapEditSystem::FileOf(const std::string& levelName) const {
    if (!IsPlainLevelName(levelName))
        return std::nullopt;
    return Application::DataFolder() / configPath / (levelName + ".json");
}

// A failed write gives empty text too. Success never does, since the text holds at least the
// Layout object, so callers can test for emptiness.
std::string VorivMapEditSystem::SaveEditMap() {
    const std::optional<std::filesystem::path> file = FileOf(LevelName);
    if (!file) {
        Log::Warning(Concat("[VorivMapEdit] no file can be named after the level \"", LevelName, "\""));
        return "";
    }
    const std::string text = LayoutText();
    if (!StoreGate::Files::Write(*file, text)) {
        Log::Warning(Concat("[VorivMapEdit] cannot write ", file->string()));
        return "";
    }
    return text;
}

// A null map leaves the temporary editor without a name, so nothing is written and the result is
// empty.
std::string VorivMapEditSystem::SaveCurrentMap(const Shared<VorivMapData>& mapData) {
    VorivMapEditSystem played;
    played.EditCurrentMap(mapData);
    return played.SaveEditMap();
}

Shared<VorivMapData> VorivMapEditSystem::LoadMap() {
    const std::optional<std::filesystem::path> file = FileOf(LevelName);
    const std::optional<std::string> text = file ? Files::Read(*file) : std::nullopt;
    if (!text)
        return nullptr;
    Shared<VorivMapConfig> config;
    // Parsing can fail by returning false or by throwing; the caller gets null either way.
    try {
        if (!VorivMapConfig::TryParseMapConfig(*text, config))
            return nullptr;
    } catch (const std::exception& e) {
        Log::Warning(Concat("[VorivMapEdit] the layout of ", LevelName, " cannot be read: ", e.what()));
        return nullptr;
    }
    return VorivMapData::AddMap_WithoutSaveData(config);
}

} // namespace MiniGame::VorivTwo
