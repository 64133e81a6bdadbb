/*
 * Checks the merge garden's data from its item table outwards: loot tables, then the events listed
 * in the "mergetwo2" document, and for each event its layout, tasks and reward document.
 * CheckGarden drives the order, while GardenTables reads the files, reports those that are missing
 * or malformed, and holds the names gathered so far. Items must be collected before anything is
 * compared with them. Rewards are checked against the garden's items or the main game's objects,
 * depending on their target.
 */
#include "Checks.h"
#include "base/Files.h"
#include "base/Format.h"

#include <map>
#include <set>

namespace {

// Rewards that name no item: currencies of either game.
const std::set<std::string> kKindWords = {"gems", "coins", "exp", "energy", "love", "points", "VorivTwoEnergy"};

// Its public sets and levelName start empty and are filled by CheckGarden as it goes. ExpectItem
// compares with whatever `items` holds at that moment, so calling it before the item table is read
// would report every name but the kind words.
class GardenTables {
public:
    GardenTables(const Content& content, Report& report) : m_content(content), m_report(report) {}

    // The rows of the one sheet of a table in the data folder, or nothing when it is missing or unreadable.
    std::vector<Json::Member> Sheet(const std::string& name) {
        const std::optional<Json> table = Read(Data(name));
        if (!table)
            return {};
        // The file must be an object with exactly one member, itself an object whose members are
        // the rows, as in {"Sheet": {"1": {...}}}. Read has already reported a file that is
        // missing or no JSON, so only the wrong shape is reported here.
        if (!table->IsObject() || table->Members().size() != 1 || !table->Members()[0].second.IsObject()) {
            m_report.Add(Place(Data(name)), "holds no sheet of rows");
            return {};
        }
        return table->Members()[0].second.Members();
    }

    // Returns nothing only after it has reported why, so callers just skip the part that depends
    // on the file.
    std::optional<Json> Read(const Files::Path& file) {
        const std::optional<std::string> text = Files::Read(file);
        if (!text) {
            m_report.Add(Place(file), "is missing");
            return std::nullopt;
        }
        std::optional<Json> json = Json::TryParse(*text);
        if (!json)
            m_report.Add(Place(file), "is no JSON");
        return json;
    }

    Files::Path Data(const std::string& name) const { return m_content.Folder() / "data" / (name + ".json"); }
    Files::Path Document(const std::string& id) const {
        return m_content.Folder() / "remote" / "documents" / "configs" / (id + ".json");
    }
    ::Place Place(const Files::Path& file) const { return m_content.PlaceOf(file); }

    // A name that the garden gives out must be one of its items or a kind word.
    void ExpectItem(const std::string& name, const Files::Path& file, const std::string& where) {
        if (!name.empty() && !items.contains(name) && !kKindWords.contains(name))
            m_report.Add(Place(file), Format("{0} names \"{1}\", which is no garden item", where, name));
    }
    // A reward for the main game: one of its objects or a kind word.
    void ExpectCampReward(const std::string& name, const Files::Path& file, const std::string& where) {
        // Main-game objects come from Content, so an old name that the rename table still maps to
        // an object is accepted too.
        if (!name.empty() && !kKindWords.contains(name) && !m_content.Has(NameKind::Object, name))
            m_report.Add(Place(file), Format("{0} names \"{1}\", which is no object of the camp", where, name));
    }
    void ExpectTerm(const std::string& term, const Files::Path& file, const std::string& where) {
        // Tests the text rather than the key: a term that exists with a blank English text is
        // reported as well.
        if (!term.empty() && m_content.English(term).empty())
            m_report.Add(Place(file), Format("{0} names the term \"{1}\", which has no English text", where, term));
    }

    std::set<std::string> items;
    std::set<std::string> lootTables;
    std::string levelName;

private:
    const Content& m_content;
    Report& m_report;
};

// A number, null or other type turns into an empty string, which the Expect methods pass over.
// Optional columns therefore need no test of their own.
std::string StringOf(const Json& value) {
    return value.IsString() ? value.AsString() : std::string();
}

// "name:count" entries joined by commas.
std::vector<std::string> NamesOf(const std::string& list) {
    // "coins:5,gems:2," gives "coins" and "gems": the count is cut off, and the empty entry after
    // the last comma is dropped. An entry without a colon is taken whole.
    std::vector<std::string> names;
    for (const std::string& entry : Text::Split(list, ','))
        if (!entry.empty())
            names.push_back(Text::Split(entry, ':').front());
    return names;
}

} // namespace

