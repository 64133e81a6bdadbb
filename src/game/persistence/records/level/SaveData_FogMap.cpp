/*
 * Stores and restores which fog group covers which position, and reads several layouts of that
 * data. The current layout is two parallel lists, position texts and group names, which
 * ListEntries builds from the map. Older data comes as columns, as a flat grid or as cell numbers,
 * and each of these has its own reader that fills the same map. Along the way the readers set the
 * two version fields, either from stored numbers or from the shape of the data.
 */
#include "game/persistence/records/level/SaveData_FogMap.h"

#include "game/backend/ServerUtils.h"
#include "game/core/config/Consts.h"
#include "game/core/data/IntVector2.h"
#include "game/core/globals/GlobalValues.h"
#include "game/persistence/records/ByteArchive.h"
#include "game/persistence/records/SyncArchive.h"
#include "game/persistence/records/level/SaveData_Board.h"
#include "game/ui/text/GuiManager.h"

namespace {

// The camp's map had this many rows before the premium lands were added.
constexpr int kRowsBeforePremiumLand = 28;
// What a fog map from before the numbering had a version of its own counts as.
constexpr int kUnstatedFogVersion = 2;

// Takes exactly two integers around one underscore: "3_12" gives x 3 and y 12, while "3", "3_12_1"
// and "a_5" give nothing.
std::optional<IntVector2> ParseFogPosition(const std::string& text) {
    const std::vector<std::string> parts = Text::Split(text, '_');
    if (parts.size() != 2 || !Parse::Int(parts[0]) || !Parse::Int(parts[1]))
        return std::nullopt;
    return IntVector2{*Parse::Int(parts[0]), *Parse::Int(parts[1])};
}

// Throws on an unknown name, where SetIfValid would skip the entry.
FogGroupID RequireFogGroup(const std::string& name) {
    if (const auto group = EnumParse<FogGroupID>(name))
        return *group;
    throw Error("There is no fog group " + name);
}

} // namespace

// Both lists grow in the same step, so index i in one belongs to index i in the other. The readers
// depend on that pairing.
SaveData_FogMap::Entries SaveData_FogMap::ListEntries() const {
    Entries entries;
    for (const auto& [position, group] : m_fogGroupIDMapDict) {
        entries.positions.push_back(SaveData_Cell::GetGuidForIndex(position.x, position.y));
        entries.groups.push_back(EnumName(group));
    }
    return entries;
}

// Both texts must be valid; otherwise the map stays as it was and nothing is reported.
void SaveData_FogMap::SetIfValid(const std::string& position, const std::string& group) {
    const std::optional<IntVector2> cell = ParseFogPosition(position);
    const std::optional<FogGroupID> id = EnumParse<FogGroupID>(group);
    if (cell && id)
        m_fogGroupIDMapDict.Set(*cell, *id);
}

void SaveData_FogMap::VisitSync(SyncArchive& sync) {
    using Key = SyncKeys_FogMap;
    // Without all three keys the data is taken as the older layout, a list of columns under Map.
    // FogMapVersion is left out of the test because the newer layout may lack it, which is handled
    // below.
    if (!sync.Has(Key::Positions) || !sync.Has(Key::Groups) || !sync.Has(Key::MapVersion))
        return ImportColumns(sync.Node());
    Entries entries = ListEntries();
    sync.Run(Key::Positions, entries.positions, entries.groups, mapversion, fogMapVerson);
    if (!sync.Has(Key::FogMapVersion))
        fogMapVerson = kUnstatedFogVersion;
    if (sync.IsReading())
        ImportEntries(entries);
}

// With lists of different lengths the pairs are unknown, so nothing is imported. A bad position
// costs only its own entry. An unknown group keeps its position with NONE, unlike in SetIfValid,
// which drops it.
void SaveData_FogMap::ImportEntries(const Entries& entries) {
    if (entries.positions.size() != entries.groups.size())
        return GuiManager::ErrorMessage("[SaveData_FogMap] data error! count not equal ");
    for (size_t i = 0; i < entries.positions.size(); ++i) {
        if (const std::optional<IntVector2> position = ParseFogPosition(entries.positions[i]))
            m_fogGroupIDMapDict.Set(*position, EnumParse<FogGroupID>(entries.groups[i]).value_or(FogGroupID::NONE));
        else
            GuiManager::ErrorMessage("[SaveData_FogMap] data error" + entries.positions[i]);
    }
}

void SaveData_FogMap::ImportColumns(const ZoSyncObject& syncData) {
    const auto columns = ZoSyncUtils::TryDeserializeSyncObjectList(syncData, SyncKeys_FogMap::Map);
    // This layout states no map version, so the length of the first column decides: 28 rows give 0
    // and 29 give 1. No columns at all give 0.
    mapversion = !columns.empty() && columns.front().Count() > kRowsBeforePremiumLand ? 1 : 0;
    fogMapVerson = 1;
    for (int x = 0; x < Lists::Count(columns); ++x) {
        for (int y = 0; y < columns[x].Count(); ++y) {
            const std::string name = columns[x].GetString(y);
            const std::optional<FogGroupID> group = EnumParse<FogGroupID>(name);
            if (!group)
                GuiManager::ErrorMessage(Concat("Failed to import FogGroupID[", x, "][", y, "] : ", name));
            // The position is entered even when its name failed, with NONE as its group.
            m_fogGroupIDMapDict.Set({x, y}, group.value_or(FogGroupID::NONE));
        }
    }
}

