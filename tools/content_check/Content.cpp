/*
 * Loads a content folder and the game's sources into memory and gathers, for each kind of name,
 * the set of names defined there. The constructor runs the readers one after another, and they
 * fill the tables, texts and name sets that the checks later query through Has and Expect. Names
 * enter through Define, which accepts repeats, or DefineOnce, which reports them, and both share
 * one set per kind. A file that fails to parse becomes a line in the report, and loading goes on.
 */
#include "Content.h"

#include "base/Error.h"
#include "base/Format.h"
#include "base/Json.h"
#include "base/Regex.h"
#include "base/Text.h"
#include "base/Xml.h"

namespace {

const char* NounFor(NameKind kind) {
    switch (kind) {
    case NameKind::Object: return "object";
    case NameKind::Loot: return "loot table or object";
    case NameKind::LootList: return "loot list";
    case NameKind::Projectile: return "projectile";
    case NameKind::Scenario: return "enemy scenario";
    case NameKind::Level: return "level";
    case NameKind::Term: return "term";
    case NameKind::Picture: return "picture";
    case NameKind::Icon: return "object or picture";
    case NameKind::Sound: return "sound";
    case NameKind::Template: return "template";
    }
    return "name";
}

// Template keys ignore case; all other names are exact.
std::string KeyOf(NameKind kind, const std::string& name) {
    // Both the storing and the looking up of names must pass through here, or a template stored as
    // "rock" would not be found as "Rock".
    return kind == NameKind::Template ? Text::ToLower(name) : name;
}

} // namespace

// Searches the cells in order, so the first column of that name wins. The value is returned as a
// copy.
std::string Row::operator[](const std::string& column) const {
    for (const auto& [name, value] : cells) {
        if (name == column) {
            return value;
        }
    }
    return {};
}

Content::Content(const Files::Path& folder, const Files::Path& sources, Report& report)
    : m_folder(folder), m_sourceFolder(sources), m_report(report) {
    ReadTables();
    ReadTexts();
    ReadPictures();
    ReadSounds();
    ReadTemplates();
    ReadSources();
}

// A source is named from the root of its checkout ("src/game/..."), a content file from the content folder's parent.
Place Content::PlaceOf(const Files::Path& file, int row) const {
    // lexically_relative yields an empty path when the two have no common root, and one that
    // starts with ".." when the file lies elsewhere. Neither counts as inside.
    const auto inside = [&](const Files::Path& folder) {
        const Files::Path relative = file.lexically_relative(folder);
        return !relative.empty() && *relative.begin() != "..";
    };
    // Two levels are dropped from the source folder because it ends in src/game; one is dropped
    // from the content folder, so its own name stays in front, as in "content/tables/Levels.csv".
    const Files::Path root =
        inside(m_sourceFolder) ? m_sourceFolder.parent_path().parent_path() : m_folder.parent_path();
    return {file.lexically_relative(root).generic_string(), row};
}

Table Content::Rows(const std::string& table) const {
    Table rows;
    for (const char* suffix : {"", "_Event", "_Season"}) {
        if (const auto sheet = m_tables.find(table + suffix); sheet != m_tables.end()) {
            rows.insert(rows.end(), sheet->second.begin(), sheet->second.end());
        }
    }
    return rows;
}

Table Content::Definitions() const {
    Table rows;
    for (const char* table : {"Object_Definitions", "Monster_Definitions", "Enemy_Definitions"}) {
        const Table more = Rows(table);
        rows.insert(rows.end(), more.begin(), more.end());
    }
    return rows;
}

std::string Content::English(const std::string& term) const {
    const auto found = m_english.find(term);
    return found == m_english.end() ? "" : found->second;
}

