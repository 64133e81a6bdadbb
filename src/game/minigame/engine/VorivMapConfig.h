#pragma once

#include "game/minigame/engine/VorivItemData.h"

namespace MiniGame::VorivTwo {

NAMED_ENUM(VorivLevelType, none = 0, normal = 1, branch = 2, quickly_voriv = 3)

class VorivGrid;

// A cell of a board, and its view while the board is shown.
struct VorivGridData {
    VorivGridPos gridPos;
    Ref<VorivGrid> GridGO;

    void ChangeGridGO(Ref<VorivGrid> view) { GridGO = view; }
    Shared<VorivGridData> Clone() const { return MakeShared<VorivGridData>(*this); }
};

// The starting board of a level, from a layout asset.
class VorivMapConfig {
public:
    std::string levelName;
    VorivLevelType levelType = VorivLevelType::none;
    int gridXCount = 0;
    int gridYCount = 0;
    OrderedMap<VorivGridPos, Shared<VorivGridData>> gridDataDict;
    OrderedMap<VorivGridPos, Shared<VorivItemData>> itemDataDict;

    // Registers the layout on success. Throws for an empty or unreadable text; every other fault is false.
    static bool TryParseMapConfig(const std::string& json, Shared<VorivMapConfig>& mapDef);
    // The layout object itself, read as plain JSON; `mapDef` is none on failure.
    static bool TryAddMapConfig(const std::string& json, Shared<VorivMapConfig>& mapDef);

    static inline OrderedMap<std::string, Shared<VorivMapConfig>> TotalDefinitionsDict;

private:
    static void ReadLayout(const Json& layout, VorivMapConfig& config, bool plainGridCounts);
    static void ReadCell(const Json& cell, VorivMapConfig& config);
};

} // namespace MiniGame::VorivTwo
