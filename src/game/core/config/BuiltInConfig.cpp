/*
 * Builds one JSON document from the header file and the CSV tables, where each table becomes an
 * array of row objects under its own name.
 */
#include "game/core/config/BuiltInConfig.h"

namespace {
constexpr std::string_view kTablesFolder = "tables/";
constexpr char kHeaderFile[] = "tables/net_config.json";

std::string TableNameOf(const std::string& path) {
    const std::string below = path.substr(kTablesFolder.size());
    // Cuts at the first slash or dot, so tables/shop.csv and tables/shop/part1.csv both give shop
    // and their rows join in one array.
    return below.substr(0, below.find_first_of("/."));
}

void AppendRows(Json& table, const std::string& csv) {
    for (const Csv::Record& record : Csv::ParseRecords(csv)) {
        Json row = Json::Object();
        for (const auto& [column, cell] : record)
            if (!cell.empty())
                row.Set(column, cell);
        table.Push(std::move(row));
    }
}
} // namespace

Json BuiltInConfig::Read() {
    std::string path = kHeaderFile;
    try {
        Json document = Json::Parse(Assets::Read(path));
        for (const std::string& file : Assets::List("tables", ".csv")) {
            // Kept current so that the catch below names the file being read or parsed when the
            // error arose.
            path = file;
            const std::string name = TableNameOf(path);
            if (!document.Has(name))
                document.Set(name, Json::Array());
            AppendRows(document.Edit(name), Assets::Read(path));
        }
        return document;
    } catch (const std::exception& error) {
        throw Error(Format("{0}: {1}", path, error.what()));
    }
}
