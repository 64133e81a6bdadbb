#pragma once

#include "game/core/data/FogGroupID.h"

class ConfigRow;
class LoadedXmlData;
class XmlDataItem;

// One tile type of a tileset, shared by every map position that shows it.
class TiledTile {
public:
    static constexpr int k_TILE_ID_NOT_SET = -1;

    TiledTile() = default;
    explicit TiledTile(const XmlDataItem& tileElement);

    const std::string& PrefabName() const { return m_prefabName; }
    void StorePropertyFromXML(const std::string& propertyName, const std::string& propertyValue);
    void StorePropertiesFromSpreadsheetData(const ConfigRow& row);

    int ID = k_TILE_ID_NOT_SET;
    // The position belongs to a multi-cell object that is drawn from another position.
    bool IsFiller = false;
    int DeadLevelValue = 0;
    FogGroupID FogGroup = FogGroupID::NONE;
    bool IsStartingCameraLocation = false;

private:
    std::string m_prefabName;
};

// One tileset file, with the extra tile data of its spreadsheet.
class TiledTileset {
public:
    static constexpr const char* k_DataResourceFileName = "Tiles_";

    static constexpr const char* k_missingTileAdvice =
        "\nIs there a multi-tile object that doesn't have its additional cells set to IsFiller? They need an IsFiller "
        "property (mark 'x' in value).\nOr maybe you deleted a tile from a tileset that this map is still trying to "
        "use.";

    // Reports and gives none when the file cannot be read.
    static Shared<TiledTileset> Load(const std::string& resourceName);

    bool HasTile(int id) const;
    Shared<TiledTile> operator[](int id) const;

    std::string ID;
    std::string m_filePath;
    OrderedMap<int, Shared<TiledTile>> Tiles;
    int NumTileSlots = 0;

private:
    void ParseXml(const LoadedXmlData& document);
    void ApplySpreadsheet();
};
