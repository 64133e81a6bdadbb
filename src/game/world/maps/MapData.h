#pragma once

#include "game/core/data/IntVector2.h"

class LoadedXmlData;
class TiledTile;
class XmlDataItem;

NAMED_ENUM(MapTileLayerID, Ground = 0, Death = 1, Entities = 2, Fog = 3, Keys = 4);

// A parsed Tiled map: five layers of tiles by grid position, with y growing upward.
class MapData {
public:
    using Layer = OrderedMap<IntVector2, Shared<TiledTile>>;

    // A piece of land that is laid over the main map.
    struct AdditiveMapInfo {
        std::string mapName;
        int xCellOffset = 0;
        int yCellOffset = 0;
    };

    // How a map shows its level: the camera it starts with and the event's background, where the map gives them.
    struct LevelLook {
        std::optional<Vec3> startCamera;
        std::string backgroundPrefab;
        Vec3 backgroundPosition;
        Vec3 backgroundScale = Vec3::One();
    };
    // The levels take the look of their maps; they give this while statics are initialised.
    static inline void (*GiveLevelLook)(const std::string& levelID, const LevelLook& look) = nullptr;

    static constexpr int k_NO_TILE = 0;
    static constexpr int k_maxSideInCells = 1000;

    explicit MapData(const Shared<LoadedXmlData>& xmlData, const std::vector<AdditiveMapInfo>& additiveMaps = {},
                     int xCellOffset = 0, int yCellOffset = 0, const std::string& levelID = "");

    Layer& GetLayer(MapTileLayerID layerID);
    const Layer& GetLayer(MapTileLayerID layerID) const;
    Shared<TiledTile> TileAt(MapTileLayerID layerID, int x, int y) const;

    int xCellOffset = 0;
    int yCellOffset = 0;
    int m_widthInCells = 0;
    int m_heightInCells = 0;
    bool m_arraysInitialized = false;
    // The file was missing or its parse ended early: a board built from it must never be saved.
    bool HadLoadError = false;
    Layer GroundDict;
    Layer DeathDict;
    Layer EntitiesDict;
    Layer FogDict;
    Layer KeyholesDict;

private:
    void ParseXmlLevelData(const LoadedXmlData& xmlData, const std::string& levelID);
    void ReadLevelPresentation(const XmlDataItem& map, const std::string& levelID);
    void InstallTilesets(const XmlDataItem& map);
    void ParseLayer(MapTileLayerID layerID, const XmlDataItem& layer);
    void PlaceTile(MapTileLayerID layerID, int gid, int x, int y);
    void MergeAdditiveMap(const AdditiveMapInfo& info);
};