void CheckGarden(const Content& content, Report& report) {
    GardenTables garden(content, report);
    const Files::Path itemFile = garden.Data("Object_Definitions_Voriv");
    const std::vector<Json::Member> itemRows = garden.Sheet("Object_Definitions_Voriv");
    // Garden items are kept apart from the objects that Content knows, so a name valid in the main
    // game is not thereby valid here.
    for (const auto& [key, row] : itemRows)
        if (const std::string name = StringOf(row["PrefabName"]); !name.empty())
            garden.items.insert(name);
    for (const auto& [key, row] : itemRows)
        for (const char* column : {"Key - Name", "Key - Desc", "Key - Chain"})
            garden.ExpectTerm(StringOf(row[column]), itemFile, Concat("the item ", key));

    const Files::Path lootFile = garden.Data("LootTables_Voriv");
    const std::vector<Json::Member> lootRows = garden.Sheet("LootTables_Voriv");
    // The names of all loot tables are collected in a pass of their own, because a table may name
    // another that stands further down.
    for (const auto& [key, row] : lootRows) {
        const std::string name = StringOf(row["LootTableName"]);
        if (!garden.lootTables.insert(name).second)
            report.Add(garden.Place(lootFile), Format("the loot table \"{0}\" is there twice", name));
    }
    for (const auto& [key, row] : lootRows) {
        for (const auto& [column, value] : row.Members()) {
            const std::string name = StringOf(value);
            // Columns are chosen by their prefix, so "Item1" and "Item2" both count. Unlike
            // ExpectItem, this takes a further loot table as a valid entry but no kind word such
            // as "coins".
            if (Text::StartsWith(column, "Item") && !name.empty() && !garden.items.contains(name) &&
                !garden.lootTables.contains(name))
                report.Add(garden.Place(lootFile),
                           Format("the loot table {0} names \"{1}\", which is no garden item or loot table",
                                  StringOf(row["LootTableName"]), name));
        }
    }

    const Files::Path windowFile = garden.Document("mergetwo2");
    const std::optional<Json> window = garden.Read(windowFile);
    // Layouts, tasks and rewards are all reached through this document, so without it nothing is
    // left to check.
    if (!window)
        return;
    for (const Json& event : (*window)["events"].Items()) {
        const std::string layout = StringOf(event["map_config"]);
        if (const std::optional<Json> map = garden.Read(garden.Data(layout))) {
            // The packs further down compare their targets with this name, so the layout has to be
            // read before them.
            garden.levelName = StringOf((*map)["Layout"]["LevelName"]);
            for (const Json& cell : (*map)["Layout"]["Map"].Items())
                garden.ExpectItem(StringOf(cell["Prefab"]), garden.Data(layout),
                                  Format("the cell {0},{1}", cell["X"].AsInt(), cell["Y"].AsInt()));
        }
        const std::string tasks = StringOf(event["goal_config"]);
        // Both columns hold lists of "name:count" entries, and a task may ask for or pay out
        // several things.
        for (const auto& [key, row] : garden.Sheet(tasks)) {
            for (const char* column : {"Task", "Reward"})
                for (const std::string& name : NamesOf(StringOf(row[column])))
                    garden.ExpectItem(name, garden.Data(tasks), Concat("the task ", key));
        }
        const Files::Path eventFile = garden.Document(StringOf(event["event_config"]));
        const std::optional<Json> config = garden.Read(eventFile);
        if (!config)
            continue;
        int level = 0;
        for (const Json& row : (*config)["rewards"].Items()) {
            // Levels are numbered from 1 by their position in the list; the first entry is
            // reported as "the pass level 1".
            ++level;
            for (const char* prefix : {"item", "item2", "buy_item", "buy_item2"}) {
                const std::string name = StringOf(row[prefix]);
                const std::string where = Format("the pass level {0}", level);
                // Each prefix has a target member of its own, such as "item2_target" for "item2".
                // The value "garden" selects the check against the main game's objects, and any
                // other value, or none, the one against the garden's items.
                if (StringOf(row[Concat(prefix, "_target")]) == "garden")
                    garden.ExpectCampReward(name, eventFile, where);
                else
                    garden.ExpectItem(name, eventFile, where);
            }
        }
        for (const char* pack : {"event_pack1", "event_pack2"}) {
            for (const Json& item : (*config)[pack]["items"].Items()) {
                const std::string name = StringOf(item["item"]);
                const std::string target = StringOf(item["target"]);
                if (target == "garden") {
                    garden.ExpectCampReward(name, eventFile, pack);
                    continue;
                }
                // Kind words and items pass this call, but only known items go on to the target
                // test below. Currencies thus need no board as target, and an unknown name is
                // reported once instead of twice.
                garden.ExpectItem(name, eventFile, pack);
                // An item for no level goes to the camp's board, where nothing of the garden ever shows.
                if (garden.items.contains(name) && target != garden.levelName)
                    report.Add(garden.Place(eventFile),
                               Format("{0} sends \"{1}\" to \"{2}\", not to the garden's board \"{3}\"", pack, name,
                                      target, garden.levelName));
            }
        }
    }
}
