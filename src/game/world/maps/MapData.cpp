/*
 * Builds the tile layers of a map from Tiled XML and then lays the additive maps over them in list
 * order. The constructor does all the work. Tilesets are installed before the layers are read,
 * since a layer holds only global ids whose meaning depends on the first ids of that map. A
 * std::exception during the parse is caught and leaves HadLoadError set, with whatever was read up
 * to then, so the flag must be checked before the map is relied on.
 */
#include "game/world/maps/MapData.h"

#include "game/core/data/LoadedXmlData.h"
#include "game/core/logging/LogUtils.h"
#include "game/ui/text/GuiManager.h"
#include "game/world/globals/Globals.h"
#include "game/world/maps/TiledTileset.h"
#include "game/world/maps/TilesetManager.h"

namespace {

// Top row first, each row from the left.
std::vector<int> ReadGlobalIds(const XmlDataItem& data) {
    // The ids are either a comma-separated attribute or one tile element each; the attribute
    // counts only when there are no child elements. An id that is not a number throws and ends the
    // parse of the map.
    if (data.DataItems.empty() && data.HasAttribute("tiles"))
        return Lists::Select(Text::Split(data.Attribute("tiles"), ',', Text::RemoveEmpty),
                             [](const std::string& id) { return Parse::IntOrThrow(id); });
    return Lists::Select(data.GetElementsWithName("tile"),
                         [](const auto& tile) { return tile->AttributeInt32("gid"); });
}

Vec3 ReadVector(const XmlDataItem& element, const char* x, const char* y, const char* z) {
    return {element.AttributeFloat(x), element.AttributeFloat(y), element.AttributeFloat(z)};
}

} // namespace

MapData::MapData(const Shared<LoadedXmlData>& xmlData, const std::vector<AdditiveMapInfo>& additiveMaps,
                 int xCellOffset, int yCellOffset, const std::string& levelID)
    : xCellOffset(xCellOffset), yCellOffset(yCellOffset) {
    // Without XML the map starts empty and this is not a load error; the additive maps are still
    // laid down.
    if (xmlData)
        ParseXmlLevelData(*xmlData, levelID);
    for (const AdditiveMapInfo& info : additiveMaps)
        MergeAdditiveMap(info);
}

MapData::Layer& MapData::GetLayer(MapTileLayerID layerID) {
    // Casting const away is allowed because this overload runs only on a non-const map.
    return const_cast<Layer&>(std::as_const(*this).GetLayer(layerID));
}

const MapData::Layer& MapData::GetLayer(MapTileLayerID layerID) const {
    switch (layerID) {
    case MapTileLayerID::Ground: return GroundDict;
    case MapTileLayerID::Death: return DeathDict;
    case MapTileLayerID::Entities: return EntitiesDict;
    case MapTileLayerID::Fog: return FogDict;
    case MapTileLayerID::Keys: return KeyholesDict;
    }
    // Each new layer needs a case above. MergeAdditiveMap walks all enum values, so a missing case
    // would throw there, outside the catch of ParseXmlLevelData.
    throw Error("Trying to load a Map Layer in MapData that has no code to handle it: " + EnumName(layerID));
}

Shared<TiledTile> MapData::TileAt(MapTileLayerID layerID, int x, int y) const {
    return GetLayer(layerID).Get({x, y});
}

void MapData::ParseXmlLevelData(const LoadedXmlData& xmlData, const std::string& levelID) {
    try {
        const auto map = xmlData.Data->GetFirstElementWithName("map");
        if (!map)
            throw Error("There is no map element.");
        ReadLevelPresentation(*map, levelID);
        InstallTilesets(*map);
        for (const auto& layer : map->GetElementsWithName("layer"))
            ParseLayer(Globals::GetEnumValue<MapTileLayerID>(layer->Attribute("name")), *layer);
    } catch (const std::exception& e) {
        HadLoadError = true;
        LogUtils::LogErrorToSDK("[MapData]ParseXmlLevelData error," + xmlData.SourceName, e);
    }
}

