/*
 * Keeps loaded tilesets by resource name and turns a map's global tile ids into tiles.
 * CalibrateGIDsForCurrentLevel has to run before GetTile, since a cached tileset without a first
 * id in the current map is skipped.
 */
#include "game/world/maps/TilesetManager.h"

#include "game/ui/text/GuiManager.h"
#include "game/world/maps/TiledTileset.h"

Shared<TiledTileset> TilesetManager::GetTileset(const std::string& resourceName) {
    if (const auto cached = Tilesets.Get(resourceName))
        return cached;
    const auto tileset = TiledTileset::Load(resourceName);
    // A failed load is not cached, so the next request tries the file again.
    if (tileset)
        Tilesets.Set(resourceName, tileset);
    return tileset;
}

Shared<TiledTile> TilesetManager::GetTile(int tileGID) const {
    for (const auto& [name, tileset] : Tilesets) {
        const int* firstGID = m_tilesetToFirstGIDMap.Find(name);
        if (!firstGID)
            continue;
        // With first ids 1 and 33 and 32 slots each, global id 40 gives 39 in the first tileset,
        // which is out of range, and 7 in the second.
        const int localID = tileGID - *firstGID;
        if (localID >= 0 && localID < tileset->NumTileSlots && tileset->HasTile(localID))
            return (*tileset)[localID];
    }
    GuiManager::ErrorMessage(Format(
        "TilesetManager.GetTile() could not find a tile with the global ID: {0} for the requested level.", tileGID));
    return nullptr;
}

void TilesetManager::CalibrateGIDsForCurrentLevel(FirstGIDMap tilesetToFirstGIDMap) {
    m_tilesetToFirstGIDMap = std::move(tilesetToFirstGIDMap);
}
