/*
 * Builds a tileset from its XML file and, for ground tilesets, from a spreadsheet table as well.
 * Load is the entry point: ParseXml creates the tiles that the file lists, then ApplySpreadsheet
 * adds to them or creates tiles that only the table knows. Errors thrown on the way, including
 * those from the tile constructor, end in Load, which reports them and returns null. Lookups by
 * local tile id come after that, through HasTile and the index operator.
 */
#include "game/world/maps/TiledTileset.h"

#include "game/core/config/ConfigService.h"
#include "game/core/data/ConfigRow.h"
#include "game/core/data/FogGroupID.h"
#include "game/core/data/LoadedXmlData.h"
#include "game/ui/text/GuiManager.h"
#include "game/world/globals/Globals.h"
#include "game/world/land/Component_FilledWithDeath.h"

TiledTile::TiledTile(const XmlDataItem& tileElement) : ID(tileElement.AttributeInt32("id")) {
    const auto properties = tileElement.GetFirstElementWithName("properties");
    // A tile element without properties throws, and as Load catches the error outside the tile
    // loop, one such tile rejects the whole tileset.
    if (!properties || properties->GetElementsWithName("property").empty())
        throw Error(Format("Tile {0} has no properties.", ID));
    for (const auto& property : properties->GetElementsWithName("property"))
        StorePropertyFromXML(property->Attribute("name"), property->Attribute("value"));
}

// The presence of IsFiller or cameraStart sets the flag whatever its value, and names not listed
// here are ignored. Fog and KeyObject write the same field, so the later one wins.
void TiledTile::StorePropertyFromXML(const std::string& propertyName, const std::string& propertyValue) {
    if (propertyName == "prefab")
        m_prefabName = propertyValue;
    else if (propertyName == "IsFiller")
        IsFiller = true;
    else if (propertyName == "cameraStart")
        IsStartingCameraLocation = true;
    else if (propertyName == "Fog" || propertyName == "KeyObject")
        FogGroup = Globals::GetEnumValue<FogGroupID>(propertyValue);
}

void TiledTile::StorePropertiesFromSpreadsheetData(const ConfigRow& row) {
    // A tile that ApplySpreadsheet has just created has no id yet; one from the XML keeps its own.
    if (ID == k_TILE_ID_NOT_SET)
        ID = row.GetInt("Tile ID");
    if (row.ContainsKey("Prefab")) {
        if (!m_prefabName.empty())
            GuiManager::ErrorMessage(
                "Prefab data set in both tileset XML and Spreadsheet data. It should only be set in one. Prefab: " +
                m_prefabName);
        // An empty cell leaves the XML name in place, while a filled one replaces it.
        if (!row.GetString("Prefab").empty())
            m_prefabName = row.GetString("Prefab");
    }
    // The current value serves as the default, so a row without this column changes nothing.
    DeadLevelValue = row.GetInt("Dead Level", DeadLevelValue);
    if (DeadLevelValue > 0 && row.ContainsKey("Dead Level"))
        Component_FilledWithDeath::AddDeadLevel(DeadLevelValue, row.GetInt("Dead HP"), row.GetFloat("Dead Saturation"),
                                                row.GetFloat("Dead Brightness"), row.GetInt("Revival Score"));
}

Shared<TiledTileset> TiledTileset::Load(const std::string& resourceName) {
    const auto tileset = MakeShared<TiledTileset>();
    tileset->ID = Globals::StripPathAndFileExtension(resourceName);
    tileset->m_filePath = "Levels/" + resourceName;
    try {
        tileset->ParseXml(LoadedXmlData(tileset->m_filePath));
        tileset->ApplySpreadsheet();
        return tileset;
    } catch (const std::exception& e) {
        GuiManager::ErrorMessage(e, "Error trying to load TiledTileset file: \n" + tileset->m_filePath);
        return nullptr;
    }
}

void TiledTileset::ParseXml(const LoadedXmlData& document) {
    const auto tileset = document.Data->GetFirstElementWithName("tileset");
    const auto image = tileset ? tileset->GetFirstElementWithName("image") : nullptr;
    if (!image)
        throw Error("A tileset needs a tileset element with an image.");
    const int tileWidth = tileset->AttributeInt32("tilewidth");
    const int tileHeight = tileset->AttributeInt32("tileheight");
    if (tileWidth < 1 || tileHeight < 1)
        throw Error("The tile size must be positive.");
    // The divisions drop partial tiles: a 520 by 256 image with 64 by 64 tiles has 8 * 4 = 32
    // slots, for local ids 0 to 31. TilesetManager uses this count to bound a tileset's range.
    NumTileSlots = (image->AttributeInt32("width") / tileWidth) * (image->AttributeInt32("height") / tileHeight);
    for (const auto& element : tileset->GetElementsWithName("tile")) {
        const auto tile = MakeShared<TiledTile>(*element);
        Tiles.Set(tile->ID, tile);
    }
}

void TiledTileset::ApplySpreadsheet() {
    if (!ID.starts_with("TilesetGround"))
        return;
    for (const ConfigRow& row : ConfigService::GetTable(k_DataResourceFileName + ID)) {
        if (row.GetString("Tile ID").empty())
            continue;
        // The reference points into the map, so assigning to it stores the new tile under this id.
        Shared<TiledTile>& tile = Tiles[row.GetInt("Tile ID")];
        if (!tile)
            tile = MakeShared<TiledTile>();
        tile->StorePropertiesFromSpreadsheetData(row);
    }
}

bool TiledTileset::HasTile(int id) const {
    return Tiles.ContainsKey(id);
}

Shared<TiledTile> TiledTileset::operator[](int id) const {
    if (!HasTile(id))
        GuiManager::ErrorMessage(
            Format("Trying to access tile ID [{0}] that doesn't exist in the tileset: {1}", id, ID) +
            k_missingTileAdvice);
    return Tiles.Get(id);
}