void MapData::ReadLevelPresentation(const XmlDataItem& map, const std::string& levelID) {
    // Additive maps are parsed with an empty level ID, so they never replace the look of the main
    // map.
    if (levelID.empty() || !GiveLevelLook)
        return;
    LevelLook look;
    if (const auto camera = map.GetFirstElementWithName("camera"))
        look.startCamera = ReadVector(*camera, "posx", "posy", "size");
    if (const auto background = map.GetFirstElementWithName("event_bg")) {
        look.backgroundPrefab = background->Attribute("prefab");
        look.backgroundPosition = ReadVector(*background, "posx", "posy", "posz");
        look.backgroundScale = ReadVector(*background, "sx", "sy", "sz");
    }
    GiveLevelLook(levelID, look);
}

void MapData::InstallTilesets(const XmlDataItem& map) {
    TilesetManager::FirstGIDMap firstIds;
    for (const auto& element : map.GetElementsWithName("tileset")) {
        if (!element->HasAttribute("source"))
            throw Error("Embedded tilesets are not supported.");
        const std::string name = Globals::StripExtensionFromFilename(element->Attribute("source"));
        if (!TilesetManager::Instance()->GetTileset(name))
            throw Error("The tileset " + name + " did not load.");
        firstIds.Set(name, element->AttributeInt32("firstgid"));
    }
    // Handed over only after the loop, so a tileset that throws leaves the manager's ids as they
    // were.
    TilesetManager::Instance()->CalibrateGIDsForCurrentLevel(std::move(firstIds));
}

void MapData::ParseLayer(MapTileLayerID layerID, const XmlDataItem& layer) {
    const int width = layer.AttributeInt32("width");
    const int height = layer.AttributeInt32("height");
    // The lower bound also protects ParseLayer's division by the width when it turns an index into
    // a cell.
    if (width < 1 || height < 1 || width > k_maxSideInCells || height > k_maxSideInCells)
        throw Error(Format("A layer cannot be {0} by {1} cells.", width, height));
    // The first layer sets the size of the map. A later layer of another size is reported but
    // still placed, by its own width and height.
    if (!m_arraysInitialized) {
        m_widthInCells = width;
        m_heightInCells = height;
        m_arraysInitialized = true;
    } else if (width != m_widthInCells || height != m_heightInCells) {
        GuiManager::ErrorMessage(Format("Found a layer size mismatch. We expect that all layers cover the entire map. "
                                        "Mismatch sizes: ({0}, {1}) != ({2}, {3})",
                                        width, height, m_widthInCells, m_heightInCells));
    }
    const auto data = layer.GetFirstElementWithName("data");
    if (!data)
        return;
    int index = 0;
    for (const int gid : ReadGlobalIds(*data)) {
        // The file lists the top row first while y grows upward, so rows are flipped. In a 4 by 3
        // layer without offsets, index 0 lands at (0, 2) and index 5 at (1, 1).
        PlaceTile(layerID, gid, xCellOffset + index % width, yCellOffset + height - 1 - index / width);
        ++index;
    }
}

// An unknown id is reported and skipped, and the rest of the layer is still read. Empty and filler
// tiles store nothing, so in an additive map they leave the tile beneath in place.
void MapData::PlaceTile(MapTileLayerID layerID, int gid, int x, int y) {
    if (gid == k_NO_TILE)
        return;
    const auto tile = TilesetManager::Instance()->GetTile(gid);
    if (!tile)
        GuiManager::ErrorMessage(
            Format("Trying to access tile ID [{0}] that doesn't exist. For map layer: {1} at cell [{2}, {3}]", gid,
                   EnumName(layerID), x, y) +
            TiledTileset::k_missingTileAdvice);
    else if (!tile->IsFiller)
        GetLayer(layerID).Set({x, y}, tile);
}

void MapData::MergeAdditiveMap(const AdditiveMapInfo& info) {
    if (info.mapName.empty())
        return;
    // The added map applies its offsets while parsing, so its positions are already those of the
    // main map. It gets no additive maps of its own, so merging does not nest.
    const MapData added(MakeShared<LoadedXmlData>(info.mapName), {}, info.xCellOffset, info.yCellOffset);
    // A board without one of its lands would be saved without what stands there.
    HadLoadError = HadLoadError || added.HadLoadError;
    // Where both maps have a tile the added one wins, and a later additive map wins over an
    // earlier one. The size in cells stays that of the main map.
    for (const MapTileLayerID layerID : EnumValues<MapTileLayerID>())
        for (const auto& [position, tile] : added.GetLayer(layerID))
            GetLayer(layerID).Set(position, tile);
}