void SaveData_FogMap::VisitBytes(ByteArchive& bytes) {
    if (bytes.Version(3) < 1)
        return;
    // Version 1 has another layout altogether, so it must branch off before anything below is
    // read.
    if (!bytes.Since(2))
        return ReadGrid(bytes);

    // The current versions are written, whatever the fields hold.
    int layoutVersion = Consts::HomeMapCurrentVersion;
    // A version 2 record holds no fog version. The ValuesSince call below then reads nothing and
    // this 2 stands.
    int fogVersion = bytes.Since(3) ? Consts::HomeFogMapCurrentVersion : kUnstatedFogVersion;
    Entries entries = ListEntries();
    int count = Lists::Count(entries.positions);
    if (bytes.IsStream()) {
        // The stream puts the layout version in one byte. The byte after it belongs to no field
        // but has to be passed over, or both lists would be read one byte early.
        bytes.Narrow<int8_t>(layoutVersion);
        bytes.Unused<int8_t>();
    } else {
        bytes.Values(layoutVersion, count);
    }
    bytes.FlaggedList(entries.positions);
    bytes.FlaggedList(entries.groups);
    bytes.ValuesSince(3, fogVersion);
    // Returning here keeps a write from changing the record: the versions written may differ from
    // the ones in the fields.
    if (bytes.IsWriting())
        return;

    mapversion = layoutVersion;
    fogMapVerson = fogVersion;
    // The versions are already taken over at this point, but lists that do not match add no
    // positions. Two positions with three groups, for example, leave the map as it was. The binary
    // form also checks its separate count.
    if (entries.positions.size() != entries.groups.size() ||
        (bytes.IsBinary() && count != Lists::Count(entries.groups)))
        return;
    for (size_t i = 0; i < entries.positions.size(); ++i)
        SetIfValid(entries.positions[i], entries.groups[i]);
}

// The version 1 layout is a width, a height and one flat list of groups. The binary form has the
// groups as names, the stream form as one-byte numbers.
void SaveData_FogMap::ReadGrid(ByteArchive& bytes) {
    fogMapVerson = 1;
    int width = 0;
    int height = 0;
    if (bytes.IsBinary()) {
        bytes.Values(width, height);
        return CreateFogMapFromIDList(bytes.UnusedNames(), width, height);
    }
    bytes.Narrow<int8_t>(width, height);
    // Judged by height as in ImportColumns: 28 gives 0, 29 gives 1.
    mapversion = height > kRowsBeforePremiumLand ? 1 : 0;
    std::vector<int8_t> numbers;
    bytes.FlaggedList(numbers);
    CreateFogMapFromIDList(numbers, width, height);
}

void SaveData_FogMap::CreateFogMapFromIDList(const std::vector<std::string>& fogIDs, int mapWidth, int mapHeight) {
    FillColumns(Lists::Select(fogIDs, GlobalValues::GetEnumValue<FogGroupID>), mapWidth, mapHeight);
}

// The numbers are cast straight to FogGroupID, so the enum's numeric values are part of this
// stored format and must not be reordered.
void SaveData_FogMap::CreateFogMapFromIDList(const std::vector<int8_t>& fogIDs, int mapWidth, int mapHeight) {
    FillColumns(Lists::Select(fogIDs, [](int8_t number) { return static_cast<FogGroupID>(number); }), mapWidth,
                mapHeight);
}

// One index runs down each column in turn. With width 2 and height 3, entries 0 to 2 fill column 0
// and entries 3 to 5 column 1, so entry 4 lands at x 1, y 1. A height of 0 or less ends the outer
// loop at once.
void SaveData_FogMap::FillColumns(const std::vector<FogGroupID>& groups, int mapWidth, int mapHeight) {
    int index = 0;
    for (int x = 0; x < mapWidth && mapHeight > 0; ++x) {
        for (int y = 0; y < mapHeight; ++y)
            m_fogGroupIDMapDict.Set({x, y}, Lists::At(groups, index++));
    }
}

Shared<SaveData_FogMap> SaveData_FogMap::Parse(const std::string& json) {
    return ParseRecord<SaveData_FogMap>(json, [](SaveData_FogMap& fog, const Json& message) {
        // The newer message maps position texts straight to group names. Entries that do not parse
        // are skipped.
        if (message.Has("mapdata") && message.Has("mapversion")) {
            fog.mapversion = message["mapversion"].AsInt();
            for (const auto& [position, group] : ServerUtils::Nested(message["mapv2"]).Members())
                fog.SetIfValid(position, group.ToString());
            return;
        }
        const int height = message["h"].AsInt();
        // The older message lists cell numbers under each group name, where a number is x * height
        // + y. With height 30, cell 65 lies at x 2, y 5. The height is tested before the division,
        // and only once there is a group to read.
        for (const auto& [name, cells] : ServerUtils::Nested(message["map"]).Members()) {
            if (height <= 0)
                throw Error("The fog map has no height");
            for (const Json& cell : ServerUtils::NestedList(cells))
                fog.m_fogGroupIDMapDict.Set({cell.AsInt() / height, cell.AsInt() % height}, RequireFogGroup(name));
        }
    });
}