bool Content::Has(NameKind kind, const std::string& name) const {
    // This finds names stored under the very kind asked for. The switch below adds the wider
    // kinds, which accept names of other kinds or a fixed prefix.
    if (const auto names = m_names.find(kind); names != m_names.end() && names->second.contains(KeyOf(kind, name))) {
        return true;
    }
    // Icon is never filled by a reader here; it resolves wholly through objects and pictures. Loot
    // has its own set, so a loot table may share its name with an object without being reported as
    // a duplicate.
    switch (kind) {
    case NameKind::Loot: return name.starts_with("#LevelLoot_") || Has(NameKind::Object, name);
    case NameKind::Picture: return name.starts_with("emoji:");
    case NameKind::Icon: return Has(NameKind::Object, name) || Has(NameKind::Picture, name);
    default: return false;
    }
}

void Content::Expect(NameKind kind, const std::string& name, const Place& place) const {
    if (!name.empty() && !Has(kind, name)) {
        m_report.Add(place, Format("no {0} is named \"{1}\"", NounFor(kind), name));
    }
}

void Content::AppendRows(const Files::Path& file, Table& table) const {
    try {
        // The header takes row 1, so the increment before use gives the first record row 2, as a
        // spreadsheet would show it.
        int row = 1;
        for (Csv::Record& record : Csv::ParseRecords(Files::Read(file).value_or(""))) {
            table.push_back({PlaceOf(file, ++row), std::move(record)});
        }
    } catch (const Error& error) {
        m_report.Add(PlaceOf(file), error.what());
    }
}

Json Content::ReadJson(const Files::Path& file) const {
    try {
        return Json::Parse(Files::Read(file).value_or(""));
    } catch (const Error& error) {
        // The caller gets a default Json after the report and carries on with that, so one broken
        // file does not end the load.
        m_report.Add(PlaceOf(file), error.what());
        return {};
    }
}

void Content::Define(NameKind kind, const std::string& name) {
    m_names[kind].insert(KeyOf(kind, name));
}

// Must run before any Define of the same kind, because both fill one set: a name that Define put
// there first would be reported here as a duplicate. Blank cells are skipped. For templates "Rock"
// and "rock" clash, as the comparison uses KeyOf.
void Content::DefineOnce(NameKind kind, const Table& table, const std::string& column) {
    for (const Row& row : table) {
        const std::string name = row[column];
        if (!name.empty() && !m_names[kind].insert(KeyOf(kind, name)).second) {
            m_report.Add(row.place, Format("\"{0}\" is defined twice", name));
        }
    }
}

void Content::ReadTables() {
    const Files::Path tables = m_folder / "tables";
    for (const Files::Path& file : Files::ListRecursive(tables, ".csv")) {
        // A file directly in the folder is a sheet named after itself. Files in a subfolder are
        // all appended to one sheet named after that subfolder, so a large table can be split.
        const Files::Path name = file.parent_path() == tables ? file.stem() : file.parent_path().filename();
        AppendRows(file, m_tables[name.string()]);
    }
    // The three definition tables go in together, so an object and an enemy that share a name are
    // reported as well.
    DefineOnce(NameKind::Object, Definitions(), "Prefab");
    DefineOnce(NameKind::Loot, Rows("LootTables"), "Loot Table Name");
    DefineOnce(NameKind::LootList, Rows("LootLists"), "List ID");
    DefineOnce(NameKind::Projectile, Rows("Projectiles"), "Projectile ID");
    DefineOnce(NameKind::Scenario, Rows("Enemy_Scenarios"), "Scenario ID");
    DefineOnce(NameKind::Level, Rows("Levels"), "Level ID");
    // An old name stays valid only while its new name is an object. Rows are taken in order, so a
    // chain A to B to C resolves A only if the row for B comes before it. This needs the objects
    // defined above.
    for (const Row& rename : Rows("FGameNameDict")) {
        if (Has(NameKind::Object, rename["NewName"])) {
            Define(NameKind::Object, rename["OldName"]);
        }
    }
}

