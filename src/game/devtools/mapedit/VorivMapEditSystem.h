#pragma once

#include "game/minigame/engine/VorivItemData.h"

namespace MiniGame::VorivTwo {

class VorivMapData;

// One cell of the map being edited.
struct VorivMapEditGridData {
    // Column and row, from (1, 1).
    VorivGridPos gridID;
    // The cell belongs to the board.
    bool active = true;
    // The item's template name; empty for none.
    std::string prefabName;
    bool locked = false;
    bool inBox = false;
    int openBoxLimit = 0;
};

// A level designer's model of one merge-garden map layout: what the editor's panels show and change. Maps are written
// as layout files under `configPath` in the data folder, one a level, named after the level. A lock or box mark
// belongs to a cell's item, so the layout keeps none for a cell without one.
class VorivMapEditSystem {
public:
    static VorivMapEditSystem& Instance();

    std::string LevelName;
    // The text of the chosen level type.
    std::string LevelType;
    // Columns and rows.
    VorivGridPos GridXY;
    // Only the cells that were edited.
    OrderedMap<VorivGridPos, Shared<VorivMapEditGridData>> GridDataDict;
    const std::filesystem::path configPath = std::filesystem::path("TestConfigs") / "VorivTwo";
    // The largest number of columns or rows that the editor lays out.
    static constexpr int kLargestSide = 20;

    // Starts a new, empty map.
    void CreateMap(const std::string& levelName, const std::string& levelType, VorivGridPos size);
    // The written layout of the map's level, ready for a board to enter; none when it was never written or cannot be
    // read.
    Shared<VorivMapData> LoadMap();
    // Takes up the layout of a map being played: its size, its cells and their items.
    void EditCurrentMap(const Shared<VorivMapData>& mapData);
    // Writes the edited map and gives its layout text; empty when the level name cannot name a file.
    std::string SaveEditMap();
    // The same for a map being played; the edited map stays as it is.
    static std::string SaveCurrentMap(const Shared<VorivMapData>& mapData);

    // The layout text of the edited map: every active cell of the grid, with its item and marks.
    std::string LayoutText() const;
    // The file of a level's layout. Names are letters, digits, "_" and "-" only; any other is refused, so that typed
    // text never names a path outside the folder.
    std::optional<std::filesystem::path> FileOf(const std::string& levelName) const;
    static bool IsPlainLevelName(const std::string& levelName);
};

} // namespace MiniGame::VorivTwo
