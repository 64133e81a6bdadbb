/*
 * Reads each Tiled map with its tilesets and checks that its cells use described tiles, that its
 * entities name known objects and that its fog can be opened. CheckMap first resolves tilesets
 * into properties by global tile id, then walks the layers, gathering fog groups on one side and
 * the groups opened by goals or keys on the other. The two are compared only after the last layer.
 * Separately, the rows of the Levels table are checked for a map file.
 */
#include "Checks.h"
#include "base/Error.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/Parse.h"
#include "base/Xml.h"

namespace {

using TileProperties = std::map<std::string, std::string>;
// By global tile id.
using MapTiles = std::map<int, TileProperties>;

constexpr char kHomeLevel[] = "Level_Home";

Xml ReadXml(const Files::Path& file) {
    const auto text = Files::Read(file);
    if (!text) {
        // Thrown rather than reported, so an unreadable tileset ends the check of the map that
        // uses it. CheckMaps turns the error into one mistake at that map.
        throw Error(Format("cannot read {0}", file.filename().string()));
    }
    return Xml::Parse(*text);
}

MapTiles ReadTiles(const Content& content, const Xml& map) {
    MapTiles tiles;
    for (const Xml& reference : map.Children("tileset")) {
        const Files::Path file = content.Folder() / "maps" / reference.Attribute("source");
        const int firstId = reference.IntAttribute("firstgid");
        for (const Xml& tile : ReadXml(file).Children("tile")) {
            for (const Xml& property : tile.Descendants("property")) {
                // A map numbers tiles across all its tilesets: with a firstgid of 101, the
                // tileset's tile 4 is stored under 105.
                tiles[firstId + tile.IntAttribute("id")][property.Attribute("name")] = property.Attribute("value");
            }
        }
        for (const Row& row : content.Rows("Tiles_" + file.stem().string())) {
            // A tile listed in the table counts as described even without properties in the
            // tileset. try_emplace leaves properties read above untouched.
            tiles.try_emplace(firstId + Parse::IntOrThrow(row["Tile ID"]));
        }
    }
    return tiles;
}

// The camp and its extra lands share one level.
std::string LevelOfMap(const Files::Path& file) {
    const std::string name = file.stem().string();
    // A map "Level_Home_North.tmx" is thus matched with the goals of "Level_Home".
    return name.starts_with(kHomeLevel) ? kHomeLevel : name;
}

std::set<std::string> FogGroupsWithGoals(const Content& content, const std::string& level) {
    std::set<std::string> groups;
    // Goals_Event is named on its own because Rows adds its suffixes to the full name and would
    // look for "Goals_v3_Event".
    for (const char* table : {"Goals_v3", "Goals_Event"}) {
        for (const Row& goal : content.Rows(table)) {
            if (goal["Level ID"] == level) {
                groups.insert(goal["Fog Group"]);
            }
        }
    }
    return groups;
}

void CheckMap(const Content& content, const Files::Path& file, Report& report) {
    const Place place = content.PlaceOf(file);
    const Xml map = ReadXml(file);
    MapTiles tiles = ReadTiles(content, map);
    std::set<std::string> fogGroups;
    std::set<std::string> openable = FogGroupsWithGoals(content, LevelOfMap(file));
    for (const Xml& layer : map.Children("layer")) {
        const std::string name = layer.Attribute("name");
        if (layer.Child("data").HasAttribute("encoding")) {
            report.Add(place, Format("the layer \"{0}\" must be saved in the XML layer format", name));
        }
        for (const Xml& cell : layer.Child("data").Children()) {
            const int id = cell.IntAttribute("gid");
            // In Tiled's format a gid of 0 marks an empty cell.
            if (id == 0) {
                continue;
            }
            if (!tiles.contains(id)) {
                report.Add(place, Format("the layer \"{0}\" uses tile {1}, which no tileset describes", name, id));
            } else if (name == "Entities") {
                // A tile without a "prefab" property yields an empty name here, which Expect
                // passes over.
                content.Expect(NameKind::Object, tiles[id]["prefab"], place);
            } else if (name == "Fog") {
                // The group name is the two properties joined, and the Keys layer must build it
                // the same way. Goals have to spell that joined form in their "Fog Group" column.
                fogGroups.insert(tiles[id]["Fog"] + tiles[id]["KeyObject"]);
            } else if (name == "Keys") {
                openable.insert(tiles[id]["Fog"] + tiles[id]["KeyObject"]);
            }
        }
    }
    // The comparison waits until here because the Keys layer may come after the Fog layer.
    for (const std::string& group : fogGroups) {
        if (!openable.contains(group)) {
            report.Add(place, Format("the fog group {0} has neither a goal nor a keyhole, so it never opens", group));
        }
    }
}

// A challenge is played on the map of its normal level. An event brings its own map when it starts.
void CheckLevelsHaveMaps(const Content& content, Report& report) {
    for (const Row& level : content.Rows("Levels")) {
        const std::string id = level["Level ID"];
        // "Level_Cave_Challenge2" looks for "Level_Cave.tmx". Without "_Challenge", find returns
        // npos and substr keeps the whole id.
        const std::string map = id.substr(0, id.find("_Challenge")) + ".tmx";
        if (id != kHomeLevel && !id.starts_with("Level_Event_") && !Files::Exists(content.Folder() / "maps" / map)) {
            report.Add(level.place, Format("the level has no map \"{0}\"", map));
        }
    }
}

} // namespace

void CheckMaps(const Content& content, Report& report) {
    for (const Files::Path& file : Files::List(content.Folder() / "maps", ".tmx")) {
        // The try block sits inside the loop so that one broken map is reported and the next is
        // still checked.
        try {
            CheckMap(content, file, report);
        } catch (const Error& error) {
            report.Add(content.PlaceOf(file), error.what());
        }
    }
    CheckLevelsHaveMaps(content, report);
}