void Content::ReadTexts() {
    for (const Files::Path& file : Files::ListRecursive(m_folder / "text", ".csv")) {
        AppendRows(file, m_texts[file.parent_path().filename().string()]);
    }
    // Indexing creates the "en" entry even when no English file was read, and the stem search in
    // the code checks relies on it, since it fetches that entry with at().
    for (const Row& row : m_texts["en"]) {
        Define(NameKind::Term, row["key"]);
        m_english[row["key"]] = row["text"];
    }
}

void Content::ReadPictures() {
    for (const Files::Path& file : Files::ListRecursive(m_folder / "art")) {
        const std::string name = file.stem().string();
        // Pictures are known by file stem alone, so "a/tree.svg" and "b/tree.png" clash. The test
        // has to come before the Define below, or each picture would clash with itself.
        if (Has(NameKind::Picture, name)) {
            m_report.Add(PlaceOf(file), "another picture has the same name");
        }
        if (file.extension() == ".svg" && !Xml::TryParse(Files::Read(file).value_or(""))) {
            m_report.Add(PlaceOf(file), "the picture is not well-formed XML");
        }
        Define(NameKind::Picture, name);
    }
}

void Content::ReadSounds() {
    std::set<std::string> recipes;
    for (const Files::Path& file : Files::List(m_folder / "sound" / "recipes", ".json")) {
        for (const std::string& name : ReadJson(file).Keys()) {
            recipes.insert(name);
        }
    }
    Table clips;
    AppendRows(m_folder / "sound" / "clips.csv", clips);
    DefineOnce(NameKind::Sound, clips, "clip");
    for (const Row& clip : clips) {
        if (!recipes.contains(clip["recipe"])) {
            m_report.Add(clip.place, Format("no sound recipe is named \"{0}\"", clip["recipe"]));
        }
        // The clips of a bundle are numbered from 1.
        if (const std::string name = clip["clip"]; name.ends_with("_1")) {
            // "Hit_1" also defines "Hit", so code or tables can name the bundle instead of a
            // single clip. Clips "Hit_2" and up add nothing more.
            Define(NameKind::Sound, name.substr(0, name.size() - 2));
        }
    }
}

void Content::ReadTemplates() {
    for (const Files::Path& file : Files::List(m_folder / "templates" / "objects", ".csv")) {
        AppendRows(file, m_objectTemplates);
    }
    // Only the rows of the CSV files must be unique among themselves. JSON keys and names from the
    // sources are added afterwards with Define and may repeat them.
    DefineOnce(NameKind::Template, m_objectTemplates, "name");
    for (const Files::Path& file : Files::ListRecursive(m_folder / "templates", ".json")) {
        for (const std::string& name : ReadJson(file).Keys()) {
            Define(NameKind::Template, name);
        }
    }
}

// A source that registers a whole table of templates is taken to define every name that it spells out, by
// itself and after the stem that the table shares.
void Content::ReadSources() {
    const Regex registration(R"~(REGISTER_\w+\(\s*"([^"]+)")~");
    const Regex sharedStem(R"~(Templates::Register\((?:Concat\()?"([^"]+)")~");
    const Regex literal(R"~("([\w/ ]+)")~");
    for (const Files::Path& file : Files::ListRecursive(m_sourceFolder)) {
        // The reference is to the string stored in the map, not to a temporary, and std::map keeps
        // it valid while further files are added.
        const std::string& source = m_sources[file] = Files::Read(file).value_or("");
        const bool registersTable = Text::Contains(source, "Templates::Register(");
        // Only the first shared stem of a file is used. With the stem "Tree_" and a literal "Oak",
        // the loop defines both "Oak" and "Tree_Oak".
        const RegexMatch stem = sharedStem.Match(source);
        for (const RegexMatch& match : (registersTable ? literal : registration).Matches(source)) {
            Define(NameKind::Template, match.Groups[1]);
            if (stem) {
                Define(NameKind::Template, stem.Groups[1] + match.Groups[1]);
            }
        }
    }
}
