/*
 * Checks the content's tables for mistakes that can be seen from the rows alone: absent sheets,
 * cells that name nothing, and codes, chains, loot tables, creatures and shop cards that break a
 * rule. CheckTables() runs the checks one after another. References go through content.Expect(),
 * which gets the kind of name, the value and the row's place; the other checks write to the report
 * themselves. No check uses the result of another, so a new one can be added at any point.
 */
#include "Checks.h"
#include "base/Format.h"
#include "base/Parse.h"
#include "base/Regex.h"
#include "base/Text.h"

namespace {

// The loaders read these in sets, and a set with one empty sheet loads nothing at all.
constexpr const char* kRequiredSheets[] = {"Object_Definitions",
                                           "Object_Definitions_Event",
                                           "Object_Definitions_Season",
                                           "Combos",
                                           "Combos_Event",
                                           "LootTables",
                                           "LootTables_Event",
                                           "LootLists",
                                           "LootLists_Event",
                                           "Monster_Definitions",
                                           "Monster_Definitions_Event",
                                           "Breeds",
                                           "Breeds_Event",
                                           "Levels",
                                           "Levels_Event",
                                           "Goals_v3",
                                           "Goals_Event",
                                           "Catalog_Shop",
                                           "Catalog_Shop_Event",
                                           "Tiles_TilesetGround"};

// The highest "ChainOrder" that passes: 18 is accepted and 19 is reported.
constexpr int kLongestChain = 18;

// Says what the cells of some columns name. Both patterns must match in full.
struct ReferenceRule {
    // A pattern for table names, so one rule can cover a sheet and its variants.
    const char* tables;
    // A pattern for column headings within those tables.
    const char* columns;
    // What a filled cell in such a column has to name.
    NameKind kind;
};

constexpr char kDefinitionTables[] = "(Object|Monster|Enemy)_Definitions(_Event|_Season)?";

// The rules don't exclude one another: each walks the tables by itself, so a cell that two rules
// match is checked as both kinds. A column that no rule matches is not checked as a reference.
constexpr ReferenceRule kReferenceRules[] = {
    {kDefinitionTables, "Prefab|TapParticle|DestroyedVFX|Channel Spell Particle Prefab", NameKind::Template},
    {kDefinitionTables, "Key(Name|Plural|Desc|Chain|Text2)", NameKind::Term},
    {kDefinitionTables, "TapCreate|HarvestLoot|Loot(Drop|Swap|SpawnNearby)|DeathLootTableRef", NameKind::Loot},
    {kDefinitionTables, "Break: Breaks Into|Defeated: Loot [12]|OT: (Bonus Loot|BL2)", NameKind::Loot},
    {kDefinitionTables, "OT: Bonus List", NameKind::LootList},
    {kDefinitionTables, "WinProxy|LevelEggHomeProxy|LEHP_T2", NameKind::Object},
    {kDefinitionTables, "TapAudio|SFXAppear|LootSpawnSFX", NameKind::Sound},
    {kDefinitionTables, "Projectile ID: Basic Attack", NameKind::Projectile},
    {"Combos.*", "Match Input Item", NameKind::Object},
    {"Combos.*", R"(Default Output|Chance Item \d)", NameKind::Loot},
    {"LootTables.*", R"(Default Item|Item ?\d)", NameKind::Loot},
    {"LootLists.*", R"(Item \d)", NameKind::Object},
    {"Projectiles", "Prefab", NameKind::Object},
    {"Projectiles", "Hit Effect Prefab", NameKind::Template},
    {"Projectiles", "SFX - .*", NameKind::Sound},
    {"Breeds.*", "Breed Chain ID|Short Name Key", NameKind::Term},
    {"Levels.*",
     R"(.*Prefab( Needed)?|.* Reward Egg|Free Reward Chance \d|Premium Loot|.*: Egg Nest|Progress Reward 1)",
     NameKind::Object},
    {"Levels.*", R"(Challenge Reward \d|v1 Reward)", NameKind::Object},
    {"Levels.*", "Wind Loot", NameKind::Loot},
    {"Levels.*", "Enemy Scenario ID", NameKind::Scenario},
    {"Goals_(v3|Event)", "Level ID", NameKind::Level},
    {"Goals_.*", "Object Target Prefab Name|Target_Prefab", NameKind::Object},
    {"Goals_.*", "Icon( Prefab)?", NameKind::Icon},
    {"Catalog_(Shop|Build).*", "(Build Site )?Prefab", NameKind::Object},
    {"Catalog_.*|TimedShop", "Required Discovery|Chest", NameKind::Object},
    {"TimedShop", "Loot or Prefab ID", NameKind::Loot},
    {"Dialogs.*", "(Speaker|Focal Object) Prefab", NameKind::Icon},
    {".*", "Key - .*|Loc Key", NameKind::Term},
};

// The group keeps both anchors around all the alternatives. Without it, "^Catalog_.*|TimedShop$"
// would accept any name that merely ends in TimedShop.
Regex Whole(const char* pattern) {
    return Regex(Concat("^(?:", pattern, ")$"));
}

void CheckRequiredSheets(const Content& content, Report& report) {
    for (const char* name : kRequiredSheets) {
        const auto sheet = content.Tables().find(name);
        // A sheet that is absent and one without rows get the same message. The test for end()
        // must come first, since the second half reads through the iterator.
        if (sheet == content.Tables().end() || sheet->second.empty()) {
            report.Add(content.PlaceOf(content.Folder() / "tables" / Concat(name, ".csv")),
                       "the sheet needs at least one row");
        }
    }
}

void CheckReferences(const Content& content, const ReferenceRule& rule) {
    // Both patterns are built once per rule, before the loops, and not again for each cell.
    const Regex tables = Whole(rule.tables);
    const Regex columns = Whole(rule.columns);
    for (const auto& [name, table] : content.Tables()) {
        if (!tables.IsMatch(name)) {
            continue;
        }
        for (const Row& row : table) {
            for (const auto& [column, value] : row.cells) {
                // An empty cell names nothing and is allowed. Testing for it first also spares the
                // pattern match on blank cells.
                if (!value.empty() && columns.IsMatch(column)) {
                    content.Expect(rule.kind, value, row.place);
                }
            }
        }
    }
}

// Saved games hold codes in place of names.
void CheckCodes(const Table& table, Report& report) {
    // The map lives for one call, so codes must differ within the table passed in. Definitions and
    // breeds are checked by separate calls and may share a code.
    std::map<int, Place> firstUse;
    for (const Row& row : table) {
        // A blank or unreadable code becomes 0 and gets the same report as a negative one. Such
        // rows never enter the map, so two blank codes are not also reported as a clash.
        const int code = Parse::Int(row["Code"]).value_or(0);
        if (code <= 0) {
            report.Add(row.place, "\"Code\" must be a positive number");
        } else if (const auto [first, isNew] = firstUse.emplace(code, row.place); !isNew) {
            report.Add(row.place, Format("code {0} is already used at {1}", code, first->second));
        }
    }
}

// The game tells chains apart by their English title, so two chains with one title clash here too.
void CheckChains(const Content& content, Report& report) {
    // The multimap sorts a chain's rows by their order and keeps rows with equal orders, which a
    // plain map would drop before they could be reported.
    std::map<std::string, std::multimap<int, Place>> chains;
    for (const Row& row : content.Definitions()) {
        if (const std::string title = content.English(row["KeyChain"]); !title.empty()) {
            // An order that is no number becomes 0, sorts to the front and is reported as needing
            // 1.
            chains[title].emplace(Parse::Int(row["ChainOrder"]).value_or(0), row.place);
        }
    }
    for (const auto& [title, members] : chains) {
        int expected = 1;
        for (const auto& [order, place] : members) {
            // This test comes first, so a row beyond the limit gets the message about length and
            // not one about a gap as well.
            if (order > kLongestChain) {
                report.Add(place, Format("the chain \"{0}\" has more than {1} tiers", title, kLongestChain));
            } else if (order != expected) {
                report.Add(place,
                           Format("the chain \"{0}\" needs \"ChainOrder\" {1} here, not {2}", title, expected, order));
            }
            // Counting goes on from the order found, so one gap gives one report: with 1, 2, 4, 5
            // the 4 is reported and the 5 passes. With 1, 2, 2, 3 the second 2 is reported, as 3
            // was expected, and the 3 passes.
            expected = order + 1;
        }
    }
}

// The loader takes the name of a table that it has not read yet for the name of an object.
void CheckLootOrder(const Content& content, Report& report) {
    const Table tables = content.Rows("LootTables");
    // Starts with the names of all the loot tables and shrinks row by row, so at each row it holds
    // that row's own name and those still to come.
    std::set<std::string> unread;
    for (const Row& row : tables) {
        unread.insert(row["Loot Table Name"]);
    }
    for (const Row& row : tables) {
        for (const auto& [column, value] : row.cells) {
            // Only names of loot tables can be in the set. A value that names an object, or
            // nothing at all, passes here and is left to the reference rules.
            if (Text::Contains(column, "Item") && !value.empty() && unread.contains(value)) {
                report.Add(row.place, Format("the loot table \"{0}\" must stand on an earlier row", value));
            }
        }
        // Removed only after the row's cells were looked at, so a table that names itself is
        // reported too.
        unread.erase(row["Loot Table Name"]);
    }
}

void CheckCreatures(const Content& content, Report& report) {
    for (const Row& row : content.Rows("Monster_Definitions")) {
        for (const char* speed : {"Harvest Multiplier", "Walk Speed", "Carry Speed"}) {
            // A blank cell, one that is no number, 0 and a negative number are all treated alike.
            if (Parse::Float(row[speed]).value_or(0) <= 0) {
                report.Add(row.place, Format("without a \"{0}\" above 0 the creature never finishes a job", speed));
            }
        }
    }
}

// The gem shop's lifetime cards (tag "card") give gems day by day; one drawn with the picture of a product of another
// tag, such as a one-off gem pack, shows what that one gives.
void CheckShopIcons(const Content& content, Report& report) {
    // Holds for each icon the tag of the first row that uses it; later rows don't change it. If a
    // row tagged "pack" uses an icon first and a row tagged "card" uses it later, the card is
    // reported.
    std::map<std::string, std::string> tagOfIcon;
    const Table rows = content.Rows("Catalog_Gems");
    for (const Row& row : rows) {
        if (!row["Icon"].empty() && !tagOfIcon.contains(row["Icon"]))
            tagOfIcon[row["Icon"]] = row["Tag"];
    }
    for (const Row& row : rows) {
        // Blank icons were kept out of the map, so a card without an icon finds no entry and
        // passes.
        const auto first = tagOfIcon.find(row["Icon"]);
        if (row["Tag"] == "card" && first != tagOfIcon.end() && first->second != row["Tag"]) {
            report.Add(row.place, Format("the card {0} of the tab \"{1}\" is drawn as {2}, a card of the tab \"{3}\"",
                                         row["Save ID"], row["Tag"], row["Icon"], first->second));
        }
    }
}

void CheckObjectTemplates(const Content& content) {
    for (const Row& row : content.ObjectTemplates()) {
        // A template without a picture of its own is drawn by its name, so then the name must be a
        // picture.
        content.Expect(NameKind::Picture, row["picture"].empty() ? row["name"] : row["picture"], row.place);
        // Parts are separated by semicolons, and the first word of each is its picture. "leaf 3 4;
        // - 1 2" has "leaf" checked, while the "-" is passed over as no picture.
        for (const std::string& part : Text::Split(row["parts"], ';', Text::RemoveEmpty)) {
            const std::string picture = Text::Split(Text::Trim(part), ' ').front();
            if (picture != "-") {
                content.Expect(NameKind::Picture, picture, row.place);
            }
        }
    }
}

} // namespace

// The report prints mistakes as they are found, so the order of these calls is the order of the
// output.
void CheckTables(const Content& content, Report& report) {
    CheckRequiredSheets(content, report);
    for (const ReferenceRule& rule : kReferenceRules) {
        CheckReferences(content, rule);
    }
    CheckCodes(content.Definitions(), report);
    CheckCodes(content.Rows("Breeds"), report);
    CheckChains(content, report);
    CheckLootOrder(content, report);
    CheckCreatures(content, report);
    CheckShopIcons(content, report);
    CheckObjectTemplates(content);
}
