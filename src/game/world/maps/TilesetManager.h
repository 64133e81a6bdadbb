#pragma once

#include "game/core/patterns/Singleton.h"

class TiledTile;
class TiledTileset;

// Caches tilesets for the whole run and resolves the global tile ids of the map being read.
class TilesetManager : public SingletonClass<TilesetManager> {
public:
    // From a tileset's resource name to its first global id.
    using FirstGIDMap = OrderedMap<std::string, int>;

    Shared<TiledTileset> GetTileset(const std::string& resourceName);
    Shared<TiledTile> GetTile(int tileGID) const;
    void CalibrateGIDsForCurrentLevel(FirstGIDMap tilesetToFirstGIDMap);

    OrderedMap<std::string, Shared<TiledTileset>> Tilesets;

private:
    FirstGIDMap m_tilesetToFirstGIDMap;
};
