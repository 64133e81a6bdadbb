#pragma once

#include "Report.h"
#include "base/Csv.h"
#include "base/Files.h"
#include "base/Json.h"

#include <map>
#include <set>
#include <string>
#include <vector>

struct Row {
    Place place;
    Csv::Record cells;

    // Empty for a blank cell and for a column that the file lacks.
    std::string operator[](const std::string& column) const;
};

using Table = std::vector<Row>;

// What a name can stand for. Loot is a loot table or an object, and an icon is an object or a picture.
enum class NameKind { Object, Loot, LootList, Projectile, Scenario, Level, Term, Picture, Icon, Sound, Template };

// A content folder read into memory, with every name that it defines.
class Content {
public:
    // Files that cannot be read, and names that are defined twice, go to the report. `sources` is the game's
    // "src/game" folder, whose code registers templates and reads names of the content.
    Content(const Files::Path& folder, const Files::Path& sources, Report& report);

    const Files::Path& Folder() const { return m_folder; }
    Place PlaceOf(const Files::Path& file, int row = 0) const;

    const std::map<std::string, Table>& Tables() const { return m_tables; }
    // The rows of a table followed by those of its "_Event" and "_Season" sheets.
    Table Rows(const std::string& table) const;
    // The rows of every object, creature and enemy.
    Table Definitions() const;
    const Table& ObjectTemplates() const { return m_objectTemplates; }
    const std::map<std::string, Table>& TextsByLanguage() const { return m_texts; }
    std::string English(const std::string& term) const;
    // The game's sources by file.
    const std::map<Files::Path, std::string>& Sources() const { return m_sources; }

    bool Has(NameKind kind, const std::string& name) const;
    // Reports a name that resolves to nothing. An empty name is no mistake.
    void Expect(NameKind kind, const std::string& name, const Place& place) const;

private:
    void AppendRows(const Files::Path& file, Table& table) const;
    Json ReadJson(const Files::Path& file) const;
    void Define(NameKind kind, const std::string& name);
    void DefineOnce(NameKind kind, const Table& table, const std::string& column);

    void ReadTables();
    void ReadTexts();
    void ReadPictures();
    void ReadSounds();
    void ReadTemplates();
    void ReadSources();

    Files::Path m_folder;
    Files::Path m_sourceFolder;
    Report& m_report;
    std::map<std::string, Table> m_tables;
    std::map<std::string, Table> m_texts;
    std::map<std::string, std::string> m_english;
    std::map<Files::Path, std::string> m_sources;
    std::map<NameKind, std::set<std::string>> m_names;
    Table m_objectTemplates;
};
